/*
 * Answers questions about file kinds from the kFileKinds table, searched by kind or by extension.
 */
#include "conversion/lines/file_kind.hpp"

#include <algorithm>

#include "text/text_search.hpp"

namespace quindral::conversion {

const FileKindTraits& TraitsOf(FileKind kind) {
  // Needs a row for every FileKind: without one, find_if returns end(), which must not be
  // dereferenced.
  return *std::find_if(kFileKinds.begin(), kFileKinds.end(), [kind](const auto& t) { return t.kind == kind; });
}

bool IsCharacterFileName(std::string_view name) {
  return std::any_of(kFileKinds.begin(), kFileKinds.end(),
                     [name](const FileKindTraits& kind) { return text::HasExtensionNoCase(name, kind.extension); });
}

std::unique_ptr<KindStep> MakeKindStep(FileKind kind) { return TraitsOf(kind).makeStep(); }

}  // namespace quindral::conversion
