// The words in which both front ends show what a conversion did, from the
// core's data: the lines changed and kept, what was done about an interrupted
// change, the entries left alone, the message that says where the copies are.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/run/conversion_run.hpp"
#include "words/language.hpp"

namespace quindral::words {

// "1 linha alterada", "12 linhas alteradas".
std::string ChangedLinesText(Language language, std::size_t count);

// "1 mantida como estava", "37 mantidas como estavam".
std::string KeptLinesText(Language language, std::size_t count);

// "NAME: 412 linhas alteradas, 37 mantidas como estavam"; the kept lines only when there are some.
std::string FileChangeText(Language language, const std::string& name, std::size_t changedLines, std::size_t keptLines);

// One line per file, as FileChangeText words it, with the numbers of the lines rules kept as written.
std::string ChangeReport(Language language, const std::vector<conversion::FileReport>& files);

// What was done about a change of a folder that a crash interrupted: "uma conversão interrompida foi desfeita".
std::string RecoveryText(Language language, const conversion::RecoveryOutcome& recovered);

// "aviso: NAME é um link simbólico; não foi convertido"
std::string LinkWarning(Language language, const std::string& link);
// A link a conversion into another folder did not copy.
std::string UncopiedLinkWarning(Language language, const std::string& link);

// "aviso: NAME é uma pasta; não foi convertida"
std::string FolderWarning(Language language, const std::string& folder);

// The details of a finished conversion: what was done about a change found
// interrupted, the links and folders left alone (the links not copied, for a
// conversion into another folder: `copied`), then the ChangeReport.
std::string RunDetails(Language language, const conversion::Converted& outcome, bool copied = false);

// The refusal of `folder` for holding no character file, worded as that failure is:
// "PATH: nenhum arquivo de personagem ...".
std::string NoCharacterFilesText(Language language, const std::filesystem::path& folder);

// The completion message for a conversion of `folder` (as ShownFolder gives it).
std::string CompletionMessage(Language language, const std::filesystem::path& folder);

// The question asked before converting a character a second time.
std::string AlreadyConvertedQuestion(Language language);

}  // namespace quindral::words
