#pragma once
// The save-file dialog: a preset name, a default extension and one filter.

#include <string>

namespace kzx {

class TSaveDialog {
 public:
  // Extension (without dot) added to a chosen name that has none.
  void SetDefaultExt(const std::string& extension) { defaultExt_ = extension; }
  // One filter entry: the text the user sees and the pattern it lists. The
  // pattern matches without regard to letter case, so "*.PDF" lists a.pdf too.
  void SetFilter(const std::string& description, const std::string& pattern);
  // Presets the file name the dialog opens with.
  void SetFileName(const std::string& fileName) { fileName_ = fileName; }
  // The preset name, or after an accepted Execute the chosen path.
  const std::string& FileName() const { return fileName_; }

  // Runs the dialog modally on the interface thread, in the current folder:
  // the desktop's own file dialog where the toolkit's platform theme offers
  // one (GTK's under QT_QPA_PLATFORMTHEME=gtk3), else the toolkit's. Both show
  // the preset name, list by the filter and add the default extension.
  // True when the user chose a file (FileName then holds its full path), false
  // when cancelled.
  bool Execute();

 private:
  std::string defaultExt_;
  std::string nameFilter_;
  std::string fileName_;
};

}  // namespace kzx
