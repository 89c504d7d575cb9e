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
// and those before it are ready. Where no thread can be started, the work is
// done on the calling thread. Once `*cancel` is set, no further piece is
// begun: those in hand finish whole and are delivered, and the rest are not.
// An exception from `work` is thrown again from here when its turn comes,
// once the threads have stopped. Returns how many results were delivered.
template <typename Result>
std::size_t RunBatch(std::size_t count, std::size_t jobs, const std::function<Result(std::size_t)>& work,
                     const std::function<void(std::size_t, Result&)>& deliver,
                     const std::atomic<bool>* cancel = nullptr) {
  struct Slot {
    std::optional<Result> result;
    std::exception_ptr error;
    bool done = false;
    bool skipped = false;  // taken after the cancel
  };
  std::vector<Slot> slots(count);
  std::mutex mutex;
  std::condition_variable finished;
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> stopping = false;
  const auto takeWork = [&] {
    for (std::size_t k = next++; k < count && !stopping; k = next++) {
      Slot slot;
      if (cancel != nullptr && *cancel) {
        slot.skipped = true;
      } else {
        try {
          slot.result.emplace(work(k));
        } catch (...) {
          slot.error = std::current_exception();
        }
      }
      slot.done = true;
      const std::lock_guard lock(mutex);
      slots[k] = std::move(slot);
      finished.notify_all();
    }
  };

  std::vector<std::jthread> threads;
  try {
    for (std::size_t t = 0; t < std::min(jobs, count); ++t) threads.emplace_back(takeWork);
  } catch (const std::system_error&) {
    // No thread to spare: the threads started, if any, share the work with the calling thread.
  }
  if (threads.empty()) takeWork();

  const auto stopThreads = [&] {
    stopping = true;
    threads.clear();  // joins them
  };
  for (std::size_t k = 0; k < count; ++k) {
    Slot slot;
    {
      std::unique_lock lock(mutex);
      finished.wait(lock, [&] { return slots[k].done; });
      slot = std::move(slots[k]);
    }
    if (slot.skipped) {
      stopThreads();
      return k;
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
