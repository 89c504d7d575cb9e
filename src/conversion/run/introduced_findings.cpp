#include "conversion/run/introduced_findings.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

#include "text/text_search.hpp"

namespace quindral::conversion {
namespace {

using Key = std::tuple<std::string, std::string, check::Severity>;

Key KeyOf(const check::Finding& finding) { return {finding.file, finding.code, finding.severity}; }

// The map of the file a finding names: by its name, or by the name in another
// letter case, for a file that the definition file names so.
ConvertedLines::const_iterator MapOf(const std::string& file, const ConvertedLines& lines) {
  const auto exact = lines.find(file);
  if (exact != lines.end()) return exact;
  return std::find_if(lines.begin(), lines.end(),
                      [&](const auto& named) { return text::SameTextNoCase(named.first, file); });
}

// The original lines where a finding on `line` of the converted file may stand.
OriginalLines PlacesBefore(const check::Finding& finding, const ConvertedLines& lines) {
  const auto map = MapOf(finding.file, lines);
  // Line 0 is the file as a whole, wherever its lines went.
  if (finding.line == 0 || map == lines.end()) return {finding.line, finding.line};
  if (!map->second->Complete()) return {0, std::numeric_limits<std::size_t>::max()};
  return map->second->Of(finding.line);
}

}  // namespace

std::vector<check::Finding> IntroducedFindings(const std::vector<check::Finding>& before,
                                               const std::vector<check::Finding>& after, const ConvertedLines& lines) {
  // The original lines of each kind of finding, sorted, each taken once.
  std::map<Key, std::vector<std::pair<std::size_t, bool>>> unmatched;
  for (const check::Finding& finding : before) unmatched[KeyOf(finding)].push_back({finding.line, false});
  for (auto& [key, places] : unmatched) std::sort(places.begin(), places.end());

  std::vector<check::Finding> introduced;
  for (const check::Finding& finding : after) {
    const auto kind = unmatched.find(KeyOf(finding));
    bool matched = false;
    if (kind != unmatched.end()) {
      const OriginalLines range = PlacesBefore(finding, lines);
      auto& places = kind->second;
      const auto byLine = [](const std::pair<std::size_t, bool>& place, std::size_t line) {
        return place.first < line;
      };
      for (auto place = std::lower_bound(places.begin(), places.end(), range.first, byLine);
           place != places.end() && place->first <= range.last; ++place) {
        if (!place->second) {
          place->second = matched = true;
          break;
        }
      }
    }
    if (!matched) introduced.push_back(finding);
  }
  return introduced;
}

}  // namespace quindral::conversion
