/*
 * Builds Failure values from a system error, a Problem or a caught exception; the named builders
 * all end in the constructor that takes a Problem.
 */
#include "conversion/files/failure.hpp"

#include <new>

namespace quindral::conversion {

// Leaves problem at its default, SystemError, which points the reader to error.
Failure::Failure(Operation operation, std::filesystem::path path, const std::error_code& error)
    : operation(operation), path(std::move(path)), error(error) {}

Failure::Failure(Operation operation, std::filesystem::path path, Problem problem)
    : operation(operation), path(std::move(path)), problem(problem) {}

Failure Failure::Refusal(std::filesystem::path path, Problem problem) {
  return Failure(Operation::None, std::move(path), problem);
}

Failure Failure::Interruption(std::filesystem::path path, Problem problem) {
  Failure failure = Refusal(std::move(path), problem);
  failure.interrupted = true;
  return failure;
}

Failure Failure::FromException(Operation operation, std::filesystem::path path, std::exception_ptr exception) {
  try {
    // Thrown again only so that the catch clauses can sort it by type; the pointer must not be
    // null.
    std::rethrow_exception(std::move(exception));
  } catch (const std::bad_alloc&) {
    // Must come before std::exception, its base class, which would otherwise report LibraryError.
    return Failure(operation, std::move(path), Problem::OutOfMemory);
  } catch (const std::exception& e) {
    Failure failure(operation, std::move(path), Problem::LibraryError);
    failure.name = e.what();
    return failure;
  } catch (...) {
    return Failure(operation, std::move(path), Problem::UnexpectedError);
  }
}

}  // namespace quindral::conversion
