#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <string>
#include <vector>

#include "conversion/run/parallel_batch.hpp"

namespace {
using quindral::conversion::RunBatch;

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
  std::latch lastDone(1);
  std::vector<std::size_t> order;
  RunBatch<std::size_t>(
      3, 3,
      [&](std::size_t k) {
        if (k == 0) lastDone.wait();
        if (k == 2) lastDone.count_down();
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

}  // namespace
