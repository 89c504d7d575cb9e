#include <gtest/gtest.h>

#include <string>

#include "text/text_search.hpp"

namespace {
using namespace quindral::text;

TEST(FindTest, PositionsAreOneBasedAndZeroMeansAbsent) {
  EXPECT_EQ(FindNoCase(1, "trigger1 = VAR1 = 5", "var"), 12u);
  EXPECT_EQ(FindExact(1, "Ground.HitTime = 5", "ground.hittime ="), 0u);
  EXPECT_EQ(FindExact(1, "abcabc", "abc"), 1u);
  EXPECT_EQ(FindExact(2, "abcabc", "abc"), 4u);
  EXPECT_EQ(FindNoCase(4, "abc", "c"), 0u);  // one past the end
  EXPECT_EQ(FindNoCase(1, "", "a"), 0u);
  EXPECT_EQ(FindNoCase(1, "abc", ""), 0u);
  EXPECT_EQ(FindNoCase(3, "abC", "c"), 3u);
}

// Texts whose first eight bytes match the needle at an earlier start than its
// occurrence, so that the bytes after the first word decide.
TEST(FindTest, BytesAfterTheFirstWordDecide) {
  EXPECT_EQ(FindExact(1, "abcdefghXjklmnop abcdefghijklmnop", "abcdefghijklmnop"), 18u);
  EXPECT_EQ(FindExact(1, "abcdefghijklmnoX abcdefghijklmnop", "abcdefghijklmnop"), 18u);
  EXPECT_EQ(FindNoCase(1, "SelfAnimExist = 1 && SELFANIMEXIST!= 2", "selfanimexist!="), 22u);
  EXPECT_EQ(FindNoCase(1, "SelfAnimExist =", "SelfAnimExist="), 0u);
  EXPECT_EQ(FindNoCase(1, "ground.hittime = ground.hittime=", "ground.hittime="), 18u);
  EXPECT_EQ(FindExact(1, "abcdefghijklmnopqrsX abcdefghijklmnopqrst", "abcdefghijklmnopqrst"), 22u);
}

TEST(FindTest, NoCaseFoldsAsciiLettersOnly) {
  EXPECT_NE(FindNoCase(1, "SelfAnimExist", "ANIMEXIST"), 0u);
  EXPECT_EQ(FindNoCase(1, "[x]", "{X}"), 0u);              // brackets are not letters of another case
  EXPECT_EQ(FindNoCase(1, "\xC9t\xE9", "\xE9T\xE9"), 0u);  // accented bytes match only themselves
  EXPECT_TRUE(SameTextNoCase("[Info]", "[INFO]"));
  EXPECT_FALSE(SameTextNoCase("[Info]", "[Info] "));
  EXPECT_FALSE(SameTextNoCase("@", "`"));  // neighbours of the letter ranges do not fold
  EXPECT_TRUE(SameTextExact("a", "a"));
  EXPECT_FALSE(SameTextExact("a", "A"));
}

struct ReplaceCase {
  std::string text, find, replacement;
  Count count;
  CaseMode mode;
  std::string expected;
};

TEST(ReplaceTextTest, TableOfCases) {
  const ReplaceCase cases[] = {
      {"a,b,c", ",", ";", Count::First, CaseMode::Exact, "a;b,c"},
      {"a,b,c", ",", ";", Count::All, CaseMode::Exact, "a;b;c"},
      {"    ", "  ", " ", Count::All, CaseMode::Exact, "  "},  // never overlapping, never rescanned
      {"VelSet=1", "velset=", "velset =", Count::First, CaseMode::NoCase, "velset =1"},
      {"VelSet=1", "velset=", "velset =", Count::First, CaseMode::Exact, "VelSet=1"},
      {"aaa", "a", "aa", Count::All, CaseMode::Exact, "aaaaaa"},
      {"xAxa", "a", "", Count::All, CaseMode::NoCase, "xx"},
      {"abc", "", "z", Count::All, CaseMode::Exact, "abc"},
      {"", "a", "b", Count::All, CaseMode::Exact, ""},
      {"name=a name=b", "name=", "name =", Count::All, CaseMode::NoCase, "name =a name =b"},
      {"x=\"a\"", "=\"", "= \"", Count::All, CaseMode::Exact, "x= \"a\""},  // one growing replacement, in place
      // Shrinking replacements, made in place: at both ends, side by side, across words.
      {", , ,", ", ", ",", Count::All, CaseMode::Exact, ",,,"},
      {"a. ", ". ", ".", Count::All, CaseMode::Exact, "a."},
      {"x , y , z , w , v , u", " ,", ",", Count::All, CaseMode::Exact, "x, y, z, w, v, u"},
      {"MakeExplodmakeexplod", "makeexplod", "E", Count::All, CaseMode::NoCase, "EE"},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.find);
    std::string text = c.text;
    const bool changed = ReplaceText(text, c.find, c.replacement, c.count, c.mode);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(changed, c.text != c.expected);
  }
}

// A search that starts further on leaves what stands before the start alone.
TEST(ReplaceTextTest, FromAStartPosition) {
  struct StartCase {
    std::string text;
    std::size_t start;
    Count count;
    std::string expected;
  };
  const Needle find("=!", CaseMode::Exact);
  const StartCase cases[] = {
      {"a =! b =! c", 1, Count::All, "a != b != c"},
      {"a =! b =! c", 5, Count::All, "a =! b != c"},
      {"a =! b =! c =!", 5, Count::First, "a =! b != c =!"},
      {"a =! b", 4, Count::All, "a =! b"},   // an occurrence that begins before the start stays
      {"a =! b", 99, Count::All, "a =! b"},  // a start beyond the end finds nothing
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.text + " from " + std::to_string(c.start));
    std::string text = c.text;
    EXPECT_EQ(ReplaceText(text, c.start, find, "!=", c.count), c.text != c.expected);
    EXPECT_EQ(text, c.expected);
  }
}

