#pragma once
// The modal message box of the desktop program.

#include <string>

namespace kzx {

// Shows `text` in a modal box with one button labelled `buttonText` under the
// caption `caption`, and returns when the user has closed it. Texts are UTF-8.
// Ctrl+C in the box copies caption, text and button as plain text. Runs on
// the interface thread.
void ShowMessageBox(const std::string& caption, const std::string& text, const std::string& buttonText);

// The application's title: the program file's name without its extension,
// taken from the path the program was started by.
std::string ApplicationTitle(const std::string& programPath);

}  // namespace kzx
