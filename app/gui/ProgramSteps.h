#pragma once

#include <string>

#include "Worker.h"

namespace kzx {

class TLogoFrm;

// The interface steps of the job as the desktop program runs them, on either
// system: validation of a dropped report, the report job with the logo
// holder's picture and save dialog, and the outcome's box captioned `title`.
// The report job reads `logoFrm` when it runs, so the holder may be created
// after the steps, as long as it exists once the message loop runs.
TWorkerSteps ProgramSteps(const std::string& title, TLogoFrm* const& logoFrm);

}  // namespace kzx
