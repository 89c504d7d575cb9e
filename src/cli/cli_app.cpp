#include "cli/cli_app.hpp"

#include <algorithm>
#include <memory>
#include <thread>

#include <CLI/CLI.hpp>

#include "cli/commands.hpp"
#include "cli/folder_identity.hpp"
#include "cli/help_formatter.hpp"
#include "cli/usage_error.hpp"

namespace quindral::cli {
namespace {

constexpr const char* kExitCodes =
    "Códigos de saída: 0 tudo convertido (ou nada a fazer); 1 alguma pasta falhou ou foi recusada\n"
    "(as outras são tratadas assim mesmo); 2 erro de uso.";
constexpr const char* kRestoreExitCodes =
    "Códigos de saída: 0 tudo restaurado (ou, com --original, já como os originais); 1 alguma pasta\n"
    "falhou (as outras são tratadas assim mesmo); 2 erro de uso.";

constexpr const char* kCheckExitCodes =
    "Códigos de saída: 0 nenhum erro encontrado (avisos não contam); 1 algum personagem tem erros ou não\n"
    "pôde ser verificado (os outros são verificados assim mesmo); 2 erro de uso.";

CLI::App* AddSubcommand(CLI::App& app, const char* name, const char* description, const char* exitCodes) {
  CLI::App* sub = app.add_subcommand(name, description);
  sub->group("Subcomandos");
  sub->set_help_flag("-h,--help", "Mostra esta ajuda e sai");
  sub->footer(exitCodes);
  return sub;
}

constexpr const char* kEmptyFolderName = "o nome da pasta está vazio";

// Folders are checked when each is handled, so that a missing one fails alone and the others go on;
// an empty name is a mistake of the command line itself.
void AddFolders(CLI::App& sub, std::vector<std::string>& folders, const char* description) {
  sub.add_option("PASTA", folders, description)
      ->required()
      ->type_name("")
      ->check(CLI::Validator(
          [](const std::string& value) { return value.empty() ? std::string(kEmptyFolderName) : std::string(); }, ""));
}

// A whole number, greater than zero when `positive`.
CLI::Validator CountCheck(bool positive) {
  return CLI::Validator(
      [positive](std::string& value) {
        const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
        if (positive) {
          return digits && value.find_first_not_of('0') != std::string::npos
                     ? std::string()
                     : value + " não é um número inteiro maior que zero";
        }
        return digits ? std::string() : value + " não é um número inteiro";
      },
      "");
}

// The options of a command that handles many characters: its quiet and JSON outputs exclude each other.
struct CollectionFlags {
  std::size_t& jobs;
  bool& quiet;
  bool& json;
};
struct CollectionTexts {
  const char* jobs;
  const char* quiet;
};
struct CollectionOptions {
  CLI::Option* quiet;
  CLI::Option* json;
};

CollectionOptions AddCollectionOptions(CLI::App& sub, const CollectionFlags& flags, const CollectionTexts& texts) {
  flags.jobs = std::max(1U, std::thread::hardware_concurrency());
  sub.add_option("-j,--jobs", flags.jobs, texts.jobs)->type_name("N")->check(CountCheck(true));
  CLI::Option* quiet = sub.add_flag("-q,--quiet", flags.quiet, texts.quiet);
  CLI::Option* json =
      sub.add_flag("--json", flags.json, "Uma linha JSON por personagem na saída, para scripts")->excludes(quiet);
  return {quiet, json};
}

const CLI::Validator kColorModes(
    [](const std::string& value) -> std::string {
      return value == "auto" || value == "always" || value == "never" ? "" : value + " (use auto, always ou never)";
    },
    "");

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, bool colorOnAuto) {
  CLI::App app{"Converte para a sintaxe nova os personagens escritos para a versão antiga do motor.", kProgramName};
  app.formatter(std::make_shared<HelpFormatter>());
  app.failure_message(UsageErrorMessage);
  app.set_help_flag("-h,--help", "Mostra esta ajuda e sai");
  app.set_version_flag("--version", std::string(kProgramName) + " " + QUINDRAL_VERSION, "Mostra o nome e a versão e sai");
  app.footer(kExitCodes);
  app.require_subcommand(1);

  ConvertOptions convertOptions;
  std::string color = "auto";
  CLI::App* convert = AddSubcommand(app, "convert", "Copia os arquivos de cada pasta para Backup/ e os converte", kExitCodes);
  AddFolders(*convert, convertOptions.folders, "Pasta do personagem (com --recursive, pasta onde procurar)");
  CLI::Option* dryRun =
      convert->add_flag("--dry-run", convertOptions.dryRun, "Mostra o que mudaria (as linhas alteradas) sem gravar nada");
  CLI::Option* patch =
      convert->add_flag("--patch", convertOptions.patch,
                        "Um patch exato para `patch -p1`, com as linhas novas em CR LF: o de uma pasta se\n"
                        "aplica dentro dela; o de várias, na pasta que as contém")
          ->needs(dryRun);
  CLI::Option* context =
      convert->add_option("-U,--unified", convertOptions.context, "Linhas de contexto em volta de cada mudança (padrão: 3)")
          ->type_name("N")
          ->check(CountCheck(false))
          ->needs(dryRun);
  CLI::Option* ignoreSpace =
      convert
          ->add_flag("-b,--ignore-space-change", convertOptions.ignoreSpaceChange,
                     "Oculta as linhas que só mudam espaços e diz quantas são")
          ->needs(dryRun)
          ->excludes(patch);
  convert->add_option("--color", color, "Cores na prévia: auto (só num terminal), always ou never")
      ->type_name("QUANDO")
      ->check(kColorModes);
  CLI::Option* force =
      convert->add_flag("--force", convertOptions.force,
                        "Converte também um personagem já convertido: converter de novo troca de volta\n"
                        "as ações 5051 e 5060 e acrescenta outra linha de versão");
  convert
      ->add_option("-o,--output", convertOptions.output,
                   "Grava o personagem convertido em DESTINO/<nome da PASTA> (que não pode existir com\n"
                   "algo dentro) e não grava nada na PASTA; com --recursive, a árvore dos personagens\n"
                   "fica abaixo de DESTINO")
      ->type_name("DESTINO")
      ->check(CLI::Validator(
          [](const std::string& value) { return value.empty() ? std::string(kEmptyFolderName) : std::string(); }, ""))
      ->excludes(dryRun);
  // A destination inside a folder it converts would be written into the character, or found by the search.
  convert->callback([&convertOptions] {
    if (convertOptions.output.empty()) return;
    if (const std::string folder = FolderHolding(convertOptions.folders, convertOptions.output); !folder.empty()) {
      throw CLI::ValidationError("--output", convertOptions.output + " fica dentro de " + folder);
    }
  });
  convert->add_flag("-r,--recursive", convertOptions.recursive,
                    "Converte cada pasta de personagem (com arquivo .def) dentro de cada PASTA");
  convert->add_flag("--skip-converted", convertOptions.skipConverted,
                    "Deixa de fora, sem contar como recusado, o personagem já convertido\n"
                    "ou que já usa a sintaxe nova")
      ->excludes(force);
  const CollectionOptions convertCollection =
      AddCollectionOptions(*convert, {convertOptions.jobs, convertOptions.quiet, convertOptions.json},
                           {"Quantos personagens converter ao mesmo tempo (padrão: um por núcleo)", "Mostra só os erros"});
  convertCollection.quiet->excludes(dryRun);
  convertCollection.json->excludes(patch)->excludes(context)->excludes(ignoreSpace);

  CheckOptions checkOptions;
  CLI::App* check = AddSubcommand(
      app, "check", "Lista os problemas que impediriam o motor de carregar cada personagem, sem gravar nada",
      kCheckExitCodes);
  AddFolders(*check, checkOptions.folders, "Pasta do personagem (com --recursive, pasta onde procurar)");
  check->add_flag("-r,--recursive", checkOptions.recursive,
                  "Verifica cada pasta de personagem (com arquivo .def) dentro de cada PASTA");
  AddCollectionOptions(*check, {checkOptions.jobs, checkOptions.quiet, checkOptions.json},
                       {"Quantos personagens verificar ao mesmo tempo (padrão: um por núcleo)",
                        "Mostra só os erros encontrados (sem avisos nem resumo)"});

  RestoreOptions restoreOptions;
  CLI::App* restore =
      AddSubcommand(app, "restore", "Desfaz a última conversão de cada pasta com as cópias guardadas em Backup/",
                    kRestoreExitCodes);
  AddFolders(*restore, restoreOptions.folders, "Pasta do personagem");
  CLI::Option* original = restore->add_flag("--original", restoreOptions.original,
                                            "Volta a antes da primeira conversão (desfaz todas)");
  CLI::Option* list =
      restore->add_flag("--list", restoreOptions.list, "Mostra as gerações guardadas em Backup/, sem restaurar nada")
          ->excludes(original);
  restore->add_flag("--json", restoreOptions.json, "Uma linha JSON por pasta na saída, para scripts")->excludes(list);

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // the order CLI11 expects
  try {
    app.parse(reversed);
  } catch (const CLI::CallForVersion&) {
    out << app.version() << '\n';
    return kExitSuccess;
  } catch (const CLI::ParseError& e) {
    // Help goes to `out`; a usage error to `err`, worded by UsageErrorMessage.
    const int code = app.exit(e, out, err);
    return code == 0 ? kExitSuccess : kExitUsage;
  }
  convertOptions.color = color == "always" || (color == "auto" && colorOnAuto);
  // A folder named twice, however written, is handled once: a second restore would undo one more conversion,
  // a second check would list its findings twice.
  convertOptions.folders = Distinct(convertOptions.folders);
  checkOptions.folders = Distinct(checkOptions.folders);
  restoreOptions.folders = Distinct(restoreOptions.folders);
  if (convert->parsed()) return ConvertCommand(convertOptions, out, err);
  if (check->parsed()) return CheckCommand(checkOptions, out, err);
  if (restore->parsed()) return RestoreCommand(restoreOptions, out, err);
  return kExitUsage;
}

}  // namespace quindral::cli
