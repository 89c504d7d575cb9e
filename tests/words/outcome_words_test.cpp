/*
 * Compares the texts that tell a user how a run ended, in Portuguese and English: lines changed
 * per file, recovered interruptions, things left alone, and the closing message with the Backup
 * folder. The tests go from the small pieces to the larger reports, so FileChangeText and
 * RecoveryText are checked alone and their words then reappear inside ChangeReport and RunDetails.
 * The expected strings include line ends and separators, so the layout is held as firmly as the
 * wording.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "words/outcome_words.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::words;
using quindral::conversion::Converted;
using quindral::conversion::FileReport;
using quindral::conversion::GenerationKind;
using quindral::conversion::Recovery;
using quindral::conversion::RecoveryOutcome;

TEST(OutcomeWordsTest, FileChangeTextWordsChangedAndKeptLines) {
  struct Case {
    std::size_t changed;
    std::size_t kept;
    const char* portuguese;
    const char* english;
  };
  // Zero takes the plural in both languages, and the part about kept lines is left out when kept
  // is 0. Each count chooses its own form: 412 and 37 are both plural, 1 and 1 both singular.
  const Case cases[] = {
      {0, 0, "kakashi.cns: 0 linhas alteradas", "kakashi.cns: 0 lines changed"},
      {1, 0, "kakashi.cns: 1 linha alterada", "kakashi.cns: 1 line changed"},
      {412, 0, "kakashi.cns: 412 linhas alteradas", "kakashi.cns: 412 lines changed"},
      {412, 37, "kakashi.cns: 412 linhas alteradas, 37 mantidas como estavam",
       "kakashi.cns: 412 lines changed, 37 kept as they were"},
      {1, 1, "kakashi.cns: 1 linha alterada, 1 mantida como estava", "kakashi.cns: 1 line changed, 1 kept as it was"},
      {0, 2, "kakashi.cns: 0 linhas alteradas, 2 mantidas como estavam",
       "kakashi.cns: 0 lines changed, 2 kept as they were"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.portuguese);
    EXPECT_EQ(FileChangeText(Language::Portuguese, "kakashi.cns", c.changed, c.kept), c.portuguese);
    EXPECT_EQ(FileChangeText(Language::English, "kakashi.cns", c.changed, c.kept), c.english);
  }
}

TEST(OutcomeWordsTest, ChangeReportGivesOneLinePerFileByItsName) {
  // The third value holds the number of kept lines and then their line numbers. The folders are
  // dropped from the report, so /chars/hero/hero.def appears as hero.def.
  const std::vector<FileReport> files{{"/chars/hero/hero.def", 1, {}},
                                      {"/chars/hero/hero.cmd", 2, {1, {7}}},
                                      {"/chars/hero/hero.cns", 12, {3, {3, 40, 41}}}};
  EXPECT_EQ(ChangeReport(Language::Portuguese, files),
            "hero.def: 1 linha alterada\n"
            "hero.cmd: 2 linhas alteradas, 1 mantida como estava (linha 7)\n"
            "hero.cns: 12 linhas alteradas, 3 mantidas como estavam (linhas 3, 40, 41)\n");
  // Five lines were kept but only two numbers are listed, so the list ends in "…" to show that it
  // is not complete. In the report above, 3 kept lines with 3 numbers need no such mark.
  EXPECT_EQ(ChangeReport(Language::English, {{"/chars/hero/hero.cns", 12, {5, {3, 40}}}}),
            "hero.cns: 12 lines changed, 5 kept as they were (lines 3, 40, …)\n");
}

TEST(OutcomeWordsTest, EachRecoveryInItsOwnSentence) {
  const struct {
    // Finished and Undone name the kind of generation, conversion or restore. The sentence for
    // SetAside speaks only of an interrupted change, though a kind is given there too.
    RecoveryOutcome recovered;
    const char* portuguese;
    const char* english;
  } cases[] = {
      {{Recovery::Finished, GenerationKind::Conversion},
       "uma conversão interrompida foi concluída",
       "an interrupted conversion was finished"},
      {{Recovery::Undone, GenerationKind::Conversion},
       "uma conversão interrompida foi desfeita",
       "an interrupted conversion was undone"},
      {{Recovery::Finished, GenerationKind::Restore},
       "uma restauração interrompida foi concluída",
       "an interrupted restore was finished"},
      {{Recovery::Undone, GenerationKind::Restore},
       "uma restauração interrompida foi desfeita",
       "an interrupted restore was undone"},
      {{Recovery::SetAside, GenerationKind::Conversion},
       "o diário de uma alteração interrompida estava danificado e não foi seguido; as cópias foram conferidas "
       "pelos manifestos das gerações",
       "the journal of an interrupted change was damaged and was not followed; the copies were checked against the "
       "generations' manifests"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(RecoveryText(Language::Portuguese, c.recovered), c.portuguese);
    EXPECT_EQ(RecoveryText(Language::English, c.recovered), c.english);
  }
}

TEST(OutcomeWordsTest, RunDetailsSayWhatWasLeftAloneThenEachFile) {
  Converted outcome;
  // The report is expected in the order of this list, with the capitals of each name as they are.
  outcome.files = {{"/chars/hero/a.cmd", 1, {}}, {"/chars/hero/B.CMD", 1, {}}};
  outcome.notes.links = {"link.cmd"};
  outcome.notes.folders = {"folder.cmd"};
  // No recovery has been set yet, so the text must begin directly with the warnings, links before
  // folders, and the files come last.
  EXPECT_EQ(RunDetails(Language::Portuguese, outcome),
            "aviso: link.cmd é um link simbólico; não foi convertido\n"
            "aviso: folder.cmd é uma pasta; não foi convertida\n"
            "a.cmd: 1 linha alterada\n"
            "B.CMD: 1 linha alterada\n");
  outcome.notes.recovered = {Recovery::Undone, GenerationKind::Conversion};
  // The third argument changes only the warning about the link, from "not converted" to "not
  // copied"; the folder's warning stays the same. The recovery now opens the text as a sentence of
  // its own, with "First, " before it and a full stop after it.
  EXPECT_EQ(RunDetails(Language::English, outcome, true),
            "First, an interrupted conversion was undone.\n"
            "warning: link.cmd is a symbolic link; it was not copied\n"
            "warning: folder.cmd is a folder; it was not converted\n"
            "a.cmd: 1 line changed\n"
            "B.CMD: 1 line changed\n");
  // The lines after the opening were already compared in full for Portuguese, so only the new
  // first line is checked.
  EXPECT_TRUE(
      RunDetails(Language::Portuguese, outcome).starts_with("Antes, uma conversão interrompida foi desfeita.\n"));
}

TEST(OutcomeWordsTest, AFolderWithNoCharacterFileIsNamedFirst) {
  // Joined with the path operator, so the folder has the system's separator; the expected texts
  // take it from folder.string() for the same reason.
  const fs::path folder = fs::path("chars") / "notes";
  EXPECT_EQ(NoCharacterFilesText(Language::Portuguese, folder),
            folder.string() + ": nenhum arquivo de personagem (.def, .air, .cns, .cmd) na pasta");
  EXPECT_EQ(NoCharacterFilesText(Language::English, folder),
            folder.string() + ": no character files (.def, .air, .cns, .cmd) in the folder");
}

// The folder is written with the system's separator; a root keeps its doubled separator.
#ifdef _WIN32
constexpr const char* kCharacterFolder = "C:\\Jogos\\chars\\hero";
constexpr const char* kRoot = "D:\\";
#else
constexpr const char* kCharacterFolder = "/chars/hero";
// A root already ends in a separator and the message adds another, so "/" is expected to give
// "//Backup".
constexpr const char* kRoot = "/";
#endif

TEST(OutcomeWordsTest, CompletionMessageExactWithTheBackupFolder) {
  // On Windows preferred_separator is a wide character, hence the cast before it can go into a
  // std::string.
  const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
  // The literal is split after \xA7 because a hex escape takes in as many hex digits as follow,
  // and the next letter, "a", is one. The mixed "\r\n\n\r" and "\n\r" are part of the expected
  // text and must not be tidied into ordinary line ends.
  EXPECT_EQ(CompletionMessage(Language::Portuguese, kCharacterFolder),
            "Seu Personagem ja foi convertido para o Novo Mugen\r\n\n\r"
            "Tem copias de Seguran\xC3\xA7"
            "a no diretorio:\n\r" +
                std::string(kCharacterFolder) + separator + "Backup");
  EXPECT_TRUE(
      CompletionMessage(Language::Portuguese, kRoot).ends_with(":\n\r" + std::string(kRoot) + separator + "Backup"));
  EXPECT_EQ(CompletionMessage(Language::English, kCharacterFolder),
            "Your character has been converted for the New Mugen\r\n\n\r"
            "Backup copies are in the folder:\n\r" +
                std::string(kCharacterFolder) + separator + "Backup");
}

}  // namespace
