#include <filesystem>
#include <functional>
#include <vector>

#include "cli/character_run.hpp"
#include "cli/cli_app.hpp"
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"
#include "cli/interruption.hpp"
#include "cli/named_characters.hpp"
#include "conversion/run/parallel_batch.hpp"
#include "conversion/run/report.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;
namespace conv = quindral::conversion;

namespace {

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
  const std::vector<NamedCharacter> characters =
      NamedCharacters(options.folders, options.recursive, !options.quiet && !options.json, out);
  // Several characters convert at once; what each prints comes out in their order.
  Tally tally;
  const std::function<CharacterRun(std::size_t)> run = [&](std::size_t k) {
    const NamedCharacter& character = characters[k];
    if (!character.problem.empty()) return FailedFolder(character.folder, character.problem, options);
    return RunCharacter(character.folder, options);
  };
  const std::function<void(std::size_t, CharacterRun&)> print = [&](std::size_t, CharacterRun& done) {
    Print(done, out, err, tally);
  };
  WatchForInterruptions();
  const std::size_t handled =
      conv::RunBatch(characters.size(), options.jobs, run, print, &InterruptionRequested());
  // A signal that came too late to stop anything leaves the run's own result.
  if (tally.interrupted > 0 || handled < characters.size()) return InterruptionExitCode();
  if (tally.characters > 1 && !options.quiet && !options.json) {
    (options.patch ? err : out) << tally.Text(options.dryRun);
  }
  return tally.refused > 0 || tally.failed > 0 ? kExitFailure : kExitSuccess;
}

}  // namespace quindral::cli
