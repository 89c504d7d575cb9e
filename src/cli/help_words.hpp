// Every text of the help screens, Portuguese (the source) and English side by side.
#pragma once

#include "words/phrase.hpp"

namespace quindral::cli {
using words::Phrase;

// Portuguese comes first and English second in each initialiser here. Both are plain strings, so
// swapped halves would still compile and show each user the other language.
inline constexpr Phrase kProgramDescription{
    "Converte para a sintaxe nova os personagens escritos para a versão antiga do motor.",
    "Converts characters written for the engine's old release to the newer syntax."};
inline constexpr Phrase kHelpFlag{"Mostra esta ajuda e sai", "Shows this help and exits"};
inline constexpr Phrase kVersionFlag{"Mostra o nome e a versão e sai", "Shows the name and the version and exits"};
inline constexpr Phrase kSubcommands{"Subcomandos", "Subcommands"};
// The option texts below write this placeholder out in words, as in "DESTINO/<nome da PASTA>", so
// renaming it here means renaming it in kOutput, kConvertRecursive and kCheckRecursive too, in
// both languages.
inline constexpr Phrase kFolderName{"PASTA", "FOLDER"};
inline constexpr Phrase kWhenName{"QUANDO", "WHEN"};
inline constexpr Phrase kDestinationName{"DESTINO", "DESTINATION"};

// Adjacent literals join into one string, and the comma alone divides the two languages: a comma
// slipped in after the first line would cut the Portuguese text in half and push the English out
// of place.
inline constexpr Phrase kExitCodes{
    "Códigos de saída: 0 tudo convertido (ou nada a fazer); 1 alguma pasta falhou ou foi recusada\n"
    "(as outras são tratadas assim mesmo); 2 erro de uso.",
    "Exit codes: 0 all converted (or nothing to do); 1 some folder failed or was refused\n"
    "(the others are handled all the same); 2 usage error."};
// RestoreCommand keeps to this: a failed folder sets code 1 and the loop goes on, while a folder
// found already as its originals counts as success. With three folders of which only the second
// fails, the first and third are restored and the run returns 1.
inline constexpr Phrase kRestoreExitCodes{
    "Códigos de saída: 0 tudo restaurado (ou, com --original, já como os originais); 1 alguma pasta\n"
    "falhou (as outras são tratadas assim mesmo); 2 erro de uso.",
    "Exit codes: 0 all restored (or, with --original, already as the originals); 1 some folder\n"
    "failed (the others are handled all the same); 2 usage error."};
// Code 1 covers two cases that the JSON line tells apart: status "checked" with errors above 0,
// and status "failed".
inline constexpr Phrase kCheckExitCodes{
    "Códigos de saída: 0 nenhum erro encontrado (avisos não contam); 1 algum personagem tem erros ou não\n"
    "pôde ser verificado (os outros são verificados assim mesmo); 2 erro de uso.",
    "Exit codes: 0 no error found (warnings do not count); 1 some character has errors or could not\n"
    "be checked (the others are checked all the same); 2 usage error."};

// convert
inline constexpr Phrase kConvertDescription{"Copia os arquivos de cada pasta para Backup/ e os converte",
                                            "Copies the files of each folder to Backup/ and converts them"};
inline constexpr Phrase kSearchedFolder{"Pasta do personagem (com --recursive, pasta onde procurar)",
                                        "The character's folder (with --recursive, the folder to search)"};
inline constexpr Phrase kDryRun{"Mostra o que mudaria (as linhas alteradas) sem gravar nada",
                                "Shows what would change (the lines changed) without writing anything"};
// With -p1, patch drops the first part of each path: a/aurora/aurora.cns becomes
// aurora/aurora.cns, which is found from the folder that holds aurora, while a/aurora.cns becomes
// aurora.cns, found inside it.
inline constexpr Phrase kPatch{
    "Um patch exato para `patch -p1`, com as linhas novas em CR LF: o de uma pasta se\n"
    "aplica dentro dela; o de várias, na pasta que as contém",
    "An exact patch for `patch -p1`, its new lines in CR LF: that of one folder applies\n"
    "inside it; that of several, in the folder that holds them"};
// The 3 repeats the default of DiffLook::context, so the two must change together.
inline constexpr Phrase kUnified{"Linhas de contexto em volta de cada mudança (padrão: 3)",
                                 "Lines of context around each change (default: 3)"};
inline constexpr Phrase kIgnoreSpaceChange{"Oculta as linhas que só mudam espaços e diz quantas são",
                                           "Hides the lines that only change blanks and says how many they are"};
// The words auto, always and never are the same in both languages because they are the values
// typed. Under auto, main also gives up colour on a terminal when NO_COLOR is set and not empty.
inline constexpr Phrase kColor{"Cores na prévia: auto (só num terminal), always ou never",
                               "Colours in the preview: auto (only on a terminal), always or never"};
// The conversion exchanges the two numbers, so a second run cancels the first: 5051 becomes 5060,
// then 5051 again. The version line has no such return and simply piles up.
inline constexpr Phrase kForce{
    "Converte também um personagem já convertido: converter de novo troca de volta\n"
    "as ações 5051 e 5060 e acrescenta outra linha de versão",
    "Converts a character already converted too: converting again swaps back\n"
    "the actions 5051 and 5060 and adds another version line"};
// For a PASTA chars/aurora and a DESTINO out, the result goes to out/aurora; that folder may exist
// already as long as it is empty.
inline constexpr Phrase kOutput{
    "Grava o personagem convertido em DESTINO/<nome da PASTA> (que não pode existir com\n"
    "algo dentro) e não grava nada na PASTA; com --recursive, a árvore dos personagens\n"
    "fica abaixo de DESTINO",
    "Writes the converted character into DESTINATION/<name of the FOLDER> (which must not exist\n"
    "with something inside) and writes nothing in the FOLDER; with --recursive, the tree of the\n"
    "characters goes below DESTINATION"};
inline constexpr Phrase kConvertRecursive{"Converte cada pasta de personagem (com arquivo .def) dentro de cada PASTA",
                                          "Converts every character folder (with a .def file) inside each FOLDER"};
// The difference shows in the exit code: a refused folder makes it 1 (see kExitCodes), while one
// left out by this option does not.
inline constexpr Phrase kSkipConverted{
    "Deixa de fora, sem contar como recusado, o personagem já convertido\n"
    "ou que já usa a sintaxe nova",
    "Leaves out, without counting it as refused, a character already converted\n"
    "or already in the newer syntax"};
inline constexpr Phrase kConvertJobs{"Quantos personagens converter ao mesmo tempo (padrão: um por núcleo)",
                                     "How many characters to convert at once (default: one per core)"};
inline constexpr Phrase kConvertQuiet{"Mostra só os erros", "Shows the errors only"};
inline constexpr Phrase kCharacterJson{"Uma linha JSON por personagem na saída, para scripts",
                                       "One JSON line per character on the output, for scripts"};

// check
inline constexpr Phrase kCheckDescription{
    "Lista os problemas que impediriam o motor de carregar cada personagem, sem gravar nada",
    "Lists the problems that would stop the engine loading each character, without writing anything"};
inline constexpr Phrase kCheckRecursive{"Verifica cada pasta de personagem (com arquivo .def) dentro de cada PASTA",
                                        "Checks every character folder (with a .def file) inside each FOLDER"};
inline constexpr Phrase kCheckJobs{"Quantos personagens verificar ao mesmo tempo (padrão: um por núcleo)",
                                   "How many characters to check at once (default: one per core)"};
inline constexpr Phrase kCheckQuiet{"Mostra só os erros encontrados (sem avisos nem resumo)",
                                    "Shows only the errors found (no warnings and no summary)"};

// restore
inline constexpr Phrase kRestoreDescription{
    "Desfaz a última conversão de cada pasta com as cópias guardadas em Backup/",
    "Undoes the last conversion of each folder with the copies kept in Backup/"};
inline constexpr Phrase kCharacterFolder{"Pasta do personagem", "The character's folder"};
// Makes the restore aim at RestoreTarget::Original() in place of RestoreTarget::Latest(): after
// three conversions, the plain command undoes the third, and this option all three.
inline constexpr Phrase kOriginal{"Volta a antes da primeira conversão (desfaz todas)",
                                  "Goes back to before the first conversion (undoes them all)"};
inline constexpr Phrase kList{"Mostra as gerações guardadas em Backup/, sem restaurar nada",
                              "Shows the generations kept in Backup/, without restoring anything"};
// Says folder where kCharacterJson says character, because a restore also writes a line for a
// folder that failed or was never begun.
inline constexpr Phrase kFolderJson{"Uma linha JSON por pasta na saída, para scripts",
                                    "One JSON line per folder on the output, for scripts"};

// What an option needs or excludes, after its description: "(só com --dry-run; não vale com --json)".
inline constexpr Phrase kOnlyWithNote{"só com %1", "only with %1"};
// The %1 marks where the option names go, so both languages must keep it. With two options joined
// by kNor it reads "não vale com --a nem --b" and "not with --a or --b".
inline constexpr Phrase kNotWithNote{"não vale com %1", "not with %1"};
inline constexpr Phrase kAnd{"e", "and"};
// Portuguese repeats the negative with "nem" where English takes "or", so kAnd cannot serve after
// a "not".
inline constexpr Phrase kNor{"nem", "or"};

// CLI11's own words in its help screens (its English the key), and how they read in each language.
struct HelpLabel {
  // Must match CLI11's spelling exactly, capitals included: "OPTIONS" and "Options" are separate
  // keys.
  const char* cli11;
  Phrase shown;
};
// English needs its entries as well, since some words change there too: "Positionals" reads
// "Arguments" and "REQUIRED" reads "required".
inline constexpr HelpLabel kHelpLabels[] = {
    {"Usage", {"Uso", "Usage"}},
    {"OPTIONS", {"OPÇÕES", "OPTIONS"}},
    {"SUBCOMMAND", {"SUBCOMANDO", "SUBCOMMAND"}},
    {"SUBCOMMANDS", {"SUBCOMANDOS", "SUBCOMMANDS"}},
    {"Positionals", {"Argumentos", "Arguments"}},
    {"Options", {"Opções", "Options"}},
    {"REQUIRED", {"obrigatório", "required"}},
    {"TEXT", {"TEXTO", "TEXT"}},
};

}  // namespace quindral::cli
