/*
 * Quote makes a path safe as one argument for a POSIX shell. Shell runs a command line through
 * popen and returns everything it printed on standard output.
 */
#include "Shell.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace kzx::test {

std::string Quote(const std::filesystem::path& path) {
  std::string quoted = "'";
  for (char c : path.string()) {
    // A single quote ends the quoted run, adds an escaped quote and starts a new run, so it's
    // becomes 'it'\''s'.
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string Shell(const std::string& command, int* status) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    if (status != nullptr) {
      *status = -1;
    }
    return output;
  }
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    output.append(buffer.data(), got);
  }
  const int raw = ::pclose(pipe);
  if (status != nullptr) {
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  return output;
}

}  // namespace kzx::test
