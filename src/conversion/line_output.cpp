#include "conversion/line_output.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace quindral::conversion {
namespace {

// A batch's buffers grown beyond this by a very long line are freed once written.
constexpr std::size_t kKeptCapacity = 1 << 20;
constexpr std::string_view kLineEnd = "\r\n";

// One core each is left to the reading loop and to the writer. Four keep up
// with a loop, which spends more on a line than its rewrite does, and leave
// cores to the other files converting at the same time.
std::size_t WorkerCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 3 ? std::min<std::size_t>(cores - 2, 4) : 1;
}

template <class Buffer>
void FreeIfGrown(Buffer& buffer) {
  if (buffer.capacity() > kKeptCapacity) Buffer().swap(buffer);
}

// Copies `piece` to `to`. Most pieces are a short line, copied here in two
// overlapping words instead of through a call.
inline void CopyBytes(char* to, std::string_view piece) {
  const char* from = piece.data();
  const std::size_t n = piece.size();
  if (n >= 8 && n <= 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n != 0) {
    std::memcpy(to, from, n);
  }
}

// Bytes appended piece after piece. Room is seldom short, so an append costs
// a test and a copy, where a string also keeps its closing NUL up to date.
class ByteRun {
 public:
  std::size_t size() const { return size_; }
  std::string_view View() const { return {bytes_.data(), size_}; }
  // Appends `first` and then `second`, with one test for room.
  void Append(std::string_view first, std::string_view second) {
    const std::size_t added = first.size() + second.size();
    if (added > bytes_.size() - size_) bytes_.resize(std::max(2 * bytes_.size(), size_ + added));
    char* const to = bytes_.data() + size_;
    CopyBytes(to, first);
    if (!second.empty()) CopyBytes(to + first.size(), second);  // most lines have no comment
    size_ += added;
  }
  void Clear() {
    size_ = 0;
    FreeIfGrown(bytes_);
  }

 private:
  std::vector<char> bytes_;
  std::size_t size_ = 0;
};

}  // namespace

// Lines one after another in one buffer, so that handing a batch from thread
// to thread moves a few large blocks of memory rather than many small strings.
// Batches never share a cache line, as different threads fill and rewrite them.
struct alignas(64) LineOutput::Batch {
  // Laid out without padding between members: the loop writes one a line.
  struct Entry {
    std::size_t textLength = 0;
    std::size_t tailLength = 0;
    // A line read just before (the usual case: one line read, one written) is
    // kept with the entry, as its hash alone.
    ChangeCounter::Hash originalHash{};
    EntryKind kind;
    bool afterRead = false;
  };
  static_assert(sizeof(Entry) == 2 * sizeof(std::size_t) + 2 * sizeof(std::uint64_t));

  ByteRun input;  // each entry's text and tail
  std::vector<Entry> entries;
  // Made by the worker, apart from what the loop fills, so that no cache line
  // of the loop's is written by another core.
  std::string output;                      // the written lines, each with its line end
  std::vector<std::uint64_t> writtenHashes;  // of each written line, for the change counter
  bool rewritten = false;  // set under the mutex once a worker has made `output`

  bool Full(const BatchLimits& limits) const {
    return entries.size() >= limits.lines || input.size() >= limits.bytes;
  }

  void Add(EntryKind kind, std::string_view text, std::string_view tail, ChangeCounter::Hash read, bool afterRead) {
    entries.push_back({text.size(), tail.size(), read, kind, afterRead});
    input.Append(text, tail);
  }

  // Builds `output` from `input`, rewriting the lines that ask for it, and
  // hashes each written line when `hashLines`.
  void Rewrite(TextRewrite rewrite, bool hashLines) {
    thread_local std::string line;  // kept from line to line, so short lines cost no allocation
    output.clear();
    writtenHashes.clear();
    std::string_view rest = input.View();
    for (Entry& entry : entries) {
      const std::string_view text = rest.substr(0, entry.textLength);
      const std::string_view tail = rest.substr(entry.textLength, entry.tailLength);
      rest.remove_prefix(entry.textLength + entry.tailLength);
      if (entry.kind == EntryKind::Read) continue;
      const std::size_t start = output.size();
      if (entry.kind == EntryKind::Rewritten) {
        line.assign(text);
        rewrite(line);
        output.append(line);
        FreeIfGrown(line);
      } else {
        output.append(text);
      }
      output.append(tail);
      if (hashLines) writtenHashes.push_back(ChangeCounter::HashOf(std::string_view(output).substr(start)).value);
      output.append(kLineEnd);
    }
  }

  void Clear() {
    input.Clear();
    entries.clear();
    output.clear();
    writtenHashes.clear();
    FreeIfGrown(output);
    rewritten = false;
  }
};

LineOutput::LineOutput(std::ostream& out, ChangeCounter* counter, TextRewrite rewrite, BatchLimits limits)
    : out_(out), counter_(counter), rewrite_(rewrite), limits_(limits), filling_(std::make_unique<Batch>()) {}

LineOutput::~LineOutput() { StopThreads(); }

void LineOutput::Line(ChangeCounter::Hash original) {
  if (pendingRead_) Add(EntryKind::Read, {}, {});  // a line read and not written
  pendingHash_ = original;
  pendingRead_ = true;
}

