/*
 * Compares two texts line by line and writes the differences as unified diff hunks. SplitLines
 * cuts each text into views, Differ aligns the two lists as one ordered list of Edit entries, and
 * Hunks groups those around the changes and prints them. The views point into the caller's texts
 * or into local key strings, so that storage must stay alive while lines are compared. The
 * blank-insensitive variant aligns the keys but prints the real lines, which works because a key
 * and its line share one index.
 */
#include "cli/unified_diff.hpp"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "conversion/run/blank_change.hpp"

namespace quindral::cli {
namespace {

using Lines = std::vector<std::string_view>;

// Empty text gives no lines, and an ending at the very end adds no empty last line. For "a\r\nb",
// Kept gives "a\r\n" and "b", Ignored gives "a" and "b".
Lines SplitLines(std::string_view text, LineEnds ends) {
  Lines lines;
  while (!text.empty()) {
    if (ends == LineEnds::Kept) {
      const std::size_t end = text.find('\n');
      const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
      lines.push_back(text.substr(0, length));
      text.remove_prefix(length);
      continue;
    }
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.push_back(text.substr(0, end));
    // CR LF has to go as one ending, or its LF would yield an extra empty line. The min covers a
    // last line without ending, where end + 1 would run past the text.
    const bool crLf = text.substr(end).starts_with("\r\n");
    text.remove_prefix(std::min(text.size(), end + (crLf ? 2 : 1)));
  }
  return lines;
}

enum class Op { Equal, Delete, Insert };
// The index that does not belong to the op still holds the position reached on that side, because
// Hunks reads both starts of a header from the first edit of the hunk.
struct Edit {
  Op op;
  std::size_t a;  // line of the old text (Equal, Delete)
  std::size_t b;  // line of the new text (Equal, Insert)
};

// Patience diff: lines that occur once on each side anchor the alignment;
// between anchors it recurses, and where there are none a plain LCS (or, for
// very large regions, delete-then-insert) decides.
class Differ {
 public:
  Differ(const Lines& a, const Lines& b) : a_(a), b_(b) {}

  // Moves the edits out of the object, so it is meant to be called once per Differ.
  std::vector<Edit> Run() {
    Diff(0, a_.size(), 0, b_.size());
    return std::move(edits_);
  }

 private:
  static constexpr std::size_t kLcsCellLimit = std::size_t{1} << 22;

  // Equal lines at both ends are peeled off before the costlier search. Edits must be appended in
  // text order, so the suffix is only counted at first and written after the middle.
  void Diff(std::size_t alo, std::size_t ahi, std::size_t blo, std::size_t bhi) {
    while (alo < ahi && blo < bhi && a_[alo] == b_[blo]) edits_.push_back({Op::Equal, alo++, blo++});
    std::size_t suffix = 0;
    while (ahi - suffix > alo && bhi - suffix > blo && a_[ahi - 1 - suffix] == b_[bhi - 1 - suffix]) ++suffix;
    DiffMiddle(alo, ahi - suffix, blo, bhi - suffix);
    for (std::size_t k = suffix; k > 0; --k) edits_.push_back({Op::Equal, ahi - k, bhi - k});
  }

  void DiffMiddle(std::size_t alo, std::size_t ahi, std::size_t blo, std::size_t bhi) {
    if (alo == ahi || blo == bhi) {
      ReplaceAll(alo, ahi, blo, bhi);
      return;
    }
    const std::vector<std::pair<std::size_t, std::size_t>> anchors = UniqueAnchors(alo, ahi, blo, bhi);
    if (!anchors.empty()) {
      // Each gap before an anchor is diffed by itself. A line repeated in the whole region may be
      // unique within a gap, so the recursion can find new anchors there.
      for (const auto& [ai, bi] : anchors) {
        Diff(alo, ai, blo, bi);
        edits_.push_back({Op::Equal, ai, bi});
        alo = ai + 1;
        blo = bi + 1;
      }
      Diff(alo, ahi, blo, bhi);
    } else if ((ahi - alo) * (bhi - blo) <= kLcsCellLimit) {
      Lcs(alo, ahi, blo, bhi);
    } else {
      ReplaceAll(alo, ahi, blo, bhi);
    }
  }

