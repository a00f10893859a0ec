/*
 * Runs a command line through Shell with standard error redirected into a temporary directory,
 * then reads that file back into the result.
 */
#include "CommandRunner.h"

#include <fstream>
#include <sstream>

#include "TempDir.h"

namespace kzx::test {

CommandResult RunCommand(const std::string& commandLine) {
  const TempDir dir;
  const std::filesystem::path errPath = dir.Path() / "stderr";
  CommandResult result;
  result.out = Shell(commandLine + " 2>" + Quote(errPath), &result.exitCode);
  std::ifstream err(errPath);
  std::ostringstream text;
  text << err.rdbuf();
  result.err = text.str();
  return result;
}

}  // namespace kzx::test
