#include "conversion/files/failure.hpp"

#include <new>

#include "conversion/files/path_text.hpp"

namespace quindral::conversion {

Failure::Failure(std::string operation, std::filesystem::path path, std::string reason)
    : operation(std::move(operation)), path(std::move(path)), reason(std::move(reason)) {}

Failure::Failure(std::string operation, std::filesystem::path path, const std::error_code& error)
    : Failure(std::move(operation), std::move(path), error.message()) {}

std::string ExceptionReason(std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (const std::bad_alloc&) {
    return "memória insuficiente";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "erro inesperado";
  }
}

Failure Failure::Refusal(std::filesystem::path path, std::string reason) {
  return Failure("", std::move(path), std::move(reason));
}

Failure Failure::Interruption(std::filesystem::path path, std::string reason) {
  Failure failure = Refusal(std::move(path), std::move(reason));
  failure.interrupted = true;
  return failure;
}

std::string Failure::Describe() const {
  if (operation.empty()) return path.empty() ? reason : Utf8FromPath(path) + ": " + reason;
  std::string text = Utf8FromPath(path) + ": não foi possível " + operation;
  if (!reason.empty()) text += ": " + reason;
  return text;
}

}  // namespace quindral::conversion
