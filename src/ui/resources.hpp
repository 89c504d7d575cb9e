// The program's own data, compiled in: the credits of the About window, the makers' logo,
// the program's icon, and the translations (window_language.hpp).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quindral::ui {

struct Credits {
  QString author;
  QString mail;  // without "mailto:"
  QString web;   // a full web address
};

// Makes the compiled-in resources reachable; the windows call it themselves.
void LoadResources();

Credits LoadCredits();
QPixmap MakersLogo();
QIcon ProgramIcon();

}  // namespace quindral::ui
