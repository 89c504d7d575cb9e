#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/character_run.hpp"
#include "cli/cli_app.hpp"
#include "cli/cli_text.hpp"
#include "cli/cli_words.hpp"
#include "cli/commands.hpp"
#include "cli/folder_identity.hpp"
#include "cli/interruption.hpp"
#include "cli/named_characters.hpp"
#include "conversion/run/conversion_into.hpp"
#include "conversion/run/parallel_batch.hpp"
#include "conversion/run/path_texts.hpp"
#include "words/outcome_words.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;
namespace conv = quindral::conversion;

namespace {

// The deepest folder that holds every folder of `folders`, from which a patch of them all is applied.
fs::path HoldingFolder(const std::vector<std::string>& folders) {
  std::optional<fs::path> holding;
  for (const std::string& folder : folders) {
    const fs::path parent = Absolute(conv::PathFromUtf8(folder)).parent_path();
    if (!holding) {
      holding = parent;
      continue;
    }
    fs::path common;
    for (auto a = holding->begin(), b = parent.begin(); a != holding->end() && b != parent.end() && *a == *b;
         ++a, ++b) {
      common /= *a;
    }
    holding = common;
  }
  return holding.value_or(fs::path());
}

// Where a patch of several folders puts `character`'s files: its path from `holding`, with "/"
// between the components as a patch writes it on every system; its own name when it is not below `holding`.
std::string PatchPath(const fs::path& character, const fs::path& holding) {
  const fs::path relative = Absolute(character).lexically_relative(holding);
  if (relative.empty() || *relative.begin() == "..") return CharacterName(character);
  std::string text;
  for (const fs::path& component : relative) {
    if (!text.empty()) text += '/';
    text += conv::Utf8FromPath(component);
  }
  return text;
}

// Where a conversion into `output` puts `character`, found in the folder `named`: the tree of characters below
// `output`/<name of `named`>, as it is below `named`.
fs::path OutputFolder(const fs::path& output, const fs::path& named, const fs::path& character) {
  const fs::path top = conv::OutputFolderFor(output, named);
  const fs::path below = Absolute(character).lexically_relative(Absolute(named));
  return below.empty() || below == "." ? top : top / below;
}

struct Tally {
  std::size_t characters = 0, converted = 0, skipped = 0, refused = 0, failed = 0, interrupted = 0, files = 0,
              changedLines = 0, blankOnlyLines = 0;

  void Add(const CharacterRun& run) {
    ++characters;
    switch (run.outcome) {
      case Outcome::Converted: ++converted; break;
      case Outcome::Skipped: ++skipped; break;
      case Outcome::Refused: ++refused; break;
      case Outcome::Failed: ++failed; break;
      case Outcome::Interrupted:
        ++failed;
        ++interrupted;
        break;
    }
    files += run.files;
    changedLines += run.changedLines;
    blankOnlyLines += run.blankOnlyLines;
  }

  // "Resumo de 4 personagens: 1 convertido, 0 recusados, 3 com erro; 3 arquivos, 3 linhas alteradas".
  std::string Text(const ConvertOptions& options) const {
    const words::Language language = options.language;
    std::string outcomes = GroupedCount(language, converted, options.dryRun ? kToConvert : kConverted) + ", ";
    if (options.skipConverted) outcomes += GroupedCount(language, skipped, kSkippedCount) + ", ";
    outcomes += GroupedCount(language, refused, kRefused) + ", " + GroupedCount(language, failed, kFailed);
    std::string lines = GroupedCount(language, files, kFiles) + ", " + words::ChangedLinesText(language, changedLines);
    if (options.ignoreSpaceChange) lines += ", " + BeyondBlanksText(language, changedLines, blankOnlyLines);
    return words::Say(language, options.dryRun ? kPreviewSummary : kSummary,
                      {GroupedCount(language, characters, kCharacters), outcomes, lines}) +
           "\n";
  }
};

void Print(const CharacterRun& run, std::ostream& out, std::ostream& err, Tally& tally) {
  out << run.out << std::flush;
  err << run.err << std::flush;
  tally.Add(run);
}

}  // namespace

int ConvertCommand(const ConvertOptions& options, std::ostream& out, std::ostream& err) {
  // Every character to handle, once and in order, with the failures met while looking for them in their places.
  const std::vector<NamedCharacter> characters =
      NamedCharacters(options.language, options.folders, options.recursive, !options.quiet && !options.json, out);
  // A patch of several folders names each file from the folder that holds them all.
  const bool patchOfSeveral = options.patch && (options.recursive || options.folders.size() > 1);
  const fs::path holding = patchOfSeveral ? HoldingFolder(options.folders) : fs::path();
  // Several characters convert at once; what each prints comes out in their order.
  Tally tally;
  const std::function<CharacterRun(std::size_t)> run = [&](std::size_t k) {
    const NamedCharacter& character = characters[k];
    if (!character.problem.empty()) return FailedFolder(character.folder, character.problem, options);
    return RunCharacter(
        {character.folder, patchOfSeveral ? PatchPath(character.folder, holding) : "",
         options.output.empty() ? fs::path()
                                : OutputFolder(conv::PathFromUtf8(options.output), character.named, character.folder)},
        options);
  };
  const std::function<void(std::size_t, CharacterRun&)> print = [&](std::size_t, CharacterRun& done) {
    Print(done, out, err, tally);
  };
  WatchForInterruptions();
  const std::size_t handled = conv::RunBatch(characters.size(), options.jobs, run, print, &InterruptionRequested());
  // Stopped by a signal: each character never begun is named (a folder that
  // could not be searched keeps the failure found then).
  for (std::size_t k = handled; k < characters.size(); ++k) {
    const NamedCharacter& character = characters[k];
    CharacterRun notStarted = character.problem.empty() ? NotStartedFolder(character.folder, options)
                                                        : FailedFolder(character.folder, character.problem, options);
    print(k, notStarted);
  }
  // A signal that came too late to stop anything leaves the run's own result.
  if (tally.interrupted > 0 || handled < characters.size()) return InterruptionExitCode();
  if (tally.characters > 1 && !options.quiet && !options.json) {
    (options.patch ? err : out) << tally.Text(options);
  }
  return tally.refused > 0 || tally.failed > 0 ? kExitFailure : kExitSuccess;
}

}  // namespace quindral::cli
