// Program entry of the desktop program: one job per start, then it ends.

#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include <QApplication>

#include "LogoFrm.h"
#include "MessageBox.h"
#include "ProgramSteps.h"
#include "TextTable.h"
#include "ToolkitTranslation.h"
#include "WorkerFrm.h"

int main(int argc, char* argv[]) {
  // Answered before the toolkit starts, so it needs no display and shows no window.
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("kelvarion-zx %s\n", KZX_VERSION);
    return 0;
  }
  // Taken before the toolkit removes the options it knows from the list.
  const std::string firstArgument = kzx::FirstArgument(argc, argv);
  const std::string title = kzx::ApplicationTitle(argc > 0 ? argv[0] : "");

  QApplication application(argc, argv);
  // The toolkit's dialogs (the save dialog) speak the desktop's language; the
  // program's own texts come from its text table whatever the locale.
  const kzx::TToolkitTranslation toolkitTranslation;
  // The toolkit takes the numeric format from the environment; formatting that
  // wants the user's separators asks for it explicitly.
  std::setlocale(LC_NUMERIC, "C");
  // The job's end handler ends the program; closing a message box must not.
  QApplication::setQuitOnLastWindowClosed(false);

  try {
    kzx::TLogoFrm* logoHolder = nullptr;
    kzx::TWorkerFrm workerFrm(firstArgument, kzx::ProgramSteps(title, logoHolder));
    kzx::TLogoFrm logoFrm;
    logoHolder = &logoFrm;
    workerFrm.show();
    QApplication::exec();
  } catch (const std::exception& error) {
    kzx::ShowMessageBox(title, error.what(), kzx::InterfaceTexts().GetTextOrDefault("OK"));
  } catch (...) {
    kzx::ShowMessageBox(title, "", kzx::InterfaceTexts().GetTextOrDefault("OK"));
  }
  return 0;
}
