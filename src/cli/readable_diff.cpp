/*
 * Builds the text a person reads in a preview: a note when line ends become CR LF, the diff
 * itself, and a count of hidden blank-only changes. Line ends are left out of the comparison,
 * because otherwise a file that gains CR LF would show every line as changed; the note says it
 * once instead. Colour is added last, over the finished diff, so the notes stay plain.
 */
#include "cli/readable_diff.hpp"

#include <utility>

#include "cli/cli_text.hpp"
#include "cli/cli_words.hpp"
#include "cli/unified_diff.hpp"

namespace quindral::cli {
namespace {

constexpr std::string_view kBold = "\x1b[1m";
constexpr std::string_view kRed = "\x1b[31m";
constexpr std::string_view kGreen = "\x1b[32m";
constexpr std::string_view kCyan = "\x1b[36m";
constexpr std::string_view kReset = "\x1b[m";

// The first two lines are the header; then come hunk lines and their ' ', '-' and '+' lines.
std::string Colored(std::string_view diff) {
  std::string out;
  for (std::size_t index = 0; !diff.empty(); ++index) {
    // Counts the LF too: "-a\n" gives 3 and a line of 2 characters. The diff must end in LF, since
    // without one npos + 1 wraps to 0 and nothing would be removed.
    const std::size_t length = diff.find('\n') + 1;
    const std::string_view line = diff.substr(0, length - 1);
    diff.remove_prefix(length);
    std::string_view color;
    // The header goes by position, as its "---" and "+++" would otherwise pass for a removed and
    // an added line.
    if (index < 2) {
      color = kBold;
    } else if (line.starts_with('@')) {
      color = kCyan;
    } else if (line.starts_with('-')) {
      color = kRed;
    } else if (line.starts_with('+')) {
      color = kGreen;
    }
    if (color.empty()) {
      out.append(line);
    } else {
      out.append(color).append(line).append(kReset);
    }
    out += '\n';
  }
  return out;
}

}  // namespace

bool EndsAllInCrLf(std::string_view text) {
  // Steps over two characters at a time, a whole CR LF pair. A lone CR or LF fails inside the
  // loop; "a\r\nb" passes it and fails at the end, as its last line has no line end.
  for (std::size_t at = text.find_first_of("\r\n"); at != std::string_view::npos;
       at = text.find_first_of("\r\n", at + 2)) {
    if (text.substr(at, 2) != "\r\n") return false;
  }
  return text.empty() || text.ends_with("\r\n");
}

ReadableFileDiff ReadableDiff(const std::string& label, std::string_view before, std::string_view after,
                              const DiffLook& look) {
  ReadableFileDiff out;
  if (before != after && !EndsAllInCrLf(before) && EndsAllInCrLf(after)) {
    out.text = words::Say(look.language, kLineEndsBecomeCrLf, {label}) + "\n";
  }
  std::string diff;
  if (look.hideBlankOnly) {
    BlankInsensitiveDiff shown = UnifiedDiffIgnoringBlanks("a/" + label, "b/" + label, before, after, look.context);
    diff = std::move(shown.text);
    out.blankOnlyLines = shown.blankOnlyLines;
  } else {
    diff = UnifiedDiff("a/" + label, "b/" + label, before, after, LineEnds::Ignored, look.context);
  }
  out.text += look.colored ? Colored(diff) : diff;
  if (out.blankOnlyLines > 0) {
    out.text += label + ": " + GroupedCount(look.language, out.blankOnlyLines, kBlankOnlyLines) + "\n";
  }
  return out;
}

std::string KeptLinesNote(words::Language language, const std::string& label, const conversion::FilePreview& file) {
  const conversion::KeptLines& kept = file.keptLines;
  if (kept.count == 0) return {};
  std::string note = label + ": " + words::Counted(language, kept.count, kKeptLinesToCheck) + "\n";
  for (const conversion::NumberedLine& line : conversion::KeptLineTexts(file)) {
    note += "  " + std::to_string(line.number) + ": " + std::string(line.text) + "\n";
  }
  // The numbers list may hold fewer lines than were counted: with a count of 12 and 10 numbers,
  // the last line speaks of 2 more.
  if (kept.count > kept.numbers.size()) {
    note += "  " + words::Say(language, kAndMore, {std::to_string(kept.count - kept.numbers.size())}) + "\n";
  }
  return note;
}

}  // namespace quindral::cli
