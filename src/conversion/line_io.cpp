#include "conversion/line_io.hpp"

#include <cerrno>
#include <cstdint>

#include "text/word_scan.hpp"

namespace quindral::conversion {
namespace {
constexpr std::size_t kBlockSize = 1 << 16;
constexpr char kCR = '\r';
constexpr char kLF = '\n';

// The first CR or LF in [begin, end), or `end`: lines are short, so most are
// found in a word or two.
const char* FindLineEnd(const char* begin, const char* end) {
  using namespace text::word_scan;
  const char* at = begin;
  for (; end - at >= 8; at += 8) {
    const std::uint64_t word = LoadWord(at);
    const std::uint64_t ends = BytesEqualTo(word, kCR) | BytesEqualTo(word, kLF);
    if (ends != 0) return at + FirstFlaggedByte(ends);
  }
  while (at != end && *at != kCR && *at != kLF) ++at;
  return at;
}
}  // namespace

LineReader::LineReader(std::istream& in) : in_(in), buffers_{std::vector<char>(kBlockSize), std::vector<char>(kBlockSize)} {}

// Reads the next block into a buffer other than the one the last line shown stands in.
bool LineReader::Fill() {
  if (failed_) return false;
  const std::size_t next = holding_ == 1 - current_ ? current_ : 1 - current_;
  std::vector<char>& buffer = buffers_[next];
  errno = 0;
  in_.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  if (in_.bad()) {
    failed_ = true;
    error_ = errno;
    return false;
  }
  current_ = next;
  position_ = buffer.data();
  end_ = position_ + in_.gcount();
  return position_ != end_;
}

bool LineReader::AtEnd() { return position_ == end_ && !Fill(); }

bool LineReader::ReadLine(std::string_view& line) {
  holding_ = kNoBuffer;  // the line shown before may now be overwritten
  if (AtEnd()) return false;
  const char* stop = FindLineEnd(position_, end_);
  bool ended = stop != end_;
  if (ended) {
    line = std::string_view(position_, static_cast<std::size_t>(stop - position_));
    holding_ = current_;
  } else {
    // The line runs on into the next block, or ends the file.
    carried_.assign(position_, end_);
    position_ = end_;
    while (!ended && Fill()) {
      stop = FindLineEnd(position_, end_);
      carried_.append(position_, stop);
      position_ = stop;
      ended = stop != end_;
    }
    if (failed_) return false;
    line = carried_;
  }
  Show(line);
  if (!ended) return true;  // the file's last line, without a line end
  position_ = stop + 1;
  if (*stop == kCR && !AtEnd() && *position_ == kLF) ++position_;
  return true;
}

bool LineReader::ReadLine(std::string& line) {
  std::string_view view;
  const bool read = ReadLine(view);
  line.assign(view);
  return read;
}

void LineReader::Show(std::string_view line) {
  if (observer_ != nullptr) observer_->Line(line);
}

}  // namespace quindral::conversion
