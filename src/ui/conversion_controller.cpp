/*
 * Takes a conversion from the click to its completion box. OnConvertClicked disables the window,
 * ConfirmConversion settles whether to go on, and StartConversion hands a worker function and a
 * completion function to the context's work runner. The worker function converts and checks
 * without touching a widget; the completion function shows the outcome and enables the window.
 * Whoever calls StartConversion must have disabled the window first, since it only does the
 * enabling.
 */
#include "ui/conversion_controller.hpp"

#include <QWidget>
#include <optional>
#include <string>

#include "conversion/run/conversion_into.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion/run/converted_guard.hpp"
#include "conversion/run/folder_check.hpp"
#include "conversion/run/path_texts.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"
#include "ui/words_language.hpp"
#include "words/check_words.hpp"
#include "words/outcome_words.hpp"

namespace quindral::ui {
namespace {

// A conversion and the check of what it wrote, when it wrote anything.
struct CheckedConversion {
  conversion::ConversionOutcome outcome;
  // Two levels: no value means that nothing was converted, while a value can itself be the failure
  // of the check.
  std::optional<conversion::Result<conversion::ConversionCheck>> check;
};

}  // namespace

void ConversionController::OnConvertClicked() {
  // Disabled before the folder is read, so the choice cannot change while the question is open.
  // From here each way out has to enable the window: the else branch below, or the end of the run.
  context_.window.setEnabled(false);
  const std::filesystem::path folder = context_.ChosenPath();
  if (context_.HoldsCharacterFiles() && ConfirmConversion(folder)) {
    StartConversion(folder);
  } else {
    context_.window.setEnabled(true);
  }
}

bool ConversionController::ConfirmConversion(const std::filesystem::path& folder) {
  const auto verdict = conversion::DecideConversionGuard(folder, false, context_.files);
  // The failure is reported here, so a caller that gets false only has to restore its window.
  if (!verdict.ok()) {
    context_.ShowConversionStopped(verdict.failure());
    return false;
  }
  switch (verdict.value().state) {
    case conversion::GuardVerdict::State::NotConverted: return true;
    case conversion::GuardVerdict::State::Converted:
      return context_.boxes.Ask(&context_.window,
                                YesNoQuestion(CoreText(words::AlreadyConvertedQuestion(WordsLanguage()))));
    case conversion::GuardVerdict::State::NewerSyntax:
      return context_.boxes.Ask(
          &context_.window,
          YesNoQuestion(texts::Text(texts::kNewerSyntaxQuestion).arg(CoreText(verdict.value().declaredVersion))));
  }
  // Reached only if the state is none of the values above; the conversion then does not go on.
  return false;
}

void ConversionController::StartConversion(const std::filesystem::path& folder, const std::filesystem::path& output) {
  context_.status.ShowInHand(texts::Text(texts::kConverting));
  // The paths are captured by value because the caller's references may be gone before the worker
  // runs. The file system is captured as a pointer, so it has to outlive the run.
  context_.work.Run(
      // The user was asked before a character that needed no conversion.
      &context_.window,
      [folder, output, files = &context_.files] {
        if (output.empty()) {
          CheckedConversion done{conversion::RunConversion(folder, {.force = true}, *files), std::nullopt};
          if (const conversion::Converted* converted = done.outcome.converted()) {
            done.check = conversion::CheckConversion(folder, converted->files, *files);
          }
          return done;
        }
        // The check gets the same output folder as the run, so that it looks at the files written
        // there and not at the source folder.
        CheckedConversion done{conversion::RunConversionInto(folder, output, {.force = true}, *files), std::nullopt};
        if (const conversion::Converted* converted = done.outcome.converted()) {
          done.check = conversion::CheckConversionInto(folder, output, converted->files, *files);
        }
        return done;
      },
      [this, folder, output](const CheckedConversion& done) {
        // Inside this branch done.check has a value, because the worker fills it whenever
        // converted() is not null. It may still hold a failure, hence the ok() test before the
        // status line uses its result.
        if (const conversion::Converted* converted = done.outcome.converted()) {
          // The message stays as it is; its details add the check of the result.
          const std::string details = words::RunDetails(WordsLanguage(), *converted, !output.empty()) + "\n" +
                                      words::ConversionCheckDetails(WordsLanguage(), *done.check);
          const QString message = output.empty()
                                      ? CoreText(words::CompletionMessage(WordsLanguage(), folder))
                                      : texts::Text(texts::kConvertedInto)
                                            .arg(CoreText(conversion::Utf8FromPath(conversion::ShownFolder(output))));
          context_.boxes.Show(&context_.window, PlainMessage(message, CoreText(details)));
          // The counts in the status line are of the chosen folder's own files.
          if (done.check->ok() && output.empty()) {
            context_.status.SetCheckOutcome(
                CoreText(words::CheckOutcomeText(WordsLanguage(), done.check->value().result)));
          }
        } else if (const conversion::Failure* failure = done.outcome.failure()) {
          context_.ShowConversionStopped(*failure);
        } else {
          // Forced, the run refuses only a folder that no longer holds a character file.
          context_.boxes.Show(&context_.window, WarningMessage(texts::Text(texts::kNoCharacterFiles)));
        }
        // Runs after a success, a failure and a refusal alike, once the box is dismissed. Enabling
        // comes last, so the user gets the window back with its status already refreshed.
        context_.RefreshStatus();
        context_.window.setEnabled(true);
      });
}

}  // namespace quindral::ui
