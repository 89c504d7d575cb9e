#include "conversion/run/restore.hpp"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <streambuf>

#include "conversion/files/backup.hpp"
#include "conversion/files/content_digest.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/run/copies_folder.hpp"
#include "conversion/run/folder_hold.hpp"
#include "conversion/run/passes.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

// A copy a restore puts back, and what its generation's manifest says it holds.
struct RestoreSource {
  fs::path copy;
  std::optional<KeptCopy> kept;  // for a copy in a numbered generation
};

// What a restore puts back: for each file name, the copy it comes from.
struct RestorePlan {
  std::vector<std::string> undone;
  std::map<std::string, RestoreSource> sources;
};

void TakeFrom(RestorePlan& plan, const fs::path& backup, const Generation& generation) {
  for (const std::string& name : generation.files) {
    RestoreSource source{GenerationFolder(backup, generation.name) / PathFromUtf8(name), std::nullopt};
    const auto kept = std::find_if(generation.manifest.begin(), generation.manifest.end(),
                                   [&](const KeptCopy& copy) { return copy.name == name; });
    if (kept != generation.manifest.end()) source.kept = *kept;
    plan.sources[name] = std::move(source);
  }
}

// Before the conversion that made `chosen`: its files, and it and every later conversion undone.
Result<RestorePlan> PlanBefore(const fs::path& folder, const fs::path& backup, const std::vector<Generation>& history,
                               const std::string& chosen) {
  const auto at = std::find_if(history.begin(), history.end(), [&](const Generation& g) {
    return g.name == chosen && g.kind == GenerationKind::Conversion;
  });
  if (at == history.end()) {
    Failure missing = Failure::Refusal(folder, Problem::NoSuchGeneration);
    missing.name = chosen;
    return missing;
  }
  RestorePlan plan;
  for (auto it = at; it != history.end(); ++it) {
    if (it->kind == GenerationKind::Conversion && !it->undone) plan.undone.push_back(it->name);
  }
  TakeFrom(plan, backup, *at);
  return plan;
}

RestorePlan PlanLatest(const fs::path& backup, const std::vector<FolderEntry>& entries,
                       const std::vector<Generation>& history) {
  RestorePlan plan;
  const auto latest = std::find_if(history.rbegin(), history.rend(), [](const Generation& g) {
    return g.kind == GenerationKind::Conversion && !g.undone;
  });
  if (latest != history.rend()) {
    plan.undone.push_back(latest->name);
    TakeFrom(plan, backup, *latest);
    return plan;
  }
  // Only a Backup kept before generations has its latest copies to fall back on.
  if (!history.empty()) return plan;
  for (const std::string& name : AllCharacterFilesAmong(entries)) {
    plan.sources[name] = {backup / PathFromUtf8(name), std::nullopt};
  }
  return plan;
}

// The oldest copy of each file: NAME.1 (copies from before generations are the
// oldest), else the first conversion's generation that holds it, else NAME.
RestorePlan PlanOriginal(const fs::path& backup, const std::vector<FolderEntry>& entries,
                         const std::vector<Generation>& history) {
  RestorePlan plan;
  for (const std::string& name : AllCharacterFilesAmong(entries)) {
    plan.sources[name] = {backup / PathFromUtf8(name), std::nullopt};
  }
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    if (it->kind != GenerationKind::Conversion) continue;
    if (!it->undone) plan.undone.push_back(it->name);
    TakeFrom(plan, backup, *it);
  }
  // Oldest first, so the first copy of a name is the one that stays.
  std::map<std::string, fs::path> oldest;
  for (const std::string& copy : OldCopiesAmong(entries))
    oldest.try_emplace(copy.substr(0, copy.rfind('.')), backup / PathFromUtf8(copy));
  for (auto& [name, path] : oldest) plan.sources[name] = {path, std::nullopt};
  return plan;
}

// A copy the manifest lists that is no longer in Backup cannot be restored: it is named, and the rest goes on.
Result<std::vector<Failure>> TakeOutMissingCopies(FileSystem& files, const fs::path& folder, RestorePlan& plan) {
  std::vector<Failure> missing;
  for (auto it = plan.sources.begin(); it != plan.sources.end();) {
    std::error_code error;
    const EntryKind kind = files.KindOf(it->second.copy, error);
    if (error) return Failure(Operation::Inspect, it->second.copy, error);
    if (!it->second.kept || kind == EntryKind::File) {
      ++it;
      continue;
    }
    missing.emplace_back(Operation::Restore, folder / PathFromUtf8(it->first), Problem::MissingCopy);
    missing.back().subject = it->second.copy;
    it = plan.sources.erase(it);
  }
  return missing;
}

// The bytes of `source` into `out`, refused when they are not those its manifest lists.
Status CopyChecked(FileSystem& files, const RestoreSource& source, std::ostream& out) {
  ContentDigest digest;
  if (Status copied = CopyContent(files, source.copy, out, &digest); !copied) return copied;
  if (!source.kept || (digest.Size() == source.kept->size && digest.Hex() == source.kept->digest)) return Ok();
  return Failure(Operation::Restore, source.copy, Problem::ChangedCopy);
}

// Takes in what is written and keeps none of it, for a digest of a file's bytes.
class DiscardingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Whether `file` already holds what `source` would put back: the bytes its manifest lists, else its copy's.
Result<bool> AlreadyAsSource(FileSystem& files, const fs::path& file, const RestoreSource& source) {
  std::error_code error;
  const EntryKind kind = files.KindOf(file, error);
  if (error) return Failure(Operation::Inspect, file, error);
  if (kind != EntryKind::File) return false;
  if (!source.kept) return SameContent(files, file, source.copy);
  DiscardingBuffer discarded;
  std::ostream nowhere(&discarded);
  ContentDigest digest;
  if (Status read = CopyContent(files, file, nowhere, &digest); !read) return read.failure();
  return digest.Size() == source.kept->size && digest.Hex() == source.kept->digest;
}

