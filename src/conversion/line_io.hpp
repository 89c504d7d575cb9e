// Line-by-line reading of 8-bit text in large blocks.
// CR LF, a lone CR and a lone LF each end a line.
#pragma once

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
  // left or reading failed.
  bool ReadLine(std::string& line);
  // True when no character is left.
  bool AtEnd();
  // True when the stream reported an error; Error() is the errno it gave.
  bool Failed() const { return failed_; }
  int Error() const { return error_; }
  void Watch(LineObserver* observer) { observer_ = observer; }

 private:
  bool Fill();
  void Show(std::string_view line);

  std::istream& in_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  bool failed_ = false;
  int error_ = 0;
  LineObserver* observer_ = nullptr;
};

}  // namespace quindral::conversion
