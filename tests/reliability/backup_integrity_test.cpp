// What Backup keeps stays what was kept: a copy of its own for each original,
// checked against its generation's manifest before it comes back; the
// generations in the order they were made, whatever the clock says; a
// journal cut short or changed never followed; a file that cannot be replaced
// leaving the folder as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "command_file_sample.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion/run/folder_hold.hpp"
#include "conversion/run/journal.hpp"
#include "conversion/run/restore.hpp"
#include "conversion_said.hpp"
#include "failure_printer.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;
using Tree = std::map<std::string, std::string>;

// The machine's disk with a clock the test sets.
class SetClock : public LocalFileSystem {
 public:
  std::chrono::system_clock::time_point Now() override { return now; }
  std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
};

// Refuses to rename one file over another: a file another program holds, or an immutable one.
class UnreplaceableFile : public LocalFileSystem {
 public:
  explicit UnreplaceableFile(fs::path target) : target_(std::move(target)) {}
  void Rename(const fs::path& from, const fs::path& to, std::error_code& error) override {
    if (to == target_) {
      error = std::make_error_code(std::errc::operation_not_permitted);
      return;
    }
    LocalFileSystem::Rename(from, to, error);
  }

 private:
  fs::path target_;
};

class BackupIntegrityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.cmd", "b.cmd", "c.cmd"}) WriteBytes(At(name), kOriginal + "; " + name + "\n");
    originals_ = CharacterFiles();
  }
  fs::path At(const std::string& name) const { return folder_.path() / name; }
  Tree CharacterFiles() const {
    Tree files;
    for (const auto& [path, bytes] : ReadTree(folder_.path())) {
      if (!path.starts_with("Backup/")) files[path] = bytes;
    }
    return files;
  }
  // The folder of the only generation in Backup (names are UTF-8 in the core, whatever the system).
  fs::path OnlyGeneration() const {
    Result<std::vector<Generation>> generations = ListGenerations(MachineFileSystem(), At("Backup"));
    EXPECT_TRUE(generations.ok());
    EXPECT_EQ(generations.value().size(), 1u);
    return At("Backup") / PathFromUtf8(generations.value().front().name);
  }
  // Every hidden file a change writes aside, anywhere in the folder.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> found;
    for (const auto& [path, bytes] : ReadTree(folder_.path())) {
      if (path.ends_with(".quindral-tmp") || path.ends_with(".quindral-old") || path.ends_with(kJournalName)) {
        found.push_back(path);
      }
    }
    return found;
  }

  TemporaryFolder folder_;
  Tree originals_;
};

// Backup/NAME is a file of its own: editing it leaves the generation's copy, the original, as it was.
TEST_F(BackupIntegrityTest, ALatestCopyEditedByHandLeavesTheOriginalInItsGeneration) {
  ASSERT_TRUE(RunConversion(folder_.path()).converted());
  WriteBytes(At("Backup/b.cmd"), ReadBytes(At("Backup/b.cmd")) + "; note\r\n");
  auto restored = RestoreFromBackup(folder_.path(), RestoreTarget::Original());
  ASSERT_TRUE(restored.ok()) << restored.failure();
  EXPECT_EQ(CharacterFiles(), originals_);
}

// A latest copy edited by hand is kept through the next conversion, but never taken for the original.
TEST_F(BackupIntegrityTest, ALatestCopyEditedByHandIsKeptButNeverTakenForTheOriginal) {
  ASSERT_TRUE(RunConversion(folder_.path()).converted());
  const std::string edited = ReadBytes(At("Backup/b.cmd")) + "; note\r\n";
  WriteBytes(At("Backup/b.cmd"), edited);
  ASSERT_TRUE(RunConversion(folder_.path(), {.force = true}).converted());
  EXPECT_EQ(ReadBytes(At("Backup/b.cmd.alterada.1")), edited);
  EXPECT_FALSE(fs::exists(At("Backup/b.cmd.1")));
  auto restored = RestoreFromBackup(folder_.path(), RestoreTarget::Original());
  ASSERT_TRUE(restored.ok()) << restored.failure();
  EXPECT_EQ(CharacterFiles(), originals_);
}

