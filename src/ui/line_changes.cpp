#include "ui/line_changes.hpp"

#include <algorithm>
#include <deque>
#include <dtl/dtl.hpp>
#include <sstream>
#include <unordered_map>

#include "conversion/run/blank_change.hpp"
#include "conversion/run/text_lines.hpp"

namespace quindral::ui {
namespace {

using Lines = std::vector<std::string>;

// The lines as a conversion reads them.
Lines SplitLines(std::string_view text) {
  std::istringstream in{std::string(text)};
  conversion::LineReader reader(in);
  Lines lines;
  std::string_view line;
  while (reader.ReadLine(line)) lines.emplace_back(line);
  return lines;
}

struct Step {
  PreviewRow::Kind kind;  // Context, Removed or Added
  std::size_t before;     // 0-based line of the original (Context, Removed)
  std::size_t after;      // 0-based line of the converted text (Context, Added)
};

// The edit script from `before` to `after`, compared line by line through `keys`
// (the lines themselves, or the lines without their blanks); in each run of
// changes the removed lines come first.
std::vector<Step> Steps(const Lines& before, const Lines& after, bool ignoreBlanks) {
  const auto keysOf = [ignoreBlanks](const Lines& lines) {
    if (!ignoreBlanks) return lines;
    Lines keys;
    for (const std::string& line : lines) keys.push_back(conversion::WithoutBlanks(line));
    return keys;
  };
  dtl::Diff<std::string> diff(keysOf(before), keysOf(after));
  diff.compose();
  std::vector<Step> steps, added;
  const auto flushAdded = [&] {
    steps.insert(steps.end(), added.begin(), added.end());
    added.clear();
  };
  for (const auto& [line, info] : diff.getSes().getSequence()) {
    const auto beforeLine = static_cast<std::size_t>(info.beforeIdx - 1);
    const auto afterLine = static_cast<std::size_t>(info.afterIdx - 1);
    switch (info.type) {
      case dtl::SES_DELETE: steps.push_back({PreviewRow::Kind::Removed, beforeLine, 0}); break;
      case dtl::SES_ADD: added.push_back({PreviewRow::Kind::Added, 0, afterLine}); break;
      default: flushAdded(); steps.push_back({PreviewRow::Kind::Context, beforeLine, afterLine});
    }
  }
  flushAdded();
  return steps;
}

PreviewRow RowOf(const Step& step, const Lines& before, const Lines& after) {
  switch (step.kind) {
    case PreviewRow::Kind::Removed: return {step.kind, step.before + 1, 0, before[step.before]};
    case PreviewRow::Kind::Added: return {step.kind, 0, step.after + 1, after[step.after]};
    default: return {step.kind, step.before + 1, step.after + 1, before[step.before]};
  }
}

// Marks the removed and added lines of each run of changes that pair up but for their blanks, each
// removed line with the first added line of its run not yet paired; returns the pairs.
std::size_t MarkBlankOnlyPairs(std::vector<PreviewRow>& rows) {
  std::size_t pairs = 0;
  for (std::size_t start = 0; start < rows.size();) {
    std::size_t end = start;
    while (end < rows.size() && rows[end].kind != PreviewRow::Kind::Context) ++end;
    // The run's added lines by what is left of them without blanks, in order; found by key, not by a
    // search of the whole run, so that a long run costs no more than its length.
    std::unordered_map<std::string, std::deque<std::size_t>> added;
    for (std::size_t k = start; k < end; ++k) {
      if (rows[k].kind == PreviewRow::Kind::Added) added[conversion::WithoutBlanks(rows[k].text)].push_back(k);
    }
    for (std::size_t removed = start; removed < end; ++removed) {
      if (rows[removed].kind != PreviewRow::Kind::Removed) continue;
      const auto match = added.find(conversion::WithoutBlanks(rows[removed].text));
      if (match == added.end()) continue;
      std::deque<std::size_t>& candidates = match->second;
      const auto pair = std::find_if(candidates.begin(), candidates.end(), [&](std::size_t k) {
        return conversion::DiffersOnlyInBlanks(rows[removed].text, rows[k].text);
      });
      if (pair == candidates.end()) continue;
      rows[removed].blankOnly = rows[*pair].blankOnly = true;
      candidates.erase(pair);
      ++pairs;
    }
    start = std::max(end, start + 1);
  }
  return pairs;
}

}  // namespace

std::vector<ChangedLine> ChangedLines(std::string_view before, std::string_view after) {
  const Lines a = SplitLines(before);
  const Lines b = SplitLines(after);
  std::vector<ChangedLine> changes;
  for (const Step& step : Steps(a, b, false)) {
    if (step.kind == PreviewRow::Kind::Removed)
      changes.push_back({ChangedLine::Side::Removed, step.before + 1, a[step.before]});
    if (step.kind == PreviewRow::Kind::Added)
      changes.push_back({ChangedLine::Side::Added, step.after + 1, b[step.after]});
  }
  return changes;
}

PreviewDiff DiffForPreview(std::string_view before, std::string_view after, const PreviewLook& look) {
  const Lines a = SplitLines(before);
  const Lines b = SplitLines(after);
  const std::vector<Step> steps = Steps(a, b, look.hideBlankOnly);
  std::vector<PreviewRow> all;
  all.reserve(steps.size());
  for (const Step& step : steps) all.push_back(RowOf(step, a, b));

  PreviewDiff diff;
  if (look.hideBlankOnly) {
    for (const Step& step : steps) {
      diff.blankOnlyLines += step.kind == PreviewRow::Kind::Context && a[step.before] != b[step.after];
    }
  } else {
    diff.blankOnlyLines = MarkBlankOnlyPairs(all);
  }
  // Each changed row keeps the `context` rows on either side; a gap stands for the rows left out between two runs.
  std::vector<bool> shown(all.size(), false);
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (all[k].kind == PreviewRow::Kind::Context) continue;
    const std::size_t first = k >= look.context ? k - look.context : 0;
    const std::size_t last = std::min(all.size() - 1, k + look.context);
    std::fill(shown.begin() + static_cast<std::ptrdiff_t>(first), shown.begin() + static_cast<std::ptrdiff_t>(last) + 1,
              true);
  }
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (!shown[k]) continue;
    if (!diff.rows.empty() && !shown[k - 1]) diff.rows.push_back({PreviewRow::Kind::Gap, 0, 0, {}});
    diff.rows.push_back(std::move(all[k]));
  }
  return diff;
}

}  // namespace quindral::ui
