// The words in which both front ends show a check's findings and counts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "conversion/run/folder_check.hpp"
#include "words/language.hpp"

namespace quindral::words {

// "erro", "aviso".
std::string SeverityWord(Language language, check::Severity severity);

// "2 erros, 5 avisos", "1 erro, 0 avisos".
std::string FindingCountsText(Language language, std::size_t errors, std::size_t warnings);

// The counts of a check as FindingCountsText gives them, or "nenhum problema encontrado".
std::string CheckOutcomeText(Language language, const conversion::CheckReport& report);

// "arquivo.cns:123: erro: controlador desconhecido: ChangeStat [controlador-desconhecido]".
std::string FindingText(Language language, const check::Finding& finding);

// One finding as compilers and editors write them:
// "FOLDER/arquivo.cns:123: erro: controlador desconhecido: ChangeStat [controlador-desconhecido]".
std::string FindingLine(Language language, const std::string& folder, const check::Finding& finding);

// "verificação: 1 erro, 2 avisos", for the summary of a conversion.
std::string ConversionCheckText(Language language, const conversion::CheckReport& result);

// "1 erro novo", "2 erros novos, 1 aviso novo": what a conversion brought in.
std::string IntroducedText(Language language, const std::vector<check::Finding>& introduced);

// "a conversão trouxe 1 erro novo", or, for a preview (`wouldBring`), "a conversão traria 1 erro novo".
std::string BroughtInText(Language language, const std::vector<check::Finding>& introduced, bool wouldBring = false);

// The check of a conversion's result, for the details of its completion message:
// "verificação: 1 erro, 2 avisos", then what the conversion brought in, one
// finding a line ("aurora.cns:88: erro: ... [controlador-desconhecido]"); or why it could not be checked.
std::string ConversionCheckDetails(Language language, const conversion::Result<conversion::ConversionCheck>& check);

}  // namespace quindral::words
