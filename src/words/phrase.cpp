/*
 * Turns phrases into the texts a user reads. The language picks the pattern, and Filled puts the
 * values at its marks in a single pass. Counted also picks singular or plural by the count, which
 * becomes value 1, ahead of the caller's own.
 */
#include "words/phrase.hpp"

namespace quindral::words {
namespace {

std::string Filled(std::string_view pattern, const std::vector<std::string_view>& values) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    // Only one digit is read, so "%10" is "%1" followed by a 0.
    const bool mark = pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9';
    // A % that starts no mark gets an index past the end, so it is copied as written, like a mark
    // without a value.
    const std::size_t index = mark ? static_cast<std::size_t>(pattern[at + 1] - '1') : values.size();
    if (index < values.size()) {
      text += values[index];
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace

std::string Say(Language language, const Phrase& phrase, std::initializer_list<std::string_view> values) {
  return Filled(phrase.In(language), std::vector<std::string_view>(values));
}

std::string Say(Language language, const Phrase& phrase, const std::vector<std::string>& values) {
  return Filled(phrase.In(language), std::vector<std::string_view>(values.begin(), values.end()));
}

const Phrase& FormFor(std::size_t count, const CountPhrase& phrase) { return count == 1 ? phrase.one : phrase.many; }

std::string Grouped(Language language, std::size_t count) {
  const char mark = language == Language::English ? ',' : '.';
  const std::string digits = std::to_string(count);
  std::string grouped;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    // A mark goes in wherever a multiple of three digits remains: 4358 has three left at k = 1,
    // giving 4,358.
    if (k > 0 && (digits.size() - k) % 3 == 0) grouped += mark;
    grouped += digits[k];
  }
  return grouped;
}

std::string Counted(Language language, std::size_t count, const CountPhrase& phrase, Digits digits,
                    std::initializer_list<std::string_view> values) {
  const std::string number = digits == Digits::Grouped ? Grouped(language, count) : std::to_string(count);
  std::vector<std::string_view> all{number};
  all.insert(all.end(), values.begin(), values.end());
  return Filled(FormFor(count, phrase).In(language), all);
}

std::string Listed(Language language, const std::vector<std::string>& items, const Phrase& last) {
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k) {
    // Two items get only `last` between them, and a single item gets no separator.
    if (k > 0) text += k + 1 == items.size() ? " " + std::string(last.In(language)) + " " : ", ";
    text += items[k];
  }
  return text;
}

}  // namespace quindral::words
