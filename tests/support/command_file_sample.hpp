// A small command file before and after conversion, for tests of how a run
// handles files (its one rule: the "=>" operator and the blanks around it).
#pragma once

#include <string>

namespace quindral::testing {

inline const std::string kOriginal = "a  =>  1 ; first\nb = 2\n";
inline const std::string kConverted = "a >= 1; first\r\nb = 2\r\n";

}  // namespace quindral::testing
