// Symbolic links in or around a character folder never lead the tool to
// write outside the folder it was given: not when converting, not when restoring.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "command_file_sample.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/run/character_search.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion/run/restore.hpp"
#include "conversion_said.hpp"
#include "failure_printer.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;

// Every entry below `folder`, links not followed: a link by its target, a file by its bytes.
std::map<std::string, std::string> Entries(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    // Asked before is_regular_file, which follows a link and would report one to a file as the
    // file itself, hiding the link behind its target's bytes.
    if (entry.is_symlink()) {
      entries[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      entries[name] = ReadBytes(entry.path());
    } else {
      // Folders get an entry too, so that an empty one created or removed shows up in a
      // comparison.
      entries[name] = "folder";
    }
  }
  return entries;
}

// A character folder `hero` beside a folder `outside` that the tool must leave alone.
class SymbolicLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows, and the program meets them only on POSIX systems";
#endif
    WriteBytes(Hero("hero.cns"), kOriginal);
    WriteBytes(Outside("shared.cns"), kOriginal);
    WriteBytes(Outside("other/hero.cns"), "a copy kept elsewhere");
    // Taken last, once the outside files are written: anything a test adds there later counts as a
    // change in ExpectOutsideUntouched.
    outsideBefore_ = Entries(Outside(""));
  }
  fs::path Hero(const std::string& name) const { return root_.path() / "hero" / name; }
  fs::path Outside(const std::string& name) const { return root_.path() / "outside" / name; }
  // Compares names, contents and link targets at every depth, so a file created outside fails it
  // as much as one changed.
  void ExpectOutsideUntouched() const { EXPECT_EQ(Entries(Outside("")), outsideBefore_); }

  TemporaryFolder root_;
  std::map<std::string, std::string> outsideBefore_;
};

// Covers a link to a file, one to a folder and one to nothing, each with a character file's
// extension. Only the regular hero.cns is converted and copied to Backup; the links are reported
// in name order, not in the order they are made here.
TEST_F(SymbolicLinkTest, LinksNamedLikeCharacterFilesAreLeftAlone) {
  fs::create_symlink(Outside("shared.cns"), Hero("linked.cns"));
  fs::create_directory_symlink(Outside("other"), Hero("folder.cmd"));
  // The target is never created, so a write through this link would make a new file outside, which
  // the final comparison would show as an extra entry.
  fs::create_symlink(Outside("missing.def"), Hero("dangling.def"));
  auto outcome = RunConversion(Hero(""));
  ASSERT_TRUE(outcome.converted()) << Said(outcome);
  ASSERT_EQ(outcome.converted()->files.size(), 1u);
  EXPECT_EQ(outcome.converted()->files[0].path, Hero("hero.cns"));
  EXPECT_EQ(LatestCopies(Hero("")), (std::map<std::string, std::string>{{"hero.cns", kOriginal}}));
  EXPECT_EQ(outcome.converted()->notes.links, (std::vector<std::string>{"dangling.def", "folder.cmd", "linked.cns"}));
  for (const char* link : {"linked.cns", "folder.cmd", "dangling.def"}) EXPECT_TRUE(fs::is_symlink(Hero(link))) << link;
  ExpectOutsideUntouched();
}

// The linked folder does hold a hero.cns with other bytes, so a restore that followed the link
// would change the character's file; the failure has to name Backup itself.
TEST_F(SymbolicLinkTest, RestoreRefusesABackupThatIsALink) {
  fs::create_directory_symlink(Outside("other"), Hero("Backup"));
  auto restored = RestoreFromBackup(Hero(""));
  ASSERT_FALSE(restored.ok());
  EXPECT_EQ(restored.failure().path, Hero("Backup"));
  EXPECT_EQ(ReadBytes(Hero("hero.cns")), kOriginal);
  ExpectOutsideUntouched();
}

