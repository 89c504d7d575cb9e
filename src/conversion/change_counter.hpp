// Counts how many lines a conversion changed, while it streams: the lines as
// read and the lines as written are lined up over a small window, so memory
// stays flat whatever the size of the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>


namespace quindral::conversion {

// A queue of line hashes in one ring of power-of-two size: pushing, popping
// and indexing cost a mask, where a deque pays for its blocks on each access.
class HashQueue {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint64_t front() const { return ring_[head_]; }
  std::uint64_t operator[](std::size_t k) const { return ring_[(head_ + k) & (ring_.size() - 1)]; }
  void push_back(std::uint64_t hash) {
    if (size_ == ring_.size()) Grow();
    ring_[(head_ + size_) & (ring_.size() - 1)] = hash;
    ++size_;
  }
  void DropFront(std::size_t n) {
    head_ = (head_ + n) & (ring_.size() - 1);
    size_ -= n;
  }

 private:
  void Grow() {
    std::vector<std::uint64_t> larger(ring_.empty() ? 64 : 2 * ring_.size());
    for (std::size_t k = 0; k < size_; ++k) larger[k] = (*this)[k];
    ring_.swap(larger);
    head_ = 0;
  }

  std::vector<std::uint64_t> ring_;
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

class ChangeCounter {
 public:
  ChangeCounter() = default;
  ChangeCounter(const ChangeCounter&) = delete;
  ChangeCounter& operator=(const ChangeCounter&) = delete;

  // Lines are compared by a hash of their bytes; a line as read may be handed
  // over as its hash, made where it was read.
  struct Hash {
    std::uint64_t value;
  };
  static Hash HashOf(std::string_view line);

  void Original(std::string_view line) { Original(HashOf(line)); }
  void Original(Hash line);
  void Converted(std::string_view line) { Converted(HashOf(line)); }
  void Converted(Hash line);
  // Settles what is still pending and returns the count: a line replaced,
  // dropped or added counts once; a removed line and an added one in its
  // place count once together.
  std::size_t Finish();

 private:
  void Settle(bool final);
  bool AgreeFrom(std::size_t original, std::size_t converted, std::size_t lines) const;
  bool ResyncNearby();
  bool ResyncAcrossARun();
  bool Skip(std::size_t original, std::size_t converted);
  void DropFronts(std::size_t original, std::size_t converted);

  HashQueue original_;
  HashQueue converted_;
  std::size_t changed_ = 0;
  // Set when the small window found no pair with both queues full enough that
  // lines added at the back cannot change that; cleared when a front line goes.
  bool nearbyFailed_ = false;
};

}  // namespace quindral::conversion
