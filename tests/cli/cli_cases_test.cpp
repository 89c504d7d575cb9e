// quindral-cli as a user meets it: each row runs the program in a fresh copy of
// a few folders, named as a user in their parent folder would name them, and
// checks stdout, stderr and the exit code exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_app.hpp"
#include "cli_folders.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::cli;
using namespace quindral::testing;

// Ends the help of both the program and convert, while check and restore describe their codes in
// their own words. It must stay above those two strings: strings at namespace scope are
// constructed in the order of their definitions within a file, and appending this one before its
// construction would be undefined behavior.
const std::string kExitCodes =
    "Códigos de saída: 0 tudo convertido (ou nada a fazer); 1 alguma pasta falhou ou foi recusada\n"
    "(as outras são tratadas assim mesmo); 2 erro de uso.\n";

// Compared character by character, so the blanks that align the descriptions count too. Each
// subcommand's description is also the sentence that opens its own help below, so a new wording
// has to be entered in both places. Adjacent literals are joined before the plus is applied, and
// only a written line end breaks the output: the description of check is split in the source but
// is a single line of output.
const std::string kHelp =
    "Converte para a sintaxe nova os personagens escritos para a versão antiga do motor.\n"
    "Uso: quindral-cli [OPÇÕES] SUBCOMANDO\n"
    "\n"
    "Opções:\n"
    "  -h,--help                   Mostra esta ajuda e sai\n"
    "  --version                   Mostra o nome e a versão e sai\n"
    "\n"
    "Subcomandos:\n"
    "  convert                     Copia os arquivos de cada pasta para Backup/ e os converte\n"
    "  check                       Lista os problemas que impediriam o motor de carregar cada personagem, sem gravar "
    "nada\n"
    "  restore                     Desfaz a última conversão de cada pasta com as cópias guardadas em Backup/\n"
    "\n" +
    kExitCodes;

// The exclusions in parentheses come in pairs: --patch names --json and --json names --patch, so a
// new one changes two entries. Needing --dry-run is stated only under the dependent options,
// --patch, --unified and --ignore-space-change. With -r only folders with a .def file are found,
// which is why the table converts m/cr, for its cr.cmd, when the folder is named directly, but
// finds no character with -r m/cr.
const std::string kConvertHelp =
    "Copia os arquivos de cada pasta para Backup/ e os converte\n"
    "Uso: quindral-cli convert [OPÇÕES] PASTA...\n"
    "\n"
    "Argumentos:\n"
    "  PASTA ... obrigatório       Pasta do personagem (com --recursive, pasta onde procurar)\n"
    "\n"
    "Opções:\n"
    "  -h,--help                   Mostra esta ajuda e sai\n"
    "  --dry-run                   Mostra o que mudaria (as linhas alteradas) sem gravar nada\n"
    "                              (não vale com --output nem --quiet)\n"
    "  --patch                     Um patch exato para `patch -p1`, com as linhas novas em CR LF: o de uma pasta se\n"
    "                              aplica dentro dela; o de várias, na pasta que as contém\n"
    "                              (só com --dry-run; não vale com --ignore-space-change nem --json)\n"
    "  -U,--unified N              Linhas de contexto em volta de cada mudança (padrão: 3)\n"
    "                              (só com --dry-run; não vale com --json)\n"
    "  -b,--ignore-space-change    Oculta as linhas que só mudam espaços e diz quantas são\n"
    "                              (só com --dry-run; não vale com --json nem --patch)\n"
    "  --color QUANDO              Cores na prévia: auto (só num terminal), always ou never\n"
    "  --force                     Converte também um personagem já convertido: converter de novo troca de volta\n"
    "                              as ações 5051 e 5060 e acrescenta outra linha de versão\n"
    "                              (não vale com --skip-converted)\n"
    "  -o,--output DESTINO         Grava o personagem convertido em DESTINO/<nome da PASTA> (que não pode existir com\n"
    "                              algo dentro) e não grava nada na PASTA; com --recursive, a árvore dos personagens\n"
    "                              fica abaixo de DESTINO\n"
    "                              (não vale com --dry-run)\n"
    "  -r,--recursive              Converte cada pasta de personagem (com arquivo .def) dentro de cada PASTA\n"
    "  --skip-converted            Deixa de fora, sem contar como recusado, o personagem já convertido\n"
    "                              ou que já usa a sintaxe nova\n"
    "                              (não vale com --force)\n"
    "  -j,--jobs N                 Quantos personagens converter ao mesmo tempo (padrão: um por núcleo)\n"
    "  -q,--quiet                  Mostra só os erros\n"
    "                              (não vale com --dry-run nem --json)\n"
    "  --json                      Uma linha JSON por personagem na saída, para scripts\n"
    "                              (não vale com --ignore-space-change, --patch, --quiet nem --unified)\n"
    "\n" +
    kExitCodes;

// Code 1 covers both a character with errors and one that could not be checked. Warnings leave the
// code at 0, so a script cannot learn of them from the exit code. An option of convert that is not
// listed here, such as --dry-run, is rejected as an unexpected argument.
const std::string kCheckHelp =
    "Lista os problemas que impediriam o motor de carregar cada personagem, sem gravar nada\n"
    "Uso: quindral-cli check [OPÇÕES] PASTA...\n"
    "\n"
    "Argumentos:\n"
    "  PASTA ... obrigatório       Pasta do personagem (com --recursive, pasta onde procurar)\n"
    "\n"
    "Opções:\n"
    "  -h,--help                   Mostra esta ajuda e sai\n"
    "  -r,--recursive              Verifica cada pasta de personagem (com arquivo .def) dentro de cada PASTA\n"
    "  -j,--jobs N                 Quantos personagens verificar ao mesmo tempo (padrão: um por núcleo)\n"
    "  -q,--quiet                  Mostra só os erros encontrados (sem avisos nem resumo)\n"
    "                              (não vale com --json)\n"
    "  --json                      Uma linha JSON por personagem na saída, para scripts\n"
    "                              (não vale com --quiet)\n"
    "\n"
    "Códigos de saída: 0 nenhum erro encontrado (avisos não contam); 1 algum personagem tem erros ou não\n"
    "pôde ser verificado (os outros são verificados assim mesmo); 2 erro de uso.\n";

