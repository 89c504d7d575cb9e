// The one screen of a line stands for the texts of every stage: each stage's
// slice must sit over that stage's own texts, and a text the line holds (in
// any letter case, or brought in by a change) must never be ruled out.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "rewriter/line_screen.hpp"

namespace {
using namespace quindral::rewriter;

struct StageTexts {
  const char* stage;
  ScreenSlice slice;
  std::vector<std::string_view> texts;
};

template <typename Rules>
std::vector<std::string_view> FindTexts(const Rules& rules) {
  std::vector<std::string_view> texts;
  for (const ReplacementRule& rule : rules) texts.push_back(rule.find.Text());
  return texts;
}

std::vector<StageTexts> AllStageTexts() {
  std::vector<std::string_view> chainTests;
  for (const ChainTest& test : kChainTests) chainTests.push_back(test.test.Text());
  return {
      {"operators and names", kOperatorAndNameSlice, FindTexts(kOperatorAndNameRules)},
      {"separators", kSeparatorSlice, FindTexts(kSeparatorRules)},
      {"time", kTimeSlice, {kTimeKeyword.Text()}},
      {"priority", kPrioritySlice, {kPriorityKeyword.Text()}},
      {"name", kNameSlice, {kNameKeyword.Text()}},
      {"chain tests", kChainTestsSlice, chainTests},
      {"label renames", kLabelRenamesSlice, FindTexts(kLabelRenames)},
  };
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

TEST(LineScreenTest, SlicesTileTheScreenedTextsInStageOrder) {
  std::size_t next = 0;
  for (const StageTexts& stage : AllStageTexts()) {
    SCOPED_TRACE(stage.stage);
    EXPECT_EQ(stage.slice.first, next);
    EXPECT_EQ(stage.slice.count, stage.texts.size());
    next = stage.slice.first + stage.slice.count;
  }
  EXPECT_EQ(next, kScreenedTexts);
}

TEST(LineScreenTest, NeverRulesOutATextTheLineHolds) {
  for (const StageTexts& stage : AllStageTexts()) {
    for (std::size_t k = 0; k < stage.texts.size(); ++k) {
      const std::string text(stage.texts[k]);
      SCOPED_TRACE(std::string(stage.stage) + ": \"" + text + "\"");
      const std::uint64_t bit = std::uint64_t{1} << k;
      for (const std::string& line : {text, Upper(text), "x = " + Upper(text) + " 1"}) {
        EXPECT_NE(LineScreen(line).Possible(stage.slice) & bit, 0u) << "line \"" << line << "\"";
      }
      LineScreen changed("");
      changed.Add(text);
      EXPECT_NE(changed.Possible(stage.slice) & bit, 0u) << "after the text was brought in";
      // The screen does screen: a line with none of the text's bytes rules it out, unless it is empty.
      EXPECT_EQ((LineScreen("").Possible(stage.slice) & bit) != 0, text.empty());
    }
  }
}

}  // namespace