// A copy in Backup that is a link is moved aside like any other old copy, never written through.
TEST_F(SymbolicLinkTest, LinkInsideBackupIsNeverWrittenThrough) {
  fs::create_directory(Hero("Backup"));
  fs::create_symlink(Outside("shared.cns"), Hero("Backup/hero.cns"));
  ASSERT_TRUE(RunConversion(Hero("")).converted());
  EXPECT_EQ(ReadBytes(Hero("hero.cns")), kConverted);
  EXPECT_FALSE(fs::is_symlink(Hero("Backup/hero.cns")));
  EXPECT_EQ(ReadBytes(Hero("Backup/hero.cns")), kOriginal);
  // read_symlink throws on anything but a link, so this also shows that the old copy was moved as
  // a link and not replaced by the bytes behind it.
  EXPECT_EQ(fs::read_symlink(Hero("Backup/hero.cns.1")), Outside("shared.cns"));

  auto restored = RestoreFromBackup(Hero(""));
  ASSERT_TRUE(restored.ok()) << restored.failure();
  EXPECT_EQ(ReadBytes(Hero("hero.cns")), kOriginal);
  EXPECT_EQ(fs::read_symlink(Hero("Backup/hero.cns.1")), Outside("shared.cns"));
  ExpectOutsideUntouched();
}

// The link is the only copy in Backup, so the restore has nothing to take and fails. Following it
// would have put the text of other/hero.cns into the character's file.
TEST_F(SymbolicLinkTest, RestoreTakesNoCopyFromALinkInBackup) {
  fs::create_directory(Hero("Backup"));
  fs::create_symlink(Outside("other/hero.cns"), Hero("Backup/hero.cns"));
  auto restored = RestoreFromBackup(Hero(""));
  ASSERT_FALSE(restored.ok());
  EXPECT_EQ(ReadBytes(Hero("hero.cns")), kOriginal);
  ExpectOutsideUntouched();
}

// Restoring over a character file that is now a link replaces the link, not the file it points to.
TEST_F(SymbolicLinkTest, RestoreOverALinkLeavesItsTargetAlone) {
  WriteBytes(Hero("Backup/hero.cmd"), kOriginal);
  fs::create_symlink(Outside("shared.cns"), Hero("hero.cmd"));
  auto restored = RestoreFromBackup(Hero(""));
  ASSERT_TRUE(restored.ok()) << restored.failure();
  EXPECT_EQ(ReadBytes(Hero("hero.cmd")), kOriginal);
  ExpectOutsideUntouched();
}

TEST_F(SymbolicLinkTest, LinksPlantedAtTheTemporaryNamesAreRemovedUnfollowed) {
  const auto plant = [&] {
    fs::create_directories(Hero("Backup"));
    fs::create_symlink(Outside("shared.cns"), TemporaryPathFor(Hero("hero.cns")));
    fs::create_symlink(Outside("other/hero.cns"), TemporaryPathFor(Hero("Backup/hero.cns")));
  };
  plant();
  ASSERT_TRUE(RunConversion(Hero("")).converted());
  EXPECT_EQ(ReadBytes(Hero("hero.cns")), kConverted);
  EXPECT_EQ(LatestCopies(Hero("")), (std::map<std::string, std::string>{{"hero.cns", kOriginal}}));
  EXPECT_FALSE(fs::is_symlink(TemporaryPathFor(Hero("hero.cns"))));

  // create_symlink throws when its path exists, so planting again also requires that the
  // conversion left nothing at either temporary name.
  plant();
  auto restored = RestoreFromBackup(Hero(""));
  ASSERT_TRUE(restored.ok()) << restored.failure();
  EXPECT_EQ(ReadBytes(Hero("hero.cns")), kOriginal);
  EXPECT_FALSE(fs::is_symlink(TemporaryPathFor(Hero("hero.cns"))));
  EXPECT_FALSE(fs::is_symlink(TemporaryPathFor(Hero("Backup/hero.cns"))));
  ExpectOutsideUntouched();
}

TEST_F(SymbolicLinkTest, SearchBelowAFolderDoesNotEnterLinkedFolders) {
  // Gives the linked folder a .def of its own, so that entering it would add a second result
  // beside the hero folder. It is written after the snapshot in SetUp, so ExpectOutsideUntouched
  // would not hold in this test.
  WriteBytes(Outside("other/hero.def"), "[Info]\r\n");
  WriteBytes(Hero("hero.def"), "[Info]\r\n");
  fs::create_directory_symlink(Outside("other"), Hero("linked"));
  auto found = FindCharacterFolders(Hero(""));
  ASSERT_TRUE(found.ok()) << found.failure();
  EXPECT_EQ(found.value(), std::vector<fs::path>{Hero("")});
}

}  // namespace
