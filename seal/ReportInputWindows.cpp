/*
 * Opens and reads a report file through the Windows wide-character API, reporting failures as
 * ReportReadError with the Windows code mapped to an errno text, so messages read as they do on
 * POSIX systems.
 */
#include "ReportInput.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <windows.h>

#include "ReportValidator.h"
#include "WindowsErrors.h"

namespace kzx {

namespace {

std::string LastErrorText() { return std::generic_category().message(ErrnoFromWindowsError(GetLastError())); }

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

ReportInput::ReportInput(const std::string& path) {
  // The path is UTF-8; the wide-character call reaches every name the user can give.
  const std::wstring name = std::filesystem::path(std::u8string(path.begin(), path.end())).wstring();
  const DWORD attributes = GetFileAttributesW(name.c_str());
  // A folder is refused before CreateFileW; when the attribute query itself fails, CreateFileW
  // runs anyway and its error becomes the message.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw ReportReadError("is a directory");
  }
  // Sharing read, write and delete lets the file be checked while another program holds it open.
  const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw ReportReadError("cannot open: " + LastErrorText());
  handle_ = reinterpret_cast<std::intptr_t>(file);
}

ReportInput::~ReportInput() { CloseHandle(Handle(handle_)); }

std::size_t ReportInput::Read(std::span<std::uint8_t> buffer) {
  // The request is capped at 2^30 bytes so that it fits a DWORD; a larger buffer is simply filled
  // over several calls.
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1u << 30));
  DWORD got = 0;
  if (!ReadFile(Handle(handle_), buffer.data(), wanted, &got, nullptr)) {
    throw ReportReadError("read error: " + LastErrorText());
  }
  return got;
}

}  // namespace kzx
