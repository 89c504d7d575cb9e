/*
 * Holds the line rewriter, the number readers, the conversion passes and the diff writer to
 * properties that must be true of any input, and makes seed inputs from real character files. A
 * check takes raw bytes and returns an empty Finding when everything holds, or a text saying what
 * broke, which AbortOnFinding prints before it aborts. FuzzTargets pairs each check with a name,
 * and MakeSeeds goes by the same names to cut files into the shape that check reads. The pass and
 * diff checks split their input in two at kFileBreak, so their seeds are joined with it.
 */
#include "fuzz_targets.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>

#include "cli/unified_diff.hpp"
#include "conversion/lines/change_tally.hpp"
#include "conversion/lines/file_kind.hpp"
#include "conversion/lines/line_pass.hpp"
#include "rewriter/line_screen.hpp"
#include "rewriter/rewrite_line.hpp"
#include "rewriter/rewrite_stages.hpp"
#include "text/numbers.hpp"
#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::fuzz {
namespace {
namespace fs = std::filesystem;
using conversion::FileKind;

// The bytes a rule never writes of its own accord: control characters other
// than the tab, and everything from 0x7F up. Such a byte in the output must
// have come from the input.
std::bitset<256> ForeignBytes(std::string_view bytes) {
  std::bitset<256> seen;
  for (const char c : bytes) {
    // As a signed char, a byte from 0x80 up would be negative: it would fail the range test and be
    // no valid index into the set.
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && b != '\t') || b >= 0x7F) seen.set(b);
  }
  return seen;
}

// Compares which bytes occur, not how often or where, so foreign bytes of the input may be moved,
// repeated or dropped.
Finding CheckNoForeignBytes(std::string_view input, std::string_view output, bool withLineEnds = false) {
  std::bitset<256> added = ForeignBytes(output) & ~ForeignBytes(input);
  // A pass writes CR LF even for input that holds only LF, so CR and LF are no sign of a stray
  // byte there.
  if (withLineEnds) added.reset('\r').reset('\n');
  for (std::size_t b = 0; b < added.size(); ++b) {
    if (added.test(b)) return "the output holds byte " + std::to_string(b) + ", which the input does not";
  }
  return {};
}

// Lines as a reader must see them: CR LF, a lone CR and a lone LF each end a
// line, and a final line end yields no extra empty line.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    // CR LF must be skipped as a pair, or its LF would count as another, empty line. "a\r\nb\r"
    // gives "a" and "b": the first end skips two bytes, the second one, and the loop stops at the
    // end of the text.
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// Every written line ends with CR LF, and no other CR or LF is written.
Finding CheckLineEnds(std::string_view output) {
  for (std::size_t i = 0; i < output.size(); ++i) {
    if (output[i] == '\r' && (i + 1 == output.size() || output[i + 1] != '\n')) {
      return "a CR at byte " + std::to_string(i) + " is not followed by LF";
    }
    if (output[i] == '\n' && (i == 0 || output[i - 1] != '\r')) {
      return "an LF at byte " + std::to_string(i) + " does not follow a CR";
    }
  }
  // Text with no line end at all, such as "a", passes the loop above and is caught only here.
  // Empty output is accepted.
  if (!output.empty() && !output.ends_with("\r\n")) return "the last line does not end with CR LF";
  return {};
}

// What one file of a pass gave: the bytes written, the tally's count of changed lines, and the map
// from written lines back to the lines read.
struct FileRun {
  std::string output;
  std::size_t changedLines = 0;
  conversion::LineMap lines;
};

// One pass over `files`, as a conversion runs it: one step and one state for them all.
std::optional<std::vector<FileRun>> RunPass(FileKind kind, const std::array<std::string_view, 2>& files) {
  const conversion::FileKindTraits& traits = conversion::TraitsOf(kind);
  // The step and the state live across both files, so whatever the first file leaves in them
  // reaches the second. The tally is made anew in the loop, which keeps counts and line maps per
  // file.
  std::unique_ptr<conversion::KindStep> step = conversion::MakeKindStep(kind);
  conversion::PassState state;
  std::vector<FileRun> runs;
  for (std::string_view file : files) {
    std::istringstream in{std::string(file)};
    std::ostringstream out;
    conversion::ChangeTally tally;
    if (ConvertLines(traits, *step, in, out, state, &tally) != conversion::StreamFault::None) {
      return std::nullopt;
    }
    // Braces evaluate from left to right, so the tally is finished before its line map is taken.
    runs.push_back({out.str(), tally.Finish(), tally.Lines()});
  }
  return runs;
}

