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

// One line per file: "NAME: N linhas alteradas".
std::string ChangeReport(const std::vector<FileReport>& files);

// The question asked before converting a character a second time.
inline constexpr const char* kAlreadyConvertedQuestion = "Este personagem já foi convertido. Converter de novo?";

}  // namespace quindral::conversion
