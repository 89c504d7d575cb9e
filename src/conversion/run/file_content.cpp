/*
 * Opens one character file, runs it through ConvertLines into the caller's stream, and turns the
 * way that loop ended into a Status.
 */
#include "conversion/run/file_content.hpp"

#include <memory>

#include "conversion/files/safe_write.hpp"
#include "conversion/lines/line_pass.hpp"
#include "conversion/run/line_limit.hpp"

namespace quindral::conversion {

Status ConvertFileContent(FileSystem& files, const std::filesystem::path& file, const FileKindTraits& kind,
                          KindStep& step, PassState& state, std::ostream& out, ChangeTally& tally) {
  std::error_code error;
  std::unique_ptr<std::istream> in = files.OpenForReading(file, error);
  if (!in) return Failure(Operation::OpenFile, file, error);
  switch (ConvertLines(kind, step, *in, out, state, &tally)) {
    case StreamFault::None: return Ok();
    case StreamFault::Read: return Failure(Operation::ReadFile, file, StreamError());
    // The failure names the source file, since out is a bare stream with no path to report.
    case StreamFault::Write: return Failure(Operation::WriteFile, file, StreamError());
    case StreamFault::TooLongLine: return TooLongLineRefusal(file, tally.LinesRead() + 1);
  }
  return Ok();
}

}  // namespace quindral::conversion
