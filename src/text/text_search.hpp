// Searches, comparisons and replacements on 8-bit text.
// Positions are 1-based; 0 means "not found". No-case matching folds the
// ASCII letters A-Z only; every other byte matches only itself.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "text/needle.hpp"

namespace quindral::text {

enum class Count { First, All };

// Leftmost occurrence of `needle` that begins at or after `start` (at least 1).
// 0 when there is none, when `start` lies beyond the end, or when `needle` is empty.
std::size_t FindNoCase(std::size_t start, std::string_view text, std::string_view needle);
std::size_t FindExact(std::size_t start, std::string_view text, std::string_view needle);
std::size_t Find(std::size_t start, std::string_view text, std::string_view needle, CaseMode mode);
// The same for a needle whose patterns are already worked out.
std::size_t Find(std::size_t start, std::string_view text, const Needle& needle);

// True when `needle` occurs anywhere in `text`, in the needle's case mode.
bool Contains(std::string_view text, const Needle& needle);

// The work of SameTextNoCase, for two texts of the same length.
bool SameBytesNoCase(std::string_view a, std::string_view b);
// Inline, as most texts compared differ in length and are told apart here.
inline bool SameTextNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && SameBytesNoCase(a, b);
}
inline bool SameTextExact(std::string_view a, std::string_view b) { return a == b; }  // inlined: called per line

// True when `name` ends in `extension`, without regard to case, after at least
// one byte of its own: "kfm.DEF" has ".def", ".def" alone has not.
bool HasExtensionNoCase(std::string_view name, std::string_view extension);

// `text` with the ASCII letters A-Z in lower case; every other byte as it is.
std::string LowerAscii(std::string_view text);

// Replaces the first or every non-overlapping occurrence of `find`, searching
// from the start; inserted text is written as given and never searched again.
// Leaves `text` untouched (and allocates nothing) when `find` does not occur.
// Returns whether anything was replaced.
bool ReplaceText(std::string& text, std::string_view find, std::string_view replacement, Count count, CaseMode mode);
bool ReplaceText(std::string& text, const Needle& find, std::string_view replacement, Count count);
// The same with the search starting at `start` (1-based): what stands before it is left as it is.
bool ReplaceText(std::string& text, std::size_t start, const Needle& find, std::string_view replacement, Count count);

// `pattern` with each "{}" replaced by the next of `arguments`, in order; a "{}"
// past the last argument is left out.
std::string FillHoles(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Every run of blanks (U+0020) becomes one blank, as replacing two blanks by
// one until none are left would do, in one pass.
void CollapseBlankRuns(std::string& text);

}  // namespace quindral::text
