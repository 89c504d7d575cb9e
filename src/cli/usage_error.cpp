#include "cli/usage_error.hpp"

#include "cli/cli_text.hpp"

namespace quindral::cli {
namespace {

// The subcommand the arguments reached, or the program itself.
const CLI::App* Reached(const CLI::App* app) {
  while (!app->get_subcommands().empty()) app = app->get_subcommands().front();
  return app;
}

std::string CommandLine(const CLI::App* app) {
  return app->get_parent() == nullptr ? app->get_name() : CommandLine(app->get_parent()) + " " + app->get_name();
}

std::string Joined(const std::vector<std::string>& words, const char* separator) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : separator) + word;
  return text;
}

// The option of the reached subcommand that the error names, the longest name found in its text.
std::string NamedOption(const CLI::App* app, const CLI::Error& error) {
  const std::string what = error.what();
  std::string named;
  for (const CLI::Option* option : Reached(app)->get_options()) {
    const std::string name = option->get_name();
    if (name.size() > named.size() && what.find(name) != std::string::npos) named = name;
  }
  return named.empty() ? "uma opção" : named;
}

// What a failed check of a value says: the text after "NAME: ", which the checks of this program word.
std::string CheckMessage(const CLI::Error& error) {
  const std::string what = error.what();
  const std::size_t colon = what.find(": ");
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

std::string Unexpected(const std::vector<std::string>& words) {
  return (words.size() == 1 ? "argumento não esperado: " : "argumentos não esperados: ") + Joined(words, " ");
}

std::string Missing(const CLI::App* app) {
  if (app->get_subcommands().empty()) {
    std::vector<std::string> names;
    for (const CLI::App* sub : app->get_subcommands([](const CLI::App*) { return true; })) {
      names.push_back(sub->get_name());
    }
    if (!names.empty()) {
      const std::string last = names.back();
      names.pop_back();
      return "falta o subcomando (" + (names.empty() ? "" : Joined(names, ", ") + " ou ") + last + ")";
    }
  }
  const CLI::App* reached = Reached(app);
  for (const CLI::Option* option :
       reached->get_options([](const CLI::Option* o) { return o->get_required() && o->count() == 0; })) {
    return "falta o argumento obrigatório " + option->get_name();
  }
  return "falta um argumento obrigatório";
}

// A pair of options given together where one needs or excludes the other.
std::string Conflict(const CLI::App* app, bool needs) {
  for (const CLI::Option* option : Reached(app)->get_options([](const CLI::Option* o) { return o->count() > 0; })) {
    for (const CLI::Option* other : needs ? option->get_needs() : option->get_excludes()) {
      if (needs && other->count() == 0) return option->get_name() + " só vale junto com " + other->get_name();
      if (!needs && other->count() > 0) return option->get_name() + " não vale junto com " + other->get_name();
    }
  }
  return needs ? "falta uma opção que outra requer" : "há opções que não valem juntas";
}

std::string Problem(const CLI::App* app, const CLI::Error& error) {
  // A word not understood comes first: with it, the rest of the line may mean something else.
  const std::vector<std::string> extras = app->remaining(true);
  if (!extras.empty()) return Unexpected(extras);
  const std::string kind = error.get_name();
  if (kind == "RequiredError") return Missing(app);
  if (kind == "RequiresError") return Conflict(app, true);
  if (kind == "ExcludesError") return Conflict(app, false);
  if (kind == "ValidationError") return "valor inválido para " + NamedOption(app, error) + ": " + CheckMessage(error);
  if (kind == "ArgumentMismatch") {
    const std::string option = NamedOption(app, error);
    const CLI::Option* given = Reached(app)->get_option_no_throw(option);
    return given != nullptr && given->results().empty() ? "falta o valor de " + option
                                                        : "valores demais para " + option;
  }
  if (kind == "ConversionError") return "valor não entendido para " + NamedOption(app, error);
  return "linha de comando não entendida";
}

}  // namespace

std::string UsageErrorMessage(const CLI::App* app, const CLI::Error& error) {
  return ErrorLine(Problem(app, error)) + "Use " + CommandLine(Reached(app)) + " --help para ver as opções.\n";
}

}  // namespace quindral::cli
