// The system's errors as a user reads them: the common ones worded in each
// language, the system's own text for the rest.
#pragma once

#include <string>
#include <system_error>

#include "words/language.hpp"

namespace quindral::words {

// "arquivo ou pasta inexistente", "permissão negada", ... for the portable (generic) codes;
// error.message() for an error without words here and for a system's own codes.
std::string SystemErrorText(Language language, const std::error_code& error);

}  // namespace quindral::words
