// The help screens in the user's language: CLI11's layout with its headings and labels translated.
#pragma once

#include <CLI/CLI.hpp>

#include "words/language.hpp"

namespace quindral::cli {

class HelpFormatter : public CLI::Formatter {
 public:
  explicit HelpFormatter(words::Language language);

  // Every heading, the options' group included, goes through the labels.
  std::string make_group(std::string group, bool isPositional, std::vector<const CLI::Option*> options) const override;
  // Aligned by characters, not bytes, so that accented labels keep the columns straight.
  std::string make_option(const CLI::Option* option, bool isPositional) const override;
  // The value's name and "obrigatório" only: what an option needs or excludes goes with its description.
  std::string make_option_opts(const CLI::Option* option) const override;
  // The description, then a line "(só com --dry-run; não vale com --json)" when the option needs or excludes others.
  std::string make_option_desc(const CLI::Option* option) const override;
  // The description alone: CLI11 would add English words for a required subcommand.
  std::string make_description(const CLI::App* app) const override;

 private:
  words::Language language_;
};

}  // namespace quindral::cli
