// The words for the checker's findings: each kind's message, with what it names
// put in, in the language a user reads.
#pragma once

#include <string>

#include "conversion/run/core_types.hpp"
#include "words/language.hpp"

namespace quindral::words {

// "controlador desconhecido: ChangeStat", "StateType = U: o motor lê só a primeira letra, que tem de ser S, C, A ou L".
std::string FindingMessage(Language language, const check::Finding& finding);

}  // namespace quindral::words
