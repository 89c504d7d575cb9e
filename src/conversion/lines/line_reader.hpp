// Reads 8-bit text one line at a time. CR LF, a lone CR and a lone LF each end a line.
#pragma once

#include <cstddef>
#include <istream>
#include <string_view>
#include <vector>

#include "conversion/lines/change_tally.hpp"

namespace quindral::conversion {

class LineReader {
 public:
  static constexpr std::size_t kBlockBytes = 1 << 16;
  // The longest line read: real characters' longest lines have a few KB, so a
  // longer line is no character's, and the buffer never has to grow past it.
  static constexpr std::size_t kLongestLine = std::size_t{16} << 20;
  static constexpr const char* kLongestLineText = "16 MB";
  // `tally`, when given, is told of every line read. Bytes are read `blockBytes` at a time.
  explicit LineReader(std::istream& in, ChangeTally* tally = nullptr, std::size_t blockBytes = kBlockBytes);

  // Reads the next line without its line end. False when no character is left,
  // reading failed or the next line is longer than kLongestLine (TooLong()).
  // The view stays valid until the next ReadLine.
  bool ReadLine(std::string_view& line);
  // True when no character is left (or reading failed).
  bool AtEnd();
  // Holds on to `text` however many lines are read after it, until the next
  // Keep: a line read (or a part of one) stays where it is in the buffer, so
  // that a long line is not copied; any other text must outlive the reader.
  void Keep(std::string_view text);
  // The text last kept.
  std::string_view Kept() const {
    return keptInBuffer_ ? std::string_view(buffer_.data() + keptAt_, keptLength_) : keptOutside_;
  }
  // True when the stream reported an error; Error() is the errno it gave.
  bool Failed() const { return failed_; }
  int Error() const { return error_; }
  // True when reading stopped at a line longer than kLongestLine.
  bool TooLong() const { return tooLong_; }

 private:
  // Appends the next bytes of the stream after the unread ones, which move to
  // the front of the buffer first. False when the stream has none left.
  bool Fill();
  // Tells the tally of `line`; true.
  bool Took(std::string_view line);

  std::istream& in_;
  ChangeTally* tally_;
  std::size_t blockBytes_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // the first unread byte
  std::size_t end_ = 0;    // past the last byte read
  bool keptInBuffer_ = false;
  std::size_t keptAt_ = 0;  // where the kept text starts in the buffer, and its length
  std::size_t keptLength_ = 0;
  std::string_view keptOutside_;
  bool ended_ = false;
  bool failed_ = false;
  int error_ = 0;
  bool tooLong_ = false;
};

// The number (from 1) of the first line of `in` longer than
// LineReader::kLongestLine, or 0 when there is none; `in` is read up to there,
// in constant memory. A failing read leaves `in` bad, with errno set.
std::size_t FindTooLongLine(std::istream& in);

}  // namespace quindral::conversion
