#include "conversion/run/conversion_into.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "conversion/files/backup.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/lines/file_kind.hpp"
#include "conversion/run/copies_folder.hpp"
#include "conversion/run/file_content.hpp"
#include "conversion/run/folder_picture.hpp"
#include "conversion/run/passes.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

constexpr Operation kOperation = Operation::ConvertIntoFolder;

// The new folder while it is written: hidden, beside `target`, named after it,
// with a number when an earlier one (of a run that was killed) is still there.
Result<fs::path> MakeHiddenFolder(FileSystem& files, const fs::path& target) {
  const std::string name = "." + Utf8FileName(target) + ".quindral-novo";
  for (int attempt = 0;; ++attempt) {
    const fs::path hidden =
        target.parent_path() / PathFromUtf8(attempt == 0 ? name : name + "-" + std::to_string(attempt));
    std::error_code error;
    files.CreateFolder(hidden, error);
    if (!error) return hidden;
    if (error != std::errc::file_exists || attempt == 99) return Failure(Operation::CreateFolder, hidden, error);
  }
}

// Removes `path` and everything below it, never following a link. A step that fails leaves the rest.
void RemoveTree(FileSystem& files, const fs::path& path) {
  std::error_code error;
  if (files.KindOf(path, error) == EntryKind::Folder) {
    for (const FolderEntry& entry : files.ListFolder(path, error)) RemoveTree(files, path / PathFromUtf8(entry.name));
  }
  files.Remove(path, error);
}

// The folders above `target` that are missing, outermost first.
std::vector<fs::path> MissingParents(FileSystem& files, const fs::path& target) {
  std::vector<fs::path> missing;
  for (fs::path parent = target.parent_path(); !parent.empty() && parent != parent.parent_path();
       parent = parent.parent_path()) {
    std::error_code error;
    if (files.KindOf(parent, error) != EntryKind::Missing || error) break;
    missing.push_back(parent);
  }
  std::reverse(missing.begin(), missing.end());
  return missing;
}

// The conversion written into the hidden folder, and taken away again unless it was placed.
class OutputFolder {
 public:
  OutputFolder(FileSystem& files, const FolderPicture& picture, const fs::path& target,
               const ConversionOptions& options)
      : files_(files), picture_(picture), folder_(picture.folder), target_(target), options_(options) {}
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;

  ~OutputFolder() {
    if (placed_) return;
    if (!hidden_.empty()) RemoveTree(files_, hidden_);
    std::error_code ignored;
    if (removedEmptyTarget_) files_.CreateFolder(target_, ignored);
    for (auto parent = madeParents_.rbegin(); parent != madeParents_.rend(); ++parent) files_.Remove(*parent, ignored);
  }

  Status Write(Converted& outcome) {
    if (Status free = RefuseTakenTarget(); !free) return free;
    for (const fs::path& parent : MissingParents(files_, target_)) {
      std::error_code error;
      files_.CreateFolder(parent, error);
      // Made meanwhile by the conversion of another character of the same collection.
      if (error == std::errc::file_exists) {
        std::error_code kindError;
        if (files_.KindOf(parent, kindError) == EntryKind::Folder && !kindError) continue;
      }
      if (error) return Failure(Operation::CreateFolder, parent, error);
      madeParents_.push_back(parent);
      written_.push_back(parent);
    }
    Result<fs::path> hidden = MakeHiddenFolder(files_, target_);
    if (!hidden) return hidden.failure();
    hidden_ = hidden.value();
    written_.push_back(hidden_);
    const std::vector<std::string> characterFiles = picture_.AllCharacterFiles();
    const std::set<std::string> converted(characterFiles.begin(), characterFiles.end());
    if (Status copied = CopyFolder(folder_, hidden_, "", converted, outcome); !copied) return copied;
    if (Status done = ConvertFiles(outcome); !done) return done;
    if (Status flushed = Flush(); !flushed) return flushed;
    if (Interrupted()) return Stopped();
    return Place();
  }

 private:
  bool Interrupted() const { return options_.interrupted != nullptr && *options_.interrupted; }
  Failure Stopped() const { return Failure::Interruption(folder_, Problem::ConversionIntoInterrupted); }

  // Only a missing target, or an empty folder, takes the conversion.
  Status RefuseTakenTarget() {
    std::error_code error;
    const EntryKind kind = files_.KindOf(target_, error);
    if (error) return Failure(kOperation, target_, error);
    if (kind == EntryKind::Missing) return Ok();
    if (kind != EntryKind::Folder) return Failure::Refusal(target_, Problem::TargetNotAFolder);
    const std::vector<FolderEntry> entries = files_.ListFolder(target_, error);
    if (error) return Failure(Operation::ListFolder, target_, error);
    if (!entries.empty()) return Failure::Refusal(target_, Problem::TargetNotEmpty);
    emptyTarget_ = true;
    return Ok();
  }

