// quindral-cli in English: the same runs as in Portuguese, every text translated, and the
// JSON Lines for scripts the same in both languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"
#include "cli_folders.hpp"
#include "folder_fixture.hpp"
#include "locale_environment.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::cli;
using namespace quindral::testing;
using quindral::words::Language;

// Expected text shared by the lone run and the batch, where a summary follows it. The lone run
// names the folder "m/hero/", yet the text has it without the closing slash.
const std::string kHeroConverted =
    "m/hero: 3 files converted, 3 lines changed; copies in m/hero/Backup\n"
    "  hero.def: 1 line changed\n"
    "  hero.air: 1 line changed\n"
    "  hero.cns: 1 line changed\n"
    "  check: 0 errors, 0 warnings\n";

// The first line starts with the program's bare name in every case; `command` only changes the
// hint. With "quindral-cli convert" the hint reads "Use quindral-cli convert --help to see the
// options."; the default serves an error met before any subcommand is known.
std::string UsageError(const std::string& problem, const std::string& command = "quindral-cli") {
  return "quindral-cli: " + problem + "\nUse " + command + " --help to see the options.\n";
}

// Each case runs in its own fresh folders, so their order does not matter: the batch case can
// convert m/hero although an earlier case did too. That batch counts 2 characters because only
// m/hero and m/done hold a .def file. In s/spaces, 1001 numbered lines and the velset line change
// only in blanks, which gives 1002; the line "x  =>  1" makes it 1003.
TEST(CliEnglishTest, OutputAndExitCodeOfEachCase) {
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    int exitCode;
    // Both streams are compared whole, so an empty string here means that nothing at all may be
    // printed there.
    std::string out;
    std::string err;
  } cases[] = {
      {"no subcommand", {}, kExitUsage, "", UsageError("missing the subcommand (convert, check or restore)")},
      {"a misspelt option",
       {"convert", "--dryrun", "m/hero"},
       kExitUsage,
       "",
       UsageError("unexpected argument: --dryrun (did you mean --dry-run?)", "quindral-cli convert")},
      {"no folder",
       {"restore"},
       kExitUsage,
       "",
       UsageError("missing the required argument FOLDER", "quindral-cli restore")},
      {"a bad colour mode",
       {"convert", "--color=sometimes", "m/hero"},
       kExitUsage,
       "",
       UsageError("invalid value for --color: sometimes (use auto, always or never)", "quindral-cli convert")},
      {"a patch without a dry run",
       {"convert", "--patch", "m/hero"},
       kExitUsage,
       "",
       UsageError("--patch only works together with --dry-run", "quindral-cli convert")},
      {"one folder", {"convert", "m/hero/"}, kExitSuccess, kHeroConverted, ""},
      {"a converted folder in a batch",
       {"convert", "-r", "m"},
       kExitFailure,
       kHeroConverted + "Summary of 2 characters: 1 converted, 1 refused, 0 failed; 3 files, 3 lines changed\n",
       "quindral-cli: m/done: this character was already converted; use --force to convert it again\n"},
      {"a missing folder",
       {"convert", "m/nope"},
       kExitFailure,
       "",
       "quindral-cli: m/nope: the folder does not exist\n"},
      {"a search that finds no character",
       {"convert", "-r", "m/cr"},
       kExitSuccess,
       "m/cr: no character folder (with a .def file) found\n",
       ""},
      {"blank-only lines counted",
       {"convert", "--dry-run", "-b", "-U", "0", "s/spaces"},
       kExitSuccess,
       "--- a/spaces/spaces.cns\n"
       "+++ b/spaces/spaces.cns\n"
       "@@ -1003,1 +1003,1 @@\n"
       "-x  =>  1\n"
       "+x >= 1\n"
       "spaces/spaces.cns: 1,002 lines only change blanks\n"
       "s/spaces: 1 file to convert, 1003 lines changed, 1 changes more than blanks; nothing was written\n"
       "  spaces.cns: 1003 lines changed\n"
       "  check: 0 errors, 0 warnings\n",
       ""},
      {"skipping what needs no conversion",
       {"convert", "-r", "--skip-converted", "m/done", "n"},
       kExitSuccess,
       "m/done: skipped, already converted\n"
       "n/newer: skipped, already uses the newer syntax (mugenversion = 1.0)\n"
       "Summary of 2 characters: 0 converted, 2 skipped, 0 refused, 0 failed; 0 files, 0 lines changed\n",
       ""},
      {"the generations of a folder",
       {"restore", "--list", "k/kept"},
       kExitSuccess,
       "k/kept: 1 generation in k/kept/Backup\n"
       "  2026-12-24 12-52-23 conversão: kept.def\n",
       ""},
      {"files already as their originals",
       {"restore", "--original", "u/same"},
       kExitSuccess,
       "u/same: the files are already as the originals; nothing was changed\n",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The language has to be given, as RunInFolders speaks Portuguese by default. With false for
    // colorOnAuto the expected texts can stay plain, without colour codes.
    const CliRun run = RunInFolders(c.arguments, false, Language::English);
    // EXPECT and not ASSERT: a case that fails still shows its other differences, and the later
    // cases still run.
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

TEST(CliEnglishTest, TheHelpWithCli11sOwnWordsInEnglish) {
  const CliRun run = RunInFolders({"restore", "--help"}, false, Language::English);
  // Compared to the last blank, so columns and wrapping count too. An exclusion shows on both
  // options it binds: --json says "not with --list", and --list names --json in turn.
  EXPECT_EQ(run.out,
            "Undoes the last conversion of each folder with the copies kept in Backup/\n"
            "Usage: quindral-cli restore [OPTIONS] FOLDER...\n"
            "\n"
            "Arguments:\n"
            "  FOLDER ... required         The character's folder\n"
            "\n"
            "Options:\n"
            "  -h,--help                   Shows this help and exits\n"
            "  --original                  Goes back to before the first conversion (undoes them all)\n"
            "                              (not with --list)\n"
            "  --list                      Shows the generations kept in Backup/, without restoring anything\n"
            "                              (not with --json or --original)\n"
            "  --json                      One JSON line per folder on the output, for scripts\n"
            "                              (not with --list)\n"
            "\n"
            "Exit codes: 0 all restored (or, with --original, already as the originals); 1 some folder\n"
            "failed (the others are handled all the same); 2 usage error.\n");
  // Asking for help is a success, unlike leaving out the subcommand.
  EXPECT_EQ(run.exitCode, kExitSuccess);
}

// What scripts read is the same whatever the language.
TEST(CliEnglishTest, JsonLinesAreTheSameInBothLanguages) {
  // One list for each subcommand. The first spells out its type so that the loop can deduce it for
  // the others, which are bare braces.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"convert", "--json", "m/hero", "m/cr"},
                                                    {"check", "--json", "m/hero", "n/newer"},
                                                    {"restore", "--json", "--original", "u/same"}}) {
    SCOPED_TRACE(arguments.front());
    const CliRun portuguese = RunInFolders(arguments);
    // Only standard output is compared, as messages on the error stream follow the language. Both
    // runs start from fresh folders; in a shared one the second would find m/hero already
    // converted.
    EXPECT_EQ(RunInFolders(arguments, false, Language::English).out, portuguese.out);
  }
}

