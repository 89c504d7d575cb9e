#include "conversion/change_counter.hpp"

#include <algorithm>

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

void ChangeCounter::Converted(std::string_view line) {
  const std::uint64_t hash = HashOf(line).value;
  // The usual case: the line just read comes out unchanged.
  if (converted_.empty() && !original_.empty() && original_.front() == hash) {
    original_.pop_front();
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
  const std::size_t originals = std::min(kWindow, original_.size());
  const std::size_t converteds = std::min(kWindow, converted_.size());
  for (std::size_t skip = 1; skip <= 2 * (kWindow - 1); ++skip) {
    for (std::size_t i = skip < converteds ? 0 : skip - converteds + 1; i <= skip && i < originals; ++i) {
      if (AgreeFrom(i, skip - i, kNearbyAgreement)) return Skip(i, skip - i);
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
  original_.DropFront(original);
  converted_.DropFront(converted);
  return true;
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
    if (!final && (original_.size() < kWindow + kNearbyAgreement || converted_.size() < kWindow + kNearbyAgreement)) return;
    if (ResyncNearby()) continue;
    if (!final && (original_.size() < kLongWindow || converted_.size() < kLongWindow)) return;
    if (!ResyncAcrossARun()) {
      ++changed_;
      original_.pop_front();
      converted_.pop_front();
    }
  }
}

}  // namespace quindral::conversion
