#include "cli/cli_app.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <thread>

#include "cli/commands.hpp"

namespace quindral::cli {

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  CLI::App app{"Converte personagens escritos para a versão antiga do motor para a sintaxe nova.", kProgramName};
  app.set_help_flag("-h,--help", "Mostra esta ajuda e sai");
  app.set_version_flag("--version", std::string(kProgramName) + " " + QUINDRAL_VERSION, "Mostra a versão e sai");
  app.require_subcommand(1);

  ConvertOptions convertOptions;
  CLI::App* convert = app.add_subcommand("convert", "Copia os arquivos de cada pasta para Backup/ e os converte");
  convert->set_help_flag("-h,--help", "Mostra esta ajuda e sai");
  convert->add_option("FOLDER", convertOptions.folders, "Pasta do personagem")->required()->check(CLI::ExistingDirectory);
  convert->add_flag("--dry-run", convertOptions.dryRun, "Mostra o que mudaria (diff unificado) sem gravar nada");
  convert->add_flag("--force", convertOptions.force, "Converte também um personagem já convertido");
  convert->add_flag("-r,--recursive", convertOptions.recursive,
                    "Converte cada pasta de personagem (com arquivo .def) dentro de cada FOLDER");
  convertOptions.jobs = std::max(1U, std::thread::hardware_concurrency());
  convert->add_option("-j,--jobs", convertOptions.jobs, "Quantos personagens converter ao mesmo tempo (padrão: um por núcleo)")
      ->check(CLI::PositiveNumber);

  std::vector<std::string> restoreFolders;
  CLI::App* restore = app.add_subcommand("restore", "Devolve a cada arquivo a cópia mais recente guardada em Backup/");
  restore->set_help_flag("-h,--help", "Mostra esta ajuda e sai");
  restore->add_option("FOLDER", restoreFolders, "Pasta do personagem")->required()->check(CLI::ExistingDirectory);

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // the order CLI11 expects
  try {
    app.parse(reversed);
  } catch (const CLI::CallForVersion&) {
    out << app.version() << '\n';
    return kExitSuccess;
  } catch (const CLI::Success& e) {  // --help, for the program or a subcommand
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    err << kProgramName << ": " << e.what() << '\n' << "Use --help para ver as opções.\n";
    return kExitUsage;
  }
  if (convert->parsed()) return ConvertCommand(convertOptions, out, err);
  if (restore->parsed()) return RestoreCommand(restoreFolders, out, err);
  return kExitUsage;
}

}  // namespace quindral::cli
