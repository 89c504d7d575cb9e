#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "command_file_sample.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/lines/line_pass.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion/run/folder_hold.hpp"
#include "conversion/run/journal.hpp"
#include "conversion_said.hpp"
#include "failure_printer.hpp"
#include "faulty_file_system.hpp"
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
  for (const char* name : {"hero.def", "hero.AIR", "hero.Cns", "hero.cmd", "notes.txt"})
    WriteBytes(At(name), kOriginal);
  auto outcome = RunConversion(Folder());
  ASSERT_TRUE(outcome.converted()) << Said(outcome);
  EXPECT_EQ(outcome.converted()->files.size(), 4u);
  EXPECT_EQ(ReadBytes(At("hero.cmd")), kConverted);
  EXPECT_EQ(ReadBytes(At("notes.txt")), kOriginal);
  for (const char* name : {"hero.def", "hero.AIR", "hero.Cns", "hero.cmd"}) {
    EXPECT_EQ(ReadBytes(At("Backup") / name), kOriginal) << name;
  }
  EXPECT_FALSE(fs::exists(At("Backup/notes.txt")));
}

// Nothing to convert is no success: the folder is refused, and nothing is created in it.
TEST_F(ConversionRunTest, FolderWithoutCharacterFilesIsRefusedAndLeftAlone) {
  WriteBytes(At("notes.txt"), kOriginal);
  auto outcome = RunConversion(Folder());
  ASSERT_TRUE(outcome.refusal()) << Said(outcome);
  EXPECT_EQ(outcome.refusal()->why, Refusal::Why::NoCharacterFiles);
  EXPECT_EQ(ReadTree(Folder()), (std::map<std::string, std::string>{{"notes.txt", kOriginal}}));
  EXPECT_FALSE(fs::exists(At("Backup")));
}

TEST_F(ConversionRunTest, ListsOnlyVisibleRegularFilesOfTheKind) {
#ifdef _WIN32
  GTEST_SKIP() << "making a symbolic link needs a privilege on Windows";
#endif
  WriteBytes(At(".hidden.cmd"), kOriginal);
  fs::create_directory(At("folder.cmd"));
  WriteBytes(At("real.txt"), kOriginal);
  fs::create_symlink(At("real.txt"), At("link.cmd"));
  WriteBytes(At("B.CMD"), kOriginal);
  WriteBytes(At("a.cmd"), kOriginal);
  auto outcome = RunConversion(Folder());
  ASSERT_TRUE(outcome.converted());
  ASSERT_EQ(outcome.converted()->files.size(), 2u);
  EXPECT_EQ(outcome.converted()->files[0].path, At("a.cmd"));
  EXPECT_EQ(outcome.converted()->files[1].path, At("B.CMD"));
  EXPECT_EQ(ReadBytes(At(".hidden.cmd")), kOriginal);
  EXPECT_EQ(ReadBytes(At("real.txt")), kOriginal);
  // The link and the folder named like character files are left alone, and said so.
  EXPECT_EQ(outcome.converted()->notes.links, std::vector<std::string>{"link.cmd"});
  EXPECT_EQ(outcome.converted()->notes.folders, std::vector<std::string>{"folder.cmd"});
}

