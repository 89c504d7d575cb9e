/*
 * Switches the default locale first and then loads Qt's own texts, so dates and numbers follow
 * Brazil even when false is returned.
 */
#include "ui/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quindral::ui {

bool SpeakPortuguese(QCoreApplication& application) {
  const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
  QLocale::setDefault(portuguese);
  auto* qtTexts = new QTranslator(&application);
  if (!qtTexts->load(portuguese, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Its parent would otherwise keep the unused translator until the application ends.
    delete qtTexts;
    return false;
  }
  return QCoreApplication::installTranslator(qtTexts);
}

}  // namespace quindral::ui
