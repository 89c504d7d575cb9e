// One text in each language the front ends speak, and the pick of the one a user reads.
#pragma once

#include <string_view>

#include "words/language.hpp"

namespace quindral::words {

struct Words {
  std::string_view portuguese;
  std::string_view english;

  constexpr std::string_view In(Language language) const {
    return language == Language::English ? english : portuguese;
  }
};

}  // namespace quindral::words
