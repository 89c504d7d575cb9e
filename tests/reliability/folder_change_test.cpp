// One character, one change at a time: a second command finds the folder
// held and touches nothing; a signal stops a conversion and leaves the folder
// as it was; a kill at any moment is recovered by the next command.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "command_file_sample.hpp"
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
using Tree = std::map<std::string, std::string>;

// The folder's character files and latest copies, and its generations by kind alone
// (the tests that use it and Differences need POSIX, and are left out on Windows).
[[maybe_unused]] Tree Outcome(const fs::path& folder) {
  Tree tree;
  for (const auto& [path, bytes] : ReadTree(folder)) {
    if (!path.starts_with("Backup/")) tree[path] = bytes;
  }
  for (const auto& [name, bytes] : LatestCopies(folder)) tree["Backup/" + name] = bytes;
  std::size_t place = 0;
  for (const auto& [name, files] : Generations(folder)) {
    for (const auto& [file, bytes] : files) {
      tree["generation " + std::to_string(place) + name.substr(name.find(' ', 19)) + "/" + file] = bytes;
    }
    ++place;
  }
  return tree;
}

// The paths whose bytes differ between two trees (or that only one has): a
// tree with a large file is not printed whole when a comparison fails.
[[maybe_unused]] std::vector<std::string> Differences(const Tree& a, const Tree& b) {
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : a) {
    if (!b.contains(path) || b.at(path) != bytes) paths.push_back(path);
  }
  for (const auto& [path, bytes] : b) {
    if (!a.contains(path)) paths.push_back(path);
  }
  return paths;
}

class FolderChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.cmd", "b.cns", "c.air"}) WriteBytes(At(name), kOriginal);
  }
  fs::path At(const std::string& name) const { return folder_.path() / name; }

  TemporaryFolder folder_;
};

TEST_F(FolderChangeTest, ASecondCommandFindsTheFolderHeldAndTouchesNothing) {
  ASSERT_TRUE(RunConversion(folder_.path()).converted());
  const Tree before = ReadTree(folder_.path());
  Result<FolderHold> first = HoldFolder(MachineFileSystem(), folder_.path());
  ASSERT_TRUE(first.ok());

  auto converted = RunConversion(folder_.path(), {.force = true});
  ASSERT_TRUE(converted.failure());
  EXPECT_EQ(Printed(*converted.failure()), Printed(Failure::Refusal(folder_.path(), Problem::FolderBusy)));
  auto restored = RestoreFromBackup(folder_.path());
  ASSERT_FALSE(restored.ok());
  EXPECT_EQ(restored.failure().problem, Problem::FolderBusy);
  EXPECT_EQ(ReadTree(folder_.path()), before);
}

// Another process holds it: the lock is the system's, not only this program's.
TEST_F(FolderChangeTest, AnotherProcessHoldingTheFolderIsSeen) {
#ifdef _WIN32
  GTEST_SKIP() << "needs a forked child";
#else
  ASSERT_TRUE(RunConversion(folder_.path()).converted());
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    Result<FolderHold> held = HoldFolder(MachineFileSystem(), folder_.path());
    const char sign = held.ok() ? 'y' : 'n';
    if (::write(ready[1], &sign, 1) != 1) _exit(1);
    ::pause();
    _exit(0);
  }
  char sign = 0;
  ASSERT_EQ(::read(ready[0], &sign, 1), 1);
  ASSERT_EQ(sign, 'y');
  auto converted = RunConversion(folder_.path(), {.force = true});
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_TRUE(converted.failure());
  EXPECT_EQ(converted.failure()->problem, Problem::FolderBusy);
  EXPECT_TRUE(RunConversion(folder_.path(), {.force = true}).converted()) << "free again once the other is gone";
#endif
}

// Asks for the interruption when the run opens its second file, as a signal would.
class InterruptingFiles : public LocalFileSystem {
 public:
  explicit InterruptingFiles(std::atomic<bool>& interrupted) : interrupted_(interrupted) {}
  std::unique_ptr<std::istream> OpenForReading(const fs::path& path, std::error_code& error) override {
    if (++opened_ == 3) interrupted_ = true;
    return LocalFileSystem::OpenForReading(path, error);
  }

 private:
  std::atomic<bool>& interrupted_;
  int opened_ = 0;
};