// There is no --recursive here, so each folder has to be named. --list excludes both other
// options, while --json and --original can be combined, as a row for u/same does. A folder without
// copies is a failure when a restore is asked for; with --list the same sentence goes to stdout
// with code 0.
const std::string kRestoreHelp =
    "Desfaz a última conversão de cada pasta com as cópias guardadas em Backup/\n"
    "Uso: quindral-cli restore [OPÇÕES] PASTA...\n"
    "\n"
    "Argumentos:\n"
    "  PASTA ... obrigatório       Pasta do personagem\n"
    "\n"
    "Opções:\n"
    "  -h,--help                   Mostra esta ajuda e sai\n"
    "  --original                  Volta a antes da primeira conversão (desfaz todas)\n"
    "                              (não vale com --list)\n"
    "  --list                      Mostra as gerações guardadas em Backup/, sem restaurar nada\n"
    "                              (não vale com --json nem --original)\n"
    "  --json                      Uma linha JSON por pasta na saída, para scripts\n"
    "                              (não vale com --list)\n"
    "\n"
    "Códigos de saída: 0 tudo restaurado (ou, com --original, já como os originais); 1 alguma pasta\n"
    "falhou (as outras são tratadas assim mesmo); 2 erro de uso.\n";

// Gives the whole of stderr for a usage error: the problem, then where to find the options. The
// default command fits errors found before a subcommand is known; after that the caller passes it,
// so UsageError("x", "quindral-cli check") gives "quindral-cli: x" and then "Use quindral-cli
// check --help para ver as opções." The first line keeps the bare program name either way.
std::string UsageError(const std::string& problem, const std::string& command = "quindral-cli") {
  return "quindral-cli: " + problem + "\nUse " + command + " --help para ver as opções.\n";
}

// The counts have to agree: three files with one changed line each give the 3 in the first line.
// Files come in the order .def, .air, .cns, which is not alphabetical. The folder reads m/hero
// even when it was passed as m/hero/. In a batch of several characters a summary follows this
// text.
const std::string kHeroConverted =
    "m/hero: 3 arquivos convertidos, 3 linhas alteradas; cópias em m/hero/Backup\n"
    "  hero.def: 1 linha alterada\n"
    "  hero.air: 1 linha alterada\n"
    "  hero.cns: 1 linha alterada\n"
    "  verificação: 0 erros, 0 avisos\n";
// Goes to stderr with kExitFailure, also under --quiet, in a preview and with --output. Two
// options change the outcome for the same folder: --force converts it, and --skip-converted
// reports it on stdout as skipped, with kExitSuccess.
const std::string kDoneRefused =
    "quindral-cli: m/done: este personagem já foi convertido; use --force para converter de novo\n";

// Expected from convert and check, with or without -r, and from restore; --force does not lift it.
// The trailing slash of k/kept/Backup/ is dropped in the message. A search that starts higher up,
// at k, gives no such refusal: it passes over the Backup folder and reports k/kept alone.
const std::string kCopiesRefused =
    "quindral-cli: k/kept/Backup: é a pasta de cópias de um personagem; converta a pasta do personagem\n";

// One run of the program and everything it must produce. Rows fill the fields by position, so a
// field added in the middle would shift the values of each row. A row has a batch summary only
// when more than one distinct character was handled: m/hero named four ways is converted once, and
// its output ends without one.
struct CliCase {
  const char* what;
  // What follows the program name, already split as a shell would do it. Blanks and empty
  // arguments therefore survive: "k/kept/Backup/2026-12-24 12-52-23 conversão" is one path, and ""
  // is a folder name that is empty rather than missing, which is a usage error.
  std::vector<std::string> arguments;
  // One failed or refused folder is enough for kExitFailure, even when the others were converted
  // or checked. kExitUsage means that the command line itself was rejected.
  int exitCode;
  // Empty in each row with kExitUsage: when an empty name follows m/hero, not even the good folder
  // is reported.
  std::string out;
  // Takes failures, refusals and warnings. Text here does not imply a failure code: the folder
  // named odd.cmd gives a warning, also under --quiet, while the code stays kExitSuccess.
  std::string err;
};

