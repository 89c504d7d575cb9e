#include "rewriter/component_rules.hpp"

#include <cstddef>
#include <string_view>

#include "rewriter/replacement_rule.hpp"
#include "text/text_search.hpp"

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

void ApplyCutRule(std::string& line, const CutRule& rule) {
  ApplyRule(line, rule.blankBeforeEquals);
  std::size_t comma = text::Find(1, line, kComma);
  for (std::size_t counted = 1; counted < rule.cutAtComma && comma != 0; ++counted) {
    comma = text::Find(comma + 1, line, kComma);
  }
  if (comma != 0) line.resize(comma - 1);
}

}  // namespace

void VelsetRule(std::string& line) { ApplyCutRule(line, kVelsetCut); }
void PalFxAddRule(std::string& line) { ApplyCutRule(line, kPalFxAddCut); }
void AnimElemRule(std::string& line) { ApplyCutRule(line, kAnimElemCut); }

void GroundSlideTimeRule(std::string& line) {
  ApplyRule(line, kGroundSlideTimeBlank);
  if (text::Find(1, line, kGroundSlideTime) == 0) return;
  ApplyRule(line, kCommaToSemicolon);
}

void GroundVelocityRule(std::string& line) {
  ApplyRule(line, kGroundVelocityBlank);
  ApplyRule(line, kCommaToCommentMarker);
  // Without a ";" of its own the line ends at the marker, dropping the second component.
  if (const std::size_t semicolon = text::Find(1, line, kSemicolon)) line.resize(semicolon);
}

void GuardVelocityRule(std::string& line) { ApplyRule(line, kCommaToCommentMarker); }
void ProjEdgeBoundRule(std::string& line) { ApplyRule(line, kCommaToCommentMarker); }

}  // namespace quindral::rewriter
