// One problem the checker found in a character, at a file and line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "check/finding_kinds.hpp"

namespace quindral::check {

// Named for what the engine does: an error stops it loading the character;
// a warning means it loads but drops or misreads something.
enum class Severity { Error, Warning };

// What is wrong is said by its kind, form and details; the front ends word it (src/words).
struct Finding {
  std::string file;      // relative to the character folder, '/' between folders
  std::size_t line = 0;  // 1-based line of the offending key, frame or block header
  Severity severity = Severity::Error;
  std::string code;  // stable code, such as "controlador-desconhecido"
  FindingKind kind = Code::UnknownController;
  MessageForm form = MessageForm::Plain;
  std::vector<std::string> details = {};  // what the message names (a key, a value, a name), in order
  std::size_t moreInFile = 0;             // on the last one kept of its code in its file: how many more there were
  std::string engine = {};                // the engine's own message, where it has one; empty otherwise
};

}  // namespace quindral::check
