// RewriteLine allocates nothing for a line that no rule changes. Its own test
// program, since it replaces the global allocation functions to count calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "rewriter/rewrite_line.hpp"

namespace {
bool counting = false;
std::size_t allocations = 0;
}  // namespace

// GCC sees std::free on memory from operator new, not that this operator new
// is the malloc it replaces.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

TEST(AllocationTest, UnchangedLinesAllocateNothing) {
  const char* lines[] = {
      "type = S",
      "[State 200, 1]",
      "trigger1 = AnimElem = 3",
      "trigger1 = var(3) = 1",
      "anim = 200",
      "name = \"Aurora\"",
      "ctrl = 1",
      "postype = p1",
      "trigger1 = command = \"QCF_x\"",
      "Clsn2[0] = -13,0,16,-79 with a tail long enough to live on the heap",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    std::string text = line;
    std::string copy = text;
    quindral::rewriter::RewriteLine(copy);
    ASSERT_EQ(copy, text) << "the line must be one that no rule changes";
    allocations = 0;
    counting = true;
    quindral::rewriter::RewriteLine(text);
    counting = false;
    EXPECT_EQ(allocations, 0u);
  }
}

}  // namespace
