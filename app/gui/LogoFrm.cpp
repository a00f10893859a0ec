/*
 * Holds the built-in logo in an owned QImage on a white frameless widget, gives it back to the
 * report as RGB bytes, and sets up the PDF save dialog.
 */
#include "LogoFrm.h"

#include <cstddef>
#include <cstdint>

#include <QColor>
#include <QPalette>

#include "Resources.h"

namespace kzx {

TLogoFrm::TLogoFrm() : QWidget(nullptr, Qt::FramelessWindowHint) {
  const RgbImage logo = LogoImage();
  // copy() detaches the image from logo.Pixels, which is gone once the constructor returns; each
  // row is width times three bytes.
  image1_ = QImage(logo.Pixels.data(), logo.Width, logo.Height, logo.Width * 3, QImage::Format_RGB888).copy();
  setFixedSize(image1_.size());
  setWindowTitle(QStringLiteral("Nordvalence"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);

  saveDialog1_.SetDefaultExt("pdf");
  saveDialog1_.SetFilter("Adobe PDF (*.PDF)", "*.PDF");
}

RgbImage TLogoFrm::Image1Pixels() const {
  RgbImage logo;
  logo.Width = image1_.width();
  logo.Height = image1_.height();
  logo.Pixels.reserve(static_cast<std::size_t>(logo.Width) * static_cast<std::size_t>(logo.Height) * 3);
  for (int y = 0; y < logo.Height; ++y) {
    for (int x = 0; x < logo.Width; ++x) {
      const QRgb pixel = image1_.pixel(x, y);
      logo.Pixels.push_back(static_cast<std::uint8_t>(qRed(pixel)));
      logo.Pixels.push_back(static_cast<std::uint8_t>(qGreen(pixel)));
      logo.Pixels.push_back(static_cast<std::uint8_t>(qBlue(pixel)));
    }
  }
  return logo;
}

}  // namespace kzx
