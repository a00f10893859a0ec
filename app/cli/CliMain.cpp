// kelvarion-zx-cli: the desktop program's jobs without a display, for scripts
// and servers.

#include <clocale>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CliCommands.h"
#include "Console.h"

namespace {

// The help text: written to stdout for --help, -h or help, and to stderr with exit 64 when the
// command is missing or unknown.
constexpr const char* kUsage =
    "Usage: kelvarion-zx-cli COMMAND [ARGS...]\n"
    "\n"
    "Commands:\n"
    "  validate FILE...          check the seal of each report; prints 'FILE: valid',\n"
    "                            'FILE: invalid' or 'FILE: error: REASON' per file.\n"
    "                            Exit 0 when all are valid, 1 when any is invalid\n"
    "                            and all could be read, 2 when any could not be read.\n"
    "  dump                      read the attached indicator and print its identity,\n"
    "                            settings and zone counters as JSON.\n"
    "  report [-o FILE] [--force]\n"
    "                            read the attached indicator and write its sealed\n"
    "                            report to FILE (default ./REPORTNUMBER.pdf; a FILE\n"
    "                            that is a folder or ends in '/' gets that name\n"
    "                            inside it); an existing file is replaced only with\n"
    "                            --force. Prints the path written.\n"
    "  --help                    show this text.\n"
    "\n"
    "Device commands exit with 0 on success, or with the outcome code and its\n"
    "message on stderr: 1 device error, 2 communication error, 3 no device,\n"
    "6 run not started. A report that cannot be written exits 73 with the\n"
    "reason, an unusable command line 64, any other failure 70.\n"
    "\n"
    "Output is UTF-8. On Windows a console shows it as it is; redirected to a\n"
    "file or a pipe it is written as UTF-8 bytes.\n";

}  // namespace

// Dispatches on the first argument to one of the three commands and returns that command's exit
// code as the process's own.
int main(int argc, char** argv) {
  // Numbers are formatted in the user's locale only where a report asks for it.
  std::setlocale(LC_ALL, "C");
  // The arguments after the program name, already in UTF-8; the first is the command and the rest
  // are passed to it unchanged.
  std::vector<std::string> args = kzx::cli::CommandLineArguments(argc, argv);
  if (args.empty()) {
    kzx::cli::WriteText(stderr, kUsage);
    return kzx::cli::ExitUsage;
  }
  // Copied, not referenced, because the erase below shifts the vector, and a reference to front()
  // would then point at the next argument.
  const std::string command = args.front();
  args.erase(args.begin());
  // Any std::exception that escapes a command becomes one prefixed line on stderr and exit 70;
  // otherwise the command's own exit code is returned.
  try {
    if (command == "--help" || command == "-h" || command == "help") {
      kzx::cli::WriteText(stdout, kUsage);
      return 0;
    }
    if (command == "validate") return kzx::cli::RunValidate(args);
    if (command == "dump") return kzx::cli::RunDump(args);
    if (command == "report") return kzx::cli::RunReport(args);
  } catch (const std::exception& e) {
    kzx::cli::WriteText(stderr, std::string("kelvarion-zx-cli: ") + e.what() + "\n");
    return kzx::cli::ExitInternal;
  }
  // Reached only when no command name matched, e.g. 'dmp': the name is quoted, the usage text
  // follows, and the exit code is 64.
  kzx::cli::WriteText(stderr, "kelvarion-zx-cli: unknown command '" + command + "'\n\n" + kUsage);
  return kzx::cli::ExitUsage;
}
