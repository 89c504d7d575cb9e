// The work behind each quindral-cli subcommand, writing to the given streams.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "words/language.hpp"

namespace quindral::cli {

struct ConvertOptions {
  std::vector<std::string> folders;  // as the user wrote them
  bool dryRun = false;               // show what would change, write nothing
  bool patch = false;                // with dryRun: a byte-exact patch instead of the readable diff
  std::size_t context = 3;           // with dryRun: unchanged lines shown around each change
  bool ignoreSpaceChange = false;    // with dryRun: hide the lines whose change is only blanks, and count them
  std::string output;                // convert into this folder, leaving each character's own folder untouched
  bool force = false;                // convert a character already converted
  bool skipConverted = false;        // leave out, uncounted as refused, a character converted or in the newer syntax
  bool recursive = false;            // every character folder below each folder
  bool quiet = false;                // errors only
  bool json = false;                 // one JSON object per character on stdout instead of text
  bool color = false;                // colour the readable diff
  std::size_t jobs = 1;              // characters converted at once
  words::Language language = words::Language::Portuguese;  // of every text printed
};

struct CheckOptions {
  std::vector<std::string> folders;                        // as the user wrote them
  bool recursive = false;                                  // every character folder below each folder
  bool quiet = false;                                      // the errors found only, no warnings and no summary
  bool json = false;                                       // one JSON object per character on stdout instead of text
  std::size_t jobs = 1;                                    // characters checked at once
  words::Language language = words::Language::Portuguese;  // of every text printed
};

struct RestoreOptions {
  std::vector<std::string> folders;                        // as the user wrote them
  bool original = false;                                   // back to before the first conversion
  bool list = false;                                       // show the generations, restore nothing
  bool json = false;                                       // one JSON object per folder on stdout instead of text
  words::Language language = words::Language::Portuguese;  // of every text printed
};

// Returns the exit code.
int ConvertCommand(const ConvertOptions& options, std::ostream& out, std::ostream& err);
int CheckCommand(const CheckOptions& options, std::ostream& out, std::ostream& err);
int RestoreCommand(const RestoreOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quindral::cli
