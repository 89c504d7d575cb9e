// Which lines of the original file each line of a converted file stands for,
// so that a finding in the converted file can be set beside the original's.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace quindral::conversion {

// The original lines a converted line stands for: from `first` to `last`,
// none when first > last (a line the conversion added of its own).
struct OriginalLines {
  std::size_t first = 1;
  std::size_t last = 0;
};

// Kept as the pieces over which "converted line + offset" gives the last
// original line taken, so that a file where nothing is added or dropped costs
// one piece whatever its size. A file that would need more than kMaxPieces
// keeps none, and says so.
class LineMap {
 public:
  static constexpr std::size_t kMaxPieces = 1 << 16;

  // Converted line `written` (from 1, in order) was written once the
  // original's first `taken` lines had been read.
  void Record(std::size_t written, std::size_t taken) {
    if (!complete_) return;
    const long long offset = static_cast<long long>(taken) - static_cast<long long>(written);
    if (pieces_.empty() || pieces_.back().offset != offset) {
      if (pieces_.size() == kMaxPieces) {
        complete_ = false;
        pieces_ = {};
        return;
      }
      pieces_.push_back({written, offset});
    }
  }

  // False when the file needed too many pieces and the map was given up.
  bool Complete() const { return complete_; }

  // The original lines that converted line `line` (from 1) stands for: those
  // taken since the line before it was written, dropped lines included.
  OriginalLines Of(std::size_t line) const { return {TakenBy(line - 1) + 1, TakenBy(line)}; }

 private:
  struct Piece {
    std::size_t from;  // the first converted line of the piece
    long long offset;
  };

  std::size_t TakenBy(std::size_t line) const {
    const auto after = std::upper_bound(pieces_.begin(), pieces_.end(), line,
                                        [](std::size_t l, const Piece& piece) { return l < piece.from; });
    if (line == 0 || after == pieces_.begin()) return 0;
    return static_cast<std::size_t>(static_cast<long long>(line) + std::prev(after)->offset);
  }

  std::vector<Piece> pieces_;
  bool complete_ = true;
};

}  // namespace quindral::conversion
