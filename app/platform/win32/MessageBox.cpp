// The Windows side of the message box: the system's own box, which also copies
// its caption, text and button with Ctrl+C.

#include "MessageBox.h"

#include <windows.h>

#include "WideText.h"

namespace kzx {

namespace {

// The system box names its one button itself; a hook on the thread renames it
// as the box is activated, before it is painted.
thread_local std::wstring buttonCaption;
thread_local HHOOK buttonHook = nullptr;

LRESULT CALLBACK RenameButton(int code, WPARAM wParam, LPARAM lParam) {
  const HHOOK hook = buttonHook;
  if (code == HCBT_ACTIVATE) {
    SetDlgItemTextW(reinterpret_cast<HWND>(wParam), IDOK, buttonCaption.c_str());
    UnhookWindowsHookEx(hook);
    buttonHook = nullptr;
    return 0;
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

void ShowMessageBox(const std::string& caption, const std::string& text, const std::string& buttonText) {
  if (!buttonText.empty()) {
    buttonCaption = Widen(buttonText);
    buttonHook = SetWindowsHookExW(WH_CBT, RenameButton, nullptr, GetCurrentThreadId());
  }
  MessageBoxW(nullptr, Widen(text).c_str(), Widen(caption).c_str(), MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
  if (buttonHook != nullptr) {
    UnhookWindowsHookEx(buttonHook);
    buttonHook = nullptr;
  }
}

std::string ApplicationTitle(const std::string& programPath) {
  const std::size_t slash = programPath.find_last_of("\\/");
  std::string name = slash == std::string::npos ? programPath : programPath.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace kzx
