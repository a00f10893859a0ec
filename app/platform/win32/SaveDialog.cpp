// The Windows side of the save dialog: the system's common dialog.

#include "SaveDialog.h"

#include <windows.h>

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "WideText.h"

namespace kzx {

namespace {

// Room for the longest path the system accepts.
constexpr std::size_t kPathCapacity = 32768;

std::wstring CurrentFolder() {
  std::wstring folder(kPathCapacity, L'\0');
  const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
  folder.resize(length < folder.size() ? length : 0);
  return folder;
}

}  // namespace

void TSaveDialog::SetFilter(const std::string& description, const std::string& pattern) {
  // The dialog's own form: description and pattern, each ended by a null, and
  // one more null after the last entry. The system matches without regard to
  // letter case.
  nameFilter_ = description;
  nameFilter_ += '\0';
  nameFilter_ += pattern;
  nameFilter_ += '\0';
}

bool TSaveDialog::Execute() {
  std::vector<wchar_t> file(kPathCapacity, L'\0');
  const std::wstring preset = Widen(fileName_);
  preset.copy(file.data(), std::min(preset.size(), file.size() - 1));
  std::wstring filter = Widen(nameFilter_);
  filter += L'\0';
  const std::wstring folder = CurrentFolder();
  const std::wstring extension = Widen(defaultExt_);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.lpstrFilter = nameFilter_.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // No question before replacing a file: the report is written beside it
  // first, so the old file stays whole until the new one is. The current
  // folder is left as it was.
  dialog.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  if (!GetSaveFileNameW(&dialog)) return false;
  fileName_ = Narrow(file.data());
  return true;
}

}  // namespace kzx
