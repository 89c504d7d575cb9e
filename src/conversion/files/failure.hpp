// How the conversion core reports what stopped it: which step, on which path,
// and why (the system's error, or a refusal with what it is about), as codes
// and data. The front ends word it (src/words).
#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace quindral::conversion {

// The step that could not be done; None for a refusal, which is a whole answer of its own.
enum class Operation {
  None,
  ListFolder,
  Inspect,
  OpenFile,
  ReadFile,
  WriteFile,
  CreateTemporaryFile,
  FlushFile,
  KeepPermissions,
  ReplaceFile,
  RenamePreviousCopy,
  CreateFolder,
  UseAsCopiesFolder,
  WriteCopy,
  ConvertFolder,
  ConvertIntoFolder,
  ConvertInMemory,
  ConvertCollection,
  CheckFolder,
  SearchCharacters,
  LockFolder,
  Remove,
  PutInPlace,
  PutFilesInPlace,
  PutFolderInPlace,
  ReplaceEmptyFolder,
  Flush,
  FlushFolder,
  CopyPermissions,
  FollowJournal,
  ReadJournal,
  RemoveJournal,
  Restore,
  ReadCopies,
  kLast = ReadCopies,  // the words' test walks every step up to here
};

// Why, when the system's error does not say it all.
enum class Problem {
  SystemError,  // Failure::error says
  OutOfMemory,
  LibraryError,  // an exception's own text, in Failure::name
  UnexpectedError,
  IsAFileNotAFolder,
  IsASymbolicLink,  // a copies folder that would put the copies outside the folder
  NotAFolder,
  NotAFile,
  DamagedJournal,  // Failure::subject: the character's folder, for the command that brings the originals back
  ChangedCopy,
  MissingCopy,  // Failure::subject: the copy
  NoCharacterFiles,
  FolderBusy,
  TooLongLine,  // Failure::name: the file's name; Failure::number: the line
  CopiesFolder,
  ConversionInterrupted,
  ConversionIntoInterrupted,  // nothing was written
  RestoreInterrupted,
  TargetNotAFolder,
  TargetNotEmpty,
  TargetIsTheCharacterFolder,
  TargetInsideTheCharacterFolder,  // Failure::subject: the character's folder
  InterruptedChangeWaits,
  NoSuchGeneration,  // Failure::name: the generation asked for
  NeverConverted,
  NothingToUndo,
};

// What became of a change a failure stopped half way.
enum class Aftermath {
  None,
  NothingChanged,    // undone: nothing was changed
  PartlyUndone,      // the next command in the folder finishes undoing
  AlreadyConverted,  // the files are converted, the next command finishes the rest
};

struct Failure {
  Operation operation = Operation::None;  // what could not be done; None for a refusal
  std::filesystem::path path;             // the file or folder it was done to; may be empty for a refusal
  std::error_code error;                  // the system's error, for Problem::SystemError
  Problem problem = Problem::SystemError;
  std::filesystem::path subject;  // another path the problem names
  std::string name;               // a name or text the problem names
  std::size_t number = 0;         // a number the problem names
  Aftermath aftermath = Aftermath::None;
  bool interrupted = false;  // stopped at a signal's request, and nothing was changed

  Failure(Operation operation, std::filesystem::path path, const std::error_code& error);
  Failure(Operation operation, std::filesystem::path path, Problem problem);
  // What stops a command on `path` before it does anything.
  static Failure Refusal(std::filesystem::path path, Problem problem);
  // A command stopped at a signal's request before it changed anything: a refusal, marked interrupted.
  static Failure Interruption(std::filesystem::path path, Problem problem);
  // The failure of `operation` on `path` that an exception stands for (memory exhausted, a library's error).
  static Failure FromException(Operation operation, std::filesystem::path path, std::exception_ptr exception);

  bool IsRefusal() const { return operation == Operation::None; }
};

struct Done {};

// Either a value or the failure that prevented it.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}            // NOLINT(google-explicit-constructor)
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

// Runs `body`, which returns a Result<T>; an exception it throws (memory
// exhausted, a library's error) comes back as the failure of `operation` on `path`.
template <typename Body>
auto FailingOnException(Operation operation, const std::filesystem::path& path, Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (...) {
    return Failure::FromException(operation, path, std::current_exception());
  }
}

}  // namespace quindral::conversion
