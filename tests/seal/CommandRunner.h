#pragma once
// Runs a shell command line for the tests and collects what it printed.

#include <string>

#include "Shell.h"

namespace kzx::test {

struct CommandResult {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs `commandLine` with /bin/sh; standard error goes to a scratch file.
CommandResult RunCommand(const std::string& commandLine);

}  // namespace kzx::test
