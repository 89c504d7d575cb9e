#include <gtest/gtest.h>

#include "locale_environment.hpp"
#include "words/language.hpp"

namespace {
using quindral::testing::LocaleEnvironment;
using quindral::words::Language;
using quindral::words::LanguageFromEnvironment;

TEST(LanguageTest, TheEnvironmentChoosesAsGettextDoes) {
  const Language pt = Language::Portuguese;
  const Language en = Language::English;
  const struct {
    const char* language;
    const char* all;
    const char* messages;
    const char* lang;
    Language expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, nullptr, pt},
      {nullptr, nullptr, nullptr, "en_US.UTF-8", en},
      {nullptr, nullptr, nullptr, "en", en},
      {nullptr, nullptr, nullptr, "pt_BR.UTF-8", pt},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", pt},  // no words in German: the source language
      {nullptr, nullptr, nullptr, "C", pt},
      {nullptr, nullptr, nullptr, "POSIX", pt},
      {nullptr, "C", nullptr, "en_US.UTF-8", pt},  // LC_ALL before LANG
      {nullptr, "en_GB.UTF-8", nullptr, "pt_BR.UTF-8", en},
      {nullptr, "", nullptr, "en_US.UTF-8", en},             // set but empty counts as unset
      {nullptr, nullptr, "en_US.UTF-8", "pt_BR.UTF-8", en},  // LC_MESSAGES before LANG
      {nullptr, "pt_BR.UTF-8", "en_US.UTF-8", nullptr, pt},  // LC_ALL before LC_MESSAGES
      {"en", nullptr, nullptr, "pt_BR.UTF-8", en},           // LANGUAGE before the locale
      {"pt_BR:en", nullptr, nullptr, "en_US.UTF-8", pt},
      {"de:en_GB", nullptr, nullptr, "pt_BR.UTF-8", en},  // an entry without words is passed over
      {"de:fr", nullptr, nullptr, "en_US.UTF-8", en},     // none with words: the locale
      {"en", nullptr, nullptr, nullptr, pt},              // LANGUAGE is read only when a locale is set
      {"en", "C", nullptr, "pt_BR.UTF-8", pt},            // and not for the C locale
      {"en", "C.UTF-8", nullptr, "en_US.UTF-8", pt},      // in any encoding
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("LANGUAGE=") + (c.language ? c.language : "-") + " LC_ALL=" + (c.all ? c.all : "-") +
                 " LC_MESSAGES=" + (c.messages ? c.messages : "-") + " LANG=" + (c.lang ? c.lang : "-"));
    const LocaleEnvironment environment(c.language, c.all, c.messages, c.lang);
    EXPECT_EQ(LanguageFromEnvironment(), c.expected);
  }
}

}  // namespace