// A copy that no longer matches its manifest is named, with what to do, and nothing is restored.
TEST_F(BackupIntegrityTest, ACopyChangedInItsGenerationIsRefusedByName) {
  ASSERT_TRUE(RunConversion(folder_.path()).converted());
  const Tree converted = CharacterFiles();
  const fs::path copy = OnlyGeneration() / "b.cmd";
  for (const std::string& changed : {ReadBytes(copy) + "; note\r\n", std::string(kOriginal.size() + 5, 'x')}) {
    SCOPED_TRACE(changed.size());
    WriteBytes(copy, changed);
    for (const RestoreTarget& target : {RestoreTarget::Latest(), RestoreTarget::Original()}) {
      auto restored = RestoreFromBackup(folder_.path(), target);
      ASSERT_FALSE(restored.ok());
      EXPECT_EQ(restored.failure().path, copy);
      EXPECT_EQ(restored.failure().problem, Problem::ChangedCopy) << restored.failure();
      EXPECT_EQ(CharacterFiles(), converted);
      EXPECT_TRUE(Leftovers().empty());
    }
  }
}

// The counter orders the generations: a clock set back between two conversions changes nothing.
TEST_F(BackupIntegrityTest, TheClockSetBackBetweenTwoConversionsDoesNotTurnTheGenerationsAround) {
  SetClock files;
  ASSERT_TRUE(RunConversion(folder_.path(), {}, files).converted());
  const Tree once = CharacterFiles();
  files.now -= std::chrono::hours(2);
  ASSERT_TRUE(RunConversion(folder_.path(), {.force = true}, files).converted());

  auto original = RestoreFromBackup(folder_.path(), RestoreTarget::Original(), files);
  ASSERT_TRUE(original.ok()) << original.failure();
  EXPECT_EQ(CharacterFiles(), originals_);
  ASSERT_EQ(original.value().undone.size(), 2u);
  EXPECT_TRUE(original.value().undone[0].starts_with("0002 ")) << original.value().undone[0];
}

// Generations from before the counter are read, older than any numbered one, whatever their dates.
TEST_F(BackupIntegrityTest, GenerationsFromBeforeTheCounterComeFirst) {
  WriteBytes(At("Backup") / PathFromUtf8("2099-01-01 00-00-00 conversão") / "a.cmd", "the first copy");
  ASSERT_TRUE(RunConversion(folder_.path(), {.force = true}).converted());
  auto history = ReadBackupHistory(folder_.path());
  ASSERT_TRUE(history.ok());
  ASSERT_EQ(history.value().generations.size(), 2u);
  EXPECT_EQ(history.value().generations.back().name, "2099-01-01 00-00-00 conversão");  // newest first
  auto original = RestoreFromBackup(folder_.path(), RestoreTarget::Original());
  ASSERT_TRUE(original.ok()) << original.failure();
  EXPECT_EQ(ReadBytes(At("a.cmd")), "the first copy");
  EXPECT_EQ(ReadBytes(At("b.cmd")), originals_["b.cmd"]);
}

// Only what was replaced is put back: the folder ends as it was, nothing left aside, and the file is named.
TEST_F(BackupIntegrityTest, AFileThatCannotBeReplacedLeavesTheFolderAsItWas) {
  UnreplaceableFile files(At("b.cmd"));
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    auto converted = RunConversion(folder_.path(), {}, files);
    ASSERT_TRUE(converted.failure());
    EXPECT_EQ(converted.failure()->path, At("b.cmd"));
    EXPECT_EQ(converted.failure()->operation, Operation::ReplaceFile);
    EXPECT_EQ(converted.failure()->aftermath, Aftermath::NothingChanged) << *converted.failure();
    // A first conversion that did not happen takes away the Backup it made: nothing is left to recover.
    EXPECT_FALSE(std::filesystem::exists(At("Backup")));
    EXPECT_EQ(CharacterFiles(), originals_);
    EXPECT_TRUE(LatestCopies(folder_.path()).empty());
    EXPECT_TRUE(Generations(folder_.path()).empty());
    EXPECT_TRUE(Leftovers().empty());
  }
}

