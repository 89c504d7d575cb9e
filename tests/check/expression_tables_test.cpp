// The checker's own tables against the engine's data, when the data is beside
// the project, and the properties their searches rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "check/expression_faults.hpp"
#include "check/name_arguments.hpp"
#include "check/trigger_table.hpp"
#include "engine_data.hpp"
#include "text/text_search.hpp"

namespace quindral::check {
namespace {
namespace fs = std::filesystem;

// What the data's argument shape says, in the table's terms.
struct ExpectedShape {
  // Only the start is compared, so what the data adds after it, such as a list of component names,
  // does not matter here.
  std::string_view start;  // how the data's shape text begins
  TriggerShape shape;
  int arity;  // -1: not checked
};

// The first entry whose start fits wins, so a longer start must stand before a shorter one that
// begins it: "none|(expr)" before "none", "(expr) [:= expr]" before "(expr)", and the quoted and
// team-mode shapes before the bare "= ", which would otherwise take them all.
constexpr ExpectedShape kShapes[] = {
    {"none|(expr)", TriggerShape::OptionalArgument, 1},
    {"none", TriggerShape::Plain, 0},
    {"(expr) [:= expr]", TriggerShape::Assignable, 1},
    {"(expr,expr,expr)", TriggerShape::Arguments, 3},
    {"(expr, expr, expr)", TriggerShape::Arguments, 3},
    {"(expr,expr)", TriggerShape::Arguments, 2},
    {"(expr)", TriggerShape::Arguments, 1},
    {"(name) [:= expr]", TriggerShape::NamedAssignable, -1},
    {"(name)", TriggerShape::NameArgument, -1},
    {"(key)", TriggerShape::KeyArgument, -1},
    {"(guardflag|hitflag)", TriggerShape::HitDefVar, -1},
    {"(expr, expr, name)", TriggerShape::ObjectVar, -1},
    {"(clsn1|clsn2|size, expr, clsn1", TriggerShape::ClsnOverlap, -1},
    {"(clsn1|clsn2|size, expr, back", TriggerShape::ClsnVar, -1},
    {"component:", TriggerShape::Component, -1},
    {"special: AnimElem", TriggerShape::AnimElem, -1},
    {"special: TimeMod", TriggerShape::TimeMod, -1},
    {"special: Proj", TriggerShape::ProjectileContact, -1},
    {"special: HitDefAttr", TriggerShape::AttributeList, -1},
    {"special: ReversalDefAttr", TriggerShape::AttributeList, -1},
    {"= \"name\"", TriggerShape::CommandName, -1},
    {"= \"string\"", TriggerShape::QuotedText, -1},
    {"= single|simul|turns|tag", TriggerShape::TeamMode, -1},
    {"= ", TriggerShape::LetterValue, -1},
    {"?", TriggerShape::Unknown, -1},
};

TEST(ExpressionTablesTest, EveryTriggerOfTheDataHasItsRowAndShape) {
  if (!fs::is_directory(EngineDataFolder())) GTEST_SKIP() << "no engine data beside the project";
  const auto rows = EngineDataRows("triggers.tsv");
  ASSERT_FALSE(rows.empty());
  std::size_t redirections = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]);
    const std::string& shape = row[1];
    if (shape.starts_with("redirect:")) {
      ++redirections;
      const RedirectionRow* found = FindRedirection(row[0]);
      ASSERT_NE(found, nullptr);
      // The optional form is tested first, because a shape with "[(" contains "(" too and would
      // pass as required.
      const RedirectionArgument expected = shape.find("[(") != std::string::npos  ? RedirectionArgument::Optional
                                           : shape.find('(') != std::string::npos ? RedirectionArgument::Required
                                                                                  : RedirectionArgument::None;
      EXPECT_EQ(found->argument, expected);
      continue;
    }
    const TriggerRow* found = FindTrigger(row[0]);
    ASSERT_NE(found, nullptr);
    const auto expected = std::find_if(std::begin(kShapes), std::end(kShapes),
                                       [&](const ExpectedShape& s) { return shape.starts_with(s.start); });
    // Ends the test before the iterator is dereferenced; a new shape text in the data needs an
    // entry in kShapes.
    ASSERT_NE(expected, std::end(kShapes)) << shape;
    EXPECT_EQ(found->shape, expected->shape) << shape;
    if (expected->arity >= 0) {
      EXPECT_EQ(found->arity, expected->arity) << shape;
    }
    // In "component: pos x|y|z" the search from index 11, past "component: ", finds the space
    // after pos at 14, so the values start at 15 and give "x|y|z". A double space ends them; with
    // none, find gives npos and substr takes the rest.
    if (found->shape == TriggerShape::Component) {
      // "component: pos x|y|z"
      EXPECT_EQ(found->values, shape.substr(shape.find(' ', 11) + 1, shape.find("  ") - shape.find(' ', 11) - 1));
    }
    // "= S|C|A|L" loses its first two characters, is lowered and stripped of bars, and must equal
    // "scal", so the order of the letters counts too.
    if (found->shape == TriggerShape::LetterValue) {
      std::string letters = text::LowerAscii(shape.substr(2, shape.find("  ") - 2));
      std::erase(letters, '|');
      EXPECT_EQ(found->values, letters);
    }
  }
  // Every data row was found above, so equal totals leave no room for a table row the data does
  // not have, as long as the data repeats no name.
  EXPECT_EQ(TriggerRows().size() + RedirectionRows().size(), rows.size());
  EXPECT_EQ(RedirectionRows().size(), redirections);
}

