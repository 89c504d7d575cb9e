#include "conversion/lines/line_reader.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace quindral::conversion {

LineReader::LineReader(std::istream& in, ChangeTally* tally, std::size_t blockBytes)
    : in_(in), tally_(tally), blockBytes_(std::max<std::size_t>(blockBytes, 1)) {}

bool LineReader::ReadLine(std::string_view& line) {
  std::size_t scanned = 0;  // unread bytes already searched for a line end
  for (;;) {
    const char* unread = buffer_.data() + begin_;
    const char* stop = buffer_.data() + end_;
    const char* lineEnd = std::find_if(unread + scanned, stop, [](char c) { return c == '\r' || c == '\n'; });
    // A CR at the end of the bytes read may be the first half of a CR LF.
    const bool mayBeHalf = lineEnd != stop && *lineEnd == '\r' && lineEnd + 1 == stop && !ended_;
    scanned = static_cast<std::size_t>(lineEnd - unread);
    if (scanned > kLongestLine) break;
    if (lineEnd != stop && !mayBeHalf) {
      const bool crLf = *lineEnd == '\r' && lineEnd + 1 != stop && lineEnd[1] == '\n';
      begin_ = static_cast<std::size_t>(lineEnd - buffer_.data()) + (crLf ? 2 : 1);
      line = std::string_view(unread, scanned);
      return Took(line);
    }
    const bool found = lineEnd != stop;  // a CR waiting to see what follows it
    if (!Fill() && !found) {
      if (begin_ == end_) return false;
      const std::size_t length = end_ - begin_;  // the last line, without a line end
      if (length > kLongestLine) break;
      line = std::string_view(buffer_.data() + begin_, length);
      begin_ = end_;
      return Took(line);
    }
  }
  // Nothing more is read: the reader stops at the line too long, as at a failure.
  tooLong_ = ended_ = true;
  begin_ = end_;
  return false;
}

bool LineReader::Took(std::string_view line) {
  if (tally_ != nullptr) tally_->Read(line);
  return true;
}

bool LineReader::AtEnd() {
  if (begin_ < end_) return false;
  if (ended_) return true;
  // Peeking leaves the buffer, and so the line last read, where it is.
  const bool atEnd = in_.peek() == std::istream::traits_type::eof();
  if (in_.bad()) {
    failed_ = ended_ = true;
    error_ = errno ? errno : EIO;
  }
  return atEnd;
}

void LineReader::Keep(std::string_view text) {
  const std::less<> before;
  keptInBuffer_ =
      !text.empty() && !before(text.data(), buffer_.data()) && before(text.data(), buffer_.data() + buffer_.size());
  keptOutside_ = keptInBuffer_ ? std::string_view() : text;
  keptAt_ = keptInBuffer_ ? static_cast<std::size_t>(text.data() - buffer_.data()) : 0;
  keptLength_ = keptInBuffer_ ? text.size() : 0;
}

bool LineReader::Fill() {
  if (ended_) return false;
  // The bytes read and not yet taken move to the front, and the kept text with them.
  const std::size_t from = keptInBuffer_ ? std::min(begin_, keptAt_) : begin_;
  if (from > 0) {
    std::memmove(buffer_.data(), buffer_.data() + from, end_ - from);
    end_ -= from;
    begin_ -= from;
    keptAt_ -= keptInBuffer_ ? from : 0;
  }
  // A line longer than the buffer grows it by a quarter at a time, so that it
  // costs little more than its size, and never past what the kept text and
  // one line of the longest length need.
  if (buffer_.size() - end_ < blockBytes_) {
    const std::size_t most = begin_ + kLongestLine + 1 + blockBytes_;
    buffer_.resize(std::max(end_ + blockBytes_, std::min(buffer_.size() + buffer_.size() / 4, most)));
  }
  errno = 0;
  in_.read(buffer_.data() + end_, static_cast<std::streamsize>(blockBytes_));
  const auto count = static_cast<std::size_t>(in_.gcount());
  end_ += count;
  if (in_.bad()) {
    failed_ = true;
    error_ = errno ? errno : EIO;
  }
  if (count == 0 || !in_) ended_ = true;
  return count > 0;
}

std::size_t FindTooLongLine(std::istream& in) {
  ChangeTally tally;
  LineReader reader(in, &tally);
  std::string_view line;
  while (reader.ReadLine(line)) {
  }
  if (reader.Failed()) errno = reader.Error();  // the reason, as the reading saw it
  return reader.TooLong() ? tally.LinesRead() + 1 : 0;
}

}  // namespace quindral::conversion
