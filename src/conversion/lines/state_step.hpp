// The state-file step: whole-number ChangeState values and the guard and
// jump-start states dropped whole; and the rewrite of state-file texts, with
// their "x =" lists getting ";" for their first ",".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "conversion/lines/kind_step.hpp"

namespace quindral::conversion {

// States the newer engine release provides itself; each is dropped with all its lines.
inline constexpr std::array<std::string_view, 7> kDroppedStateHeaders{
    "[Statedef 150]", "[Statedef 151]", "[Statedef 152]", "[Statedef 153]",
    "[Statedef 154]", "[Statedef 155]", "[Statedef 40]",
};

// Every state-file text that is written: its "x =" list, then RewriteLine.
// Kept out of the step, as it needs no state. Returns true when the x list
// kept its comma because what follows it is no plain list of numbers, or
// when RewriteLine held part of the text back.
bool RewriteStateText(std::string& text);

// What the ChangeState value step made of a text.
struct ChangeStateValueOutcome {
  bool valueLine = false;  // the text held "value =" (after "value=" got its blank)
  bool heldBack = false;   // its value is no plain list of numbers and stays as written
};

// "value = 1.5" becomes "value =2": the first "value=" gets its blank, and the
// text from the first "value =" on becomes "value =" and the whole number of
// what follows. A value that is no plain list of numbers ("130 + var(1)"), or
// none can be read from, or that lies beyond the whole-number range, stays as
// written; an empty value gives 0.
ChangeStateValueOutcome RewriteChangeStateValue(std::string& text);

class StateStep : public KindStep {
 public:
  StepOutcome AfterSplit(LineParts& parts, LineStreams& streams, PassState& state) override;

  // Set by a line that names ChangeState, cleared by the next "value =" line,
  // however many lines or files of the pass lie between them.
  bool ChangeStatePending() const { return changeStatePending_; }

 private:
  bool changeStatePending_ = false;
};

}  // namespace quindral::conversion
