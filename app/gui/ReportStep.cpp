/*
 * Builds the sealed report with the given logo and offers it for saving under its report number.
 * It then writes it, replacing any existing file, and opens it.
 */
#include "ReportStep.h"

#include "Device.h"
#include "ReportFile.h"
#include "ReportJob.h"
#include "SaveDialog.h"
#include "Shell.h"
#include "TextTable.h"

namespace kzx {

void ComposeReport(TDevice& device, const RgbImage& logo, TSaveDialog& saveDialog) {
  ReportJobOptions options;
  options.Logo = logo;
  const SealedReport report =
      BuildSealedReport(*device.Info(), device.Settings(), *device.Counters(), InterfaceTexts(), options);

  saveDialog.SetFileName(report.FileName);
  // When the user cancels, nothing is written or opened.
  if (!saveDialog.Execute()) return;
  const std::string path = saveDialog.FileName();
  WriteReportFile(path, report.Image, ExistingFile::Replace);
  OpenWithDefaultViewer(path);
}

}  // namespace kzx
