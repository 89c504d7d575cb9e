// The machine's file system behind the seam, on each system it builds for:
// what the rest of the core counts on from each operation.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/files/file_system.hpp"
#include "conversion/files/path_text.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;

bool IsReadOnly(const fs::path& path) {
  return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
}

// Takes the write bit from owner, group and others alike and leaves the read bits alone, so the
// file can still be read back.
void MakeReadOnly(const fs::path& path) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

// Makes `link` a symbolic link to `target`; false where the system does not let this process.
bool MakeLink(const fs::path& target, const fs::path& link, bool toFolder) {
#ifdef _WIN32
  // Windows keeps links to files and links to folders apart, so the flag must match the target.
  // The other flag lets a process without the link privilege make one where developer mode is on.
  const DWORD flags = (toFolder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
  // Wine answers that it made the link and makes none.
  return ::CreateSymbolicLinkW(link.c_str(), target.c_str(), flags) != 0 &&
         ::GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES;
#else
  // These overloads throw, so here a link that cannot be made fails the test with an exception;
  // false comes only from the Windows branch.
  if (toFolder) fs::create_directory_symlink(target, link);
  else fs::create_symlink(target, link);
  return true;
#endif
}

class LocalFileSystemTest : public ::testing::Test {
 protected:
  // For plain ASCII names only: Windows reads a narrow string in the process's code page, so other
  // names go through PathFromUtf8.
  fs::path At(const char* name) const { return temp_.path() / name; }

  LocalFileSystem files_;
  TemporaryFolder temp_;
};

TEST_F(LocalFileSystemTest, RenameNoReplaceRefusesATakenNameAndChangesNothing) {
  WriteBytes(At("from"), "moving");
  WriteBytes(At("file"), "kept");
  fs::create_directory(At("folder"));
  // A plain POSIX rename would silently replace "file" and refuse "folder" with another error;
  // both must come back as file_exists.
  for (const char* taken : {"file", "folder"}) {
    SCOPED_TRACE(taken);
    std::error_code error;
    files_.RenameNoReplace(At("from"), At(taken), error);
    EXPECT_EQ(error, std::errc::file_exists) << error.message();
    EXPECT_EQ(ReadBytes(At("from")), "moving");
  }
  EXPECT_EQ(ReadBytes(At("file")), "kept");
  EXPECT_TRUE(fs::is_empty(At("folder")));

  // The refused moves left "from" in place, so the same file serves for the move that must
  // succeed.
  std::error_code error;
  files_.RenameNoReplace(At("from"), At("free"), error);
  EXPECT_FALSE(error) << error.message();
  EXPECT_EQ(ReadBytes(At("free")), "moving");
  EXPECT_FALSE(fs::exists(At("from")));
}

// A folder, too, moves only to a free name (a finished conversion into another folder is put there so).
TEST_F(LocalFileSystemTest, RenameNoReplaceMovesAFolderOnlyToAFreeName) {
  fs::create_directory(At("from"));
  WriteBytes(At("from") / "inside", "moving");
  // Empty on purpose: a POSIX rename of one folder onto another replaces the target when it is
  // empty, so a plain rename would let this case through.
  fs::create_directory(At("empty folder"));
  WriteBytes(At("file"), "kept");
  for (const char* taken : {"empty folder", "file"}) {
    SCOPED_TRACE(taken);
    std::error_code error;
    files_.RenameNoReplace(At("from"), At(taken), error);
    EXPECT_EQ(error, std::errc::file_exists) << error.message();
    EXPECT_EQ(ReadBytes(At("from") / "inside"), "moving");
  }
  EXPECT_TRUE(fs::is_empty(At("empty folder")));
  EXPECT_EQ(ReadBytes(At("file")), "kept");

  std::error_code error;
  files_.RenameNoReplace(At("from"), At("free"), error);
  EXPECT_FALSE(error) << error.message();
  EXPECT_EQ(ReadBytes(At("free") / "inside"), "moving");
  EXPECT_FALSE(fs::exists(At("from")));
}

// A read-only file is replaced and removed like any other (Windows does neither by itself).
TEST_F(LocalFileSystemTest, RenameReplacesAndRemoveRemovesEvenAReadOnlyFile) {
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only" : "writable");
    WriteBytes(At("new"), "new");
    WriteBytes(At("old"), "old");
    if (readOnly) MakeReadOnly(At("old"));
    std::error_code error;
    files_.Rename(At("new"), At("old"), error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(ReadBytes(At("old")), "new");
    EXPECT_FALSE(fs::exists(At("new")));

    // "old" is now the file that was moved in, which was never made read-only, so it is marked
    // again before the removal.
    if (readOnly) MakeReadOnly(At("old"));
    files_.Remove(At("old"), error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_FALSE(fs::exists(At("old")));
  }
}

TEST_F(LocalFileSystemTest, CopyPermissionsCarriesReadOnlyBothWays) {
  // The target starts in the opposite state to the one expected: with true, "from" is read-only
  // and "to" writable; with false, the other way round. A copy that did nothing would fail both
  // rounds.
  for (const bool readOnly : {true, false}) {
    SCOPED_TRACE(readOnly ? "from a read-only file" : "from a writable file");
    WriteBytes(At("from"), "");
    WriteBytes(At("to"), "");
    if (readOnly) MakeReadOnly(At("from"));
    else MakeReadOnly(At("to"));
    std::error_code error;
    files_.CopyPermissions(At("from"), At("to"), error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(IsReadOnly(At("to")), readOnly);
    // Gives both files their write bit back, since the next round writes to the same two names.
    for (const char* name : {"from", "to"}) fs::permissions(At(name), fs::perms::owner_write, fs::perm_options::add);
  }
}

TEST_F(LocalFileSystemTest, SyncToDiskFlushesFilesAndFoldersAndReportsAMissingOne) {
  WriteBytes(At("file"), "content");
  for (const fs::path& path : {At("file"), temp_.path()}) {
    SCOPED_TRACE(path.string());
    // The start hands back no error, so the test judges the pair by what SyncToDisk reports.
    files_.StartSyncToDisk(path);
    std::error_code error;
    files_.SyncToDisk(path, error);
    EXPECT_FALSE(error) << error.message();
  }
  std::error_code error;
  files_.SyncToDisk(At("missing"), error);
  EXPECT_EQ(error, std::errc::no_such_file_or_directory) << error.message();
}

TEST_F(LocalFileSystemTest, TheLockIsHeldUntilItGoes) {
  std::error_code error;
  std::unique_ptr<FileLock> first = files_.TryLock(At("lock"), error);
  ASSERT_TRUE(first) << error.message();
  // Asked by the same process while `first` still holds the lock, so it must keep out its own
  // process too. The error tells a lock in use from one that failed for another reason.
  EXPECT_FALSE(files_.TryLock(At("lock"), error));
  EXPECT_EQ(error, std::errc::resource_unavailable_try_again) << error.message();
  // Destroying the FileLock is what releases it.
  first.reset();
  error.clear();
  EXPECT_TRUE(files_.TryLock(At("lock"), error)) << error.message();
}

// KindOf reports a link as one, never as what it points to; KindBehindLinks
// follows it, and fails on a missing path.
TEST_F(LocalFileSystemTest, KindOfReadsTheEntryItselfAndKindBehindLinksWhatItLeadsTo) {
  WriteBytes(At("file"), "");
  fs::create_directory(At("folder"));
  if (!MakeLink(At("file"), At("link to a file"), false) || !MakeLink(At("folder"), At("link to a folder"), true)) {
    GTEST_SKIP() << "this process may not make symbolic links";
  }
  const struct {
    const char* name;
    EntryKind kind;
    EntryKind behind;
  } cases[] = {{"file", EntryKind::File, EntryKind::File},
               {"folder", EntryKind::Folder, EntryKind::Folder},
               {"link to a file", EntryKind::Link, EntryKind::File},
               {"link to a folder", EntryKind::Link, EntryKind::Folder},
               {"missing", EntryKind::Missing, EntryKind::Missing}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code error;
    EXPECT_EQ(files_.KindOf(At(c.name), error), c.kind);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(files_.KindBehindLinks(At(c.name), error), c.behind);
    // Compares two yes-or-no answers: both are true for "missing" and both false for the other
    // four. KindOf, above, must answer Missing without an error.
    EXPECT_EQ(error == std::errc::no_such_file_or_directory, c.behind == EntryKind::Missing) << error.message();
  }
}

// Names cross the seam as UTF-8, whatever the system holds them as.
TEST_F(LocalFileSystemTest, ListFolderGivesNamesInAnyScriptAsUtf8) {
  // The first name is split because a hex escape takes in every hex digit after it: "\xB0"
  // followed directly by "1" would be read as "\xB01". In the second name, "o" is no hex digit.
  const std::vector<std::string> names = {
      "\xE6\x96\xB0"
      "1.cns",
      "convers\xC3\xA3o", "plain.def"};  // 新1.cns, conversão
  // Each file holds its own UTF-8 name, so reading a listed entry back proves that its name leads
  // to the right file.
  for (const std::string& name : names) WriteBytes(temp_.path() / PathFromUtf8(name), name);
  std::error_code error;
  std::vector<std::string> listed;
  for (const FolderEntry& entry : files_.ListFolder(temp_.path(), error)) {
    EXPECT_EQ(entry.kind, EntryKind::File) << entry.name;
    EXPECT_EQ(ReadBytes(temp_.path() / PathFromUtf8(entry.name)), entry.name);
    listed.push_back(entry.name);
  }
  EXPECT_FALSE(error) << error.message();
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
}

// An entry whose kind cannot be read fails the listing instead of seeming absent.
TEST_F(LocalFileSystemTest, ListFolderFailsWhenAnEntrysKindCannotBeRead) {
  // Fails KindOf for one path and passes the others on. This works only while ListFolder asks the
  // overridden KindOf about its entries, with the path spelled as the folder joined to the name.
  class UnreadableEntry : public LocalFileSystem {
   public:
    explicit UnreadableEntry(fs::path entry) : entry_(std::move(entry)) {}
    EntryKind KindOf(const fs::path& path, std::error_code& error) override {
      if (path == entry_) {
        error = std::make_error_code(std::errc::io_error);
        // Missing comes together with the error, so a listing that looked only at the kind would
        // drop the entry and seem to succeed.
        return EntryKind::Missing;
      }
      return LocalFileSystem::KindOf(path, error);
    }

   private:
    fs::path entry_;
  };
  // A readable file beside the other: the result must be empty, not a list of what could be read.
  WriteBytes(At("kept.cns"), "kept");
  WriteBytes(At("unreadable.cns"), "there");
  UnreadableEntry files(At("unreadable.cns"));
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(temp_.path(), error);
  EXPECT_EQ(error, std::errc::io_error);
  EXPECT_TRUE(entries.empty());
}

// A clone is a file of its own: writing one leaves the other as it was. Where
// the disk has no clones it says so and leaves nothing.
TEST_F(LocalFileSystemTest, CloneFileMakesAFileOfItsOwnOrNone) {
  WriteBytes(At("original"), "the original bytes");
  std::error_code error;
  files_.CloneFile(At("original"), At("clone"), error);
  if (error) {
    EXPECT_EQ(error, std::errc::operation_not_supported) << error.message();
    EXPECT_FALSE(fs::exists(At("clone")));
    return;
  }
  EXPECT_EQ(ReadBytes(At("clone")), "the original bytes");
  // A second name for the same file, such as a hard link, would pass the comparison above; the
  // edit tells the two apart.
  WriteBytes(At("clone"), "edited");
  EXPECT_EQ(ReadBytes(At("original")), "the original bytes");
}

}  // namespace