TEST(CliCasesTest, OutputAndExitCodeOfEachCase) {
  // One case to a row, as they read best; clang-format would put each field on a line of its own.
  // clang-format off
  const CliCase cases[] = {
      {"help", {"--help"}, kExitSuccess, kHelp, ""},
      {"help of a subcommand", {"convert", "--help"}, kExitSuccess, kConvertHelp, ""},
      {"version", {"--version"}, kExitSuccess, std::string("quindral-cli ") + QUINDRAL_VERSION + "\n", ""},
      {"no subcommand", {}, kExitUsage, "", UsageError("falta o subcomando (convert, check ou restore)")},
      {"a word that is no subcommand", {"foo"}, kExitUsage, "", UsageError("subcomando desconhecido: foo")},
      {"help as a word", {"help"}, kExitUsage, "", UsageError("subcomando desconhecido: help (quis dizer --help?)")},
      {"an unknown option", {"--bogus"}, kExitUsage, "", UsageError("argumento não esperado: --bogus")},
      {"an unknown short option", {"-V"}, kExitUsage, "", UsageError("argumento não esperado: -V")},
      {"a misspelt option of a subcommand", {"convert", "--dryrun", "m/hero"}, kExitUsage, "",
       UsageError("argumento não esperado: --dryrun (quis dizer --dry-run?)", "quindral-cli convert")},
      {"no folder", {"restore"}, kExitUsage, "",
       UsageError("falta o argumento obrigatório PASTA", "quindral-cli restore")},
      {"a bad colour mode", {"convert", "--color=sometimes", "m/hero"}, kExitUsage, "",
       UsageError("valor inválido para --color: sometimes (use auto, always ou never)", "quindral-cli convert")},
      {"a colour mode missing", {"convert", "m/hero", "--color"}, kExitUsage, "",
       UsageError("falta o valor de --color", "quindral-cli convert")},
      {"a value for a flag", {"convert", "--dry-run=maybe", "m/hero"}, kExitUsage, "",
       UsageError("valor não entendido para --dry-run", "quindral-cli convert")},
      {"a patch without a dry run", {"convert", "--patch", "m/hero"}, kExitUsage, "",
       UsageError("--patch só vale junto com --dry-run", "quindral-cli convert")},
      {"quiet and json", {"convert", "--json", "-q", "m/hero"}, kExitUsage, "",
       UsageError("--quiet não vale junto com --json", "quindral-cli convert")},
      {"one folder", {"convert", "m/hero/"}, kExitSuccess, kHeroConverted, ""},
      {"a missing folder", {"convert", "m/nope"}, kExitFailure, "", "quindral-cli: m/nope: a pasta não existe\n"},
      {"a file instead of a folder", {"convert", "bad/afile.def"}, kExitFailure, "",
       "quindral-cli: bad/afile.def: não é uma pasta\n"},
      {"a missing folder to search", {"convert", "-r", "m/nope"}, kExitFailure, "",
       "quindral-cli: m/nope: a pasta não existe\n"},
      {"good and bad folders, the good ones last",
       {"convert", "m/nope", "bad/afile.def", "m/broken", "m/hero"},
       kExitFailure,
       kHeroConverted +
           "Resumo de 4 personagens: 1 convertido, 0 recusados, 3 com erro; 3 arquivos, 3 linhas alteradas\n",
       "quindral-cli: m/nope: a pasta não existe\n"
       "quindral-cli: bad/afile.def: não é uma pasta\n"
       "quindral-cli: m/broken/Backup: não foi possível usar como pasta de cópias: é um arquivo, não uma pasta\n"},
      {"a folder with no character file, counted with the errors", {"convert", "m/notes", "m/hero"}, kExitFailure,
       kHeroConverted +
           "Resumo de 2 personagens: 1 convertido, 0 recusados, 1 com erro; 3 arquivos, 3 linhas alteradas\n",
       "quindral-cli: m/notes: nenhum arquivo de personagem (.def, .air, .cns, .cmd) na pasta\n"},
      {"a converted folder alone", {"convert", "m/done"}, kExitFailure, "", kDoneRefused},
      {"a converted folder in a batch", {"convert", "-r", "m"}, kExitFailure,
       kHeroConverted +
           "Resumo de 2 personagens: 1 convertido, 1 recusado, 0 com erro; 3 arquivos, 3 linhas alteradas\n",
       kDoneRefused},
      {"a converted folder forced", {"convert", "--force", "--quiet", "m/done"}, kExitSuccess, "", ""},
      {"quiet", {"convert", "-q", "m/hero", "m/done"}, kExitFailure, "", kDoneRefused},
      {"a search that finds no character", {"convert", "-r", "m/cr"}, kExitSuccess,
       "m/cr: nenhuma pasta de personagem (com arquivo .def) encontrada\n", ""},
      {"a preview of a file with LF line ends",
       {"convert", "--dry-run", "m/hero"},
       kExitSuccess,
       "--- a/hero/hero.def\n"
       "+++ b/hero/hero.def\n"
       "@@ -1,2 +1,3 @@\n"
       " [Info]\n"
       "+mugenversion = 7, 31, 2000  ; Convertido pelo Quindral 2.0\n"
       " name = \"Hero\"\n"
       "--- a/hero/hero.air\n"
       "+++ b/hero/hero.air\n"
       "@@ -1,2 +1,2 @@\n"
       "-[Begin Action 5051]\n"
       "+[Begin Action 5060]\n"
       " 5051,0, 0,0, 5\n"
       "hero/hero.cns: os fins de linha passam a CR LF\n"
       "--- a/hero/hero.cns\n"
       "+++ b/hero/hero.cns\n"
       "@@ -1,3 +1,3 @@\n"
       " [Statedef 0]\n"
       " type = S\n"
       "-velset = 0 , 0\n"
       "+velset = 0,0\n"
       "m/hero: 3 arquivos a converter, 3 linhas alteradas; nada foi gravado\n"
       "  hero.def: 1 linha alterada\n"
       "  hero.air: 1 linha alterada\n"
       "  hero.cns: 1 linha alterada\n"
       "  verificação: 0 erros, 0 avisos\n",
       ""},
      {"a coloured preview of a file with CR line ends",
       {"convert", "--dry-run", "--color=always", "m/cr"},
       kExitSuccess,
       "cr/cr.cmd: os fins de linha passam a CR LF\n"
       "\x1b[1m--- a/cr/cr.cmd\x1b[m\n"
       "\x1b[1m+++ b/cr/cr.cmd\x1b[m\n"
       "\x1b[36m@@ -1,2 +1,2 @@\x1b[m\n"
       "\x1b[31m-x  =>  1\x1b[m\n"
       "\x1b[32m+x >= 1\x1b[m\n"
       " b = 2\n"
       "m/cr: 1 arquivo a converter, 1 linha alterada; nada foi gravado\n"
       "  cr.cmd: 1 linha alterada\n"
       "  verificação: 0 erros, 0 avisos\n",
       ""},
      {"a preview of two folders",
       {"convert", "--dry-run", "m/cr", "m/done"},
       kExitFailure,
       "cr/cr.cmd: os fins de linha passam a CR LF\n"
       "--- a/cr/cr.cmd\n"
       "+++ b/cr/cr.cmd\n"
       "@@ -1,2 +1,2 @@\n"
       "-x  =>  1\n"
       "+x >= 1\n"
       " b = 2\n"
       "m/cr: 1 arquivo a converter, 1 linha alterada; nada foi gravado\n"
       "  cr.cmd: 1 linha alterada\n"
       "  verificação: 0 erros, 0 avisos\n"
       "Prévia de 2 personagens: 1 a converter, 1 recusado, 0 com erro; 1 arquivo, 1 linha alterada; nada foi "
       "gravado\n",
       kDoneRefused},
      {"a preview of a converted folder", {"convert", "--dry-run", "m/done"}, kExitFailure, "", kDoneRefused},
      {"help of check", {"check", "--help"}, kExitSuccess, kCheckHelp, ""},
      // Into another folder: the summary names the new folder, whose findings the check gives.
      {"into another folder", {"convert", "--output", "out", "m/hero/"}, kExitSuccess,
       "m/hero: 3 arquivos convertidos, 3 linhas alteradas; personagem convertido em out/hero\n"
       "  hero.def: 1 linha alterada\n"
       "  hero.air: 1 linha alterada\n"
       "  hero.cns: 1 linha alterada\n"
       "  verificação: 0 erros, 0 avisos\n",
       ""},
      {"into another folder, a collection", {"convert", "-r", "-q", "-o", "out", "w"}, kExitSuccess, "",
       "quindral-cli: aviso: odd.cmd é uma pasta; não foi convertida\n"},
      {"into another folder in JSON Lines", {"convert", "--json", "-o", "out", "m/hero"}, kExitSuccess,
       R"({"folder":"m/hero","status":"converted","files":[{"file":"hero.def","changed":1,"kept":0},)"
       R"({"file":"hero.air","changed":1,"kept":0},{"file":"hero.cns","changed":1,"kept":0}],)"
       R"("output":"out/hero","check":{"errors":0,"warnings":0,"new":[]}})"
       "\n",
       ""},
      {"into the character's own folder", {"convert", "-o", "m", "m/hero"}, kExitFailure, "",
       "quindral-cli: m/hero: é a própria pasta do personagem\n"},
      {"into another folder, converted before", {"convert", "-o", "out", "m/done"}, kExitFailure, "", kDoneRefused},
      {"into another folder, a preview", {"convert", "--dry-run", "-o", "out", "m/hero"}, kExitUsage, "",
       UsageError("--dry-run não vale junto com --output", "quindral-cli convert")},
      {"into a folder inside the character", {"convert", "-o", "m/hero/out", "m/cr", "./m/hero"}, kExitUsage, "",
       UsageError("valor inválido para --output: m/hero/out fica dentro de ./m/hero", "quindral-cli convert")},
      {"into a collection searched", {"convert", "-r", "-o", "m/novos", "m"}, kExitUsage, "",
       UsageError("valor inválido para --output: m/novos fica dentro de m", "quindral-cli convert")},
      {"into a folder with no name", {"convert", "-o", "", "m/hero"}, kExitUsage, "",
       UsageError("valor inválido para --output: o nome da pasta está vazio", "quindral-cli convert")},
      {"help of restore", {"restore", "--help"}, kExitSuccess, kRestoreHelp, ""},
      {"check without a folder", {"check"}, kExitUsage, "",
       UsageError("falta o argumento obrigatório PASTA", "quindral-cli check")},
      {"check with an option of convert", {"check", "--dry-run", "m/hero"}, kExitUsage, "",
       UsageError("argumento não esperado: --dry-run", "quindral-cli check")},
      {"check with no jobs", {"check", "-j", "0", "m/hero"}, kExitUsage, "",
       UsageError("valor inválido para --jobs: 0 não é um número inteiro maior que zero", "quindral-cli check")},
      {"check quiet and json", {"check", "--json", "-q", "m/hero"}, kExitUsage, "",
       UsageError("--quiet não vale junto com --json", "quindral-cli check")},
      {"check one folder", {"check", "m/hero/"}, kExitSuccess, "m/hero: nenhum problema encontrado\n", ""},
      {"check quiet", {"check", "-q", "m/hero"}, kExitSuccess, "", ""},
      // A check writes nothing: a converted folder, or one whose Backup is a plain file, is checked as it is.
      {"check of folders convert would refuse", {"check", "m/done", "m/broken"}, kExitSuccess,
       "m/done: nenhum problema encontrado\nm/broken: nenhum problema encontrado\n", ""},
      {"check of folders that cannot be checked, the good one last",
       {"check", "m/nope", "bad/afile.def", "m/notes", "m/hero"},
       kExitFailure,
       "m/hero: nenhum problema encontrado\n",
       "quindral-cli: m/nope: a pasta não existe\n"
       "quindral-cli: bad/afile.def: não é uma pasta\n"
       "quindral-cli: m/notes: nenhum arquivo de personagem (.def, .air, .cns, .cmd) na pasta\n"},
      {"check of a collection, two at a time", {"check", "-r", "-j", "2", "m", "m/nope"}, kExitFailure,
       "m/done: nenhum problema encontrado\nm/hero: nenhum problema encontrado\n",
       "quindral-cli: m/nope: a pasta não existe\n"},
      {"check of a search that finds no character", {"check", "-r", "m/cr"}, kExitSuccess,
       "m/cr: nenhuma pasta de personagem (com arquivo .def) encontrada\n", ""},
      {"check of a folder named four ways", {"check", "m/hero", "m/hero/", "./m/hero", "m/../m/hero"}, kExitSuccess,
       "m/hero: nenhum problema encontrado\n", ""},
      {"check of a character found twice", {"check", "-r", "m", "m/hero"}, kExitSuccess,
       "m/done: nenhum problema encontrado\nm/hero: nenhum problema encontrado\n", ""},
      {"check of a missing folder named twice", {"check", "m/nope", "./m/nope"}, kExitFailure, "",
       "quindral-cli: m/nope: a pasta não existe\n"},
      {"check with an empty folder name", {"check", "m/hero", ""}, kExitUsage, "",
       UsageError("o nome da pasta está vazio", "quindral-cli check")},
      {"a word near check", {"chekc", "m/hero"}, kExitUsage, "",
       UsageError("subcomando desconhecido: chekc (quis dizer check?)")},
      {"a folder named like a character file", {"convert", "w/odd"}, kExitSuccess,
       "w/odd: 1 arquivo convertido, 1 linha alterada; cópias em w/odd/Backup\n  odd.def: 1 linha alterada\n"
       "  verificação: 0 erros, 0 avisos\n",
       "quindral-cli: aviso: odd.cmd é uma pasta; não foi convertida\n"},
      {"a character's Backup", {"convert", "k/kept/Backup"}, kExitFailure, "", kCopiesRefused},
      {"a character's Backup forced", {"convert", "--force", "k/kept/Backup/"}, kExitFailure, "", kCopiesRefused},
      {"a generation in a character's Backup previewed",
       {"convert", "--dry-run", "k/kept/Backup/2026-12-24 12-52-23 conversão"},
       kExitFailure,
       "",
       "quindral-cli: k/kept/Backup/2026-12-24 12-52-23 conversão: é a pasta de cópias de um personagem; converta a "
       "pasta do personagem\n"},
      {"a character's Backup named to search", {"convert", "-r", "k/kept/Backup"}, kExitFailure, "", kCopiesRefused},
      {"a search that never enters a Backup", {"convert", "-r", "k"}, kExitFailure, "",
       "quindral-cli: k/kept: este personagem já foi convertido; use --force para converter de novo\n"},
      {"a restore of a character's Backup", {"restore", "k/kept/Backup"}, kExitFailure, "", kCopiesRefused},
      // A check reads a character's Backup no more than convert changes it.
      {"check of a character's Backup", {"check", "k/kept/Backup/"}, kExitFailure, "", kCopiesRefused},
      {"check of a character's Backup named to search", {"check", "-r", "k/kept/Backup"}, kExitFailure, "",
       kCopiesRefused},
      {"check of a search that never enters a Backup", {"check", "-r", "k"}, kExitSuccess,
       "k/kept: nenhum problema encontrado\n", ""},
      {"a restore without copies", {"restore", "m/hero/", "m/nope"}, kExitFailure, "",
       "quindral-cli: m/hero: a pasta nunca foi convertida: não há cópias em Backup\n"
       "quindral-cli: m/nope: a pasta não existe\n"},
      {"a list of a folder never converted", {"restore", "--list", "m/hero"}, kExitSuccess,
       "m/hero: a pasta nunca foi convertida: não há cópias em Backup\n", ""},
      {"a restore whose Backup is a plain file", {"restore", "m/broken"}, kExitFailure, "",
       "quindral-cli: m/broken: m/broken/Backup: não foi possível restaurar: não é uma pasta\n"},
      {"a restore of a folder already as its originals", {"restore", "--original", "u/same"}, kExitSuccess,
       "u/same: os arquivos já estão como os originais; nada foi alterado\n", ""},
      {"a restore of a folder already as its originals, in JSON Lines", {"restore", "--original", "--json", "u/same"},
       kExitSuccess, "{\"folder\":\"u/same\",\"status\":\"unchanged\",\"restored\":[],\"undone\":[]}\n", ""},
      {"a list in JSON Lines", {"restore", "--list", "--json", "u/same"}, kExitUsage, "",
       UsageError("--list não vale junto com --json", "quindral-cli restore")},
      {"a word near a subcommand", {"conver", "m/hero"}, kExitUsage, "",
       UsageError("subcomando desconhecido: conver (quis dizer convert?)")},
      {"two letters of an option swapped", {"convert", "--jsno", "m/hero"}, kExitUsage, "",
       UsageError("argumento não esperado: --jsno (quis dizer --json?)", "quindral-cli convert")},
      {"an empty folder name", {"convert", "m/hero", ""}, kExitUsage, "",
       UsageError("o nome da pasta está vazio", "quindral-cli convert")},
      {"a quiet dry run shows nothing", {"convert", "--quiet", "--dry-run", "m/hero"}, kExitUsage, "",
       UsageError("--dry-run não vale junto com --quiet", "quindral-cli convert")},
      {"a quiet patch would be empty", {"convert", "--quiet", "--dry-run", "--patch", "m/hero"}, kExitUsage, "",
       UsageError("--dry-run não vale junto com --quiet", "quindral-cli convert")},
      {"json would drop the patch", {"convert", "--json", "--dry-run", "--patch", "m/hero"}, kExitUsage, "",
       UsageError("--patch não vale junto com --json", "quindral-cli convert")},
      {"blanks ignored without a dry run", {"convert", "-b", "m/hero"}, kExitUsage, "",
       UsageError("--ignore-space-change só vale junto com --dry-run", "quindral-cli convert")},
      {"a patch must hold every byte", {"convert", "--dry-run", "--patch", "-b", "m/hero"}, kExitUsage, "",
       UsageError("--patch não vale junto com --ignore-space-change", "quindral-cli convert")},
      {"context lines that are no number", {"convert", "--dry-run", "-U", "x", "m/hero"}, kExitUsage, "",
       UsageError("valor inválido para --unified: x não é um número inteiro", "quindral-cli convert")},
      {"skipping what is forced", {"convert", "--force", "--skip-converted", "m/done"}, kExitUsage, "",
       UsageError("--force não vale junto com --skip-converted", "quindral-cli convert")},
      {"a preview without context", {"convert", "--dry-run", "-U", "0", "m/cr"}, kExitSuccess,
       "cr/cr.cmd: os fins de linha passam a CR LF\n"
       "--- a/cr/cr.cmd\n"
       "+++ b/cr/cr.cmd\n"
       "@@ -1,1 +1,1 @@\n"
       "-x  =>  1\n"
       "+x >= 1\n"
       "m/cr: 1 arquivo a converter, 1 linha alterada; nada foi gravado\n"
       "  cr.cmd: 1 linha alterada\n"
       "  verificação: 0 erros, 0 avisos\n",
       ""},
      {"a preview without the lines that change only blanks",
       {"convert", "--dry-run", "--ignore-space-change", "-U", "1", "s/spaces"},
       kExitSuccess,
       "--- a/spaces/spaces.cns\n"
       "+++ b/spaces/spaces.cns\n"
       "@@ -1002,3 +1002,3 @@\n"
       "   v1001 = 1001\n"
       "-x  =>  1\n"
       "+x >= 1\n"
       " velset = 0 , 0\n"
       "spaces/spaces.cns: 1.002 linhas só mudam espaços\n"
       "s/spaces: 1 arquivo a converter, 1003 linhas alteradas, 1 muda além de espaços; nada foi gravado\n"
       "  spaces.cns: 1003 linhas alteradas\n"
       "  verificação: 0 erros, 0 avisos\n",
       ""},
      {"blank-only lines counted for every character",
       {"convert", "--dry-run", "-b", "s/spaces", "m/cr"},
       kExitSuccess,
       "--- a/spaces/spaces.cns\n"
       "+++ b/spaces/spaces.cns\n"
       "@@ -1000,5 +1000,5 @@\n"
       "   v999 = 999\n"
       "   v1000 = 1000\n"
       "   v1001 = 1001\n"
       "-x  =>  1\n"
       "+x >= 1\n"
       " velset = 0 , 0\n"
       "spaces/spaces.cns: 1.002 linhas só mudam espaços\n"
       "s/spaces: 1 arquivo a converter, 1003 linhas alteradas, 1 muda além de espaços; nada foi gravado\n"
       "  spaces.cns: 1003 linhas alteradas\n"
       "  verificação: 0 erros, 0 avisos\n"
       "cr/cr.cmd: os fins de linha passam a CR LF\n"
       "--- a/cr/cr.cmd\n"
       "+++ b/cr/cr.cmd\n"
       "@@ -1,2 +1,2 @@\n"
       "-x  =>  1\n"
       "+x >= 1\n"
       " b = 2\n"
       "m/cr: 1 arquivo a converter, 1 linha alterada, 1 muda além de espaços; nada foi gravado\n"
       "  cr.cmd: 1 linha alterada\n"
       "  verificação: 0 erros, 0 avisos\n"
       "Prévia de 2 personagens: 2 a converter, 0 recusados, 0 com erro; 2 arquivos, 1004 linhas alteradas, 2 mudam "
       "além de espaços; nada foi gravado\n",
       ""},
      {"a folder named four ways", {"convert", "m/hero", "m/hero/", "./m/hero", "m/../m/hero"}, kExitSuccess,
       kHeroConverted, ""},
      {"a converted folder forced, named twice", {"convert", "--force", "--quiet", "m/done", "m/done/"}, kExitSuccess,
       "", ""},
      {"a character found twice", {"convert", "-r", "m", "m/hero"}, kExitFailure,
       kHeroConverted +
           "Resumo de 2 personagens: 1 convertido, 1 recusado, 0 com erro; 3 arquivos, 3 linhas alteradas\n",
       kDoneRefused},
      {"a missing folder to search, named twice", {"convert", "-r", "m/nope", "m/nope/"}, kExitFailure, "",
       "quindral-cli: m/nope: a pasta não existe\n"},
      {"a collection converted again, skipping what needs no conversion",
       {"convert", "-r", "--skip-converted", "m", "n"},
       kExitSuccess,
       "m/done: pulado, já foi convertido\n" + kHeroConverted +
           "n/newer: pulado, já usa a sintaxe nova (mugenversion = 1.0)\n"
           "Resumo de 3 personagens: 1 convertido, 2 pulados, 0 recusados, 0 com erro; 3 arquivos, 3 linhas "
           "alteradas\n",
       ""},
      {"a preview skipping what needs no conversion", {"convert", "--dry-run", "--skip-converted", "m/done"},
       kExitSuccess, "m/done: pulado, já foi convertido\n", ""},
      {"skipping in JSON Lines", {"convert", "-r", "--skip-converted", "--json", "m/done", "n"}, kExitSuccess,
       "{\"folder\":\"m/done\",\"status\":\"skipped\",\"files\":[],\"reason\":\"já foi convertido\"}\n"
       "{\"folder\":\"n/newer\",\"status\":\"skipped\",\"files\":[],\"reason\":\"já usa a sintaxe nova "
       "(mugenversion = 1.0)\"}\n",
       ""},
  };
  // clang-format on
  for (const CliCase& c : cases) {
    // The checks below are the same source lines for each row, so without this label a failure
    // would not tell which row it came from.
    SCOPED_TRACE(c.what);
    // The terminal argument is left out. Preview rows that give no --color expect no escape codes,
    // so its default has to mean output that is not a terminal.
    const CliRun run = RunInFolders(c.arguments);
    // EXPECT rather than ASSERT, so a mismatch in one stream still shows the other stream and the
    // exit code, and the later rows still run.
    EXPECT_EQ(run.out, c.out);
    // Compared even where a row expects nothing, since an unwanted warning would not show in the
    // exit code.
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Outside --patch, no CR ever reaches the terminal.
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
    // Once the comparisons above pass, a CR can be here only if the row itself expects one, so
    // these two searches guard the table's own texts.
    EXPECT_EQ(run.err.find('\r'), std::string::npos);
  }
}

