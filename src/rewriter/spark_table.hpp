// The old spark values and the common spark numbers that replace them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace quindral::rewriter {

struct SparkPair {
  std::string_view key;
  std::string_view replacement;
};

// The table's pairs, in the order they are compared.
std::span<const SparkPair> SparkTable();

// The replacement of a value that is exactly one of the table's keys
// ("0,6" gives "12"); empty for any other value.
std::optional<std::string_view> SparkTableReplacement(std::string_view value);

}  // namespace quindral::rewriter
