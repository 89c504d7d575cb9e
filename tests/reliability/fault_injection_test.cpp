// Failures a disk or another program can cause in the middle of a run: each
// stops the run with a report, and leaves every file either converted (with
// its copy in Backup) or exactly as it was.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "command_file_sample.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/run/conversion_run.hpp"
#include "failure_printer.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;

const std::error_code kDenied = std::make_error_code(std::errc::permission_denied);

// Refuses every change to the entries of one folder, as a folder without write
// permission does (tests run as root, whom permissions do not stop).
class ReadOnlyFolder : public LocalFileSystem {
 public:
  explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {}

  void CreateFolder(const fs::path& path, std::error_code& error) override {
    if (Inside(path)) error = kDenied;
    else LocalFileSystem::CreateFolder(path, error);
  }
  std::unique_ptr<std::ostream> OpenForWriting(const fs::path& path, std::error_code& error) override {
    if (Inside(path)) {
      error = kDenied;
      return nullptr;
    }
    return LocalFileSystem::OpenForWriting(path, error);
  }
  void Rename(const fs::path& from, const fs::path& to, std::error_code& error) override {
    if (Inside(from) || Inside(to)) error = kDenied;
    else LocalFileSystem::Rename(from, to, error);
  }
  void RenameNoReplace(const fs::path& from, const fs::path& to, std::error_code& error) override {
    if (Inside(from) || Inside(to)) error = kDenied;
    else LocalFileSystem::RenameNoReplace(from, to, error);
  }
  void CloneFile(const fs::path& existing, const fs::path& copy, std::error_code& error) override {
    if (Inside(copy)) error = kDenied;
    else LocalFileSystem::CloneFile(existing, copy, error);
  }
  void Remove(const fs::path& path, std::error_code& error) override {
    if (Inside(path)) error = kDenied;
    else LocalFileSystem::Remove(path, error);
  }

 private:
  bool Inside(const fs::path& path) const { return path.parent_path() == folder_; }
  fs::path folder_;
};

// Removes a file just before it is read, after the folder was listed, as another program might.
class VanishingFile : public LocalFileSystem {
 public:
  explicit VanishingFile(fs::path file) : file_(std::move(file)) {}

  std::unique_ptr<std::istream> OpenForReading(const fs::path& path, std::error_code& error) override {
    if (path == file_) fs::remove(file_);
    return LocalFileSystem::OpenForReading(path, error);
  }

 private:
  fs::path file_;
};

class FaultInjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.cmd", "b.cmd", "c.cmd"}) WriteBytes(At(name), kOriginal);
  }
  fs::path At(const std::string& name) const { return folder_.path() / name; }

  TemporaryFolder folder_;
};

TEST_F(FaultInjectionTest, ReadOnlyFolderWithoutBackupStopsBeforeAnyFileIsTouched) {
  ReadOnlyFolder files(folder_.path());
  auto outcome = RunConversion(folder_.path(), {}, files);
  ASSERT_TRUE(outcome.failure());
  EXPECT_EQ(outcome.failure()->path, At("Backup"));
  EXPECT_EQ(outcome.failure()->error, kDenied) << *outcome.failure();
  EXPECT_EQ(ReadTree(folder_.path()).size(), 3u);
  EXPECT_FALSE(fs::exists(At("Backup")));
}

TEST_F(FaultInjectionTest, ReadOnlyFolderLeavesEverythingAsItWas) {
  fs::create_directory(At("Backup"));
  ReadOnlyFolder files(folder_.path());
  auto outcome = RunConversion(folder_.path(), {}, files);
  ASSERT_TRUE(outcome.failure());
  EXPECT_EQ(outcome.failure()->path, At("a.cmd"));
  EXPECT_EQ(outcome.failure()->error, kDenied) << *outcome.failure();
  for (const char* name : {"a.cmd", "b.cmd", "c.cmd"}) EXPECT_EQ(ReadBytes(At(name)), kOriginal) << name;
  EXPECT_TRUE(LatestCopies(folder_.path()).empty());
  EXPECT_TRUE(Generations(folder_.path()).empty());
}

