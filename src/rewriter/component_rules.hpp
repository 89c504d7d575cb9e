// Keyword-chain branches that cut a parameter's surplus comma-separated
// components or turn them into a comment.
#pragma once

#include <string>

namespace quindral::rewriter {

// "velset=" gets a blank before "="; the line ends in front of its second ",".
void VelsetRule(std::string& line);
// "palfx.add=" gets a blank before "="; the line ends in front of its third ",".
void PalFxAddRule(std::string& line);
// "AnimElem=" gets a blank before "="; the line ends in front of its second ",".
// Commas are counted over the whole line, also those before the keyword.
void AnimElemRule(std::string& line);

// "ground.slidetime=" gets a blank before "="; then, when the line holds
// "ground.slidetime =" in lower case, its first "," becomes ";".
void GroundSlideTimeRule(std::string& line);

// "ground.velocity=" gets a blank before "="; the first "," becomes the comment
// marker (seven blanks and ";") and the line ends after its first ";".
void GroundVelocityRule(std::string& line);

// The first "," becomes the comment marker; the rest of the line stays behind it.
void GuardVelocityRule(std::string& line);
void ProjEdgeBoundRule(std::string& line);

}  // namespace quindral::rewriter
