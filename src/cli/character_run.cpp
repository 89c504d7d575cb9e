/*
 * Runs one character folder and hands back a CharacterRun, without touching a stream itself.
 * RunCharacter turns away a folder that has a problem, then goes either to Convert, which writes
 * and learns of a refusal from the run's outcome, or to the guard's verdict followed by Preview.
 * Both routes share Unneeded, which decides between leaving out and refusing, and both end in one
 * of three builders: Done for a result, Skipped or NotConverted for the rest. Those builders
 * choose between text, JSON and silence; Convert then puts its notes and warnings in front of what
 * they built.
 */
#include "cli/character_run.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "cli/check_lines.hpp"
#include "cli/cli_text.hpp"
#include "cli/cli_words.hpp"
#include "cli/interruption.hpp"
#include "cli/json_line.hpp"
#include "cli/readable_diff.hpp"
#include "cli/unified_diff.hpp"
#include "conversion/run/conversion_into.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion/run/converted_guard.hpp"
#include "conversion/run/folder_check.hpp"
#include "conversion/run/path_texts.hpp"
#include "conversion/run/preview.hpp"
#include "words/failure_words.hpp"
#include "words/outcome_words.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;
namespace conv = quindral::conversion;
using words::Say;

namespace {

// A character left out on purpose: `why` on stdout, or its JSON line.
CharacterRun Skipped(const fs::path& folder, const std::string& why, const ConvertOptions& options) {
  // The error text stays empty here: a character left out with skipConverted is not a problem to
  // report.
  CharacterRun run;
  run.outcome = Outcome::Skipped;
  // JSON is tested before quiet, so a JSON reader gets a line for this character even if both
  // options are set.
  if (options.json) {
    // The reason goes into the sixth value; the fifth, left empty here, is where NotConverted puts
    // its error message.
    run.out = JsonLine({Shown(folder), "skipped", {}, "", "", why});
  } else if (!options.quiet) {
    run.out = Say(options.language, kSkipped, {Shown(folder), why}) + "\n";
  }
  return run;
}

// A character that was not converted: `message` on stderr, and its JSON line when asked for.
CharacterRun NotConverted(const fs::path& folder, Outcome outcome, const std::string& message,
                          const ConvertOptions& options) {
  // The error line is written whatever the options, since quiet only silences stdout.
  CharacterRun run;
  run.outcome = outcome;
  run.err = ErrorLine(message);
  if (options.json) {
    // Just two states are written: "refused" for Outcome::Refused and "failed" for the others,
    // Interrupted included. The caller tells an interruption from a failure by the outcome, not by
    // this line.
    run.out = JsonLine(
        {Shown(folder), outcome == Outcome::Refused ? "refused" : "failed", {}, "", WithoutFolder(folder, message)});
  }
  return run;
}

// The summary line of a character and one indented line per file, then the check of the result (of
// `output`, when the conversion went there).
std::string Summary(const fs::path& folder, const std::vector<FileCount>& files, std::size_t blankOnlyLines,
                    const ConversionCheckResult& check, const ConvertOptions& options, const fs::path& output) {
  const words::Language language = options.language;
  // The total adds up the files, so 3 changed lines in one and 5 in another are told as 8.
  std::size_t changed = 0;
  for (const FileCount& file : files) changed += file.changed;
  std::string counts = GroupedCount(language, files.size(), options.dryRun ? kFilesToConvert : kFilesConverted) + ", " +
                       words::ChangedLinesText(language, changed);
  std::string text;
  if (options.dryRun) {
    // The blank-only count is a part of the changed total, not an addition to it. Preview is what
    // counts it, so it is told for a preview alone.
    if (options.ignoreSpaceChange) counts += ", " + BeyondBlanksText(language, changed, blankOnlyLines);
    text = Say(language, kPreviewed, {Shown(folder), counts});
  } else if (output.empty()) {
    // The backup folder is named only for a conversion in place; the branch for another folder
    // names that folder instead.
    text = Say(language, kConvertedWithCopies,
               {Shown(folder), counts, conv::Utf8FromPath(folder / conv::kBackupFolderName)});
  } else {
    text = Say(language, kConvertedInto, {Shown(folder), counts, Shown(output)});
  }
  text += "\n";
  for (const FileCount& file : files) {
    text += "  " + words::FileChangeText(language, file.name, file.changed, file.kept) + "\n";
  }
  // A check that could not be made adds nothing here, because Done already tells its failure on
  // stderr.
  if (check) text += CheckSummary(language, output.empty() ? folder : output, check.value(), options.dryRun);
  return text;
}

// The run of a character converted (into `output`, when not empty) or previewed: `diff` (empty unless
// previewed) and the summary, or its JSON line.
CharacterRun Done(const fs::path& folder, const std::vector<FileCount>& files, const std::string& diff,
                  std::size_t blankOnlyLines, const ConversionCheckResult& check, const ConvertOptions& options,
                  const fs::path& output = {}) {
  // The outcome keeps its default, Converted, for a preview too, and also when the check fails or
  // finds new problems: the check changes what is told, not how the run ended.
  CharacterRun run;
  run.files = files.size();
  run.blankOnlyLines = blankOnlyLines;
  for (const FileCount& file : files) run.changedLines += file.changed;
  // What a check that failed, or the problems the conversion brought in, are told on stderr whatever the form.
  const fs::path& result = output.empty() ? folder : output;
  // IntroducedAlarm gives an empty text when the conversion brought nothing in, so a good result
  // leaves stderr empty at this point.
  run.err = check ? IntroducedAlarm(options.language, result, check.value(), options.dryRun)
                  : ErrorLine(Say(options.language, kResultNotChecked,
                                  {Shown(result), words::Describe(options.language, check.failure())}));
  if (options.json) {
    // The backup name is left empty where the summary names no copies either: in a preview and in
    // a conversion into another folder.
    const std::string backup =
        options.dryRun || !output.empty() ? "" : conv::Utf8FromPath(folder / conv::kBackupFolderName);
    CharacterLine line{Shown(folder), options.dryRun ? "previewed" : "converted", files, backup, ""};
    if (!output.empty()) line.output = Shown(output);
    if (check) {
      // The line holds a pointer into `check`, so it must be turned into text while `check` is
      // still alive, as happens below.
      line.check = &check.value();
    } else {
      line.checkFailure = words::Describe(options.language, check.failure());
    }
    run.out = JsonLine(line);
  } else if (!options.quiet) {
    // A patch keeps stdout for itself, to be piped to `patch`.
    run.out = diff;
    (options.patch ? run.err : run.out) += Summary(folder, files, blankOnlyLines, check, options, output);
  }
  return run;
}

// Gives the diff of one previewed file in the form asked for: a unified diff that keeps the line
// ends for `patch`, or a readable one that may be coloured and may hide changes of blanks.
ReadableFileDiff FileDiff(const CharacterFolder& character, const conv::FilePreview& file,
                          const ConvertOptions& options) {
  const std::string name = conv::Utf8FileName(file.path);
  if (options.patch) {
    // With patchPath "coll/sub/joe98" and a file "joe98.cns" the patch names
    // "a/coll/sub/joe98/joe98.cns"; with an empty patchPath it names "a/joe98.cns", to be applied
    // inside the folder.
    const std::string path = character.patchPath.empty() ? name : character.patchPath + "/" + name;
    return {UnifiedDiff("a/" + path, "b/" + path, file.original, file.converted, LineEnds::Kept, options.context)};
  }
  const std::string label = CharacterName(character.folder) + "/" + name;
  ReadableFileDiff diff = ReadableDiff(label, file.original, file.converted,
                                       {.colored = options.color,
                                        .context = options.context,
                                        .hideBlankOnly = options.ignoreSpaceChange,
                                        .language = options.language});
  // The note on kept lines goes only into the readable form; a patch carries nothing but the diff.
  diff.text += KeptLinesNote(options.language, label, file);
  return diff;
}

// Builds the converted texts without writing them, collects a count and, where it will be shown, a
// diff for each file, then passes everything to Done.
CharacterRun Preview(const CharacterFolder& character, const ConvertOptions& options) {
  const fs::path& folder = character.folder;
  auto previews = conv::PreviewConversion(folder);
  if (!previews)
    return NotConverted(folder, Outcome::Failed, words::Describe(options.language, previews.failure()), options);
  std::vector<FileCount> files;
  std::string diff;
  std::size_t blankOnlyLines = 0;
  for (const conv::FilePreview& file : previews.value()) {
    // The count is stored before the test below, so quiet and JSON runs still report the files and
    // their changed lines.
    files.push_back({conv::Utf8FileName(file.path), file.changedLines, file.keptLines.count});
    // Neither form prints the diff, so the work of making it is saved. The blank-only count comes
    // from the same step and stays 0 here.
    if (options.quiet || options.json) continue;
    ReadableFileDiff shown = FileDiff(character, file, options);
    diff += shown.text;
    blankOnlyLines += shown.blankOnlyLines;
  }
  // The check receives the previews themselves, since the converted texts are not in the folder.
  return Done(folder, files, diff, blankOnlyLines, conv::CheckPreview(folder, previews.value()), options);
}

// A character that needs no conversion: left out with skipConverted, refused otherwise; nothing when it may need one.
std::optional<CharacterRun> Unneeded(const fs::path& folder, const conv::GuardVerdict& verdict,
                                     const ConvertOptions& options) {
  // NotConverted leaves the switch and gives nothing back, which tells the caller to go on; the
  // other two states return a finished run.
  switch (verdict.state) {
    case conv::GuardVerdict::State::NotConverted: break;
    case conv::GuardVerdict::State::Converted:
      if (options.skipConverted) return Skipped(folder, Say(options.language, kSkippedConverted), options);
      return NotConverted(folder, Outcome::Refused, AlreadyConvertedRefusal(options.language, folder), options);
    case conv::GuardVerdict::State::NewerSyntax:
      if (options.skipConverted) {
        // Unlike the case above, this text also carries the version the character declares, taken
        // from the verdict.
        return Skipped(folder, Say(options.language, kSkippedNewerSyntax, {verdict.declaredVersion}), options);
      }
      return NotConverted(folder, Outcome::Refused,
                          NewerSyntaxRefusal(options.language, folder, verdict.declaredVersion), options);
  }
  return std::nullopt;
}

// What the run found before it began: an interrupted change it finished or undid.
std::string Notes(words::Language language, const fs::path& folder, const conv::FolderNotes& notes) {
  std::string text;
  // With nothing recovered the text stays empty, so the caller can put it in front of the output
  // without a test.
  if (notes.recovered.recovery != conv::Recovery::Nothing) {
    text += Shown(folder) + ": " + words::RecoveryText(language, notes.recovered) + "\n";
  }
  return text;
}

// The links and folders named like character files the conversion left alone; into another folder, every link
// it did not copy.
std::string LeftAloneWarnings(words::Language language, const conv::FolderNotes& notes, bool copied) {
  std::string warnings;
  // `copied` picks the wording for links only; folders are told the same way in both kinds of
  // conversion.
  for (const std::string& link : notes.links) {
    warnings += ErrorLine(copied ? words::UncopiedLinkWarning(language, link) : words::LinkWarning(language, link));
  }
  for (const std::string& folder : notes.folders) warnings += ErrorLine(words::FolderWarning(language, folder));
  return warnings;
}

// A character converted: its summary and the check of the result.
CharacterRun ConvertedRun(const CharacterFolder& character, const conv::Converted& converted,
                          const ConvertOptions& options) {
  const fs::path& folder = character.folder;
  const fs::path& output = character.output;
  std::vector<FileCount> files;
  for (const conv::FileReport& file : converted.files) {
    files.push_back({conv::Utf8FileName(file.path), file.changedLines, file.keptLines.count});
  }
  // A conversion has no diff to show and no blank-only count, hence the empty text and the 0. The
  // check into another folder needs both folders, the source and the result.
  return Done(folder, files, "", 0,
              output.empty() ? conv::CheckConversion(folder, converted.files)
                             : conv::CheckConversionInto(folder, output, converted.files),
              options, output);
}

// Runs the conversion and sorts its outcome in a fixed order: failure, then refusal, then success.
// The converted value may be read only once the first two are ruled out.
CharacterRun Convert(const CharacterFolder& character, const ConvertOptions& options) {
  const fs::path& folder = character.folder;
  const fs::path& output = character.output;
  // The run gets the address of the interruption flag, not its value at this moment, so that it
  // can notice a request that arrives while it works.
  const conv::ConversionOptions run{.force = options.force, .interrupted = &InterruptionRequested()};
  const conv::ConversionOutcome outcome =
      output.empty() ? conv::RunConversion(folder, run) : conv::RunConversionInto(folder, output, run);
  if (const conv::Failure* failure = outcome.failure()) {
    CharacterRun failed = NotConverted(folder, Outcome::Failed, words::Describe(options.language, *failure), options);
    // Only the outcome changes; the message and the JSON line stay those of a failure.
    if (failure->interrupted) failed.outcome = Outcome::Interrupted;
    return failed;
  }
  const conv::Refusal* refusal = outcome.refusal();
  // A folder with no character file is told as a failure is.
  if (refusal && refusal->why == conv::Refusal::Why::NoCharacterFiles) {
    return NotConverted(folder, Outcome::Failed, words::NoCharacterFilesText(options.language, folder), options);
  }
  // A refusal carries notes as well, so a recovery made before the refusal is still told.
  const conv::FolderNotes& notes = refusal ? refusal->notes : outcome.converted()->notes;
  // The dereference relies on the verdict of a refusal being Converted or NewerSyntax; for
  // NotConverted, Unneeded returns an empty optional. Another reason for refusing must be handled
  // before this point, as NoCharacterFiles is.
  CharacterRun done =
      refusal ? *Unneeded(folder, refusal->verdict, options) : ConvertedRun(character, *outcome.converted(), options);
  // Notes are plain text, so they are kept out of JSON output, where they would break the
  // one-object lines.
  if (!options.quiet && !options.json) done.out = Notes(options.language, folder, notes) + done.out;
  // The warnings come before the run's own errors and are not silenced by quiet or JSON.
  done.err = LeftAloneWarnings(options.language, notes, !output.empty()) + done.err;
  return done;
}

}  // namespace

