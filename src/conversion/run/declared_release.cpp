#include "conversion/run/declared_release.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <tuple>

namespace quindral::conversion {
namespace {

// The first release that reads the newer syntax, as (year, month, day).
constexpr std::tuple<int, int, int> kNewerSyntaxDate{2000, 7, 31};
constexpr std::string_view kVersionName = "mugenversion";

// A text of one to four digits as its number.
std::optional<int> SmallNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

// The numbers of a value split at every `separator`; none when a part is no small number.
template <std::size_t N>
std::optional<std::array<int, N>> NumbersSeparatedBy(std::string_view value, char separator) {
  if (static_cast<std::size_t>(std::count(value.begin(), value.end(), separator)) != N - 1) return std::nullopt;
  std::array<int, N> numbers{};
  for (std::size_t k = 0; k < N; ++k) {
    const std::size_t end = std::min(value.find(separator), value.size());
    const std::optional<int> number = SmallNumber(value.substr(0, end));
    if (!number) return std::nullopt;
    numbers[k] = *number;
    value.remove_prefix(std::min(end + 1, value.size()));
  }
  return numbers;
}

bool IsOnOrAfterNewerSyntax(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;  // no date
  return std::tuple(year, month, day) >= kNewerSyntaxDate;
}

}  // namespace

bool DeclaresNewerSyntax(std::string_view value) {
  std::string packed(value);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t'; });
  if (const auto date = NumbersSeparatedBy<3>(packed, ','))
    return IsOnOrAfterNewerSyntax((*date)[2], (*date)[0], (*date)[1]);
  if (const auto date = NumbersSeparatedBy<3>(packed, '.'))
    return IsOnOrAfterNewerSyntax((*date)[0], (*date)[1], (*date)[2]);
  if (const auto release = NumbersSeparatedBy<2>(packed, '.')) return (*release)[0] >= 1;
  return false;
}

void ReleaseDeclarations::Line(std::string_view line) {
  const std::optional<InfoKey> key = info_.Line(line);
  if (!key || key->key != kVersionName || newerSyntaxValue_) return;
  if (DeclaresNewerSyntax(key->value)) newerSyntaxValue_ = std::string(key->value);
}

}  // namespace quindral::conversion
