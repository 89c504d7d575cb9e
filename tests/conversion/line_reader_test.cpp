#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "conversion/line_io.hpp"
#include "text/character_set.hpp"

namespace {
using quindral::conversion::LineReader;
using quindral::text::CharacterSet;

// The byte set of a text within the line last read is that line's, made on
// the reading thread; of any other text, its own.
TEST(LineReaderTest, BytesHeldByATextComeFromTheLineLastReadOnlyWhenItLiesWithin) {
  std::istringstream in("type = ChangeState ; go\r\nvalue = 1\r\n");
  LineReader reader(in);
  std::string_view line;
  ASSERT_TRUE(reader.ReadLine(line));
  const std::string_view text = line.substr(0, line.find(';'));
  EXPECT_EQ(reader.BytesHeldBy(text), CharacterSet(line));
  EXPECT_EQ(reader.BytesHeldBy(line), CharacterSet(line));
  const std::string elsewhere = "x = 5";
  EXPECT_EQ(reader.BytesHeldBy(elsewhere), CharacterSet(elsewhere));

  const std::string kept(text);
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(reader.BytesHeldBy(line), CharacterSet("value = 1"));
  EXPECT_EQ(reader.BytesHeldBy(kept), CharacterSet(kept));
  EXPECT_FALSE(reader.ReadLine(line));
}

}  // namespace
