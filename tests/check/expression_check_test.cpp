#include "check/expression_check.hpp"

#include <gtest/gtest.h>

namespace quindral::check {
namespace {

TEST(ExpressionCheckTest, AWellFormedTriggerHasNoFault) {
  EXPECT_TRUE(CheckExpression("time > 5 && var(3) = 1", {}).empty());
}

}  // namespace
}  // namespace quindral::check
