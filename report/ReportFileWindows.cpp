#include "ReportFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include <windows.h>

#include "WindowsErrors.h"

namespace kzx {

namespace {

namespace fs = std::filesystem;

// Longest part of the target's name carried into the temporary name, so that
// a name near the file system's limit still leaves room for the suffix.
constexpr std::size_t TempStemLimit = 200;
constexpr int TempNameAttempts = 32;

int LastError() { return ErrnoFromWindowsError(GetLastError()); }

// An open file handle, closed on scope exit when still open.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE Get() const { return handle_; }
  // Closes now; the errno value of a failing close, otherwise 0.
  int Close() {
    if (handle_ == INVALID_HANDLE_VALUE) return 0;
    const BOOL closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed ? 0 : LastError();
  }

 private:
  HANDLE handle_;
};

// Writes all bytes and flushes them to the device; the errno value of the
// first failure, otherwise 0.
int WriteAndFlush(FileHandle& file, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file.Get(), bytes.data() + done, chunk, &written, nullptr)) return LastError();
    if (written == 0) return EIO;
    done += written;
  }
  if (!FlushFileBuffers(file.Get())) return LastError();
  return file.Close();
}

std::wstring RandomSuffix() {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  wchar_t text[17];
  std::swprintf(text, 17, L"%016llx", static_cast<unsigned long long>(generator()));
  return text;
}

// Creates a new, empty file (its name starting with ".") beside the target; its path in *tempPath.
int CreateTemporary(const fs::path& folder, const std::wstring& name, fs::path* tempPath, HANDLE* handle) {
  const std::wstring stem = name.substr(0, TempStemLimit);
  for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
    *tempPath = folder / (L"." + stem + L"." + RandomSuffix() + L".tmp");
    *handle = CreateFileW(tempPath->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (*handle != INVALID_HANDLE_VALUE) return 0;
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return ErrnoFromWindowsError(error);
  }
  return EEXIST;
}

}  // namespace

// The path is UTF-8; every file call takes the wide-character form, so any
// name the user can give works whatever the ANSI code page.
void WriteReportFile(const std::string& path, std::span<const std::uint8_t> bytes, ExistingFile existing) {
  const fs::path target(std::u8string(path.begin(), path.end()));
  const std::wstring name = target.filename().wstring();
  if (name.empty() || name == L"." || name == L"..") throw ReportWriteError(path, EISDIR);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(L".");

  fs::path temp;
  HANDLE handle = INVALID_HANDLE_VALUE;
  int error = CreateTemporary(folder, name, &temp, &handle);
  if (error != 0) throw ReportWriteError(path, error);
  FileHandle file(handle);
  error = WriteAndFlush(file, bytes);
  if (error == 0) {
    // Without MOVEFILE_REPLACE_EXISTING the move refuses an existing target
    // in the same step that would otherwise replace it.
    DWORD flags = MOVEFILE_WRITE_THROUGH;
    if (existing == ExistingFile::Replace) flags |= MOVEFILE_REPLACE_EXISTING;
    if (!MoveFileExW(temp.c_str(), target.c_str(), flags)) {
      const DWORD failure = GetLastError();
      const DWORD found = GetFileAttributesW(target.c_str());
      if (failure == ERROR_ALREADY_EXISTS || failure == ERROR_FILE_EXISTS) {
        error = EEXIST;
      } else if (found != INVALID_FILE_ATTRIBUTES && (found & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error = EISDIR;
      } else {
        error = ErrnoFromWindowsError(failure);
      }
    }
  }
  if (error != 0) {
    file.Close();
    DeleteFileW(temp.c_str());
    throw ReportWriteError(path, error);
  }
}

}  // namespace kzx
