// The rows of the keyword chain, in the order they are tried, and their tests
// laid out flat for the search.
#pragma once

#include <array>
#include <cstddef>

#include "rewriter/keyword_chain.hpp"
#include "rewriter/label_renames.hpp"
#include "rewriter/trigger_rules.hpp"
#include "text/needle.hpp"

namespace quindral::rewriter {

namespace chain_rows_detail {
using enum BlankBeforeEquals;
using enum CommaAction;
using enum WholeValue;
using enum text::CaseMode;

// The columns: the tests, then the action. A value rule is {keyword, blank
// before "=", how "keyword =" is found, how the value is made whole}; a comma
// rule is {keyword, blank before "=", what is done at the comma, which comma,
// the case of a "keyword =" it needs}. Earlier rows win: "SelfAnimExist" must
// come before "AnimExist", which it contains.
inline constexpr std::array<ChainRow, 18> kRows{{
    {{"velset"}, CommaRule{Keyword<"velset">, First, CutBefore, 2}},
    {{"palfx.add"}, CommaRule{Keyword<"palfx.add">, First, CutBefore, 3}},
    {{"AnimElem"}, CommaRule{Keyword<"AnimElem">, First, CutBefore, 2}},
    {{"ground.slidetime"}, CommaRule{Keyword<"ground.slidetime">, First, Semicolon, 1, Exact}},
    {{"ground.hittime"}, ValueRule{Keyword<"ground.hittime">, First, Exact, Rounded}},
    {{"var", "numprojid", "helper", "numexplod"}, ParenthesizeAfterTest{}},
    {{"projhit", "projcontact", "projguarded"}, ParenthesizeAfterTest{.leavesGluedNumber = true}},
    {{"SelfAnimExist"}, SelfAnimExistRule},
    {{"AnimExist"}, AnimExistRule},
    {{"Command"}, CommandRule},
    {{"sparkno"}, ValueRule{Keyword<"sparkno">, Every, NoCase, SparkTableThenCommaAsPoint}},
    {{"ground.velocity"}, CommaRule{Keyword<"ground.velocity">, First, CommentMarkerEndingTheLine}},
    {{"guard.velocity"}, CommaRule{Keyword<"guard.velocity">, None, CommentMarker}},
    {{"projedgebound"}, CommaRule{Keyword<"projedgebound">, None, CommentMarker}},
    {{"projmisstime =", "projmisstime="}, ValueRule{Keyword<"projmisstime">, First, NoCase, CommaAsPoint}},
    {{"TimeGap ="}, ValueRule{Keyword<"TimeGap">, None, NoCase, CommaAsPoint}},
    {{"pausetime=", "pausetime ="}, ValueRule{Keyword<"pausetime">, First, NoCase, Pair}},
    {{}, RenameLabels},
}};
}  // namespace chain_rows_detail

inline constexpr const std::array<ChainRow, 18>& kKeywordChain = chain_rows_detail::kRows;

// One test of the chain, searched for without regard to case, with its row;
// a row without tests has one empty test, which every line passes.
struct ChainTest {
  std::size_t row = 0;
  text::Needle test = text::Needle(std::string_view(), text::CaseMode::NoCase);
};

namespace chain_rows_detail {
constexpr std::size_t TestsOf(const ChainRow& row) {
  std::size_t count = 0;
  // Indexed: GCC 12 rejects a range-for over the rows' tests in a constant expression.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t k = 0; k < row.tests.size(); ++k) count += !row.tests[k].empty();
  return count;
}
constexpr std::size_t CountChainTests() {
  std::size_t count = 0;
  for (const ChainRow& row : kKeywordChain) count += TestsOf(row) == 0 ? 1 : TestsOf(row);
  return count;
}
}  // namespace chain_rows_detail

// The rows' tests in one flat array in row order, so that a line walks one
// short array and the first test it passes names the row it takes.
inline constexpr auto kChainTests = [] {
  std::array<ChainTest, chain_rows_detail::CountChainTests()> tests{};
  std::size_t next = 0;
  for (std::size_t r = 0; r < kKeywordChain.size(); ++r) {
    for (std::size_t k = 0; k < kKeywordChain[r].tests.size(); ++k) {
      if (kKeywordChain[r].tests[k].empty()) continue;
      tests[next].row = r;
      tests[next++].test = text::Needle(kKeywordChain[r].tests[k], text::CaseMode::NoCase);
    }
    if (chain_rows_detail::TestsOf(kKeywordChain[r]) == 0) tests[next++].row = r;
  }
  return tests;
}();

}  // namespace quindral::rewriter
