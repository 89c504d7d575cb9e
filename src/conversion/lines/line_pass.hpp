// The line loop every character file goes through: trim, repeated-line step,
// comment lines, split at the first ";", the kind's step, the text rewrite, write.
#pragma once

#include <istream>
#include <ostream>

#include "conversion/lines/change_tally.hpp"
#include "conversion/lines/file_kind.hpp"
#include "conversion/lines/kind_step.hpp"

namespace quindral::conversion {

enum class StreamFault {
  None,
  Read,
  Write,
  TooLongLine,  // a line longer than LineReader::kLongestLine: the tally's LinesRead() + 1
};

// Converts one file's content from `in` to `out`, line by line, carrying
// `state` on to the next file of the pass. A `tally`, when given, counts the
// lines changed. On a read or write fault, errno tells why.
StreamFault ConvertLines(const FileKindTraits& kind, KindStep& step, std::istream& in, std::ostream& out,
                         PassState& state, ChangeTally* tally = nullptr);

}  // namespace quindral::conversion
