// Content no character file should hold still converts: huge lines, long runs
// of one character, numbers beyond every range, any byte, any line end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conversion/run/conversion_run.hpp"
#include "conversion/run/preview.hpp"
#include "conversion_said.hpp"
#include "failure_printer.hpp"
#include "folder_fixture.hpp"
#include "text/text_search.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;

std::string Repeat(std::string_view unit, std::size_t count) {
  std::string repeated;
  repeated.reserve(unit.size() * count);
  for (std::size_t i = 0; i < count; ++i) repeated.append(unit);
  return repeated;
}

// Every CR is followed by LF, every LF follows a CR, and the last line is ended.
bool HasOnlyCrLfLineEnds(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  }
  return bytes.empty() || bytes.ends_with("\r\n");
}

std::string EveryByteButLineEnds() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) {
    if (b != '\r' && b != '\n') bytes.push_back(static_cast<char>(b));
  }
  return bytes;
}

struct HostileCase {
  const char* what;
  std::string content;
};

const std::vector<std::string> kEveryKind = {"hero.def", "hero.air", "hero.cns", "hero.cmd"};

// Converts `content` as each file named and checks what must hold whatever the content.
void ExpectConverts(const HostileCase& c, const std::vector<std::string>& names) {
  SCOPED_TRACE(c.what);
  TemporaryFolder folder;
  for (const std::string& name : names) WriteBytes(folder.path() / name, c.content);
  auto outcome = RunConversion(folder.path());
  ASSERT_TRUE(outcome.converted()) << Said(outcome);
  EXPECT_EQ(outcome.converted()->files.size(), names.size());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Compared as booleans: a failure must not print megabytes.
    EXPECT_TRUE(ReadBytes(folder.path() / "Backup" / name) == c.content);
    const std::string converted = ReadBytes(folder.path() / name);
    EXPECT_TRUE(HasOnlyCrLfLineEnds(converted));
  }
}

