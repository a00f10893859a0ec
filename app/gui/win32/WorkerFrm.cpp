#include "WorkerFrm.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "Resources.h"
#include "TextTable.h"
#include "WideText.h"

namespace kzx {

namespace {

constexpr wchar_t kClassName[] = L"KelvarionZX.WorkerFrm";
constexpr UINT kStartMessage = WM_APP + 1;

// The busy picture as a top-down 32-bit bitmap with premultiplied alpha, the
// form the system's alpha blending takes.
HBITMAP BusyDiscBitmap() {
  const RgbaImage disc = BusyDiscImage();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = disc.Width;
  info.bmiHeader.biHeight = -disc.Height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) throw std::runtime_error("cannot create the busy picture");
  auto* out = static_cast<std::uint8_t*>(bits);
  for (std::size_t i = 0; i + 3 < disc.Pixels.size(); i += 4) {
    const unsigned alpha = disc.Pixels[i + 3];
    const auto premultiply = [alpha](std::uint8_t value) { return static_cast<std::uint8_t>(value * alpha / 255); };
    out[i] = premultiply(disc.Pixels[i + 2]);
    out[i + 1] = premultiply(disc.Pixels[i + 1]);
    out[i + 2] = premultiply(disc.Pixels[i]);
    out[i + 3] = static_cast<std::uint8_t>(alpha);
  }
  GdiFlush();
  return bitmap;
}

void RegisterWindowClass(WNDPROC windowProc) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_WAIT);
  windowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
}

}  // namespace

TWorkerFrm::TWorkerFrm(std::string firstArgument, TWorkerSteps steps)
    : firstArgument_(std::move(firstArgument)), steps_(std::move(steps)) {
  static const bool registered = (RegisterWindowClass(WindowProc), true);
  (void)registered;
  const TextTable& texts = InterfaceTexts();

  // Centred on the primary screen; a popup window has no frame, so the window
  // is its client area.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - ClientSize) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - ClientSize) / 2;
  // A tool window gets no task-bar button of its own.
  window_ = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, kClassName,
                            Widen(texts.GetTextOrDefault("TWorkerFrm.Caption")).c_str(), WS_POPUP, left, top,
                            ClientSize, ClientSize, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("cannot create the progress window");
  // Only the disc shows: every pixel of exactly the cream ground is left out,
  // and what lies behind the window shows through there.
  SetLayeredWindowAttributes(window_, ColorKey, 0, LWA_COLORKEY);
  font_ = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                      Widen(texts.GetTextOrDefault("TWorkerFrm.Font.Name")).c_str());
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);

  Image1 = BusyDiscBitmap();
  CommProgressBar = std::make_unique<TCircularProgress>(window_, RECT{8, 8, 68, 68});
  CommProgressBar->SetColors({.Active = RGB(159, 159, 255),
                              .Inactive = RGB(192, 192, 192),
                              .Transition = RGB(0, 0, 160),
                              .Progress = RGB(128, 0, 64)});
  CommProgressBar->SetInterval(100);

  // Handed-over steps need a running message loop; the job starts with it.
  PostMessageW(window_, kStartMessage, 0, 0);
}

TWorkerFrm::~TWorkerFrm() {
  worker_.reset();
  CommProgressBar.reset();
  if (window_ != nullptr) {
    ending_ = true;
    DestroyWindow(window_);
  }
  if (Image1 != nullptr) DeleteObject(Image1);
  if (font_ != nullptr) DeleteObject(font_);
}

void TWorkerFrm::Show() {
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
}

LRESULT CALLBACK TWorkerFrm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<TWorkerFrm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case kStartMessage:
      self->StartWorker();
      return 0;
    case WM_ERASEBKGND:
      // Painting covers every pixel; erasing first would only flicker.
      return 1;
    case WM_PAINT:
      self->Paint();
      return 0;
    case WM_CLOSE:
      // The job cannot be cancelled; the window goes when the job is over.
      if (!self->ending_) return 0;
      break;
    case WM_DESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      self->window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void TWorkerFrm::Paint() {
  PAINTSTRUCT paint;
  const HDC screen = BeginPaint(window_, &paint);
  // The whole window is drawn off screen first and put on the screen in one
  // piece, so a step of the indicator never shows half drawn.
  const HDC buffer = CreateCompatibleDC(screen);
  const HBITMAP canvas = CreateCompatibleBitmap(screen, ClientSize, ClientSize);
  const HGDIOBJ oldCanvas = SelectObject(buffer, canvas);

  const RECT all{0, 0, ClientSize, ClientSize};
  const HBRUSH ground = CreateSolidBrush(ColorKey);
  FillRect(buffer, &all, ground);
  DeleteObject(ground);

  const HDC picture = CreateCompatibleDC(screen);
  const HGDIOBJ oldPicture = SelectObject(picture, Image1);
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(buffer, 0, 0, ClientSize, ClientSize, picture, 0, 0, ClientSize, ClientSize, blend);
  SelectObject(picture, oldPicture);
  DeleteDC(picture);

  if (CommProgressBar) CommProgressBar->Paint(buffer);

  BitBlt(screen, 0, 0, ClientSize, ClientSize, buffer, 0, 0, SRCCOPY);
  SelectObject(buffer, oldCanvas);
  DeleteObject(canvas);
  DeleteDC(buffer);
  EndPaint(window_, &paint);
}

void TWorkerFrm::StartWorker() {
  worker_ = std::make_unique<TWorker>(interfaceQueue_, firstArgument_, steps_, [this] { WorkerTerminated(); });
}

void TWorkerFrm::WorkerTerminated() {
  // Destroying the main window ends the message loop and so the program.
  ending_ = true;
  CommProgressBar.reset();
  if (window_ != nullptr) DestroyWindow(window_);
}

}  // namespace kzx
