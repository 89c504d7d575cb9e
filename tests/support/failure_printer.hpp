// A failure as a test's message shows it: its codes and data, unworded; and
// that form, to compare a failure with the one expected.
#pragma once

#include <ostream>
#include <sstream>
#include <string>

#include "conversion/files/failure.hpp"

namespace quindral::conversion {

inline std::ostream& operator<<(std::ostream& out, const Failure& failure) {
  out << failure.path.string() << ": operation " << static_cast<int>(failure.operation) << ", problem "
      << static_cast<int>(failure.problem);
  if (failure.error) out << ", " << failure.error.message();
  if (!failure.subject.empty()) out << ", " << failure.subject.string();
  if (!failure.name.empty()) out << ", " << failure.name;
  if (failure.number != 0) out << ", " << failure.number;
  if (failure.aftermath != Aftermath::None) out << ", aftermath " << static_cast<int>(failure.aftermath);
  if (failure.interrupted) out << ", interrupted";
  return out;
}

inline std::string Printed(const Failure& failure) {
  std::ostringstream out;
  out << failure;
  return out.str();
}

}  // namespace quindral::conversion
