// `validate FILE...`: checks the seal of each report and prints one line per file.

#include <cstdio>

#include "CliCommands.h"
#include "ReportValidator.h"

namespace kzx::cli {

int RunValidate(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::fputs("Usage: kelvarion-zx-cli validate FILE...\n", stderr);
    return ExitUsage;
  }
  bool anyInvalid = false;
  bool anyUnread = false;
  for (const std::string& path : args) {
    try {
      const bool valid = ValidateReportFile(path);
      anyInvalid = anyInvalid || !valid;
      std::printf("%s: %s\n", path.c_str(), valid ? "valid" : "invalid");
    } catch (const ReportReadError& e) {
      anyUnread = true;
      std::printf("%s: error: %s\n", path.c_str(), e.what());
    }
    std::fflush(stdout);
  }
  if (anyUnread) return 2;
  return anyInvalid ? 1 : 0;
}

}  // namespace kzx::cli
