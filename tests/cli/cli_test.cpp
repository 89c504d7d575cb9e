#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include <cstdlib>
#include <fstream>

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
  EXPECT_EQ(run.out, quindral::conversion::CompletionMessage(first.path()) + "\na.cmd: 1 linha alterada\n" +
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

// A small character: a definition file, an animation with a swapped action and a state file.
void WriteCharacter(const fs::path& folder) {
  WriteBytes(folder / "hero.def", "[Info]\r\nname = \"Hero\"\r\n");
  WriteBytes(folder / "hero.air", "[Begin Action 5051]\r\n5051,0, 0,0, 5\r\n");
  WriteBytes(folder / "hero.cns", "[Statedef 0]\ntype = S\nvelset = 0 , 0\n");
}

std::map<std::string, std::string> CharacterFiles(const fs::path& folder) {
  auto tree = ReadTree(folder);
  std::erase_if(tree, [](const auto& entry) { return entry.first.starts_with("Backup/"); });
  return tree;
}

TEST(CliTest, DryRunWritesNothingAndItsDiffGivesTheRealOutput) {
  TemporaryFolder previewed;
  TemporaryFolder converted;
  WriteCharacter(previewed.path());
  WriteCharacter(converted.path());
  const auto before = ReadTree(previewed.path());

  const CliRun preview = RunQuindralCli({"convert", "--dry-run", previewed.path().string()});
  ASSERT_EQ(preview.exitCode, kExitSuccess) << preview.err;
  EXPECT_EQ(ReadTree(previewed.path()), before);
  EXPECT_NE(preview.out.find("+++ b/hero.air"), std::string::npos);
  EXPECT_NE(preview.out.find("Prévia: 3 arquivos"), std::string::npos) << preview.out;
  ASSERT_EQ(RunQuindralCli({"convert", converted.path().string()}).exitCode, kExitSuccess);

  if (std::system("patch --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "patch is not installed";
  const std::string diff = preview.out.substr(0, preview.out.rfind("Prévia:"));
  WriteBytes(previewed.path() / "preview.diff", diff);
  const std::string command = "patch --binary --quiet -p1 -d '" + previewed.path().string() + "' < '" +
                              (previewed.path() / "preview.diff").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  fs::remove(previewed.path() / "preview.diff");
  EXPECT_EQ(CharacterFiles(previewed.path()), CharacterFiles(converted.path()));
}

TEST(CliTest, RestoreAfterConvertGivesBackTheOriginalBytesAndCanBeUndone) {
  TemporaryFolder folder;
  WriteCharacter(folder.path());
  const auto original = ReadTree(folder.path());
  ASSERT_EQ(RunQuindralCli({"convert", folder.path().string()}).exitCode, kExitSuccess);
  const auto converted = CharacterFiles(folder.path());

  const CliRun restore = RunQuindralCli({"restore", folder.path().string()});
  ASSERT_EQ(restore.exitCode, kExitSuccess) << restore.err;
  EXPECT_EQ(CharacterFiles(folder.path()), original);
  EXPECT_NE(restore.out.find("3 arquivos restaurados"), std::string::npos) << restore.out;

  ASSERT_EQ(RunQuindralCli({"restore", folder.path().string()}).exitCode, kExitSuccess);
  EXPECT_EQ(CharacterFiles(folder.path()), converted);
}

TEST(CliTest, AConvertedCharacterIsRefusedUnlessForced) {
  TemporaryFolder folder;
  WriteCharacter(folder.path());
  ASSERT_EQ(RunQuindralCli({"convert", folder.path().string()}).exitCode, kExitSuccess);
  const auto once = ReadTree(folder.path());

  const CliRun again = RunQuindralCli({"convert", folder.path().string()});
  EXPECT_EQ(again.exitCode, kExitFailure);
  EXPECT_NE(again.err.find("já foi convertido"), std::string::npos) << again.err;
  EXPECT_EQ(ReadTree(folder.path()), once);

  EXPECT_EQ(RunQuindralCli({"convert", "--force", folder.path().string()}).exitCode, kExitSuccess);
  EXPECT_NE(ReadTree(folder.path()), once);
}

// A character written for a release that reads the newer syntax needs no
// conversion: refused like a converted one, skipped and counted in a batch.
TEST(CliTest, ACharacterInTheNewerSyntaxIsRefusedUnlessForced) {
  TemporaryFolder root;
  const fs::path newer = root.path() / "newer";
  WriteBytes(newer / "hero.def", "[Info]\r\nname = \"Hero\"\r\nmugenversion = 11,29,2000 ; released\r\n");
  WriteBytes(newer / "hero.cns", "x  =>  1\r\n");
  const auto before = ReadTree(newer);

  const CliRun single = RunQuindralCli({"convert", newer.string()});
  EXPECT_EQ(single.exitCode, kExitFailure);
  EXPECT_EQ(single.err, "quindral-cli: " + newer.string() +
                            ": este personagem já usa a sintaxe nova (mugenversion = 11,29,2000); use --force para "
                            "converter assim mesmo\n");
  EXPECT_EQ(ReadTree(newer), before);

  WriteCharacter(root.path() / "old");
  const CliRun batch = RunQuindralCli({"convert", "-r", root.path().string()});
  EXPECT_EQ(batch.exitCode, kExitSuccess) << batch.err;
  EXPECT_NE(batch.out.find("Resumo: 1 convertidos, 1 já convertidos (pulados), 0 com erro"), std::string::npos)
      << batch.out;
  EXPECT_EQ(ReadTree(newer), before);

  EXPECT_EQ(RunQuindralCli({"convert", "--force", newer.string()}).exitCode, kExitSuccess);
  EXPECT_EQ(ReadBytes(newer / "hero.cns"), "x >= 1\r\n");
}

TEST(CliTest, BatchConvertsEveryCharacterAndReportsTheFailingOne) {
  TemporaryFolder root;
  WriteCharacter(root.path() / "alpha");
  WriteCharacter(root.path() / "group" / "beta");
  WriteCharacter(root.path() / "broken");
  WriteBytes(root.path() / "broken" / "Backup", "a plain file");
  WriteBytes(root.path() / "not-a-character" / "readme.txt", "");

  const CliRun batch = RunQuindralCli({"convert", "--recursive", root.path().string()});
  EXPECT_EQ(batch.exitCode, kExitFailure);
  EXPECT_NE(batch.out.find("convertido: " + (root.path() / "alpha").string()), std::string::npos) << batch.out;
  EXPECT_NE(batch.out.find("convertido: " + (root.path() / "group" / "beta").string()), std::string::npos);
  EXPECT_NE(batch.err.find((root.path() / "broken" / "Backup").string()), std::string::npos) << batch.err;
  EXPECT_NE(batch.out.find("Resumo: 2 convertidos, 0 já convertidos (pulados), 1 com erro"), std::string::npos);
  EXPECT_TRUE(fs::exists(root.path() / "group" / "beta" / "Backup" / "hero.cns"));
  EXPECT_FALSE(fs::exists(root.path() / "alpha" / "Backup" / "Backup"));

  // A second batch skips the converted characters and never enters their Backup folders.
  const CliRun second = RunQuindralCli({"convert", "-r", (root.path() / "group").string()});
  EXPECT_EQ(second.exitCode, kExitSuccess);
  EXPECT_NE(second.out.find("Resumo: 0 convertidos, 1 já convertidos (pulados), 0 com erro"), std::string::npos)
      << second.out;
}

}  // namespace
