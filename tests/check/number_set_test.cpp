#include "check/number_set.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

namespace quindral::check {
namespace {

// Runs that join, grow at either end and meet the ends of the range answer as a plain set would.
TEST(NumberSetTest, AnswersAsAPlainSetWould) {
  std::mt19937 random(7);
  for (const long long spread : {3LL, 40LL, 5000LL}) {
    SCOPED_TRACE(spread);
    NumberSet runs;
    std::set<long long> plain;
    std::uniform_int_distribution<long long> pick(-spread, spread);
    for (int k = 0; k < 20000; ++k) {
      const long long number = pick(random);
      ASSERT_EQ(runs.Insert(number), plain.insert(number).second) << number;
    }
  }
  NumberSet edges;
  for (const long long number : {LLONG_MIN, LLONG_MAX, LLONG_MIN + 1, LLONG_MAX - 1}) EXPECT_TRUE(edges.Insert(number));
  for (const long long number : {LLONG_MIN, LLONG_MAX, LLONG_MIN + 1, LLONG_MAX - 1})
    EXPECT_FALSE(edges.Insert(number));
}

}  // namespace
}  // namespace quindral::check
