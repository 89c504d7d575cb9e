// The lines a thread rewrote last, each with what it became. Character files
// repeat many lines word for word (a trigger, a controller's type), so a line
// met again is rewritten by copying what it became the first time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quindral::rewriter {

class RecentLines {
 public:
  // Lines, and what they become, longer than this are not kept.
  static constexpr std::size_t kLongest = 47;
  static constexpr std::size_t kEntries = 1024;

  // When `text` is a line kept, rewrites it as it was rewritten before and
  // returns true. Otherwise returns false, having noted the line for Remember.
  bool Recall(std::string& text);
  // Keeps what the line last given to Recall became.
  void Remember(std::string_view result);

 private:
  // One line a slot, chosen by the line's hash; a newer line takes the slot over.
  struct Entry {
    std::uint64_t hash = 0;
    bool kept = false;  // the line and its result are both in place
    std::uint8_t lineLength = 0;
    std::uint8_t resultLength = 0;
    std::array<char, kLongest> line{};
    std::array<char, kLongest> result{};
  };

  std::array<Entry, kEntries> entries_{};
  Entry* noted_ = nullptr;  // the slot of the line Recall did not find
};

}  // namespace quindral::rewriter
