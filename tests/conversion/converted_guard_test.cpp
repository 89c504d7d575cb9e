/*
 * Checks how a folder is told apart before conversion: already converted, written in a newer
 * syntax, or neither. The tests build up in three layers: a single version value, the lines of one
 * definition file, then a whole folder on disk. Each layer walks a table of cases, and the folder
 * layer asks both CheckAlreadyConverted and DecideConversionGuard, which must agree unless the run
 * is forced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/lines/definition_step.hpp"
#include "conversion/run/converted_guard.hpp"
#include "conversion/run/declared_release.hpp"
#include "failure_printer.hpp"
#include "folder_fixture.hpp"

namespace {
using namespace quindral::conversion;
using quindral::testing::TemporaryFolder;
using quindral::testing::WriteBytes;

// One version value as text, and whether it must count as newer syntax.
struct ValueCase {
  const char* value;
  bool newer;
};

TEST(DeclaredReleaseTest, DatesFromTheTargetReleaseOnAndLaterReleasesAreNewer) {
  // Comma dates are read month, day, year and dotted dates year first. The limit is 31 July 2000,
  // inclusive: "7,31,2000" is newer and "7,30,2000" is not. The year weighs most, so "12,31,1999"
  // is older despite its later month. A two-part number is newer from 1.0 on. Text that fits
  // neither form, such as month 13, a fourth part or a lone "1", is not newer.
  const ValueCase cases[] = {
      {"7,31,2000", true},   {"7, 31, 2000", true},   {"11,29,2000", true},
      {"04,14,2002", true},  {"1.0", true},           {"1.1", true},
      {"2001.04.14", true},  {"2000.07.31", true},    {" 11 ,\t29 , 2000 ", true},
      {"10.0", true},        {"04,01,2000", false},   {"06,27,2000", false},
      {"07,23,2000", false}, {"7,30,2000", false},    {"12,31,1999", false},
      {"2000.07.30", false}, {"0.9", false},          {"1", false},
      {"", false},           {"abc", false},          {"13,1,2000", false},
      {"11,29", false},      {"11,29,2000,1", false}, {"1.0.0", false},
      {"1.x", false},        {"-1.0", false},
  };
  for (const ValueCase& c : cases) {
    // The brackets keep an empty value or outer blanks visible in a failure message.
    SCOPED_TRACE(std::string("[") + c.value + "]");
    EXPECT_EQ(DeclaresNewerSyntax(c.value), c.newer);
  }
}

// The lines of one definition file and the value expected from them, with outer blanks and any
// comment cut off; nullopt when no line declares a newer release.
struct FileCase {
  const char* what;
  std::vector<std::string> lines;
  std::optional<std::string> value;
};

TEST(DeclaredReleaseTest, ReadsTheMugenversionLinesOfTheInfoSection) {
  const FileCase cases[] = {
      {"plain", {"[Info]", "name = \"A\"", "mugenversion = 11,29,2000"}, "11,29,2000"},
      {"any letter case, no blanks, a comment", {"[info]", "MugenVersion=04,14,2002;released"}, "04,14,2002"},
      {"blanks and tabs around", {"[INFO] ; about", "\t mugenversion \t=  1.0  "}, "1.0"},
      {"an older release", {"[Info]", "mugenversion = 04,01,2000"}, std::nullopt},
      {"every line is read", {"[Info]", "mugenversion = 04,01,2000", "mugenversion = 1.1"}, "1.1"},
      {"the first that declares counts", {"[Info]", "mugenversion = 1.0", "mugenversion = 2001.04.14"}, "1.0"},
      {"another section", {"[Files]", "mugenversion = 1.0"}, std::nullopt},
      {"after the section ends", {"[Info]", "name = A", "[Files]", "mugenversion = 1.0"}, std::nullopt},
      {"a second Info section", {"[Files]", "[Info]", "mugenversion = 1.0"}, "1.0"},
      {"before any section", {"mugenversion = 1.0"}, std::nullopt},
      {"a comment line", {"[Info]", "; mugenversion = 1.0"}, std::nullopt},
      {"a longer name", {"[Info]", "mugenversions = 1.0"}, std::nullopt},
      {"no value", {"[Info]", "mugenversion ="}, std::nullopt},
      {"no line at all", {}, std::nullopt},
      {"the version line this program writes", {"[Info]", std::string(kVersionLine)}, "7, 31, 2000"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh object for each case, because the current section and the first value found carry
    // over from line to line.
    ReleaseDeclarations declarations;
    for (const std::string& line : c.lines) declarations.Line(line);
    EXPECT_EQ(declarations.NewerSyntaxValue(), c.value);
  }
}

// Files by name and content, with the expected verdict; declared stays empty unless the state is
// NewerSyntax.
struct FolderCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;
  GuardVerdict::State state;
  std::string declared;
};

TEST(ConvertedGuardTest, TellsConvertedFromNewerSyntaxFromNotConverted) {
  // This line's own value, 7, 31, 2000, also counts as a newer release, so the guard has to
  // recognise the whole line first, or a converted folder would be reported as NewerSyntax.
  const std::string version(kVersionLine);
  const FolderCase cases[] = {
      {"old release", {{"a.def", "[Info]\r\nmugenversion = 04,01,2000\r\n"}}, GuardVerdict::State::NotConverted, ""},
      {"no definition file declares",
       {{"a.def", "[Info]\r\nname = A\r\n"}, {"a.cns", "mugenversion = 1.0\r\n"}},
       GuardVerdict::State::NotConverted,
       ""},
      {"one of two definition files declares",
       {{"a.def", "[Info]\r\nname = A\r\n"}, {"b.def", "[Info]\r\nmugenversion = 11,29,2000 ; new\r\n"}},
       GuardVerdict::State::NewerSyntax,
       "11,29,2000"},
      {"lines ending in LF alone",
       {{"a.def", "[Info]\nmugenversion = 1.1\n"}},
       GuardVerdict::State::NewerSyntax,
       "1.1"},
      {"converted",
       {{"a.def", "[Info]\r\n" + version + "\r\nmugenversion = 04,01,2000\r\n"}},
       GuardVerdict::State::Converted,
       ""},
      {"converted wins over a newer release in another file",
       {{"a.def", "[Info]\r\nmugenversion = 1.0\r\n"}, {"b.def", "[Info]\r\n  " + version + "  \r\n"}},
       GuardVerdict::State::Converted,
       ""},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    for (const auto& [name, bytes] : c.files) WriteBytes(folder.path() / name, bytes);
    const Result<GuardVerdict> verdict = CheckAlreadyConverted(folder.path());
    // A failed result holds no verdict to compare, so the test stops here instead of reading
    // value().
    ASSERT_TRUE(verdict.ok()) << verdict.failure();
    EXPECT_EQ(verdict.value().state, c.state);
    EXPECT_EQ(verdict.value().declaredVersion, c.declared);
    // Every entry point decides through DecideConversionGuard: the same verdict, and none when forced.
    const Result<GuardVerdict> decided = DecideConversionGuard(folder.path(), false);
    ASSERT_TRUE(decided.ok()) << decided.failure();
    EXPECT_EQ(decided.value().state, c.state);
    // Forcing gives NotConverted even for the folders marked Converted or NewerSyntax.
    const Result<GuardVerdict> forced = DecideConversionGuard(folder.path(), true);
    ASSERT_TRUE(forced.ok()) << forced.failure();
    EXPECT_EQ(forced.value().state, GuardVerdict::State::NotConverted);
  }
}

}  // namespace
