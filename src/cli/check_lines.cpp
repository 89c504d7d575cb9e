#include "cli/check_lines.hpp"

#include "cli/cli_text.hpp"
#include "conversion/run/check_texts.hpp"
#include "words/finding_words.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;
namespace conv = quindral::conversion;

namespace {

std::string Brought(const conv::ConversionCheck& check, bool dryRun) {
  return std::string(dryRun ? "a conversão traria " : "a conversão trouxe ") + conv::IntroducedText(check.introduced);
}

}  // namespace

std::string FindingLines(const fs::path& folder, const std::vector<check::Finding>& findings, bool errorsOnly) {
  std::string lines;
  for (const check::Finding& finding : findings) {
    if (errorsOnly && finding.severity != check::Severity::Error) continue;
    lines += words::FindingLine(Shown(folder), finding, words::Language::Portuguese) + "\n";
  }
  return lines;
}

std::string CheckSummary(const fs::path& folder, const conv::ConversionCheck& check, bool dryRun) {
  std::string text = "  " + conv::ConversionCheckText(check.result);
  if (check.introduced.empty()) return text + "\n";
  text += "; " + Brought(check, dryRun) + ":\n";
  for (const check::Finding& finding : check.introduced)
    text += "    " + words::FindingLine(Shown(folder), finding, words::Language::Portuguese) + "\n";
  return text;
}

std::string IntroducedAlarm(const fs::path& folder, const conv::ConversionCheck& check, bool dryRun) {
  if (check.introduced.empty()) return {};
  return ErrorLine(Shown(folder) + ": atenção: " + Brought(check, dryRun));
}

}  // namespace quindral::cli