TEST_F(FaultInjectionTest, BackupThatCannotBeWrittenStopsBeforeAnyFileIsTouched) {
  for (bool olderCopy : {false, true}) {
    SCOPED_TRACE(olderCopy ? "an older copy to move aside first" : "no copy yet");
    fs::remove_all(At("Backup"));
    fs::create_directory(At("Backup"));
    if (olderCopy) WriteBytes(At("Backup/a.cmd"), "an older copy");
    ReadOnlyFolder files(At("Backup"));
    auto outcome = RunConversion(folder_.path(), {}, files);
    ASSERT_TRUE(outcome.failure());
    EXPECT_EQ(outcome.failure()->path.parent_path(), At("Backup"));
    EXPECT_EQ(outcome.failure()->error, kDenied) << *outcome.failure();
    EXPECT_EQ(LatestCopies(folder_.path()).size(), olderCopy ? 1u : 0u);
    EXPECT_TRUE(Generations(folder_.path()).empty());
    if (olderCopy) {
      EXPECT_EQ(ReadBytes(At("Backup/a.cmd")), "an older copy");
    }
    for (const char* name : {"a.cmd", "b.cmd", "c.cmd"}) EXPECT_EQ(ReadBytes(At(name)), kOriginal) << name;
  }
}

// Definition files: their pass is the first to list the folder.
TEST_F(FaultInjectionTest, FileRemovedAfterListingIsReportedAndNothingElseIsLost) {
  for (const char* name : {"a.def", "b.def", "c.def"}) WriteBytes(At(name), kOriginal);
  VanishingFile files(At("b.def"));
  auto outcome = RunConversion(folder_.path(), {}, files);
  ASSERT_TRUE(outcome.failure());
  EXPECT_EQ(outcome.failure()->path, At("b.def"));
  EXPECT_EQ(outcome.failure()->error, std::errc::no_such_file_or_directory) << *outcome.failure();
  EXPECT_EQ(ReadBytes(At("a.def")), kOriginal);
  EXPECT_FALSE(fs::exists(At("b.def")));
  EXPECT_EQ(ReadBytes(At("c.def")), kOriginal);
  EXPECT_TRUE(LatestCopies(folder_.path()).empty());
  EXPECT_TRUE(Generations(folder_.path()).empty());
  for (const char* name : {"a.cmd", "b.cmd", "c.cmd"}) EXPECT_EQ(ReadBytes(At(name)), kOriginal) << name;
}

#ifndef _WIN32
struct ChildRun {
  int exitCode;
  std::string err;
};

