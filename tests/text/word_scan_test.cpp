#include <gtest/gtest.h>

#include <string>

#include "text/word_scan.hpp"

namespace {
using quindral::text::word_scan::FindByte;

// Every length up to three words and every place of the byte, among bytes
// that differ from it by one bit (which a word test may flag by mistake).
TEST(WordScanTest, FindByteAgreesWithFindForEveryLengthAndPlace) {
  for (std::size_t size = 0; size <= 24; ++size) {
    const std::string filler(size, ':');  // ':' is ';' with its lowest bit cleared
    EXPECT_EQ(FindByte(filler, ';'), size) << size;
    for (std::size_t at = 0; at < size; ++at) {
      std::string text = filler;
      text[at] = ';';
      if (at + 1 < size) text[at + 1] = ';';
      EXPECT_EQ(FindByte(text, ';'), at) << text;
    }
  }
}

TEST(WordScanTest, FindByteReadsBytesAboveSeven) {
  const std::string text = std::string("\xff\x80\x3b") + ";";
  EXPECT_EQ(FindByte(text, '\x3b'), 2U);
  EXPECT_EQ(FindByte(text, '\x80'), 1U);
}
}  // namespace
