/*
 * Composes the status text from a folder summary, or the reason it failed, plus the counts of the
 * last check if there are any.
 */
#include "ui/status_line.hpp"

#include "ui/eliding_label.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"
#include "ui/words_language.hpp"
#include "words/failure_words.hpp"

namespace quindral::ui {

StatusLine::StatusLine(ElidingLabel& label, conversion::FileSystem& files) : label_(label), files_(files) {}

void StatusLine::Refresh(const std::filesystem::path& folder) { Show(SummarizeFolder(folder, files_)); }

void StatusLine::Show(const conversion::Result<FolderSummary>& summary) {
  QString text = summary ? StatusText(summary.value()) : CoreText(words::Describe(WordsLanguage(), summary.failure()));
  if (!checkOutcome_.isEmpty()) text += texts::Text(texts::kStatusSeparator) + checkOutcome_;
  label_.setText(text);
}

// Leaves the check's counts alone, so they come back with the next Show.
void StatusLine::ShowInHand(const QString& text) { label_.setText(text); }

}  // namespace quindral::ui
