#include "ui/line_changes.hpp"

#include <dtl/dtl.hpp>
#include <sstream>

#include "conversion/lines/line_reader.hpp"

namespace quindral::ui {
namespace {

// The lines as a conversion reads them.
std::vector<std::string> SplitLines(std::string_view text) {
  std::istringstream in{std::string(text)};
  conversion::LineReader reader(in);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.ReadLine(line)) lines.emplace_back(line);
  return lines;
}

}  // namespace

std::vector<ChangedLine> ChangedLines(std::string_view before, std::string_view after) {
  dtl::Diff<std::string> diff(SplitLines(before), SplitLines(after));
  diff.compose();

  std::vector<ChangedLine> changes, added;
  const auto flushAdded = [&] {
    changes.insert(changes.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    added.clear();
  };
  for (const auto& [line, info] : diff.getSes().getSequence()) {
    switch (info.type) {
      case dtl::SES_DELETE:
        changes.push_back({ChangedLine::Side::Removed, static_cast<std::size_t>(info.beforeIdx), line});
        break;
      case dtl::SES_ADD:
        added.push_back({ChangedLine::Side::Added, static_cast<std::size_t>(info.afterIdx), line});
        break;
      default:
        flushAdded();
    }
  }
  flushAdded();
  return changes;
}

}  // namespace quindral::ui