std::array<std::string_view, 2> SplitAtFileBreak(std::string_view input) {
  // Without a break, find gives npos and the first part is the whole input. The second min then
  // keeps the start within the input, since substr throws for a start beyond the end, and the
  // second part is empty. Any later break stays inside the second part.
  const std::size_t split = std::min(input.find(kFileBreak), input.size());
  return {input.substr(0, split), input.substr(std::min(split + 1, input.size()))};
}

// Lines as a diff sees them: each ends after its LF, the last one may lack it.
std::vector<std::string_view> DiffLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // The text is not empty here, so size() - 1 cannot wrap. For "a\nb" the first length is 2; for
    // the remaining "b" find gives npos, the min picks 0, and the length is 1.
    const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

// Applies a unified diff to `before` as patch would, strictly: every context
// and removed line must stand where its hunk says.
std::optional<std::string> ApplyUnifiedDiff(std::string_view diff, std::string_view before) {
  // `next` walks the old lines and `k` the diff lines, both only forward. Any disagreement gives
  // nullopt, so a caller can tell a diff that does not apply from one that applies but yields the
  // wrong text.
  const std::vector<std::string_view> old = DiffLines(before);
  std::vector<std::string_view> lines = DiffLines(diff);
  if (lines.size() < 2 || !lines[0].starts_with("--- ") || !lines[1].starts_with("+++ ")) return std::nullopt;
  std::string after;
  std::size_t next = 0;  // the first old line not yet taken
  std::size_t k = 2;
  while (k < lines.size()) {
    std::size_t oldStart = 0, oldCount = 0, newStart = 0, newCount = 0;
    // All four numbers are required, so the short header form that leaves out a count of 1 is
    // refused.
    if (std::sscanf(std::string(lines[k]).c_str(), "@@ -%zu,%zu +%zu,%zu @@\n", &oldStart, &oldCount, &newStart,
                    &newCount) != 4) {
      return std::nullopt;
    }
    // "-3,2" gives index 2, the third line, while "-3,0" gives 3, so that three old lines are
    // copied before the insertion. A start of 0 with a nonzero count wraps to a huge value, which
    // the next test refuses.
    const std::size_t first = oldCount == 0 ? oldStart : oldStart - 1;  // an empty range names the line before it
    if (first < next || first > old.size()) return std::nullopt;
    for (; next < first; ++next) after.append(old[next]);
    std::size_t taken = 0, added = 0;
    // Text that itself begins with "@@" stands behind its op character in a hunk, so it cannot be
    // taken for the next header.
    for (++k; k < lines.size() && !lines[k].starts_with("@@"); ++k) {
      const char op = lines[k][0];
      std::string line(lines[k].substr(1));
      // The marker belongs to the line above it: the LF there ends only the diff's line and is not
      // part of the text. It is taken off before the line is compared or copied, and the marker is
      // stepped over.
      if (k + 1 < lines.size() && lines[k + 1] == "\\ No newline at end of file\n") {
        if (!line.ends_with('\n')) return std::nullopt;
        line.pop_back();
        ++k;
      }
      if (op == '+') {
        after.append(line);
        ++added;
        continue;
      }
      if ((op != ' ' && op != '-') || next >= old.size() || old[next] != line) return std::nullopt;
      if (op == ' ') {
        after.append(line);
        ++added;
      }
      ++next;
      ++taken;
    }
    // Context lines count on both sides. One context line, one removed and two added make taken 2
    // and added 3, which the header must state as its old and new counts.
    if (taken != oldCount || added != newCount) return std::nullopt;
  }
  // Lines after the last hunk are not in the diff and carry over as they are.
  for (; next < old.size(); ++next) after.append(old[next]);
  return after;
}

