// Writes the lines of a converted file, each followed by CR LF.
#pragma once

#include <ostream>
#include <string_view>

#include "conversion/lines/change_tally.hpp"

namespace quindral::conversion {

class LineWriter {
 public:
  // `tally`, when given, is told of every line written.
  explicit LineWriter(std::ostream& out, ChangeTally* tally = nullptr) : out_(out), tally_(tally) {}

  // Writes `text`, then `tail`: the line last read, as it now stands;
  // `heldBack` when a rule kept part of it as written.
  void WriteLine(std::string_view text, std::string_view tail = {}, bool heldBack = false) {
    Put(text, tail);
    if (tally_ != nullptr) tally_->Written(text, tail, heldBack);
  }
  // Writes a line the conversion inserts of its own.
  void AddLine(std::string_view line) {
    Put(line, {});
    if (tally_ != nullptr) tally_->Added();
  }
  // True once writing has failed; errno then tells why.
  bool Failed() const { return !out_; }

 private:
  void Put(std::string_view text, std::string_view tail) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.write(tail.data(), static_cast<std::streamsize>(tail.size()));
    out_.write("\r\n", 2);
  }

  std::ostream& out_;
  ChangeTally* tally_;
};

}  // namespace quindral::conversion