// One kind only, to keep the suite quick; the rules of state files reach the most of it.
TEST(HostileInputTest, ATwentyMegabyteLineConverts) {
  ExpectConverts({"a 20 MB line", Repeat("trigger1 = var 3 => 5 && time 2, sparkno = 0,5 , value = 1.5 ", 250'000)},
                 {"hero.cns"});
}

// A line over 16 MB is no character's: the folder is refused, naming the file
// and the line, before anything is written, and so is its preview.
TEST(HostileInputTest, ALineOverSixteenMegabytesIsRefusedBeforeAnythingIsWritten) {
  struct LongLineCase {
    const char* what;
    const char* name;
    std::string content;
    std::size_t line;  // the line the refusal names
  };
  const std::string tooLong(std::size_t{16} << 20 | 1, 'x');
  const LongLineCase cases[] = {
      {"the first line", "big.cns", tooLong + "\r\n", 1},
      {"the third line of the last file", "hero.cmd", "a\r\nb\r\n" + tooLong, 3},
      {"NUL bytes, no line end", "zero.air", "", 1},
  };
  for (const LongLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    for (const std::string& name : kEveryKind) WriteBytes(folder.path() / name, "[Info]\r\nx = 1 , 2\r\n");
    WriteBytes(folder.path() / c.name, c.content);
    // A file of NUL bytes the disk does not even hold: a sparse one.
    if (c.content.empty()) fs::resize_file(folder.path() / c.name, std::size_t{64} << 20);
    const auto before = ReadTree(folder.path());
    Failure expected = Failure::Refusal(folder.path(), Problem::TooLongLine);
    expected.name = c.name;
    expected.number = c.line;
    const std::string refusal = Printed(expected);

    auto converted = RunConversion(folder.path());
    ASSERT_TRUE(converted.failure());
    EXPECT_EQ(Printed(*converted.failure()), refusal);
    EXPECT_TRUE(ReadTree(folder.path()) == before);
    EXPECT_FALSE(fs::exists(folder.path() / "Backup"));
    auto forced = RunConversion(folder.path(), {.force = true});
    ASSERT_TRUE(forced.failure());
    EXPECT_EQ(Printed(*forced.failure()), refusal);

    auto previewed = PreviewConversion(folder.path());
    ASSERT_FALSE(previewed.ok());
    EXPECT_EQ(Printed(previewed.failure()), refusal);
  }
}

TEST(HostileInputTest, EveryKindConvertsAndKeepsTheOriginalInBackup) {
  const HostileCase cases[] = {
      {"1,000,000 blanks", "a" + std::string(1'000'000, ' ') + "b"},
      {"100,000 commas", "x = " + std::string(100'000, ',')},
      {"NUL and 8-bit bytes", EveryByteButLineEnds() + "\r\n;" + EveryByteButLineEnds() + "\r\n"},
      {"CR only", "[Info]\rname = \"a\"\rx = 1,2\r"},
      {"LF only", "[Info]\nname = \"a\"\nx = 1,2\n"},
      {"mixed line ends", "[Info]\r\nname = \"a\"\nx = 1,2\r\n\rtime 5"},
      {"a single CR", "\r"},
      {"a single LF", "\n"},
      {"an empty file", ""},
      {"5,000 [Statedef 150] lines", Repeat("[Statedef 150]\r\n", 5'000)},
      {"5,000 [Begin Action 5100] lines", Repeat("[Begin Action 5100]\r\nClsn2:\r\n", 5'000)},
  };
  for (const HostileCase& c : cases) ExpectConverts(c, kEveryKind);
}

struct ExactCase {
  const char* what;
  const char* name;  // the file, whose extension gives its kind
  std::string content;
  std::string converted;
};

TEST(HostileInputTest, HostileLinesComeOutAsTheRulesSay) {
  const std::string block = std::string(99'999, '1') + "x";
  const ExactCase cases[] = {
      {"a blank run becomes one blank", "hero.cmd", "a" + std::string(1'000'000, ' ') + "b", "a b\r\n"},
      {"only the last of 100,000 commas goes", "hero.cmd", "x = 1" + std::string(100'000, ',') + "\r\n",
       "x = 1" + std::string(99'999, ',') + "\r\n"},
      {"a 100,000-digit argument is parenthesized", "hero.cmd", "trigger1 = var " + std::string(100'000, '7'),
       "trigger1 = var(" + std::string(100'000, '7') + ")\r\n"},
      // The number read over the blank (100,000 ones) stands nowhere in the line.
      {"an argument that is not found is left", "hero.cmd", "trigger1 = var 1 " + block + block,
       "trigger1 = var1 " + block + block + "\r\n"},
      {"every =\" gets its blank", "hero.cmd", "command" + Repeat("=\"", 100'000),
       "command" + Repeat("= \"", 100'000) + "\r\n"},
      {"5,000 dropped state headers in a row", "hero.cns",
       Repeat("[Statedef 150]\r\n", 5'000) + "[Statedef 200]\r\ntype = S\r\n", "[Statedef 200]\r\ntype = S\r\n"},
      {"a file of dropped state headers only", "hero.cns", Repeat("[Statedef 150]\r\n[Statedef 40]\r\n", 2'500), ""},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    WriteBytes(folder.path() / c.name, c.content);
    auto outcome = RunConversion(folder.path());
    ASSERT_TRUE(outcome.converted()) << Said(outcome);
    const std::string converted = ReadBytes(folder.path() / c.name);
    EXPECT_TRUE(converted == c.converted) << converted.substr(0, 200);
  }
}

// A value beyond the whole-number range, infinite or not a number is kept as
// written wherever a rule makes values whole.
TEST(HostileInputTest, ValuesBeyondWholeNumbersAreKeptAsWritten) {
  const std::string values[] = {"1e400", "-1e400", "99999999999",   "-99999999999",
                                "nan",   "inf",    "1e99999999999", std::string(400, '6') + "e-0000000000000000000000"};
  const std::vector<std::string> positions = {"sparkno = ", "value = ", "pausetime = ", "ground.hittime = "};
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    TemporaryFolder folder;
    std::string content = "[State 200, 1]\r\ntype = ChangeState\r\n";
    std::string expected = content;
    for (const std::string& position : positions) {
      const std::string line = position + (position == "pausetime = " ? value + "," + value : value) + "\r\n";
      content += line;
      expected += line;
    }
    WriteBytes(folder.path() / "hero.cns", content);
    ASSERT_TRUE(RunConversion(folder.path()).converted());
    EXPECT_EQ(ReadBytes(folder.path() / "hero.cns"), expected);
  }
}

// Searches for needles longer than a keyword (a number taken from a line).
TEST(HostileInputTest, LongNeedlesAreFoundWhereTheyFirstStand) {
  using namespace quindral::text;
  const std::string needle = std::string(100, 'a') + "B";
  const std::string nearMiss = std::string(100, 'a') + "c";
  const std::string text = nearMiss + nearMiss + std::string(100, 'A') + "b" + needle;
  EXPECT_EQ(FindNoCase(1, text, needle), 2 * nearMiss.size() + 1);
  EXPECT_EQ(FindExact(1, text, needle), 2 * nearMiss.size() + needle.size() + 1);
  EXPECT_EQ(FindNoCase(2 * nearMiss.size() + 2, text, needle), 2 * nearMiss.size() + needle.size() + 1);
  EXPECT_EQ(FindNoCase(1, nearMiss + nearMiss, needle), 0u);
  const std::string periodic = Repeat("ab", 100);
  EXPECT_EQ(FindExact(1, Repeat("ab", 99) + "a" + periodic, periodic), 200u);
}

}  // namespace
