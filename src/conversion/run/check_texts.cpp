/*
 * Builds the Portuguese phrases for a check's counts, choosing singular or plural for each number.
 * FindingCountsText gives both counts even when they are 0, while IntroducedText leaves out a
 * count of 0 and returns empty text for no findings.
 */
#include "conversion/run/check_texts.hpp"

namespace quindral::conversion {
namespace {

// Only 1 takes the singular, so 0 gives "0 avisos".
std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string SeverityWord(check::Severity severity) { return severity == check::Severity::Error ? "erro" : "aviso"; }

std::string FindingCountsText(std::size_t errors, std::size_t warnings) {
  return Counted(errors, "erro", "erros") + ", " + Counted(warnings, "aviso", "avisos");
}

std::string CheckOutcomeText(const CheckReport& report) {
  if (report.errors == 0 && report.warnings == 0) return "nenhum problema encontrado";
  return FindingCountsText(report.errors, report.warnings);
}

std::string ConversionCheckText(const CheckReport& result) {
  return "verificação: " + FindingCountsText(result.errors, result.warnings);
}

std::string IntroducedText(const std::vector<check::Finding>& introduced) {
  std::size_t errors = 0;
  for (const check::Finding& finding : introduced) errors += finding.severity == check::Severity::Error ? 1 : 0;
  // Whatever is not an Error counts as a warning: 3 findings with 1 error give "1 erro novo, 2
  // avisos novos".
  const std::size_t warnings = introduced.size() - errors;
  std::string text;
  if (errors > 0) text = Counted(errors, "erro novo", "erros novos");
  if (warnings > 0) text += (text.empty() ? "" : ", ") + Counted(warnings, "aviso novo", "avisos novos");
  return text;
}

}  // namespace quindral::conversion
