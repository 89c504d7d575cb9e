// A text in each language the front ends speak, side by side: its values filled in,
// the one choice between the singular and the plural of a count, and lists.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "words/language.hpp"

namespace quindral::words {

// One text in each language; "%1", "%2", ... mark where values go, so that
// each language puts them where its sentence wants them.
struct Phrase {
  std::string_view portuguese;
  std::string_view english;

  std::string_view In(Language language) const { return language == Language::English ? english : portuguese; }
};

// The phrase in `language`, each "%N" replaced by the Nth of `values` (from 1).
std::string Say(Language language, const Phrase& phrase, std::initializer_list<std::string_view> values = {});
// The same with values known only when the program runs.
std::string Say(Language language, const Phrase& phrase, const std::vector<std::string>& values);

// A text that counts: its singular and its plural, "%1" where the count goes.
struct CountPhrase {
  Phrase one;
  Phrase many;
};

// The form a count of `count` takes in `language`: the singular for exactly one,
// in both languages (Portuguese here says "0 linhas alteradas").
const Phrase& FormFor(std::size_t count, const CountPhrase& phrase);

// A count as `language` writes it, its thousands marked: "4.358", "4,358".
std::string Grouped(Language language, std::size_t count);

enum class Digits { Plain, Grouped };

// "1 linha alterada", "12 linhas alteradas"; the count as Grouped writes it with Digits::Grouped.
// Further `values` fill "%2" onwards.
std::string Counted(Language language, std::size_t count, const CountPhrase& phrase, Digits digits = Digits::Plain,
                    std::initializer_list<std::string_view> values = {});

// "a, b e c" / "a, b and c": `items` as one list, `last` ("e", "ou") before the last one.
std::string Listed(Language language, const std::vector<std::string>& items, const Phrase& last);

}  // namespace quindral::words
