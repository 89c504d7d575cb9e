#include "conversion/change_counter.hpp"

#include <algorithm>
#include <functional>

namespace quindral::conversion {
namespace {

// How far ahead two differing lines look for the point where both sides agree again.
constexpr std::size_t kWindow = 8;

std::uint64_t LineHash(std::string_view line) { return std::hash<std::string_view>{}(line); }

}  // namespace

void ChangeCounter::Original(std::string_view line) {
  original_.push_back(LineHash(line));
  Settle(false);
}

void ChangeCounter::Converted(std::string_view line) {
  converted_.push_back(LineHash(line));
  Settle(false);
}

std::size_t ChangeCounter::Finish() {
  Settle(true);
  return changed_;
}

void ChangeCounter::Settle(bool final) {
  for (;;) {
    while (!original_.empty() && !converted_.empty() && original_.front() == converted_.front()) {
      original_.pop_front();
      converted_.pop_front();
    }
    if (original_.empty() || converted_.empty()) {
      if (!final) return;
      changed_ += original_.size() + converted_.size();
      original_.clear();
      converted_.clear();
      return;
    }
    if (!final && (original_.size() < kWindow || converted_.size() < kWindow)) return;

    // The nearest pair of equal lines within the window, fewest lines skipped first.
    bool found = false;
    for (std::size_t skip = 1; skip <= 2 * (kWindow - 1) && !found; ++skip) {
      for (std::size_t i = 0; i <= skip && !found; ++i) {
        const std::size_t j = skip - i;
        if (i >= std::min(kWindow, original_.size()) || j >= std::min(kWindow, converted_.size())) continue;
        if (original_[i] != converted_[j]) continue;
        changed_ += std::max(i, j);
        original_.erase(original_.begin(), original_.begin() + static_cast<std::ptrdiff_t>(i));
        converted_.erase(converted_.begin(), converted_.begin() + static_cast<std::ptrdiff_t>(j));
        found = true;
      }
    }
    if (!found) {
      ++changed_;
      original_.pop_front();
      converted_.pop_front();
    }
  }
}

}  // namespace quindral::conversion
