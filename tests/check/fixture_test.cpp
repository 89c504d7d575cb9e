// A small character holding one problem of each kind, checked against the list of its findings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "check/character_check.hpp"
#include "check/finding_codes.hpp"
#include "test_folders.hpp"

namespace quindral::check {
namespace {
namespace fs = std::filesystem;

const fs::path kFixture = fs::path(QUINDRAL_SOURCE_DIR) / "tests" / "fixtures" / "check-character";

// Binary mode keeps line ends as they are on disk, since the text is compared byte for byte; a
// file that cannot be opened gives an empty text.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FixtureCharacterTest, GivesTheFindingsOfItsList) {
  EXPECT_EQ(ListFindings(CheckCharacter(DiskFolder(kFixture / "in"))), ReadText(kFixture / "expected.txt"));
}

TEST(FixtureCharacterTest, HoldsEveryKindOfFinding) {
  // Goes from the known codes to the fixture, so a new code needs a problem in the character and
  // its line in expected.txt.
  std::set<std::string> codes;
  for (const Finding& finding : CheckCharacter(DiskFolder(kFixture / "in"))) codes.insert(finding.code);
  for (const CodeText& text : CodeTexts()) EXPECT_TRUE(codes.contains(std::string(text.name))) << text.name;
}

TEST(FindingCodesTest, EachIsPortugueseWordsJoinedByDashes) {
  std::set<std::string_view> names;
  for (const CodeText& text : CodeTexts()) {
    EXPECT_TRUE(names.insert(text.name).second) << text.name;
    EXPECT_EQ(text.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string_view::npos)
        << text.name;
  }
}

TEST(FindingCodesTest, AFileKeepsAThousandFindingsOfACodeAndCountsTheRest) {
  FileFindings file("s.cns");
  // Two more than the limit are added, so with the other code's single finding the total kept is
  // kKeptPerCode + 1.
  for (std::size_t line = 1; line <= FileFindings::kKeptPerCode + 2; ++line) file.Add(Code::DuplicateStatedef, line);
  file.Add(Code::UnknownController, 5, "x");
  std::vector<Finding> findings;
  file.MoveTo(findings);
  ASSERT_EQ(findings.size(), FileFindings::kKeptPerCode + 1);
  EXPECT_EQ(findings[5].code, "controlador-desconhecido");
  EXPECT_EQ(findings.back().line, FileFindings::kKeptPerCode);
  EXPECT_EQ(findings.back().moreInFile, 2u);
  EXPECT_EQ(findings[FileFindings::kKeptPerCode - 1].moreInFile, 0u);
}

}  // namespace
}  // namespace quindral::check
