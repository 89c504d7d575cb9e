// The line loop every character file goes through: trim, repeated-line step,
// comment lines, split at the first ";", the kind's step, RewriteLine, write.
#pragma once

#include <istream>
#include <ostream>

#include "conversion/change_counter.hpp"
#include "conversion/file_kind.hpp"
#include "conversion/kind_step.hpp"
#include "conversion/line_output.hpp"

namespace quindral::conversion {

enum class StreamFault { None, Read, Write };

// Converts one file's content from `in` to `out`, carrying `state` on to the
// next file of the pass. A `counter`, when given, sees every line read and written.
StreamFault ConvertLines(const FileKindTraits& kind, KindStep& step, std::istream& in, std::ostream& out,
                         PassState& state, ChangeCounter* counter = nullptr, BatchLimits batching = {});

}  // namespace quindral::conversion
