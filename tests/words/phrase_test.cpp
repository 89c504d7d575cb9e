/*
 * Checks the helpers that put values, counts and lists into phrases held in Portuguese and
 * English, with small phrases made up for the purpose.
 */
#include <gtest/gtest.h>

#include <string>

#include "words/phrase.hpp"

namespace {
using namespace quindral::words;

// The singular pair comes first, then the plural, each with Portuguese before English. Counted
// puts the count at %1, so the first value passed to it, "a" in the test below, lands at %2.
constexpr CountPhrase kLines{{"%1 linha em %2", "%1 line in %2"}, {"%1 linhas em %2", "%1 lines in %2"}};

TEST(PhraseTest, ValuesGoWhereEachLanguagePutsThem) {
  constexpr Phrase kMoved{"%1: movido para %2", "%2 now holds %1"};
  EXPECT_EQ(Say(Language::Portuguese, kMoved, {"a.cns", "b"}), "a.cns: movido para b");
  EXPECT_EQ(Say(Language::English, kMoved, {"a.cns", "b"}), "b now holds a.cns");
  // A mark with no value, or a "%" that marks nothing, stays as written.
  EXPECT_EQ(Say(Language::Portuguese, {"100% de %1, %2", ""}, {"x"}), "100% de x, %2");
}

TEST(PhraseTest, TheSingularForOneAndThePluralForEveryOtherCount) {
  // Grouping follows the language: 1200 is "1.200" in Portuguese and "1,200" in English, and Plain
  // leaves it as 1200.
  const struct {
    std::size_t count;
    Digits digits;
    const char* portuguese;
    const char* english;
  } cases[] = {
      {0, Digits::Plain, "0 linhas em a", "0 lines in a"},
      {1, Digits::Plain, "1 linha em a", "1 line in a"},
      {2, Digits::Grouped, "2 linhas em a", "2 lines in a"},
      {1200, Digits::Plain, "1200 linhas em a", "1200 lines in a"},
      {1200, Digits::Grouped, "1.200 linhas em a", "1,200 lines in a"},
      {4358000, Digits::Grouped, "4.358.000 linhas em a", "4,358,000 lines in a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.portuguese);
    EXPECT_EQ(Counted(Language::Portuguese, c.count, kLines, c.digits, {"a"}), c.portuguese);
    EXPECT_EQ(Counted(Language::English, c.count, kLines, c.digits, {"a"}), c.english);
  }
}

TEST(PhraseTest, ListsPutTheirLastWordBeforeTheLastItem) {
  constexpr Phrase kOr{"ou", "or"};
  // The word replaces the last comma, so two items have no comma and a single item has neither.
  EXPECT_EQ(Listed(Language::Portuguese, {"convert", "check", "restore"}, kOr), "convert, check ou restore");
  EXPECT_EQ(Listed(Language::English, {"convert", "check"}, kOr), "convert or check");
  EXPECT_EQ(Listed(Language::English, {"convert"}, kOr), "convert");
}

}  // namespace
