#pragma once
// Sub-commands of kelvarion-zx-cli. Each takes the arguments after its name,
// writes its results to stdout and its errors to stderr, and returns the exit code.

#include <string>
#include <vector>

namespace kzx::cli {

// Exit codes besides the job outcomes (1, 2, 3, 6) and validate's 0/1/2; taken
// from sysexits so a script never mistakes them for an outcome.
inline constexpr int ExitUsage = 64;         // the command line cannot be used
inline constexpr int ExitInternal = 70;      // the job failed for a reason of its own
inline constexpr int ExitCannotCreate = 73;  // the report cannot be written

int RunValidate(const std::vector<std::string>& args);
int RunDump(const std::vector<std::string>& args);
int RunReport(const std::vector<std::string>& args);

}  // namespace kzx::cli
