// A power cut at any moment: the run is stopped at its k-th file operation,
// for every k, and no operation after it happens. The next command on the
// folder then recovers it, and the folder holds either what it held before
// the run or what a clean run leaves, backups included, every time. Then a
// fault first (one operation failing, as a full disk or a refused rename
// make it), and a cut at every operation of what follows: the rest of the
// run, the next command's recovery, and the recovery of that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <streambuf>
#include <string>

#include "conversion/run/conversion_run.hpp"
#include "conversion/run/folder_hold.hpp"
#include "conversion/run/journal.hpp"
#include "conversion/run/restore.hpp"
#include "failure_printer.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;

const std::error_code kCut = std::make_error_code(std::errc::io_error);
const std::error_code kFault = std::make_error_code(std::errc::no_space_on_device);
constexpr std::size_t kNoFault = static_cast<std::size_t>(-1);

// Lets `budget` operations through, then fails every one after, streams
// already open included. Operation number `fault` (from 0) fails alone before that, doing nothing.
class PowerCut : public LocalFileSystem {
 public:
  explicit PowerCut(std::size_t budget, std::size_t fault = kNoFault) : budget_(budget), fault_(fault) {}
  std::size_t Used() const { return used_; }

  EntryKind KindOf(const fs::path& path, std::error_code& error) override {
    if (Cut(error)) return EntryKind::Missing;
    return LocalFileSystem::KindOf(path, error);
  }
  std::vector<FolderEntry> ListFolder(const fs::path& folder, std::error_code& error) override {
    if (Cut(error)) return {};
    return LocalFileSystem::ListFolder(folder, error);
  }
  void CreateFolder(const fs::path& path, std::error_code& error) override {
    if (!Cut(error)) LocalFileSystem::CreateFolder(path, error);
  }
  std::unique_ptr<std::istream> OpenForReading(const fs::path& path, std::error_code& error) override {
    if (Cut(error)) return nullptr;
    auto real = LocalFileSystem::OpenForReading(path, error);
    if (!real) return real;
    return std::make_unique<CutStream<std::istream>>(std::move(real), *this);
  }
  std::unique_ptr<std::ostream> OpenForWriting(const fs::path& path, std::error_code& error) override {
    if (Cut(error)) return nullptr;
    auto real = LocalFileSystem::OpenForWriting(path, error);
    if (!real) return real;
    return std::make_unique<CutStream<std::ostream>>(std::move(real), *this);
  }
  // Counted, never waited for: what a cut leaves is what the calls before it did.
  void StartSyncToDisk(const fs::path&) override {
    std::error_code ignored;
    (void)Cut(ignored);
  }
  void SyncToDisk(const fs::path& path, std::error_code& error) override {
    if (!Cut(error) && LocalFileSystem::KindOf(path, error) == EntryKind::Missing && !error) {
      error = std::make_error_code(std::errc::no_such_file_or_directory);
    }
  }
  void CopyPermissions(const fs::path& from, const fs::path& to, std::error_code& error) override {
    if (!Cut(error)) LocalFileSystem::CopyPermissions(from, to, error);
  }
  void Rename(const fs::path& from, const fs::path& to, std::error_code& error) override {
    if (!Cut(error)) LocalFileSystem::Rename(from, to, error);
  }
  void RenameNoReplace(const fs::path& from, const fs::path& to, std::error_code& error) override {
    if (!Cut(error)) LocalFileSystem::RenameNoReplace(from, to, error);
  }
  void CloneFile(const fs::path& existing, const fs::path& copy, std::error_code& error) override {
    if (!Cut(error)) LocalFileSystem::CloneFile(existing, copy, error);
  }
  void Remove(const fs::path& path, std::error_code& error) override {
    if (!Cut(error)) LocalFileSystem::Remove(path, error);
  }
  std::unique_ptr<FileLock> TryLock(const fs::path& path, std::error_code& error) override {
    if (Cut(error)) return nullptr;
    return LocalFileSystem::TryLock(path, error);
  }

  bool IsCut() const { return used_ >= budget_; }

 private:
  // A stream that passes bytes to the real one until the power goes.
  template <typename Stream>
  class CutStream : public Stream {
   public:
    CutStream(std::unique_ptr<Stream> real, PowerCut& power) : Stream(nullptr), buffer_(std::move(real), power) {
      this->rdbuf(&buffer_);
    }

   private:
    class Buffer : public std::streambuf {
     public:
      Buffer(std::unique_ptr<Stream> real, PowerCut& power) : real_(std::move(real)), power_(power) {}

