// The one screen of a line stands for the texts of every stage: each stage's
// slice must sit over that stage's own texts, and a text the line holds (in
// any letter case, or brought in by a change) must never be ruled out.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rewriter/line_screen.hpp"
#include "rewriter/rewrite_line.hpp"
#include "rewriter/rewrite_stages.hpp"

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
      {"operators", kOperatorSlice, FindTexts(kOperatorRules)},
      {"not equals", kNotEqualsSlice, FindTexts(kNotEqualsRules)},
      {"renamed names", kRenamedNameSlice, FindTexts(kRenamedNameRules)},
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

TEST(LineScreenTest, RulingOutNothingRulesOutNoText) {
  const LineScreen screen = LineScreen::RulingOutNothing();
  for (const StageTexts& stage : AllStageTexts()) {
    SCOPED_TRACE(stage.stage);
    EXPECT_EQ(screen.Possible(stage.slice), ~std::uint64_t{0} >> (64 - stage.slice.count));
  }
}

// Lines that reach every stage and every row of the chain, some changed by
// several rules in turn.
const std::vector<std::string> kScreenedLines = {
    "",
    "  trigger1 = var 3 => 5 ",
    "trigger1 = Time = [1,6] && priority 4",
    "trigger1 =! Ctrl && a = !b",
    "type = MakeExplod",
    "trigger1 = NumHelperid(10) || NumExplodid(2)",
    "x = 1 , 2 . 5",
    "name = Aurora",
    "trigger1 = name != K. F. M.",
    "velset = 5,-2,0",
    "palfx.add = 10,20,30,40",
    "trigger2 = AnimElem = 4, >= 0 && AnimElem = 6, < 0 && stateno = 200",
    "Ground.SlideTime = 10,12",
    "ground.hittime = 12+var(9)",
    "trigger1 = numprojid 3 = 1 && projhit 2",
    "trigger1 = projcontact 1 || projguarded 7 = 1",
    "trigger1 = SelfAnimExist != 200 && AnimExist = 100",
    "trigger1 = command = QCF_x && command != y",
    "SparkNo=0,100",
    "sparkno = 0+random%4",
    "ground.velocity = ifelse(win=1,-3.5,0),0",
    "guard.velocity = -3,-4",
    "projedgebound = 10,20",
    "projmisstime=7.5",
    "TimeGap = 3,5",
    "pausetime = 18+8,18+8",
    "PauseTime=5.5,7",
    "Velocity X = 5, Position Y = 6",
    "[State 200, 1]",
    "value = 3,,",
};

// The lines of every file of the sample character, each up to its first ";".
std::vector<std::string> SampleLineTexts() {
  std::vector<std::string> texts;
  const std::filesystem::path sample = std::filesystem::path(QUINDRAL_SOURCE_DIR) / "examples" / "aurora";
  for (const auto& entry : std::filesystem::directory_iterator(sample)) {
    std::ifstream in(entry.path(), std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      texts.push_back(line.substr(0, line.find(';')));
    }
  }
  return texts;
}

// The screen only saves searches: with every rule tried, every line comes out the same.
TEST(LineScreenTest, RulesGiveTheSameResultWithTheScreenOff) {
  std::vector<std::string> lines = kScreenedLines;
  const std::vector<std::string> sample = SampleLineTexts();
  ASSERT_GT(sample.size(), 100u);
  lines.insert(lines.end(), sample.begin(), sample.end());
  for (const std::string& line : lines) {
    SCOPED_TRACE("input: [" + line + "]");
    std::string screened = line;
    const bool screenedHeldBack = RewriteLine(screened);
    std::string tried = line;
    LineScreen nothingRuledOut = LineScreen::RulingOutNothing();
    const bool triedHeldBack = RunRewriteStages(tried, nothingRuledOut);
    EXPECT_EQ(screened, tried);
    EXPECT_EQ(screenedHeldBack, triedHeldBack);
  }
}

}  // namespace
