/*
 * Lets CLI11 lay out the help while replacing the parts that carry words. The constructor fills
 * CLI11's label table, and get_label later looks up headings, value names and the required mark in
 * it. For an option, make_option puts the name and make_option_opts on the left and
 * make_option_desc in the column beside them, where needed and excluded options become a note in
 * parentheses.
 */
#include "cli/help_formatter.hpp"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/help_words.hpp"

namespace quindral::cli {
namespace {

// "--json", "--json e --quiet", "--json, --patch e --quiet" (with `last` kNor: "--json nem --quiet").
std::string NamesOf(words::Language language, const std::set<CLI::Option*>& options, const words::Phrase& last) {
  std::vector<std::string> names;
  names.reserve(options.size());
  for (const CLI::Option* option : options) names.push_back(option->get_name());
  // The set is ordered by pointer, which can differ between runs; sorting by name gives a stable
  // text.
  std::sort(names.begin(), names.end());
  return words::Listed(language, names, last);
}

}  // namespace

HelpFormatter::HelpFormatter(words::Language language) : language_(language) {
  // The keys must match the strings CLI11 looks up, because get_label returns a key without a
  // label unchanged, which would leave that word in English.
  for (const HelpLabel& shown : kHelpLabels) label(shown.cli11, std::string(shown.shown.In(language)));
}

std::string HelpFormatter::make_group(std::string group, bool isPositional,
                                      std::vector<const CLI::Option*> options) const {
  return CLI::Formatter::make_group(get_label(group), isPositional, std::move(options));
}

std::string HelpFormatter::make_option(const CLI::Option* option, bool isPositional) const {
  const std::string left = make_option_name(option, isPositional) + make_option_opts(option);
  // UTF-8 continuation bytes take no column of their own.
  const auto continuations = std::count_if(left.begin(), left.end(), [](char c) { return (c & 0xC0) == 0x80; });
  std::ostringstream out;
  // format_help pads by bytes, so the column widens by one for each continuation byte: "vídeo" is
  // 5 characters in 6 bytes and gets one extra.
  CLI::detail::format_help(out, left, make_option_desc(option), column_width_ + continuations);
  return out.str();
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
  std::string opts;
  // A type size of 0 marks a flag: it takes no value, and the return also skips the required mark.
  if (option->get_type_size() == 0) return opts;
  if (!option->get_type_name().empty()) opts += " " + get_label(option->get_type_name());
  // CLI11 uses this maximum for an option without an upper limit on its values.
  if (option->get_expected_max() == CLI::detail::expected_max_vector_size) opts += " ...";
  if (option->get_required()) opts += " " + get_label("REQUIRED");
  return opts;
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
  std::string notes;
  if (!option->get_needs().empty()) {
    // Needed options are joined with kAnd because all of them must be present; excluded ones below
    // take kNor because each alone is barred.
    notes += words::Say(language_, kOnlyWithNote, {NamesOf(language_, option->get_needs(), kAnd)});
  }
  if (!option->get_excludes().empty()) {
    notes += (notes.empty() ? "" : "; ") +
             words::Say(language_, kNotWithNote, {NamesOf(language_, option->get_excludes(), kNor)});
  }
  return notes.empty() ? option->get_description() : option->get_description() + "\n(" + notes + ")";
}

std::string HelpFormatter::make_description(const CLI::App* app) const {
  const std::string description = app->get_description();
  // An empty description gets no line break, which would otherwise leave a blank line in the help.
  return description.empty() ? description : description + "\n";
}

}  // namespace quindral::cli
