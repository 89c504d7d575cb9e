// The words in which a conversion's results are shown, shared by the front ends.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/run/conversion_run.hpp"

namespace quindral::conversion {

// "1 linha alterada", "12 linhas alteradas".
std::string ChangedLinesText(std::size_t count);

// "1 mantida como estava", "37 mantidas como estavam".
std::string KeptLinesText(std::size_t count);

// "NAME: 412 linhas alteradas, 37 mantidas como estavam"; the kept lines only when there are some.
std::string FileChangeText(const std::string& name, std::size_t changedLines, std::size_t keptLines);

// One line per file, as FileChangeText words it, with the numbers of the lines rules kept as written.
std::string ChangeReport(const std::vector<FileReport>& files);

// What was done about a change of a folder that a crash interrupted: "uma conversão interrompida foi desfeita".
std::string RecoveryText(const RecoveryOutcome& recovered);

// "aviso: NAME é um link simbólico; não foi convertido"
std::string LinkWarning(const std::string& link);
// A link a conversion into another folder did not copy.
std::string UncopiedLinkWarning(const std::string& link);

// "aviso: NAME é uma pasta; não foi convertida"
std::string FolderWarning(const std::string& folder);

// The details of a finished conversion: what was done about a change found
// interrupted, the links and folders left alone (the links not copied, for a
// conversion into another folder: `copied`), then the ChangeReport.
std::string RunDetails(const Converted& outcome, bool copied = false);

// The refusal of `folder` for holding no character file, as a failure is
// worded ("PATH: nenhum arquivo de personagem ..."); `into` another folder,
// the folder follows the words.
std::string NoCharacterFilesText(const std::filesystem::path& folder, bool into);

// The question asked before converting a character a second time.
inline constexpr const char* kAlreadyConvertedQuestion = "Este personagem já foi convertido. Converter de novo?";

}  // namespace quindral::conversion
