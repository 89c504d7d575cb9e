// Every kind of finding the file checks give: its stable code, severity and,
// where the engine has one, the engine's own text, in one table (the words of
// each are the front ends', in src/words).
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/expression_check.hpp"
#include "check/finding.hpp"
#include "check/finding_kinds.hpp"

namespace quindral::check {

struct CodeText {
  Code code;
  Severity severity;
  std::string_view name;    // the stable code
  std::string_view engine;  // the engine's text, "{}" standing for each argument in turn; empty: none
};

std::span<const CodeText> CodeTexts();
const CodeText& TextOf(Code code);

// The findings of one file, kept in the order they are found and handed out by line.
// A huge file with very many of one kind costs no more memory: the first
// kKeptPerCode of each code are kept, the last of them saying how many more there were.
class FileFindings {
 public:
  static constexpr std::size_t kKeptPerCode = 1000;

  explicit FileFindings(std::string file) : file_(std::move(file)) {}
  // `detail` is what its message names (the words follow it after ": "); empty: nothing.
  void Add(Code code, std::size_t line, std::string_view detail = {},
           std::initializer_list<std::string_view> engineArguments = {});
  // A finding whose message names several things, in the order its words take them.
  void Add(Code code, std::size_t line, std::vector<std::string> details,
           std::initializer_list<std::string_view> engineArguments = {});
  // A fault of the expression on `line`.
  void Add(const ExpressionFault& fault, std::size_t line);
  // Moves the findings, ordered by line (the order found among one line's), to the end of `out`.
  void MoveTo(std::vector<Finding>& out);

 private:
  bool Keeps(std::string_view code);

  std::string file_;
  std::vector<Finding> findings_;
  std::map<std::string, std::size_t, std::less<>> counts_;  // code -> findings of it, kept or not
};

}  // namespace quindral::check
