// A set of whole numbers kept as runs of consecutive ones, so that a file that
// numbers its states or actions one after another holds a single run however
// long it is, and the check's memory stays flat.
#pragma once

#include <map>

namespace quindral::check {

class NumberSet {
 public:
  // Adds `number`; false when it was there already.
  bool Insert(long long number);

 private:
  std::map<long long, long long> runs_;  // first number of each run -> its last
};

}  // namespace quindral::check
