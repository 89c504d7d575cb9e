/*
 * Reads from disk what the status line needs to know about one folder, then words it.
 * SummarizeFolder runs its steps in a fixed order: the refusal of a copies folder, the folder
 * picture, the counts and name, and the conversion guard. The first step that fails returns its
 * failure, so a caller gets a complete summary or none. StatusText touches no files and works from
 * the summary alone.
 */
#include "ui/folder_summary.hpp"

#include <QStringList>
#include <algorithm>

#include "conversion/run/converted_guard.hpp"
#include "conversion/run/copies_folder.hpp"
#include "conversion/run/core_types.hpp"
#include "conversion/run/folder_picture.hpp"
#include "conversion/run/info_section.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"

namespace quindral::ui {
namespace fs = std::filesystem;

// One count above zero in any kind is enough; with every count at zero StatusText drops the name
// and the marks.
bool FolderSummary::HasCharacterFiles() const {
  return std::any_of(fileCounts.begin(), fileCounts.end(), [](std::size_t count) { return count > 0; });
}

conversion::Result<FolderSummary> SummarizeFolder(const fs::path& folder, conversion::FileSystem& files) {
  // The folder and its Backup are listed once; the counts, the name and the guard read that picture.
  if (conversion::Status own = conversion::RefuseCopiesFolder(files, folder); !own) return own.failure();
  const auto picture = conversion::TakeFolderPicture(files, folder);
  if (!picture) return picture.failure();
  FolderSummary summary;
  for (std::size_t k = 0; k < conversion::kFileKinds.size(); ++k) {
    const std::vector<std::string> names = picture.value().CharacterFiles(conversion::kFileKinds[k]);
    summary.fileCounts[k] = names.size();
    if (conversion::kFileKinds[k].kind != conversion::FileKind::Definition) continue;
    // Names are tried in the picture's order until one file yields a name. A file that cannot be
    // opened fails the whole summary, while one that opens but yields no name, or an empty one,
    // just passes the turn to the next.
    for (const std::string& name : names) {
      std::error_code error;
      const fs::path file = folder / CorePath(name);
      const auto in = files.OpenForReading(file, error);
      if (!in) return conversion::Failure(conversion::Operation::OpenFile, file, error);
      if (auto read = conversion::ReadCharacterName(*in); read && !read->empty()) {
        summary.name = std::move(*read);
        break;
      }
    }
  }
  auto verdict = conversion::DecideConversionGuard(picture.value(), false, files);
  if (!verdict) return verdict.failure();
  summary.alreadyConverted = verdict.value().state == conversion::GuardVerdict::State::Converted;
  // The verdict holds a single state, so a summary never carries both alreadyConverted and
  // newerSyntax.
  if (verdict.value().state == conversion::GuardVerdict::State::NewerSyntax) {
    summary.newerSyntax = verdict.value().declaredVersion;
  }
  return summary;
}

QString StatusText(const FolderSummary& summary) {
  if (!summary.HasCharacterFiles()) return texts::Text(texts::kNoCharacterFiles);
  QStringList parts;
  // Character files are 8-bit text; Latin-1 shows every byte as a character.
  if (!summary.name.empty()) parts << QString::fromLatin1(summary.name);
  // The same index reads the count and its kind, so both arrays must keep one order. A kind with
  // no files is still listed, with a 0 before its extension.
  for (std::size_t k = 0; k < conversion::kFileKinds.size(); ++k) {
    parts << QStringLiteral("%1 %2")
                 .arg(summary.fileCounts[k])
                 .arg(QString::fromLatin1(conversion::kFileKinds[k].extension));
  }
  if (summary.alreadyConverted) parts << texts::Text(texts::kAlreadyConvertedMark);
  if (summary.newerSyntax) {
    parts << texts::Text(texts::kNewerSyntaxMark).arg(QString::fromLatin1(*summary.newerSyntax));
  }
  return parts.join(texts::Text(texts::kStatusSeparator));
}

}  // namespace quindral::ui