#ifndef _WIN32
// The program itself takes its language from the environment, as gettext would (LANG is the usual way
// on POSIX systems; Windows sets none of these variables).
TEST(CliEnglishTest, TheProgramSpeaksTheLanguageItsEnvironmentAsksFor) {
  // A null pointer stands for a variable without a value in that case. With none of them set, the
  // program speaks Portuguese.
  const struct {
    // A list in order of preference, which wins over LANG: "de:en" passes over German and settles
    // on English, though LANG asks for French.
    const char* language;
    // Wins over LANG too: "C" names no language, and the answer is Portuguese despite en_US in
    // LANG.
    const char* all;
    const char* lang;
    const char* problem;
  } cases[] = {
      {nullptr, nullptr, "en_US.UTF-8", "the folder does not exist"},
      {nullptr, nullptr, "pt_BR.UTF-8", "a pasta não existe"},
      {nullptr, nullptr, nullptr, "a pasta não existe"},
      {"pt_BR", nullptr, "en_US.UTF-8", "a pasta não existe"},
      {nullptr, "C", "en_US.UTF-8", "a pasta não existe"},
      {"de:en", nullptr, "fr_FR.UTF-8", "the folder does not exist"},
  };
  TemporaryFolder folder;
  // Never created, so each run fails with a message that is easy to tell apart by language and
  // converts nothing.
  const std::string missing = (folder.path() / "nope").string();
  // The shell empties this file at each redirection, so a pass reads only its own message.
  const fs::path err = folder.path() / "err.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("LANG=") + (c.lang ? c.lang : "-"));
    // Must come before std::system, whose child process inherits the environment, and needs a
    // name: a temporary would be gone before the command ran.
    const LocaleEnvironment environment(c.language, c.all, nullptr, c.lang);
    // QUINDRAL_CLI is a string literal that the compiler joins to its neighbours. The single
    // quotes keep paths with blanks in one piece.
    const std::string command = "'" QUINDRAL_CLI "' convert '" + missing + "' 2>'" + err.string() + "'";
    // On POSIX, std::system returns a wait status and not the plain exit code, so only success and
    // failure are told apart.
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadBytes(err), "quindral-cli: " + missing + ": " + c.problem + "\n");
  }
}
#endif

}  // namespace
