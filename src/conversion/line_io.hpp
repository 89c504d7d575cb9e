// Line-by-line reading of 8-bit text in large blocks.
// CR LF, a lone CR and a lone LF each end a line.
#pragma once

#include <array>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace quindral::conversion {

// Sees every line a reader reads, without its line end.
class LineObserver {
 public:
  virtual ~LineObserver() = default;
  virtual void Line(std::string_view line) = 0;
};

class LineReader {
 public:
  explicit LineReader(std::istream& in);

  // Reads the next line without its line end. False when no character is
  // left or reading failed. The view stays valid until the next ReadLine:
  // most lines are shown where they stand in the block read.
  bool ReadLine(std::string_view& line);
  bool ReadLine(std::string& line);
  // True when no character is left. It never moves a line already read.
  bool AtEnd();
  // True when the stream reported an error; Error() is the errno it gave.
  bool Failed() const { return failed_; }
  int Error() const { return error_; }
  void Watch(LineObserver* observer) { observer_ = observer; }

 private:
  static constexpr std::size_t kNoBuffer = 2;
  bool Fill();
  void Show(std::string_view line);

  std::istream& in_;
  // Blocks are read in turn into the two buffers, so that a line read from
  // one stays in place while the next block is read into the other.
  std::array<std::vector<char>, 2> buffers_;
  std::size_t current_ = 0;
  std::size_t holding_ = kNoBuffer;  // the buffer the last line shown stands in
  std::string carried_;  // a line that runs across the end of a block
  const char* position_ = nullptr;
  const char* end_ = nullptr;
  bool failed_ = false;
  int error_ = 0;
  LineObserver* observer_ = nullptr;
};

}  // namespace quindral::conversion