// The second argument of RunInFolders stands for the terminal: with --color left at auto, the same
// preview of m/cr is coloured for true and plain for false. Each explicit mode is then tried in
// the state where auto would do the opposite, so a mode that is accepted but not applied would
// fail.
TEST(CliCasesTest, ColorAutoFollowsWhatTheTerminalWants) {
  // Looks only for ESC and a bracket, which open the colour codes; where exactly the codes go is
  // compared in the table's coloured row.
  const auto colored = [](const CliRun& run) { return run.out.find("\x1b[") != std::string::npos; };
  EXPECT_TRUE(colored(RunInFolders({"convert", "--dry-run", "m/cr"}, true)));
  EXPECT_FALSE(colored(RunInFolders({"convert", "--dry-run", "m/cr"}, false)));
  EXPECT_FALSE(colored(RunInFolders({"convert", "--dry-run", "--color=never", "m/cr"}, true)));
  EXPECT_TRUE(colored(RunInFolders({"convert", "--dry-run", "--color=always", "m/cr"}, false)));
}

// One batch with a character converted, one refused and two failed for different causes. JSON
// changes only stdout, where each folder gets one object in the order of the arguments and no
// summary follows; stderr keeps its plain messages. A script can thus match the objects to the
// folders it passed.
TEST(CliCasesTest, JsonGivesOneObjectPerCharacter) {
  // No --jobs is given, so by the help's account the number of characters converted at once
  // depends on the cores; the expected order has to hold for any number.
  const CliRun run = RunInFolders({"convert", "--json", "m/hero", "m/done", "m/nope", "m/broken"});
  EXPECT_EQ(run.exitCode, kExitFailure);
  // m/hero adds nothing here. The text for m/broken begins with the Backup path and has no folder
  // put before it, whereas m/nope stands before its own text. In the JSON below the folder is a
  // key of its own, and failure holds the text alone.
  EXPECT_EQ(
      run.err,
      kDoneRefused +
          "quindral-cli: m/nope: a pasta não existe\n"
          "quindral-cli: m/broken/Backup: não foi possível usar como pasta de cópias: é um arquivo, não uma pasta\n");

  // Held as values, so key order and blanks do not matter here; the JSON Lines rows of the table
  // compare the exact text.
  std::vector<nlohmann::json> lines;
  std::istringstream out(run.out);
  // Each line has to be a complete value by itself: parse throws on an empty or broken line, which
  // fails the test. The final line end gives no extra empty line, because getline finds nothing
  // after it.
  for (std::string line; std::getline(out, line);) lines.push_back(nlohmann::json::parse(line));
  // The library reads braces as an object when each element is a pair that begins with a string,
  // and as an array otherwise. That is why the file entries have one more pair of braces around
  // them, and why empty lists are written as json::array(): empty braces would not give an array.
  // The keys depend on the outcome: m/hero, converted, has backup and check, while the refused and
  // failed folders have failure and an empty files list.
  const nlohmann::json expected[] = {
      {{"folder", "m/hero"},
       {"status", "converted"},
       {"files",
        {{{"file", "hero.def"}, {"changed", 1}, {"kept", 0}},
         {{"file", "hero.air"}, {"changed", 1}, {"kept", 0}},
         {{"file", "hero.cns"}, {"changed", 1}, {"kept", 0}}}},
       {"backup", "m/hero/Backup"},
       {"check", {{"errors", 0}, {"warnings", 0}, {"new", nlohmann::json::array()}}}},
      {{"folder", "m/done"},
       {"status", "refused"},
       {"files", nlohmann::json::array()},
       {"failure", "este personagem já foi convertido; use --force para converter de novo"}},
      {{"folder", "m/nope"},
       {"status", "failed"},
       {"files", nlohmann::json::array()},
       {"failure", "a pasta não existe"}},
      {{"folder", "m/broken"},
       {"status", "failed"},
       {"files", nlohmann::json::array()},
       {"failure", "m/broken/Backup: não foi possível usar como pasta de cópias: é um arquivo, não uma pasta"}},
  };
  // ASSERT, because the loop takes its bound from lines and also indexes expected with it: a fifth
  // line would read past the array. The raw output is shown on failure, since a wrong count alone
  // says little.
  ASSERT_EQ(lines.size(), std::size(expected)) << run.out;
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;

  // In JSON a preview leaves out the diff that the plain form prints before its summary.
  const CliRun preview = RunInFolders({"convert", "--json", "--dry-run", "m/cr"});
  EXPECT_EQ(preview.exitCode, kExitSuccess);
  // The whole output is parsed at once. A line end after the object is accepted, but a second
  // value would make parse throw, so this also proves that there is just one object. Compared with
  // a real conversion, the status is previewed and there is no backup key, while the check is
  // still reported.
  EXPECT_EQ(nlohmann::json::parse(preview.out),
            nlohmann::json({{"folder", "m/cr"},
                            {"status", "previewed"},
                            {"files", {{{"file", "cr.cmd"}, {"changed", 1}, {"kept", 0}}}},
                            {"check", {{"errors", 0}, {"warnings", 0}, {"new", nlohmann::json::array()}}}}));
}

