// The bodies of the fuzz targets: each takes arbitrary bytes, runs one part of
// the conversion on them and checks what must hold for every input. The
// libFuzzer entry points and the regression test share these bodies.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quindral::fuzz {

// Divides a pass target's input into two files of one pass.
inline constexpr char kFileBreak = '\x1e';

// What a body found: empty when every check held, otherwise what broke.
using Finding = std::string;

// RewriteLine on the input as one line of text.
Finding CheckRewriteLine(std::string_view input);
// The number readings and roundings on the input as one text.
Finding CheckNumbers(std::string_view input);
// One pass over the two files before and after the first kFileBreak, carrying
// the pass state from the first to the second.
Finding CheckDefinitionPass(std::string_view input);
Finding CheckAnimationPass(std::string_view input);
Finding CheckStatePass(std::string_view input);
Finding CheckCommandPass(std::string_view input);
// The unified diff between the two texts before and after the first
// kFileBreak, which applied to the first must give the second.
Finding CheckUnifiedDiff(std::string_view input);

// The expression check on the input as the value of a key, read in a few ways.
Finding CheckExpressionParse(std::string_view input);
// The checker's whole check of a character whose state, command, animation and
// constants files are the input, and of one whose definition file is the input:
// every finding stands in a file of the folder, on one of its lines.
Finding CheckCharacterFile(std::string_view input);

struct FuzzTarget {
  std::string_view name;  // names the entry program, the seed folder and the regression folder
  Finding (*check)(std::string_view input);
};

std::span<const FuzzTarget> FuzzTargets();

// Seed inputs for a target, made from the character files found below `folders`.
std::vector<std::string> MakeSeeds(std::string_view target, const std::vector<std::filesystem::path>& folders);

// Reports a finding on stderr and aborts, so that libFuzzer keeps the input.
void AbortOnFinding(std::string_view target, const Finding& finding);

}  // namespace quindral::fuzz
