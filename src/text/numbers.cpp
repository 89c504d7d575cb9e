#include "text/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quindral::text {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Walks the characters of a number, skipping blanks, tabs and line feeds.
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}

  char Peek() {
    while (index_ < text_.size() && IsSkipped(text_[index_])) ++index_;
    return index_ < text_.size() ? text_[index_] : '\0';
  }
  void Take(std::string& into) { into.push_back(text_[index_++]); }
  std::size_t Mark() const { return index_; }
  void Reset(std::size_t mark) { index_ = mark; }

 private:
  std::string_view text_;
  std::size_t index_ = 0;
};

// Parses a cleaned number ("-12.5e3"); out-of-range magnitudes become
// infinity or zero instead of failing.
double ParseClean(const std::string& clean) {
  const char* begin = clean.data();
  const char* end = begin + clean.size();
  const bool negative = *begin == '-';
  if (*begin == '+' || *begin == '-') ++begin;
  double value = 0.0;
  // Up to fifteen digits without a point or an exponent are a whole number
  // that a double holds exactly: worked out here, without the general parser.
  if (end - begin <= 15 && std::all_of(begin, end, IsDigit)) {
    for (const char* digit = begin; digit != end; ++digit) value = value * 10 + (*digit - '0');
    return negative ? -value : value;
  }
  const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // Decide between overflow and underflow from the decimal exponent.
    const auto exp = clean.find_first_of("eE");
    long long exponent = 0;
    if (exp != std::string::npos) {
      std::string_view digits(clean.data() + exp + 1, clean.size() - exp - 1);
      const bool expNegative = !digits.empty() && digits.front() == '-';
      if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
      // Leading zeros count for nothing; beyond any text's length the exponent is held at a bound.
      constexpr long long kExponentBound = 1'000'000'000'000'000;
      for (const char d : digits) exponent = std::min(exponent * 10 + (d - '0'), kExponentBound);
      if (expNegative) exponent = -exponent;
    }
    const std::string_view mantissa(clean.data(), exp == std::string::npos ? clean.size() : exp);
    const auto firstNonZero = mantissa.find_first_of("123456789");
    if (firstNonZero == std::string_view::npos) return 0.0;
    const auto point = mantissa.find('.');
    const long long intDigits = static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point) -
                                static_cast<long long>(firstNonZero);
    value = (intDigits + exponent > 0) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

// Walks a text with its blanks and tabs left out, for IsPlainNumberList.
class ListScanner {
 public:
  explicit ListScanner(std::string_view text) : text_(text) {}

  bool AtEnd() {
    Skip();
    return index_ == text_.size();
  }
  // At the end of the text or of one component of the list.
  bool AtComponentEnd() { return AtEnd() || text_[index_] == ','; }
  bool Take(char c) {
    Skip();
    if (index_ == text_.size() || text_[index_] != c) return false;
    ++index_;
    return true;
  }
  bool TakeSign() { return Take('+') || Take('-'); }
  // Whether at least one digit was taken.
  bool TakeDigits() {
    bool taken = false;
    for (Skip(); index_ < text_.size() && IsDigit(text_[index_]); Skip()) {
      ++index_;
      taken = true;
    }
    return taken;
  }

 private:
  void Skip() {
    while (index_ < text_.size() && (text_[index_] == ' ' || text_[index_] == '\t')) ++index_;
  }

  std::string_view text_;
  std::size_t index_ = 0;
};

// One component of a plain list, which may be empty; false when what stands
// before the next "," or the end is no number.
bool TakeListNumber(ListScanner& scan) {
  if (scan.AtComponentEnd()) return true;
  scan.TakeSign();
  bool digits = scan.TakeDigits();
  if (scan.Take('.')) digits = scan.TakeDigits() || digits;
  if (!digits) return false;
  if (scan.Take('e') || scan.Take('E')) {
    const bool sign = scan.TakeSign();
    if (!scan.TakeDigits() && sign) return false;  // "1e" is a number, "1e+" is not
  }
  return scan.AtComponentEnd();
}

}  // namespace

NumberReading ReadNumber(std::string_view text) {
  NumberScanner scan(text);
  std::string clean;
  if (char c = scan.Peek(); c == '+' || c == '-') scan.Take(clean);

  bool digits = false;
  bool point = false;
  for (char c = scan.Peek();; c = scan.Peek()) {
    if (IsDigit(c)) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    scan.Take(clean);
  }
  if (!digits) return {};

  if (char c = scan.Peek(); c == 'e' || c == 'E') {
    const std::size_t mark = scan.Mark();
    const std::size_t cleanSize = clean.size();
    scan.Take(clean);
    if (char s = scan.Peek(); s == '+' || s == '-') scan.Take(clean);
    bool exponentDigits = false;
    while (IsDigit(scan.Peek())) {
      scan.Take(clean);
      exponentDigits = true;
    }
    if (!exponentDigits) {
      scan.Reset(mark);
      clean.resize(cleanSize);
    }
  }
  return {ParseClean(clean), true};
}

double NumericValue(std::string_view text) { return ReadNumber(text).value; }

bool IsNumericText(std::string_view text) {
  // One character is numeric exactly when it is a digit; asked for each number scanned.
  if (text.size() == 1) return IsDigit(text[0]);
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);

  std::size_t i = 0;
  if (text[i] == '+' || text[i] == '-') ++i;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == exponentStart) return false;
  }
  return i == text.size();
}

bool IsPlainNumberList(std::string_view text) {
  ListScanner scan(text);
  do {
    if (!TakeListNumber(scan)) return false;
  } while (scan.Take(','));
  return scan.AtEnd();
}

std::optional<std::string> RoundedValueText(std::string_view text) {
  const double value = NumericValue(text);
  if (!std::isfinite(value)) return std::nullopt;
  double whole = std::round(value);  // halves away from zero
  if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(whole, 2.0) != 0.0) {
    whole -= std::copysign(1.0, value);  // a half goes to the even neighbour
  }
  if (whole < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      whole > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int32_t>(whole));
  return std::string(buffer, result.ptr);
}

std::optional<std::string> ToWholeNumberText(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return RoundedValueText(text);
  std::string withPoint(text);
  withPoint[comma] = '.';
  return RoundedValueText(withPoint);
}

}  // namespace quindral::text