// Three outcomes in one run: k/kept has copies to restore, m/hero was never converted and m/nope
// does not exist. The two failures do not keep k/kept from being restored, but they do decide the
// exit code.
TEST(CliCasesTest, RestoreJsonGivesOneObjectPerFolder) {
  const CliRun run = RunInFolders({"restore", "--json", "k/kept", "m/hero", "m/nope"});
  EXPECT_EQ(run.exitCode, kExitFailure);
  // k/kept leaves no trace here. The messages are the failure texts of the objects below with the
  // program's name and the folder in front.
  EXPECT_EQ(run.err,
            "quindral-cli: m/hero: a pasta nunca foi convertida: não há cópias em Backup\n"
            "quindral-cli: m/nope: a pasta não existe\n");
  std::vector<nlohmann::json> lines;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);) lines.push_back(nlohmann::json::parse(line));
  // ASSERT, since lines[0] to lines[2] are read below without a bounds check.
  ASSERT_EQ(lines.size(), 3u) << run.out;
  // The generation that keeps what the restore replaced is named by the date it ran.
  const std::string replaced = lines[0].value("replaced", "");
  // Only the fixed ends of the path can be compared, as the middle changes with the time of the
  // run. A missing key reads as an empty string, which fails here and is shown, instead of
  // throwing.
  EXPECT_TRUE(replaced.starts_with("k/kept/Backup/0001 ") && replaced.ends_with(" restauração")) << replaced;
  // Takes out the one value that varies, so that the rest can be compared whole; an unexpected
  // extra key would still fail.
  lines[0].erase("replaced");
  // kept.def is the file put back. undone gives the generation by its folder name alone, whereas
  // replaced held a path that starts at k/kept. A single string in braces becomes an array of one
  // element here.
  EXPECT_EQ(lines[0], nlohmann::json({{"folder", "k/kept"},
                                      {"status", "restored"},
                                      {"restored", {"kept.def"}},
                                      {"undone", {"2026-12-24 12-52-23 conversão"}}}));
  // A failed folder keeps restored and undone as empty arrays, so a reader can loop over them
  // without testing for the keys. It has no replaced key: none was erased from this object before
  // the comparison.
  EXPECT_EQ(lines[1], nlohmann::json({{"folder", "m/hero"},
                                      {"status", "failed"},
                                      {"restored", nlohmann::json::array()},
                                      {"undone", nlohmann::json::array()},
                                      {"failure", "a pasta nunca foi convertida: não há cópias em Backup"}}));
  // The same shape as for the folder never converted; only the text in failure tells the two
  // causes apart.
  EXPECT_EQ(lines[2], nlohmann::json({{"folder", "m/nope"},
                                      {"status", "failed"},
                                      {"restored", nlohmann::json::array()},
                                      {"undone", nlohmann::json::array()},
                                      {"failure", "a pasta não existe"}}));
}

