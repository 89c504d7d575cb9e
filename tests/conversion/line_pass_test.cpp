#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "conversion/change_counter.hpp"
#include "conversion/file_kind.hpp"
#include "conversion/line_pass.hpp"
#include "faulty_file_system.hpp"
#include "folder_fixture.hpp"

namespace {
using namespace quindral::conversion;

// Converts the files of one command-file pass in memory, in order, sharing the pass state.
std::vector<std::string> ConvertCommandFiles(const std::vector<std::string>& files, BatchLimits batching = {}) {
  const FileKindTraits& kind = TraitsOf(FileKind::Command);
  auto step = MakeKindStep(FileKind::Command);
  PassState state;
  std::vector<std::string> outputs;
  for (const std::string& content : files) {
    std::istringstream in(content);
    std::ostringstream out;
    EXPECT_EQ(ConvertLines(kind, *step, in, out, state, nullptr, batching), StreamFault::None);
    outputs.push_back(out.str());
  }
  return outputs;
}

std::string ConvertCommandFile(const std::string& content, BatchLimits batching = {}) {
  return ConvertCommandFiles({content}, batching).front();
}

struct PassCase {
  const char* what;
  std::string input;
  std::string expected;
};

TEST(LinePassTest, LineEndsCommentsAndRepeatedLines) {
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
  // Read in blocks of a byte or two, a line and its line end (a CR LF too) fall apart.
  for (const std::size_t readBytes : {std::size_t{1}, std::size_t{2}, std::size_t{3}, LineReader::kBlockBytes}) {
    for (const PassCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", read in blocks of " + std::to_string(readBytes) + " bytes");
      EXPECT_EQ(ConvertCommandFile(c.input, {.readBytes = readBytes}), c.expected);
    }
  }
}

TEST(LinePassTest, PreviousLineCarriesToTheNextFileOfThePass) {
  const auto outputs = ConvertCommandFiles({"A\r\nB\r\n", "b\r\nC\r\n", "C\r\n"});
  EXPECT_EQ(outputs[0], "A\r\nB\r\n");
  EXPECT_EQ(outputs[1], "C\r\n");
  EXPECT_EQ(outputs[2], "C\r\n");  // a repeated line that is the last of its file stays
}

TEST(LinePassTest, LongLinesConvertLikeShortOnes) {
  const std::string padding(300, 'a');
  EXPECT_EQ(ConvertCommandFile(padding + " =>  1 ; " + padding), padding + " >= 1; " + padding + "\r\n");
}

// However far the reading ran ahead on its own thread, a read that fails
// partway is reported as such, with the reason the stream gave.
TEST(LinePassTest, ReadFailureIsReportedWithItsReason) {
  std::string content;
  for (int line = 0; line < 20'000; ++line) content += "trigger1 = var " + std::to_string(line) + " =>  1\r\n";
  for (const std::size_t failAt : {std::size_t{10}, std::size_t{100'000}, content.size() - 1}) {
    SCOPED_TRACE(failAt);
    auto step = MakeKindStep(FileKind::Command);
    PassState state;
    ChangeCounter counter;
    const std::unique_ptr<std::istream> in =
        quindral::testing::StreamFailingAfter(std::make_unique<std::istringstream>(content), failAt);
    std::ostringstream out;
    errno = 0;
    EXPECT_EQ(ConvertLines(TraitsOf(FileKind::Command), *step, *in, out, state, &counter), StreamFault::Read);
    EXPECT_EQ(errno, ESTALE);
  }
}

struct Converted {
  std::string output;
  std::size_t changedLines;
};

Converted ConvertWithBatches(FileKind kind, const std::string& content, BatchLimits batching) {
  auto step = MakeKindStep(kind);
  PassState state;
  ChangeCounter counter;
  std::istringstream in(content);
  std::ostringstream out;
  EXPECT_EQ(ConvertLines(TraitsOf(kind), *step, in, out, state, &counter, batching), StreamFault::None);
  return {out.str(), counter.Finish()};
}

// Lines are read ahead, and rewritten and written in batches, on other threads
// once a file outgrows one block or batch: however the lines fall into blocks
// and batches, the output and the count of changed lines are those of a file
// handled in one piece.
TEST(LinePassTest, BatchesOfAnySizeGiveTheSameOutput) {
  const std::filesystem::path sample = quindral::testing::SourceDir() / "examples" / "aurora";
  const std::pair<FileKind, const char*> files[] = {
      {FileKind::Definition, "aurora.def"}, {FileKind::Animation, "aurora.air"},
      {FileKind::State, "aurora.cns"},      {FileKind::State, "moves.cns"},
      {FileKind::Command, "aurora.cmd"},
  };
  for (const auto& [kind, name] : files) {
    SCOPED_TRACE(name);
    std::string content;
    for (int copy = 0; copy < 40; ++copy) content += quindral::testing::ReadBytes(sample / name);
    const Converted whole = ConvertWithBatches(kind, content, {.lines = ~std::size_t{0}, .bytes = ~std::size_t{0}, .readBytes = content.size() + 1});
    for (const BatchLimits batching : {BatchLimits{1, 1}, BatchLimits{7, 1 << 20, 5}, BatchLimits{1 << 20, 100, 1},
                                       BatchLimits{1 << 20, 1 << 20, 4096}, BatchLimits{}}) {
      const Converted batched = ConvertWithBatches(kind, content, batching);
      EXPECT_TRUE(batched.output == whole.output) << "batches of " << batching.lines << " lines, " << batching.bytes
                                                  << " bytes, read in blocks of " << batching.readBytes << " bytes";
      EXPECT_EQ(batched.changedLines, whole.changedLines);
    }
  }
}

// The last line taken stays what it was while a step reads many lines of its
// own, however many blocks those lines are read in: the header a split copy
// starts from still makes its repetition after the copy go.
TEST(LinePassTest, ALineRepeatedAfterASplitCopyStillGoes) {
  std::string content = "[Begin Action 5100]\r\nClsn2Default: 1\r\n Clsn2[0] = 1,2,3,4\r\n";
  for (int frame = 0; frame < 200; ++frame) content += "5100," + std::to_string(frame) + ", 0,0, 3\r\n";
  content += "Clsn2: 1\r\n[begin action 5100]\r\n  x  \r\n";
  for (const std::size_t readBytes : {std::size_t{1}, std::size_t{5}, LineReader::kBlockBytes}) {
    SCOPED_TRACE(readBytes);
    const Converted converted = ConvertWithBatches(FileKind::Animation, content, {.readBytes = readBytes});
    EXPECT_EQ(converted.output.find("[begin action 5100]"), std::string::npos);
    EXPECT_TRUE(converted.output.ends_with("[Begin Action 5160]\r\nClsn2: 1\r\nx\r\n"));
  }
}

}  // namespace
