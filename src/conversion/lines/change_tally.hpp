// Counts the lines a conversion changed, from what the line loop did with
// each line: read and written with other bytes, read and not written, or
// added. Lines a rule kept as written are no changed lines: their places in
// the converted file are kept apart. It maps each line written to the lines read.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "conversion/lines/line_map.hpp"

namespace quindral::conversion {

// The lines of a converted file that rules kept as written: how many, and
// where the first of them stand, so that a file with very many costs no more.
struct KeptLines {
  static constexpr std::size_t kListed = 1000;
  std::size_t count = 0;
  std::vector<std::size_t> numbers;  // of the first kListed, from 1
};

class ChangeTally {
 public:
  // A line was read. The line read before it, if no write took it, was dropped.
  void Read(std::string_view line) {
    ++linesRead_;
    if (pending_) ++changed_;
    pending_ = true;
    read_ = line;
  }
  // A line was written in place of the line last read (a view of which must still
  // be valid), or added when no line read is waiting for its write.
  void Written(std::string_view text, std::string_view tail, bool heldBack) {
    ++written_;
    if (pending_) taken_ = linesRead_;
    lines_.Record(written_, taken_);
    if (heldBack && pending_) {
      if (++kept_.count <= KeptLines::kListed) kept_.numbers.push_back(written_);
    } else if (!pending_ || !SameBytes(text, tail)) {
      ++changed_;
    }
    pending_ = false;
  }
  // A line the conversion inserts of its own.
  void Added() {
    ++written_;
    ++changed_;
    lines_.Record(written_, taken_);
  }
  // The count, once the file has been read to its end.
  std::size_t Finish() {
    if (pending_) ++changed_;
    pending_ = false;
    return changed_;
  }
  // The lines of the converted file that a rule kept as written.
  const conversion::KeptLines& Kept() const { return kept_; }
  // Which lines read each line written stands for.
  const LineMap& Lines() const { return lines_; }
  // How many lines were read so far.
  std::size_t LinesRead() const { return linesRead_; }

 private:
  bool SameBytes(std::string_view text, std::string_view tail) const {
    return read_.size() == text.size() + tail.size() && read_.starts_with(text) && read_.ends_with(tail);
  }

  std::string_view read_;  // the line last read, while it waits for its write
  bool pending_ = false;
  std::size_t changed_ = 0;
  std::size_t written_ = 0;
  std::size_t linesRead_ = 0;
  std::size_t taken_ = 0;  // lines read up to the one the last line written stands for
  conversion::KeptLines kept_;
  LineMap lines_;
};

}  // namespace quindral::conversion
