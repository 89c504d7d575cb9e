// The problems a conversion brought in: findings of the converted character
// that the original did not have at that place.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "check/finding.hpp"
#include "conversion/lines/line_map.hpp"

namespace quindral::conversion {

// The line map of each converted file, by its name (a finding that names it in
// another letter case finds it too); a file not named was not converted, and
// its lines stand where they stood.
using ConvertedLines = std::map<std::string, const LineMap*>;

// The findings of `after` that no finding of `before` accounts for. A finding
// is accounted for by one of the same file, code and severity on an original
// line that its converted line stands for (the map tells which: the line it was
// written from and the lines dropped just before it); each finding of `before`
// accounts for one only. Where a file's map was given up, any finding of the
// same file, code and severity accounts for it: being silent beats a false alarm.
std::vector<check::Finding> IntroducedFindings(const std::vector<check::Finding>& before,
                                               const std::vector<check::Finding>& after, const ConvertedLines& lines);

}  // namespace quindral::conversion