void LineOutput::WriteLine(std::string_view text, std::string_view tail) { Add(EntryKind::Written, text, tail); }

void LineOutput::WriteRewritten(std::string_view text, std::string_view tail) {
  Add(EntryKind::Rewritten, text, tail);
}

void LineOutput::Add(EntryKind kind, std::string_view text, std::string_view tail) {
  if (filling_->Full(limits_)) SealBatch();
  filling_->Add(kind, text, tail, pendingHash_, pendingRead_);
  pendingRead_ = false;
}

// Under the mutex: the batch being filled goes to the workers, and in line for the writer.
void LineOutput::HandOff() {
  toRewrite_.push_back(filling_.get());
  toWrite_.push_back(std::move(filling_));
  toRewriteAdded_.notify_one();
}

void LineOutput::SealBatch() {
  if (threads_.empty() && !StartThreads()) {
    // No thread to hand the batch to: it is handled here, as a small file's is.
    WriteHere(*filling_);
    filling_->Clear();
    return;
  }
  std::unique_lock lock(mutex_);
  HandOff();
  // Batches in flight are bounded, so memory stays flat however fast the loop reads.
  spareAdded_.wait(lock, [this] { return !spare_.empty() || batchCount_ < threads_.size() + 2; });
  if (spare_.empty()) {
    filling_ = std::make_unique<Batch>();
    ++batchCount_;
  } else {
    filling_ = std::move(spare_.back());
    spare_.pop_back();
  }
}

bool LineOutput::StartThreads() {
  if (threadsUnavailable_) return false;
  try {
    threads_.emplace_back([this] { WriteBatches(); });
    for (std::size_t k = 0; k < WorkerCount(); ++k) threads_.emplace_back([this] { RewriteBatches(); });
  } catch (const std::system_error&) {
    // The system allows no more threads: a writer and one worker will do, and none at all will too.
    if (threads_.size() >= 2) return true;
    StopThreads();
    stopping_ = false;
    threadsUnavailable_ = true;
    return false;
  }
  return true;
}

void LineOutput::WriteHere(Batch& batch) {
  batch.Rewrite(rewrite_, counter_ != nullptr);
  WriteBatch(batch);
}

void LineOutput::StopThreads() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    toRewriteAdded_.notify_all();
    rewritten_.notify_all();
  }
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void LineOutput::RecordThreadError() {
  // Called under the mutex: the first error is kept, and the batches still in
  // flight are passed on unwritten so that no thread waits forever.
  if (!threadError_) threadError_ = std::current_exception();
  failed_ = true;
}

void LineOutput::RewriteBatches() {
  std::unique_lock lock(mutex_);
  for (;;) {
    toRewriteAdded_.wait(lock, [this] { return stopping_ || !toRewrite_.empty(); });
    if (toRewrite_.empty()) return;
    Batch* batch = toRewrite_.front();
    toRewrite_.pop_front();
    lock.unlock();
    try {
      batch->Rewrite(rewrite_, counter_ != nullptr);
      lock.lock();
    } catch (...) {
      lock.lock();
      RecordThreadError();
    }
    batch->rewritten = true;
    if (batch == toWrite_.front().get()) rewritten_.notify_one();  // the writer waits for the oldest only
  }
}

void LineOutput::WriteBatches() {
  std::unique_lock lock(mutex_);
  for (;;) {
    rewritten_.wait(lock, [this] {
      return (!toWrite_.empty() && toWrite_.front()->rewritten) || (stopping_ && toWrite_.empty());
    });
    if (toWrite_.empty()) return;
    std::unique_ptr<Batch> batch = std::move(toWrite_.front());
    toWrite_.pop_front();
    const bool skip = failed_;
    lock.unlock();
    try {
      if (!skip) WriteBatch(*batch);
      batch->Clear();
      lock.lock();
    } catch (...) {
      lock.lock();
      RecordThreadError();
    }
    spare_.push_back(std::move(batch));
    spareAdded_.notify_one();
  }
}

void LineOutput::WriteBatch(const Batch& batch) {
  if (counter_ != nullptr) {
    auto written = batch.writtenHashes.begin();
    for (const Batch::Entry& entry : batch.entries) {
      if (entry.afterRead) counter_->Original(entry.originalHash);
      if (entry.kind != EntryKind::Read) counter_->Converted(ChangeCounter::Hash{*written++});
    }
  }
  errno = 0;
  out_.write(batch.output.data(), static_cast<std::streamsize>(batch.output.size()));
  if (!out_) {
    writeErrno_ = errno;  // the reason, seen on the thread that wrote
    failed_ = true;
  }
}

bool LineOutput::Finish() {
  if (pendingRead_) Add(EntryKind::Read, {}, {});
  if (threads_.empty()) {
    // Everything fitted in one batch, or no thread could be started.
    WriteHere(*filling_);
  } else {
    {
      std::lock_guard lock(mutex_);
      HandOff();
    }
    StopThreads();
  }
  if (threadError_) std::rethrow_exception(threadError_);
  if (failed_) errno = writeErrno_;
  return !failed_;
}

}  // namespace quindral::conversion
