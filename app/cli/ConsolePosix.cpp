/*
 * POSIX side of Console.h: arguments pass through as given, and text is written and flushed
 * unchanged.
 */
#include "Console.h"

namespace kzx::cli {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void WriteText(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace kzx::cli
