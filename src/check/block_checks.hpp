// The checks of one block of a state file: a [Statedef] block's keys, and a
// [State] controller's type, triggers and parameters.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "check/expression_check.hpp"
#include "check/finding_codes.hpp"
#include "check/state_blocks.hpp"

namespace quindral::check {

// What the checks of a block need to know of the character.
struct StateContext {
  const CommandNames* commands = nullptr;    // the character's and the engine's common commands; nullptr: not known
  const ConstantNames* constants = nullptr;  // the names of the character's [Constants]
  bool emptyAttributeItemsAccepted = false;  // declared for a 1.x release: a trailing "," in attr is tolerated

  // How a key of `values` expressions is read, with an effect prefix or not.
  ExpressionUse Use(std::size_t values, bool effectPrefix = false) const {
    return {.maxValues = values, .commands = commands, .constants = constants, .effectPrefix = effectPrefix};
  }
};

// A key of [Statedef] blocks and how it is read.
struct StatedefKey {
  std::string_view name;
  std::size_t values;  // comma-separated expressions; 0 for a letter read by the value rules
};
std::span<const StatedefKey> StatedefKeys();

void CheckStatedefBlock(const StateBlock& block, const StateContext& context, FileFindings& findings);
void CheckControllerBlock(const StateBlock& block, const StateContext& context, FileFindings& findings);

// The value of an expression key: nothing after "=" and a key with no "=" are
// errors of their own; anything else goes to the expression check.
void CheckExpressionValue(const BlockLine& line, const ExpressionUse& use, FileFindings& findings);

// A key given again: the engine keeps the first value, so a different one is lost.
void ReportRepeat(const BlockLine& line, std::string_view firstValue, FileFindings& findings);

}  // namespace quindral::check
