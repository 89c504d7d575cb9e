// A finding of the converted character is new only when no finding of the
// original, of the same file, code and severity, stands where its line came from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/run/introduced_findings.hpp"

namespace {
using namespace quindral::conversion;
using quindral::check::Finding;
using quindral::check::Severity;

// The initialiser follows the member order of Finding, where severity comes before code; the
// defaults let cases that differ only in place give just file and line.
Finding At(const char* file, std::size_t line, const char* code = "controlador-desconhecido",
           Severity severity = Severity::Error) {
  return {file, line, severity, code};
}

// hero.def gained line 2 under [Info]; hero.cns dropped its lines 3 to 5 (a state) before its line 6.
LineMap DefinitionMap() {
  LineMap map;
  map.Record(1, 1);
  map.Record(2, 1);
  for (std::size_t line = 3; line <= 40; ++line) map.Record(line, line - 1);
  return map;
}
LineMap StateMap() {
  LineMap map;
  map.Record(1, 1);
  map.Record(2, 2);
  for (std::size_t line = 3; line <= 40; ++line) map.Record(line, line + 3);
  return map;
}

TEST(IntroducedFindingsTest, NewWhereNoOriginalFindingStandsForTheLine) {
  const LineMap definition = DefinitionMap();
  const LineMap state = StateMap();
  LineMap givenUp;
  // The distance between the two numbers grows with each line, so no two lines share a piece and
  // the map passes its limit and is given up.
  for (std::size_t line = 1; line <= 2 * LineMap::kMaxPieces + 2; ++line) givenUp.Record(line, 2 * line);
  // The maps are handed over by address and must outlive this table; hero.cmd and sub/a.cns are
  // left out on purpose, as files compared line for line.
  const ConvertedLines lines{{"hero.def", &definition}, {"hero.cns", &state}, {"big.cns", &givenUp}};
  struct Case {
    const char* what;
    std::vector<Finding> before;
    std::vector<Finding> after;
    std::vector<std::size_t> introduced;  // indexes into `after`
  };
  const Case cases[] = {
      {"nothing found", {}, {}, {}},
      {"a finding moved down by the added line", {At("hero.def", 7)}, {At("hero.def", 8)}, {}},
      {"a finding on the added line", {At("hero.def", 1)}, {At("hero.def", 1), At("hero.def", 2)}, {1}},
      {"a finding moved up past a dropped state", {At("hero.cns", 9)}, {At("hero.cns", 6)}, {}},
      {"a finding of the dropped lines, at the line after them", {At("hero.cns", 4)}, {At("hero.cns", 3)}, {}},
      {"the same line, another code", {At("hero.cns", 9)}, {At("hero.cns", 6, "trigger-sem-numero-seguido")}, {0}},
      {"the same line, now an error", {At("hero.cns", 9, "x", Severity::Warning)}, {At("hero.cns", 6, "x")}, {0}},
      {"another file", {At("hero.cmd", 9)}, {At("hero.cns", 6)}, {0}},
      {"a converted file named in another letter case", {At("HERO.def", 7)}, {At("HERO.def", 8)}, {}},
      {"a file not converted keeps its lines", {At("sub/a.cns", 9)}, {At("sub/a.cns", 9), At("sub/a.cns", 10)}, {1}},
      {"each original finding accounts for one", {At("hero.cmd", 3)}, {At("hero.cmd", 3), At("hero.cmd", 3)}, {1}},
      {"the whole file, line 0", {At("hero.def", 0, "nao-carregado")}, {At("hero.def", 0, "nao-carregado")}, {}},
      {"a map given up matches by file and code", {At("big.cns", 5)}, {At("big.cns", 900), At("big.cns", 901)}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Finding> expected;
    // Expected findings are gathered in the order of `after`, so the result must keep that order
    // too.
    for (std::size_t k : c.introduced) expected.push_back(c.after[k]);
    const std::vector<Finding> found = IntroducedFindings(c.before, c.after, lines);
    // Stops before the loop below could index past the end of `expected`.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
      // Severity is not compared here; the case of a warning turned error shows by the count
      // alone.
      EXPECT_EQ(found[k].file, expected[k].file);
      EXPECT_EQ(found[k].line, expected[k].line);
      EXPECT_EQ(found[k].code, expected[k].code);
    }
  }
}

}  // namespace
