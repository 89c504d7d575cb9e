#include <filesystem>
#include <functional>
#include <variant>
#include <vector>

#include "cli/character_run.hpp"
#include "cli/cli_app.hpp"
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"
#include "cli/interruption.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/run/character_search.hpp"
#include "conversion/run/parallel_batch.hpp"
#include "conversion/run/report.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;
namespace conv = quindral::conversion;

namespace {

// What one folder named by the user stands for: itself, or with --recursive the
// character folders below it. A folder that cannot be searched is a failed run of its own.
struct Named {
  std::vector<fs::path> characters;
  std::vector<CharacterRun> failures;
};

Named CharactersOf(const std::string& written, const ConvertOptions& options, std::ostream& out) {
  const fs::path folder = conv::PathFromUtf8(written);
  if (!options.recursive) return {{folder}, {}};
  if (const std::string problem = FolderProblem(folder); !problem.empty()) {
    return {{}, {FailedFolder(folder, problem, options)}};
  }
  auto found = conv::FindCharacterFolders(folder);
  if (!found) return {{}, {FailedSearch(folder, found.failure(), options)}};
  if (found.value().empty() && !options.quiet && !options.json) {
    out << Shown(folder) << ": nenhuma pasta de personagem (com arquivo .def) encontrada\n";
  }
  return {std::move(found.value()), {}};
}

struct Tally {
  std::size_t characters = 0, converted = 0, refused = 0, failed = 0, interrupted = 0, files = 0, changedLines = 0;

  void Add(const CharacterRun& run) {
    ++characters;
    switch (run.outcome) {
      case Outcome::Converted: ++converted; break;
      case Outcome::Refused: ++refused; break;
      case Outcome::Failed: ++failed; break;
      case Outcome::Interrupted: ++failed; ++interrupted; break;
    }
    files += run.files;
    changedLines += run.changedLines;
  }

  std::string Text(bool dryRun) const {
    return std::string(dryRun ? "Prévia de " : "Resumo de ") + Counted(characters, "personagem", "personagens") +
           ": " +
           (dryRun ? std::to_string(converted) + " a converter" : Counted(converted, "convertido", "convertidos")) +
           ", " + Counted(refused, "recusado", "recusados") + ", " + std::to_string(failed) + " com erro; " +
           Counted(files, "arquivo", "arquivos") + ", " + conv::ChangedLinesText(changedLines) +
           (dryRun ? "; nada foi gravado\n" : "\n");
  }
};

void Print(const CharacterRun& run, std::ostream& out, std::ostream& err, Tally& tally) {
  out << run.out << std::flush;
  err << run.err << std::flush;
  tally.Add(run);
}

}  // namespace

int ConvertCommand(const ConvertOptions& options, std::ostream& out, std::ostream& err) {
  // Every character to handle, in order, with the failures met while looking for them in their places.
  std::vector<std::variant<fs::path, CharacterRun>> characters;
  for (const std::string& folder : options.folders) {
    Named named = CharactersOf(folder, options, out);
    for (CharacterRun& failure : named.failures) characters.emplace_back(std::move(failure));
    for (fs::path& character : named.characters) characters.emplace_back(std::move(character));
  }
  // Several characters convert at once; what each prints comes out in their order.
  Tally tally;
  const std::function<CharacterRun(std::size_t)> run = [&](std::size_t k) {
    if (const auto* ready = std::get_if<CharacterRun>(&characters[k])) return *ready;
    return RunCharacter(std::get<fs::path>(characters[k]), options);
  };
  const std::function<void(std::size_t, CharacterRun&)> print = [&](std::size_t, CharacterRun& done) {
    Print(done, out, err, tally);
  };
  WatchForInterruptions();
  const std::size_t handled =
      conv::RunBatch(characters.size(), options.jobs, run, print, &InterruptionRequested());
  // Stopped by a signal: each character never begun is named (a folder that
  // could not be searched keeps the failure found then).
  for (std::size_t k = handled; k < characters.size(); ++k) {
    const auto* folder = std::get_if<fs::path>(&characters[k]);
    CharacterRun notStarted =
        folder != nullptr ? NotStartedFolder(*folder, options) : std::get<CharacterRun>(characters[k]);
    print(k, notStarted);
  }
  // A signal that came too late to stop anything leaves the run's own result.
  if (tally.interrupted > 0 || handled < characters.size()) return InterruptionExitCode();
  if (tally.characters > 1 && !options.quiet && !options.json) {
    (options.patch ? err : out) << tally.Text(options.dryRun);
  }
  return tally.refused > 0 || tally.failed > 0 ? kExitFailure : kExitSuccess;
}

}  // namespace quindral::cli
