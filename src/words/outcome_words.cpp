/*
 * Builds the texts that tell a user how a conversion or restore went: lines changed and kept, an
 * interrupted change that was recovered, and links or folders passed over. RunDetails joins these
 * into one report, taking the lines for the files from ChangeReport, which builds on
 * FileChangeText. The other functions give single messages, such as the completion text and the
 * question about converting again. Phrases are constants in both languages, so each function
 * depends only on its arguments.
 */
#include "words/outcome_words.hpp"

#include "conversion/run/path_texts.hpp"
#include "words/failure_words.hpp"
#include "words/phrase.hpp"

namespace quindral::words {
namespace conv = quindral::conversion;
namespace {

constexpr CountPhrase kChangedLines{{"%1 linha alterada", "%1 line changed"},
                                    {"%1 linhas alteradas", "%1 lines changed"}};
// Has no noun because it follows the changed lines in the same sentence: "3 lines changed, 1 kept
// as it was". The Portuguese forms are feminine to agree with "linha".
constexpr CountPhrase kKeptLines{{"%1 mantida como estava", "%1 kept as it was"},
                                 {"%1 mantidas como estavam", "%1 kept as they were"}};
// The numbers of the kept lines, after a file's counts.
constexpr CountPhrase kKeptLineNumbers{{" (linha %2)", " (line %2)"}, {" (linhas %2)", " (lines %2)"}};

// This and the four phrases below start in lower case and have no full stop, because
// kRecoveredFirst sets them inside "First, %1.".
constexpr Phrase kJournalSetAside{
    "o diário de uma alteração interrompida estava danificado e não foi seguido; "
    "as cópias foram conferidas pelos manifestos das gerações",
    "the journal of an interrupted change was damaged and was not followed; "
    "the copies were checked against the generations' manifests"};
constexpr Phrase kConversionFinished{"uma conversão interrompida foi concluída",
                                     "an interrupted conversion was finished"};
constexpr Phrase kConversionUndone{"uma conversão interrompida foi desfeita", "an interrupted conversion was undone"};
constexpr Phrase kRestoreFinished{"uma restauração interrompida foi concluída", "an interrupted restore was finished"};
constexpr Phrase kRestoreUndone{"uma restauração interrompida foi desfeita", "an interrupted restore was undone"};
// What was done about an interrupted change, first in the details of a conversion.
constexpr Phrase kRecoveredFirst{"Antes, %1.", "First, %1."};

constexpr Phrase kLinkWarning{"aviso: %1 é um link simbólico; não foi convertido",
                              "warning: %1 is a symbolic link; it was not converted"};
constexpr Phrase kUncopiedLinkWarning{"aviso: %1 é um link simbólico; não foi copiado",
                                      "warning: %1 is a symbolic link; it was not copied"};
constexpr Phrase kFolderWarning{"aviso: %1 é uma pasta; não foi convertida",
                                "warning: %1 is a folder; it was not converted"};

// The window's message, its line ends as they have always been.
constexpr Phrase kCompletion{
    "Seu Personagem ja foi convertido para o Novo Mugen\r\n\n\rTem copias de Segurança no diretorio:\n\r%1",
    "Your character has been converted for the New Mugen\r\n\n\rBackup copies are in the folder:\n\r%1"};
constexpr Phrase kAlreadyConvertedQuestion{"Este personagem já foi convertido. Converter de novo?",
                                           "This character was already converted. Convert it again?"};

}  // namespace

std::string ChangedLinesText(Language language, std::size_t count) { return Counted(language, count, kChangedLines); }

std::string KeptLinesText(Language language, std::size_t count) { return Counted(language, count, kKeptLines); }

// The changed lines are stated even when there are none, while a kept count of 0 is left out
// altogether.
std::string FileChangeText(Language language, const std::string& name, std::size_t changedLines,
                           std::size_t keptLines) {
  std::string text = name + ": " + ChangedLinesText(language, changedLines);
  if (keptLines > 0) text += ", " + KeptLinesText(language, keptLines);
  return text;
}

std::string ChangeReport(Language language, const std::vector<conv::FileReport>& files) {
  std::string report;
  for (const conv::FileReport& file : files) {
    const conv::KeptLines& kept = file.keptLines;
    report += FileChangeText(language, conv::Utf8FileName(file.path), file.changedLines, kept.count);
    // Whoever converts an old character checks these by hand.
    if (!kept.numbers.empty()) {
      std::string numbers;
      for (std::size_t number : kept.numbers) numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
      // The list of numbers can be shorter than the count, and the ellipsis tells the reader that
      // more lines were kept than are named.
      if (kept.count > kept.numbers.size()) numbers += ", …";
      // The full count chooses between "line" and "lines", even if only one number is listed. The
      // count itself is "%1", which this phrase does not print, so the numbers are "%2".
      report += Counted(language, kept.count, kKeptLineNumbers, Digits::Plain, {numbers});
    }
    report += "\n";
  }
  return report;
}

// Whatever is neither SetAside nor Finished is worded as undone, Nothing included, so callers must
// rule out Nothing first, as RunDetails does.
std::string RecoveryText(Language language, const conv::RecoveryOutcome& recovered) {
  // Comes before the kind is looked at, since a journal that was not followed gets the same words
  // for a conversion and a restore.
  if (recovered.recovery == conv::Recovery::SetAside) return Say(language, kJournalSetAside);
  const bool finished = recovered.recovery == conv::Recovery::Finished;
  if (recovered.kind == conv::GenerationKind::Restore) {
    return Say(language, finished ? kRestoreFinished : kRestoreUndone);
  }
  return Say(language, finished ? kConversionFinished : kConversionUndone);
}

std::string LinkWarning(Language language, const std::string& link) { return Say(language, kLinkWarning, {link}); }

std::string UncopiedLinkWarning(Language language, const std::string& link) {
  return Say(language, kUncopiedLinkWarning, {link});
}

std::string FolderWarning(Language language, const std::string& folder) {
  return Say(language, kFolderWarning, {folder});
}

// The order is fixed: recovery first, as it happened before this run, then links, folders and the
// changed files. The copied flag alters only the wording for links.
std::string RunDetails(Language language, const conv::Converted& outcome, bool copied) {
  std::string details;
  const conv::FolderNotes& notes = outcome.notes;
  if (notes.recovered.recovery != conv::Recovery::Nothing) {
    details += Say(language, kRecoveredFirst, {RecoveryText(language, notes.recovered)}) + "\n";
  }
  for (const std::string& link : notes.links) {
    details += (copied ? UncopiedLinkWarning(language, link) : LinkWarning(language, link)) + "\n";
  }
  for (const std::string& folder : notes.folders) details += FolderWarning(language, folder) + "\n";
  return details + ChangeReport(language, outcome.files);
}

std::string CompletionMessage(Language language, const std::filesystem::path& folder) {
  // Nothing is put between the two parts, so the separator has to come from one of them.
  return Say(language, kCompletion, {conv::FolderPath(folder) + conv::kBackupFolderName});
}

std::string NoCharacterFilesText(Language language, const std::filesystem::path& folder) {
  // Goes through a refusal so that the wording is the one Describe gives for this problem, with
  // the folder's path in front of the reason.
  return Describe(language, conv::Failure::Refusal(folder, conv::Problem::NoCharacterFiles));
}

std::string AlreadyConvertedQuestion(Language language) { return Say(language, kAlreadyConvertedQuestion); }

}  // namespace quindral::words
