#include "words/language.hpp"

#include <algorithm>
#include <cstdlib>

namespace quindral::words {

Language LanguageOfLocale(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  return language == "en" ? Language::English : Language::Portuguese;
}

Language LanguageFromEnvironment() {
  // LANGUAGE is a priority list, and gettext reads it only when a locale is set.
  const auto value = [](const char* name) -> std::string_view {
    const char* text = std::getenv(name);
    return text == nullptr ? std::string_view() : std::string_view(text);
  };
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!value(name).empty()) {
      locale = value(name);
      break;
    }
  }
  // The C locale in any encoding ("C.UTF-8") is the C locale, as glibc takes it.
  if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX") return Language::Portuguese;
  // The first entry of LANGUAGE in a language there are words for wins; others are passed over.
  std::string_view list = value("LANGUAGE");
  while (!list.empty()) {
    const std::string_view entry = list.substr(0, list.find(':'));
    const std::string_view language = entry.substr(0, entry.find_first_of("_.@"));
    if (language == "en" || language == "pt") return LanguageOfLocale(entry);
    list.remove_prefix(std::min(list.size(), entry.size() + 1));
  }
  return LanguageOfLocale(locale);
}

}  // namespace quindral::words
