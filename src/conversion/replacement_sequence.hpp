// Backing up and replacing the converted files of a run, while files
// convert. Two threads write ahead what no one sees yet: each file's copy for
// Backup under a temporary name, flushed to disk, and each converted file's
// new content, flushed once it has converted. A third puts them in place by
// renaming, file after file. What ends on disk is what a run that handled
// one file at a time would leave: a file's copy appears in Backup only once
// every file before it has been replaced, a file is replaced only once its
// copy is in place, and the failure reported is the first in that order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "conversion/failure.hpp"
#include "conversion/file_system.hpp"

namespace quindral::conversion {

// What the conversion did to one file.
struct FileReport {
  std::filesystem::path path;
  std::size_t changedLines = 0;
  std::size_t keptLines = 0;  // lines the rules kept as written
};

class ReplacementSequence {
 public:
  ReplacementSequence(FileSystem& files, std::filesystem::path backupFolder);
  ReplacementSequence(const ReplacementSequence&) = delete;
  ReplacementSequence& operator=(const ReplacementSequence&) = delete;
  ~ReplacementSequence();

  // Takes `file` as the next of the run; every file is added before any
  // converts. Returns its place in the run.
  std::size_t Add(const std::filesystem::path& file);
  // True when the sequence works on threads of its own, so that files may
  // convert in any order. Otherwise each file is begun and converted in turn.
  bool OnItsOwnThread() const { return ordering_.joinable(); }
  // Before the file at `index` converts: once a file has failed, that
  // failure, and the run converts nothing more. Without threads of its own,
  // the file is backed up here.
  Status Begin(std::size_t index);
  // The file at `index` is converted: its new content waits in its temporary
  // file, or `outcome` says why it does not.
  void Converted(std::size_t index, Status outcome, std::size_t changedLines);
  // Waits for every file added. The first failure, or Ok with `reports`
  // holding each file replaced, in order.
  Status Finish(std::vector<FileReport>& reports);

 private:
  struct Entry {
    std::filesystem::path file;
    std::optional<Status> copied{};  // the copy for Backup, written and flushed under its temporary name
    bool converted = false;
    Status outcome = Ok();
    std::size_t changedLines = 0;
    std::optional<Status> flushed{};  // the converted content, on disk
  };

  // Called under the lock, which they let go while they work on the files.
  bool BackUp(std::unique_lock<std::mutex>& lock, const Entry& entry);
  bool Replace(std::unique_lock<std::mutex>& lock, const Entry& entry);
  // The threads' loops, run under the lock by RunKeepingErrors.
  void CopyAhead(std::unique_lock<std::mutex>& lock);
  void FlushAhead(std::unique_lock<std::mutex>& lock);
  void ReplaceInOrder(std::unique_lock<std::mutex>& lock);
  void RunKeepingErrors(void (ReplacementSequence::*loop)(std::unique_lock<std::mutex>&), bool* done = nullptr);
  void StopThreads();
  void RemoveTemporaryFiles();

  FileSystem& files_;
  std::filesystem::path backupFolder_;
  bool threadsTried_ = false;

  // Shared with the threads, under `mutex_`.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Entry> entries_;
  std::size_t replaced_ = 0;  // the first entries_, backed up and replaced
  std::vector<FileReport> reports_;
  std::optional<Failure> failure_;
  std::exception_ptr error_;
  bool closing_ = false;  // no file will be added or converted any more
  bool ordered_ = false;  // the thread that puts files in place is done
  std::thread copying_;
  std::thread flushing_;
  std::thread ordering_;
};

}  // namespace quindral::conversion
