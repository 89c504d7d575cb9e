/*
 * Ties the chosen folder to what the user is told: the path is worked out anew from chosenFolder
 * at each use, summaries go to the status line and problems to a box over the window.
 */
#include "ui/workflow_context.hpp"

#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"
#include "ui/words_language.hpp"
#include "words/failure_words.hpp"

namespace quindral::ui {

std::filesystem::path WorkflowContext::ChosenPath() const { return PathFromText(chosenFolder()); }

void WorkflowContext::RefreshStatus() { status.Refresh(ChosenPath()); }

bool WorkflowContext::HoldsCharacterFiles() {
  const auto summary = SummarizeFolder(ChosenPath(), files);
  status.Show(summary);
  // A failed look also returns true, and the test for it comes first so that value() is not called
  // without a value.
  if (!summary || summary.value().HasCharacterFiles()) return true;
  boxes.Show(&window, WarningMessage(texts::Text(texts::kNoCharacterFiles)));
  return false;
}

void WorkflowContext::ShowConversionStopped(const conversion::Failure& failure) {
  boxes.Show(
      &window,
      WarningMessage(texts::Text(texts::kConversionStopped).arg(CoreText(words::Describe(WordsLanguage(), failure)))));
}

}  // namespace quindral::ui
