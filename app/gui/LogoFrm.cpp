#include "LogoFrm.h"

#include <QPalette>

#include "Resources.h"

namespace kzx {

TLogoFrm::TLogoFrm() : QWidget(nullptr, Qt::FramelessWindowHint) {
  const RgbImage logo = LogoImage();
  image1_ = QImage(logo.Pixels.data(), logo.Width, logo.Height, logo.Width * 3, QImage::Format_RGB888).copy();
  setFixedSize(image1_.size());
  setWindowTitle(QStringLiteral("Nordvalence"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);

  saveDialog1_.SetDefaultExt("pdf");
  saveDialog1_.SetFilter("Adobe PDF (*.PDF)", "*.PDF");
}

}  // namespace kzx