  // Copies every entry of `from` into `to` as it is, but the Backup folder and,
  // at the top, the character files (`converted`), which the passes write.
  Status CopyFolder(const fs::path& from, const fs::path& to, const std::string& relative,
                    const std::set<std::string>& converted, Converted& outcome) {
    std::error_code error;
    // The top was listed in the picture already.
    std::vector<FolderEntry> entries = relative.empty() ? picture_.entries : files_.ListFolder(from, error);
    if (error) return Failure(Operation::ListFolder, from, error);
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    for (const FolderEntry& entry : entries) {
      if (Interrupted()) return Stopped();
      const bool top = relative.empty();
      if (top && (entry.name == kBackupFolderName || converted.contains(entry.name))) continue;
      const std::string shown = relative + entry.name;
      const fs::path source = from / PathFromUtf8(entry.name);
      const fs::path copy = to / PathFromUtf8(entry.name);
      if (entry.kind == EntryKind::Folder) {
        if (top && IsCharacterFileName(entry.name)) outcome.notes.folders.push_back(entry.name);
        files_.CreateFolder(copy, error);
        if (error) return Failure(Operation::CreateFolder, copy, error);
        written_.push_back(copy);
        if (Status inner = CopyFolder(source, copy, shown + "/", converted, outcome); !inner) return inner;
      } else if (entry.kind == EntryKind::File) {
        if (Status file = WriteFile(source, copy, [&](std::ostream& out) { return CopyContent(files_, source, out); });
            !file) {
          return file;
        }
      } else {
        outcome.notes.links.push_back(shown);
      }
    }
    return Ok();
  }

  // Writes `copy` with the permissions of `source`.
  Status WriteFile(const fs::path& source, const fs::path& copy, const ContentWriter& write) {
    if (Status written = WriteNewFile(files_, copy, write); !written) return written;
    written_.push_back(copy);
    std::error_code error;
    files_.CopyPermissions(source, copy, error);
    if (error) return Failure(Operation::CopyPermissions, copy, error);
    return Ok();
  }

  Status ConvertFiles(Converted& outcome) {
    const FileHandler convert = [&](const fs::path& file, const FileKindTraits& kind, KindStep& step,
                                    PassState& state) -> Status {
      if (Interrupted()) return Stopped();
      ChangeTally tally;
      const fs::path copy = hidden_ / file.filename();
      Status written = WriteFile(file, copy, [&](std::ostream& out) {
        return ConvertFileContent(files_, file, kind, step, state, out, tally);
      });
      if (!written) return written;
      outcome.files.push_back({target_ / file.filename(), tally.Finish(), tally.Kept(), tally.Lines()});
      return Ok();
    };
    return RunAllPasses(folder_, picture_.entries, convert);
  }

  // Every file and folder written, on the disk before the new folder takes its name.
  Status Flush() {
    for (const fs::path& path : written_) files_.StartSyncToDisk(path);
    for (auto path = written_.rbegin(); path != written_.rend(); ++path) {
      std::error_code error;
      files_.SyncToDisk(*path, error);
      if (error) return Failure(Operation::Flush, *path, error);
    }
    return Ok();
  }

  // The hidden folder takes the target's name in one step, then the folder holding it is flushed.
  Status Place() {
    std::error_code error;
    if (emptyTarget_) {
      files_.Remove(target_, error);
      if (error) return Failure(Operation::ReplaceEmptyFolder, target_, error);
      removedEmptyTarget_ = true;
    }
    files_.RenameNoReplace(hidden_, target_, error);
    if (error) return Failure(Operation::PutFolderInPlace, target_, error);
    files_.SyncToDisk(target_.parent_path(), error);
    if (error) {
      // Not on the disk for certain: taken away again, like everything else on a failure.
      hidden_ = target_;
      return Failure(Operation::FlushFolder, target_.parent_path(), error);
    }
    placed_ = true;
    return Ok();
  }

  FileSystem& files_;
  const FolderPicture& picture_;
  const fs::path& folder_;
  const fs::path& target_;
  const ConversionOptions& options_;
  fs::path hidden_;
  std::vector<fs::path> madeParents_;
  std::vector<fs::path> written_;  // in the order they were made
  bool emptyTarget_ = false;
  bool removedEmptyTarget_ = false;
  bool placed_ = false;
};

ConversionOutcome ConvertInto(const fs::path& folder, const fs::path& target, const ConversionOptions& options,
                              FileSystem& files) {
  std::error_code error;
  if (files.KindBehindLinks(folder, error) != EntryKind::Folder) {
    return error ? Failure(kOperation, folder, error) : Failure(kOperation, folder, Problem::NotAFolder);
  }
  if (Status own = RefuseCopiesFolder(files, folder); !own) return own.failure();
  // Written inside the character, the new folder would be part of what it copies.
  const fs::path inside = ShownFolder(target).lexically_relative(ShownFolder(folder));
  if (inside == ".") return Failure::Refusal(target, Problem::TargetIsTheCharacterFolder);
  if (!inside.empty() && *inside.begin() != "..") {
    Failure inside = Failure::Refusal(target, Problem::TargetInsideTheCharacterFolder);
    inside.subject = folder;
    return inside;
  }
  Result<FolderPicture> taken = TakePictureToConvert(files, folder);
  if (!taken) return taken.failure();
  const FolderPicture& picture = taken.value();
  if (picture.AllCharacterFiles().empty()) return Refusal{Refusal::Why::NoCharacterFiles, {}, {}};
  // Finishing or undoing an interrupted change would write in the folder.
  if (picture.HasJournal()) {
    return Failure::Refusal(folder, Problem::InterruptedChangeWaits);
  }
  if (std::optional<ConversionOutcome> refused = GuardRefusal(picture, options.force, files, {})) return *refused;
  Converted outcome;
  OutputFolder output(files, picture, target, options);
  if (Status written = output.Write(outcome); !written) return written.failure();
  return outcome;
}

}  // namespace

fs::path OutputFolderFor(const fs::path& destination, const fs::path& folder) {
  return destination / ShownFolder(folder).filename();
}

ConversionOutcome RunConversionInto(const fs::path& folder, const fs::path& target, const ConversionOptions& options,
                                    FileSystem& files) {
  return FailingOnException(kOperation, folder, [&] { return ConvertInto(folder, target, options, files); });
}

}  // namespace quindral::conversion
