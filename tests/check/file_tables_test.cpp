// The checker's tables hold the rows of the engine's data, when that data sits beside the project.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "check/block_checks.hpp"
#include "check/controller_table.hpp"
#include "check/definition_check.hpp"
#include "check/value_rules.hpp"
#include "engine_data.hpp"

namespace quindral::check {
namespace {
namespace fs = std::filesystem;

class FileTablesTest : public testing::Test {
 protected:
  // A skip in SetUp also keeps the test's body from running, so the tests below can read the data
  // without asking again.
  void SetUp() override {
    if (!fs::is_directory(EngineDataFolder())) GTEST_SKIP() << "no engine data beside the project";
  }
};

TEST_F(FileTablesTest, TheControllersAreTheDatas) {
  std::map<std::string, std::pair<std::string, std::string>> ours;
  for (const ControllerRow& row : ControllerRows()) {
    ours.emplace(std::string(row.name), std::pair{std::string(row.required), std::string(row.arity)});
  }
  const auto rows = EngineDataRows("controllers.tsv");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(ours.size(), rows.size());
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]);
    // Both assertions guard what follows: row[4] needs the six columns, and ours[...] on an
    // unknown name would insert an empty entry.
    ASSERT_EQ(row.size(), 6u);
    ASSERT_TRUE(ours.contains(row[0]));
    EXPECT_EQ(ours[row[0]].first, row[1]);
    EXPECT_EQ(ours[row[0]].second, row[4]);
  }
}

TEST_F(FileTablesTest, TheValueRulesAreTheDatas) {
  std::set<std::pair<std::string, std::string>> ours;
  for (const ValueRule& rule : ValueRules()) ours.emplace(rule.controllers, rule.keys);
  const auto rows = EngineDataRows("param_values.tsv");
  ASSERT_FALSE(rows.empty());
  // The count guards against extra pairs in the table, and the loop against missing ones. The
  // lists are compared as whole texts, so their order and spacing count.
  EXPECT_EQ(ours.size(), rows.size());
  for (const auto& row : rows) EXPECT_TRUE(ours.contains({row[0], row[1]})) << row[0] << " " << row[1];
}

TEST_F(FileTablesTest, TheDefinitionAndStatedefKeysAreTheDatas) {
  std::size_t statedefKeys = 0;
  for (const auto& row : EngineDataRows("sections.tsv")) {
    const std::string& key = row[2];
    // Checked one way only: the definition check may know keys that the data does not list.
    if (row[0] == "def" && (row[1] == "[Info]" || row[1] == "[Files]")) {
      const std::string section = row[1] == "[Info]" ? "info" : "files";
      EXPECT_TRUE(IsDefinitionKey(section, key)) << row[1] << " " << key;
    }
    // The "(header)" row is no key and would upset the count at the end.
    if (row[0] == "cns/st/cmd" && row[1] == "[Statedef N]" && key != "(header)") {
      ++statedefKeys;
      bool known = false;
      for (const StatedefKey& ours : StatedefKeys()) known |= ours.name == key;
      EXPECT_TRUE(known) << key;
    }
  }
  EXPECT_EQ(statedefKeys, StatedefKeys().size());
}

// The data names some of the keys that take an effect prefix; the table holds them all.
TEST_F(FileTablesTest, TheKeysTheDataGivesAnEffectPrefixTakeOne) {
  // Calls take for each part between commas: "a,b" gives "a" and "b". At the last part find gives
  // npos, and substr then runs to the end of the list.
  const auto each = [](const std::string& list, const auto& take) {
    for (std::size_t start = 0;;) {
      const std::size_t end = list.find(',', start);
      take(list.substr(start, end - start));
      if (end == std::string::npos) return;
      start = end + 1;
    }
  };
  std::size_t prefixed = 0;
  for (const auto& row : EngineDataRows("param_values.tsv")) {
    if (!row[2].starts_with("[F|S]")) continue;
    // Every controller of the row is paired with every key: two controllers and three keys make
    // six checks.
    each(row[0], [&](const std::string& controller) {
      each(row[1], [&](const std::string& key) {
        ++prefixed;
        EXPECT_TRUE(TakesEffectPrefix(controller, key)) << controller << " " << key;
      });
    });
  }
  for (const auto& row : EngineDataRows("sections.tsv")) {
    // The size test must come before row[4], which a shorter row does not have.
    if (row[1] != "[Statedef N]" || row.size() < 5 || row[4].find("F/S prefix") == std::string::npos) continue;
    ++prefixed;
    EXPECT_TRUE(TakesEffectPrefix("statedef", row[2])) << row[2];
  }
  // Without a count the test would pass if the data's wording changed and no row matched; the last
  // line keeps a table that accepts everything from passing.
  EXPECT_GT(prefixed, 0u);
  EXPECT_FALSE(TakesEffectPrefix("changestate", "value"));
}

}  // namespace
}  // namespace quindral::check