Finding CheckPass(FileKind kind, std::string_view input) {
  const std::array<std::string_view, 2> files = SplitAtFileBreak(input);

  // Both files are converted before either is checked, because the second one's output may depend
  // on state left by the first.
  const std::optional<std::vector<FileRun>> runs = RunPass(kind, files);
  if (!runs) return "the pass reported a stream fault on streams in memory";
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string prefix = "file " + std::to_string(i + 1) + ": ";
    const FileRun& run = (*runs)[i];
    if (Finding broken = CheckLineEnds(run.output); !broken.empty()) return prefix + broken;
    if (Finding broken = CheckNoForeignBytes(files[i], run.output, true); !broken.empty()) return prefix + broken;
    if (files[i].empty() && !run.output.empty()) return prefix + "an empty file gives a non-empty one";

    const std::size_t linesIn = SplitLines(files[i]).size();
    const std::size_t linesOut = SplitLines(run.output).size();
    // The loosest possible bound: every line read dropped and every line written new. Three lines
    // read and four written allow a count of at most seven.
    if (run.changedLines > linesIn + linesOut) {
      return prefix + "counted " + std::to_string(run.changedLines) + " changed lines of " + std::to_string(linesIn) +
             " read and " + std::to_string(linesOut) + " written";
    }
    // Each converted line stands for original lines after those of the line before it, and none past the end.
    if (run.lines.Complete()) {
      for (std::size_t line = 1, before = 0; line <= linesOut; ++line) {
        const conversion::OriginalLines original = run.lines.Of(line);
        if (original.first != before + 1 || original.last < before || original.last > linesIn) {
          return prefix + "converted line " + std::to_string(line) + " stands for original lines " +
                 std::to_string(original.first) + " to " + std::to_string(original.last) + " of " +
                 std::to_string(linesIn);
        }
        before = original.last;
      }
    }
    // Command files have no step: each line taken gives one line written, and
    // a repeated line is dropped together with its repetition's place.
    if (kind == FileKind::Command && (linesOut > linesIn || 2 * linesOut < linesIn)) {
      // Ten lines read may give five to ten written: five means that every second line was dropped
      // as a repetition, while four fails because 2 * 4 is below 10.
      return prefix + std::to_string(linesIn) + " lines read gave " + std::to_string(linesOut) + " lines written";
    }
  }

  return {};
}

// NaN is unequal to itself, so two NaN readings need their own test to count as the same.
bool SameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// What RoundedValueText must give for a value: the nearest whole number,
// halves to the even one, when it fits in 32 bits.
std::optional<std::string> ExpectedRounding(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double whole = std::nearbyint(value);  // the default rounding mode sends halves to even
  // The range is tested after rounding, which matters at the edges: 2147483647.5 rounds to the
  // even 2147483648 and does not fit, while -2147483648.5 rounds to the even -2147483648 and does.
  if (whole < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      whole > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return std::to_string(static_cast<std::int32_t>(whole));
}

Finding CheckRounding(std::string_view input, const std::optional<std::string>& rounded, double value) {
  // Two empty optionals compare equal, so giving nothing is right exactly when no rounding is
  // expected.
  if (rounded != ExpectedRounding(value)) {
    return "RoundedValueText gave \"" + rounded.value_or("(nothing)") + "\" for the value " + std::to_string(value);
  }
  if (!rounded) return {};
  std::int32_t parsed = 0;
  const char* end = rounded->data() + rounded->size();
  const auto [ptr, ec] = std::from_chars(rounded->data(), end, parsed);
  // Printing the parsed number again must give the same text, which refuses forms such as "05" and
  // "-0" that from_chars reads without complaint.
  if (ec != std::errc() || ptr != end || std::to_string(parsed) != *rounded) {
    return "\"" + *rounded + "\" is not a 32-bit whole number in plain decimal (input of " +
           std::to_string(input.size()) + " bytes)";
  }
  return {};
}

std::set<std::string> DistinctLineTexts(const std::vector<std::string>& files) {
  // The set drops repeated lines and sorts the rest, so many similar files do not give many equal
  // seeds.
  std::set<std::string> texts;
  for (const std::string& file : files) {
    for (std::string_view line : SplitLines(file)) texts.emplace(line.substr(0, line.find(';')));
  }
  return texts;
}

// The character files of one kind below `folders`, in path order; links are not followed.
std::vector<std::string> FilesOfKinds(const std::vector<fs::path>& folders, const std::set<std::string>& extensions) {
  std::vector<fs::path> paths;
  for (const fs::path& folder : folders) {
    std::error_code error;
    // An error ends the walk of this folder only; the next folder starts with a fresh error code.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      if (it->is_regular_file() && !it->is_symlink() &&
          extensions.contains(text::LowerAscii(it->path().extension().string()))) {
        paths.push_back(it->path());
      }
    }
  }
  // Directory iteration has no fixed order; sorting gives the same seeds in the same order for the
  // same files.
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> contents;
  for (const fs::path& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    contents.push_back(bytes.str());
  }
  return contents;
}

