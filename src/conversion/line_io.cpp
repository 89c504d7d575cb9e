#include "conversion/line_io.hpp"

#include <cerrno>

namespace quindral::conversion {
namespace {
constexpr std::size_t kBlockSize = 1 << 16;
constexpr char kCR = '\r';
constexpr char kLF = '\n';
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
    const char* stop = begin;
    // Bytes above CR are never a line end: one comparison rules out nearly every byte.
    while (stop != end && (static_cast<unsigned char>(*stop) > kCR || (*stop != kCR && *stop != kLF))) ++stop;
    line.append(begin, stop);
    position_ += static_cast<std::size_t>(stop - begin);
    if (stop != end) {
      ++position_;
      if (*stop == kCR && !AtEnd() && buffer_[position_] == kLF) ++position_;
      return EndLine(line);
    }
    if (!Fill()) return !failed_ && EndLine(line);
  }
}

bool LineReader::EndLine(std::string& line) {
  if (observer_ != nullptr) observer_->Line(line);
  return true;
}

LineWriter::LineWriter(std::ostream& out) : out_(out) { buffer_.reserve(kBlockSize + 256); }

void LineWriter::WriteLine(std::string_view text, std::string_view tail) {
  if (failed_) return;
  const std::size_t start = buffer_.size();
  buffer_.append(text);
  if (!tail.empty()) buffer_.append(tail);
  if (observer_ != nullptr) observer_->Line(std::string_view(buffer_).substr(start));
  buffer_.push_back(kCR);
  buffer_.push_back(kLF);
  if (buffer_.size() >= kBlockSize) Drain();
}

void LineWriter::Drain() {
  if (!failed_ && !buffer_.empty()) {
    errno = 0;
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    if (!out_) failed_ = true;
  }
  buffer_.clear();
  if (buffer_.capacity() > 4 * kBlockSize) buffer_.shrink_to_fit();  // after a very long line
}

bool LineWriter::Finish() {
  Drain();
  return !failed_;
}

}  // namespace quindral::conversion
