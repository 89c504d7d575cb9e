// The language of the words the windows take from the shared room (src/words):
// that of the locale the program set as its default.
#pragma once

#include <QLocale>

#include "words/language.hpp"

namespace quindral::ui {

inline words::Language WordsLanguage() { return words::LanguageOfLocale(QLocale().name().toStdString()); }

}  // namespace quindral::ui
