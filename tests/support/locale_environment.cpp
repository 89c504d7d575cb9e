/*
 * Swaps four environment variables for a test's values and restores them when the object is
 * destroyed.
 */
#include "locale_environment.hpp"

#include <cstdlib>

namespace quindral::testing {
namespace {

void Set(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value == nullptr ? "" : value);  // an empty value removes the variable
#else
  if (value == nullptr) {
    unsetenv(name);
  } else {
    setenv(name, value, 1);
  }
#endif
}

}  // namespace

LocaleEnvironment::LocaleEnvironment(const char* language, const char* all, const char* messages, const char* lang) {
  const char* values[] = {language, all, messages, lang};
  for (int k = 0; k < 4; ++k) {
    // The value is copied before Set runs, because changing the environment may invalidate the
    // pointer from getenv. A variable that was not set leaves its slot empty, and the destructor
    // then unsets it again.
    if (const char* now = std::getenv(kNames[k])) previous_[k] = now;
    Set(kNames[k], values[k]);
  }
}

LocaleEnvironment::~LocaleEnvironment() {
  for (int k = 0; k < 4; ++k) Set(kNames[k], previous_[k] ? previous_[k]->c_str() : nullptr);
}

}  // namespace quindral::testing
