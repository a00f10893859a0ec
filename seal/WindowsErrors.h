#pragma once
// Windows error codes as the errno values the rest of the system reports, so
// that a message reads the same on every system ("No such file or directory").

namespace kzx {

// The errno value closest to a GetLastError() code; EIO for one without a
// close match.
int ErrnoFromWindowsError(unsigned long error);

}  // namespace kzx
