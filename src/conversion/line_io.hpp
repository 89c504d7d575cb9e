// Line-by-line reading of 8-bit text in large blocks. Once a file outgrows
// its first block, the blocks after it are read and cut into lines on a
// thread of its own while the lines before are handled.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "conversion/change_counter.hpp"
#include "conversion/line_blocks.hpp"

namespace quindral::conversion {

// Sees every line a reader reads, as the hash of its bytes without its line end.
class LineObserver {
 public:
  virtual ~LineObserver() = default;
  virtual void Line(ChangeCounter::Hash line) = 0;
};

class LineReader {
 public:
  static constexpr std::size_t kBlockBytes = 1 << 16;
  // `observer`, when given, sees every line read.
  explicit LineReader(std::istream& in, LineObserver* observer = nullptr, std::size_t blockBytes = kBlockBytes);
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();

  // Reads the next line without its line end. False when no character is
  // left or reading failed. The view stays valid until the next ReadLine.
  bool ReadLine(std::string_view& line) {
    // The usual case, a line of the block in hand, costs no call.
    if (previous_ || next_ == current_->lines.size()) return ReadLineAfterBlock(line);
    TakeLine(line);
    return true;
  }
  bool ReadLine(std::string& line);
  // The bytes `text` holds, or more: those of the line last read when `text`
  // lies within it, worked out on the reading thread; otherwise its own.
  text::CharacterSet BytesHeldBy(std::string_view text) const {
    const bool withinLastLine = lastBytes_ != nullptr && LiesWithin(text, lastLine_);
    return withinLastLine ? *lastBytes_ : text::CharacterSet(text);
  }
  // Holds on to `text` for as long as the reader lives, however many lines
  // are read after it: when `text` is a line read, its bytes are copied aside
  // only if its block is to be used again. Kept() is the text last kept.
  void Keep(std::string_view text) { kept_ = text.empty() ? std::string_view() : text; }
  std::string_view Kept() const { return kept_; }
  // True when no character is left.
  bool AtEnd() { return next_ == current_->lines.size() && !NextBlock(); }
  // True when the stream reported an error; Error() is the errno it gave.
  bool Failed() const { return failed_; }
  int Error() const { return error_; }

 private:
  // Whether `part` lies within `whole`, compared as addresses.
  static bool LiesWithin(std::string_view part, std::string_view whole) {
    const std::less<const char*> before;
    return !before(part.data(), whole.data()) && !before(whole.data() + whole.size(), part.data() + part.size());
  }
  bool ReadLineAfterBlock(std::string_view& line);
  void TakeLine(std::string_view& line) {
    const LineBlock::Line& at = current_->lines[next_++];
    const std::string_view taken(current_->bytes.data() + at.begin, at.length);
    line = taken;
    lastLine_ = taken;
    lastBytes_ = &at.bytes;
    if (observer_ != nullptr) observer_->Line({at.hash});
  }
  bool NextBlock();
  std::unique_ptr<LineBlock> TakeBlock();
  std::unique_ptr<LineBlock> Spare();
  void Recycle(std::unique_ptr<LineBlock> block);
  void StartReadingAhead();
  void ReadAhead();
  void StopReadingAhead();

  LineBlockSource source_;
  LineObserver* observer_;
  std::unique_ptr<LineBlock> current_;   // the block lines are taken from
  std::unique_ptr<LineBlock> previous_;  // kept until the next ReadLine, for the line last read
  std::size_t next_ = 0;                 // the next line of `current_`
  std::string_view lastLine_;            // the line last read, and its bytes
  const text::CharacterSet* lastBytes_ = nullptr;
  std::string_view kept_;
  std::string keptCopy_;  // the bytes of `kept_` once its block is used again
  bool sourceDone_ = false;  // no block is left to take (as the loop sees it)
  bool failed_ = false;
  int error_ = 0;

  // Shared with the reading thread, under `mutex_`.
  std::mutex mutex_;
  std::condition_variable blockRead_;   // wakes the loop
  std::condition_variable blockFreed_;  // wakes the reading thread
  std::deque<std::unique_ptr<LineBlock>> read_;   // in order, not yet taken
  std::vector<std::unique_ptr<LineBlock>> spare_;
  std::size_t blocksMade_ = 0;  // by the reading thread
  bool readAheadTried_ = false;
  bool readerDone_ = false;
  bool stopping_ = false;
  std::exception_ptr readerError_;
  std::thread reader_;
};

}  // namespace quindral::conversion
