#pragma once
// Sub-commands of kelvarion-zx-cli. Each takes the arguments after its name,
// writes its results to stdout and its errors to stderr, and returns the exit code.

#include <string>
#include <vector>

namespace kzx::cli {

int RunValidate(const std::vector<std::string>& args);
int RunDump(const std::vector<std::string>& args);
int RunReport(const std::vector<std::string>& args);

}  // namespace kzx::cli
