/*
 * Turns LogoImage's RGB pixels into a 24-bit top-down GDI bitmap, and Image1Pixels reads that
 * bitmap back into the same RGB layout. The constructor also registers the window class once per
 * process, creates a hidden popup window and sets the save dialog's extension and filter. The
 * destructor releases the window and the bitmap.
 */
#include "LogoFrm.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kzx {

namespace {

constexpr wchar_t kClassName[] = L"KelvarionZX.LogoFrm";

// A top-down 24-bit bitmap header of `width` x `height`; its rows are padded
// to whole 32-bit words.
BITMAPINFO LogoBitmapInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows top-down, so row 0 is the top line, the same order as the
  // rows of the logo's pixels.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// Rounds width * 3 bytes up to a multiple of 4: a width of 90 gives 270 bytes, then (270 + 3) & ~3
// = 272.
std::size_t RowStride(int width) { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }

}  // namespace

TLogoFrm::TLogoFrm() {
  // The static local runs the registration once per process, on the first construction; its result
  // is not checked.
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;

  const RgbImage logo = LogoImage();
  const BITMAPINFO info = LogoBitmapInfo(logo.Width, logo.Height);
  void* bits = nullptr;
  image1_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // Throwing here leaves no window to clean up, because the window is only created further down.
  if (image1_ == nullptr) throw std::runtime_error("cannot create the logo picture");
  const std::size_t stride = RowStride(logo.Width);
  for (int y = 0; y < logo.Height; ++y) {
    // Each destination row starts `stride` bytes after the one before, so the padding bytes at the
    // end of each row are skipped.
    auto* row = static_cast<std::uint8_t*>(bits) + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < logo.Width; ++x) {
      const std::size_t from = (static_cast<std::size_t>(y) * static_cast<std::size_t>(logo.Width) +
                                static_cast<std::size_t>(x)) * 3;
      const std::size_t to = static_cast<std::size_t>(x) * 3;
      // The source stores each pixel as red, green, blue, while the bitmap stores blue, green,
      // red, so the first and third bytes swap.
      row[to] = logo.Pixels[from + 2];
      row[to + 1] = logo.Pixels[from + 1];
      row[to + 2] = logo.Pixels[from];
    }
  }
  // Finishes the thread's pending GDI work so the bitmap is settled before GDI uses it.
  GdiFlush();

  // Never shown: a borderless window the size of its picture, for the
  // program's own bookkeeping of its windows.
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"Nordvalence", WS_POPUP, 0, 0, logo.Width, logo.Height,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);

  saveDialog1_.SetDefaultExt("pdf");
  saveDialog1_.SetFilter("Adobe PDF (*.PDF)", "*.PDF");
}

TLogoFrm::~TLogoFrm() {
  // The handle can be null when CreateWindowExW failed.
  if (window_ != nullptr) DestroyWindow(window_);
  DeleteObject(image1_);
}

RgbImage TLogoFrm::Image1Pixels() const {
  BITMAP bitmap{};
  // Width and height come from the bitmap itself, not from LogoImage.
  GetObjectW(image1_, sizeof bitmap, &bitmap);
  RgbImage logo;
  logo.Width = bitmap.bmWidth;
  logo.Height = bitmap.bmHeight;
  // The same top-down header makes GetDIBits return the rows from the top, each padded to `stride`
  // bytes.
  BITMAPINFO info = LogoBitmapInfo(logo.Width, logo.Height);
  const std::size_t stride = RowStride(logo.Width);
  std::vector<std::uint8_t> rows(stride * static_cast<std::size_t>(logo.Height));
  const HDC screen = GetDC(nullptr);
  // GetDIBits needs a device context, so the screen's is borrowed and released at once.
  GetDIBits(screen, image1_, 0, static_cast<UINT>(logo.Height), rows.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  logo.Pixels.reserve(static_cast<std::size_t>(logo.Width) * static_cast<std::size_t>(logo.Height) * 3);
  for (int y = 0; y < logo.Height; ++y) {
    const std::uint8_t* row = rows.data() + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < logo.Width; ++x) {
      const std::uint8_t* pixel = row + static_cast<std::size_t>(x) * 3;
      // The bytes swap back from blue, green, red to red, green, blue, which matches LogoImage's
      // layout.
      logo.Pixels.push_back(pixel[2]);
      logo.Pixels.push_back(pixel[1]);
      logo.Pixels.push_back(pixel[0]);
    }
  }
  return logo;
}

}  // namespace kzx
