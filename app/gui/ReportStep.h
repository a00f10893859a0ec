#pragma once
// The report job of the desktop program, run on the interface thread while the
// job thread waits: the sealed report, the save dialog, the file, the viewer.

#include "Resources.h"

namespace kzx {

class TDevice;
class TSaveDialog;

// Composes and seals the report of `device`'s run with `logo` (the pixels of
// the logo holder's picture), offers it under its report number in
// `saveDialog` and, unless the user cancels, saves it (an existing file is
// replaced in one step) and asks the desktop to open it. Throws
// ReportWriteError when the file cannot be written; nothing is opened then and
// an existing file stays as it was.
void ComposeReport(TDevice& device, const RgbImage& logo, TSaveDialog& saveDialog);

}  // namespace kzx
