#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"
#include "conversion/conversion_run.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::cli;
using namespace quindral::testing;

struct CliRun {
  int exitCode;
  std::string out;
  std::string err;
};

CliRun RunQuindralCli(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = RunCli(arguments, out, err);
  return {exitCode, out.str(), err.str()};
}

TEST(CliTest, ConvertsEachFolderAndPrintsTheCompletionMessage) {
  TemporaryFolder first;
  TemporaryFolder second;
  WriteBytes(first.path() / "a.cmd", "x  =>  1\n");
  const CliRun run = RunQuindralCli({"convert", first.path().string(), second.path().string()});
  EXPECT_EQ(run.exitCode, kExitSuccess);
  EXPECT_EQ(run.out, quindral::conversion::CompletionMessage(first.path()) + "\n" +
                         quindral::conversion::CompletionMessage(second.path()) + "\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadBytes(first.path() / "a.cmd"), "x >= 1\r\n");
  EXPECT_TRUE(fs::is_directory(second.path() / "Backup"));
}

TEST(CliTest, AFailingFolderIsReportedAndTheOthersStillConvert) {
  TemporaryFolder broken;
  TemporaryFolder fine;
  WriteBytes(broken.path() / "Backup", "a plain file");
  WriteBytes(fine.path() / "a.cmd", "x\n");
  const CliRun run = RunQuindralCli({"convert", broken.path().string(), fine.path().string()});
  EXPECT_EQ(run.exitCode, kExitFailure);
  EXPECT_EQ(run.err.rfind("quindral-cli: " + (broken.path() / "Backup").string() + ": ", 0), 0u) << run.err;
  EXPECT_EQ(ReadBytes(fine.path() / "a.cmd"), "x\r\n");
}

TEST(CliTest, UsageErrorsExitWithTwo) {
  TemporaryFolder folder;
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {}, {"convert"}, {"convert", (folder.path() / "absent").string()}, {"frobnicate"}, {"--bogus"}}) {
    const CliRun run = RunQuindralCli(arguments);
    EXPECT_EQ(run.exitCode, kExitUsage);
    EXPECT_EQ(run.err.rfind("quindral-cli: ", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(CliTest, HelpAndVersionGoToStandardOutput) {
  const CliRun help = RunQuindralCli({"--help"});
  EXPECT_EQ(help.exitCode, kExitSuccess);
  EXPECT_NE(help.out.find("convert"), std::string::npos);
  const CliRun convertHelp = RunQuindralCli({"convert", "--help"});
  EXPECT_EQ(convertHelp.exitCode, kExitSuccess);
  EXPECT_NE(convertHelp.out.find("FOLDER"), std::string::npos);
  const CliRun version = RunQuindralCli({"--version"});
  EXPECT_EQ(version.exitCode, kExitSuccess);
  EXPECT_EQ(version.out.rfind("quindral-cli 2.0", 0), 0u) << version.out;
}

}  // namespace