// The block search against a plain byte-by-byte one, over every start and
// short texts of bytes chosen to sit at the edges of the letter ranges.
std::size_t ReferenceFind(std::size_t start, const std::string& text, const std::string& needle, CaseMode mode) {
  const auto fold = [mode](char c) { return mode == CaseMode::NoCase && c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
  if (needle.empty()) return 0;
  for (std::size_t at = start == 0 ? 0 : start - 1; at + needle.size() <= text.size(); ++at) {
    std::size_t k = 0;
    while (k < needle.size() && fold(text[at + k]) == fold(needle[k])) ++k;
    if (k == needle.size()) return at + 1;
  }
  return 0;
}

TEST(FindTest, AgreesWithAPlainSearchAcrossWordEdges) {
  const std::string alphabet = std::string("aAzZ@[`{ \x01\x00\xC1\xE1", 13);
  std::uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (int round = 0; round < 8000; ++round) {
    std::string text(next() % 40, ' ');
    for (char& c : text) c = alphabet[next() % alphabet.size()];
    // Every other round, needles longer than the sixteen bytes compared a word at a time.
    std::string needle(1 + next() % (round % 2 == 0 ? 4 : 20), ' ');
    for (char& c : needle) c = alphabet[next() % alphabet.size()];
    if (next() % 3 == 0 && !text.empty()) needle = text.substr(next() % text.size(), needle.size());
    for (const CaseMode mode : {CaseMode::Exact, CaseMode::NoCase}) {
      for (std::size_t start = 0; start <= text.size() + 1; ++start) {
        ASSERT_EQ(Find(start, text, needle, mode), ReferenceFind(start, text, needle, mode))
            << "text \"" << text << "\" needle \"" << needle << "\" start " << start << " mode " << int(mode);
      }
    }
  }
}

// The word-at-a-time collapse against replacing two blanks by one until none
// are left, over texts whose runs fall on and across word edges.
TEST(CollapseBlankRunsTest, AgreesWithRepeatedReplacement) {
  std::uint32_t seed = 777;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (int round = 0; round < 3000; ++round) {
    std::string text(next() % 40, 'x');
    for (char& c : text) c = next() % 3 == 0 ? 'x' : (next() % 2 == 0 ? ' ' : '\t');
    std::string expected = text;
    while (ReplaceText(expected, "  ", " ", Count::All, CaseMode::Exact)) {
    }
    std::string collapsed = text;
    CollapseBlankRuns(collapsed);
    ASSERT_EQ(collapsed, expected) << "text \"" << text << "\"";
  }
}

// Texts compared eight bytes at a time against a byte-by-byte comparison, over
// bytes at the edges of the letter ranges and above 0x7F.
TEST(SameTextTest, NoCaseAgreesWithAByteByByteComparison) {
  const std::string alphabet = "aAzZ@[`{ \x7F\x80\xC1\xE1\xFF";
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  std::uint32_t seed = 777;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (int round = 0; round < 20000; ++round) {
    std::string a(next() % 30, ' ');
    for (char& c : a) c = alphabet[next() % alphabet.size()];
    std::string b = a;
    for (auto change = next() % 3; change > 0 && !b.empty(); --change)
      b[next() % b.size()] = alphabet[next() % alphabet.size()];
    bool same = true;
    for (std::size_t k = 0; k < a.size(); ++k) same = same && fold(a[k]) == fold(b[k]);
    ASSERT_EQ(SameTextNoCase(a, b), same) << "\"" << a << "\" / \"" << b << "\"";
  }
}

// Only A-Z fold: the bytes beside the letter ranges and above 0x7F stay as they are.
TEST(LowerAsciiTest, FoldsOnlyTheAsciiCapitals) {
  EXPECT_EQ(LowerAscii("AZaz@[`{ \x7F\xC1\xE1\xFF Data.Life"), "azaz@[`{ \x7F\xC1\xE1\xFF data.life");
  EXPECT_EQ(LowerAscii(""), "");
}

// An extension needs a name before it; its letters match in any case.
TEST(HasExtensionNoCaseTest, TableOfNames) {
  struct Case {
    const char* name;
    bool has;
  };
  const Case cases[] = {{"kfm.def", true}, {"KFM.DEF", true}, {"x.Def", true},     {".def", false},
                        {"def", false},    {"kfm.de", false}, {"kfm.def ", false}, {"a.b.def", true}};
  for (const Case& c : cases) EXPECT_EQ(HasExtensionNoCase(c.name, ".def"), c.has) << c.name;
}

TEST(FillHolesTest, EachHoleTakesTheNextArgument) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> arguments;
    const char* expected;
  };
  const Case cases[] = {
      {"{}: Invalid value: {}", {"attr", "S, NA,"}, "attr: Invalid value: S, NA,"},
      {"Missing trigger1", {"unused"}, "Missing trigger1"},
      {"{} not specified", {}, " not specified"},
      {"a{}{}b", {"{}", "x"}, "a{}xb"},
      {"{", {"x"}, "{"},
      {"", {"x"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(FillHoles(c.pattern, c.arguments), c.expected);
  }
}

}  // namespace
