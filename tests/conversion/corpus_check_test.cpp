// What a conversion of a real character brings in, by its check: findings the
// original did not have at that place. Skipped without the shared corpus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "conversion/run/conversion_run.hpp"
#include "conversion/run/folder_check.hpp"
#include "conversion_said.hpp"
#include "failure_printer.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;

const fs::path kForcedList = fs::path(QUINDRAL_SOURCE_DIR) / "tests" / "conversion" / "corpus_forced_findings.txt";

// The findings a conversion of `character` brings in, one "NAME/file:line: severity code" line each.
std::string IntroducedFindings(const fs::path& character, bool force, bool& refused) {
  TemporaryFolder work;
  CopyTree(character, work.path());
  auto outcome = RunConversion(work.path(), {.force = force});
  EXPECT_FALSE(outcome.failure()) << Said(outcome);
  refused = !outcome.converted();
  if (refused) return {};
  auto check = CheckConversion(work.path(), outcome.converted()->files);
  EXPECT_TRUE(check.ok()) << check.failure();
  if (!check.ok()) return {};
  std::string list;
  for (const quindral::check::Finding& finding : check.value().introduced) {
    list += character.filename().string() + "/" + finding.file + ":" + std::to_string(finding.line) + ": " +
            (finding.severity == quindral::check::Severity::Error ? "erro " : "aviso ") + finding.code + "\n";
  }
  return list;
}

// A conversion as the user starts it (no --force) brings in no error on any character.
TEST(CorpusCheckTest, NoConversionOfACorpusCharacterBringsInAnError) {
  const fs::path corpus = QUINDRAL_CORPUS_DIR;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no character corpus beside the project";
  for (const fs::path& character : CorpusCharacters(corpus)) {
    SCOPED_TRACE(character.filename().string());
    bool refused = false;
    const std::string introduced = IntroducedFindings(character, false, refused);
    EXPECT_EQ(introduced.find(": erro "), std::string::npos) << introduced;
  }
}

// A forced conversion of every character, those already in the newer syntax
// included, brings in what the reviewed list beside this test holds: the
// rules were written for the old syntax, and the check is what tells the user.
// QUINDRAL_UPDATE_CHECK_FINDINGS=1 writes the list anew: review its diff entry by entry.
TEST(CorpusCheckTest, WhatAForcedConversionBringsInIsTheReviewedList) {
  const fs::path corpus = QUINDRAL_CORPUS_DIR;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no character corpus beside the project";
  std::string found;
  for (const fs::path& character : CorpusCharacters(corpus)) {
    bool refused = false;
    found += IntroducedFindings(character, true, refused);
    EXPECT_FALSE(refused) << character;
  }
  if (std::getenv("QUINDRAL_UPDATE_CHECK_FINDINGS") != nullptr) {
    std::ofstream(kForcedList, std::ios::binary) << found;
    return;
  }
  std::ifstream in(kForcedList, std::ios::binary);
  std::ostringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(found, kept.str());
}

}  // namespace
