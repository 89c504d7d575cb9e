#include <filesystem>
#include <functional>
#include <vector>

#include "cli/check_lines.hpp"
#include "cli/cli_app.hpp"
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"
#include "cli/json_line.hpp"
#include "cli/named_characters.hpp"
#include "conversion/run/folder_check.hpp"
#include "conversion/run/parallel_batch.hpp"
#include "words/check_words.hpp"
#include "words/failure_words.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;
namespace conv = quindral::conversion;

namespace {

// What the check of one character prints, and whether it passed (no erro, no failure).
struct CheckedCharacter {
  bool passed = false;
  std::string out;  // whole lines for stdout
  std::string err;  // whole lines for stderr
};

CheckedCharacter Failed(const fs::path& folder, const std::string& message, const CheckOptions& options) {
  CheckedCharacter checked;
  checked.err = ErrorLine(message);
  if (options.json) checked.out = JsonLine(CheckedLine{Shown(folder), nullptr, WithoutFolder(folder, message)});
  return checked;
}

CheckedCharacter Check(const NamedCharacter& character, const CheckOptions& options) {
  const fs::path& folder = character.folder;
  std::string problem = character.problem;
  if (problem.empty()) problem = FolderProblem(options.language, folder);
  if (!problem.empty()) return Failed(folder, Shown(folder) + ": " + problem, options);
  const conv::Result<conv::CheckReport> report = conv::CheckFolder(folder);
  if (!report) return Failed(folder, words::Describe(options.language, report.failure()), options);

  CheckedCharacter checked;
  checked.passed = report.value().errors == 0;
  if (options.json) {
    checked.out = JsonLine(CheckedLine{Shown(folder), &report.value(), ""});
  } else {
    checked.out = FindingLines(options.language, folder, report.value().findings, options.quiet);
    if (!options.quiet) {
      checked.out += Shown(folder) + ": " + words::CheckOutcomeText(options.language, report.value()) + "\n";
    }
  }
  return checked;
}

}  // namespace

int CheckCommand(const CheckOptions& options, std::ostream& out, std::ostream& err) {
  const std::vector<NamedCharacter> characters =
      NamedCharacters(options.language, options.folders, options.recursive, !options.quiet && !options.json, out);
  // Several characters are checked at once; what each prints comes out in their order. A check
  // writes nothing, so an interruption may end the program where it stands.
  bool passed = true;
  const std::function<CheckedCharacter(std::size_t)> check = [&](std::size_t k) {
    return Check(characters[k], options);
  };
  const std::function<void(std::size_t, CheckedCharacter&)> print = [&](std::size_t, CheckedCharacter& done) {
    out << done.out << std::flush;
    err << done.err << std::flush;
    passed = passed && done.passed;
  };
  conv::RunBatch(characters.size(), options.jobs, check, print);
  return passed ? kExitSuccess : kExitFailure;
}

}  // namespace quindral::cli
