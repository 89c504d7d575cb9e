// The words for what stopped the core: the step, the path and why, in the
// language a user reads.
#pragma once

#include <string>

#include "conversion/run/core_types.hpp"
#include "words/language.hpp"

namespace quindral::words {

// "PATH: não foi possível OPERATION: REASON" ("PATH: could not OPERATION: REASON"),
// or "PATH: REASON" for a refusal, REASON alone when it names no path.
std::string Describe(Language language, const conversion::Failure& failure);

// The reason alone: the system's error or the problem, with what became of the change.
std::string ReasonText(Language language, const conversion::Failure& failure);

}  // namespace quindral::words
