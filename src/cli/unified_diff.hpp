// A unified diff of two texts, line by line, in the form `diff -u` writes and
// `patch` reads. Lines end at LF; a CR before it is part of the line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quindral::cli {

// Empty when the texts are equal.
std::string UnifiedDiff(std::string_view oldLabel, std::string_view newLabel, std::string_view before,
                        std::string_view after, std::size_t context = 3);

}  // namespace quindral::cli
