#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>

#include "conversion/files/backup.hpp"
#include "conversion/run/conversion_into.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion/run/folder_check.hpp"
#include "conversion_said.hpp"
#include "failure_printer.hpp"
#include "faulty_file_system.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;

using Tree = std::map<std::string, std::string>;

// `tree` without what its Backup folder holds.
Tree WithoutBackup(Tree tree) {
  std::erase_if(tree, [](const auto& entry) { return entry.first.starts_with(std::string(kBackupFolderName) + "/"); });
  return tree;
}

// The entries of `folder`, hidden ones included, by name.
std::map<std::string, bool> Entries(const fs::path& folder) {
  std::map<std::string, bool> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names[entry.path().filename().string()] = entry.is_directory();
  }
  return names;
}

class ConversionIntoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Character());
    fs::create_directories(Destination());
  }
  fs::path Character() const { return temp_.path() / "in" / "aurora"; }
  fs::path Destination() const { return temp_.path() / "out"; }
  fs::path Target() const { return Destination() / "aurora"; }

  // The sample with a sound in a subfolder, a page of notes and a Backup folder that must not go along.
  void WriteSample() {
    CopyTree(SourceDir() / "examples" / "aurora", Character());
    WriteBytes(Character() / "sons" / "golpe.snd", std::string("RIFF\0\x01\r\n", 8));
    WriteBytes(Character() / "leia.txt", "notas\n");
  }

  // What an in-place conversion of the same folder leaves, its Backup left out.
  Tree ConvertedInPlace(const fs::path& original, const ConversionOptions& options = {}) {
    const fs::path copy = temp_.path() / "in-place" / original.filename();
    CopyTree(original, copy);
    auto outcome = RunConversion(copy, options);
    EXPECT_TRUE(outcome.converted()) << Said(outcome);
    return WithoutBackup(ReadTree(copy));
  }

  TemporaryFolder temp_;
};

// The new folder holds what an in-place conversion writes, byte for byte, and the original is not touched.
TEST_F(ConversionIntoTest, WritesWhatAnInPlaceConversionWritesAndLeavesTheOriginal) {
  WriteSample();
  const Tree before = ReadTree(Character());
  const Tree expected = ConvertedInPlace(Character());
  auto outcome = RunConversionInto(Character(), OutputFolderFor(Destination(), Character()));
  ASSERT_TRUE(outcome.converted()) << Said(outcome);
  EXPECT_EQ(ReadTree(Target()), expected);
  EXPECT_EQ(ReadTree(Character()), before);
  EXPECT_FALSE(fs::exists(Character() / kBackupFolderName));
  EXPECT_EQ(Entries(Destination()), (std::map<std::string, bool>{{"aurora", true}}));
  EXPECT_EQ(outcome.converted()->files.size(), 5u);
  EXPECT_EQ(outcome.converted()->files.front().path.parent_path(), Target());
  // The check of the result reads the new folder, with the original as what it was before.
  auto check = CheckConversionInto(Character(), Target(), outcome.converted()->files);
  ASSERT_TRUE(check.ok()) << check.failure();
  EXPECT_TRUE(check.value().introduced.empty());
}

TEST(ConversionIntoCorpusTest, WritesWhatAnInPlaceConversionWritesOnACorpusCharacter) {
  const fs::path corpus = QUINDRAL_CORPUS_DIR;
  if (!fs::is_directory(corpus) || CorpusCharacters(corpus).empty())
    GTEST_SKIP() << "no character corpus beside the project";
  TemporaryFolder temp;
  const fs::path character = CorpusCharacters(corpus).front();
  const fs::path inPlace = temp.path() / "in-place" / character.filename();
  CopyTree(character, inPlace);
  const ConversionOptions forced{.force = true};
  auto converted = RunConversion(inPlace, forced);
  ASSERT_TRUE(converted.converted()) << Said(converted);
  const Tree before = ReadTree(character);
  auto outcome = RunConversionInto(character, OutputFolderFor(temp.path() / "out", character), forced);
  ASSERT_TRUE(outcome.converted()) << Said(outcome);
  EXPECT_EQ(ReadTree(temp.path() / "out" / character.filename()), WithoutBackup(ReadTree(inPlace)));
  EXPECT_EQ(ReadTree(character), before);
}

// Only a missing folder or an empty one takes the conversion; a taken one is refused and left as it is.
TEST_F(ConversionIntoTest, RefusesATargetThatIsTakenAndTakesAnEmptyOne) {
  WriteSample();
  struct Case {
    const char* name;
    void (*prepare)(const fs::path& target);
    std::optional<Problem> refusal;  // none when the conversion goes ahead
  };
  const Case cases[] = {
      {"empty folder", [](const fs::path& target) { fs::create_directories(target); }, std::nullopt},
      {"folder with a file", [](const fs::path& target) { WriteBytes(target / "x.txt", "x"); },
       Problem::TargetNotEmpty},
      {"file", [](const fs::path& target) { WriteBytes(target, "x"); }, Problem::TargetNotAFolder},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    fs::remove_all(Destination());
    fs::create_directories(Destination());
    row.prepare(Target());
    const Tree destinationBefore = ReadTree(Destination());
    auto outcome = RunConversionInto(Character(), Target());
    if (!row.refusal) {
      ASSERT_TRUE(outcome.converted()) << Said(outcome);
      EXPECT_EQ(ReadTree(Target()), ConvertedInPlace(Character()));
      fs::remove_all(temp_.path() / "in-place");
      continue;
    }
    ASSERT_TRUE(outcome.failure());
    EXPECT_EQ(Printed(*outcome.failure()), Printed(Failure::Refusal(Target(), *row.refusal)));
    EXPECT_EQ(ReadTree(Destination()), destinationBefore);
    EXPECT_EQ(Entries(Destination()), (std::map<std::string, bool>{{"aurora", fs::is_directory(Target())}}));
  }
}

