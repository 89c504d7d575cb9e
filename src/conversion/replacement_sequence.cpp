#include "conversion/replacement_sequence.hpp"

#include <system_error>
#include <utility>

#include "conversion/backup.hpp"
#include "conversion/safe_write.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

ReplacementSequence::ReplacementSequence(FileSystem& files, fs::path backupFolder)
    : files_(files), backupFolder_(std::move(backupFolder)) {}

ReplacementSequence::~ReplacementSequence() {
  StopThreads();
  RemoveTemporaryFiles();
}

std::size_t ReplacementSequence::Add(const fs::path& file) {
  if (!threadsTried_) {
    threadsTried_ = true;
    try {
      copying_ = std::thread([this] { RunKeepingErrors(&ReplacementSequence::CopyAhead); });
      flushing_ = std::thread([this] { RunKeepingErrors(&ReplacementSequence::FlushAhead); });
      ordering_ = std::thread([this] { RunKeepingErrors(&ReplacementSequence::ReplaceInOrder, &ordered_); });
    } catch (const std::system_error&) {
      // The system allows no more threads: each file is backed up here before it converts.
      StopThreads();
      closing_ = ordered_ = false;
    }
  }
  std::lock_guard lock(mutex_);
  entries_.push_back(Entry{.file = file});
  changed_.notify_all();
  return entries_.size() - 1;
}

Status ReplacementSequence::Begin(std::size_t index) {
  std::unique_lock lock(mutex_);
  if (!ordering_.joinable() && !failure_) {
    Entry& entry = entries_[index];
    lock.unlock();
    entry.copied = WriteBackupCopy(files_, entry.file, backupFolder_);
    lock.lock();
    BackUp(lock, entry);
  }
  if (error_) std::rethrow_exception(error_);
  if (failure_) return *failure_;
  return Ok();
}

void ReplacementSequence::Converted(std::size_t index, Status outcome, std::size_t changedLines) {
  std::unique_lock lock(mutex_);
  Entry& entry = entries_[index];
  entry.outcome = std::move(outcome);
  entry.changedLines = changedLines;
  entry.converted = true;
  if (ordering_.joinable()) {
    changed_.notify_all();
    return;
  }
  if (entry.outcome) {
    lock.unlock();
    entry.flushed = FlushTemporaryFile(files_, entry.file);
    lock.lock();
  }
  Replace(lock, entry);
}

Status ReplacementSequence::Finish(std::vector<FileReport>& reports) {
  StopThreads();
  RemoveTemporaryFiles();
  if (error_) std::rethrow_exception(error_);
  reports = std::move(reports_);
  if (failure_) return *failure_;
  return Ok();
}

// The copy, written ahead, goes into Backup.
bool ReplacementSequence::BackUp(std::unique_lock<std::mutex>& lock, const Entry& entry) {
  Status backedUp = *entry.copied;
  if (backedUp) {
    lock.unlock();
    backedUp = PlaceBackupCopy(files_, entry.file, backupFolder_);
    lock.lock();
  }
  if (!backedUp) failure_ = backedUp.failure();
  return backedUp.ok();
}

// The converted content, flushed ahead, goes in place of the file.
bool ReplacementSequence::Replace(std::unique_lock<std::mutex>& lock, const Entry& entry) {
  Status replaced = entry.outcome ? *entry.flushed : entry.outcome;
  if (replaced) {
    lock.unlock();
    replaced = PlaceTemporaryFile(files_, entry.file);
    lock.lock();
  }
  if (!replaced) {
    failure_ = replaced.failure();
    return false;
  }
  reports_.push_back({entry.file, entry.changedLines});
  ++replaced_;
  return true;
}

// The copying thread: each file's copy for Backup, in order, written ahead.
void ReplacementSequence::CopyAhead(std::unique_lock<std::mutex>& lock) {
  for (std::size_t next = 0;; ++next) {
    changed_.wait(lock, [&] { return ordered_ || failure_ || next < entries_.size(); });
    if (ordered_ || failure_) return;
    Entry& entry = entries_[next];
    lock.unlock();
    Status copied = WriteBackupCopy(files_, entry.file, backupFolder_);
    lock.lock();
    entry.copied = std::move(copied);
    changed_.notify_all();
  }
}

// The flushing thread: each converted file's new content, put on disk as soon
// as it has converted, whatever the order the files convert in.
void ReplacementSequence::FlushAhead(std::unique_lock<std::mutex>& lock) {
  for (;;) {
    Entry* flush = nullptr;
    changed_.wait(lock, [&] {
      for (std::size_t k = replaced_; k < entries_.size() && flush == nullptr; ++k) {
        Entry& entry = entries_[k];
        if (entry.converted && entry.outcome && !entry.flushed) flush = &entry;
      }
      return ordered_ || failure_ || flush != nullptr;
    });
    if (ordered_ || failure_) return;
    lock.unlock();
    Status flushed = FlushTemporaryFile(files_, flush->file);
    lock.lock();
    flush->flushed = std::move(flushed);
    changed_.notify_all();
  }
}

// The ordering thread: each file in turn is backed up, then, once it is
// converted and flushed, replaced. Once the run is closing, a file that has
// not converted never will, and the thread stops there.
void ReplacementSequence::ReplaceInOrder(std::unique_lock<std::mutex>& lock) {
  for (std::size_t next = 0; next < entries_.size() || !closing_; ++next) {
    const auto givenUp = [&] { return next == entries_.size() || (closing_ && !entries_[next].converted); };
    changed_.wait(lock, [&] {
      return error_ || (next < entries_.size() && entries_[next].copied) || (closing_ && givenUp());
    });
    if (error_ || givenUp() || !BackUp(lock, entries_[next])) return;
    const Entry& entry = entries_[next];
    changed_.wait(lock, [&] {
      return error_ || (entry.converted && (!entry.outcome || entry.flushed)) || (closing_ && !entry.converted);
    });
    if (error_ || !entry.converted || !Replace(lock, entry)) return;
    changed_.notify_all();
  }
}

// Runs one thread's loop under the lock. An exception it throws is kept for
// the run to rethrow; either way `done`, when given, is set and every thread woken.
void ReplacementSequence::RunKeepingErrors(void (ReplacementSequence::*loop)(std::unique_lock<std::mutex>&),
                                           bool* done) {
  std::unique_lock lock(mutex_);
  try {
    (this->*loop)(lock);
  } catch (...) {
    if (!lock.owns_lock()) lock.lock();
    if (!error_) error_ = std::current_exception();
  }
  if (done != nullptr) *done = true;
  changed_.notify_all();
}

void ReplacementSequence::StopThreads() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    changed_.notify_all();
  }
  if (ordering_.joinable()) ordering_.join();
  {
    std::lock_guard lock(mutex_);
    ordered_ = true;  // also when the ordering thread never started
    changed_.notify_all();
  }
  if (copying_.joinable()) copying_.join();
  if (flushing_.joinable()) flushing_.join();
}

// The new content of a file not replaced is dropped with its temporary file,
// and so is a copy for Backup not put in place.
void ReplacementSequence::RemoveTemporaryFiles() {
  for (std::size_t k = replaced_; k < entries_.size(); ++k) {
    std::error_code ignored;
    files_.Remove(TemporaryPathFor(entries_[k].file), ignored);
    files_.Remove(TemporaryPathFor(backupFolder_ / entries_[k].file.filename()), ignored);
  }
}

}  // namespace quindral::conversion
