// The four kinds of character file, in the order a conversion handles them.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "conversion/kind_step.hpp"

namespace quindral::conversion {

enum class FileKind { Definition, Animation, State, Command };

struct FileKindTraits {
  FileKind kind;
  std::string_view extension;  // compared without regard to case
  bool trimTextAfterSplit;     // the text before ";" loses its outer blanks
  bool rewriteLines;           // ordinary lines go through RewriteLine
};

inline constexpr std::array kFileKinds{
    FileKindTraits{FileKind::Definition, ".def", false, true},
    FileKindTraits{FileKind::Animation, ".air", true, false},
    FileKindTraits{FileKind::State, ".cns", false, true},
    FileKindTraits{FileKind::Command, ".cmd", false, true},
};

const FileKindTraits& TraitsOf(FileKind kind);

// The step of one kind, fresh for one pass (it may keep state across the pass's files).
std::unique_ptr<KindStep> MakeKindStep(FileKind kind);

}  // namespace quindral::conversion
