/*
 * Runs the command line inside the test process on small characters written to temporary folders,
 * and checks the exit code, both output streams and the files left behind. A typical test writes a
 * character, takes a snapshot of its files, runs commands in the order a user would and compares
 * the snapshots. ReadTree snapshots take in Backup, to prove that nothing was written;
 * CharacterFiles leaves Backup out, to compare the character alone. Messages are expected in
 * Portuguese, the language of a run that names none. Patches are also applied with the system's
 * patch program, and those tests are skipped where it is missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <cstdlib>
#include <regex>

#include <nlohmann/json.hpp>

#include "cli/cli_app.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/run/journal.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::cli;
using namespace quindral::testing;

// What a run gives back. The two streams stay apart because tests also check which of them a text
// went to.
struct CliRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Leaves colour and language at RunCli's defaults and does not change the current folder, so tests
// pass folders by their path under a TemporaryFolder. Nothing is put in front of `arguments`: the
// first one is already the subcommand or an option.
CliRun RunQuindralCli(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = RunCli(arguments, out, err);
  // Filled by position, so the order must follow the members of CliRun.
  return {exitCode, out.str(), err.str()};
}

// A small character: a definition file, an animation with a swapped action and a state file.
void WriteCharacter(const fs::path& folder) {
  // Without a mugenversion line the character counts as neither converted nor in the newer syntax,
  // so a first convert needs no --force.
  WriteBytes(folder / "hero.def", "[Info]\r\nname = \"Hero\"\r\n");
  WriteBytes(folder / "hero.air", "[Begin Action 5051]\r\n5051,0, 0,0, 5\r\n");
  // This file ends its lines with LF and the other two with CR LF, so comparing bytes covers both.
  // Each of the three files has one line to change, hence the "3 arquivos" and "3 linhas" in the
  // expected texts.
  WriteBytes(folder / "hero.cns", "[Statedef 0]\ntype = S\nvelset = 0 , 0\n");
}

// The character's files by name, without its copies. Only a Backup directly under `folder` is left
// out: in a root that holds x/hero, the key "x/hero/Backup/hero.cns" would stay. Pass the
// character's own folder.
std::map<std::string, std::string> CharacterFiles(const fs::path& folder) {
  auto tree = ReadTree(folder);
  std::erase_if(tree, [](const auto& entry) { return entry.first.starts_with("Backup/"); });
  return tree;
}

// Two equal folders, one previewed and one converted: applying the preview's patch to the first
// must give the bytes that converting gave the second.
TEST(CliTest, DryRunWritesNothingAndItsDiffGivesTheRealOutput) {
  TemporaryFolder previewed;
  TemporaryFolder converted;
  WriteCharacter(previewed.path());
  WriteCharacter(converted.path());
  // Taken with ReadTree, so that a Backup made by the preview would show as a difference.
  const auto before = ReadTree(previewed.path());

  const CliRun preview = RunQuindralCli({"convert", "--dry-run", "--patch", previewed.path().string()});
  ASSERT_EQ(preview.exitCode, kExitSuccess) << preview.err;
  EXPECT_EQ(ReadTree(previewed.path()), before);
  // With a single folder, files are named from that folder itself, with nothing between "b/" and
  // the file.
  EXPECT_NE(preview.out.find("+++ b/hero.air"), std::string::npos);
  // The patch has stdout to itself; the summary goes to stderr.
  EXPECT_EQ(preview.err.rfind(previewed.path().string() + ": 3 arquivos a converter, 3 linhas alteradas;", 0), 0u)
      << preview.err;
  ASSERT_EQ(RunQuindralCli({"convert", converted.path().string()}).exitCode, kExitSuccess);

  // Placed after the checks that do not need patch, so those are still made where it is missing.
  if (std::system("patch --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "patch is not installed";
  const std::string& diff = preview.out;
  WriteBytes(previewed.path() / "preview.diff", diff);
  // --binary keeps the CR LF line ends, and -p1 strips the "a/" or "b/" in front of each name. The
  // shell opens the diff before patch enters the folder given to -d, hence its full path.
  const std::string command = "patch --binary --quiet -p1 -d '" + previewed.path().string() + "' < '" +
                              (previewed.path() / "preview.diff").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Left in place, the diff would count as one more file of the character and the comparison would
  // fail.
  fs::remove(previewed.path() / "preview.diff");
  EXPECT_EQ(CharacterFiles(previewed.path()), CharacterFiles(converted.path()));
}

// A check reads and never writes: no Backup, no lock, every byte as it was.
TEST(CliTest, CheckLeavesTheFolderAsItWas) {
  TemporaryFolder folder;
  WriteCharacter(folder.path());
  // A second character one level down, for --recursive to find.
  CopyTree(SourceDir() / "examples/aurora", folder.path() / "aurora");
  const auto before = ReadTree(folder.path());
  const CliRun run = RunQuindralCli({"check", "--recursive", folder.path().string()});
  // The check may find problems in the characters and exit with a failure, which is no concern
  // here. A usage error is ruled out because such a run would leave the folder untouched without
  // having checked anything.
  EXPECT_NE(run.exitCode, kExitUsage) << run.err;
  EXPECT_EQ(ReadTree(folder.path()), before);
  // Looked for by name, so that even an empty Backup folder would be noticed, whatever ReadTree
  // lists.
  EXPECT_FALSE(fs::exists(folder.path() / "Backup"));
  EXPECT_FALSE(fs::exists(folder.path() / "aurora/Backup"));
}

// A patch of several folders names each file from the folder that holds them all: one `patch -p1`
// there gives what converting them would, for folders with the same name in different places too.
TEST(CliTest, APatchOfSeveralFoldersAppliesFromTheFolderThatHoldsThem) {
  if (std::system("patch --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "patch is not installed";
  TemporaryFolder previewed;
  TemporaryFolder converted;
  // Loops over pointers, so both roots get the same files without copying a TemporaryFolder.
  for (const TemporaryFolder* root : {&previewed, &converted}) {
    WriteCharacter(root->path() / "x" / "hero");
    WriteCharacter(root->path() / "y" / "hero");
    // Only y/hero has this file, so the two folders named hero differ. Its line ends in a lone CR,
    // which the patch must carry too.
    WriteBytes(root->path() / "y" / "hero" / "hero.cmd", "x  =>  1\r");
  }
  const auto before = ReadTree(previewed.path());
  // The second folder is given with a closing slash, which must not change the names in the patch.
  const std::vector<std::string> folders{(previewed.path() / "x" / "hero").string(),
                                         (previewed.path() / "y" / "hero/").string()};
  const CliRun preview = RunQuindralCli({"convert", "--dry-run", "--patch", folders[0], folders[1]});
  ASSERT_EQ(preview.exitCode, kExitSuccess) << preview.err;
  EXPECT_EQ(ReadTree(previewed.path()), before);
  // The line feeds around the text make it match a whole line. The folder that holds both is the
  // root, so x/hero/hero.air keeps its "x/hero/" and cannot be mistaken for the one under y.
  EXPECT_NE(preview.out.find("\n+++ b/x/hero/hero.air\n"), std::string::npos) << preview.out;
  EXPECT_NE(preview.out.find("\n+++ b/y/hero/hero.cmd\n"), std::string::npos) << preview.out;
  ASSERT_EQ(RunQuindralCli(
                {"convert", (converted.path() / "x" / "hero").string(), (converted.path() / "y" / "hero").string()})
                .exitCode,
            kExitSuccess);

  // Kept beside the patched folder and not in it, under a name taken from the temporary folder so
  // that it is not shared with another.
  const fs::path diff = previewed.path().parent_path() / (previewed.path().filename().string() + ".diff");
  WriteBytes(diff, preview.out);
  const std::string command =
      "cd '" + previewed.path().string() + "' && patch --binary --quiet -p1 < '" + diff.string() + "'";
  // The result is held until the diff is removed: a failing ASSERT leaves the test at once, and
  // the diff lies outside the folders that are cleaned up.
  const int patched = std::system(command.c_str());
  fs::remove(diff);
  ASSERT_EQ(patched, 0);
  // Compared one character at a time, because CharacterFiles leaves out Backup only at the top of
  // the folder it gets.
  for (const char* folder : {"x/hero", "y/hero"}) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(CharacterFiles(previewed.path() / folder), CharacterFiles(converted.path() / folder));
  }
}

// A link to a folder named beside the folder is the same folder: converted once, not twice at once.
TEST(CliTest, AFolderAndALinkToItAreConvertedOnce) {
  TemporaryFolder root;
  WriteCharacter(root.path() / "hero");
  std::error_code error;
  // The target "hero" is relative to the link's own folder. The error code form does not throw, so
  // a system that refuses links skips the test.
  fs::create_directory_symlink("hero", root.path() / "link", error);
  if (error) GTEST_SKIP() << "no symbolic link here: " << error.message();
  const CliRun run = RunQuindralCli({"convert", (root.path() / "hero").string(), (root.path() / "link").string()});
  EXPECT_EQ(run.exitCode, kExitSuccess) << run.err;
  // Converting through the link as well would find the character already converted and print a
  // refusal here.
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.find("link"), std::string::npos) << run.out;
  // Each conversion leaves one generation, so one generation means one conversion.
  EXPECT_EQ(Generations(root.path() / "hero").size(), 1u);
}

// A restore undoes the latest conversion; the files it replaced stay in Backup.
TEST(CliTest, RestoreUndoesTheLatestConversionAndKeepsWhatItReplaced) {
  TemporaryFolder folder;
  WriteCharacter(folder.path());
  // No Backup exists yet, so this whole tree can later be compared with CharacterFiles.
  const auto original = ReadTree(folder.path());
  ASSERT_EQ(RunQuindralCli({"convert", folder.path().string()}).exitCode, kExitSuccess);
  const auto converted = CharacterFiles(folder.path());

  const CliRun restore = RunQuindralCli({"restore", folder.path().string()});
  ASSERT_EQ(restore.exitCode, kExitSuccess) << restore.err;
  EXPECT_EQ(CharacterFiles(folder.path()), original);
  EXPECT_NE(restore.out.find("3 arquivos restaurados (desfeita: "), std::string::npos) << restore.out;
  std::size_t kept = 0;
  // Generations gives each generation's name with its files. The suffix picks those made by a
  // restore, and their files must be the converted ones byte for byte.
  for (const auto& [name, files] : Generations(folder.path())) {
    if (name.ends_with(" restauração")) kept += files == converted ? 1 : 0;
  }
  EXPECT_EQ(kept, 1u) << "the converted files are kept";

  // Nothing is left to undo; converting again needs no --force.
  const CliRun again = RunQuindralCli({"restore", folder.path().string()});
  // The generation that the restore made is not a conversion, so a second restore finds nothing to
  // undo and must not bring the converted files back.
  EXPECT_EQ(again.exitCode, kExitFailure);
  EXPECT_EQ(again.err, "quindral-cli: " + folder.path().string() + ": não há conversão a desfazer em Backup\n");
  EXPECT_EQ(CharacterFiles(folder.path()), original);
  // Restoring also put back hero.def without the mark of a conversion, so the character is not
  // refused.
  ASSERT_EQ(RunQuindralCli({"convert", folder.path().string()}).exitCode, kExitSuccess);
  EXPECT_EQ(CharacterFiles(folder.path()), converted);
}

// A folder named twice is restored once: a second restore would undo the conversion before too.
TEST(CliTest, AFolderNamedTwiceIsRestoredOnce) {
  TemporaryFolder folder;
  WriteCharacter(folder.path());
  ASSERT_EQ(RunQuindralCli({"convert", folder.path().string()}).exitCode, kExitSuccess);
  // The state between the two conversions. One restore leads here; a second would go on to the
  // files as first written.
  const auto once = CharacterFiles(folder.path());
  ASSERT_EQ(RunQuindralCli({"convert", "--force", folder.path().string()}).exitCode, kExitSuccess);
  // The same folder spelled in two ways, plain and with "/." at the end, so comparing the text of
  // the arguments would not be enough.
  const CliRun restore = RunQuindralCli({"restore", folder.path().string(), (folder.path() / ".").string()});
  EXPECT_EQ(restore.exitCode, kExitSuccess) << restore.err;
  EXPECT_EQ(CharacterFiles(folder.path()), once);
}

// Three conversions with edits between them: restore twice undoes two; --original goes back to the start.
TEST(CliTest, RestoreWalksBackThroughEveryConversion) {
  TemporaryFolder folder;
  WriteCharacter(folder.path());
  const fs::path cns = folder.path() / "hero.cns";
  const auto original = CharacterFiles(folder.path());
  std::vector<std::map<std::string, std::string>> before;  // the files before each run
  for (int run = 0; run < 3; ++run) {
    // An edit before the second and third runs makes each starting state different, so a restore
    // that picks the wrong generation is noticed. The first run starts from the original files, so
    // before[0] equals `original`.
    if (run > 0) WriteBytes(cns, ReadBytes(cns) + "; edited before run " + std::to_string(run) + "\r\n");
    before.push_back(CharacterFiles(folder.path()));
    // From the second run on the character is already converted, and only --force lets it through.
    ASSERT_EQ(RunQuindralCli({"convert", "--force", folder.path().string()}).exitCode, kExitSuccess);
  }
  const CliRun list = RunQuindralCli({"restore", "--list", folder.path().string()});
  ASSERT_EQ(list.exitCode, kExitSuccess) << list.err;
  EXPECT_NE(list.out.find(": 3 gerações em "), std::string::npos) << list.out;
  // The files of a generation are listed in alphabetical order.
  EXPECT_NE(list.out.find(" conversão: hero.air, hero.cns, hero.def\n"), std::string::npos) << list.out;

  ASSERT_EQ(RunQuindralCli({"restore", folder.path().string()}).exitCode, kExitSuccess);
  EXPECT_EQ(CharacterFiles(folder.path()), before[2]);
  // The first restore added a generation of its own, which this one must pass over to reach the
  // second conversion and before[1].
  ASSERT_EQ(RunQuindralCli({"restore", folder.path().string()}).exitCode, kExitSuccess);
  EXPECT_EQ(CharacterFiles(folder.path()), before[1]);
  ASSERT_EQ(RunQuindralCli({"restore", "--original", folder.path().string()}).exitCode, kExitSuccess);
  EXPECT_EQ(CharacterFiles(folder.path()), original);
}

// A file whose copies are gone from Backup is named, the others restored, and the exit code says it.
TEST(CliTest, APartialRestoreNamesTheFileItCouldNotRestoreAndFails) {
  TemporaryFolder folder;
  WriteCharacter(folder.path());
  ASSERT_EQ(RunQuindralCli({"convert", folder.path().string()}).exitCode, kExitSuccess);
  const std::string converted = ReadBytes(folder.path() / "hero.cns");
  // Removes every copy of hero.cns under Backup, at its top and inside the generation, so none is
  // left to fall back on.
  for (const auto& entry : fs::recursive_directory_iterator(folder.path() / "Backup")) {
    if (entry.path().filename() == "hero.cns") fs::remove(entry.path());
  }
  const CliRun restore = RunQuindralCli({"restore", "--original", folder.path().string()});
  EXPECT_EQ(restore.exitCode, kExitFailure);
  // The missing copy does not hold back the other two of the three files.
  EXPECT_NE(restore.out.find(": 2 arquivos restaurados"), std::string::npos) << restore.out;
  EXPECT_NE(restore.err.find((folder.path() / "hero.cns").string() + ": não foi possível restaurar: a cópia "),
            std::string::npos)
      << restore.err;
  EXPECT_NE(restore.err.find("não está mais em Backup"), std::string::npos) << restore.err;
  // The file that could not be restored stays as converted, neither emptied nor removed.
  EXPECT_EQ(ReadBytes(folder.path() / "hero.cns"), converted);
}

// Going back to the originals when the files already are them writes nothing: no generation, nothing replaced.
TEST(CliTest, ARestoreToTheOriginalsWritesNothingWhenTheFilesAreAlreadyThem) {
  TemporaryFolder folder;
  WriteCharacter(folder.path());
  const auto original = CharacterFiles(folder.path());
  const std::string unchanged =
      folder.path().string() + ": os arquivos já estão como os originais; nada foi alterado\n";
  ASSERT_EQ(RunQuindralCli({"convert", folder.path().string()}).exitCode, kExitSuccess);
  ASSERT_EQ(RunQuindralCli({"restore", "--original", folder.path().string()}).exitCode, kExitSuccess);
  // Takes in Backup after the first restore, so a generation added by the second would show.
  const auto restored = ReadTree(folder.path());
  const CliRun again = RunQuindralCli({"restore", "--original", folder.path().string()});
  EXPECT_EQ(again.exitCode, kExitSuccess) << again.err;
  EXPECT_EQ(again.out, unchanged);
  EXPECT_EQ(ReadTree(folder.path()), restored);

  // Converted again, then put back by hand: the files are compared with the originals, not with the history.
  ASSERT_EQ(RunQuindralCli({"convert", folder.path().string()}).exitCode, kExitSuccess);
  // The latest conversion still stands in Backup, but every file now holds its original bytes. A
  // decision taken from the history alone would restore them again.
  for (const auto& [name, bytes] : original) WriteBytes(folder.path() / name, bytes);
  const auto byHand = ReadTree(folder.path());
  const CliRun json = RunQuindralCli({"restore", "--original", "--json", folder.path().string()});
  EXPECT_EQ(json.exitCode, kExitSuccess) << json.err;
  // value gives an empty text when "status" is missing, so the test fails with the line shown
  // instead of stopping on an exception.
  EXPECT_EQ(nlohmann::json::parse(json.out).value("status", ""), "unchanged") << json.out;
  EXPECT_EQ(ReadTree(folder.path()), byHand);

  // One byte away from its original, a file is restored, and the others with it.
  WriteBytes(folder.path() / "hero.cns", original.at("hero.cns") + " ");
  const CliRun changed = RunQuindralCli({"restore", "--original", folder.path().string()});
  EXPECT_EQ(changed.exitCode, kExitSuccess) << changed.err;
  // Only hero.cns differs, yet 3 files are counted: one difference is enough to restore the whole
  // set.
  EXPECT_NE(changed.out.find(": 3 arquivos restaurados"), std::string::npos) << changed.out;
  EXPECT_EQ(CharacterFiles(folder.path()), original);
}

// The originals are those the manifest lists: a file as a copy changed in Backup since is not taken for one.
TEST(CliTest, AFileAsAChangedCopyIsNotTakenForItsOriginal) {
  TemporaryFolder folder;
  WriteCharacter(folder.path());
  ASSERT_EQ(RunQuindralCli({"convert", folder.path().string()}).exitCode, kExitSuccess);
  const std::string edited = "[Statedef 0]\r\n; edited\r\n";
  for (const auto& [name, files] : Generations(folder.path())) {
    // The generation's name holds accented letters in UTF-8, which Windows would misread if a path
    // were made straight from the narrow string.
    WriteBytes(folder.path() / "Backup" / quindral::conversion::PathFromUtf8(name) / "hero.cns", edited);
  }
  // File and stored copy now agree, so comparing the two alone would report that nothing needs
  // restoring.
  WriteBytes(folder.path() / "hero.cns", edited);
  const auto before = ReadTree(folder.path());
  const CliRun restore = RunQuindralCli({"restore", "--original", folder.path().string()});
  EXPECT_EQ(restore.exitCode, kExitFailure);
  // No file is restored here: the reason goes to the error stream under the folder's name, and the
  // tree must stay as it was before the run.
  EXPECT_EQ(restore.out, "");
  EXPECT_TRUE(restore.err.starts_with("quindral-cli: " + folder.path().string() + ": ")) << restore.err;
  EXPECT_NE(restore.err.find("a cópia foi alterada depois de guardada"), std::string::npos) << restore.err;
  EXPECT_EQ(ReadTree(folder.path()), before);
}

// A partial restore in JSON Lines names the files put back and, apart, those that could not be, with why.
TEST(CliTest, APartialRestoreInJsonNamesWhatCameBackAndWhatDidNot) {
  TemporaryFolder folder;
  WriteCharacter(folder.path());
  ASSERT_EQ(RunQuindralCli({"convert", folder.path().string()}).exitCode, kExitSuccess);
  // Taken before the restore, while the conversion's generation is the only one; afterwards the
  // restore's own stands beside it.
  const std::string generation = Generations(folder.path()).begin()->first;
  for (const auto& entry : fs::recursive_directory_iterator(folder.path() / "Backup")) {
    if (entry.path().filename() == "hero.cns") fs::remove(entry.path());
  }
  const CliRun restore = RunQuindralCli({"restore", "--json", folder.path().string()});
  EXPECT_EQ(restore.exitCode, kExitFailure);
  EXPECT_NE(restore.err.find("não está mais em Backup"), std::string::npos) << restore.err;
  // Parsing the whole output also proves that it holds a single JSON line, since a second one
  // would make parse throw.
  const nlohmann::json line = nlohmann::json::parse(restore.out);
  EXPECT_EQ(line["folder"], folder.path().string());
  EXPECT_EQ(line["status"], "partial");
  EXPECT_EQ(line["restored"], nlohmann::json({"hero.air", "hero.def"}));
  EXPECT_EQ(line["undone"], nlohmann::json({generation}));
  // Names the generation that keeps the converted files which the restore replaced.
  EXPECT_TRUE(line.value("replaced", "").ends_with(" restauração")) << line;
  // ASSERT, because the lines below read element 0 and need it to exist.
  ASSERT_EQ(line["notRestored"].size(), 1u) << line;
  EXPECT_EQ(line["notRestored"][0]["file"], "hero.cns");
  EXPECT_NE(line["notRestored"][0].value("failure", "").find("não está mais em Backup"), std::string::npos) << line;
}

// A restore that first deals with an interrupted change says so, as a conversion does.
TEST(CliTest, ARestoreSaysWhatItDidAboutAnInterruptedChange) {
  TemporaryFolder folder;
  WriteCharacter(folder.path());
  const auto original = CharacterFiles(folder.path());
  ASSERT_EQ(RunQuindralCli({"convert", folder.path().string()}).exitCode, kExitSuccess);
  const std::string interrupted = "0002 2026-12-24 12-52-23 conversão";
  // A copy cut short, in a generation that no finished conversion made.
  WriteBytes(folder.path() / "Backup" / quindral::conversion::PathFromUtf8(interrupted) / "hero.cns", "half a co");
  // A journal in its writing phase that names that generation is what a change stopped halfway
  // leaves. JournalText builds it, so the test does not repeat the format.
  WriteBytes(folder.path() / "Backup" / ".quindral-journal",
             quindral::conversion::JournalText(
                 {quindral::conversion::Journal::Phase::Writing, interrupted, true, {}, {}, {}, {}}));
  const CliRun restore = RunQuindralCli({"restore", folder.path().string()});
  ASSERT_EQ(restore.exitCode, kExitSuccess) << restore.err;
  EXPECT_NE(restore.out.find(folder.path().string() + ": uma conversão interrompida foi desfeita\n"), std::string::npos)
      << restore.out;
  // Two things were undone in one run: the interrupted change first, then the finished conversion
  // before it. Stopping after the first would leave the converted files.
  EXPECT_EQ(CharacterFiles(folder.path()), original);
  // The unfinished generation is gone, so a later restore cannot take it for a conversion to undo.
  EXPECT_FALSE(fs::exists(folder.path() / "Backup" / quindral::conversion::PathFromUtf8(interrupted)));
}

// The refusal must leave Backup alone as well as the files, hence the whole trees. After --force
// the tree has to differ.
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
// conversion: refused like a converted one, in a batch too.
TEST(CliTest, ACharacterInTheNewerSyntaxIsRefusedUnlessForced) {
  TemporaryFolder root;
  const fs::path newer = root.path() / "newer";
  WriteBytes(newer / "hero.def", "[Info]\r\nname = \"Hero\"\r\nmugenversion = 11,29,2000 ; released\r\n");
  WriteBytes(newer / "hero.cns", "x  =>  1\r\n");
  const auto before = ReadTree(newer);

  const CliRun single = RunQuindralCli({"convert", newer.string()});
  EXPECT_EQ(single.exitCode, kExitFailure);
  // The version is quoted as the file has it, without the "; released" comment that follows on the
  // same line.
  EXPECT_EQ(single.err, "quindral-cli: " + newer.string() +
                            ": este personagem já usa a sintaxe nova (mugenversion = 11,29,2000); use --force para "
                            "converter assim mesmo\n");
  EXPECT_EQ(ReadTree(newer), before);

  WriteCharacter(root.path() / "old");
  const CliRun batch = RunQuindralCli({"convert", "-r", root.path().string()});
  // One refused character is enough for a failing exit code, although the other was converted.
  EXPECT_EQ(batch.exitCode, kExitFailure) << batch.err;
  EXPECT_NE(batch.out.find("Resumo de 2 personagens: 1 convertido, 1 recusado, 0 com erro"), std::string::npos)
      << batch.out;
  EXPECT_EQ(ReadTree(newer), before);

  EXPECT_EQ(RunQuindralCli({"convert", "--force", newer.string()}).exitCode, kExitSuccess);
  // The forced run converts for real: "x  =>  1" becomes "x >= 1", and the line keeps its CR LF.
  EXPECT_EQ(ReadBytes(newer / "hero.cns"), "x >= 1\r\n");
}

// Three characters, one nested deeper and one that cannot be converted, plus a folder that is no
// character. The failing one must not stop the others, and the summary counts 3: two converted and
// one failed.
TEST(CliTest, BatchConvertsEveryCharacterAndReportsTheFailingOne) {
  TemporaryFolder root;
  WriteCharacter(root.path() / "alpha");
  WriteCharacter(root.path() / "group" / "beta");
  WriteCharacter(root.path() / "broken");
  // A plain file where the Backup folder should go, so no copies can be kept and this character
  // fails.
  WriteBytes(root.path() / "broken" / "Backup", "a plain file");
  // Without a .def file this folder is no character and stays out of the count.
  WriteBytes(root.path() / "not-a-character" / "readme.txt", "");

  const CliRun batch = RunQuindralCli({"convert", "--recursive", root.path().string()});
  EXPECT_EQ(batch.exitCode, kExitFailure);
  EXPECT_NE(batch.out.find((root.path() / "alpha").string() + ": 3 arquivos convertidos"), std::string::npos)
      << batch.out;
  EXPECT_NE(batch.out.find((root.path() / "group" / "beta").string() + ": 3 arquivos convertidos"), std::string::npos);
  EXPECT_NE(batch.err.find((root.path() / "broken" / "Backup").string()), std::string::npos) << batch.err;
  EXPECT_NE(batch.out.find("Resumo de 3 personagens: 2 convertidos, 0 recusados, 1 com erro;"), std::string::npos);
  EXPECT_TRUE(fs::exists(root.path() / "group" / "beta" / "Backup" / "hero.cns"));
  EXPECT_FALSE(fs::exists(root.path() / "alpha" / "Backup" / "Backup"));

  // A second batch refuses the converted characters and never enters their Backup folders.
  const CliRun second = RunQuindralCli({"convert", "-r", (root.path() / "group").string()});
  EXPECT_EQ(second.exitCode, kExitFailure);
  EXPECT_EQ(second.out, "");
  EXPECT_EQ(second.err, "quindral-cli: " + (root.path() / "group" / "beta").string() +
                            ": este personagem já foi convertido; use --force para converter de novo\n");
}

// The manual page and the bash completion are written by hand: they must keep up with the options.
// Lines that rules keep as written are shown with their numbers, for the user to check by hand.
TEST(CliTest, APreviewListsTheLinesKeptAsWritten) {
  TemporaryFolder root;
  const fs::path hero = root.path() / "hero";
  // Of these four lines, the second and fourth are kept as written and one of the others changes.
  // There is no .def file: a folder named directly, without -r, is converted all the same.
  WriteBytes(hero / "hero.cns",
             "type = ChangeState\r\nvalue = 130 + (statetype = C)\r\nsparkno = 0,8\r\ntrigger1 = !Ctrl\r\n");
  const CliRun run = RunQuindralCli({"convert", "--dry-run", hero.string()});
  EXPECT_EQ(run.exitCode, kExitSuccess) << run.err;
  // The numbers are positions in the file, counted from 1. The name begins with the folder's own,
  // hero.
  EXPECT_NE(run.out.find("hero/hero.cns: 2 linhas mantidas como estavam, para conferir à mão:\n"
                         "  2: value = 130 + (statetype = C)\n"
                         "  4: trigger1 = !Ctrl\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("  hero.cns: 1 linha alterada, 2 mantidas como estavam\n"), std::string::npos) << run.out;
}

TEST(CliTest, TheManualPageAndTheCompletionNameEveryOptionOfTheHelp) {
  std::string manual = ReadBytes(SourceDir() / "src/cli/quindral-cli.1");
  // Dropping the backslash leaves `at` on the hyphen, so the search goes on from there: "\-\-json"
  // ends as "--json", the form used in the help.
  for (std::size_t at = manual.find("\\-"); at != std::string::npos; at = manual.find("\\-", at)) {
    manual.erase(at, 1);  // roff writes a hyphen as \-
  }
  const std::string completion = ReadBytes(SourceDir() / "src/cli/quindral-cli.bash");
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--help"}, {"convert", "--help"}, {"check", "--help"}, {"restore", "--help"}}) {
    // Needs a name of its own: the regex iterator below keeps pointing into this text while it
    // runs.
    const std::string help = RunQuindralCli(arguments).out;
    // A subcommand's options are completed in its own case of the completion.
    std::string completed = completion;
    if (arguments.size() > 1) {
      // Finds the subcommand's label in the script, for instance "    convert)" on a line of its
      // own. The part up to the next ";;" is its case, so an option completed only for another
      // subcommand does not count.
      const std::size_t begin = completion.find("    " + arguments.front() + ")\n");
      ASSERT_NE(begin, std::string::npos) << arguments.front();
      completed = completion.substr(begin, completion.find(";;", begin) - begin);
    }
    // Matches long options wherever the help names them, in the list or inside a description; from
    // "-h,--help" it takes "--help".
    const std::regex option("--[a-z-]+");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it) {
      SCOPED_TRACE(arguments.front() + " " + it->str());
      EXPECT_NE(manual.find(it->str()), std::string::npos);
      EXPECT_NE(completed.find(it->str()), std::string::npos);
    }
  }
}

}  // namespace
