/*
 * Checks the loop that the file kinds share: ConvertLines splits a stream into lines, drops
 * repeats, trims, separates text from comment, lets the kind's step rewrite, and writes each line
 * with CR LF. Command files serve for most of this, as the other kinds also add, renumber or drop
 * lines of their own. Later tests pass a ChangeTally as well, which gathers the changed lines, the
 * lines kept as written and the map back to the original lines.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "conversion/lines/change_tally.hpp"
#include "conversion/lines/file_kind.hpp"
#include "conversion/lines/line_pass.hpp"
#include "failing_streams.hpp"

namespace {
using namespace quindral::conversion;

// Converts the files of one command-file pass in memory, in order, sharing the pass state.
std::vector<std::string> ConvertCommandFiles(const std::vector<std::string>& files) {
  const FileKindTraits& kind = TraitsOf(FileKind::Command);
  auto step = MakeKindStep(FileKind::Command);
  // Kept for all files of the call, because the first line of a file is compared with the last one
  // remembered from the file before.
  PassState state;
  std::vector<std::string> outputs;
  for (const std::string& content : files) {
    std::istringstream in(content);
    std::ostringstream out;
    EXPECT_EQ(ConvertLines(kind, *step, in, out, state), StreamFault::None);
    outputs.push_back(out.str());
  }
  return outputs;
}

// Makes a pass of its own, so a case is not compared with the last line of the case before it.
std::string ConvertCommandFile(const std::string& content) { return ConvertCommandFiles({content}).front(); }

struct PassCase {
  const char* what;
  std::string input;
  std::string expected;
};

// Lines are compared trimmed and without regard to letter case. When one equals the line before
// it, the next line is taken in its place without being compared again, so three equal lines give
// two. With no next line to take, the repeat stays. A blank first line is dropped as if the pass
// began with an empty previous line. Only the first ";" splits text from comment; the blanks
// before it go and those after it stay.
TEST(LinePassTest, LineEndsCommentsAndRepeatedLines) {
  // The cases with NUL bytes give an explicit length, since a std::string built from the bare
  // literal would end at the first NUL.
  const PassCase cases[] = {
      {"empty file", "", ""},
      {"last line without line end", "A\r\nB", "A\r\nB\r\n"},
      {"no extra empty line at the end", "A\r\n", "A\r\n"},
      {"lone CR ends a line", "A\rB\r", "A\r\nB\r\n"},
      {"lone LF ends a line", "A\nB\n", "A\r\nB\r\n"},
      {"LF CR is two line ends", "A\n\rB", "A\r\n\r\nB\r\n"},
      {"mixed line ends", "A\r\nB\nC\rD", "A\r\nB\r\nC\r\nD\r\n"},
      {"a file that is a single CR", "\r", "\r\n"},
      {"second of two equal lines replaced by the next", "A\r\na\r\nB\r\n", "A\r\nB\r\n"},
      {"three equal lines give two", "A\r\nA\r\nA\r\n", "A\r\nA\r\n"},
      {"repeated last line is kept", "A\r\n  A  ", "A\r\nA\r\n"},
      {"taken line keeps its spaces and is no comment line", "x\r\nx\r\n  ; c\r\n", "x\r\n; c\r\n"},
      {"blank first line dropped when more follows", "\r\nA\r\n", "A\r\n"},
      {"only line blank is kept", "   \r\n", "\r\n"},
      {"comment line written as trimmed", "  ;  hi  \r\n", ";  hi\r\n"},
      {"tab before ; is text", "\t; x", "\t; x\r\n"},
      {"split at the first ;", "a ; b ; c", "a; b ; c\r\n"},
      {"line ending in ;", "a;", "a;\r\n"},
      {"text rewritten, tail kept", "x  =>  5   ;  c ", "x >= 5;  c\r\n"},
      {"8-bit bytes pass unchanged", "\x82\xa0 = \xff ; \x93\xfa\r\n", "\x82\xa0 = \xff; \x93\xfa\r\n"},
      {"NUL bytes pass unchanged", std::string("a\0b\r\n", 5), std::string("a\0b\r\n", 5)},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ConvertCommandFile(c.input), c.expected);
  }
}

TEST(LinePassTest, PreviousLineCarriesToTheNextFileOfThePass) {
  // "b" repeats the "B" that ended the first file and gives way to "C". The third file starts with
  // a repeat as well, but has no line to put in its place.
  const auto outputs = ConvertCommandFiles({"A\r\nB\r\n", "b\r\nC\r\n", "C\r\n"});
  EXPECT_EQ(outputs[0], "A\r\nB\r\n");
  EXPECT_EQ(outputs[1], "C\r\n");
  EXPECT_EQ(outputs[2], "C\r\n");  // a repeated line that is the last of its file stays
}

TEST(LinePassTest, LongLinesConvertLikeShortOnes) {
  // Puts the operator beyond byte 300 and the comment further still, so rewriting and splitting
  // must work at any offset, not just near the start of a line.
  const std::string padding(300, 'a');
  EXPECT_EQ(ConvertCommandFile(padding + " =>  1 ; " + padding), padding + " >= 1; " + padding + "\r\n");
}

// A read that fails partway is reported as such, with the reason the stream gave.
TEST(LinePassTest, ReadFailureIsReportedWithItsReason) {
  std::string content;
  // The running number makes each line differ, so none is dropped as a repeat; the text comes to
  // about 549,000 bytes, enough to be still under way at byte 100,000.
  for (int line = 0; line < 20'000; ++line) content += "trigger1 = var " + std::to_string(line) + " =>  1\r\n";
  // Fails inside the first line, in the middle of the file, and one byte before its end, where
  // nearly everything has already been converted.
  for (const std::size_t failAt : {std::size_t{10}, std::size_t{100'000}, content.size() - 1}) {
    SCOPED_TRACE(failAt);
    auto step = MakeKindStep(FileKind::Command);
    PassState state;
    ChangeTally tally;
    const std::unique_ptr<std::istream> in =
        quindral::testing::StreamFailingAfter(std::make_unique<std::istringstream>(content), failAt);
    std::ostringstream out;
    // Cleared first, so that a reason left over from the round before cannot satisfy the check
    // below.
    errno = 0;
    EXPECT_EQ(ConvertLines(TraitsOf(FileKind::Command), *step, *in, out, state, &tally), StreamFault::Read);
    // ConvertLines must return with errno still holding the reason of the failed read, whatever
    // else it did after the failure.
    EXPECT_EQ(errno, quindral::testing::kReadFailureErrno);
  }
}

struct Converted {
  std::string output;
  std::size_t changedLines;
};

Converted ConvertCounting(FileKind kind, const std::string& content) {
  auto step = MakeKindStep(kind);
  PassState state;
  ChangeTally tally;
  std::istringstream in(content);
  std::ostringstream out;
  EXPECT_EQ(ConvertLines(TraitsOf(kind), *step, in, out, state, &tally), StreamFault::None);
  // Finish gives the number of changed lines, so it is asked only after the whole file has gone
  // through the loop.
  return {out.str(), tally.Finish()};
}

struct CountCase {
  const char* what;
  FileKind kind;
  std::string input;
  std::size_t changed;
};

// The count says what the loop did with each line: written with other bytes,
// dropped, or added. A change of line end alone changes no line.
TEST(LinePassTest, CountsTheLinesItChanged) {
  // An added line counts once: the version line gives 1, a split action 2 for its empty line and
  // new header. A dropped state counts each line from its header to the next one, blank lines
  // included, hence 3 for header, type and blank. A last line that merely gains its line end
  // counts as unchanged.
  const CountCase cases[] = {
      {"nothing changed", FileKind::Command, "a = 1\r\nb\r\n", 0},
      {"LF line ends alone", FileKind::Command, "a = 1\nb\n", 0},
      {"trimmed", FileKind::Command, "  a = 1\r\nb\r\n", 1},
      {"rewritten", FileKind::Command, "x => 5\r\nb\r\n", 1},
      {"a repeated line dropped", FileKind::Command, "A\r\na\r\nB\r\n", 1},
      {"a repeated last line kept", FileKind::Command, "A\r\na", 0},
      {"version line added", FileKind::Definition, "[Info]\r\n", 1},
      {"renumbered header", FileKind::Animation, "[Begin Action 5105]\r\n1,2, 0,0, 3\r\n", 1},
      {"split action: empty line and new header added", FileKind::Animation,
       "[Begin Action 5100]\r\nClsn2Default: 1\r\nClsn2[0] = 1,2,3,4\r\n5100,0, 0,0, 3\r\nClsn2: 1\r\n"
       "Clsn2[0] = 1,2,3,4\r\n5100,1, 0,0, 3\r\n",
       2},
      {"a dropped state, every line of it", FileKind::State,
       "[Statedef 150]\r\ntype = S\r\n\r\n[Statedef 200]\r\ntype = S\r\n", 3},
      {"a dropped state at the end of the file", FileKind::State, "a\r\n[Statedef 40]\r\nb\r\nc", 3},
      {"empty file", FileKind::State, "", 0},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ConvertCounting(c.kind, c.input).changedLines, c.changed);
  }
}

// Lines kept as written are all counted, and the first of them placed, so that a huge file costs no more.
TEST(LinePassTest, CountsEveryLineKeptAsWrittenAndPlacesTheFirst) {
  std::string content = "[Command]\r\n";
  // A negated var is text the rewrite holds back; the number inside keeps the lines from being
  // dropped as repeats.
  for (int line = 0; line < 1500; ++line) content += "trigger1 = !var(" + std::to_string(line) + ")\r\n";
  auto step = MakeKindStep(FileKind::Command);
  PassState state;
  ChangeTally tally;
  std::istringstream in(content);
  std::ostringstream out;
  ASSERT_EQ(ConvertLines(TraitsOf(FileKind::Command), *step, in, out, state, &tally), StreamFault::None);
  // A line held back goes out with the same bytes, so it adds to the kept lines and not to the
  // changed ones.
  EXPECT_EQ(tally.Finish(), 0u);
  EXPECT_EQ(tally.Kept().count, 1500u);
  ASSERT_EQ(tally.Kept().numbers.size(), KeptLines::kListed);
  EXPECT_EQ(tally.Kept().numbers.front(), 2u);
  EXPECT_EQ(tally.Kept().numbers.back(), KeptLines::kListed + 1);
}

// In an animation file two equal lines in a row are a frame shown twice, or a
// box or label given again: every line is kept, trimmed, and none counts as changed.
TEST(LinePassTest, AnimationFilesKeepEveryRepeatedLine) {
  struct AnimationCase {
    const char* what;
    std::string input;
    std::string expected;
    std::size_t changed;
  };
  // A count of 1 for the box given again comes from trimming its indented line, not from the
  // repeat. In the last case the 2 stands for the empty line and the [Begin Action 5160] written
  // after the first frame; the repeated header that ends the input is kept beside them.
  const AnimationCase cases[] = {
      {"a frame shown twice", "[Begin Action 0]\r\n-1,-1, 0,0, 2\r\n-1,-1, 0,0, 2\r\n",
       "[Begin Action 0]\r\n-1,-1, 0,0, 2\r\n-1,-1, 0,0, 2\r\n", 0},
      {"a box given again, in other letter case", "Clsn2: 1\r\n  Clsn2[0] = 1,2,3,4\r\nclsn2[0] = 1,2,3,4\r\n",
       "Clsn2: 1\r\nClsn2[0] = 1,2,3,4\r\nclsn2[0] = 1,2,3,4\r\n", 1},
      {"blank lines in a row", "1,0, 0,0, 3\r\n\r\n\r\n\r\n2,0, 0,0, 3\r\n",
       "1,0, 0,0, 3\r\n\r\n\r\n\r\n2,0, 0,0, 3\r\n", 0},
      {"a blank first line", "\r\n[Begin Action 1]\r\n", "\r\n[Begin Action 1]\r\n", 0},
      {"a split action's header repeated after its copy",
       "[Begin Action 5100]\r\nClsn2Default: 1\r\nClsn2[0] = 1,2,3,4\r\n5100,0, 0,0, 3\r\nClsn2: 1\r\n"
       "[begin action 5100]\r\n",
       "[Begin Action 5100]\r\nClsn2Default: 1\r\nClsn2[0] = 1,2,3,4\r\n5100,0, 0,0, 3\r\n\r\n[Begin Action 5160]\r\n"
       "Clsn2: 1\r\n[begin action 5100]\r\n",
       2},
  };
  for (const AnimationCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Converted converted = ConvertCounting(FileKind::Animation, c.input);
    EXPECT_EQ(converted.output, c.expected);
    EXPECT_EQ(converted.changedLines, c.changed);
  }
}

}  // namespace

// Each converted line stands for the original lines taken since the line
// before it: the line it was written from, with the lines dropped before it;
// a line the conversion added stands for none.
TEST(LinePassTest, MapsEachConvertedLineToTheOriginalLinesItStandsFor) {
  struct MapCase {
    const char* what;
    FileKind kind;
    std::string input;
    // Each first is one more than the last before it, so together the ranges cover the original
    // lines without gap or overlap. A first greater than its last is an empty range and marks an
    // added line, as {2, 1} does for the version line.
    std::vector<std::pair<std::size_t, std::size_t>> expected;  // first, last of each converted line
  };
  const MapCase cases[] = {
      {"nothing added or dropped", FileKind::Command, "a = 1\r\nb\r\nc\r\n", {{1, 1}, {2, 2}, {3, 3}}},
      {"a repeated line dropped", FileKind::Command, "A\r\na\r\nB\r\n", {{1, 1}, {2, 3}}},
      {"version line added under [Info]", FileKind::Definition, "[Info]\r\nname = \"x\"\r\n", {{1, 1}, {2, 1}, {2, 2}}},
      {"split action: empty line and new header added",
       FileKind::Animation,
       "[Begin Action 5100]\r\nClsn2Default: 1\r\nClsn2[0] = 1,2,3,4\r\n5100,0, 0,0, 3\r\nClsn2: 1\r\n"
       "Clsn2[0] = 1,2,3,4\r\n5100,1, 0,0, 3\r\n",
       {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {5, 4}, {5, 5}, {6, 6}, {7, 7}}},
      {"a dropped state: the next header stands for it",
       FileKind::State,
       "[Statedef 150]\r\ntype = S\r\n\r\n[Statedef 200]\r\ntype = S\r\n",
       {{1, 4}, {5, 5}}},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto step = MakeKindStep(c.kind);
    PassState state;
    ChangeTally tally;
    std::istringstream in(c.input);
    std::ostringstream out;
    ASSERT_EQ(ConvertLines(TraitsOf(c.kind), *step, in, out, state, &tally), StreamFault::None);
    // A map that was given up has no ranges to compare, so this has to hold before Of is asked.
    ASSERT_TRUE(tally.Lines().Complete());
    // Converted lines are numbered from 1 and the expected ranges are stored from 0, hence the
    // line - 1 below.
    for (std::size_t line = 1; line <= c.expected.size(); ++line) {
      SCOPED_TRACE(line);
      const OriginalLines original = tally.Lines().Of(line);
      EXPECT_EQ(original.first, c.expected[line - 1].first);
      EXPECT_EQ(original.last, c.expected[line - 1].second);
    }
  }
}

// A file whose every other line is dropped would need a piece per line: the map is given up instead.
TEST(LinePassTest, GivesTheLineMapUpRatherThanGrowWithTheFile) {
  LineMap map;
  // The original number runs ahead by one more at each line, so each line needs its own piece and
  // the limit is passed.
  for (std::size_t line = 1; line <= 2 * LineMap::kMaxPieces + 2; ++line) map.Record(line, 2 * line);
  EXPECT_FALSE(map.Complete());
  LineMap flat;
  // The distance stays at 3, so one piece covers any number of lines and the map stays complete
  // for the same line count.
  for (std::size_t line = 1; line <= 2 * LineMap::kMaxPieces + 2; ++line) flat.Record(line, line + 3);
  EXPECT_TRUE(flat.Complete());
  EXPECT_EQ(flat.Of(1).first, 1u);
  EXPECT_EQ(flat.Of(1).last, 4u);
  EXPECT_EQ(flat.Of(1000).first, 1003u);
}
