#pragma once
// The desktop shell's open operation.

#include <string>

namespace kzx {

// Asks the desktop to open the file at `path` with the program associated with
// its type, as a double click would. Returns at once; false when the desktop
// refused the request.
bool OpenWithDefaultViewer(const std::string& path);

}  // namespace kzx
