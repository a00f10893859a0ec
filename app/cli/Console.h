#pragma once
// The command line and the standard streams of kelvarion-zx-cli as UTF-8
// text. One side per system: ConsolePosix.cpp, ConsoleWindows.cpp.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kzx::cli {

// The arguments after the program's name, in UTF-8. POSIX passes them as
// given; Windows reads the UTF-16 command line, so that any file name the
// user types arrives whole.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Writes UTF-8 text to stdout or stderr and flushes it. Windows shows it in a
// console through the console's UTF-16 call; to a file or pipe it goes as
// UTF-8 bytes, as on POSIX.
void WriteText(std::FILE* stream, std::string_view text);

}  // namespace kzx::cli
