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
  StopThread();
  RemoveTemporaryFiles();
}

std::size_t ReplacementSequence::Add(const fs::path& file) {
  if (!threadTried_) {
    threadTried_ = true;
    try {
      thread_ = std::thread([this] { ReplaceInOrder(); });
    } catch (const std::system_error&) {
      // The system allows no more threads: each file is backed up here before it converts.
    }
  }
  std::lock_guard lock(mutex_);
  entries_.push_back({file});
  changed_.notify_all();
  return entries_.size() - 1;
}

Status ReplacementSequence::Begin(std::size_t index) {
  std::unique_lock lock(mutex_);
  if (!thread_.joinable() && !failure_) BackUp(lock, entries_[index].file);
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
  if (thread_.joinable()) {
    changed_.notify_all();
  } else {
    Replace(lock, entry);
  }
}

Status ReplacementSequence::Finish(std::vector<FileReport>& reports) {
  StopThread();
  RemoveTemporaryFiles();
  if (error_) std::rethrow_exception(error_);
  reports = std::move(reports_);
  if (failure_) return *failure_;
  return Ok();
}

bool ReplacementSequence::BackUp(std::unique_lock<std::mutex>& lock, const fs::path& file) {
  lock.unlock();
  Status backedUp = BackUpFile(files_, file, backupFolder_);
  lock.lock();
  if (!backedUp) failure_ = backedUp.failure();
  return backedUp.ok();
}

bool ReplacementSequence::Replace(std::unique_lock<std::mutex>& lock, const Entry& entry) {
  if (!entry.outcome) {
    failure_ = entry.outcome.failure();
    return false;
  }
  lock.unlock();
  Status replaced = ReplaceWithTemporaryFile(files_, entry.file);
  lock.lock();
  if (!replaced) {
    failure_ = replaced.failure();
    return false;
  }
  reports_.push_back({entry.file, entry.changedLines});
  ++replaced_;
  return true;
}

// The thread: each file in turn is backed up, then, once it is converted, replaced.
void ReplacementSequence::ReplaceInOrder() {
  std::unique_lock lock(mutex_);
  try {
    for (std::size_t next = 0;; ++next) {
      changed_.wait(lock, [&] { return entries_.size() > next || closing_; });
      if (entries_.size() == next) break;
      if (!BackUp(lock, entries_[next].file)) break;
      changed_.wait(lock, [&] { return entries_[next].converted || closing_; });
      if (!entries_[next].converted || !Replace(lock, entries_[next])) break;
      changed_.notify_all();
    }
  } catch (...) {
    if (!lock.owns_lock()) lock.lock();
    error_ = std::current_exception();
  }
  changed_.notify_all();
}

void ReplacementSequence::StopThread() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    changed_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
}

// The new content of a file not replaced is dropped with its temporary file.
void ReplacementSequence::RemoveTemporaryFiles() {
  for (std::size_t k = replaced_; k < entries_.size(); ++k) {
    std::error_code ignored;
    files_.Remove(TemporaryPathFor(entries_[k].file), ignored);
  }
}

}  // namespace quindral::conversion
