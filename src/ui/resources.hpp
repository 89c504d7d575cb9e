// The program's own data, compiled in: the credits of the About window,
// the makers' logo, the program's icon and, with a static Qt, Qt's Portuguese words.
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

// Puts Qt's own words ("Show Details...") in Portuguese: those inside the program when it
// carries them, else Qt's installed ones. False when neither is there. Makes pt-BR the default
// locale either way, for the dates and numbers the windows write.
bool InstallQtTranslations();

}  // namespace quindral::ui
