// The words for what stopped the core: the step, the path and why, in the
// language a user reads.
#pragma once

#include <string>

#include "conversion/run/core_types.hpp"
#include "words/language.hpp"

namespace quindral::words {

// "PATH: não foi possível OPERATION: REASON" ("PATH: could not OPERATION: REASON"),
// or "PATH: REASON" for a refusal, REASON alone when it names no path.
std::string Describe(const conversion::Failure& failure, Language language);

// "Não foi possível verificar o resultado: " and the failure described, for a check that could not be done.
std::string UncheckedResultText(const conversion::Failure& failure, Language language);

// The reason alone: the system's error or the problem, with what became of the change.
std::string ReasonText(const conversion::Failure& failure, Language language);

// "listar a pasta", "list the folder"; empty for Operation::None.
std::string OperationText(conversion::Operation operation, Language language);

}  // namespace quindral::words
