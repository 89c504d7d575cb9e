/*
 * Builds the Portuguese sentences that show what a conversion or a recovery did, from counts,
 * names and outcomes already gathered. The small functions each word one phrase, without a line
 * end; ChangeReport and RunDetails put the phrases together into whole lines. Nothing here looks
 * at the folder, so the text is only as current as the outcome passed in.
 */
#include "conversion/run/report.hpp"

#include "conversion/files/path_text.hpp"

namespace quindral::conversion {

std::string ChangedLinesText(std::size_t count) {
  // Only exactly 1 takes the singular; a file with no change reads "0 linhas alteradas".
  return std::to_string(count) + (count == 1 ? " linha alterada" : " linhas alteradas");
}

std::string KeptLinesText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " mantida como estava" : " mantidas como estavam");
}

std::string FileChangeText(const std::string& name, std::size_t changedLines, std::size_t keptLines) {
  std::string text = name + ": " + ChangedLinesText(changedLines);
  if (keptLines > 0) text += ", " + KeptLinesText(keptLines);
  return text;
}

std::string ChangeReport(const std::vector<FileReport>& files) {
  std::string report;
  for (const FileReport& file : files) {
    const KeptLines& kept = file.keptLines;
    report += FileChangeText(Utf8FileName(file.path), file.changedLines, kept.count);
    // Whoever converts an old character checks these by hand.
    for (std::size_t k = 0; k < kept.numbers.size(); ++k) {
      // The first number also opens the parenthesis, which is closed below whenever the count is
      // above zero, so a file with kept lines must list at least one number. Three kept lines at
      // 4, 9 and 12 add " (linhas 4, 9, 12)".
      report += (k == 0 ? (kept.count == 1 ? " (linha " : " (linhas ") : ", ");
      report += std::to_string(kept.numbers[k]);
    }
    // The count covers all kept lines but the numbers may stop earlier; the ellipsis shows that
    // there are more.
    if (kept.count > kept.numbers.size()) report += ", …";
    report += kept.count == 0 ? "\n" : ")\n";
  }
  return report;
}

std::string RecoveryText(const RecoveryOutcome& recovered) {
  // Answered first, because this sentence is the same for a conversion and a restore.
  if (recovered.recovery == Recovery::SetAside) {
    return "o diário de uma alteração interrompida estava danificado e não foi seguido; "
           "as cópias foram conferidas pelos manifestos das gerações";
  }
  const bool restore = recovered.kind == GenerationKind::Restore;
  // Every outcome other than Finished is worded as undone here, so Recovery::Nothing must be ruled
  // out before the call, as RunDetails does.
  return std::string(restore ? "uma restauração interrompida foi " : "uma conversão interrompida foi ") +
         (recovered.recovery == Recovery::Finished ? "concluída" : "desfeita");
}

std::string LinkWarning(const std::string& link) {
  return "aviso: " + link + " é um link simbólico; não foi convertido";
}

std::string UncopiedLinkWarning(const std::string& link) {
  return "aviso: " + link + " é um link simbólico; não foi copiado";
}

std::string FolderWarning(const std::string& folder) {
  return "aviso: " + folder + " é uma pasta; não foi convertida";
}

std::string RunDetails(const Converted& outcome, bool copied) {
  std::string details;
  const FolderNotes& notes = outcome.notes;
  if (notes.recovered.recovery != Recovery::Nothing) {
    std::string recovered = RecoveryText(notes.recovered);
    recovered.front() = 'U';  // a sentence of its own here
    details += recovered + " antes.\n";
  }
  // `copied` changes the words for links alone; folders get the same warning either way.
  for (const std::string& link : notes.links) details += (copied ? UncopiedLinkWarning(link) : LinkWarning(link)) + "\n";
  for (const std::string& folder : notes.folders) details += FolderWarning(folder) + "\n";
  // Each part above ends its own lines, so the report follows directly; with no notes, the details
  // are the report alone.
  return details + ChangeReport(outcome.files);
}

std::string NoCharacterFilesText(const std::filesystem::path& folder, bool into) {
  return into ? kNoCharacterFiles + Utf8FromPath(folder) : Utf8FromPath(folder) + ": " + kNoCharacterFiles;
}

}  // namespace quindral::conversion