  // Also serves regions with one side empty, where just one loop runs. The inserts carry ahi
  // because all old lines of the region are consumed by then.
  void ReplaceAll(std::size_t alo, std::size_t ahi, std::size_t blo, std::size_t bhi) {
    for (std::size_t i = alo; i < ahi; ++i) edits_.push_back({Op::Delete, i, blo});
    for (std::size_t j = blo; j < bhi; ++j) edits_.push_back({Op::Insert, ahi, j});
  }

  // Lines unique on both sides, as the longest chain increasing on both.
  std::vector<std::pair<std::size_t, std::size_t>> UniqueAnchors(std::size_t alo, std::size_t ahi, std::size_t blo,
                                                                 std::size_t bhi) const {
    struct Seen {
      std::size_t countA = 0, countB = 0, a = 0, b = 0;
    };
    std::unordered_map<std::string_view, Seen> seen;
    for (std::size_t i = alo; i < ahi; ++i) {
      Seen& s = seen[a_[i]];
      ++s.countA;
      s.a = i;
    }
    for (std::size_t j = blo; j < bhi; ++j) {
      auto it = seen.find(b_[j]);
      // A line absent from the old side cannot be an anchor, so it gets no entry.
      if (it == seen.end()) continue;
      ++it->second.countB;
      it->second.b = j;
    }
    std::vector<std::pair<std::size_t, std::size_t>> candidates;
    for (std::size_t i = alo; i < ahi; ++i) {
      const Seen& s = seen[a_[i]];
      if (s.countA == 1 && s.countB == 1) candidates.emplace_back(i, s.b);
    }
    // Longest increasing run of b positions (patience sorting with back links).
    std::vector<std::size_t> tails;
    std::vector<std::size_t> previous(candidates.size(), SIZE_MAX);
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      // tails[L] is the candidate with the smallest b that ends a chain of L + 1 lines, which
      // keeps the b values ascending for the binary search. For b positions 5, 1, 3 the 1 replaces
      // the 5, the 3 extends it, and the chain is 1, 3.
      auto pos = std::lower_bound(tails.begin(), tails.end(), candidates[k].second,
                                  [&](std::size_t t, std::size_t b) { return candidates[t].second < b; });
      if (pos != tails.begin()) previous[k] = *(pos - 1);
      if (pos == tails.end()) {
        tails.push_back(k);
      } else {
        *pos = k;
      }
    }
    std::vector<std::pair<std::size_t, std::size_t>> chain;
    for (std::size_t k = tails.empty() ? SIZE_MAX : tails.back(); k != SIZE_MAX; k = previous[k]) {
      chain.push_back(candidates[k]);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
  }

