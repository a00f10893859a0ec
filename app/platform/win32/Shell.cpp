// The Windows side of the shell's open operation.

#include "Shell.h"

#include <windows.h>

#include <shellapi.h>

#include "WideText.h"

namespace kzx {

bool OpenWithDefaultViewer(const std::string& path) {
  const HINSTANCE result =
      ShellExecuteW(nullptr, L"open", Widen(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // Values above 32 mean success; lower ones are error codes.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace kzx
