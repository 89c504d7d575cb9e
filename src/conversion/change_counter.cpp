#include "conversion/change_counter.hpp"

#include <algorithm>
#include <array>

#include "text/byte_hash.hpp"

namespace quindral::conversion {
namespace {

// How far ahead two differing lines look for the point where both sides agree
// again: a few replaced lines on both sides, or a long run dropped or added on one.
constexpr std::size_t kWindow = 8;
constexpr std::size_t kLongWindow = 1024;
// Equal lines in a row that count as back in step, after a few changed lines
// or after a long run (blank lines and other common lines agree by chance).
constexpr std::size_t kNearbyAgreement = 2;
constexpr std::size_t kRunAgreement = 3;

}  // namespace

// A rare collision only makes the count a line off.
ChangeCounter::Hash ChangeCounter::HashOf(std::string_view line) { return {text::HashBytes(line)}; }

void ChangeCounter::Original(Hash line) {
  original_.push_back(line.value);
  Settle(false);
}

void ChangeCounter::Converted(Hash line) {
  const std::uint64_t hash = line.value;
  // The usual case: the line just read comes out unchanged.
  if (converted_.empty() && !original_.empty() && original_.front() == hash) {
    DropFronts(1, 0);
    return;
  }
  converted_.push_back(hash);
  Settle(false);
}

std::size_t ChangeCounter::Finish() {
  Settle(true);
  return changed_;
}

bool ChangeCounter::AgreeFrom(std::size_t original, std::size_t converted, std::size_t lines) const {
  for (std::size_t k = 0; k < lines && original + k < original_.size() && converted + k < converted_.size();
       ++k) {
    if (original_[original + k] != converted_[converted + k]) return false;
  }
  return true;
}

bool ChangeCounter::ResyncNearby() {
  // The nearest pair of equal lines within the small window, fewest lines skipped first.
  // Only the pairs with i < originals and j = skip - i < converteds are tried, in order of i.
  // The lines the window looks at are copied out of the rings first, as the search reads each many times.
  const std::size_t originals = std::min(kWindow, original_.size());
  const std::size_t converteds = std::min(kWindow, converted_.size());
  const std::size_t originalSeen = std::min(kWindow + kNearbyAgreement - 1, original_.size());
  const std::size_t convertedSeen = std::min(kWindow + kNearbyAgreement - 1, converted_.size());
  std::array<std::uint64_t, kWindow + kNearbyAgreement - 1> original{};
  std::array<std::uint64_t, kWindow + kNearbyAgreement - 1> converted{};
  for (std::size_t k = 0; k < originalSeen; ++k) original[k] = original_[k];
  for (std::size_t k = 0; k < convertedSeen; ++k) converted[k] = converted_[k];
  // Lines past the end of either side do not count against agreement, as in AgreeFrom.
  const auto agree = [&](std::size_t i, std::size_t j) {
    for (std::size_t k = 0; k < kNearbyAgreement && i + k < originalSeen && j + k < convertedSeen; ++k) {
      if (original[i + k] != converted[j + k]) return false;
    }
    return true;
  };
  for (std::size_t skip = 1; skip <= 2 * (kWindow - 1); ++skip) {
    for (std::size_t i = skip < converteds ? 0 : skip - converteds + 1; i <= skip && i < originals; ++i) {
      if (agree(i, skip - i)) return Skip(i, skip - i);
    }
  }
  return false;
}

bool ChangeCounter::ResyncAcrossARun() {
  // A run of lines dropped from the original, or added to the converted file.
  const std::size_t reach = std::min(kLongWindow, std::max(original_.size(), converted_.size()));
  for (std::size_t k = kWindow; k < reach; ++k) {
    if (k < original_.size() && AgreeFrom(k, 0, kRunAgreement)) return Skip(k, 0);
    if (k < converted_.size() && AgreeFrom(0, k, kRunAgreement)) return Skip(0, k);
  }
  return false;
}

bool ChangeCounter::Skip(std::size_t original, std::size_t converted) {
  changed_ += std::max(original, converted);
  DropFronts(original, converted);
  return true;
}

void ChangeCounter::DropFronts(std::size_t original, std::size_t converted) {
  original_.DropFront(original);
  converted_.DropFront(converted);
  nearbyFailed_ = false;
}

void ChangeCounter::Settle(bool final) {
  for (;;) {
    while (!original_.empty() && !converted_.empty() && original_.front() == converted_.front()) DropFronts(1, 1);
    if (original_.empty() || converted_.empty()) {
      if (!final) return;
      changed_ += original_.size() + converted_.size();
      DropFronts(original_.size(), converted_.size());
      return;
    }
    const bool windowFull = original_.size() >= kWindow + kNearbyAgreement && converted_.size() >= kWindow + kNearbyAgreement;
    if (!final && !windowFull) return;
    // With both queues past the window, the search sees the same lines until a front line goes.
    if (!(windowFull && nearbyFailed_)) {
      if (ResyncNearby()) continue;
      nearbyFailed_ = windowFull;
    }
    if (!final && (original_.size() < kLongWindow || converted_.size() < kLongWindow)) return;
    if (!ResyncAcrossARun()) {
      ++changed_;
      DropFronts(1, 1);
    }
  }
}

}  // namespace quindral::conversion
