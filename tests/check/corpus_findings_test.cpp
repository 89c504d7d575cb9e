// The findings on every corpus character, held to the reviewed list beside this test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "check/character_check.hpp"
#include "folder_fixture.hpp"
#include "test_folders.hpp"
#include "text/text_search.hpp"

namespace quindral::check {
namespace {
namespace fs = std::filesystem;

const fs::path kList = fs::path(QUINDRAL_SOURCE_DIR) / "tests" / "check" / "corpus_findings.txt";

std::string LineOf(const fs::path& file, std::size_t number) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  for (std::size_t k = 0; k < number && std::getline(in, line); ++k) {
  }
  return line;
}

// The corpus keeps only the top-level .def, .air, .cns and .cmd files of each character:
// a missing file of another kind, or in a sub-folder, tells nothing of the character.
bool LeftOutOfTheCorpus(const fs::path& character, const Finding& finding) {
  if (finding.code != "arquivo-inexistente" && finding.code != "animacao-inexistente" &&
      finding.code != "som-inexistente" && finding.code != "nome-de-arquivo-nao-ascii") {
    return false;
  }
  std::string value = LineOf(character / finding.file, finding.line);
  value = value.substr(value.find('=') + 1);
  value = value.substr(0, value.find(';'));
  value.erase(0, value.find_first_not_of(" \t"));
  value.erase(value.find_last_not_of(" \t\r") + 1);
  const std::string extension = text::LowerAscii(fs::path(value).extension().string());
  const bool kept = extension == ".def" || extension == ".air" || extension == ".cns" || extension == ".cmd";
  return !kept || value.find_first_of("/\\") != std::string::npos;
}

std::string CorpusFindings(const fs::path& corpus) {
  std::string list;
  for (const fs::path& character : testing::CorpusCharacters(corpus)) {
    for (const Finding& finding : CheckCharacter(DiskFolder(character))) {
      if (LeftOutOfTheCorpus(character, finding)) continue;
      list += character.filename().string() + "/" + ListFindings({finding});
    }
  }
  return list;
}

// QUINDRAL_UPDATE_CHECK_FINDINGS=1 writes the list anew: read its diff entry by entry before keeping it.
TEST(CorpusFindingsTest, EveryCharactersFindingsAreTheReviewedOnes) {
  const fs::path corpus = QUINDRAL_CORPUS_DIR;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no character corpus beside the project";
  const std::string found = CorpusFindings(corpus);
  if (std::getenv("QUINDRAL_UPDATE_CHECK_FINDINGS") != nullptr) {
    std::ofstream(kList, std::ios::binary) << found;
    return;
  }
  std::ifstream in(kList, std::ios::binary);
  std::ostringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(found, kept.str());
}

}  // namespace
}  // namespace quindral::check
