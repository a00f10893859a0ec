#include "TemporaryFaceFile.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include <windows.h>

namespace kzx {

namespace {

constexpr int NameAttempts = 32;

std::wstring RandomName() {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  wchar_t text[40];
  std::swprintf(text, 40, L"kzx-face-%016llx.ttf", static_cast<unsigned long long>(generator()));
  return text;
}

// `path` in the ANSI code page, which the C library's fopen uses; empty when
// a character of it has no exact form there.
std::string InAnsiCodePage(const std::wstring& path) {
  if (path.empty()) return {};
  BOOL lossy = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.c_str(), static_cast<int>(path.size()),
                                       nullptr, 0, nullptr, &lossy);
  if (size <= 0 || lossy) return {};
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.c_str(), static_cast<int>(path.size()), narrow.data(), size,
                      nullptr, &lossy);
  return lossy ? std::string() : narrow;
}

// A path fopen can open: the long form when the ANSI code page can express
// it, otherwise the short 8.3 form, which is plain ASCII where the volume
// keeps short names (a user name in Cyrillic on an English system, say).
std::string OpenablePath(const std::wstring& path) {
  std::string narrow = InAnsiCodePage(path);
  if (!narrow.empty()) return narrow;
  const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (size == 0) return {};
  std::wstring shortPath(size, L'\0');
  const DWORD length = GetShortPathNameW(path.c_str(), shortPath.data(), size);
  if (length == 0 || length >= size) return {};
  shortPath.resize(length);
  return InAnsiCodePage(shortPath);
}

bool WriteAll(HANDLE file, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes = bytes.subspan(written);
  }
  return true;
}

}  // namespace

TemporaryFaceFile::~TemporaryFaceFile() { Remove(); }

// The user's temporary folder is private to the user; the name is
// unpredictable and the file new (CREATE_NEW).
bool TemporaryFaceFile::Create(std::span<const std::uint8_t> bytes) {
  Remove();
  wchar_t folder[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return false;
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    const std::wstring path = std::wstring(folder, length) + RandomName();
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      return false;
    }
    const bool written = WriteAll(file, bytes);
    const bool closed = CloseHandle(file) != 0;
    const std::string openPath = written && closed ? OpenablePath(path) : std::string();
    if (openPath.empty()) {
      DeleteFileW(path.c_str());
      return false;
    }
    file_ = path;
    openPath_ = openPath;
    return true;
  }
  return false;
}

// Windows refuses to remove a file's name while the PDF library holds it open
// for embedding; the caller keeps this object until the document is freed.
bool TemporaryFaceFile::Remove() {
  if (file_.empty()) return true;
  if (!DeleteFileW(file_.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) return false;
  file_.clear();
  openPath_.clear();
  return true;
}

}  // namespace kzx
