// The words in which a check's findings are shown, shared by the front ends.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "check/finding.hpp"
#include "conversion/run/folder_check.hpp"

namespace quindral::conversion {

// "erro", "aviso".
std::string SeverityWord(check::Severity severity);

// "2 erros, 5 avisos", "1 erro, 0 avisos".
std::string FindingCountsText(std::size_t errors, std::size_t warnings);

// The counts of a check as FindingCountsText gives them, or "nenhum problema encontrado".
std::string CheckOutcomeText(const CheckReport& report);

// "verificação: 1 erro, 2 avisos", for the summary of a conversion.
std::string ConversionCheckText(const CheckReport& result);

// "1 erro novo", "2 erros novos, 1 aviso novo": what a conversion brought in.
std::string IntroducedText(const std::vector<check::Finding>& introduced);

}  // namespace quindral::conversion
