// Test helper: the stand-in viewer registered for .pdf files in the Wine
// prefix of the Windows end-to-end tests. It appends the path it was asked to
// open, as UTF-8 and one line each, to the file named by KZX_OPENED_LOG.

#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t* argv[]) {
  const wchar_t* log = _wgetenv(L"KZX_OPENED_LOG");
  if (log == nullptr || argc < 2) return 2;
  const std::wstring path = argv[1];
  const int size = WideCharToMultiByte(CP_UTF8, 0, path.c_str(), static_cast<int>(path.size()), nullptr, 0, nullptr,
                                       nullptr);
  std::string line(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, path.c_str(), static_cast<int>(path.size()), line.data(), size, nullptr, nullptr);
  line += '\n';
  FILE* out = _wfopen(log, L"ab");
  if (out == nullptr) return 1;
  std::fwrite(line.data(), 1, line.size(), out);
  std::fclose(out);
  return 0;
}
