// How a conversion ended, in a line for a test's message.
#pragma once

#include <string>

#include "conversion/run/conversion_run.hpp"
#include "failure_printer.hpp"

namespace quindral::testing {

// "converted", "refused", or the failure's codes.
inline std::string Said(const conversion::ConversionOutcome& outcome) {
  if (outcome.converted()) return "converted";
  if (outcome.refusal()) return "refused";
  return conversion::Printed(*outcome.failure());
}

}  // namespace quindral::testing
