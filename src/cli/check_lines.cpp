/*
 * Turns the findings of a check into text for the command line, each finding worded by the same
 * call. The functions return strings and print nothing; the caller decides which stream gets them.
 */
#include "cli/check_lines.hpp"

#include "cli/cli_text.hpp"
#include "cli/cli_words.hpp"
#include "words/check_words.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;

std::string FindingLines(words::Language language, const fs::path& folder, const std::vector<check::Finding>& findings,
                         bool errorsOnly) {
  std::string lines;
  for (const check::Finding& finding : findings) {
    // Only the listing is filtered: the caller takes its verdict from the report, so hidden
    // warnings do not change it.
    if (errorsOnly && finding.severity != check::Severity::Error) continue;
    lines += words::FindingLine(language, Shown(folder), finding) + "\n";
  }
  return lines;
}

std::string CheckSummary(words::Language language, const fs::path& folder, const conversion::ConversionCheck& check,
                         bool dryRun) {
  std::string text = "  " + words::ConversionCheckText(language, check.result);
  // The line ends here when nothing was brought in; otherwise it goes on with "; " and a colon
  // that opens the indented list.
  if (check.introduced.empty()) return text + "\n";
  text += "; " + words::BroughtInText(language, check.introduced, dryRun) + ":\n";
  for (const check::Finding& finding : check.introduced) {
    text += "    " + words::FindingLine(language, Shown(folder), finding) + "\n";
  }
  return text;
}

std::string IntroducedAlarm(words::Language language, const fs::path& folder, const conversion::ConversionCheck& check,
                            bool dryRun) {
  // An empty text lets callers use the result as it is.
  if (check.introduced.empty()) return {};
  return ErrorLine(words::Say(language, kIntroducedAlarm,
                              {Shown(folder), words::BroughtInText(language, check.introduced, dryRun)}));
}

}  // namespace quindral::cli