  void Lcs(std::size_t alo, std::size_t ahi, std::size_t blo, std::size_t bhi) {
    const std::size_t n = ahi - alo;
    const std::size_t m = bhi - blo;
    // The extra row and column stay zero and stand for an empty suffix. Filling from the far
    // corner back has the three neighbours of a cell ready when it is computed.
    std::vector<std::uint32_t> length((n + 1) * (m + 1), 0);  // LCS of the suffixes
    auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    for (std::size_t i = n; i-- > 0;) {
      for (std::size_t j = m; j-- > 0;) {
        length[at(i, j)] = a_[alo + i] == b_[blo + j] ? length[at(i + 1, j + 1)] + 1
                                                      : std::max(length[at(i + 1, j)], length[at(i, j + 1)]);
      }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    // Walks forward along a longest common subsequence. On a tie the deletion goes first, so a
    // replaced line shows its old form before the new one.
    while (i < n && j < m) {
      if (a_[alo + i] == b_[blo + j]) {
        edits_.push_back({Op::Equal, alo + i++, blo + j++});
      } else if (length[at(i + 1, j)] >= length[at(i, j + 1)]) {
        edits_.push_back({Op::Delete, alo + i++, blo + j});
      } else {
        edits_.push_back({Op::Insert, alo + i, blo + j++});
      }
    }
    ReplaceAll(alo + i, ahi, blo + j, bhi);
  }

  const Lines& a_;
  const Lines& b_;
  std::vector<Edit> edits_;
};

// A Kept line brings its own LF, so the marker is written just for a line that lacks one.
void AppendLine(std::string& out, char prefix, std::string_view line, LineEnds ends) {
  out += prefix;
  out.append(line);
  if (ends == LineEnds::Ignored) {
    out += '\n';
  } else if (line.empty() || line.back() != '\n') {
    out += "\n\\ No newline at end of file\n";
  }
}

std::string Range(std::size_t first, std::size_t count) {
  // An empty range names the line before it, as `diff -u` does.
  return std::to_string(count == 0 ? first : first + 1) + "," + std::to_string(count);
}

// The hunks of `edits` between `a` and `b`, under their header; empty when nothing changed.
std::string Hunks(std::string_view oldLabel, std::string_view newLabel, const Lines& a, const Lines& b,
                  const std::vector<Edit>& edits, LineEnds ends, std::size_t context) {
  if (std::all_of(edits.begin(), edits.end(), [](const Edit& edit) { return edit.op == Op::Equal; })) return {};
  context = std::min(context, edits.size());  // more context than lines is all of them, and no sum overflows
  std::string out = "--- " + std::string(oldLabel) + "\n+++ " + std::string(newLabel) + "\n";
  std::size_t k = 0;
  while (k < edits.size()) {
    if (edits[k].op == Op::Equal) {
      ++k;
      continue;
    }
    // A hunk: the changes from k on, merged while fewer than 2*context equal lines separate them.
    const std::size_t start = k >= context ? k - context : 0;
    // With a context of 3, up to 6 equal lines between two changes keep them in one hunk and a
    // seventh ends it. The end is then cut back to 3 lines after the last change, so the next hunk
    // cannot overlap this one.
    std::size_t end = k;
    std::size_t lastChange = k;
    for (std::size_t e = k; e < edits.size(); ++e) {
      if (edits[e].op != Op::Equal) {
        lastChange = e;
      } else if (e - lastChange > 2 * context) {
        break;
      }
      end = e + 1;
    }
    end = std::min(end, lastChange + context + 1);

    std::size_t oldCount = 0;
    std::size_t newCount = 0;
    for (std::size_t e = start; e < end; ++e) {
      oldCount += edits[e].op != Op::Insert;
      newCount += edits[e].op != Op::Delete;
    }
    out += "@@ -" + Range(edits[start].a, oldCount) + " +" + Range(edits[start].b, newCount) + " @@\n";
    for (std::size_t e = start; e < end; ++e) {
      switch (edits[e].op) {
        // Context comes from the old side, which matters when the edits were aligned on keys and
        // the two lines differ in blanks.
        case Op::Equal: AppendLine(out, ' ', a[edits[e].a], ends); break;
        case Op::Delete: AppendLine(out, '-', a[edits[e].a], ends); break;
        case Op::Insert: AppendLine(out, '+', b[edits[e].b], ends); break;
      }
    }
    k = end;
  }
  return out;
}

}  // namespace

std::string UnifiedDiff(std::string_view oldLabel, std::string_view newLabel, std::string_view before,
                        std::string_view after, LineEnds ends, std::size_t context) {
  if (before == after) return {};
  const Lines a = SplitLines(before, ends);
  const Lines b = SplitLines(after, ends);
  // Different texts can still have the same lines under Ignored, such as "a\r\n" and "a\n".
  if (a == b) return {};
  return Hunks(oldLabel, newLabel, a, b, Differ(a, b).Run(), ends, context);
}

BlankInsensitiveDiff UnifiedDiffIgnoringBlanks(std::string_view oldLabel, std::string_view newLabel,
                                               std::string_view before, std::string_view after, std::size_t context) {
  const Lines a = SplitLines(before, LineEnds::Ignored);
  const Lines b = SplitLines(after, LineEnds::Ignored);
  std::vector<std::string> keysA;
  std::vector<std::string> keysB;
  for (const std::string_view line : a) keysA.push_back(conversion::WithoutBlanks(line));
  for (const std::string_view line : b) keysB.push_back(conversion::WithoutBlanks(line));
  const Lines viewsA(keysA.begin(), keysA.end());
  const Lines viewsB(keysB.begin(), keysB.end());
  const std::vector<Edit> edits = Differ(viewsA, viewsB).Run();
  BlankInsensitiveDiff diff;
  // Counts over all edits, so lines outside the printed hunks are included.
  for (const Edit& edit : edits) diff.blankOnlyLines += edit.op == Op::Equal && a[edit.a] != b[edit.b];
  diff.text = Hunks(oldLabel, newLabel, a, b, edits, LineEnds::Ignored, context);
  return diff;
}

}  // namespace quindral::cli