// A copy the manifest lists that is gone: the file is named, the others come back.
TEST_F(BackupIntegrityTest, ARestoreNamesEachFileWhoseCopyIsGone) {
  ASSERT_TRUE(RunConversion(folder_.path()).converted());
  const Tree converted = CharacterFiles();
  fs::remove(At("Backup/b.cmd"));
  const fs::path goneCopy = OnlyGeneration() / "b.cmd";
  fs::remove(goneCopy);
  auto restored = RestoreFromBackup(folder_.path(), RestoreTarget::Original());
  ASSERT_TRUE(restored.ok()) << restored.failure();
  EXPECT_EQ(restored.value().restored, (std::vector<fs::path>{At("a.cmd"), At("c.cmd")}));
  ASSERT_EQ(restored.value().notRestored.size(), 1u);
  EXPECT_EQ(restored.value().notRestored[0].path, At("b.cmd"));
  EXPECT_EQ(restored.value().notRestored[0].problem, Problem::MissingCopy);
  EXPECT_EQ(restored.value().notRestored[0].subject, goneCopy);
  EXPECT_EQ(ReadBytes(At("a.cmd")), originals_["a.cmd"]);
  EXPECT_EQ(ReadBytes(At("b.cmd")), converted.at("b.cmd"));
}

// A journal that has lost its end, or any byte of it changed, is not a journal.
TEST_F(BackupIntegrityTest, AJournalCutAtAnyByteOrWithAnyByteChangedIsNotBelieved) {
  const Journal journal{
      Journal::Phase::Placing, "0001 2026-12-24 12-52-23 conversão", true, {}, {"a.cmd", "b\nc.cmd"}, {"a.cmd"}, {}};
  const std::string text = JournalText(journal);
  ASSERT_TRUE(ReadJournalText(text).has_value());
  EXPECT_EQ(ReadJournalText(text)->files, journal.files);
  for (std::size_t length = 0; length < text.size(); ++length) {
    EXPECT_FALSE(ReadJournalText(text.substr(0, length)).has_value()) << "cut to " << length << " bytes";
  }
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::string changed = text;
    changed[at] = static_cast<char>(changed[at] ^ 0x01);
    EXPECT_FALSE(ReadJournalText(changed).has_value()) << "byte " << at << " changed";
  }
}

// The journal of a conversion interrupted while placing, its last lines lost.
void LeaveADamagedJournal(const fs::path& folder) {
  const auto generations = Generations(folder);
  Journal journal{Journal::Phase::Placing, generations.rbegin()->first, true, {}, {"a.cmd", "b.cmd", "c.cmd"}, {}, {}};
  const std::string text = JournalText(journal);
  WriteBytes(folder / "Backup" / kJournalName, text.substr(0, text.find("file b.cmd")));
}

