// Program entry of the desktop program on Windows: one job per start, then it
// ends.

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <exception>
#include <string>

#include "LogoFrm.h"
#include "MessageBox.h"
#include "ProgramSteps.h"
#include "TextTable.h"
#include "WideText.h"
#include "WorkerFrm.h"

namespace {

// The program's first argument as UTF-8 ("" when there is none), read from the
// UTF-16 command line: a report's path keeps every character, whatever the
// user's ANSI code page.
std::string FirstArgumentOfCommandLine() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) return {};
  const std::string first = count > 1 ? kzx::Narrow(arguments[1]) : std::string();
  LocalFree(arguments);
  return first;
}

std::string ProgramPath() {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length < path.size() ? length : 0);
  return kzx::Narrow(path);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const std::string firstArgument = FirstArgumentOfCommandLine();
  const std::string title = kzx::ApplicationTitle(ProgramPath());
  // The shell's open operation wants an apartment on the calling thread.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

  try {
    kzx::TLogoFrm* logoHolder = nullptr;
    kzx::TWorkerFrm workerFrm(firstArgument, kzx::ProgramSteps(title, logoHolder));
    kzx::TLogoFrm logoFrm;
    logoHolder = &logoFrm;
    workerFrm.Show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  } catch (const std::exception& error) {
    kzx::ShowMessageBox(title, error.what(), kzx::InterfaceTexts().GetTextOrDefault("OK"));
  } catch (...) {
    kzx::ShowMessageBox(title, "", kzx::InterfaceTexts().GetTextOrDefault("OK"));
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return 0;
}
