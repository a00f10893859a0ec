// report: the desktop program's report job without dialogs. Reads the attached
// indicator, composes and seals its report and saves it, by default as
// ./REPORTNUMBER.pdf. An existing file is replaced only when asked to.

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "CliCommands.h"
#include "Device.h"
#include "JobOutcome.h"
#include "JobRunner.h"
#include "ReportFile.h"
#include "ReportJob.h"
#include "TextTable.h"

namespace kzx::cli {

namespace {

namespace fs = std::filesystem;

struct ReportArgs {
  std::optional<std::string> Output;
  bool Force = false;
};

// Parses the arguments; false (after a message on stderr) when they are not usable.
bool ParseArgs(const std::vector<std::string>& args, ReportArgs* parsed) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--force") {
      parsed->Force = true;
    } else if (arg == "-o" || arg == "--output") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        std::fprintf(stderr, "kelvarion-zx-cli: report: %s needs a file name\n", arg.c_str());
        return false;
      }
      if (parsed->Output) {
        std::fputs("kelvarion-zx-cli: report: only one output file may be given\n", stderr);
        return false;
      }
      parsed->Output = args[++i];
    } else {
      std::fprintf(stderr, "kelvarion-zx-cli: report: unknown argument '%s'\n", arg.c_str());
      return false;
    }
  }
  return true;
}

// Where the report goes: the given file; or, for a folder (an existing one, or
// any name ending in "/"), the report's own name inside it; or, without -o,
// its own name in the current folder.
std::string TargetPath(const std::optional<std::string>& output, const std::string& fileName) {
  const std::string ownName = fileName + ".pdf";
  if (!output) return (fs::path(".") / ownName).string();
  std::error_code ignored;
  if (output->back() == '/' || fs::is_directory(*output, ignored)) return (fs::path(*output) / ownName).string();
  return *output;
}

}  // namespace

int RunReport(const std::vector<std::string>& args) {
  ReportArgs parsed;
  if (!ParseArgs(args, &parsed)) return ExitUsage;

  std::unique_ptr<TDevice> device;
  const JobOutcome outcome = ReadIndicator(device);
  if (outcome != JobOutcome::ReportComposed) {
    std::fprintf(stderr, "%s\n", OutcomeMessage(outcome).c_str());
    return static_cast<int>(outcome);
  }
  const SealedReport report =
      BuildSealedReport(*device->Info(), device->Settings(), *device->Counters(), InterfaceTexts());
  device.reset();

  const std::string path = TargetPath(parsed.Output, report.FileName);
  try {
    WriteReportFile(path, report.Image, parsed.Force ? ExistingFile::Replace : ExistingFile::Keep);
  } catch (const ReportWriteError& error) {
    std::fprintf(stderr, "kelvarion-zx-cli: %s%s\n", error.what(),
                 error.Error() == EEXIST ? " (use --force to replace it)" : "");
    return ExitCannotCreate;
  }
  std::error_code ignored;
  const fs::path written = fs::absolute(path, ignored).lexically_normal();
  std::printf("%s\n", (written.empty() ? fs::path(path) : written).c_str());
  return 0;
}

}  // namespace kzx::cli
