#include <filesystem>

#include "cli/cli_app.hpp"
#include "cli/commands.hpp"
#include "conversion/character_search.hpp"
#include "conversion/conversion_run.hpp"
#include "conversion/converted_guard.hpp"
#include "conversion/preview.hpp"
#include "conversion/report.hpp"
#include "conversion/unified_diff.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;
namespace conv = quindral::conversion;

namespace {

enum class Outcome { Converted, Skipped, Failed };

struct Totals {
  std::size_t files = 0;
  std::size_t changedLines = 0;
};

void ReportFailure(std::ostream& err, const conv::Failure& failure) {
  err << kProgramName << ": " << failure.Describe() << '\n';
}

Outcome Preview(const fs::path& folder, std::ostream& out, std::ostream& err, Totals& totals) {
  auto previews = conv::PreviewConversion(folder);
  if (!previews) {
    ReportFailure(err, previews.failure());
    return Outcome::Failed;
  }
  for (const conv::FilePreview& file : previews.value()) {
    const std::string name = file.path.filename().string();
    out << conv::UnifiedDiff("a/" + name, "b/" + name, file.original, file.converted);
    ++totals.files;
    totals.changedLines += file.changedLines;
  }
  return Outcome::Converted;
}

Outcome Convert(const fs::path& folder, bool batch, std::ostream& out, std::ostream& err, Totals& totals) {
  auto outcome = conv::RunConversion(folder);
  if (!outcome) {
    ReportFailure(err, outcome.failure());
    return Outcome::Failed;
  }
  std::size_t changed = 0;
  for (const conv::FileReport& file : outcome.value().files) changed += file.changedLines;
  totals.files += outcome.value().files.size();
  totals.changedLines += changed;
  if (batch) {
    out << "convertido: " << conv::ShownFolder(folder).string() << " (" << outcome.value().files.size()
        << " arquivos, " << conv::ChangedLinesText(changed) << ")\n";
  } else {
    out << conv::CompletionMessage(folder) << '\n' << conv::ChangeReport(outcome.value().files);
  }
  return Outcome::Converted;
}

// Why a character is not converted without --force, in the words shown for it.
std::string AlreadyConvertedRefusal(const fs::path& folder) {
  return conv::ShownFolder(folder).string() + ": este personagem já foi convertido; use --force para converter de novo";
}
std::string NewerSyntaxRefusal(const fs::path& folder, const std::string& declaredVersion) {
  return conv::ShownFolder(folder).string() + ": este personagem já usa a sintaxe nova (mugenversion = " +
         declaredVersion + "); use --force para converter assim mesmo";
}

Outcome HandleCharacter(const fs::path& folder, const ConvertOptions& options, std::ostream& out,
                        std::ostream& err, Totals& totals) {
  if (!options.force) {
    auto verdict = conv::CheckAlreadyConverted(folder);
    if (!verdict) {
      ReportFailure(err, verdict.failure());
      return Outcome::Failed;
    }
    switch (verdict.value().state) {
      case conv::GuardVerdict::State::NotConverted:
        break;
      case conv::GuardVerdict::State::Converted:
        err << kProgramName << ": " << AlreadyConvertedRefusal(folder) << '\n';
        return Outcome::Skipped;
      case conv::GuardVerdict::State::NewerSyntax:
        err << kProgramName << ": " << NewerSyntaxRefusal(folder, verdict.value().declaredVersion) << '\n';
        return Outcome::Skipped;
    }
  }
  return options.dryRun ? Preview(folder, out, err, totals) : Convert(folder, options.recursive, out, err, totals);
}

}  // namespace

int ConvertCommand(const ConvertOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<fs::path> characters;
  bool failed = false;
  for (const std::string& folder : options.folders) {
    if (!options.recursive) {
      characters.emplace_back(folder);
      continue;
    }
    auto found = conv::FindCharacterFolders(folder);
    if (!found) {
      ReportFailure(err, found.failure());
      failed = true;
      continue;
    }
    characters.insert(characters.end(), found.value().begin(), found.value().end());
  }

  Totals totals;
  std::size_t converted = 0, skipped = 0, failures = 0;
  for (const fs::path& folder : characters) {
    switch (HandleCharacter(folder, options, out, err, totals)) {
      case Outcome::Converted: ++converted; break;
      case Outcome::Skipped: ++skipped; break;
      case Outcome::Failed: ++failures; break;
    }
  }

  if (options.dryRun) {
    out << "Prévia: " << totals.files << " arquivos, " << conv::ChangedLinesText(totals.changedLines)
        << "; nada foi gravado.\n";
  } else if (options.recursive) {
    out << "Resumo: " << converted << " convertidos, " << skipped << " já convertidos (pulados), " << failures
        << " com erro; " << totals.files << " arquivos, " << conv::ChangedLinesText(totals.changedLines) << ".\n";
  }
  // Outside a batch, a refused character is a failed request.
  const bool refused = skipped > 0 && !options.recursive;
  return failed || failures > 0 || refused ? kExitFailure : kExitSuccess;
}

}  // namespace quindral::cli
