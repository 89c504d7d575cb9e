#include "cli/usage_error.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cli/cli_text.hpp"
#include "cli/cli_words.hpp"

namespace quindral::cli {
namespace {
using words::Language;
using words::Say;

// The subcommand the arguments reached, or the program itself.
const CLI::App* Reached(const CLI::App* app) {
  while (!app->get_subcommands().empty()) app = app->get_subcommands().front();
  return app;
}

std::string CommandLine(const CLI::App* app) {
  return app->get_parent() == nullptr ? app->get_name() : CommandLine(app->get_parent()) + " " + app->get_name();
}

// The option of the reached subcommand that the error names, the longest name found in its text.
std::string NamedOption(Language language, const CLI::App* app, const CLI::Error& error) {
  const std::string what = error.what();
  std::string named;
  for (const CLI::Option* option : Reached(app)->get_options()) {
    const std::string name = option->get_name();
    if (name.size() > named.size() && what.find(name) != std::string::npos) named = name;
  }
  return named.empty() ? Say(language, kAnOption) : named;
}

// What a failed check of a value says: the text after "NAME: ", which the checks of this program word.
std::string CheckMessage(const CLI::Error& error) {
  const std::string what = error.what();
  const std::size_t colon = what.find(": ");
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Edits (a letter added, removed, changed, or two next to each other swapped) that turn `a` into `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

std::string_view WithoutDashes(std::string_view word) {
  word.remove_prefix(std::min(word.find_first_not_of('-'), word.size()));
  return word.substr(0, word.find('='));
}

// The name among `names` that `word` most likely misspells ("--dryrun": "--dry-run"), or empty when
// none is near enough: at most two edits, and fewer than half the letters of the word.
std::string NearestName(std::string_view word, const std::vector<std::string>& names) {
  const std::string_view letters = WithoutDashes(word);
  std::string nearest;
  std::size_t best = 3;
  for (const std::string& name : names) {
    const std::size_t distance = EditDistance(letters, WithoutDashes(name));
    if (distance < best && 2 * distance < letters.size()) {
      best = distance;
      nearest = name;
    }
  }
  return nearest;
}

// The long option names of `app` and, for the program itself, its subcommands: what a word may misspell.
std::vector<std::string> NamesOf(const CLI::App* app) {
  std::vector<std::string> names;
  for (const CLI::App* sub : app->get_subcommands([](const CLI::App*) { return true; })) {
    names.push_back(sub->get_name());
  }
  for (const CLI::Option* option : app->get_options()) {
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
  }
  return names;
}

// Words not understood, with the name the first near one most likely misspells. On the program
// itself a first word that is no option was meant as a subcommand.
std::string Unexpected(Language language, const CLI::App* app, const std::vector<std::string>& words) {
  const CLI::App* reached = Reached(app);
  const bool subcommandWanted = reached == app && !words.front().starts_with('-');
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  std::string text = subcommandWanted    ? Say(language, kUnknownSubcommand, {words.front()})
                     : words.size() == 1 ? Say(language, kUnexpectedArgument, {words.front()})
                                         : Say(language, kUnexpectedArguments, {joined});
  const std::vector<std::string> names = NamesOf(reached);
  for (std::size_t k = 0; k < (subcommandWanted ? 1 : words.size()); ++k) {
    if (const std::string nearest = NearestName(words[k], names); !nearest.empty()) {
      return Say(language, kDidYouMean, {text, nearest});
    }
  }
  return text;
}

std::string Missing(Language language, const CLI::App* app) {
  if (app->get_subcommands().empty()) {
    std::vector<std::string> names;
    for (const CLI::App* sub : app->get_subcommands([](const CLI::App*) { return true; })) {
      names.push_back(sub->get_name());
    }
    if (!names.empty()) return Say(language, kMissingSubcommand, {words::Listed(language, names, kOr)});
  }
  const CLI::App* reached = Reached(app);
  for (const CLI::Option* option :
       reached->get_options([](const CLI::Option* o) { return o->get_required() && o->count() == 0; })) {
    return Say(language, kMissingRequired, {option->get_name()});
  }
  return Say(language, kMissingSomeRequired);
}

// A pair of options given together where one needs or excludes the other.
std::string Conflict(Language language, const CLI::App* app, bool needs) {
  for (const CLI::Option* option : Reached(app)->get_options([](const CLI::Option* o) { return o->count() > 0; })) {
    for (const CLI::Option* other : needs ? option->get_needs() : option->get_excludes()) {
      if (needs && other->count() == 0) return Say(language, kOnlyWith, {option->get_name(), other->get_name()});
      if (!needs && other->count() > 0) return Say(language, kNotWith, {option->get_name(), other->get_name()});
    }
  }
  return Say(language, needs ? kSomeNeeded : kSomeExcluded);
}

std::string Problem(Language language, const CLI::App* app, const CLI::Error& error) {
  // A word not understood comes first: with it, the rest of the line may mean something else.
  const std::vector<std::string> extras = app->remaining(true);
  if (!extras.empty()) return Unexpected(language, app, extras);
  const std::string kind = error.get_name();
  if (kind == "RequiredError") return Missing(language, app);
  if (kind == "RequiresError") return Conflict(language, app, true);
  if (kind == "ExcludesError") return Conflict(language, app, false);
  if (kind == "ValidationError") {
    // A folder's check says what is wrong with it in words of its own.
    const std::string option = NamedOption(language, app, error);
    const CLI::Option* checked = Reached(app)->get_option_no_throw(option);
    if (checked != nullptr && checked->get_positional()) return CheckMessage(error);
    return Say(language, kInvalidValue, {option, CheckMessage(error)});
  }
  if (kind == "ArgumentMismatch") {
    const std::string option = NamedOption(language, app, error);
    const CLI::Option* given = Reached(app)->get_option_no_throw(option);
    return Say(language, given != nullptr && given->results().empty() ? kMissingValue : kTooManyValues, {option});
  }
  if (kind == "ConversionError") return Say(language, kValueNotUnderstood, {NamedOption(language, app, error)});
  return Say(language, kNotUnderstood);
}

}  // namespace

std::string UsageErrorMessage(Language language, const CLI::App* app, const CLI::Error& error) {
  return ErrorLine(Problem(language, app, error)) + Say(language, kUseHelp, {CommandLine(Reached(app))}) + "\n";
}

}  // namespace quindral::cli
