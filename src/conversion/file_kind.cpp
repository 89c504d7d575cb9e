/*
 * Finds a kind's row in kFileKinds; each of the four enumerators has one, so the search always
 * ends on a row.
 */
#include "conversion/file_kind.hpp"

#include <algorithm>

namespace quindral::conversion {

const FileKindTraits& TraitsOf(FileKind kind) {
  return *std::find_if(kFileKinds.begin(), kFileKinds.end(), [kind](const auto& t) { return t.kind == kind; });
}

std::unique_ptr<KindStep> MakeKindStep(FileKind /*kind*/) { return std::make_unique<KindStep>(); }

}  // namespace quindral::conversion
