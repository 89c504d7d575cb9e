// Runs independent pieces of work (characters of a collection) on several
// threads at once, and hands their results back in order on the calling thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace quindral::conversion {

// Calls `work(k)` for every k below `count`, on up to `jobs` threads, and
// `deliver(k, result)` on the calling thread for k = 0, 1, ... as each result
// and those before it are ready. Where no thread can be started, the calling
// thread does each piece itself, in turn, and delivers it before taking the
// next. Once `*cancel` is set, no further piece is begun: a piece is taken
// only after a look at `*cancel`, and in order, so the pieces begun are always
// the first ones; each of them finishes whole and is delivered. An exception
// from `work` is thrown again from here when its turn comes, once the threads
// have stopped, and nothing after it is delivered. Returns how many results
// were delivered; the pieces from there on were never begun. `CancelFlag` is
// read with load(), as an atomic flag is.
template <typename Result, typename CancelFlag = std::atomic<bool>>
std::size_t RunBatch(std::size_t count, std::size_t jobs, const std::function<Result(std::size_t)>& work,
                     const std::function<void(std::size_t, Result&)>& deliver, const CancelFlag* cancel = nullptr) {
  struct Slot {
    std::optional<Result> result;
    std::exception_ptr error;
    bool done = false;
  };
  std::vector<Slot> slots(count);
  std::mutex mutex;
  std::condition_variable finished;
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> stopping = false;
  std::size_t threadsDone = 0;  // threads that stopped taking pieces, under `mutex`

  // Takes the next piece, looking at the cancel before each try, and does it;
  // false when none is left to begin. A piece once taken is always done.
  const auto takeOne = [&]() -> bool {
    std::size_t k = next.load();
    do {
      if (k >= count || stopping || (cancel != nullptr && cancel->load())) return false;
    } while (!next.compare_exchange_weak(k, k + 1));
    Slot slot;
    try {
      slot.result.emplace(work(k));
    } catch (...) {
      slot.error = std::current_exception();
    }
    slot.done = true;
    const std::lock_guard lock(mutex);
    slots[k] = std::move(slot);
    finished.notify_all();
    return true;
  };
  const auto takeWork = [&] {
    while (takeOne()) {
    }
    const std::lock_guard lock(mutex);
    ++threadsDone;
    finished.notify_all();
  };

  std::vector<std::jthread> threads;
  threads.reserve(std::min(jobs, count));
  try {
    for (std::size_t t = 0; t < std::min(jobs, count); ++t) threads.emplace_back(takeWork);
  } catch (const std::system_error&) {
    // No thread to spare: the threads started do the work; with none, the calling thread does it below.
  }

  const auto stopThreads = [&] {
    stopping = true;
    threads.clear();  // joins them
  };
  for (std::size_t k = 0; k < count; ++k) {
    if (threads.empty() && !takeOne()) return k;
    Slot slot;
    {
      std::unique_lock lock(mutex);
      finished.wait(lock, [&] { return slots[k].done || threadsDone == threads.size(); });
      // Every thread has stopped taking and this piece was not taken: it and those after it were never begun.
      if (!slots[k].done) {
        lock.unlock();
        stopThreads();
        return k;
      }
      slot = std::move(slots[k]);
    }
    if (slot.error) {
      stopThreads();
      std::rethrow_exception(slot.error);
    }
    try {
      deliver(k, *slot.result);
    } catch (...) {
      stopThreads();
      throw;
    }
  }
  return count;
}

}  // namespace quindral::conversion
