#include "rewriter/component_rules.hpp"

#include <cstddef>
#include <string_view>

#include "rewriter/replacement_rule.hpp"
#include "text/numbers.hpp"
#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::rewriter {
namespace {

using text::CaseMode;
using text::Count;

// What follows a "," replaced by this is read by the engine as a comment.
constexpr std::string_view kCommentMarker = "       ;";

// A blank before the keyword's "=", then the line is cut in front of its n-th ",".
struct CutRule {
  ReplacementRule blankBeforeEquals;
  std::size_t cutAtComma;
};

constexpr CutRule kVelsetCut{{"velset=", "velset =", Count::First, CaseMode::NoCase}, 2};
constexpr CutRule kPalFxAddCut{{"palfx.add=", "palfx.add =", Count::First, CaseMode::NoCase}, 3};
constexpr CutRule kAnimElemCut{{"AnimElem=", "AnimElem =", Count::First, CaseMode::NoCase}, 2};

constexpr ReplacementRule kGroundSlideTimeBlank{"ground.slidetime=", "ground.slidetime =", Count::First,
                                                CaseMode::NoCase};
constexpr ReplacementRule kGroundVelocityBlank{"ground.velocity=", "ground.velocity =", Count::First,
                                               CaseMode::NoCase};
constexpr text::Needle kComma(",", CaseMode::Exact);
constexpr text::Needle kSemicolon(";", CaseMode::Exact);
// Only the lower-case form counts, as the blank-before-"=" step writes it.
constexpr text::Needle kGroundSlideTime("ground.slidetime =", CaseMode::Exact);

constexpr ReplacementRule kCommaToSemicolon{",", ";", Count::First, CaseMode::Exact};
constexpr ReplacementRule kCommaToCommentMarker{",", kCommentMarker, Count::First, CaseMode::Exact};

// The text after the comma at the 1-based `comma`, to the end of the line.
std::string_view AfterComma(std::string_view line, std::size_t comma) { return text::MidChars(line, comma + 1); }

// Cuts only in front of a comma that a plain list of numbers follows; returns
// true when the named comma is there and the line is not cut.
bool ApplyCutRule(std::string& line, const CutRule& rule) {
  ApplyRule(line, rule.blankBeforeEquals);
  std::size_t comma = text::Find(1, line, kComma);
  for (std::size_t counted = 1; counted < rule.cutAtComma && comma != 0; ++counted) {
    comma = text::Find(comma + 1, line, kComma);
  }
  if (comma == 0) return false;
  if (!text::IsPlainNumberList(AfterComma(line, comma))) return true;
  line.resize(comma - 1);
  return false;
}

// What a comma rule may do with the line's first comma.
enum class FirstComma {
  Absent,
  Changeable,  // a plain list of numbers follows it
  HeldBack,    // something else follows it, so it stays
};

FirstComma JudgeFirstComma(std::string_view line) {
  const std::size_t comma = text::Find(1, line, kComma);
  if (comma == 0) return FirstComma::Absent;
  return text::IsPlainNumberList(AfterComma(line, comma)) ? FirstComma::Changeable : FirstComma::HeldBack;
}

// A first comma that a plain list follows becomes the comment marker.
bool CommentOutSecondComponent(std::string& line) {
  const FirstComma comma = JudgeFirstComma(line);
  if (comma == FirstComma::Changeable) ApplyRule(line, kCommaToCommentMarker);
  return comma == FirstComma::HeldBack;
}

}  // namespace

bool VelsetRule(std::string& line) { return ApplyCutRule(line, kVelsetCut); }
bool PalFxAddRule(std::string& line) { return ApplyCutRule(line, kPalFxAddCut); }
bool AnimElemRule(std::string& line) { return ApplyCutRule(line, kAnimElemCut); }

bool GroundSlideTimeRule(std::string& line) {
  ApplyRule(line, kGroundSlideTimeBlank);
  if (text::Find(1, line, kGroundSlideTime) == 0) return false;
  const FirstComma comma = JudgeFirstComma(line);
  if (comma == FirstComma::Changeable) ApplyRule(line, kCommaToSemicolon);
  return comma == FirstComma::HeldBack;
}

bool GroundVelocityRule(std::string& line) {
  ApplyRule(line, kGroundVelocityBlank);
  const FirstComma comma = JudgeFirstComma(line);
  if (comma == FirstComma::HeldBack) return true;
  if (comma == FirstComma::Changeable) ApplyRule(line, kCommaToCommentMarker);
  // Without a ";" of its own the line ends at the marker, dropping the second component.
  if (const std::size_t semicolon = text::Find(1, line, kSemicolon)) line.resize(semicolon);
  return false;
}

bool GuardVelocityRule(std::string& line) { return CommentOutSecondComponent(line); }
bool ProjEdgeBoundRule(std::string& line) { return CommentOutSecondComponent(line); }

}  // namespace quindral::rewriter
