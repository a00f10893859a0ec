#pragma once
// The report job of the desktop program, run on the interface thread while the
// job thread waits: the sealed report, the save dialog, the file, the viewer.

namespace kzx {

class TDevice;
class TLogoFrm;

// Composes and seals the report of `device`'s run with the logo of `logoFrm`,
// offers it under its report number in `logoFrm`'s save dialog and, unless the
// user cancels, saves it (an existing file is replaced in one step) and asks
// the desktop to open it. Throws ReportWriteError when the file cannot be
// written; nothing is opened then and an existing file stays as it was.
void ComposeReport(TDevice& device, TLogoFrm& logoFrm);

}  // namespace kzx
