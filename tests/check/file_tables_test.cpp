// The checker's tables hold the rows of the engine's data, when that data sits beside the project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "check/block_checks.hpp"
#include "check/controller_table.hpp"
#include "check/definition_check.hpp"
#include "check/value_rules.hpp"

namespace quindral::check {
namespace {
namespace fs = std::filesystem;

const fs::path kEngineData = fs::path(QUINDRAL_SOURCE_DIR) / ".." / "shared" / "engine";

// The rows of a table of the data: tab-separated fields, without comments and the header.
std::vector<std::vector<std::string>> DataRows(const std::string& name) {
  std::ifstream in(kEngineData / name);
  std::vector<std::vector<std::string>> rows;
  bool header = true;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    if (std::exchange(header, false)) continue;
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    rows.push_back(fields);
  }
  return rows;
}

class FileTablesTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(kEngineData)) GTEST_SKIP() << "no engine data beside the project";
  }
};

TEST_F(FileTablesTest, TheControllersAreTheDatas) {
  std::map<std::string, std::pair<std::string, std::string>> ours;
  for (const ControllerRow& row : ControllerRows()) {
    ours.emplace(std::string(row.name), std::pair{std::string(row.required), std::string(row.arity)});
  }
  const auto rows = DataRows("controllers.tsv");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(ours.size(), rows.size());
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]);
    ASSERT_EQ(row.size(), 6u);
    ASSERT_TRUE(ours.contains(row[0]));
    EXPECT_EQ(ours[row[0]].first, row[1]);
    EXPECT_EQ(ours[row[0]].second, row[4]);
  }
}

TEST_F(FileTablesTest, TheValueRulesAreTheDatas) {
  std::set<std::pair<std::string, std::string>> ours;
  for (const ValueRule& rule : ValueRules()) ours.emplace(rule.controllers, rule.keys);
  const auto rows = DataRows("param_values.tsv");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(ours.size(), rows.size());
  for (const auto& row : rows) EXPECT_TRUE(ours.contains({row[0], row[1]})) << row[0] << " " << row[1];
}

TEST_F(FileTablesTest, TheDefinitionAndStatedefKeysAreTheDatas) {
  std::size_t statedefKeys = 0;
  for (const auto& row : DataRows("sections.tsv")) {
    const std::string& key = row[2];
    if (row[0] == "def" && (row[1] == "[Info]" || row[1] == "[Files]")) {
      const std::string section = row[1] == "[Info]" ? "info" : "files";
      EXPECT_TRUE(IsDefinitionKey(section, key)) << row[1] << " " << key;
    }
    if (row[0] == "cns/st/cmd" && row[1] == "[Statedef N]" && key != "(header)") {
      ++statedefKeys;
      bool known = false;
      for (const StatedefKey& ours : StatedefKeys()) known |= ours.name == key;
      EXPECT_TRUE(known) << key;
    }
  }
  EXPECT_EQ(statedefKeys, StatedefKeys().size());
}

}  // namespace
}  // namespace quindral::check
