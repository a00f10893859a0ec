// The Windows side of the interface thread's inbox: a message-only window of
// the interface thread. A message posted to a window, unlike one posted to the
// thread, is also delivered while a modal loop (a message box, the save
// dialog) runs, so hand-overs keep working there.

#include <windows.h>

#include <memory>
#include <mutex>

#include "InterfaceThreadWakeUp.h"

namespace kzx {

namespace {

constexpr wchar_t kClassName[] = L"KelvarionZX.InterfaceInbox";
constexpr UINT kDrainMessage = WM_APP + 1;

class TWin32WakeUp final : public TInterfaceWakeUp {
 public:
  explicit TWin32WakeUp(TInterfaceQueue& queue) : queue_(queue), thread_(GetCurrentThreadId()) {
    static std::once_flag registered;
    std::call_once(registered, [] {
      WNDCLASSEXW windowClass{};
      windowClass.cbSize = sizeof windowClass;
      windowClass.lpfnWndProc = WindowProc;
      windowClass.hInstance = GetModuleHandleW(nullptr);
      windowClass.lpszClassName = kClassName;
      RegisterClassExW(&windowClass);
    });
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                              this);
  }

  ~TWin32WakeUp() override {
    if (window_ != nullptr) DestroyWindow(window_);
  }

  TWin32WakeUp(const TWin32WakeUp&) = delete;
  TWin32WakeUp& operator=(const TWin32WakeUp&) = delete;

  void Post() override { PostMessageW(window_, kDrainMessage, 0, 0); }

  bool OnInterfaceThread() const override { return GetCurrentThreadId() == thread_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    } else if (message == kDrainMessage) {
      if (auto* self = reinterpret_cast<TWin32WakeUp*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        Drain(self->queue_);
      }
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  TInterfaceQueue& queue_;
  const DWORD thread_;
  HWND window_ = nullptr;
};

}  // namespace

std::unique_ptr<TInterfaceWakeUp> TInterfaceWakeUp::Create(TInterfaceQueue& queue) {
  return std::make_unique<TWin32WakeUp>(queue);
}

}  // namespace kzx
