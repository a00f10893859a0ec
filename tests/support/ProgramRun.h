#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kzx::test {

// What a program run by the tests printed and how it ended.
struct ProgramRun {
  int ExitCode = -1;  // 128 + the signal's number when a signal ended it
  std::string Out;
  std::string Err;
};

// The caller's environment without the entries that start with any of
// `dropped` (e.g. "LD_PRELOAD=", or "LC_" for a whole family).
std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& dropped);

// Runs the program at argv[0] with exactly `env`, standard input from
// /dev/null, in `cwd` (this process's folder when empty), and captures its
// standard output and error. Fails the calling test when it cannot start.
ProgramRun RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                      const std::filesystem::path& cwd = {});

}  // namespace kzx::test