// A first conversion interrupted leaves no Backup behind; one of a character converted before leaves its Backup whole.
TEST_F(FolderChangeTest, AnInterruptionStopsTheConversionAndChangesNothing) {
  for (const bool convertedBefore : {false, true}) {
    SCOPED_TRACE(convertedBefore ? "converted before" : "first conversion");
    if (convertedBefore) {
      ASSERT_TRUE(RunConversion(folder_.path()).converted());
    }
    const Tree before = ReadTree(folder_.path());
    std::atomic<bool> interrupted = false;
    InterruptingFiles files(interrupted);
    auto outcome = RunConversion(folder_.path(), {.force = true, .interrupted = &interrupted}, files);
    ASSERT_TRUE(outcome.failure());
    EXPECT_TRUE(outcome.failure()->interrupted);
    EXPECT_EQ(Printed(*outcome.failure()),
              Printed(Failure::Interruption(folder_.path(), Problem::ConversionInterrupted)));
    EXPECT_EQ(ReadTree(folder_.path()), before);
    EXPECT_EQ(fs::exists(At("Backup")), convertedBefore);
  }
}

TEST_F(FolderChangeTest, AnInterruptionStopsTheRestoreAndChangesNothing) {
  ASSERT_TRUE(RunConversion(folder_.path()).converted());
  const Tree before = ReadTree(folder_.path());
  std::atomic<bool> interrupted = false;
  InterruptingFiles files(interrupted);
  auto outcome = RestoreFromBackup(folder_.path(), RestoreTarget::Original(), files, &interrupted);
  ASSERT_FALSE(outcome.ok());
  EXPECT_TRUE(outcome.failure().interrupted);
  EXPECT_EQ(Printed(outcome.failure()), Printed(Failure::Interruption(folder_.path(), Problem::RestoreInterrupted)));
  EXPECT_EQ(ReadTree(folder_.path()), before);
  EXPECT_EQ(Generations(folder_.path()).size(), 1u);
}

// A Backup kept before generations: NAME is the latest copy, NAME.1 the oldest.
TEST_F(FolderChangeTest, ABackupFromBeforeGenerationsIsUnderstood) {
  WriteBytes(At("Backup/a.cmd"), "the copy of the latest run");
  WriteBytes(At("Backup/a.cmd.1"), "the first copy");
  WriteBytes(At("Backup/a.cmd.2"), "a later copy");
  auto latest = RestoreFromBackup(folder_.path());
  ASSERT_TRUE(latest.ok()) << latest.failure();
  EXPECT_EQ(ReadBytes(At("a.cmd")), "the copy of the latest run");
  auto history = ReadBackupHistory(folder_.path());
  ASSERT_TRUE(history.ok());
  EXPECT_EQ(history.value().oldCopies, (std::vector<std::string>{"a.cmd.1", "a.cmd.2"}));

  auto original = RestoreFromBackup(folder_.path(), RestoreTarget::Original());
  ASSERT_TRUE(original.ok()) << original.failure();
  EXPECT_EQ(ReadBytes(At("a.cmd")), "the first copy");
  EXPECT_EQ(ReadBytes(At("b.cns")), kOriginal);
}

// A chosen generation comes back, and it and every later conversion are undone; the latest restore then goes on from
// there.
TEST_F(FolderChangeTest, AChosenGenerationComesBackAndUndoesEveryLaterConversion) {
  std::vector<std::string> before;  // a.cmd before each run
  for (int run = 0; run < 3; ++run) {
    if (run > 0) WriteBytes(At("a.cmd"), ReadBytes(At("a.cmd")) + "; edit " + std::to_string(run) + "\r\n");
    before.push_back(ReadBytes(At("a.cmd")));
    ASSERT_TRUE(RunConversion(folder_.path(), {.force = true}).converted());
  }
  auto history = ReadBackupHistory(folder_.path());
  ASSERT_TRUE(history.ok());
  ASSERT_EQ(history.value().generations.size(), 3u);
  const std::string second = history.value().generations[1].name;  // newest first

  auto restored = RestoreFromBackup(folder_.path(), RestoreTarget::Before(second));
  ASSERT_TRUE(restored.ok()) << restored.failure();
  EXPECT_EQ(ReadBytes(At("a.cmd")), before[1]);
  EXPECT_EQ(restored.value().undone.size(), 2u);
  history = ReadBackupHistory(folder_.path());
  ASSERT_TRUE(history.ok());
  std::size_t undone = 0;
  for (const Generation& generation : history.value().generations) undone += generation.undone ? 1 : 0;
  EXPECT_EQ(undone, 2u);

  ASSERT_TRUE(RestoreFromBackup(folder_.path()).ok());
  EXPECT_EQ(ReadBytes(At("a.cmd")), before[0]);
  EXPECT_FALSE(RestoreFromBackup(folder_.path(), RestoreTarget::Before("2000-01-01 00-00-00 conversão")).ok());
}

