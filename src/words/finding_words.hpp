// The words for the checker's findings: each kind's message, with what it names
// put in, in the language a user reads; and a finding's line as editors read it.
#pragma once

#include <string>

#include "conversion/run/check_texts.hpp"
#include "conversion/run/core_types.hpp"
#include "words/language.hpp"

namespace quindral::words {

// "controlador desconhecido: ChangeStat", "StateType = U: o motor lê só a primeira letra, que tem de ser S, C, A ou L".
std::string FindingMessage(const check::Finding& finding, Language language);

// "arquivo.cns:123: erro: controlador desconhecido: ChangeStat [controlador-desconhecido]".
std::string FindingText(const check::Finding& finding, Language language);

// One finding as compilers and editors write them:
// "FOLDER/arquivo.cns:123: erro: controlador desconhecido: ChangeStat [controlador-desconhecido]".
std::string FindingLine(const std::string& folder, const check::Finding& finding, Language language);

// The check of a conversion's result, for the details of its completion message:
// "verificação: 1 erro, 2 avisos", then what the conversion brought in, one
// finding a line ("aurora.cns:88: erro: ... [controlador-desconhecido]").
std::string ConversionCheckDetails(const conversion::ConversionCheck& check, Language language);

}  // namespace quindral::words
