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

LineReader::LineReader(std::istream& in) : in_(in), buffer_(kBlockSize) {}

bool LineReader::Fill() {
  if (failed_) return false;
  errno = 0;
  in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  end_ = static_cast<std::size_t>(in_.gcount());
  position_ = 0;
  if (in_.bad()) {
    failed_ = true;
    error_ = errno;
    end_ = 0;
  }
  return end_ > 0;
}

bool LineReader::AtEnd() { return position_ == end_ && !Fill(); }

bool LineReader::ReadLine(std::string& line) {
  line.clear();
  if (AtEnd()) return false;
  for (;;) {
    const char* begin = buffer_.data() + position_;
    const char* end = buffer_.data() + end_;
    const char* stop = FindLineEnd(begin, end);
    const bool withinBlock = line.empty();
    line.append(begin, stop);
    position_ += static_cast<std::size_t>(stop - begin);
    if (stop != end) {
      // Shown before the block may be refilled: a line within one block is
      // shown where it was read, not in the copy just made of it.
      Show(withinBlock ? std::string_view(begin, static_cast<std::size_t>(stop - begin)) : std::string_view(line));
      ++position_;
      if (*stop == kCR && !AtEnd() && buffer_[position_] == kLF) ++position_;
      return true;
    }
    if (!Fill()) {
      if (failed_) return false;
      Show(line);
      return true;
    }
  }
}

void LineReader::Show(std::string_view line) {
  if (observer_ != nullptr) observer_->Line(line);
}

}  // namespace quindral::conversion
