#include "ReportStep.h"

#include <QColor>
#include <QImage>

#include "Device.h"
#include "LogoFrm.h"
#include "ReportFile.h"
#include "ReportJob.h"
#include "Resources.h"
#include "Shell.h"
#include "TextTable.h"

namespace kzx {

namespace {

// The logo picture's pixels, rows top to bottom, each row left to right, as
// red, green and blue bytes.
RgbImage LogoPixels(const QImage& picture) {
  RgbImage logo;
  logo.Width = picture.width();
  logo.Height = picture.height();
  logo.Pixels.reserve(static_cast<std::size_t>(logo.Width) * static_cast<std::size_t>(logo.Height) * 3);
  for (int y = 0; y < logo.Height; ++y) {
    for (int x = 0; x < logo.Width; ++x) {
      const QRgb pixel = picture.pixel(x, y);
      logo.Pixels.push_back(static_cast<std::uint8_t>(qRed(pixel)));
      logo.Pixels.push_back(static_cast<std::uint8_t>(qGreen(pixel)));
      logo.Pixels.push_back(static_cast<std::uint8_t>(qBlue(pixel)));
    }
  }
  return logo;
}

}  // namespace

void ComposeReport(TDevice& device, TLogoFrm& logoFrm) {
  ReportJobOptions options;
  options.Logo = LogoPixels(logoFrm.Image1());
  const SealedReport report =
      BuildSealedReport(*device.Info(), device.Settings(), *device.Counters(), InterfaceTexts(), options);

  TSaveDialog& dialog = logoFrm.SaveDialog1();
  dialog.SetFileName(report.FileName);
  if (!dialog.Execute()) return;
  const std::string path = dialog.FileName();
  WriteReportFile(path, report.Image, ExistingFile::Replace);
  OpenWithDefaultViewer(path);
}

}  // namespace kzx
