// One problem the checker found in a character, at a file and line.
#pragma once

#include <cstddef>
#include <string>

namespace quindral::check {

// Named for what the engine does: an error stops it loading the character;
// a warning means it loads but drops or misreads something.
enum class Severity { Error, Warning };

struct Finding {
  std::string file;      // relative to the character folder, '/' between folders
  std::size_t line = 0;  // 1-based line of the offending key, frame or block header
  Severity severity = Severity::Error;
  std::string code;      // stable code, such as "controlador-desconhecido"
  std::string message;   // what is wrong, in Portuguese
  std::string engine;    // the engine's own message, where it has one; empty otherwise
};

}  // namespace quindral::check
