/*
 * Caches rewritten lines in hashed slots: Recall either copies a stored result or claims the slot,
 * which the next Remember completes.
 */
#include "rewriter/recent_lines.hpp"

#include <algorithm>

#include "text/byte_hash.hpp"

namespace quindral::rewriter {

static_assert((RecentLines::kEntries & (RecentLines::kEntries - 1)) == 0, "slots are chosen by a mask");

bool RecentLines::Recall(std::string& text) {
  // Cleared first, so that after a hit or an overlong line Remember stores nothing.
  noted_ = nullptr;
  if (text.size() > kLongest) return false;
  const std::uint64_t hash = text::HashBytes(text);
  Entry& entry = entries_[hash & (kEntries - 1)];
  // Different lines can share a hash, so the characters decide.
  if (entry.kept && entry.hash == hash && std::string_view(entry.line.data(), entry.lineLength) == text) {
    text.assign(entry.result.data(), entry.resultLength);
    return true;
  }
  // The slot must not match until Remember runs, as its result still belongs to the line it held
  // before.
  entry.kept = false;
  entry.hash = hash;
  entry.lineLength = static_cast<std::uint8_t>(text.size());
  std::copy(text.begin(), text.end(), entry.line.begin());
  noted_ = &entry;
  return false;
}

void RecentLines::Remember(std::string_view result) {
  if (noted_ == nullptr || result.size() > kLongest) return;
  std::copy(result.begin(), result.end(), noted_->result.begin());
  noted_->resultLength = static_cast<std::uint8_t>(result.size());
  noted_->kept = true;
  noted_ = nullptr;
}

}  // namespace quindral::rewriter
