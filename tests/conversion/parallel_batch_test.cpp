#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "conversion/run/parallel_batch.hpp"

namespace {
using quindral::conversion::RunBatch;

// A one-way flag that threads wait for, on a mutex and a condition variable:
// the atomic waits of the Windows build's standard library can miss a wake-up.
class Signal {
 public:
  void Set() {
    {
      const std::lock_guard lock(mutex_);
      set_ = true;
    }
    changed_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return set_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_ = false;
};

std::vector<std::string> Delivered(std::size_t count, std::size_t jobs) {
  std::vector<std::string> delivered;
  RunBatch<std::string>(
      count, jobs, [](std::size_t k) { return "item " + std::to_string(k); },
      [&](std::size_t k, std::string& result) {
        EXPECT_EQ(k, delivered.size());
        delivered.push_back(result);
      });
  return delivered;
}

TEST(ParallelBatchTest, EveryResultIsDeliveredOnceInOrder) {
  for (const std::size_t jobs : {1, 2, 8, 64}) {
    SCOPED_TRACE(jobs);
    EXPECT_TRUE(Delivered(0, jobs).empty());
    const std::vector<std::string> results = Delivered(100, jobs);
    ASSERT_EQ(results.size(), 100U);
    for (std::size_t k = 0; k < results.size(); ++k) EXPECT_EQ(results[k], "item " + std::to_string(k));
  }
}

// The first item finishes only after the last has: its result still comes first.
TEST(ParallelBatchTest, AnItemFinishedLateStillComesInItsPlace) {
  Signal lastDone;
  std::vector<std::size_t> order;
  RunBatch<std::size_t>(
      3, 3,
      [&](std::size_t k) {
        if (k == 0) lastDone.Wait();
        if (k == 2) lastDone.Set();
        return k;
      },
      [&](std::size_t, std::size_t& k) { order.push_back(k); });
  EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2}));
}

// A failure thrown by one item reaches the caller in its turn, after the results before it.
TEST(ParallelBatchTest, AnExceptionIsThrownInItsTurn) {
  for (const std::size_t jobs : {1, 4}) {
    SCOPED_TRACE(jobs);
    std::vector<std::size_t> delivered;
    EXPECT_THROW(RunBatch<std::size_t>(
                     10, jobs,
                     [](std::size_t k) -> std::size_t {
                       if (k == 3) throw std::runtime_error("broken");
                       return k;
                     },
                     [&](std::size_t, std::size_t& k) { delivered.push_back(k); }),
                 std::runtime_error);
    EXPECT_EQ(delivered, (std::vector<std::size_t>{0, 1, 2}));
  }
}

// Cancelled while item 1 is in hand: items 0 and 1 finish and come back, none after them begins.
TEST(ParallelBatchTest, ACancelledBatchDeliversThePiecesInHandAndBeginsNoOther) {
  std::atomic<bool> cancel = false;
  std::atomic<std::size_t> begun = 0;
  std::vector<std::size_t> delivered;
  const std::size_t count = RunBatch<std::size_t>(
      10, 1,
      [&](std::size_t k) {
        ++begun;
        if (k == 1) cancel = true;
        return k;
      },
      [&](std::size_t, std::size_t& k) { delivered.push_back(k); }, &cancel);
  EXPECT_EQ(count, 2U);
  EXPECT_EQ(delivered, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(begun, 2U);
}

// A cancel at every point of a small collection: before it, as piece c begins,
// or once piece c is delivered. Pieces after c that are taken before the cancel
// wait for it, so that threads are in hand when it comes. Every piece that ran
// is delivered, in order, and none is begun once all threads have seen the cancel.
TEST(ParallelBatchTest, ACancelAtEveryPointDeliversEveryPieceThatRan) {
  constexpr std::size_t kCount = 5;
  enum class When { Before, InWork, AfterDelivery };
  for (const std::size_t jobs : {1, 2, 3, 8}) {
    for (const When when : {When::Before, When::InWork, When::AfterDelivery}) {
      for (std::size_t c = 0; c < (when == When::Before ? 1 : kCount); ++c) {
        SCOPED_TRACE("jobs " + std::to_string(jobs) + ", when " + std::to_string(static_cast<int>(when)) + ", piece " +
                     std::to_string(c));
        std::atomic<bool> cancel = when == When::Before;
        Signal cancelled;
        std::vector<std::atomic<bool>> ran(kCount);
        std::vector<std::size_t> delivered;
        const std::size_t returned = RunBatch<std::size_t>(
            kCount, jobs,
            [&](std::size_t k) {
              ran[k] = true;
              if (when == When::InWork && k == c) {
                cancel = true;
                cancelled.Set();
              }
              if (when == When::InWork && k > c) cancelled.Wait();
              return k;
            },
            [&](std::size_t k, std::size_t& result) {
              EXPECT_EQ(result, k);
              delivered.push_back(k);
              if (when == When::AfterDelivery && k == c) cancel = true;
            },
            &cancel);
        std::vector<std::size_t> expected;
        for (std::size_t k = 0; k < kCount; ++k) {
          if (ran[k]) expected.push_back(k);
        }
        EXPECT_EQ(delivered, expected);
        EXPECT_EQ(returned, delivered.size());
        if (when == When::Before) {
          EXPECT_TRUE(delivered.empty());
        }
        if (when == When::InWork) {
          // Piece c and those before it ran; after it, at most one per other thread.
          EXPECT_GE(delivered.size(), c + 1);
          EXPECT_LE(delivered.size(), std::min(kCount, c + jobs));
          if (jobs == 1) {
            EXPECT_EQ(delivered.size(), c + 1);
          }
        }
        if (when == When::AfterDelivery) {
          EXPECT_GE(delivered.size(), c + 1);
        }
      }
    }
  }
}

// A cancel flag whose first look waits until a piece has run and set it: the
// thread looking stalls while another thread takes a piece, runs it and cancels.
class StallingCancel {
 public:
  bool load() const {
    if (looks_++ == 0) pieceRan_.Wait();
    return set_;
  }
  void SetFromPiece() {
    set_ = true;
    pieceRan_.Set();
  }

 private:
  mutable std::atomic<int> looks_ = 0;
  std::atomic<bool> set_ = false;
  mutable Signal pieceRan_;
};

// The piece another thread ran while the first thread looked at the cancel is delivered.
TEST(ParallelBatchTest, APieceRunWhileAnotherThreadLooksAtTheCancelIsDelivered) {
  StallingCancel cancel;
  std::vector<std::atomic<bool>> ran(4);
  std::vector<std::size_t> delivered;
  const std::size_t returned = RunBatch<std::size_t>(
      4, 2,
      [&](std::size_t k) {
        ran[k] = true;
        cancel.SetFromPiece();
        return k;
      },
      [&](std::size_t k, std::size_t&) { delivered.push_back(k); }, &cancel);
  std::vector<std::size_t> expected;
  for (std::size_t k = 0; k < ran.size(); ++k) {
    if (ran[k]) expected.push_back(k);
  }
  EXPECT_EQ(expected.size(), 1U);
  EXPECT_EQ(delivered, expected);
  EXPECT_EQ(returned, delivered.size());
}

}  // namespace
