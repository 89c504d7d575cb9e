// The language of the windows, chosen from the system's as Qt orders them, and the
// translations that make the windows and Qt's own texts speak it.
#pragma once

#include <QLocale>
#include <QStringList>

#include "words/language.hpp"

namespace quindral::ui {

// The language the windows speak, and the locale their dates and numbers follow.
struct WindowLanguage {
  words::Language language = words::Language::Portuguese;
  QLocale locale{QLocale::Portuguese, QLocale::Brazil};
};

// The first English or Portuguese entry of a system's languages (QLocale::uiLanguages,
// most wanted first) decides: English in that English's region, or Brazilian Portuguese;
// Brazilian Portuguese, the source language, when no entry is either.
WindowLanguage WindowLanguageOf(const QStringList& uiLanguages);

// The system's choice: WindowLanguageOf(QLocale::system().uiLanguages()).
WindowLanguage SystemWindowLanguage();

// Installs the windows' translation into `language` and, for Portuguese, Qt's own texts
// ("Show Details...") in Portuguese, those inside the program when it carries them, else
// Qt's installed ones; makes its locale the default. Replaces what an earlier call installed.
// False when a translation is missing.
bool InstallTranslations(const WindowLanguage& language = {});

}  // namespace quindral::ui
