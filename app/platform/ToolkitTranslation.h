#pragma once
// The toolkit's own words in the user's language: the titles and buttons of
// its standard dialogs (the save dialog's "Save As", "Save", "Cancel").

#include <memory>
#include <string>

class QTranslator;

namespace kzx {

// Installs the toolkit's translation for one locale into the running
// application for as long as the object lives. The program's own texts come
// from the text table and are not touched. Create it on the interface thread
// after the application object, before any dialog is built: a dialog takes
// its words when it is created.
class TToolkitTranslation {
 public:
  // `localeName` such as "ru_RU"; empty means the user's locale, taken from
  // the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Without a
  // translation for the locale the toolkit keeps its English words.
  explicit TToolkitTranslation(const std::string& localeName = {});
  ~TToolkitTranslation();
  TToolkitTranslation(const TToolkitTranslation&) = delete;
  TToolkitTranslation& operator=(const TToolkitTranslation&) = delete;

  // True when a translation was found and installed. The toolkit's words are
  // English to begin with, so English may need none.
  bool Installed() const { return installed_; }

 private:
  std::unique_ptr<QTranslator> translator_;
  bool installed_ = false;
};

}  // namespace kzx
