// The variables a program reads its language from, set for as long as an object lives.
#pragma once

#include <optional>
#include <string>

namespace quindral::testing {

// Sets LANGUAGE, LC_ALL, LC_MESSAGES and LANG (nullptr leaves one unset) and
// puts back on destruction what they were.
class LocaleEnvironment {
 public:
  LocaleEnvironment(const char* language, const char* all, const char* messages, const char* lang);
  ~LocaleEnvironment();
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> previous_[4];
};

}  // namespace quindral::testing
