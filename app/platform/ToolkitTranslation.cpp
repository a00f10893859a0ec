#include "ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace kzx {

TToolkitTranslation::TToolkitTranslation(const std::string& localeName) : translator_(std::make_unique<QTranslator>()) {
  const QLocale locale = localeName.empty() ? QLocale::system() : QLocale(QString::fromStdString(localeName));
  // The distribution installs the toolkit's catalogues (qtbase_ru.qm, ...) in
  // the toolkit's own translations folder; the locale's languages are tried
  // in order, from "ru_RU" down to "ru".
  installed_ = translator_->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
               QCoreApplication::installTranslator(translator_.get());
}

TToolkitTranslation::~TToolkitTranslation() {
  if (installed_) QCoreApplication::removeTranslator(translator_.get());
}

}  // namespace kzx