// Each run keeps the files as they were in a generation of its own; Backup/NAME
// holds the latest run's copy, and a copy it held that no generation keeps
// (from before generations) is kept as NAME.N.
TEST_F(ConversionRunTest, EveryRunKeepsAGenerationAndNoCopyIsLost) {
  WriteBytes(At("hero.cmd"), kOriginal);
  WriteBytes(At("Backup/hero.cmd"), "a copy from before generations");
  WriteBytes(At("Backup/hero.cmd.1"), "an older copy");
  ASSERT_TRUE(RunConversion(Folder()).converted());
  ASSERT_TRUE(RunConversion(Folder(), {.force = true}).converted());
  EXPECT_EQ(ReadBytes(At("Backup/hero.cmd.1")), "an older copy");
  EXPECT_EQ(ReadBytes(At("Backup/hero.cmd.2")), "a copy from before generations");
  EXPECT_FALSE(fs::exists(At("Backup/hero.cmd.3")));  // the first run's copy is kept by its generation
  EXPECT_EQ(ReadBytes(At("Backup/hero.cmd")), kConverted);
  EXPECT_EQ(ReadBytes(At("hero.cmd")), kConverted);
  const auto generations = Generations(Folder());
  ASSERT_EQ(generations.size(), 2u);
  EXPECT_EQ(generations.begin()->second, (std::map<std::string, std::string>{{"hero.cmd", kOriginal}}));
  EXPECT_EQ(generations.rbegin()->second, (std::map<std::string, std::string>{{"hero.cmd", kConverted}}));
  EXPECT_TRUE(generations.begin()->first.ends_with(" conversão")) << generations.begin()->first;
}

