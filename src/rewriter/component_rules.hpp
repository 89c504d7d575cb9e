// Keyword-chain branches that cut a parameter's surplus comma-separated
// components or turn them into a comment. They act only where the components
// they cut or comment out are a plain list of numbers, never inside an
// expression ("velset = ifelse(a,2,-3),-8" keeps its commas); each returns
// true when it left a comma in place for that reason.
#pragma once

#include <string>

namespace quindral::rewriter {

// "velset=" gets a blank before "="; the line ends in front of its second ","
// when what follows that comma is a plain list.
bool VelsetRule(std::string& line);
// "palfx.add=" gets a blank before "="; the line ends in front of its third ","
// when what follows that comma is a plain list.
bool PalFxAddRule(std::string& line);
// "AnimElem=" gets a blank before "="; the line ends in front of its second ","
// when what follows that comma is a plain list. Commas are counted over the
// whole line, also those before the keyword.
bool AnimElemRule(std::string& line);

// "ground.slidetime=" gets a blank before "="; then, when the line holds
// "ground.slidetime =" in lower case and a plain list follows its first ",",
// that comma becomes ";".
bool GroundSlideTimeRule(std::string& line);

// "ground.velocity=" gets a blank before "="; when a plain list follows the
// first ",", that comma becomes the comment marker (seven blanks and ";") and
// the line ends after its first ";".
bool GroundVelocityRule(std::string& line);

// When a plain list follows the first ",", that comma becomes the comment
// marker; the rest of the line stays behind it.
bool GuardVelocityRule(std::string& line);
bool ProjEdgeBoundRule(std::string& line);

}  // namespace quindral::rewriter
