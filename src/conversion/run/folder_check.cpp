/*
 * Runs the character check over views of a folder and, for a conversion, separates the problems
 * the conversion brought in from those the original already had. A plain check needs one view. The
 * conversion checks build two, one for the original and one for the converted, and hand both to a
 * shared comparison with the line records of each converted file. Those records are held by
 * pointer, so the caller's reports or previews must stay alive until the comparison returns.
 */
#include "conversion/run/folder_check.hpp"

#include <memory>

#include "check/character_check.hpp"
#include "conversion/files/backup.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/run/folder_view.hpp"
#include "conversion/run/introduced_findings.hpp"
#include "conversion/run/passes.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

constexpr Operation kCheckOperation = Operation::CheckFolder;

Result<CheckReport> Checked(const FolderView& view) {
  CheckReport report;
  report.findings = check::CheckCharacter(view);
  // CheckCharacter returns findings only, so a file that could not be read shows up in the view,
  // and only once the check has gone through it. The findings are then dropped, as they would rest
  // on a partial reading.
  if (view.ReadFailure()) return *view.ReadFailure();
  for (const check::Finding& finding : report.findings) {
    // Whatever is not an Error counts as a warning: findings of Error, Warning, Error give errors
    // 2 and warnings 1.
    ++(finding.severity == check::Severity::Error ? report.errors : report.warnings);
  }
  return report;
}

// The view of `folder`, refused when it holds no character file.
Result<std::unique_ptr<FolderView>> CharacterView(FileSystem& files, const fs::path& folder) {
  Result<std::vector<std::string>> characterFiles = ListAllCharacterFiles(files, folder);
  if (!characterFiles) return characterFiles.failure();
  if (characterFiles.value().empty()) return Failure::Refusal(folder, Problem::NoCharacterFiles);
  return FolderView::List(files, folder);
}

// Both views of a conversion, the original and the converted, checked and set beside each other.
Result<ConversionCheck> Compared(const FolderView& before, const FolderView& after, const ConvertedLines& lines) {
  Result<CheckReport> original = Checked(before);
  if (!original) return original.failure();
  Result<CheckReport> converted = Checked(after);
  if (!converted) return converted.failure();
  ConversionCheck check;
  check.introduced = IntroducedFindings(original.value().findings, converted.value().findings, lines);
  // Moved only after IntroducedFindings has read these findings; the other order would compare
  // against an emptied list.
  check.result = std::move(converted.value());
  return check;
}

// Two views of `folder`, the original and the converted, which `prepare`
// points at their files, checked and set beside each other.
template <typename Prepare>
Result<ConversionCheck> CheckedChange(FileSystem& files, const fs::path& folder, const Prepare& prepare) {
  // Each side gets its own view even though the folder is the same, so pointing a file elsewhere
  // in one leaves the other as listed. `prepare` must run before Compared, which does the reading.
  return FailingOnException(kCheckOperation, folder, [&]() -> Result<ConversionCheck> {
    Result<std::unique_ptr<FolderView>> before = FolderView::List(files, folder);
    if (!before) return before.failure();
    Result<std::unique_ptr<FolderView>> after = FolderView::List(files, folder);
    if (!after) return after.failure();
    ConvertedLines lines;
    prepare(*before.value(), *after.value(), lines);
    return Compared(*before.value(), *after.value(), lines);
  });
}

}  // namespace

Result<CheckReport> CheckFolder(const fs::path& folder, FileSystem& files) {
  return FailingOnException(kCheckOperation, folder, [&]() -> Result<CheckReport> {
    Result<std::unique_ptr<FolderView>> view = CharacterView(files, folder);
    if (!view) return view.failure();
    return Checked(*view.value());
  });
}

// The folder already holds the converted files, so only the original's view is redirected: a
// report for x/a.txt makes that view read a.txt from Backup/a.txt.
Result<ConversionCheck> CheckConversion(const fs::path& folder, const std::vector<FileReport>& converted,
                                        FileSystem& files) {
  return CheckedChange(files, folder, [&](FolderView& before, FolderView&, ConvertedLines& lines) {
    for (const FileReport& file : converted) {
      const std::string name = Utf8FileName(file.path);
      // Backup/NAME holds each file as it was before this conversion.
      before.ReadFromFile(name, folder / kBackupFolderName / file.path.filename());
      lines[name] = &file.lines;
    }
  });
}

// The original and the converted lie in different folders, so each view lists its own and no file
// needs redirecting. An exception is reported against `target`.
Result<ConversionCheck> CheckConversionInto(const fs::path& folder, const fs::path& target,
                                            const std::vector<FileReport>& converted, FileSystem& files) {
  return FailingOnException(kCheckOperation, target, [&]() -> Result<ConversionCheck> {
    Result<std::unique_ptr<FolderView>> before = FolderView::List(files, folder);
    if (!before) return before.failure();
    Result<std::unique_ptr<FolderView>> after = FolderView::List(files, target);
    if (!after) return after.failure();
    ConvertedLines lines;
    for (const FileReport& file : converted) lines[Utf8FileName(file.path)] = &file.lines;
    return Compared(*before.value(), *after.value(), lines);
  });
}

// Nothing is written yet, so both sides of a previewed file come from the preview's texts, and its
// original is the text the conversion started from even if the disk has changed since.
Result<ConversionCheck> CheckPreview(const fs::path& folder, const std::vector<FilePreview>& previews,
                                     FileSystem& files) {
  return CheckedChange(files, folder, [&](FolderView& before, FolderView& after, ConvertedLines& lines) {
    for (const FilePreview& file : previews) {
      const std::string name = Utf8FileName(file.path);
      before.ReadFromText(name, file.original);
      after.ReadFromText(name, file.converted);
      lines[name] = &file.lines;
    }
  });
}

}  // namespace quindral::conversion
