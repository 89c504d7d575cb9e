#include "ui/resources.hpp"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <mutex>

// The resources live in a static library: registering them by hand keeps the
// linker from dropping them. Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterQuindralResources() {
  Q_INIT_RESOURCE(quindral);
  Q_INIT_RESOURCE(translations);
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

QIcon ProgramIcon() {
  LoadResources();
  return QIcon(QStringLiteral(":/quindral/quindral.png"));
}

}  // namespace quindral::ui