TEST(ExpressionTablesTest, EveryNameArgumentOfTheDataHasItsRow) {
  if (!fs::is_directory(EngineDataFolder())) GTEST_SKIP() << "no engine data beside the project";
  std::set<std::pair<std::string, std::string>> data;
  // The false keeps the file's first line as data. Names of inputtime stay as written while the
  // others are lowered, which is how the table must spell them.
  for (const auto& row : EngineDataRows("const_names.txt", false)) {
    data.emplace(row[0], row[0] == "inputtime" ? row[1] : text::LowerAscii(row[1]));
  }
  std::set<std::pair<std::string, std::string>> table;
  for (const NameArgumentRow& row : NameArgumentRows()) table.emplace(row.trigger, row.name);
  EXPECT_EQ(table, data);
  // The sets above hide repeats; a row count equal to the set's size shows there are none.
  EXPECT_EQ(NameArgumentRows().size(), table.size());
}

// The searches are binary: every table is sorted, without a name twice.
TEST(ExpressionTablesTest, TablesAreSortedWithoutRepeats) {
  const auto triggers = TriggerRows();
  // Using >= on neighbours finds a repeated name as well as one out of order, so reaching the end
  // means strictly rising names.
  EXPECT_TRUE(std::adjacent_find(triggers.begin(), triggers.end(), [](const TriggerRow& a, const TriggerRow& b) {
                return a.name >= b.name;
              }) == triggers.end());
  const auto redirections = RedirectionRows();
  EXPECT_TRUE(std::adjacent_find(redirections.begin(), redirections.end(),
                                 [](const RedirectionRow& a, const RedirectionRow& b) { return a.name >= b.name; }) ==
              redirections.end());
  const auto names = NameArgumentRows();
  EXPECT_TRUE(std::adjacent_find(names.begin(), names.end(), [](const NameArgumentRow& a, const NameArgumentRow& b) {
                // A name need only be unique within its trigger, so the order is by trigger first
                // and name second.
                return std::pair(a.trigger, a.name) >= std::pair(b.trigger, b.name);
              }) == names.end());
  for (const TriggerRow& row : triggers) {
    SCOPED_TRACE(std::string(row.name));
    // Keeps the two tables apart: a name in both would have two readings.
    EXPECT_EQ(FindRedirection(row.name), nullptr);
    EXPECT_EQ(text::LowerAscii(std::string(row.name)), row.name);
  }
}

// The fault table is indexed by kind, and its codes are stable words joined by "-".
TEST(ExpressionTablesTest, FaultRowsAreInKindOrderWithDistinctCodes) {
  std::set<std::string_view> codes;
  std::size_t index = 0;
  for (const ExpressionFaultRow& row : ExpressionFaultRows()) {
    SCOPED_TRACE(std::string(row.code));
    // The post-increment makes the expected kind 0, 1, 2 and so on; a row left out shifts all
    // those after it and fails them.
    EXPECT_EQ(static_cast<std::size_t>(row.kind), index++);
    EXPECT_TRUE(codes.insert(row.code).second);
    EXPECT_EQ(row.code.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string_view::npos);
  }
}

}  // namespace
}  // namespace quindral::check
