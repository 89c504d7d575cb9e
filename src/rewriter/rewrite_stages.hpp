// The stages of RewriteLine with the screen they consult given from outside,
// so that a screen that rules nothing out can show that screening changes no result.
#pragma once

#include <string>

namespace quindral::rewriter {

class LineScreen;

// Runs the five stages on `text`, each skipping the rules that `screen` rules
// out, and returns what RewriteLine returns. RewriteLine hands the line's own
// screen; LineScreen::RulingOutNothing() has every rule tried.
bool RunRewriteStages(std::string& text, LineScreen& screen);

}  // namespace quindral::rewriter
