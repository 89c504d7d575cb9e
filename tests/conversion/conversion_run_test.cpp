#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "conversion/conversion_run.hpp"
#include "conversion/safe_write.hpp"
#include "faulty_file_system.hpp"
#include "command_file_sample.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;


class ConversionRunTest : public ::testing::Test {
 protected:
  fs::path Folder() const { return temp_.path(); }
  fs::path At(const std::string& name) const { return temp_.path() / name; }

  TemporaryFolder temp_;
};

TEST_F(ConversionRunTest, BacksUpAndRewritesEveryKind) {
  for (const char* name : {"hero.def", "hero.AIR", "hero.Cns", "hero.cmd", "notes.txt"}) WriteBytes(At(name), kOriginal);
  auto outcome = RunConversion(Folder());
  ASSERT_TRUE(outcome.ok()) << outcome.failure().Describe();
  EXPECT_EQ(outcome.value().files.size(), 4u);
  EXPECT_EQ(ReadBytes(At("hero.cmd")), kConverted);
  EXPECT_EQ(ReadBytes(At("notes.txt")), kOriginal);
  for (const char* name : {"hero.def", "hero.AIR", "hero.Cns", "hero.cmd"}) {
    EXPECT_EQ(ReadBytes(At("Backup") / name), kOriginal) << name;
  }
  EXPECT_FALSE(fs::exists(At("Backup/notes.txt")));
}

TEST_F(ConversionRunTest, FolderWithoutCharacterFilesStillGetsBackup) {
  ASSERT_TRUE(RunConversion(Folder()).ok());
  EXPECT_TRUE(fs::is_directory(At("Backup")));
}

TEST_F(ConversionRunTest, ListsOnlyVisibleRegularFilesOfTheKind) {
  WriteBytes(At(".hidden.cmd"), kOriginal);
  fs::create_directory(At("folder.cmd"));
  WriteBytes(At("real.txt"), kOriginal);
  fs::create_symlink(At("real.txt"), At("link.cmd"));
  WriteBytes(At("B.CMD"), kOriginal);
  WriteBytes(At("a.cmd"), kOriginal);
  auto outcome = RunConversion(Folder());
  ASSERT_TRUE(outcome.ok());
  ASSERT_EQ(outcome.value().files.size(), 2u);
  EXPECT_EQ(outcome.value().files[0].path, At("a.cmd"));
  EXPECT_EQ(outcome.value().files[1].path, At("B.CMD"));
  EXPECT_EQ(ReadBytes(At(".hidden.cmd")), kOriginal);
  EXPECT_EQ(ReadBytes(At("real.txt")), kOriginal);
}

TEST_F(ConversionRunTest, SecondRunKeepsTheOriginalUnderANewName) {
  WriteBytes(At("hero.cmd"), kOriginal);
  WriteBytes(At("Backup/hero.cmd.1"), "an older copy");
  ASSERT_TRUE(RunConversion(Folder()).ok());
  ASSERT_TRUE(RunConversion(Folder()).ok());
  EXPECT_EQ(ReadBytes(At("Backup/hero.cmd.1")), "an older copy");
  EXPECT_EQ(ReadBytes(At("Backup/hero.cmd.2")), kOriginal);
  EXPECT_EQ(ReadBytes(At("Backup/hero.cmd")), kConverted);
  EXPECT_EQ(ReadBytes(At("hero.cmd")), kConverted);
}

TEST_F(ConversionRunTest, IdenticalCopyIsReplacedWithoutRotation) {
  WriteBytes(At("hero.cmd"), kConverted);  // already in final form: conversion changes nothing
  ASSERT_TRUE(RunConversion(Folder()).ok());
  ASSERT_TRUE(RunConversion(Folder()).ok());
  EXPECT_EQ(ReadTree(At("Backup")), (std::map<std::string, std::string>{{"hero.cmd", kConverted}}));
}

