#include "ProgramSteps.h"

// Each system has its own logo holder; the include path names the one to use.
#include <LogoFrm.h>

#include "MessageBox.h"
#include "ReportStep.h"
#include "ReportValidator.h"
#include "TextTable.h"

namespace kzx {

TWorkerSteps ProgramSteps(const std::string& title, TLogoFrm* const& logoFrm) {
  TWorkerSteps steps;
  steps.ValidateReport = [](const std::string& path) { return ValidateReportFile(path); };
  steps.ComposeReport = [&logoFrm](TDevice& device) {
    ComposeReport(device, logoFrm->Image1Pixels(), logoFrm->SaveDialog1());
  };
  steps.ShowMessage = [title](const std::string& text) {
    ShowMessageBox(title, text, InterfaceTexts().GetTextOrDefault("OK"));
  };
  return steps;
}

}  // namespace kzx
