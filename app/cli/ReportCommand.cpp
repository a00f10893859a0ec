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
#include "Console.h"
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
        WriteText(stderr, "kelvarion-zx-cli: report: " + arg + " needs a file name\n");
        return false;
      }
      if (parsed->Output) {
        WriteText(stderr, "kelvarion-zx-cli: report: only one output file may be given\n");
        return false;
      }
      parsed->Output = args[++i];
    } else {
      WriteText(stderr, "kelvarion-zx-cli: report: unknown argument '" + arg + "'\n");
      return false;
    }
  }
  return true;
}

// Paths are UTF-8 text in the program; std::filesystem takes them as such
// only through char8_t (a plain string means the ANSI code page on Windows).
fs::path Utf8Path(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// Where the report goes: the given file; or, for a folder (an existing one, or
// any name ending in "/"), the report's own name inside it; or, without -o,
// its own name in the current folder.
std::string TargetPath(const std::optional<std::string>& output, const std::string& fileName) {
  const std::string ownName = fileName + ".pdf";
  if (!output) return Utf8(fs::path(".") / Utf8Path(ownName));
  std::error_code ignored;
  const char last = output->back();
  if (last == '/' || (fs::path::preferred_separator == '\\' && last == '\\') ||
      fs::is_directory(Utf8Path(*output), ignored)) {
    return Utf8(Utf8Path(*output) / Utf8Path(ownName));
  }
  return *output;
}

}  // namespace

int RunReport(const std::vector<std::string>& args) {
  ReportArgs parsed;
  if (!ParseArgs(args, &parsed)) return ExitUsage;

  std::unique_ptr<TDevice> device;
  const JobOutcome outcome = ReadIndicator(device);
  if (outcome != JobOutcome::ReportComposed) {
    WriteText(stderr, OutcomeMessage(outcome) + "\n");
    return static_cast<int>(outcome);
  }
  const SealedReport report =
      BuildSealedReport(*device->Info(), device->Settings(), *device->Counters(), InterfaceTexts());
  device.reset();

  const std::string path = TargetPath(parsed.Output, report.FileName);
  try {
    WriteReportFile(path, report.Image, parsed.Force ? ExistingFile::Replace : ExistingFile::Keep);
  } catch (const ReportWriteError& error) {
    WriteText(stderr, std::string("kelvarion-zx-cli: ") + error.what() +
                          (error.Error() == EEXIST ? " (use --force to replace it)\n" : "\n"));
    return ExitCannotCreate;
  }
  std::error_code ignored;
  const fs::path written = fs::absolute(Utf8Path(path), ignored).lexically_normal();
  WriteText(stdout, (written.empty() ? path : Utf8(written)) + "\n");
  return 0;
}

}  // namespace kzx::cli
