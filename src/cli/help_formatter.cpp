#include "cli/help_formatter.hpp"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

namespace quindral::cli {
namespace {

// CLI11's own words in its help screens, and how they read here.
constexpr std::array<std::pair<const char*, const char*>, 11> kLabels{{
    {"Usage", "Uso"},
    {"OPTIONS", "OPÇÕES"},
    {"SUBCOMMAND", "SUBCOMANDO"},
    {"SUBCOMMANDS", "SUBCOMANDOS"},
    {"Positionals", "Argumentos"},
    {"Options", "Opções"},
    {"REQUIRED", "obrigatório"},
    {"TEXT", "TEXTO"},
    {"Needs", "requer"},
    {"Excludes", "exclui"},
    {"Env", "variável"},
}};

}  // namespace

HelpFormatter::HelpFormatter() {
  for (const auto& [word, translation] : kLabels) label(word, translation);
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
  CLI::detail::format_help(out, left, make_option_desc(option), column_width_ + continuations);
  return out.str();
}

std::string HelpFormatter::make_description(const CLI::App* app) const {
  const std::string description = app->get_description();
  return description.empty() ? description : description + "\n";
}

}  // namespace quindral::cli