TEST_F(ConversionRunTest, KeepsPermissionsAndLeavesNoTemporaryFiles) {
  WriteBytes(At("hero.cmd"), kOriginal);
  fs::permissions(At("hero.cmd"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(RunConversion(Folder()).ok());
  EXPECT_EQ(fs::status(At("hero.cmd")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ReadTree(Folder()).size(), 2u);  // hero.cmd and Backup/hero.cmd
}

TEST_F(ConversionRunTest, BackupThatIsNotAFolderStopsBeforeAnythingIsTouched) {
  WriteBytes(At("hero.cmd"), kOriginal);
  WriteBytes(At("elsewhere/keep"), "");
  for (bool asLink : {false, true}) {
    SCOPED_TRACE(asLink ? "link" : "plain file");
    fs::remove(At("Backup"));
    if (asLink) {
      fs::create_directory_symlink(At("elsewhere"), At("Backup"));
    } else {
      WriteBytes(At("Backup"), "not a folder");
    }
    auto outcome = RunConversion(Folder());
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failure().path, At("Backup"));
    EXPECT_NE(outcome.failure().Describe().find("Backup"), std::string::npos);
    EXPECT_EQ(ReadBytes(At("hero.cmd")), kOriginal);
    EXPECT_EQ(ReadTree(At("elsewhere")).size(), 1u);
  }
}

TEST_F(ConversionRunTest, MissingFolderIsReported) {
  auto outcome = RunConversion(At("absent"));
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.failure().path, At("absent"));
}

struct FaultCase {
  const char* what;
  FaultAt at;
  const char* faultyPath;  // below the character's folder
  std::size_t bytesBeforeFault;
  const char* reportedPath;
};

// Each fault stops the run: files converted before it stay converted, the file
// in hand keeps its content and its complete backup, later files are untouched.
TEST_F(ConversionRunTest, FailureLeavesEveryFileWholeAndSaysWhere) {
  const FaultCase cases[] = {
      {"write fails midway", FaultAt::Writing, ".b.cmd.quindral-tmp", 5, "b.cmd"},
      {"file cannot be opened", FaultAt::OpenForReading, "b.cmd", 0, "b.cmd"},
      {"file cannot be read", FaultAt::Reading, "b.cmd", 3, "b.cmd"},
      {"replacement cannot be renamed", FaultAt::Rename, ".b.cmd.quindral-tmp", 0, "b.cmd"},
      {"flush to disk fails", FaultAt::SyncToDisk, ".b.cmd.quindral-tmp", 0, "b.cmd"},
      {"flush of the backup copy fails", FaultAt::SyncToDisk, "Backup/.b.cmd.quindral-tmp", 0, "Backup/b.cmd"},
      {"backup copy cannot be renamed into place", FaultAt::Rename, "Backup/.b.cmd.quindral-tmp", 0, "Backup/b.cmd"},
      {"backup copy cannot be written", FaultAt::Writing, "Backup/.b.cmd.quindral-tmp", 2, "b.cmd"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    for (const char* name : {"a.cmd", "b.cmd", "c.cmd"}) WriteBytes(folder.path() / name, kOriginal);
    FaultyFileSystem files(c.at, folder.path() / c.faultyPath, c.bytesBeforeFault);
    auto outcome = RunConversion(folder.path(), files);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failure().path, folder.path() / c.reportedPath) << outcome.failure().Describe();
    EXPECT_FALSE(outcome.failure().reason.empty());
    if (c.at == FaultAt::Reading) {
      EXPECT_EQ(outcome.failure().reason, std::error_code(ESTALE, std::generic_category()).message());
    }
    EXPECT_EQ(ReadBytes(folder.path() / "a.cmd"), kConverted);
    EXPECT_EQ(ReadBytes(folder.path() / "b.cmd"), kOriginal);
    EXPECT_EQ(ReadBytes(folder.path() / "c.cmd"), kOriginal);
    for (const char* name : {"b.cmd", "c.cmd", "Backup/b.cmd"}) {
      EXPECT_FALSE(fs::exists(TemporaryPathFor(folder.path() / name))) << name;
    }
    EXPECT_FALSE(fs::exists(folder.path() / "Backup/c.cmd"));
  }
}

TEST_F(ConversionRunTest, BackupFolderThatCannotBeCreatedIsReported) {
  WriteBytes(At("hero.cmd"), kOriginal);
  FaultyFileSystem files(FaultAt::CreateFolder, At("Backup"));
  auto outcome = RunConversion(Folder(), files);
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.failure().path, At("Backup"));
  EXPECT_EQ(ReadBytes(At("hero.cmd")), kOriginal);
}

TEST(CompletionMessageTest, ExactTextWithTheBackupFolder) {
  EXPECT_EQ(CompletionMessage("/chars/hero"),
            "Seu Personagem ja foi convertido para o Novo Mugen\r\n\n\r"
            "Tem copias de Seguran\xC3\xA7"
            "a no diretorio:\n\r/chars/hero/Backup");
  EXPECT_EQ(FolderPath("/chars/hero/"), "/chars/hero/");
  EXPECT_EQ(FolderPath("/"), "//");
  EXPECT_TRUE(CompletionMessage("/").ends_with(":\n\r//Backup"));  // the root keeps its doubled separator
}

}  // namespace
