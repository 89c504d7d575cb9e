#include "rewriter/normalisation.hpp"

#include "rewriter/line_screen.hpp"
#include "text/text_slice.hpp"

namespace quindral::rewriter {
namespace {

// Every run of blanks becomes one blank, as replacing two blanks by one until
// none are left would do, in one pass.
void CollapseSpaceRuns(std::string& text) {
  std::size_t run = 1;
  while (run < text.size() && !(text[run] == ' ' && text[run - 1] == ' ')) ++run;
  if (run >= text.size()) return;
  std::size_t write = run;
  for (std::size_t read = run + 1; read < text.size(); ++read) {
    if (text[read] == ' ' && text[write - 1] == ' ') continue;
    text[write++] = text[read];
  }
  text.resize(write);
}

}  // namespace

void NormaliseLine(std::string& text, LineScreen& screen) {
  CollapseSpaceRuns(text);
  ApplyRules(text, kOperatorAndNameRules, screen.Slice(kOperatorAndNameSlice));
  if (!text::SameTextExact(text::LeftChars(text, 1), "[")) ApplyRules(text, kSeparatorRules, screen.Slice(kSeparatorSlice));
}

void FinalCleanUp(std::string& text) {
  text::TrimSpacesInPlace(text);
  if (text.empty()) return;
  const char last = text.back();
  if (last == ',' || last == '-' || last == '=' || last == '!') text.pop_back();
}

}  // namespace quindral::rewriter
