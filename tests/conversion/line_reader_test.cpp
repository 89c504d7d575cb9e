/*
 * Checks how LineReader cuts a stream into lines while reading it in blocks, and how it reports
 * the end, a failed read or an overlong line. ReadLine hands out a view and returns false for each
 * of these reasons, so AtEnd, Failed and TooLong are asked afterwards to tell them apart. The
 * tests repeat with blocks down to one byte, because the difficult cases arise where a block ends
 * inside a line or between CR and LF.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/lines/line_reader.hpp"
#include "failing_streams.hpp"

namespace {
using quindral::conversion::LineReader;

std::vector<std::string> LinesOf(const std::string& content, std::size_t blockBytes) {
  std::istringstream in(content);
  LineReader reader(in, nullptr, blockBytes);
  // Collects copies, because the view ReadLine fills points into a buffer that later reads move
  // and overwrite.
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.ReadLine(line)) lines.emplace_back(line);
  // The loop also ends on a failed read, so both answers are needed to know that the content was
  // read to its end.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.Failed());
  return lines;
}

struct ReadCase {
  const char* what;
  std::string content;
  std::vector<std::string> lines;
};

// Read in blocks of a byte or two, a line and its line end (a CR LF too) fall apart.
TEST(LineReaderTest, EveryLineEndAndBlockSize) {
  // A CR is a line end by itself, but an LF right after it belongs to the same one: "a\r\r\nb" has
  // an empty line in the middle, not two. A line end that closes the file starts no further line,
  // so a single CR gives one empty line.
  const ReadCase cases[] = {
      {"empty", "", {}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"lone LF", "a\nb\n", {"a", "b"}},
      {"lone CR", "a\rb\r", {"a", "b"}},
      {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
      {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"last line without line end", "a\r\nlast", {"a", "last"}},
      {"a file that is a single CR", "\r", {""}},
      {"a CR ending the file", "a\r", {"a"}},
      {"empty lines", "\r\n\r\n", {"", ""}},
      {"NUL bytes are ordinary", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
      {"a line longer than a block", std::string(300, 'x') + "\r\ny", {std::string(300, 'x'), "y"}},
  };
  // With one-byte blocks the CR is handled before the LF has been read, so the reader must
  // remember it across blocks; the 300-byte line spans many of the small ones.
  for (const std::size_t blockBytes : {std::size_t{1}, std::size_t{2}, std::size_t{3}, LineReader::kBlockBytes}) {
    for (const ReadCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", blocks of " + std::to_string(blockBytes) + " bytes");
      EXPECT_EQ(LinesOf(c.content, blockBytes), c.lines);
    }
  }
}

// Steps ask whether a line is the last before they write it: asking must not move it.
TEST(LineReaderTest, TheLineLastReadStaysValidWhenAskedForTheEnd) {
  for (const std::size_t blockBytes : {std::size_t{1}, std::size_t{4}, LineReader::kBlockBytes}) {
    SCOPED_TRACE(blockBytes);
    std::istringstream in("first\r\nsecond\r\nthird");
    LineReader reader(in, nullptr, blockBytes);
    std::string_view line;
    ASSERT_TRUE(reader.ReadLine(line));
    ASSERT_TRUE(reader.ReadLine(line));
    // With small blocks the answer can require another read from the stream, and that read must
    // leave the bytes behind `line` where they are.
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(line, "second");
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(line, "third");
  }
}

// A line kept stays what it was, however many lines are read after it and
// however the buffer moves and grows meanwhile.
TEST(LineReaderTest, AKeptLineOutlivesTheLinesReadAfterIt) {
  std::string content = "  the kept line  \r\n";
  // Lengths from 0 to 299 make the small-block buffer grow again and again while the kept line
  // must survive.
  for (int line = 0; line < 300; ++line) content += std::string(static_cast<std::size_t>(line), 'x') + "\r\n";
  for (const std::size_t blockBytes : {std::size_t{1}, std::size_t{5}, LineReader::kBlockBytes}) {
    SCOPED_TRACE(blockBytes);
    std::istringstream in(content);
    LineReader reader(in, nullptr, blockBytes);
    const std::string outside = "before the file";
    // Text from outside the reader can be kept before any line is read, as when the last line of
    // one file is carried to the next.
    reader.Keep(outside);
    EXPECT_EQ(reader.Kept(), outside);
    std::string_view line;
    ASSERT_TRUE(reader.ReadLine(line));
    // Keeps 14 characters from the middle of the current line, "the kept line" and one blank, so
    // the kept part need not begin where the line does.
    reader.Keep(line.substr(2, 14));
    while (reader.ReadLine(line)) {
    }
    EXPECT_EQ(reader.Kept(), "the kept line ");
  }
}

TEST(LineReaderTest, AFailingReadIsReportedWithItsReason) {
  const std::string content = "line one\r\nline two\r\n";
  // Fails before the first byte, inside the first line, and after the last byte, where the failure
  // must not pass for an ordinary end of file.
  for (const std::size_t failAt : {std::size_t{0}, std::size_t{5}, content.size()}) {
    SCOPED_TRACE(failAt);
    const std::unique_ptr<std::istream> in =
        quindral::testing::StreamFailingAfter(std::make_unique<std::istringstream>(content), failAt);
    LineReader reader(*in);
    std::string_view line;
    while (reader.ReadLine(line)) {
    }
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(reader.Error(), quindral::testing::kReadFailureErrno);
  }
}

struct LongLineCase {
  const char* what;
  std::string content;
  std::vector<std::string> linesBefore;  // read before the reader stops
  std::size_t tooLongLine;               // the number FindTooLongLine gives, 0 for none
};

// A line longer than the longest stops the reader at it, whatever ends it; one of the longest length is read whole.
TEST(LineReaderTest, ALineLongerThanTheLongestStopsTheReader) {
  const std::size_t longest = LineReader::kLongestLine;
  // One byte over the limit is enough to stop, and NUL bytes count like any others, so a file of
  // them is a single long line. The last case holds exactly the longest length and must come
  // through whole, with the line after it.
  const LongLineCase cases[] = {
      {"the first line, ended by CR LF", std::string(longest + 1, 'x') + "\r\nnext\r\n", {}, 1},
      {"the third line, the last, without a line end", "a\r\nb\n" + std::string(longest + 1, 'x'), {"a", "b"}, 3},
      {"a file of NUL bytes", std::string(longest + 100, '\0'), {}, 1},
      {"a line ended by a lone CR", "a\r" + std::string(longest + 1, 'x') + "\r", {"a"}, 2},
      {"a line of the longest length", std::string(longest, 'x') + "\r\nnext", {std::string(longest, 'x'), "next"}, 0},
  };
  // The largest block is 3,145,728 bytes; where the reader stops must not depend on how much
  // arrives in one read.
  for (const std::size_t blockBytes : {std::size_t{4096}, LineReader::kBlockBytes, std::size_t{3} << 20}) {
    for (const LongLineCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", blocks of " + std::to_string(blockBytes) + " bytes");
      std::istringstream in(c.content);
      LineReader reader(in, nullptr, blockBytes);
      std::vector<std::string> lines;
      std::string_view line;
      while (reader.ReadLine(line)) lines.emplace_back(line);
      // Compared as booleans: a failure must not print megabytes.
      EXPECT_TRUE(lines == c.linesBefore) << lines.size() << " lines";
      EXPECT_EQ(reader.TooLong(), c.tooLongLine > 0);
      EXPECT_FALSE(reader.Failed());
      // Stopping at an overlong line also counts as the end and not as a failure, so only TooLong
      // tells it from a file read to its end.
      EXPECT_TRUE(reader.AtEnd());
      EXPECT_FALSE(reader.ReadLine(line)) << "nothing more is read";
    }
  }
  for (const LongLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Needs a new stream, as the readers above used theirs up; FindTooLongLine takes no block
    // size, so once per case is enough.
    std::istringstream in(c.content);
    EXPECT_EQ(quindral::conversion::FindTooLongLine(in), c.tooLongLine);
  }
}

}  // namespace
