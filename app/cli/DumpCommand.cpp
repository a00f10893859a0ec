#include <cstdio>

#include "CliCommands.h"

namespace kzx::cli {

int RunDump(const std::vector<std::string>&) {
  std::fputs("kelvarion-zx-cli: this command is not available yet\n", stderr);
  return 2;
}

}  // namespace kzx::cli
