/*
 * Words the findings of a check in Portuguese or English, from pairs of phrases picked by
 * language. The small texts, a severity or a count, go into a finding's line or a summary, and
 * ConversionCheckDetails joins those into one text of several lines. A check that could not be
 * made is worded through Describe instead.
 */
#include "words/check_words.hpp"

#include "words/failure_words.hpp"
#include "words/finding_words.hpp"
#include "words/phrase.hpp"

namespace quindral::words {
namespace conv = quindral::conversion;
namespace {

constexpr Phrase kError{"erro", "error"};
constexpr Phrase kWarning{"aviso", "warning"};
// The first pair words a single one, the second several or none: "1 erro", "0 avisos".
constexpr CountPhrase kErrors{{"%1 erro", "%1 error"}, {"%1 erros", "%1 errors"}};
constexpr CountPhrase kWarnings{{"%1 aviso", "%1 warning"}, {"%1 avisos", "%1 warnings"}};
constexpr CountPhrase kNewErrors{{"%1 erro novo", "%1 new error"}, {"%1 erros novos", "%1 new errors"}};
constexpr CountPhrase kNewWarnings{{"%1 aviso novo", "%1 new warning"}, {"%1 avisos novos", "%1 new warnings"}};
constexpr Phrase kNoProblems{"nenhum problema encontrado", "no problems found"};
constexpr Phrase kConversionCheck{"verificação: %1", "check: %1"};
constexpr Phrase kBroughtIn{"a conversão trouxe %1", "the conversion brought in %1"};
constexpr Phrase kWouldBringIn{"a conversão traria %1", "the conversion would bring in %1"};
constexpr Phrase kNotChecked{"Não foi possível verificar o resultado: %1", "The result could not be checked: %1"};

}  // namespace

std::string SeverityWord(Language language, check::Severity severity) {
  // Whatever is not an error reads as a warning; IntroducedText counts by the same rule.
  return std::string((severity == check::Severity::Error ? kError : kWarning).In(language));
}

std::string FindingCountsText(Language language, std::size_t errors, std::size_t warnings) {
  return Counted(language, errors, kErrors) + ", " + Counted(language, warnings, kWarnings);
}

std::string CheckOutcomeText(Language language, const conv::CheckReport& report) {
  if (report.errors == 0 && report.warnings == 0) return Say(language, kNoProblems);
  return FindingCountsText(language, report.errors, report.warnings);
}

std::string FindingText(Language language, const check::Finding& finding) {
  return finding.file + ":" + std::to_string(finding.line) + ": " + SeverityWord(language, finding.severity) + ": " +
         FindingMessage(language, finding) + " [" + finding.code + "]";
}

std::string FindingLine(Language language, const std::string& folder, const check::Finding& finding) {
  // The slash is put in here, so `folder` is expected without one at its end.
  return folder + "/" + FindingText(language, finding);
}

std::string ConversionCheckText(Language language, const conv::CheckReport& result) {
  // Zero counts are written out here, "verificação: 0 erros, 0 avisos", where CheckOutcomeText has
  // a sentence of its own for them.
  return Say(language, kConversionCheck, {FindingCountsText(language, result.errors, result.warnings)});
}

std::string IntroducedText(Language language, const std::vector<check::Finding>& introduced) {
  std::size_t errors = 0;
  for (const check::Finding& finding : introduced) errors += finding.severity == check::Severity::Error ? 1 : 0;
  // What is not an error is a warning: 3 findings with 1 error leave 2 warnings.
  const std::size_t warnings = introduced.size() - errors;
  std::string text;
  if (errors > 0) text = Counted(language, errors, kNewErrors);
  // A count of zero is left out, unlike in FindingCountsText, and the comma goes in only after an
  // error count. An empty list gives an empty text.
  if (warnings > 0) text += (text.empty() ? "" : ", ") + Counted(language, warnings, kNewWarnings);
  return text;
}

std::string BroughtInText(Language language, const std::vector<check::Finding>& introduced, bool wouldBring) {
  return Say(language, wouldBring ? kWouldBringIn : kBroughtIn, {IntroducedText(language, introduced)});
}

std::string ConversionCheckDetails(Language language, const conv::Result<conv::ConversionCheck>& check) {
  // A failed check has no counts to show, so its reason is the whole text.
  if (!check) return Say(language, kNotChecked, {Describe(language, check.failure())});
  std::string details = ConversionCheckText(language, check.value().result);
  // Without this return, an empty list would leave "a conversão trouxe" with nothing after it but
  // the colon.
  if (check.value().introduced.empty()) return details;
  details += "\n" + BroughtInText(language, check.value().introduced) + ":";
  for (const check::Finding& finding : check.value().introduced) details += "\n" + FindingText(language, finding);
  return details;
}

}  // namespace quindral::words
