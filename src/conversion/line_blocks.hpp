// A stream read as blocks of whole lines, each line found once where it
// stands in its block. CR LF, a lone CR and a lone LF each end a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "text/character_set.hpp"

namespace quindral::conversion {

struct LineBlock {
  // What the loop needs of each line, in one place, as it reads them one after another.
  struct Line {
    std::size_t begin;
    std::size_t length;  // without the line end
    std::uint64_t hash;  // when the source is asked for hashes
    text::CharacterSet bytes;  // for the steps' quick tests
  };
  std::vector<char> bytes;  // whole lines with their line ends; only the file's last may lack one
  std::size_t size = 0;     // of `bytes` in use
  std::vector<Line> lines;
};

class LineBlockSource {
 public:
  // Blocks hold about `blockBytes` (more when one line is longer).
  LineBlockSource(std::istream& in, std::size_t blockBytes, bool hashLines);

  // Fills `block` with the next lines. False when no line is left or reading failed.
  bool Next(LineBlock& block);
  // True once the stream has given its last byte (or failed).
  bool Exhausted() const { return ended_ || failed_; }
  bool Failed() const { return failed_; }
  int Error() const { return error_; }

 private:
  void ReadInto(LineBlock& block, std::size_t capacity);
  std::size_t CutLines(LineBlock& block) const;

  std::istream& in_;
  std::size_t blockBytes_;
  bool hashLines_;
  std::string carried_;  // the start of a line the last block could not end
  bool ended_ = false;
  bool failed_ = false;
  int error_ = 0;
};

}  // namespace quindral::conversion
