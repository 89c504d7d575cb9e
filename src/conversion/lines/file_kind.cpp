#include "conversion/lines/file_kind.hpp"

#include <algorithm>

#include "conversion/lines/animation_step.hpp"
#include "conversion/lines/definition_step.hpp"
#include "conversion/lines/state_step.hpp"
#include "text/text_search.hpp"

namespace quindral::conversion {

const FileKindTraits& TraitsOf(FileKind kind) {
  return *std::find_if(kFileKinds.begin(), kFileKinds.end(), [kind](const auto& t) { return t.kind == kind; });
}

bool IsCharacterFileName(std::string_view name) {
  return std::any_of(kFileKinds.begin(), kFileKinds.end(), [name](const FileKindTraits& kind) {
    return name.size() > kind.extension.size() &&
           text::SameTextNoCase(name.substr(name.size() - kind.extension.size()), kind.extension);
  });
}

std::unique_ptr<KindStep> MakeKindStep(FileKind kind) {
  switch (kind) {
    case FileKind::Definition: return std::make_unique<DefinitionStep>();
    case FileKind::Animation: return std::make_unique<AnimationStep>();
    case FileKind::State: return std::make_unique<StateStep>();
    case FileKind::Command: break;  // command files have no step of their own
  }
  return std::make_unique<KindStep>();
}

}  // namespace quindral::conversion