// A failure of any one file operation leaves the destination with nothing new,
// or, when the run got past it, with the whole result; the original is never touched.
TEST_F(ConversionIntoTest, AFailureAtAnyOperationLeavesNothingNewOrTheWholeResult) {
  WriteSample();
  const Tree before = ReadTree(Character());
  const fs::path target = Destination() / "colecao" / "aurora";  // its folder is made too
  const Tree expected = ConvertedInPlace(Character());
  std::size_t failures = 0;
  for (std::size_t fault = 0;; ++fault) {
    SCOPED_TRACE("operation " + std::to_string(fault));
    FailingOperation files(fault);
    auto outcome = RunConversionInto(Character(), target, {}, files);
    EXPECT_EQ(ReadTree(Character()), before);
    if (outcome.converted()) {
      EXPECT_EQ(ReadTree(target), expected);
      if (!files.Failed()) break;
      fs::remove_all(Destination() / "colecao");
    } else {
      ++failures;
      EXPECT_TRUE(Entries(Destination()).empty()) << Said(outcome);
    }
    ASSERT_LT(fault, 1000u);
  }
  EXPECT_GT(failures, 20u);
}

TEST_F(ConversionIntoTest, AnInterruptionLeavesNothing) {
  WriteSample();
  const std::atomic<bool> interrupted{true};
  auto outcome = RunConversionInto(Character(), Target(), {.interrupted = &interrupted});
  ASSERT_TRUE(outcome.failure());
  EXPECT_TRUE(outcome.failure()->interrupted);
  EXPECT_TRUE(Entries(Destination()).empty());
}

// A new folder inside the character (or the character itself) would be written into what it copies.
TEST_F(ConversionIntoTest, ATargetInsideTheCharacterIsRefused) {
  WriteSample();
  const Tree before = ReadTree(Character());
  Failure inside = Failure::Refusal({}, Problem::TargetInsideTheCharacterFolder);
  inside.subject = Character();
  const std::pair<fs::path, Failure> cases[] = {
      {Character() / "novo", inside},
      {Character() / "sons" / "aurora", inside},
      {Character() / "sons" / "..", Failure::Refusal({}, Problem::TargetIsTheCharacterFolder)},
  };
  for (auto [target, refusal] : cases) {
    SCOPED_TRACE(target.string());
    refusal.path = target;
    auto outcome = RunConversionInto(Character(), target);
    ASSERT_TRUE(outcome.failure());
    EXPECT_EQ(Printed(*outcome.failure()), Printed(refusal));
    EXPECT_EQ(ReadTree(Character()), before);
    EXPECT_FALSE(fs::exists(Character() / "novo"));
  }
}

// Nothing is written where the character is: a change interrupted there, which would be finished first, refuses.
TEST_F(ConversionIntoTest, AChangeInterruptedInTheOriginalRefuses) {
  WriteSample();
  WriteBytes(Character() / kBackupFolderName / ".quindral-journal", "writing\n");
  const Tree before = ReadTree(Character());
  auto outcome = RunConversionInto(Character(), Target());
  ASSERT_TRUE(outcome.failure());
  EXPECT_EQ(Printed(*outcome.failure()), Printed(Failure::Refusal(Character(), Problem::InterruptedChangeWaits)));
  EXPECT_EQ(ReadTree(Character()), before);
  EXPECT_TRUE(Entries(Destination()).empty());
}

// A character converted before is refused unless forced, like an in-place conversion, and its Backup stays behind.
TEST_F(ConversionIntoTest, AConvertedCharacterIsRefusedUnlessForced) {
  WriteSample();
  ASSERT_TRUE(RunConversion(Character()).converted());
  auto refused = RunConversionInto(Character(), Target());
  ASSERT_TRUE(refused.refusal()) << Said(refused);
  EXPECT_EQ(refused.refusal()->verdict.state, GuardVerdict::State::Converted);
  EXPECT_TRUE(Entries(Destination()).empty());
  const Tree expected = ConvertedInPlace(Character(), {.force = true});
  auto forced = RunConversionInto(Character(), Target(), {.force = true});
  ASSERT_TRUE(forced.converted()) << Said(forced);
  EXPECT_EQ(ReadTree(Target()), expected);
}

#ifndef _WIN32
// A link is neither followed nor copied, and is named.
TEST_F(ConversionIntoTest, LinksAreNamedAndNotCopied) {
  WriteSample();
  fs::create_symlink("aurora.cns", Character() / "outro.cns");
  fs::create_symlink("../leia.txt", Character() / "sons" / "leia.txt");
  auto outcome = RunConversionInto(Character(), Target());
  ASSERT_TRUE(outcome.converted()) << Said(outcome);
  EXPECT_EQ(outcome.converted()->notes.links, (std::vector<std::string>{"outro.cns", "sons/leia.txt"}));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Target() / "outro.cns")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Target() / "sons" / "leia.txt")));
}
#endif

}  // namespace
