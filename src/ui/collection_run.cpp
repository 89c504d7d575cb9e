/*
 * Finds the character folders below a root, converts them as one batch and gathers one result for
 * each, in the order the search gave them. ConvertCollection lays out the results first; the batch
 * then calls convert, which runs ConvertCharacter between the started and finished events, and
 * keep, which stores the outcome under the same index. ConvertCharacter flattens a failure, a
 * refusal or a success into counts and ready-made text. The cancel flag is only handed on to the
 * batch.
 */
#include "ui/collection_run.hpp"

#include "conversion/run/character_search.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion/run/folder_check.hpp"
#include "conversion/run/parallel_batch.hpp"
#include "ui/ui_texts.hpp"
#include "ui/words_language.hpp"
#include "words/check_words.hpp"
#include "words/failure_words.hpp"
#include "words/outcome_words.hpp"

namespace quindral::ui {
namespace fs = std::filesystem;

namespace {

CharacterResult ConvertCharacter(const fs::path& folder, conversion::FileSystem& files) {
  CharacterResult result;
  result.folder = folder;
  // A character that needs no conversion is skipped, decided while the run holds its folder.
  const conversion::ConversionOutcome outcome = conversion::RunConversion(folder, {}, files);
  if (const conversion::Failure* failure = outcome.failure()) {
    result.outcome = CharacterResult::Outcome::Failed;
    result.failure = words::Describe(WordsLanguage(), *failure);
    return result;
  }
  if (const conversion::Refusal* refusal = outcome.refusal()) {
    if (refusal->why == conversion::Refusal::Why::NoCharacterFiles) {
      result.outcome = CharacterResult::Outcome::Failed;  // told as a failure is
      result.failure = words::NoCharacterFilesText(WordsLanguage(), folder);
    } else {
      const bool newer = refusal->verdict.state == conversion::GuardVerdict::State::NewerSyntax;
      result.outcome = newer ? CharacterResult::Outcome::NewerSyntax : CharacterResult::Outcome::Skipped;
    }
    return result;
  }
  // Failure and refusal have both returned by now, which is what allows this pointer to be
  // followed without a test.
  const conversion::Converted& converted = *outcome.converted();
  result.outcome = CharacterResult::Outcome::Converted;
  result.files = converted.files.size();
  for (const conversion::FileReport& file : converted.files) {
    result.changedLines += file.changedLines;
    result.keptLines += file.keptLines.count;
  }
  const auto check = conversion::CheckConversion(folder, converted.files, files);
  // A failed check leaves the outcome Converted, because the files are already written; its text
  // goes into check, and failure stays empty.
  if (!check) {
    result.check = texts::Text(texts::kCollectionCheckFailed)
                       .arg(QString::fromStdString(words::Describe(WordsLanguage(), check.failure())))
                       .toStdString();
  } else {
    result.check = words::CheckOutcomeText(WordsLanguage(), check.value().result);
    if (!check.value().introduced.empty()) {
      result.check += "; " + words::IntroducedText(WordsLanguage(), check.value().introduced);
    }
  }
  return result;
}

}  // namespace

conversion::Result<std::vector<CharacterResult>> ConvertCollection(const fs::path& root, conversion::FileSystem& files,
                                                                   std::size_t jobs, const std::atomic<bool>& cancel,
                                                                   const CollectionEvents& events) {
  return conversion::FailingOnException(
      conversion::Operation::ConvertCollection, root, [&]() -> conversion::Result<std::vector<CharacterResult>> {
        auto found = conversion::FindCharacterFolders(root);
        if (!found) return found.failure();
        const std::vector<fs::path>& folders = found.value();
        if (events.found) events.found(folders.size());

        // One slot per folder exists before any work starts, so results may arrive in any order.
        // With 3 folders and only the first begun before a cancel, entries 1 and 2 still name
        // their folders.
        std::vector<CharacterResult> results(folders.size());  // Cancelled until its result comes
        for (std::size_t k = 0; k < folders.size(); ++k) results[k].folder = folders[k];
        const std::function<CharacterResult(std::size_t)> convert = [&](std::size_t k) {
          if (events.started) events.started(folders[k]);
          CharacterResult result = ConvertCharacter(folders[k], files);
          // Told for failed and skipped characters too, so a count of these calls can reach the
          // number given to found.
          if (events.finished) events.finished(folders[k]);
          return result;
        };
        const std::function<void(std::size_t, CharacterResult&)> keep = [&](std::size_t k, CharacterResult& result) {
          results[k] = std::move(result);
        };
        // The callbacks refer to folders and results on this stack frame, so all work must be over
        // when this call returns.
        conversion::RunBatch(folders.size(), jobs, convert, keep, &cancel);
        return results;
      });
}

}  // namespace quindral::ui
