// The one rule by which the words of a count agree with it.
#pragma once

#include <cstddef>
#include <string_view>

namespace quindral::words {

// `one` for a count of 1, `many` for any other (0 included), as both languages the front ends speak count.
constexpr std::string_view Plural(std::size_t count, std::string_view one, std::string_view many) {
  return count == 1 ? one : many;
}

}  // namespace quindral::words
