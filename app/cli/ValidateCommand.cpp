// `validate FILE...`: checks the seal of each report and prints one line per file.

#include <cstdio>
#include <string>

#include "CliCommands.h"
#include "Console.h"
#include "ReportValidator.h"

namespace kzx::cli {

int RunValidate(const std::vector<std::string>& args) {
  if (args.empty()) {
    WriteText(stderr, "Usage: kelvarion-zx-cli validate FILE...\n");
    return ExitUsage;
  }
  bool anyInvalid = false;
  bool anyUnread = false;
  for (const std::string& path : args) {
    try {
      const bool valid = ValidateReportFile(path);
      anyInvalid = anyInvalid || !valid;
      WriteText(stdout, path + (valid ? ": valid\n" : ": invalid\n"));
    } catch (const ReportReadError& e) {
      anyUnread = true;
      WriteText(stdout, path + ": error: " + e.what() + "\n");
    }
  }
  if (anyUnread) return 2;
  return anyInvalid ? 1 : 0;
}

}  // namespace kzx::cli