TEST_F(ConversionRunTest, KeepsPermissionsAndLeavesNoTemporaryFiles) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows files have no POSIX permissions (AReadOnlyFileConvertsAndStaysReadOnly holds there)";
#endif
  WriteBytes(At("hero.cmd"), kOriginal);
  fs::permissions(At("hero.cmd"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(RunConversion(Folder()).converted());
  EXPECT_EQ(fs::status(At("hero.cmd")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(LatestCopies(Folder()), (std::map<std::string, std::string>{{"hero.cmd", kOriginal}}));
  for (const auto& [name, bytes] : ReadTree(Folder())) EXPECT_FALSE(name.ends_with(".quindral-tmp")) << name;
}

// A read-only file converts (Windows replaces none without help) and stays read-only.
TEST_F(ConversionRunTest, AReadOnlyFileConvertsAndStaysReadOnly) {
  WriteBytes(At("hero.cmd"), kOriginal);
  fs::permissions(At("hero.cmd"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const auto outcome = RunConversion(Folder());
  ASSERT_TRUE(outcome.converted()) << Said(outcome);
  EXPECT_EQ(ReadBytes(At("hero.cmd")), kConverted);
  EXPECT_EQ(fs::status(At("hero.cmd")).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(LatestCopies(Folder()), (std::map<std::string, std::string>{{"hero.cmd", kOriginal}}));
}

// Names in any script convert, in a folder whose name is not ASCII either, and
// are reported as UTF-8.
TEST_F(ConversionRunTest, NamesInAnyScriptConvert) {
  const std::string name = "\xE3\x83\x8F\xE3\x83\xA4\xE3\x83\x86.cmd";  // ハヤテ.cmd
  const fs::path folder = Folder() / PathFromUtf8("personagem \xC3\xA7");
  WriteBytes(folder / PathFromUtf8(name), kOriginal);
  const auto outcome = RunConversion(folder);
  ASSERT_TRUE(outcome.converted()) << Said(outcome);
  EXPECT_EQ(ReadBytes(folder / PathFromUtf8(name)), kConverted);
  EXPECT_EQ(ReadBytes(folder / "Backup" / PathFromUtf8(name)), kOriginal);
  ASSERT_EQ(outcome.converted()->files.size(), 1u);
  EXPECT_EQ(Utf8FileName(outcome.converted()->files[0].path), name);
  const auto generations = Generations(folder);
  ASSERT_EQ(generations.size(), 1u);
  EXPECT_EQ(generations.begin()->second, (std::map<std::string, std::string>{{name, kOriginal}}));
}

TEST_F(ConversionRunTest, BackupThatIsNotAFolderStopsBeforeAnythingIsTouched) {
  WriteBytes(At("hero.cmd"), kOriginal);
  WriteBytes(At("elsewhere/keep"), "");
  for (bool asLink : {false, true}) {
    SCOPED_TRACE(asLink ? "link" : "plain file");
#ifdef _WIN32
    if (asLink) continue;  // making a symbolic link needs a privilege on Windows
#endif
    fs::remove(At("Backup"));
    if (asLink) {
      fs::create_directory_symlink(At("elsewhere"), At("Backup"));
    } else {
      WriteBytes(At("Backup"), "not a folder");
    }
    auto outcome = RunConversion(Folder());
    ASSERT_TRUE(outcome.failure());
    EXPECT_EQ(outcome.failure()->path, At("Backup"));
    EXPECT_EQ(outcome.failure()->problem, asLink ? Problem::IsASymbolicLink : Problem::IsAFileNotAFolder);
    EXPECT_EQ(ReadBytes(At("hero.cmd")), kOriginal);
    EXPECT_EQ(ReadTree(At("elsewhere")).size(), 1u);
  }
}

TEST_F(ConversionRunTest, MissingFolderIsReported) {
  auto outcome = RunConversion(At("absent"));
  ASSERT_TRUE(outcome.failure());
  EXPECT_EQ(outcome.failure()->path, At("absent"));
}

struct FaultCase {
  const char* what;
  FaultAt at;
  const char* faultyPath;  // below the character's folder
  std::size_t bytesBeforeFault;
  const char* reportedPath;  // empty: the folder
};

// A fault anywhere leaves the folder as it was: before the files are put in
// place nothing has changed, and while they are, what was replaced is put
// back. A fault that lasts stops that too; then the journal is left, and the
// next command on the folder finishes putting back. Either way no temporary
// file is left and Backup keeps no copy of a change that did not happen. An
// exception is reported like any other failure.
TEST_F(ConversionRunTest, FailureLeavesTheFolderAsItWasAndSaysWhere) {
  const FaultCase cases[] = {
      {"write fails midway", FaultAt::Writing, ".b.cmd.quindral-tmp", 5, "b.cmd"},
      {"file cannot be opened", FaultAt::OpenForReading, "b.cmd", 0, "b.cmd"},
      {"file cannot be read", FaultAt::Reading, "b.cmd", 3, "b.cmd"},
      {"flush to disk fails", FaultAt::SyncToDisk, ".b.cmd.quindral-tmp", 0, "b.cmd"},
      {"flush of the backup copy fails", FaultAt::SyncToDisk, "Backup/.b.cmd.quindral-tmp", 0, "Backup/b.cmd"},
      {"backup copy cannot be written", FaultAt::Writing, "Backup/.b.cmd.quindral-tmp", 2, "b.cmd"},
      {"backup copy cannot be renamed into place", FaultAt::Rename, "Backup/.b.cmd.quindral-tmp", 0, "Backup/b.cmd"},
      {"flush of the Backup folder fails", FaultAt::SyncToDisk, "Backup", 0, "Backup"},
      {"memory runs out placing the copy", FaultAt::ThrowOnRename, "Backup/.b.cmd.quindral-tmp", 0, ""},
      {"replacement cannot be renamed", FaultAt::Rename, ".b.cmd.quindral-tmp", 0, "b.cmd"},
      {"memory runs out replacing the file", FaultAt::ThrowOnRename, ".b.cmd.quindral-tmp", 0, ""},
      {"flush of the folder fails", FaultAt::SyncToDisk, "", 0, ""},
  };
  const char* const names[] = {"a.cmd", "b.cmd", "c.cmd"};
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    for (const char* name : names) WriteBytes(folder.path() / name, kOriginal);
    const auto below = [&](const char* path) { return *path != '\0' ? folder.path() / path : folder.path(); };
    FaultyFileSystem files(c.at, below(c.faultyPath), c.bytesBeforeFault);
    auto outcome = RunConversion(folder.path(), {}, files);
    ASSERT_TRUE(outcome.failure());
    EXPECT_EQ(outcome.failure()->path, below(c.reportedPath)) << *outcome.failure();
    EXPECT_TRUE(outcome.failure()->error || outcome.failure()->problem == Problem::OutOfMemory) << *outcome.failure();
    if (c.at == FaultAt::Reading) {
      EXPECT_EQ(outcome.failure()->error, std::error_code(kReadFailureErrno, std::generic_category()));
    }
    // The Backup this first conversion created is gone again, unless it keeps a change for the next command to finish.
    const fs::path backup = folder.path() / "Backup";
    if (fs::exists(backup)) {
      EXPECT_TRUE(fs::exists(backup / kJournalName));
      ASSERT_TRUE(HoldFolder(MachineFileSystem(), folder.path()).ok());  // the next command
    }
    for (const char* name : names) {
      EXPECT_EQ(ReadBytes(folder.path() / name), kOriginal) << name;
      EXPECT_FALSE(fs::exists(TemporaryPathFor(folder.path() / name))) << name;
      EXPECT_FALSE(fs::exists(TemporaryPathFor(folder.path() / "Backup" / name))) << name;
    }
    EXPECT_TRUE(LatestCopies(folder.path()).empty());
    EXPECT_TRUE(Generations(folder.path()).empty());
    EXPECT_FALSE(fs::exists(folder.path() / "Backup" / kJournalName));
  }
}

// The files of one pass, converted one after another in memory with one step and one state.
std::vector<std::string> ConvertedInOnePass(FileKind kind, const std::vector<std::string>& contents) {
  auto step = MakeKindStep(kind);
  PassState state;
  std::vector<std::string> converted;
  for (const std::string& content : contents) {
    std::istringstream in(content);
    std::ostringstream out;
    EXPECT_EQ(ConvertLines(TraitsOf(kind), *step, in, out, state), StreamFault::None);
    converted.push_back(out.str());
  }
  return converted;
}

// What the files before carry over (a pending ChangeState, the last line
// taken) reaches the next file of the pass on disk as in memory.
TEST_F(ConversionRunTest, FilesOfAPassConvertAsOnePassWould) {
  struct PassCase {
    const char* what;
    FileKind kind;
    std::vector<std::pair<std::string, std::string>> files;  // name, content
  };
  const PassCase cases[] = {
      {"a ChangeState waits for its value in the next file",
       FileKind::State,
       {{"a.cns", "type = ChangeState\r\n"}, {"b.cns", "value = 2.5\r\nvalue = 3.5\r\n"}}},
      {"the next file begins with the line the file before ended with",
       FileKind::Command,
       {{"a.cmd", "[Command]\r\nname = a\r\n"}, {"b.cmd", "NAME = A\r\ntime = 1\r\n"}}},
      {"an empty first line after a file that ended with text",
       FileKind::Command,
       {{"a.cmd", "name = a"}, {"b.cmd", "\r\nname = a\r\n"}}},
      {"a repeat carried across an empty file",
       FileKind::Command,
       {{"a.cmd", "name = a\r\n"}, {"b.cmd", ""}, {"c.cmd", "  Name = A\r\ntime=1\r\n"}}},
      {"files that carry nothing over",
       FileKind::State,
       {{"a.cns", "[Statedef 1]\r\nvalue = 1.5\r\n"}, {"b.cns", "[Statedef 2]\r\n"}, {"c.cns", "x=1,2\r\n"}}},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    std::vector<std::string> contents;
    for (const auto& [name, content] : c.files) {
      WriteBytes(folder.path() / name, content);
      contents.push_back(content);
    }
    auto outcome = RunConversion(folder.path());
    ASSERT_TRUE(outcome.converted()) << Said(outcome);
    const std::vector<std::string> expected = ConvertedInOnePass(c.kind, contents);
    for (std::size_t k = 0; k < c.files.size(); ++k) {
      EXPECT_EQ(ReadBytes(folder.path() / c.files[k].first), expected[k]) << c.files[k].first;
    }
  }
}

// Passes of a few short files drawn from the lines that carry something from
// one file to the next (a pending ChangeState, a repeated line, a dropped
// state running to the end) come out on disk as one pass in memory makes them.
TEST_F(ConversionRunTest, RandomPassesConvertAsOnePassWould) {
  const std::vector<std::string> lines = {
      "type = ChangeState", "value = 1.5",    "Value=2.5",    "",       "  ",      "x = 1, 2",
      "X = 1, 2",           "[Statedef 150]", "[Statedef 7]", "; note", "ctrl = 1"};
  std::mt19937 random(7);
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    TemporaryFolder folder;
    std::vector<std::string> contents(2 + random() % 3);
    for (std::size_t k = 0; k < contents.size(); ++k) {
      for (std::size_t n = random() % 5; n > 0; --n) contents[k] += lines[random() % lines.size()] + "\r\n";
      if (random() % 4 == 0 && !contents[k].empty()) contents[k].resize(contents[k].size() - 2);  // no last line end
      WriteBytes(folder.path() / ("f" + std::to_string(k) + ".cns"), contents[k]);
    }
    auto outcome = RunConversion(folder.path());
    ASSERT_TRUE(outcome.converted()) << Said(outcome);
    const std::vector<std::string> expected = ConvertedInOnePass(FileKind::State, contents);
    for (std::size_t k = 0; k < contents.size(); ++k) {
      ASSERT_EQ(ReadBytes(folder.path() / ("f" + std::to_string(k) + ".cns")), expected[k]) << "file " << k;
    }
  }
}

// A file of a later pass that cannot be read leaves every file of every pass as it was.
TEST_F(ConversionRunTest, FailureInAPassLeavesEveryPassUntouched) {
  for (const char* name : {"a.air", "b.cns", "c.cns", "d.cmd"}) WriteBytes(At(name), kOriginal);
  FaultyFileSystem files(FaultAt::Reading, At("b.cns"), 3);
  auto outcome = RunConversion(Folder(), {}, files);
  ASSERT_TRUE(outcome.failure());
  EXPECT_EQ(outcome.failure()->path, At("b.cns"));
  for (const char* name : {"a.air", "b.cns", "c.cns", "d.cmd"}) {
    EXPECT_EQ(ReadBytes(At(name)), kOriginal) << name;
    EXPECT_FALSE(fs::exists(TemporaryPathFor(At(name)))) << name;
    EXPECT_FALSE(fs::exists(TemporaryPathFor(At("Backup") / name))) << name;
    EXPECT_FALSE(fs::exists(At("Backup") / name)) << name;
  }
}

TEST_F(ConversionRunTest, BackupFolderThatCannotBeCreatedIsReported) {
  WriteBytes(At("hero.cmd"), kOriginal);
  FaultyFileSystem files(FaultAt::CreateFolder, At("Backup"));
  auto outcome = RunConversion(Folder(), {}, files);
  ASSERT_TRUE(outcome.failure());
  EXPECT_EQ(outcome.failure()->path, At("Backup"));
  EXPECT_EQ(ReadBytes(At("hero.cmd")), kOriginal);
}

// The folder is written with the system's separator; a root keeps its doubled separator.
#ifdef _WIN32
constexpr const char* kCharacterFolder = "C:\\Jogos\\chars\\hero";
constexpr const char* kRoot = "D:\\";
#else
constexpr const char* kCharacterFolder = "/chars/hero";
constexpr const char* kRoot = "/";
#endif

TEST(FolderPathTest, TheShownFolderWithOneSeparator) {
  const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
  EXPECT_EQ(FolderPath(kCharacterFolder), std::string(kCharacterFolder) + separator);
  EXPECT_EQ(FolderPath(std::string(kCharacterFolder) + separator), std::string(kCharacterFolder) + separator);
  EXPECT_EQ(FolderPath(kRoot), kRoot + separator);
}

}  // namespace
