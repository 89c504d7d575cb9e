// The languages the front ends speak, and the one a user's environment asks for.
#pragma once

#include <string_view>

namespace quindral::words {

// Portuguese is the source language and the one every system but an English one gets.
enum class Language { Portuguese, English };

// The language a POSIX locale name asks for ("en_US.UTF-8", "en", "pt_BR"):
// English for "en" and its regions, Portuguese for everything else.
Language LanguageOfLocale(std::string_view locale);

// The language the command line speaks, chosen as gettext chooses a catalogue:
// the locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; "C" (in
// any encoding), "POSIX" or none leaves the source language; otherwise the first entry of
// LANGUAGE (a list separated by ':') in English or Portuguese wins, then the locale.
Language LanguageFromEnvironment();

}  // namespace quindral::words
