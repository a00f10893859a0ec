/*
 * Turns the path into a local-file URL and lets the desktop open it.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace kzx {

bool OpenWithDefaultViewer(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace kzx
