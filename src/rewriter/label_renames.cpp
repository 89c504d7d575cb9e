/*
 * Walks the label table under its own screen slice, bit k standing for rule k.
 */
#include "rewriter/label_renames.hpp"

#include "rewriter/line_screen.hpp"

namespace quindral::rewriter {

void RenameLabels(std::string& line, LineScreen& screen) {
  ApplyRules(line, kLabelRenames, screen.Slice(kLabelRenamesSlice));
}

}  // namespace quindral::rewriter
