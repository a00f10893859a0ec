#pragma once
// The hidden logo holder: carries the logo picture and the save dialog that
// the report job uses. It is never shown.

#include <windows.h>

#include "Resources.h"
#include "SaveDialog.h"

namespace kzx {

class TLogoFrm final {
 public:
  TLogoFrm();
  ~TLogoFrm();

  TLogoFrm(const TLogoFrm&) = delete;
  TLogoFrm& operator=(const TLogoFrm&) = delete;

  // The 90 x 93 logo, a bitmap of 24 bits per pixel.
  HBITMAP Image1() const { return image1_; }
  // Image1's pixels, read one by one, for the report.
  RgbImage Image1Pixels() const;
  // The save dialog of the report: default extension "pdf", the one filter
  // "Adobe PDF (*.PDF)" (which lists .pdf and .PDF files alike).
  TSaveDialog& SaveDialog1() { return saveDialog1_; }

 private:
  HWND window_ = nullptr;
  HBITMAP image1_ = nullptr;
  TSaveDialog saveDialog1_;
};

}  // namespace kzx
