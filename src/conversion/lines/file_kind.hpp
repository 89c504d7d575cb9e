// The four kinds of character file, in the order a conversion handles them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "conversion/lines/animation_step.hpp"
#include "conversion/lines/definition_step.hpp"
#include "conversion/lines/kind_step.hpp"
#include "conversion/lines/state_step.hpp"
#include "rewriter/rewrite_line.hpp"

namespace quindral::conversion {

enum class FileKind { Definition, Animation, State, Command };

// What the text of an ordinary line goes through after the kind's step; true
// when a rule kept part of it as written.
using TextRewrite = bool (*)(std::string& text);

// A fresh step of one kind, for one pass (it may keep state across the pass's files).
using StepMaker = std::unique_ptr<KindStep> (*)();
template <class Step>
std::unique_ptr<KindStep> MakeStep() {
  return std::make_unique<Step>();
}

struct FileKindTraits {
  FileKind kind;
  std::string_view extension;  // compared without regard to case
  // A line equal to the one before is dropped. Not in animation files, where
  // two equal lines in a row are a frame shown twice, or a box given again.
  bool dropsRepeatedLines;
  bool trimTextAfterSplit;  // the text before ";" loses its outer blanks
  TextRewrite rewriteText;  // or nothing
  StepMaker makeStep;
};

inline constexpr std::array kFileKinds{
    FileKindTraits{FileKind::Definition, ".def", true, false, rewriter::RewriteLine, MakeStep<DefinitionStep>},
    FileKindTraits{FileKind::Animation, ".air", false, true, nullptr, MakeStep<AnimationStep>},
    FileKindTraits{FileKind::State, ".cns", true, false, RewriteStateText, MakeStep<StateStep>},
    // Command files have no step of their own.
    FileKindTraits{FileKind::Command, ".cmd", true, false, rewriter::RewriteLine, MakeStep<KindStep>},
};

const FileKindTraits& TraitsOf(FileKind kind);

// Whether a file of this name is a character file: it ends in one of the kinds' extensions, in any letter case.
bool IsCharacterFileName(std::string_view name);

// The step of one kind, fresh for one pass: TraitsOf(kind).makeStep().
std::unique_ptr<KindStep> MakeKindStep(FileKind kind);

}  // namespace quindral::conversion