// Runs quindral-cli with ARGUMENTS in a child process, after `restrict` (run
// in the child) has limited what the process may do.
template <typename Restrict>
ChildRun RunRestrictedCli(const std::vector<std::string>& arguments, Restrict restrict,
                          const fs::path& cli = QUINDRAL_CLI_PATH) {
  TemporaryFolder output;
  const fs::path errPath = output.path() / "stderr";
  const pid_t child = fork();
  if (child == 0) {
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int null = ::open("/dev/null", O_WRONLY);
    if (err < 0 || null < 0 || ::dup2(err, STDERR_FILENO) < 0 || ::dup2(null, STDOUT_FILENO) < 0) _exit(126);
    if (!restrict()) _exit(126);
    ::setenv("LANGUAGE", "pt_BR", 1);  // the texts the tests pin, whatever the machine's language
    std::vector<char*> argv{const_cast<char*>(cli.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(cli.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(errPath)};
}

// A child that may write no file beyond `fileSizeLimit` bytes.
ChildRun RunCliWithFileSizeLimit(const std::vector<std::string>& arguments, rlim_t fileSizeLimit) {
  return RunRestrictedCli(arguments, [fileSizeLimit] {
    const rlimit limit{fileSizeLimit, fileSizeLimit};
    std::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit then fails with EFBIG instead of killing the program
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  });
}

// A child that may start no thread: its user may run one process, which it
// is. Root, whom that limit does not stop, runs it as the unprivileged user,
// from a copy of the program that user can reach wherever the build lies.
ChildRun RunCliWithoutThreads(const std::vector<std::string>& arguments) {
  TemporaryFolder program;
  const fs::path cli = program.path() / "quindral-cli";
  fs::copy_file(QUINDRAL_CLI_PATH, cli);
  fs::permissions(program.path(), fs::perms::all);
  return RunRestrictedCli(
      arguments,
      [] {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
          return false;
        }
        // Under the address sanitizer, the leak check at exit needs a thread of its own.
        const char* options = std::getenv("ASAN_OPTIONS");
        const std::string withoutLeakCheck = std::string(options != nullptr ? options : "") + ":detect_leaks=0";
        const rlimit limit{1, 1};
        return ::setenv("ASAN_OPTIONS", withoutLeakCheck.c_str(), 1) == 0 && ::setrlimit(RLIMIT_NPROC, &limit) == 0;
      },
      cli);
}

#endif

// A real disk fault, not one made through the file-system seam: the file size
// limit stops the writing of b.cmd's new content partway through.
TEST_F(FaultInjectionTest, WriteBeyondTheFileSizeLimitFailsMidwayAndLeavesTheFileWhole) {
#ifdef _WIN32
  GTEST_SKIP() << "needs a forked child with POSIX resource limits";
#else
  std::string big;
  for (int line = 0; line < 20'000; ++line)
    big += "line = " + std::to_string(line) + "\n";  // LF only: grows by a CR a line
  WriteBytes(At("b.cmd"), big);
  const ChildRun run = RunCliWithFileSizeLimit({"convert", folder_.path().string()}, big.size() + 4096);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.err.find(At("b.cmd").string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(std::make_error_code(std::errc::file_too_large).message()), std::string::npos) << run.err;
  EXPECT_EQ(ReadBytes(At("a.cmd")), kOriginal);
  EXPECT_TRUE(ReadBytes(At("b.cmd")) == big);
  EXPECT_EQ(ReadBytes(At("c.cmd")), kOriginal);
  EXPECT_TRUE(LatestCopies(folder_.path()).empty());
  EXPECT_TRUE(Generations(folder_.path()).empty());
  EXPECT_FALSE(fs::exists(TemporaryPathFor(At("b.cmd"))));
#endif
}

// A character converts on the thread that asks for it: where the system
// allows no thread at all, a large file converts all the same.
TEST_F(FaultInjectionTest, WithoutThreadsALargeFileConvertsTheSame) {
#ifdef _WIN32
  GTEST_SKIP() << "needs a forked child with POSIX resource limits";
#else
  std::string big;
  for (int line = 0; line < 20'000; ++line) big += "trigger1 = var " + std::to_string(line % 50) + " =>  1\r\n";
  WriteBytes(At("b.cmd"), big);
  TemporaryFolder expected;
  for (const char* name : {"a.cmd", "b.cmd", "c.cmd"}) fs::copy_file(At(name), expected.path() / name);
  ASSERT_TRUE(RunConversion(expected.path()).converted());
  fs::permissions(folder_.path(), fs::perms::all);  // the unprivileged user converts it
  for (const auto& entry : fs::directory_iterator(folder_.path())) fs::permissions(entry.path(), fs::perms::all);

  const ChildRun run = RunCliWithoutThreads({"convert", folder_.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* name : {"a.cmd", "b.cmd", "c.cmd"}) {
    EXPECT_TRUE(ReadBytes(At(name)) == ReadBytes(expected.path() / name)) << name;
  }
  EXPECT_TRUE(ReadBytes(At("Backup/b.cmd")) == big);
#endif
}

}  // namespace
