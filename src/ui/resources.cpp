#include "ui/resources.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <mutex>

// The resources live in a static library: registering them by hand keeps the
// linker from dropping them. Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterQuindralResources() {
  Q_INIT_RESOURCE(quindral);
#ifdef QUINDRAL_QT_TRANSLATIONS_INSIDE
  Q_INIT_RESOURCE(qt_translations);
#endif
}

namespace quindral::ui {

void LoadResources() {
  static std::once_flag once;
  std::call_once(once, RegisterQuindralResources);
}

Credits LoadCredits() {
  LoadResources();
  QFile file(QStringLiteral(":/quindral/credits.json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonObject credits = QJsonDocument::fromJson(file.readAll()).object();
  return {credits.value(QStringLiteral("author")).toString(), credits.value(QStringLiteral("mail")).toString(),
          credits.value(QStringLiteral("web")).toString()};
}

QPixmap MakersLogo() {
  LoadResources();
  return QPixmap(QStringLiteral(":/quindral/logo.png"));
}

bool InstallQtTranslations() {
  LoadResources();
  static QTranslator qtTexts;
  const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
  QLocale::setDefault(portuguese);  // dates and numbers as Brazil writes them: "25/12/2026 15:11", "4.358"
  const bool found =
      qtTexts.load(portuguese, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/quindral/translations")) ||
      qtTexts.load(portuguese, QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return found && QCoreApplication::installTranslator(&qtTexts);
}

QIcon ProgramIcon() {
  LoadResources();
  return QIcon(QStringLiteral(":/quindral/quindral.png"));
}

}  // namespace quindral::ui
