/*
 * Adds numbers to runs that never overlap or touch, joining neighbours as gaps close.
 */
#include "check/number_set.hpp"

#include <climits>
#include <iterator>

namespace quindral::check {

bool NumberSet::Insert(long long number) {
  auto next = runs_.upper_bound(number);  // the first run that starts after `number`
  const bool joinsNext = next != runs_.end() && number != LLONG_MAX && next->first == number + 1;
  if (next != runs_.begin()) {
    auto previous = std::prev(next);
    if (number <= previous->second) return false;
    if (number != LLONG_MIN && previous->second == number - 1) {
      // Adding 5 to the runs 1-4 and 6-9 leaves the single run 1-9. The LLONG_MIN and LLONG_MAX
      // tests keep the neighbour sums from overflowing.
      previous->second = joinsNext ? next->second : number;
      if (joinsNext) runs_.erase(next);
      return true;
    }
  }
  if (joinsNext) {
    const long long last = next->second;
    runs_.erase(next);
    runs_.emplace(number, last);
    return true;
  }
  runs_.emplace(number, number);
  return true;
}

}  // namespace quindral::check
