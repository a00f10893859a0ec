#include "SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QString>
#include <QStringList>

namespace kzx {

void TSaveDialog::SetFilter(const std::string& description, const std::string& pattern) {
  // The toolkit takes the patterns from the parentheses that end the entry's
  // text; a description that does not end with them gets them appended.
  const std::string patterns = "(" + pattern + ")";
  const bool named = description.size() >= patterns.size() &&
                     description.compare(description.size() - patterns.size(), patterns.size(), patterns) == 0;
  nameFilter_ = named ? description : description + " " + patterns;
}

bool TSaveDialog::Execute() {
  // Built only when needed: the dialog's folder model is costly and most runs
  // never ask for a file.
  QFileDialog dialog(nullptr, QString(), QDir::currentPath(), QString::fromStdString(nameFilter_));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The toolkit's own dialog behaves the same on every desktop: it adds the
  // default extension and honours the letter-case rule of the filter.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The chosen name is replaced without a further question; the report is
  // written beside it first, so the old file stays whole until the new one is.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setDefaultSuffix(QString::fromStdString(defaultExt_));
  dialog.selectFile(QString::fromStdString(fileName_));
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  fileName_ = QDir::toNativeSeparators(chosen.front()).toStdString();
  return true;
}

}  // namespace kzx
