// The output side of the line loop. Lines are written in the order they are
// handed over, each ending with CR LF. They are gathered in batches: while
// the loop reads on, worker threads put a batch's lines through the rewrite
// where asked, and one thread writes the batches in order and feeds the
// change counter. A file that fits in one batch is handled on the calling
// thread and starts no thread at all.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "conversion/change_counter.hpp"
#include "conversion/line_io.hpp"

namespace quindral::conversion {

// When a batch, or a block of lines read, is handed on: small enough to keep
// memory flat, large enough that handing it over costs little.
struct BatchLimits {
  std::size_t lines = 4096;
  std::size_t bytes = 128 * 1024;
  std::size_t readBytes = LineReader::kBlockBytes;  // the size of the blocks lines are read in
};

// What a text handed to WriteRewritten goes through; it may run on any thread.
// It returns true when it kept part of the text as written (see RewriteLine).
using TextRewrite = bool (*)(std::string& text);

class LineOutput final : public LineObserver {
 public:
  // `counter`, when given, sees every line read (handed to Line) and every line written, in order.
  LineOutput(std::ostream& out, ChangeCounter* counter, TextRewrite rewrite, BatchLimits limits = {});
  LineOutput(const LineOutput&) = delete;
  LineOutput& operator=(const LineOutput&) = delete;
  ~LineOutput() override;

  // A line as read, for the change counter.
  void Line(ChangeCounter::Hash original) override;
  // Writes `text`, then `tail`, as they are.
  void WriteLine(std::string_view text, std::string_view tail = {});
  // Writes `text` after the rewrite, then `tail`.
  void WriteRewritten(std::string_view text, std::string_view tail);

  // True once writing has failed; what is handed over later is dropped.
  bool Failed() const { return failed_.load(std::memory_order_relaxed); }
  // Writes everything still pending and stops the threads. False when writing
  // failed; errno then tells why, as the writing thread saw it.
  bool Finish();

 private:
  enum class EntryKind : unsigned char { Read, Written, Rewritten };
  struct Batch;

  void Add(EntryKind kind, std::string_view text, std::string_view tail);
  void HandOff();
  void SealBatch();
  bool StartThreads();
  void WriteHere(Batch& batch);
  void StopThreads();
  void RecordThreadError();
  void RewriteBatches();
  void WriteBatches();
  void WriteBatch(const Batch& batch);

  // The loop's own, apart from what the threads write, so that no cache line
  // goes back and forth between cores on every line.
  static constexpr std::size_t kCacheLine = 64;
  std::ostream& out_;
  ChangeCounter* counter_;
  TextRewrite rewrite_;
  BatchLimits limits_;
  std::unique_ptr<Batch> filling_;
  // The last line read, until the next entry takes it.
  ChangeCounter::Hash pendingHash_{};
  bool pendingRead_ = false;
  alignas(kCacheLine) std::atomic<bool> failed_ = false;  // read by the loop without the mutex

  // Shared with the threads, under `mutex_`.
  alignas(kCacheLine) std::mutex mutex_;
  std::condition_variable toRewriteAdded_;  // wakes a worker
  std::condition_variable rewritten_;       // wakes the writer
  std::condition_variable spareAdded_;      // wakes the loop
  std::deque<Batch*> toRewrite_;                // sealed, in order, not yet taken by a worker
  std::deque<std::unique_ptr<Batch>> toWrite_;  // sealed, in order, until written
  std::vector<std::unique_ptr<Batch>> spare_;   // written, ready to be filled again
  std::size_t batchCount_ = 1;
  bool stopping_ = false;
  bool threadsUnavailable_ = false;
  int writeErrno_ = 0;
  std::exception_ptr threadError_;

  std::vector<std::thread> threads_;
};

}  // namespace quindral::conversion
