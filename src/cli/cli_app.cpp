#include "cli/cli_app.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "conversion/conversion_run.hpp"

namespace quindral::cli {
namespace {

constexpr const char* kProgram = "quindral-cli";

// Converts each folder in turn; a failing folder is reported and the others still run.
int Convert(const std::vector<std::string>& folders, std::ostream& out, std::ostream& err) {
  int exitCode = kExitSuccess;
  for (const std::string& folder : folders) {
    auto outcome = conversion::RunConversion(folder);
    if (!outcome) {
      err << kProgram << ": " << outcome.failure().Describe() << '\n';
      exitCode = kExitFailure;
      continue;
    }
    out << conversion::CompletionMessage(folder) << '\n';
  }
  return exitCode;
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  CLI::App app{"Converte personagens escritos para a versão antiga do motor para a sintaxe nova.", kProgram};
  app.set_help_flag("-h,--help", "Mostra esta ajuda e sai");
  app.set_version_flag("--version", std::string(kProgram) + " " + QUINDRAL_VERSION, "Mostra a versão e sai");
  app.require_subcommand(1);

  std::vector<std::string> folders;
  CLI::App* convert = app.add_subcommand("convert", "Copia os arquivos de cada pasta para Backup/ e os converte");
  convert->set_help_flag("-h,--help", "Mostra esta ajuda e sai");
  convert->add_option("FOLDER", folders, "Pasta do personagem")->required()->check(CLI::ExistingDirectory);

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForVersion&) {
    out << app.version() << '\n';
    return kExitSuccess;
  } catch (const CLI::Success& e) {  // --help, for the program or a subcommand
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    err << kProgram << ": " << e.what() << '\n' << "Use --help para ver as opções.\n";
    return kExitUsage;
  }
  if (convert->parsed()) return Convert(folders, out, err);
  return kExitUsage;
}

}  // namespace quindral::cli
