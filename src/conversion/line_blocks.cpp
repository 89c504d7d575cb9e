#include "conversion/line_blocks.hpp"

#include <algorithm>
#include <cerrno>

#include "conversion/change_counter.hpp"
#include "text/word_scan.hpp"

namespace quindral::conversion {
namespace {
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

LineBlockSource::LineBlockSource(std::istream& in, std::size_t blockBytes, bool hashLines)
    : in_(in), blockBytes_(std::max<std::size_t>(blockBytes, 1)), hashLines_(hashLines) {}

// Reads on until `block` holds `capacity` bytes or the stream ends.
void LineBlockSource::ReadInto(LineBlock& block, std::size_t capacity) {
  if (block.bytes.size() < capacity) block.bytes.resize(capacity);
  errno = 0;
  in_.read(block.bytes.data() + block.size, static_cast<std::streamsize>(capacity - block.size));
  if (in_.bad()) {
    failed_ = true;
    error_ = errno;
    return;
  }
  block.size += static_cast<std::size_t>(in_.gcount());
  if (block.size < capacity) ended_ = true;
}

// Records the lines `block` ends and returns the bytes they take. A CR last
// in the block is left for the next, since an LF may follow it there; at the
// end of the stream what is left is the last line.
std::size_t LineBlockSource::CutLines(LineBlock& block) const {
  const char* begin = block.bytes.data();
  const char* end = begin + block.size;
  const char* at = begin;
  while (at != end) {
    const char* stop = FindLineEnd(at, end);
    const char* next = stop + 1;
    if (stop == end) {
      if (!ended_) break;
      next = end;
    } else if (*stop == kCR) {
      if (next == end && !ended_) break;
      if (next != end && *next == kLF) ++next;
    }
    const std::string_view line(at, static_cast<std::size_t>(stop - at));
    const std::uint64_t hash = hashLines_ ? ChangeCounter::HashOf(line).value : 0;
    block.lines.push_back({static_cast<std::size_t>(at - begin), line.size(), hash, text::CharacterSet(line)});
    at = next;
  }
  return static_cast<std::size_t>(at - begin);
}

bool LineBlockSource::Next(LineBlock& block) {
  block.lines.clear();
  block.size = carried_.size();
  if (block.bytes.size() < block.size) block.bytes.resize(block.size);
  std::copy(carried_.begin(), carried_.end(), block.bytes.begin());
  std::size_t capacity = std::max(blockBytes_, carried_.size() + 1);
  std::size_t used = 0;
  for (;;) {
    if (!Exhausted()) ReadInto(block, capacity);
    if (failed_) return false;
    used = CutLines(block);
    if (!block.lines.empty() || ended_) break;
    capacity *= 2;  // a line longer than the block: the block grows to hold it
  }
  carried_.assign(block.bytes.data() + used, block.size - used);
  return !block.lines.empty();
}

}  // namespace quindral::conversion
