#include "SaveDialog.h"

#include <cctype>

#include <QDir>
#include <QFileDialog>
#include <QString>
#include <QStringList>

namespace kzx {

namespace {

// `pattern` with each letter outside a bracket expression replaced by a
// bracket of both its cases: "*.PDF" becomes "*.[pP][dD][fF]". A desktop's own
// dialog (GTK's) matches patterns letter for letter and has no switch for
// case, so this is the one form that lists a.pdf and b.PDF in every dialog.
std::string CaselessPattern(const std::string& pattern) {
  std::string caseless;
  bool inBracket = false;
  for (const char c : pattern) {
    const auto byte = static_cast<unsigned char>(c);
    if (!inBracket && std::isalpha(byte)) {
      caseless += '[';
      caseless += static_cast<char>(std::tolower(byte));
      caseless += static_cast<char>(std::toupper(byte));
      caseless += ']';
      continue;
    }
    if (c == '[') inBracket = true;
    if (c == ']') inBracket = false;
    caseless += c;
  }
  return caseless;
}

}  // namespace

void TSaveDialog::SetFilter(const std::string& description, const std::string& pattern) {
  // The toolkit takes the patterns from the parentheses that end the entry;
  // the dialog is told to show only the text before them, the description.
  nameFilter_ = description + " (" + CaselessPattern(pattern) + ")";
}

bool TSaveDialog::Execute() {
  // Built only when needed: the dialog's folder model is costly and most runs
  // never ask for a file.
  QFileDialog dialog(nullptr, QString(), QDir::currentPath(), QString::fromStdString(nameFilter_));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The toolkit names only its own dialog; a desktop's dialog gets the same
  // title, in the words of the toolkit's translation.
  dialog.setWindowTitle(QFileDialog::tr("Save As"));
  dialog.setFileMode(QFileDialog::AnyFile);
  // The entry shows its description; the patterns after it are for matching.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  // The chosen name is replaced without a further question; the report is
  // written beside it first, so the old file stays whole until the new one is.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Also applied to the name that a desktop's own dialog returns.
  dialog.setDefaultSuffix(QString::fromStdString(defaultExt_));
  dialog.selectFile(QString::fromStdString(fileName_));
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  fileName_ = QDir::toNativeSeparators(chosen.front()).toStdString();
  return true;
}

}  // namespace kzx
