/*
 * Converts a whole folder of characters while a progress dialog follows along. Control passes from
 * the folder choice to a worker, whose events are queued to the dialog, and then to a completion
 * callback that removes the dialog and shows a failure, a message or the table of results. The
 * cancel flag is a member, so that the dialog and the run can share it.
 */
#include "ui/collection_controller.hpp"

#include <QDir>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <thread>
#include <vector>

#include "conversion/run/conversion_run.hpp"
#include "conversion/run/path_texts.hpp"
#include "ui/collection_progress.hpp"
#include "ui/collection_run.hpp"
#include "ui/frm_collection.hpp"
#include "ui/path_texts.hpp"
#include "ui/ui_texts.hpp"

namespace quindral::ui {
namespace {

// As many characters at once as the machine has cores.
std::size_t CollectionJobs() { return std::max(1U, std::thread::hardware_concurrency()); }

}  // namespace

void CollectionController::OnCollectionChosen() {
  const QString chosen = context_.folderDialog.ChooseFolder(&context_.window, texts::Text(texts::kChooseCollection),
                                                            context_.chosenFolder());
  if (chosen.isEmpty()) return;
  const std::filesystem::path root = PathFromText(QDir::cleanPath(chosen));
  context_.window.setEnabled(false);
  // Cleared before the run starts, as a flag left set by an earlier run would still be set for
  // this one.
  cancel_ = false;
  auto* progress = new CollectionProgress(root, cancel_, &context_.window);
  progress->show();
  // The events come from the worker's threads; the progress dialog takes them on its own.
  CollectionEvents events;
  // Widgets may be touched only in their own thread, so each event is queued to the dialog's. The
  // queued calls hold copies of their arguments, since a reference might no longer be valid when
  // they run.
  events.found = [progress](std::size_t count) {
    QMetaObject::invokeMethod(
        progress, [progress, count] { progress->Found(count); }, Qt::QueuedConnection);
  };
  events.started = [progress](const std::filesystem::path& folder) {
    QMetaObject::invokeMethod(
        progress, [progress, folder] { progress->Started(folder); }, Qt::QueuedConnection);
  };
  events.finished = [progress](const std::filesystem::path& folder) {
    QMetaObject::invokeMethod(
        progress, [progress, folder] { progress->Finished(folder); }, Qt::QueuedConnection);
  };
  context_.work.Run(
      &context_.window,
      [root, events, files = &context_.files, cancel = &cancel_] {
        // CollectionJobs gives at least 1, even where hardware_concurrency reports 0.
        return ConvertCollection(root, *files, CollectionJobs(), *cancel, events);
      },
      [this, root, progress](const conversion::Result<std::vector<CharacterResult>>& results) {
        // Destroying the dialog also drops the calls still queued for it, so a late event cannot
        // reach it.
        delete progress;
        context_.status.ForgetCheck();  // the chosen character may be one of those converted
        if (!results) {
          context_.ShowConversionStopped(results.failure());
        } else if (results.value().empty()) {
          context_.boxes.Show(
              &context_.window,
              PlainMessage(texts::Text(texts::kNoCharacters).arg(PathText(conversion::ShownFolder(root)))));
        } else {
          FrmCollection table(root, results.value(), &context_.window);
          table.exec();
        }
        context_.RefreshStatus();
        // All three outcomes meet here; after results, the window stays disabled until the table
        // is closed.
        context_.window.setEnabled(true);
      });
}

}  // namespace quindral::ui