     protected:
      int_type underflow() override {
        if (power_.IsCut()) return Failed();
        const int_type c = real_->rdbuf()->sbumpc();
        if (traits_type::eq_int_type(c, traits_type::eof())) return c;
        byte_ = traits_type::to_char_type(c);
        setg(&byte_, &byte_, &byte_ + 1);
        return c;
      }
      std::streamsize xsputn(const char* data, std::streamsize count) override {
        if (power_.IsCut()) return 0;
        return real_->rdbuf()->sputn(data, count);
      }
      int_type overflow(int_type c) override {
        if (power_.IsCut()) return Failed();
        return real_->rdbuf()->sputc(traits_type::to_char_type(c));
      }
      int sync() override { return power_.IsCut() ? -1 : real_->rdbuf()->pubsync(); }

     private:
      int_type Failed() {
        errno = EIO;
        return traits_type::eof();
      }
      std::unique_ptr<Stream> real_;
      PowerCut& power_;
      char byte_ = 0;
    };
    Buffer buffer_;
  };

  bool Cut(std::error_code& error) {
    const std::size_t operation = used_++;
    if (operation == fault_ && operation < budget_) {
      error = kFault;
      return true;
    }
    if (operation < budget_) return false;
    error = kCut;
    return true;
  }

  std::size_t budget_;
  std::size_t fault_;
  std::size_t used_ = 0;
};

using Tree = std::map<std::string, std::string>;

// The folder's files, with the lock file and read-me left out and each
// generation named by its place and kind instead of its date.
Tree Normalized(const fs::path& folder) {
  const auto generations = Generations(folder);
  std::map<std::string, std::string> renamed;
  std::size_t place = 0;
  for (const auto& [name, files] : generations) {
    renamed[name] = "generation " + std::to_string(place++) + name.substr(name.find(' ', 19));
  }
  Tree tree;
  for (const auto& [path, bytes] : ReadTree(folder)) {
    if (path == "Backup/.quindral-lock" || path == "Backup/LEIA-ME.txt") continue;
    std::string shown = path;
    for (const auto& [name, standIn] : renamed) {
      if (shown.starts_with("Backup/" + name + "/")) shown = "Backup/" + standIn + shown.substr(7 + name.size());
    }
    tree[shown] = bytes;
  }
  return tree;
}

const fs::path kSample = SourceDir() / "examples" / "aurora";