Result<bool> AlreadyAsPlanned(FileSystem& files, const fs::path& folder, const RestorePlan& plan) {
  for (const auto& [name, source] : plan.sources) {
    Result<bool> same = AlreadyAsSource(files, folder / PathFromUtf8(name), source);
    if (!same || !same.value()) return same;
  }
  return true;
}

Failure Interrupted(const fs::path& folder) { return Failure::Interruption(folder, Problem::RestoreInterrupted); }

Result<RestoreOutcome> Restore(const fs::path& folder, const RestoreTarget& target, FileSystem& files,
                               const std::atomic<bool>* interrupted) {
  if (Status own = RefuseCopiesFolder(files, folder); !own) return own.failure();
  const fs::path backup = folder / kBackupFolderName;
  std::error_code error;
  const EntryKind backupKind = files.KindOf(backup, error);
  if (error) return Failure(Operation::Inspect, backup, error);
  if (backupKind == EntryKind::Missing) return Failure::Refusal(folder, Problem::NeverConverted);
  if (backupKind != EntryKind::Folder) return Failure(Operation::Restore, backup, Problem::NotAFolder);
  // The originals come back from the generations' manifests alone, whatever a damaged journal says.
  Result<FolderHold> hold = HoldFolder(
      files, folder, target.kind == RestoreTarget::Kind::Original ? DamagedJournal::SetAside : DamagedJournal::Refuse);
  if (!hold) return hold.failure();
  RestoreOutcome outcome;
  outcome.recovered = hold.value().recovered;

  // Backup as the hold left it, after any recovery: the whole plan and the new generation's number come from it.
  const std::vector<FolderEntry>& entries = hold.value().picture.backup;
  Result<std::vector<Generation>> history = GenerationsAmong(files, backup, entries);
  if (!history) return history.failure();
  Result<RestorePlan> plan = [&]() -> Result<RestorePlan> {
    switch (target.kind) {
      case RestoreTarget::Kind::Latest: return PlanLatest(backup, entries, history.value());
      case RestoreTarget::Kind::Original: return PlanOriginal(backup, entries, history.value());
      case RestoreTarget::Kind::Generation: break;
    }
    return PlanBefore(folder, backup, history.value(), target.generation);
  }();
  if (!plan) return plan.failure();
  Result<std::vector<Failure>> missing = TakeOutMissingCopies(files, folder, plan.value());
  if (!missing) return missing.failure();
  if (plan.value().sources.empty() && !missing.value().empty()) return missing.value().front();
  if (plan.value().sources.empty()) return Failure::Refusal(folder, Problem::NothingToUndo);
  outcome.notRestored = std::move(missing.value());
  if (target.kind == RestoreTarget::Kind::Original) {
    Result<bool> unchanged = AlreadyAsPlanned(files, folder, plan.value());
    if (!unchanged) return unchanged.failure();
    if (unchanged.value()) {
      outcome.unchanged = true;
      return outcome;
    }
  }

  const std::string generation = NewGenerationName(entries, files.Now(), GenerationKind::Restore);
  FolderTransaction change(files, folder);
  if (Status begun = change.Begin({false, plan.value().undone}, generation); !begun) {
    return begun.failure();
  }
  for (const auto& [name, source] : plan.value().sources) {
    if (interrupted != nullptr && *interrupted) return Interrupted(folder);
    const RestoreSource& copy = source;  // a lambda may not capture a structured binding under clang 14
    if (Status added = change.Add(name, [&](std::ostream& out) { return CopyChecked(files, copy, out); }); !added) {
      return added.failure();
    }
    outcome.restored.push_back(folder / PathFromUtf8(name));
  }
  if (interrupted != nullptr && *interrupted) return Interrupted(folder);
  if (Status committed = change.Commit(); !committed) return committed.failure();
  outcome.undone = plan.value().undone;
  outcome.replacedKeptIn = generation;
  return outcome;
}

}  // namespace

Result<RestoreOutcome> RestoreFromBackup(const fs::path& folder, const RestoreTarget& target, FileSystem& files,
                                         const std::atomic<bool>* interrupted) {
  return FailingOnException(Operation::Restore, folder, [&] { return Restore(folder, target, files, interrupted); });
}

Result<BackupHistory> ReadBackupHistory(const fs::path& folder, FileSystem& files) {
  return FailingOnException(Operation::ReadCopies, folder, [&]() -> Result<BackupHistory> {
    const fs::path backup = folder / kBackupFolderName;
    std::error_code error;
    if (files.KindOf(backup, error) != EntryKind::Folder) return BackupHistory{};
    // Held when free, so that a change a crash interrupted is dealt with before it is listed.
    Result<FolderHold> hold = HoldFolder(files, folder);
    if (!hold && hold.failure().problem != Problem::FolderBusy) return hold.failure();
    // Busy, it is read as another command leaves it meanwhile.
    Result<std::vector<FolderEntry>> entries = hold ? hold.value().picture.backup : ListBackup(files, backup);
    if (!entries) return entries.failure();
    Result<std::vector<Generation>> generations = GenerationsAmong(files, backup, entries.value());
    if (!generations) return generations.failure();
    std::reverse(generations.value().begin(), generations.value().end());
    return BackupHistory{std::move(generations.value()), OldCopiesAmong(entries.value()),
                         hold ? hold.value().recovered : RecoveryOutcome{}};
  });
}

}  // namespace quindral::conversion