// Values as they stand after "=" and between commas, with the troublesome forms added.
std::vector<std::string> NumberSeeds(const std::vector<std::string>& files) {
  std::set<std::string> values{"1e400", "-1e400", "99999999999", "nan",          "inf",          "2.5",
                               "-0.5",  "0,5",    "1e",          "  -12.5e1xyz", "2147483647.5", "-2147483648.5",
                               "1 2",   "- 5",    ".5",          "5.",           "1e-400"};
  for (const std::string& text : DistinctLineTexts(files)) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) continue;
    const std::string rest = text.substr(equals + 1);
    values.insert(rest);
    std::size_t start = 0;
    // The bound includes rest.size() so that an empty last part is kept: "1," gives "1" and then
    // "". A value " 1, 2" adds " 1" and " 2" besides the whole text inserted above.
    for (std::size_t comma = rest.find(','); start <= rest.size(); comma = rest.find(',', start)) {
      values.insert(rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  return {values.begin(), values.end()};
}

// Pieces of at most about `most` bytes, cut after a line end, so that seeds stay quick to run.
std::vector<std::string> Pieces(const std::vector<std::string>& files, std::size_t most) {
  std::vector<std::string> pieces;
  for (const std::string& file : files) {
    std::size_t start = 0;
    // The body runs once even for an empty file, which therefore gives one empty piece.
    do {
      std::size_t end = std::min(file.size(), start + most);
      if (end < file.size()) {
        const std::size_t lineEnd = file.find_last_of("\r\n", end - 1);
        // A line end before `start` belongs to an earlier piece and would stop the loop from
        // advancing, so a line longer than `most` is cut in the middle. With `most` 8,
        // "abc\ndefghij" gives "abc\n" and "defghij".
        if (lineEnd != std::string::npos && lineEnd >= start) end = lineEnd + 1;
      }
      pieces.push_back(file.substr(start, end - start));
      start = end;
    } while (start < file.size());
  }
  return pieces;
}

// Each piece of the kind's files followed by the next, so that the pass state carries over.
std::vector<std::string> PassSeeds(const std::vector<std::string>& files) {
  const std::vector<std::string> pieces = Pieces(files, 4096);
  std::vector<std::string> seeds;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // The index wraps, so the last piece is followed by the first, and a single piece by itself.
    seeds.push_back(pieces[i] + kFileBreak + pieces[(i + 1) % pieces.size()]);
  }
  return seeds;
}

// Ties a target's name to the file kind its pass converts, which is how MakeSeeds finds the
// extension to collect.
struct PassTarget {
  std::string_view name;
  FileKind kind;
};

// The names must match those in FuzzTargets; MakeSeeds gives no seeds for a name it does not find.
constexpr std::array kPassTargets{
    PassTarget{"definition_pass", FileKind::Definition},
    PassTarget{"animation_pass", FileKind::Animation},
    PassTarget{"state_pass", FileKind::State},
    PassTarget{"command_pass", FileKind::Command},
};

}  // namespace

// Rewrites three fresh copies, since the rewriter changes its argument in place. The first two
// must agree in text and in return value, which shows that nothing carries over between calls. The
// third runs the stages with a screen that rules nothing out, and must agree as well, because the
// screen may save work but not alter a result.
Finding CheckRewriteLine(std::string_view input) {
  std::string once(input);
  const bool heldBack = rewriter::RewriteLine(once);
  std::string again(input);
  if (rewriter::RewriteLine(again) != heldBack || again != once) return "the same line was rewritten two ways";
  std::string tried(input);
  rewriter::LineScreen nothingRuledOut = rewriter::LineScreen::RulingOutNothing();
  if (rewriter::RunRewriteStages(tried, nothingRuledOut) != heldBack || tried != once) {
    return "the line screen changed how a line was rewritten";
  }
  if (once.starts_with(' ')) return "the rewritten line begins with a blank";
  return CheckNoForeignBytes(input, once);
}

