#pragma once
// The hidden logo holder: carries the logo picture and the save dialog that
// the report job uses. It is never shown.

#include <QImage>
#include <QWidget>

#include "Resources.h"
#include "SaveDialog.h"

namespace kzx {

class TLogoFrm final : public QWidget {
 public:
  TLogoFrm();

  // The 90 x 93 logo, 24 bits per pixel, read pixel by pixel by the report job.
  const QImage& Image1() const { return image1_; }
  // Image1's pixels, read one by one, for the report.
  RgbImage Image1Pixels() const;
  // The save dialog of the report: default extension "pdf", the one filter
  // "Adobe PDF (*.PDF)" (which lists .pdf and .PDF files alike).
  TSaveDialog& SaveDialog1() { return saveDialog1_; }

 private:
  QImage image1_;
  TSaveDialog saveDialog1_;
};

}  // namespace kzx
