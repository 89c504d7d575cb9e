/*
 * Converts the character files of a folder in memory and keeps each file's old and new text side
 * by side. One listing of the folder serves both the line length check and the passes, so both see
 * the same names. A failure in any file drops the previews gathered before it. KeptLineTexts works
 * later, on one finished preview, and finds lines by counting through its converted text.
 */
#include "conversion/run/preview.hpp"

#include <sstream>

#include "conversion/files/backup.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/lines/change_tally.hpp"
#include "conversion/lines/line_pass.hpp"
#include "conversion/run/copies_folder.hpp"
#include "conversion/run/line_limit.hpp"
#include "conversion/run/passes.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

Result<std::vector<FilePreview>> PreviewFolder(const fs::path& folder, FileSystem& files) {
  if (Status own = RefuseCopiesFolder(files, folder); !own) return own.failure();
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(folder, error);
  if (error) return Failure(Operation::ListFolder, folder, error);
  // Each file is read whole below: one no character's is refused first.
  if (Status lines = CheckLineLengths(files, folder, entries); !lines) return lines.failure();
  std::vector<FilePreview> previews;
  const FileHandler preview = [&](const fs::path& file, const FileKindTraits& kind, KindStep& step,
                                  PassState& state) -> Status {
    std::ostringstream original;
    if (Status read = CopyContent(files, file, original); !read) return read;
    std::istringstream in(original.str());
    std::ostringstream out;
    ChangeTally tally;
    switch (ConvertLines(kind, step, in, out, state, &tally)) {
      case StreamFault::None: break;
      case StreamFault::TooLongLine: return TooLongLineRefusal(file, tally.LinesRead() + 1);
      case StreamFault::Read:
      case StreamFault::Write: return Failure(Operation::ConvertInMemory, file, StreamError());
    }
    // Items in braces are evaluated from left to right, so Finish() has run before Kept() and
    // Lines() are asked.
    previews.push_back({file, original.str(), out.str(), tally.Finish(), tally.Kept(), tally.Lines()});
    return Ok();
  };
  if (Status done = RunAllPasses(folder, entries, preview); !done) return done.failure();
  return previews;
}

}  // namespace

Result<std::vector<FilePreview>> PreviewConversion(const fs::path& folder, FileSystem& files) {
  return FailingOnException(Operation::ConvertInMemory, folder, [&] { return PreviewFolder(folder, files); });
}

std::vector<NumberedLine> KeptLineTexts(const FilePreview& file) {
  std::vector<NumberedLine> kept;
  const std::vector<std::size_t>& numbers = file.keptLines.numbers;
  std::string_view text = file.converted;
  for (std::size_t number = 1; !text.empty() && kept.size() < numbers.size(); ++number) {
    const std::size_t end = text.find("\r\n");  // every converted line ends with CR LF
    if (number == numbers[kept.size()]) kept.push_back({number, text.substr(0, end)});
    // Without a further CR LF the rest is the last line and the text is emptied; npos + 2 would
    // wrap to 1 and drop a single character.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
  }
  return kept;
}

}  // namespace quindral::conversion