Finding CheckNumbers(std::string_view input) {
  const text::NumberReading reading = text::ReadNumber(input);
  if (std::isnan(reading.value)) return "ReadNumber gave NaN";
  if (!reading.hasDigits && reading.value != 0.0) return "a text without digits read as a number other than 0";
  if (!SameNumber(text::NumericValue(input), reading.value)) return "NumericValue differs from ReadNumber";

  // Blanks, tabs and line feeds count for nothing, and a "," always ends the number.
  std::string squeezed(input);
  // "1 2" has to read the same as "12". Other control characters, CR among them, are left in place
  // and may change the reading.
  std::erase_if(squeezed, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
  const text::NumberReading squeezedReading = text::ReadNumber(squeezed);
  if (!SameNumber(squeezedReading.value, reading.value) || squeezedReading.hasDigits != reading.hasDigits) {
    return "removing blanks, tabs and line feeds changed the number read";
  }
  if (!SameNumber(text::ReadNumber(std::string(input) + ",").value, reading.value)) {
    return "a \",\" after the text changed the number read";
  }

  if (text::IsNumericText(input)) {
    // The copy is needed because strtod reads up to a null character, which a string_view does not
    // promise.
    const std::string number(text::TrimBlanksAndTabs(input));
    if (!reading.hasDigits) return "a numeric text read as no number";
    if (number.find_first_of(" \t") != std::string::npos) return "a number with a blank inside is numeric";
    const double expected = std::strtod(number.c_str(), nullptr);  // the C library's correctly rounded reading
    if (!SameNumber(reading.value, expected)) {
      return "\"" + number + "\" read as " + std::to_string(reading.value) + ", not " + std::to_string(expected);
    }
    if (!text::IsNumericText(" \t" + number + "\t ")) return "blanks and tabs around a number made it not numeric";
  }

  // A plain list is numbers between commas: a number alone is one, and each
  // non-empty component reads as a number.
  if (text::IsNumericText(input) && !text::IsPlainNumberList(input)) return "a number is no plain list";
  if (text::IsPlainNumberList(input)) {
    for (std::string_view rest = input;;) {
      const std::string_view component = rest.substr(0, rest.find(','));
      // Empty components are allowed, so "1,,2" may be a plain list.
      if (!text::TrimBlanksAndTabs(component).empty() && !text::ReadNumber(component).hasDigits) {
        return "a component of a plain list reads as no number";
      }
      // A component as long as the rest means that no comma is left. Otherwise the component and
      // its comma are removed, and after a final comma the empty rest is looked at once more.
      if (component.size() == rest.size()) break;
      rest.remove_prefix(component.size() + 1);
    }
  }

  const std::optional<std::string> rounded = text::RoundedValueText(input);
  if (Finding broken = CheckRounding(input, rounded, reading.value); !broken.empty()) return broken;

  std::string withPoint(input);
  // Only the first comma is changed: "1,5,7" becomes "1.5,7", where the second comma ends the
  // number, so 1.5 is rounded and "2" is expected.
  if (const std::size_t comma = withPoint.find(','); comma != std::string::npos) withPoint[comma] = '.';
  if (text::ToWholeNumberText(input) != text::RoundedValueText(withPoint)) {
    return "ToWholeNumberText differs from RoundedValueText of the text with its first \",\" made \".\"";
  }
  return {};
}

Finding CheckUnifiedDiff(std::string_view input) {
  const auto [before, after] = SplitAtFileBreak(input);
  const std::string diff = cli::UnifiedDiff("a/x", "b/x", before, after);
  // Holds in both directions: equal texts give no diff, and different ones must give some, even
  // when they differ only in line ends.
  if (diff.empty() != (before == after)) return "the diff is empty for different texts, or not for equal ones";
  if (cli::UnifiedDiff("a/x", "b/x", before, after, cli::LineEnds::Ignored).find('\r') != std::string::npos) {
    return "the diff without line ends holds a CR";
  }
  if (cli::UnifiedDiffIgnoringBlanks("a/x", "b/x", before, after).text.find('\r') != std::string::npos) {
    return "the diff that ignores blanks holds a CR";
  }
  if (diff.empty()) return {};
  // The round trip is the real proof: applying the diff to `before` has to give `after` byte for
  // byte, including a missing final LF.
  const std::optional<std::string> patched = ApplyUnifiedDiff(diff, before);
  if (!patched) return "the diff does not apply to the text it was made from";
  if (*patched != after) return "the diff applied gives another text";
  return {};
}

Finding CheckDefinitionPass(std::string_view input) { return CheckPass(FileKind::Definition, input); }
Finding CheckAnimationPass(std::string_view input) { return CheckPass(FileKind::Animation, input); }
Finding CheckStatePass(std::string_view input) { return CheckPass(FileKind::State, input); }
Finding CheckCommandPass(std::string_view input) { return CheckPass(FileKind::Command, input); }

std::span<const FuzzTarget> FuzzTargets() {
  // Static storage keeps the returned span valid, along with references that callers hold into it.
  static constexpr std::array kTargets{
      FuzzTarget{"rewrite_line", CheckRewriteLine},       FuzzTarget{"numbers", CheckNumbers},
      FuzzTarget{"definition_pass", CheckDefinitionPass}, FuzzTarget{"animation_pass", CheckAnimationPass},
      FuzzTarget{"state_pass", CheckStatePass},           FuzzTarget{"command_pass", CheckCommandPass},
      FuzzTarget{"unified_diff", CheckUnifiedDiff},       FuzzTarget{"expression_check", CheckExpressionParse},
      FuzzTarget{"check_file", CheckCharacterFile},
  };
  return kTargets;
}

std::vector<std::string> MakeSeeds(std::string_view target, const std::vector<fs::path>& folders) {
  if (target == "rewrite_line") {
    const std::set<std::string> texts = DistinctLineTexts(FilesOfKinds(folders, {".def", ".cns", ".cmd"}));
    return {texts.begin(), texts.end()};
  }
  // One mixed list serves this target, since its check uses the same input as several kinds of
  // file.
  if (target == "check_file") return Pieces(FilesOfKinds(folders, {".def", ".cns", ".cmd", ".air"}), 4096);
  if (target == "numbers") return NumberSeeds(FilesOfKinds(folders, {".def", ".cns", ".cmd"}));
  if (target == "expression_check") {
    // The values of the key lines of state and command files.
    std::set<std::string> values;
    for (const std::string& text : DistinctLineTexts(FilesOfKinds(folders, {".cns", ".cmd"}))) {
      // Cuts at the first "=", so a value such as "command = x" keeps its own "=".
      if (const std::size_t equals = text.find('='); equals != std::string::npos)
        values.insert(text.substr(equals + 1));
    }
    return {values.begin(), values.end()};
  }
  if (target == "unified_diff") {
    // Each piece of a file with its conversion, as a dry run shows them.
    std::vector<std::string> seeds;
    for (const PassTarget& pass : kPassTargets) {
      for (const std::string& piece :
           Pieces(FilesOfKinds(folders, {std::string(conversion::TraitsOf(pass.kind).extension)}), 4096)) {
        // The second file is empty because only the piece's own conversion is wanted. The seed is
        // the piece, the break and its output, the two texts the diff check compares; a piece
        // whose pass reports a fault is left out.
        if (const auto runs = RunPass(pass.kind, {piece, ""})) seeds.push_back(piece + kFileBreak + (*runs)[0].output);
      }
    }
    return seeds;
  }
  for (const PassTarget& pass : kPassTargets) {
    if (target == pass.name) {
      return PassSeeds(FilesOfKinds(folders, {std::string(conversion::TraitsOf(pass.kind).extension)}));
    }
  }
  // An unknown name gives no seeds and no error.
  return {};
}

void AbortOnFinding(std::string_view target, const Finding& finding) {
  if (finding.empty()) return;
  // The name is a string_view, so its length is passed along instead of relying on a closing null.
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(target.size()), target.data(), finding.c_str());
  std::abort();
}

}  // namespace quindral::fuzz
