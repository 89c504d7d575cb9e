#include "conversion/lines/state_step.hpp"

#include <algorithm>
#include <optional>

#include "rewriter/rewrite_line.hpp"
#include "text/character_set.hpp"
#include "text/needle.hpp"
#include "text/numbers.hpp"
#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::conversion {
namespace {

using text::CaseMode;
using text::Count;

constexpr std::string_view kValueLabel = "value =";
constexpr std::string_view kStateHeaderStart = "[Statedef";
// Searched for on every line, so their search patterns are worked out once.
constexpr text::Needle kValueWithoutBlank("value=", CaseMode::NoCase);
constexpr text::Needle kValue(kValueLabel, CaseMode::NoCase);
constexpr text::Needle kComma(",", CaseMode::Exact);
constexpr text::Needle kChangeState("ChangeState", CaseMode::NoCase);
constexpr text::CharacterSet kChangeStateBytes(kChangeState.Text());
// Both value labels hold these; a text without one of them is left as it is.
constexpr text::CharacterSet kValueBytes("value");

// Where the first "x=" (in either case) begins, or npos. Every state-file
// line passes here and most hold an "=" without an "x" before it, so the
// search goes from one "=" to the next.
std::size_t FindXWithoutBlank(std::string_view text) {
  for (std::size_t equals = text.find('='); equals != std::string_view::npos; equals = text.find('=', equals + 1)) {
    if (equals > 0 && (text[equals - 1] == 'x' || text[equals - 1] == 'X')) return equals - 1;
  }
  return std::string_view::npos;
}

// "X=5,3" becomes "x =5;3": the first "x=" gets its blank, and a line that
// starts with "x =" gets ";" for its first ",", when what follows that comma is
// a plain list of numbers. Returns true when the comma stays because it is not.
bool RewriteXList(std::string& text) {
  if (const std::size_t x = FindXWithoutBlank(text); x != std::string::npos) text.replace(x, 2, "x =");
  if (!text::SameTextNoCase(text::LeftChars(text::TrimSpaces(text), 3), "x =")) return false;
  const std::size_t comma = text::Find(1, text, kComma);
  if (comma == 0) return false;
  if (!text::IsPlainNumberList(text::MidChars(text, comma + 1))) return true;
  text[comma - 1] = ';';
  return false;
}

// Every dropped header begins with "[Statedef ": most lines are ruled out by
// their first byte, and other headers by that prefix.
constexpr std::string_view kDroppedHeaderStart = "[Statedef ";
static_assert(std::all_of(kDroppedStateHeaders.begin(), kDroppedStateHeaders.end(),
                          [](std::string_view header) { return header.starts_with(kDroppedHeaderStart); }));

bool IsDroppedStateHeader(std::string_view text) {
  const std::string_view header = text::TrimSpaces(text);
  if (header.empty() || header.front() != '[') return false;
  if (!text::SameTextNoCase(text::LeftChars(header, kDroppedHeaderStart.size()), kDroppedHeaderStart)) return false;
  return std::any_of(kDroppedStateHeaders.begin(), kDroppedStateHeaders.end(),
                     [header](std::string_view dropped) { return text::SameTextNoCase(header, dropped); });
}

// Reads past the rest of a dropped state. The next state header, trimmed,
// is handed back to the line loop as a newly taken line; at the end of the
// file nothing is left to hand back.
StepOutcome SkipDroppedState(LineParts& parts, LineStreams& streams) {
  while (streams.input.ReadLine(parts.line)) {
    parts.line = text::TrimSpaces(parts.line);
    if (text::SameTextNoCase(text::LeftChars(parts.line, kStateHeaderStart.size()), kStateHeaderStart)) {
      streams.input.Keep(parts.line);  // taken as the last line
      return StepOutcome::Restart;
    }
  }
  return StepOutcome::LineDone;
}

// The x list is rewritten after the dropped-state test, which it cannot sway.
constexpr bool HoldsX(std::string_view header) { return header.find_first_of("xX") != std::string_view::npos; }
static_assert(std::none_of(kDroppedStateHeaders.begin(), kDroppedStateHeaders.end(), HoldsX));

}  // namespace

bool RewriteStateText(std::string& text) {
  const bool listHeldBack = RewriteXList(text);
  const bool lineHeldBack = rewriter::RewriteLine(text);
  return listHeldBack || lineHeldBack;
}

ChangeStateValueOutcome RewriteChangeStateValue(std::string& text) {
  text::ReplaceText(text, kValueWithoutBlank, kValueLabel, Count::First);
  const std::size_t label = text::Find(1, text, kValue);
  if (label == 0) return {};

  const std::string_view value = text::MidChars(text, label + kValueLabel.size());
  if (!text::IsPlainNumberList(value)) return {.valueLine = true, .heldBack = true};
  if (!text::TrimSpaces(value).empty() && !text::ReadNumber(value).hasDigits) return {.valueLine = true};
  std::optional<std::string> whole = text::ToWholeNumberText(value);
  if (whole) {
    text.assign(kValueLabel);
    text += *whole;
  }
  return {.valueLine = true};
}

StepOutcome StateStep::AfterSplit(LineParts& parts, LineStreams& streams, PassState& /*state*/) {
  // Most lines lack a byte of "ChangeState", which their byte set tells without a search.
  const text::CharacterSet bytes(parts.text);
  if (bytes.Holds(kChangeStateBytes) && text::Contains(parts.text, kChangeState)) {
    changeStatePending_ = true;
  }
  if (changeStatePending_ && bytes.Holds(kValueBytes)) {
    parts.edited.assign(parts.text);
    const ChangeStateValueOutcome outcome = RewriteChangeStateValue(parts.edited);
    if (outcome.valueLine) changeStatePending_ = false;
    if (outcome.heldBack) parts.heldBack = true;
    parts.text = parts.edited;
  }
  if (IsDroppedStateHeader(parts.text)) return SkipDroppedState(parts, streams);
  return StepOutcome::Continue;
}

}  // namespace quindral::conversion