// Runs `command` on a copy of `start` cut after k operations for every k
// until one run goes through, recovering after each, and checks that the
// folder is then as before or as after a clean run.
template <typename Command>
void CutAtEveryOperation(const fs::path& start, const Command& command) {
  TemporaryFolder clean;
  CopyTree(start, clean.path());
  ASSERT_TRUE(command(clean.path(), MachineFileSystem()));
  const Tree before = [&] {
    TemporaryFolder copy;
    CopyTree(start, copy.path());
    return Normalized(copy.path());
  }();
  const Tree after = Normalized(clean.path());
  ASSERT_NE(before, after);

  std::size_t finishedBy = 0;
  std::size_t undone = 0, finished = 0;
  for (std::size_t k = 0; finishedBy == 0; ++k) {
    SCOPED_TRACE("cut after " + std::to_string(k) + " operations");
    TemporaryFolder folder;
    CopyTree(start, folder.path());
    PowerCut power(k);
    const bool done = command(folder.path(), power);
    if (done) finishedBy = k;
    if (fs::is_directory(folder.path() / "Backup")) {
      ASSERT_TRUE(HoldFolder(MachineFileSystem(), folder.path()).ok());  // the next command recovers
    }
    const Tree now = Normalized(folder.path());
    if (now == before) {
      ++undone;
    } else {
      ASSERT_EQ(now, after) << "neither as before nor as after a clean run";
      ++finished;
    }
    ASSERT_LT(k, 10'000u) << "the run never goes through";
  }
  EXPECT_GT(undone, 0u);
  EXPECT_GT(finished, 0u);
}

TEST(CrashTest, AConversionCutAtAnyOperationIsRecovered) {
  CutAtEveryOperation(
      kSample, [](const fs::path& folder, FileSystem& files) { return !RunConversion(folder, {}, files).failure(); });
}

TEST(CrashTest, ARestoreCutAtAnyOperationIsRecovered) {
  TemporaryFolder converted;
  CopyTree(kSample, converted.path());
  ASSERT_TRUE(RunConversion(converted.path()).converted());
  CutAtEveryOperation(converted.path(), [](const fs::path& folder, FileSystem& files) {
    return RestoreFromBackup(folder, RestoreTarget::Latest(), files).ok();
  });
}

// The character files of `folder`, Backup left out.
Tree CharacterFiles(const fs::path& folder) {
  Tree files;
  for (const auto& [path, bytes] : ReadTree(folder)) {
    if (!path.starts_with("Backup/")) files[path] = bytes;
  }
  return files;
}

// Whether every original is kept in Backup byte for byte, in a generation or as a copy of its own.
::testing::AssertionResult OriginalsAreKept(const fs::path& folder, const Tree& originals) {
  const Tree backup = [&] {
    Tree kept;
    for (const auto& [path, bytes] : ReadTree(folder)) {
      if (path.starts_with("Backup/")) kept[path] = bytes;
    }
    return kept;
  }();
  for (const auto& original : originals) {
    const std::string& name = original.first;  // named, not bound: clang 14 lambdas cannot capture a binding
    const std::string& bytes = original.second;
    const bool kept = std::any_of(backup.begin(), backup.end(), [&](const auto& copy) {
      return (copy.first == "Backup/" + name || copy.first.ends_with("/" + name) ||
              copy.first.starts_with("Backup/" + name + ".")) &&
             copy.second == bytes;
    });
    if (!kept) return ::testing::AssertionFailure() << name << " is in no copy in Backup";
  }
  return ::testing::AssertionSuccess();
}

// A fault at operation k, for every k, then a cut at every operation m of
// what follows: the rest of the run, the next command's recovery (both on the
// failing disk), then a last recovery on a sound one. Each time the folder is
// as before or as after a clean run, every original is still in Backup, and
// going back to the originals brings them back. With no cut, a run that says
// nothing was changed leaves nothing for the next command to recover.
// A conversion's end as the checks shared with restore read it: its failure, or ok.
Status Failed(const ConversionOutcome& outcome) {
  if (const Failure* failure = outcome.failure()) return *failure;
  return Ok();
}

template <typename Command>
void FaultThenCutAtEveryOperation(const fs::path& start, const Tree& originals, const Command& command) {
  TemporaryFolder clean;
  CopyTree(start, clean.path());
  PowerCut counting(kNoFault - 1);
  ASSERT_TRUE(command(clean.path(), counting));
  const std::size_t operations = counting.Used();
  const Tree before = [&] {
    TemporaryFolder copy;
    CopyTree(start, copy.path());
    return Normalized(copy.path());
  }();
  const Tree after = Normalized(clean.path());
  const bool keptBefore = fs::is_directory(start / "Backup");

  std::size_t runs = 0, cutInRecovery = 0;
  for (std::size_t k = 0; k < operations; ++k) {
    for (std::size_t m = 0;; ++m) {
      SCOPED_TRACE("fault at operation " + std::to_string(k) + ", cut " + std::to_string(m) + " operations after");
      TemporaryFolder folder;
      CopyTree(start, folder.path());
      PowerCut power(k + 1 + m, k);
      const auto ran = command(folder.path(), power);
      const bool cutInRun = power.IsCut();
      Recovery found = Recovery::Nothing;
      const bool backup = fs::is_directory(folder.path() / "Backup");
      if (backup) {
        Result<FolderHold> recovered = HoldFolder(power, folder.path());
        if (recovered.ok()) found = recovered.value().recovered.recovery;
      }
      const bool cut = power.IsCut();
      if (cut && !cutInRun) ++cutInRecovery;
      ++runs;
      if (!cut && !ran.ok() && ran.failure().aftermath != Aftermath::PartlyUndone &&
          ran.failure().aftermath != Aftermath::AlreadyConverted) {
        EXPECT_EQ(found, Recovery::Nothing) << "a failure that left nothing to recover: " << ran.failure();
      }
      PowerCut sound(kNoFault - 1);  // a disk that works, and as quick as the failing one
      if (backup) {
        Result<FolderHold> last = HoldFolder(sound, folder.path());
        ASSERT_TRUE(last.ok()) << last.failure();
      }
      const Tree now = Normalized(folder.path());
      if (now != before) {
        ASSERT_EQ(now, after) << "neither as before nor as after a clean run";
      }
      if (now != before || keptBefore) {
        ASSERT_TRUE(OriginalsAreKept(folder.path(), originals));
      }
      if (now != before || keptBefore) {
        auto restored = RestoreFromBackup(folder.path(), RestoreTarget::Original(), sound);
        ASSERT_TRUE(restored.ok()) << restored.failure();
      }
      ASSERT_EQ(CharacterFiles(folder.path()), originals) << "going back to the originals";
      if (!cut) break;
    }
  }
  EXPECT_GT(cutInRecovery, 0u) << "no cut landed in a recovery";
  ::testing::Test::RecordProperty("runs", static_cast<int>(runs));
}

// Two files, few enough operations that every pair of a fault and a cut is tried.
void WriteSmallCharacter(const fs::path& folder) {
  WriteBytes(folder / "a.cmd", "a  =>  1 ; first\nb = 2\n");
  WriteBytes(folder / "b.cns", "[Statedef 0]\ntrigger1 = var 3 => 1\n");
}

TEST(CrashTest, AConversionWithAFaultThenACutAnywhereIsRecovered) {
  TemporaryFolder start;
  WriteSmallCharacter(start.path());
  const Tree originals = CharacterFiles(start.path());
  FaultThenCutAtEveryOperation(start.path(), originals, [](const fs::path& folder, FileSystem& files) {
    return Failed(RunConversion(folder, {}, files));
  });
}

// Backup from before generations: Backup/NAME is the only copy of each original.
TEST(CrashTest, AConversionOverABackupFromBeforeGenerationsWithAFaultThenACutAnywhereIsRecovered) {
  TemporaryFolder start;
  WriteSmallCharacter(start.path());
  const Tree originals = CharacterFiles(start.path());
  fs::create_directory(start.path() / "Backup");
  for (const auto& [name, bytes] : originals) WriteBytes(start.path() / "Backup" / name, bytes);
  for (const auto& [name, bytes] : originals) WriteBytes(start.path() / name, bytes + "; converted by hand\r\n");
  FaultThenCutAtEveryOperation(start.path(), originals, [](const fs::path& folder, FileSystem& files) {
    return Failed(RunConversion(folder, {.force = true}, files));
  });
}

TEST(CrashTest, ARestoreWithAFaultThenACutAnywhereIsRecovered) {
  TemporaryFolder start;
  WriteSmallCharacter(start.path());
  const Tree originals = CharacterFiles(start.path());
  ASSERT_TRUE(RunConversion(start.path()).converted());
  FaultThenCutAtEveryOperation(start.path(), originals, [](const fs::path& folder, FileSystem& files) {
    return RestoreFromBackup(folder, RestoreTarget::Latest(), files);
  });
}

// Whatever a cut left, a journal that then lost its end, or had a byte
// changed, is never followed: a conversion refuses, and going back to the
// originals works from the generations' manifests alone.
TEST(CrashTest, AJournalDamagedAfterACutAnywhereStillLetsTheOriginalsComeBack) {
  TemporaryFolder start;
  WriteSmallCharacter(start.path());
  const Tree originals = CharacterFiles(start.path());
  std::size_t damaged = 0;
  for (std::size_t k = 0;; ++k) {
    SCOPED_TRACE("cut after " + std::to_string(k) + " operations");
    TemporaryFolder cut;
    CopyTree(start.path(), cut.path());
    PowerCut power(k);
    if (!RunConversion(cut.path(), {}, power).failure()) break;
    const fs::path journal = cut.path() / "Backup" / kJournalName;
    if (!fs::exists(journal)) continue;
    const std::string text = ReadBytes(journal);
    const std::string changed = text.substr(0, text.size() / 2) + static_cast<char>(text[text.size() / 2] ^ 0x01) +
                                text.substr(text.size() / 2 + 1);
    for (const std::string& damage : {text.substr(0, text.rfind("end ")), text.substr(0, text.size() / 2), changed}) {
      TemporaryFolder folder;
      CopyTree(cut.path(), folder.path());
      WriteBytes(folder.path() / "Backup" / kJournalName, damage);
      ++damaged;
      auto refused = RunConversion(folder.path(), {.force = true});
      ASSERT_TRUE(refused.failure());
      EXPECT_EQ(refused.failure()->path, folder.path() / "Backup" / kJournalName);
      // Before its generation was complete, nothing was changed and there is nothing to go back from.
      Result<std::vector<Generation>> kept = ListGenerations(MachineFileSystem(), folder.path() / "Backup");
      ASSERT_TRUE(kept.ok());
      const bool anythingKept = !kept.value().empty();
      auto restored = RestoreFromBackup(folder.path(), RestoreTarget::Original());
      if (anythingKept) {
        ASSERT_TRUE(restored.ok()) << restored.failure();
      }
      ASSERT_EQ(CharacterFiles(folder.path()), originals);
      ASSERT_FALSE(RunConversion(folder.path()).failure()) << "the folder works again";
    }
  }
  EXPECT_GT(damaged, 0u);
}

}  // namespace
