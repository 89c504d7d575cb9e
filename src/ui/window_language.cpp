#include "ui/window_language.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/resources.hpp"

namespace quindral::ui {
namespace {

// Where the build puts the compiled translations (and, with a static Qt, Qt's own).
const QString kTranslations = QStringLiteral(":/quindral/translations");

// Loads a translation afresh and installs it; an empty name leaves it out.
bool Install(QTranslator& translator, const QString& name, const QStringList& folders) {
  QCoreApplication::removeTranslator(&translator);
  if (name.isEmpty()) return true;
  for (const QString& folder : folders) {
    if (translator.load(name, folder)) return QCoreApplication::installTranslator(&translator);
  }
  return false;
}

}  // namespace

WindowLanguage WindowLanguageOf(const QStringList& uiLanguages) {
  for (const QString& name : uiLanguages) {
    const QLocale locale(name);
    if (locale.language() == QLocale::English) return {words::Language::English, locale};
    if (locale.language() == QLocale::Portuguese) return {};
  }
  return {};
}

WindowLanguage SystemWindowLanguage() { return WindowLanguageOf(QLocale::system().uiLanguages()); }

bool InstallTranslations(const WindowLanguage& language) {
  LoadResources();
  static QTranslator windowTexts;
  static QTranslator qtTexts;  // Qt's source texts are English
  const bool english = language.language == words::Language::English;
  QLocale::setDefault(language.locale);  // "25/12/2026 15:11", "4.358" in Brazil
  const bool windows =
      Install(windowTexts, english ? QStringLiteral("quindral_en") : QStringLiteral("quindral_pt"), {kTranslations});
  const bool qt = Install(qtTexts, english ? QString() : QStringLiteral("qtbase_pt_BR"),
                          {kTranslations, QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
  return windows && qt;
}

}  // namespace quindral::ui