// The folder is put in front for stderr; NotConverted passes the message through WithoutFolder for
// the JSON line, which has the folder in a field of its own.
CharacterRun FailedFolder(const fs::path& folder, const std::string& problem, const ConvertOptions& options) {
  return NotConverted(folder, Outcome::Failed, Shown(folder) + ": " + problem, options);
}

// Ends as Interrupted, though its JSON line says "failed" like that of any other run that was not
// refused.
CharacterRun NotStartedFolder(const fs::path& folder, const ConvertOptions& options) {
  return NotConverted(folder, Outcome::Interrupted, NotStartedText(options.language, folder), options);
}

CharacterRun RunCharacter(const CharacterFolder& character, const ConvertOptions& options) {
  const fs::path& folder = character.folder;
  // An empty text means there is no problem. The test comes first, so neither the conversion nor
  // the guard is given a folder known to be unusable.
  if (const std::string problem = FolderProblem(options.language, folder); !problem.empty()) {
    return FailedFolder(folder, problem, options);
  }
  // No guard is asked on this route, because the conversion reports a refusal in its own outcome.
  if (!options.dryRun) return Convert(character, options);
  // A preview writes nothing, so it needs no hold on the folder.
  auto verdict = conv::DecideConversionGuard(folder, options.force);
  if (!verdict)
    return NotConverted(folder, Outcome::Failed, words::Describe(options.language, verdict.failure()), options);
  // A filled optional is already the whole answer, skipped or refused; an empty one lets the
  // preview start.
  if (std::optional<CharacterRun> unneeded = Unneeded(folder, verdict.value(), options)) return *unneeded;
  return Preview(character, options);
}

}  // namespace quindral::cli