// Covers a character checked without findings, a folder with nothing to check and a missing
// folder. None of them yields a finding; the form of an object that has some is tested in
// CheckLinesTest.
TEST(CliCasesTest, CheckJsonGivesOneObjectPerCharacter) {
  const CliRun run = RunInFolders({"check", "--json", "m/hero", "m/notes", "m/nope"});
  EXPECT_EQ(run.exitCode, kExitFailure);
  // m/notes exists but holds no file with one of the four extensions. That counts as a failure to
  // check, not as a character without problems.
  EXPECT_EQ(run.err,
            "quindral-cli: m/notes: nenhum arquivo de personagem (.def, .air, .cns, .cmd) na pasta\n"
            "quindral-cli: m/nope: a pasta não existe\n");
  std::vector<nlohmann::json> lines;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);) lines.push_back(nlohmann::json::parse(line));
  // Builds the object for a folder that could not be checked. Its counts are 0 and its findings
  // empty, just like those of a character without problems, so a script has to look at status, or
  // for failure, before it relies on errors being 0.
  const auto failed = [](const char* folder, const char* failure) {
    return nlohmann::json{{"folder", folder},
                          {"status", "failed"},
                          {"errors", 0},
                          {"warnings", 0},
                          {"findings", nlohmann::json::array()},
                          {"failure", failure}};
  };
  // The objects follow the order of the arguments, and m/hero has no failure key at all, not an
  // empty one.
  const nlohmann::json expected[] = {
      {{"folder", "m/hero"},
       {"status", "checked"},
       {"errors", 0},
       {"warnings", 0},
       {"findings", nlohmann::json::array()}},
      failed("m/notes", "nenhum arquivo de personagem (.def, .air, .cns, .cmd) na pasta"),
      failed("m/nope", "a pasta não existe"),
  };
  // As lines sets the loop's bound, a longer output has to stop here before it indexes past the
  // three expected objects.
  ASSERT_EQ(lines.size(), std::size(expected)) << run.out;
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
}

}  // namespace