#ifndef _WIN32
// Runs the command line; what it writes on stderr goes to `errors` when given.
pid_t StartCli(const std::vector<std::string>& arguments, const fs::path& errors = "/dev/null") {
  const pid_t child = ::fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen(errors.c_str(), "w", stderr);
    ::setenv("LANGUAGE", "pt_BR", 1);  // the texts the tests pin, whatever the machine's language
    std::vector<char*> argv{const_cast<char*>(QUINDRAL_CLI_PATH)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(QUINDRAL_CLI_PATH, argv.data());
    _exit(127);
  }
  return child;
}
#endif

#ifndef _WIN32
// Waits until the journal in `folder` shows that a change has begun there; false when none began within 20 s.
bool WaitForTheJournal(const fs::path& folder) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(folder / "Backup" / kJournalName)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return true;
}

// Runs the command line with `arguments`, sends it `number` once the journal
// shows that its change has begun, and returns its exit code.
int ExitCodeAfterSignal(const fs::path& folder, const std::vector<std::string>& arguments, int number,
                        const fs::path& errors = "/dev/null") {
  const pid_t child = StartCli(arguments, errors);
  // The journal appears once the signals are watched and the writing has begun.
  EXPECT_TRUE(WaitForTheJournal(folder)) << "the change never began";
  ::kill(child, number);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr std::pair<int, int> kSignalsAndExitCodes[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};

// A large command file, so that the change lasts long enough for a signal to come in the middle of it.
void WriteBigFile(const fs::path& file, int lines = 400'000) {
  std::string big;
  for (int line = 0; line < lines; ++line) big += "trigger1 = var " + std::to_string(line % 50) + " =>  1\n";
  WriteBytes(file, big);
}
#endif

// Each signal, sent while a first conversion writes: it stops, puts nothing in place, and says so by its exit code.
TEST_F(FolderChangeTest, ASignalStopsTheCommandLineAndLeavesTheFolderAsItWas) {
#ifdef _WIN32
  GTEST_SKIP() << "needs POSIX signals sent to a forked child";
#else
  WriteBigFile(At("big.cmd"));
  for (const auto& [number, exitCode] : kSignalsAndExitCodes) {
    SCOPED_TRACE(number);
    const Tree before = ReadTree(folder_.path());
    const int exited = ExitCodeAfterSignal(folder_.path(), {"convert", folder_.path().string()}, number);
    if (exited == 0) GTEST_SKIP() << "the conversion ended before the signal came";
    EXPECT_EQ(exited, exitCode);
    // A first conversion: not even the Backup it made is left.
    EXPECT_EQ(Differences(ReadTree(folder_.path()), before), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(At("Backup")));
  }
#endif
}

// Each signal, sent while a restore writes: it stops, puts nothing back, and the folder and its Backup are as they
// were.
TEST_F(FolderChangeTest, ASignalStopsARestoreAndLeavesTheFolderAsItWas) {
#ifdef _WIN32
  GTEST_SKIP() << "needs POSIX signals sent to a forked child";
#else
  WriteBigFile(At("big.cmd"));
  ASSERT_TRUE(RunConversion(folder_.path()).converted());
  for (const auto& [number, exitCode] : kSignalsAndExitCodes) {
    for (const char* target : {"", "--original"}) {
      SCOPED_TRACE(std::to_string(number) + " " + target);
      const Tree before = ReadTree(folder_.path());
      std::vector<std::string> arguments{"restore", folder_.path().string()};
      if (*target != '\0') arguments.insert(arguments.begin() + 1, target);
      const int exited = ExitCodeAfterSignal(folder_.path(), arguments, number);
      if (exited == 0) GTEST_SKIP() << "the restore ended before the signal came";
      EXPECT_EQ(exited, exitCode);
      EXPECT_EQ(Differences(ReadTree(folder_.path()), before), std::vector<std::string>{});
      EXPECT_EQ(Generations(folder_.path()).size(), 1u);
    }
  }
#endif
}

// A collection stopped while its first character converts: that one is left as
// it was, and each character after it is named as never begun.
TEST_F(FolderChangeTest, AnInterruptedCollectionNamesTheCharactersNotBegun) {
#ifdef _WIN32
  GTEST_SKIP() << "needs POSIX signals sent to a forked child";
#else
  TemporaryFolder collection;
  for (const char* character : {"a", "b", "c"}) WriteBytes(collection.path() / character / "x.def", "[Info]\r\n");
  WriteBigFile(collection.path() / "a" / "big.cmd");
  const Tree before = ReadTree(collection.path());
  TemporaryFolder output;
  const fs::path errors = output.path() / "stderr";
  const int exited = ExitCodeAfterSignal(
      collection.path() / "a", {"convert", "--recursive", "--jobs", "1", collection.path().string()}, SIGINT, errors);
  if (exited == 0) GTEST_SKIP() << "the collection was converted before the signal came";
  EXPECT_EQ(exited, 130);
  EXPECT_EQ(Differences(ReadTree(collection.path()), before), std::vector<std::string>{});
  const std::string root = collection.path().string();
  EXPECT_EQ(ReadBytes(errors), "quindral-cli: " + root +
                                   "/a: conversão interrompida; nada foi alterado\n"
                                   "quindral-cli: " +
                                   root +
                                   "/b: interrompido antes de começar; nada foi alterado\n"
                                   "quindral-cli: " +
                                   root + "/c: interrompido antes de começar; nada foi alterado\n");
#endif
}

#ifndef _WIN32
// The files of a character whose conversion lasts long enough to be killed in the middle of it.
void WriteKillableCharacter(const fs::path& folder) {
  for (const char* name : {"a.cmd", "b.cns", "c.air"}) WriteBytes(folder / name, kOriginal);
  WriteBigFile(folder / "big.cmd", 100'000);
}

#endif

// Killed at random moments of its change, the next command leaves the folder as
// before or as converted. A kill that came before the change began or after it
// ended proves nothing: the kills that landed in the middle (the journal still
// there) are counted, and most must have; the time the kills are spread over
// shrinks whenever one came after the end.
TEST_F(FolderChangeTest, AKillAtAnyMomentIsRecoveredByTheNextCommand) {
#ifdef _WIN32
  GTEST_SKIP() << "needs a forked child killed with SIGKILL";
#else
  WriteKillableCharacter(folder_.path());
  const Tree before = Outcome(folder_.path());
  TemporaryFolder clean;
  WriteKillableCharacter(clean.path());
  // How long a change lasts here, from its journal's appearing to the program's end.
  const pid_t timed = StartCli({"convert", clean.path().string()});
  const bool begun = WaitForTheJournal(clean.path());
  const auto changing = std::chrono::steady_clock::now();
  ::waitpid(timed, nullptr, 0);
  auto lasted = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - changing);
  ASSERT_TRUE(begun) << "the change never began";
  const Tree after = Outcome(clean.path());
  ASSERT_NE(after, before);

  constexpr int kRounds = 24;
  int midChange = 0;
  int finished = 0;  // found converted after the kill and the recovery
  std::mt19937 random(11);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    TemporaryFolder folder;
    WriteKillableCharacter(folder.path());
    const pid_t child = StartCli({"convert", folder.path().string()});
    const bool changing = WaitForTheJournal(folder.path());
    const std::chrono::microseconds delay(random() % std::max<long>(lasted.count(), 1));
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(changing) << "the change never began";
    if (fs::exists(folder.path() / "Backup" / kJournalName)) {
      ++midChange;
    } else {
      lasted = delay;  // the change ended before it: it lasts less than was timed
    }
    if (fs::is_directory(folder.path() / "Backup")) {
      ASSERT_TRUE(HoldFolder(MachineFileSystem(), folder.path()).ok());
    }
    const Tree now = Outcome(folder.path());
    if (now != before) {
      ASSERT_EQ(Differences(now, after), std::vector<std::string>{}) << "neither as before nor as converted";
      ++finished;
    }
  }
  RecordProperty("kills_mid_change", midChange);
  RecordProperty("changes_finished", finished);
  EXPECT_GE(midChange, kRounds / 2) << "kills that landed mid-change, of " << kRounds;
#endif
}

}  // namespace
