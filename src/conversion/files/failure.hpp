// How the conversion core reports a failed file operation: what was being
// done, to which path, and the system's reason. Front ends decide how to show it.
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace quindral::conversion {

struct Failure {
  std::string operation;        // what could not be done, e.g. "gravar o arquivo"; empty for a refusal
  std::filesystem::path path;   // the file or folder it was done to
  std::string reason;           // the system's words, or the refusal's
  bool interrupted = false;     // stopped at a signal's request, and nothing was changed

  Failure(std::string operation, std::filesystem::path path, std::string reason);
  Failure(std::string operation, std::filesystem::path path, const std::error_code& error);
  // What stops a command on `path` before it does anything: "PATH: REASON", or REASON alone without a path.
  static Failure Refusal(std::filesystem::path path, std::string reason);
  // A command stopped at a signal's request before it changed anything: a refusal, marked interrupted.
  static Failure Interruption(std::filesystem::path path, std::string reason);

  // "PATH: não foi possível OPERATION: REASON", or "PATH: REASON" for a refusal.
  std::string Describe() const;
};

struct Done {};

// Either a value or the failure that prevented it.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<T>(state_); }
  const T& value() const { return std::get<T>(state_); }
  const Failure& failure() const { return std::get<Failure>(state_); }

 private:
  std::variant<T, Failure> state_;
};

using Status = Result<Done>;
inline Status Ok() { return Done{}; }

// The reason given for an exception that stopped an operation.
std::string ExceptionReason(std::exception_ptr error);

// Runs `body`, which returns a Result<T>; an exception it throws (memory
// exhausted, a library's error) comes back as the failure of `operation` on `path`.
template <typename Body>
auto FailingOnException(const std::string& operation, const std::filesystem::path& path, Body&& body)
    -> decltype(body()) {
  try {
    return body();
  } catch (...) {
    return Failure(operation, path, ExceptionReason(std::current_exception()));
  }
}

}  // namespace quindral::conversion