// A damaged journal blocks nothing but what it would decide: a conversion is refused with what to do,
// and going back to the originals works from the manifests.
TEST_F(BackupIntegrityTest, ADamagedJournalIsRefusedAndTheOriginalsStillComeBack) {
  ASSERT_TRUE(RunConversion(folder_.path()).converted());
  const Tree converted = CharacterFiles();
  // A second conversion cut while it placed its files: a.cmd replaced, the others waiting aside.
  WriteBytes(At("a.cmd"), "edited after the conversion\r\n");
  ASSERT_TRUE(RunConversion(folder_.path(), {.force = true}).converted());
  WriteBytes(TemporaryPathFor(At("b.cmd")), "a new content never placed");
  WriteBytes(TemporaryPathFor(At("Backup/b.cmd")), "a copy never placed");
  fs::rename(At("Backup/c.cmd"), At("Backup/.c.cmd.quindral-old"));
  LeaveADamagedJournal(folder_.path());
  const Tree damaged = ReadTree(folder_.path());

  auto refused = RunConversion(folder_.path(), {.force = true});
  ASSERT_TRUE(refused.failure());
  EXPECT_EQ(refused.failure()->path, At("Backup") / kJournalName);
  EXPECT_EQ(refused.failure()->problem, Problem::DamagedJournal) << *refused.failure();
  EXPECT_EQ(refused.failure()->subject, folder_.path());
  EXPECT_FALSE(RestoreFromBackup(folder_.path()).ok());
  EXPECT_FALSE(ReadBackupHistory(folder_.path()).ok());
  EXPECT_EQ(ReadTree(folder_.path()), damaged);

  auto restored = RestoreFromBackup(folder_.path(), RestoreTarget::Original());
  ASSERT_TRUE(restored.ok()) << restored.failure();
  EXPECT_EQ(restored.value().recovered.recovery, Recovery::SetAside);
  EXPECT_EQ(CharacterFiles(), originals_);
  EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
  EXPECT_TRUE(RunConversion(folder_.path()).converted()) << "the folder works again";
}

// A journal's temporary file, half-written when a crash came, goes with the next command, even one that does nothing.
TEST_F(BackupIntegrityTest, AHalfWrittenJournalGoesWithARefusedConversionOrAListing) {
  ASSERT_TRUE(RunConversion(folder_.path()).converted());
  const fs::path halfWritten = TemporaryPathFor(At("Backup") / kJournalName);
  for (int command = 0; command < 2; ++command) {
    SCOPED_TRACE(command == 0 ? "convert" : "restore --list");
    WriteBytes(halfWritten, "quindral-journal 2\nphase wri");
    if (command == 0) {
      auto refused = RunConversion(folder_.path());
      ASSERT_TRUE(refused.refusal()) << Said(refused);
      EXPECT_EQ(refused.refusal()->verdict.state, GuardVerdict::State::Converted);
    } else {
      ASSERT_TRUE(ReadBackupHistory(folder_.path()).ok());
    }
    EXPECT_FALSE(fs::exists(halfWritten));
  }
}

// A generation being written is never listed as one to restore: with its
// journal the listing first discards it, without one (its journal damaged and
// set aside) it lacks its manifest.
TEST_F(BackupIntegrityTest, AHalfWrittenGenerationIsNotListed) {
  ASSERT_TRUE(RunConversion(folder_.path()).converted());
  const fs::path complete = OnlyGeneration();
  const std::string halfWritten = "0002 2026-12-24 12-52-23 conversão";
  for (const bool journal : {true, false}) {
    SCOPED_TRACE(journal ? "its journal says writing" : "no journal");
    WriteBytes(At("Backup") / PathFromUtf8(halfWritten) / "a.cmd", "half a co");
    if (journal) {
      WriteBytes(At("Backup") / kJournalName,
                 JournalText({Journal::Phase::Writing, halfWritten, true, {}, {}, {}, {}}));
    }
    auto history = ReadBackupHistory(folder_.path());
    ASSERT_TRUE(history.ok()) << history.failure();
    ASSERT_EQ(history.value().generations.size(), 1u);
    EXPECT_EQ(At("Backup") / PathFromUtf8(history.value().generations[0].name), complete);
    EXPECT_EQ(history.value().recovered.recovery, journal ? Recovery::Undone : Recovery::Nothing);
    EXPECT_EQ(fs::exists(At("Backup") / PathFromUtf8(halfWritten)), !journal);
  }
}

}  // namespace
