// Long work off the window's thread: the work runs on a thread of Qt's pool
// and its result comes back to the window's thread, so the window repaints meanwhile.
#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>
#include <utility>

namespace quindral::ui {

// Runs `work()` on a worker thread, then `done(result)` on `context`'s thread
// (not at all when `context` is gone by then). The future tells when the work has ended.
template <typename Work, typename Done>
QFuture<std::invoke_result_t<Work>> RunOnWorker(QObject* context, Work work, Done done) {
  using Value = std::invoke_result_t<Work>;
  auto* watcher = new QFutureWatcher<Value>(context);
  QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)]() mutable {
    watcher->deleteLater();
    done(watcher->result());
  });
  QFuture<Value> future = QtConcurrent::run(std::move(work));
  watcher->setFuture(future);
  return future;
}

// The long work a window last handed to a worker: the window waits for it before it goes, and refuses to close
// while it runs.
class WorkInHand {
 public:
  // RunOnWorker, kept as the work in hand.
  template <typename Work, typename Done>
  void Run(QObject* context, Work work, Done done) {
    future_ = RunOnWorker(context, std::move(work), std::move(done));
  }

  bool Running() const { return future_.isRunning(); }
  void WaitForEnd() { future_.waitForFinished(); }

 private:
  QFuture<void> future_;
};

}  // namespace quindral::ui
