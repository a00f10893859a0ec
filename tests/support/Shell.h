#pragma once

#include <filesystem>
#include <string>

namespace kzx::test {

// A path or text quoted for a POSIX shell.
std::string Quote(const std::filesystem::path& path);

// Runs a shell command and returns its standard output; exit status in
// *status (-1 when the command could not run or was killed).
std::string Shell(const std::string& command, int* status = nullptr);

}  // namespace kzx::test
