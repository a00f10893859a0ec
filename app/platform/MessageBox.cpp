#include "MessageBox.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QShortcut>
#include <QString>

namespace kzx {

void ShowMessageBox(const std::string& caption, const std::string& text, const std::string& buttonText) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setText(QString::fromStdString(buttonText));
  box.setDefaultButton(QMessageBox::Ok);
  // File names may hold "<" or "&": never read the text as markup.
  box.setTextFormat(Qt::PlainText);
  // Ctrl+C copies the whole box as plain text, the way system message boxes
  // do, so that a reason can be pasted elsewhere.
  const QShortcut copy(QKeySequence::Copy, &box, [&box] {
    const QString rule = QStringLiteral("---------------------------\n");
    QGuiApplication::clipboard()->setText(rule + box.windowTitle() + u'\n' + rule + box.text() + u'\n' + rule +
                                          box.button(QMessageBox::Ok)->text() + u'\n' + rule);
  });
  box.exec();
}

std::string ApplicationTitle(const std::string& programPath) {
  return QFileInfo(QString::fromStdString(programPath)).completeBaseName().toStdString();
}

}  // namespace kzx
