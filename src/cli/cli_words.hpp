// Every text of the command line's messages, Portuguese (the source) and
// English side by side; "%1", "%2", ... are the values, in either order.
// The help screens' texts are in help_words.hpp.
#pragma once

#include "words/phrase.hpp"

namespace quindral::cli {
using words::CountPhrase;
using words::Phrase;

// The program's own failures.
inline constexpr Phrase kOutOfMemory{"memória insuficiente", "out of memory"};
// The detail in %1 is not translated here; it follows the colon in whatever language it arrives.
inline constexpr Phrase kUnexpectedError{"erro inesperado: %1", "unexpected error: %1"};

// A folder to work in.
inline constexpr Phrase kFolderMissing{"a pasta não existe", "the folder does not exist"};
// FolderProblem fills %1 with the system's own message, which may be in another language than the
// words before it. It covers a status call that fails for a reason other than a missing folder,
// such as denied access to a parent.
inline constexpr Phrase kFolderUnseen{"não foi possível ver a pasta: %1", "could not look at the folder: %1"};
// For a path that exists but is something else, a regular file for instance. Like the two phrases
// above it leaves the folder unnamed, so whoever prints it has to say which folder is meant.
inline constexpr Phrase kNotAFolder{"não é uma pasta", "is not a folder"};
// Names the folder in %1, unlike the three above; put after a "dup: " prefix it would show the
// folder twice.
inline constexpr Phrase kNoCharacterFound{"%1: nenhuma pasta de personagem (com arquivo .def) encontrada",
                                          "%1: no character folder (with a .def file) found"};
// The second half is a promise to the user, so the phrase fits only a folder whose work never
// began.
inline constexpr Phrase kNotStarted{"%1: interrompido antes de começar; nada foi alterado",
                                    "%1: interrupted before it began; nothing was changed"};

// A character that needs no conversion.
inline constexpr Phrase kAlreadyConvertedRefusal{
    "%1: este personagem já foi convertido; use --force para converter de novo",
    "%1: this character was already converted; use --force to convert it again"};
// NewerSyntaxRefusal passes the declared version to %2 unparsed. The option is spelled out in the
// text, here and in kAlreadyConvertedRefusal, so renaming --force means editing both phrases in
// both languages.
inline constexpr Phrase kNewerSyntaxRefusal{
    "%1: este personagem já usa a sintaxe nova (mugenversion = %2); use --force para converter assim mesmo",
    "%1: this character already uses the newer syntax (mugenversion = %2); use --force to convert it anyway"};
// %2 takes a reason that can stand after a comma, and the two phrases below are worded as such
// fragments: "dup: skipped, already converted".
inline constexpr Phrase kSkipped{"%1: pulado, %2", "%1: skipped, %2"};
inline constexpr Phrase kSkippedConverted{"já foi convertido", "already converted"};
// The version is %1 here, not %2 as in kNewerSyntaxRefusal, because the fragment carries no
// folder. Fill it first, then pass the result as %2 of kSkipped.
inline constexpr Phrase kSkippedNewerSyntax{"já usa a sintaxe nova (mugenversion = %1)",
                                            "already uses the newer syntax (mugenversion = %1)"};

// A character converted or previewed: "PASTA: 3 arquivos convertidos, 3 linhas alteradas; cópias em ...".
inline constexpr CountPhrase kFilesToConvert{{"%1 arquivo a converter", "%1 file to convert"},
                                             {"%1 arquivos a converter", "%1 files to convert"}};
// A CountPhrase holds the singular pair, then the plural pair, each with Portuguese before
// English. Swapped texts would still compile and print the wrong number or language.
inline constexpr CountPhrase kFilesConverted{{"%1 arquivo convertido", "%1 file converted"},
                                             {"%1 arquivos convertidos", "%1 files converted"}};
// The noun is left out because this follows a count of changed lines, as in Tally::Text: 10
// changed lines, 4 of them blank-only, end in "6 change more than blanks".
inline constexpr CountPhrase kBeyondBlanks{{"%1 muda além de espaços", "%1 changes more than blanks"},
                                           {"%1 mudam além de espaços", "%1 change more than blanks"}};
inline constexpr Phrase kPreviewed{"%1: %2; nada foi gravado", "%1: %2; nothing was written"};
inline constexpr Phrase kConvertedWithCopies{"%1: %2; cópias em %3", "%1: %2; copies in %3"};
// %3 is the folder that received the converted character, while in the phrase above it is where
// the copies lie; mixing them up misdirects the user without any error.
inline constexpr Phrase kConvertedInto{"%1: %2; personagem convertido em %3", "%1: %2; character converted into %3"};
// Means that the check itself could not be made, which says nothing about the files being right or
// wrong; %2 is the reason.
inline constexpr Phrase kResultNotChecked{"%1: não foi possível verificar o resultado: %2",
                                          "%1: could not check the result: %2"};
inline constexpr Phrase kIntroducedAlarm{"%1: atenção: %2", "%1: attention: %2"};

// The summary of several characters: "Resumo de 4 personagens: 1 convertido, ...; 3 arquivos, ...".
inline constexpr Phrase kSummary{"Resumo de %1: %2; %3", "Summary of %1: %2; %3"};
// Tally::Text picks this or kSummary by dryRun and gives both the same three values, so %1, %2 and
// %3 must keep the same meaning in the two phrases.
inline constexpr Phrase kPreviewSummary{"Prévia de %1: %2; %3; nada foi gravado",
                                        "Preview of %1: %2; %3; nothing was written"};
inline constexpr CountPhrase kCharacters{{"%1 personagem", "%1 character"}, {"%1 personagens", "%1 characters"}};
// Takes the place of kConverted in a preview. Singular and plural are alike because neither text
// changes with the number, but the type still wants both.
inline constexpr CountPhrase kToConvert{{"%1 a converter", "%1 to convert"}, {"%1 a converter", "%1 to convert"}};
inline constexpr CountPhrase kConverted{{"%1 convertido", "%1 converted"}, {"%1 convertidos", "%1 converted"}};
// Tally::Text adds this count only with skipConverted, so other runs do not list a "0 skipped".
inline constexpr CountPhrase kSkippedCount{{"%1 pulado", "%1 skipped"}, {"%1 pulados", "%1 skipped"}};
inline constexpr CountPhrase kRefused{{"%1 recusado", "%1 refused"}, {"%1 recusados", "%1 refused"}};
inline constexpr CountPhrase kFailed{{"%1 com erro", "%1 failed"}, {"%1 com erro", "%1 failed"}};
// Tally::Add sums the files of every run whatever its outcome, so the noun stands without
// "converted".
inline constexpr CountPhrase kFiles{{"%1 arquivo", "%1 file"}, {"%1 arquivos", "%1 files"}};

// A preview's diff.
inline constexpr Phrase kLineEndsBecomeCrLf{"%1: os fins de linha passam a CR LF", "%1: the line ends become CR LF"};
// Counts the opposite share from kBeyondBlanks: of 10 changed lines, 4 of them blank-only, this
// one says 4 and that one 6.
inline constexpr CountPhrase kBlankOnlyLines{{"%1 linha só muda espaços", "%1 line only changes blanks"},
                                             {"%1 linhas só mudam espaços", "%1 lines only change blanks"}};
// Ends in a colon, so the kept lines have to follow it.
inline constexpr CountPhrase kKeptLinesToCheck{
    {"%1 linha mantida como estava, para conferir à mão:", "%1 line kept as it was, to check by hand:"},
    {"%1 linhas mantidas como estavam, para conferir à mão:", "%1 lines kept as they were, to check by hand:"}};
// %1 is what was left out, not the total: with 25 entries and 20 shown it takes 5.
inline constexpr Phrase kAndMore{"… e mais %1", "… and %1 more"};

// Restoring.
inline constexpr CountPhrase kGenerations{{"%1 geração em %2", "%1 generation in %2"},
                                          {"%1 gerações em %2", "%1 generations in %2"}};
inline constexpr Phrase kOldCopies{"cópias antigas: %1", "old copies: %1"};
inline constexpr Phrase kAlreadyOriginal{"%1: os arquivos já estão como os originais; nada foi alterado",
                                         "%1: the files are already as the originals; nothing was changed"};
// A narrower claim than kAlreadyOriginal: it vouches only for files that have a copy in Backup,
// and others may still differ.
inline constexpr Phrase kCopiedAlreadyOriginal{
    "%1: os arquivos com cópia em Backup já estão como os originais; nada foi alterado",
    "%1: the files with a copy in Backup are already as the originals; nothing was changed"};
inline constexpr CountPhrase kFilesRestored{{"%1 arquivo restaurado", "%1 file restored"},
                                            {"%1 arquivos restaurados", "%1 files restored"}};
// %1, the count, appears in neither form; it only chooses between "desfeita" and "desfeitas". The
// count must still be given, and the values shown begin at %2.
inline constexpr CountPhrase kUndone{{"%2 (desfeita: %3)", "%2 (undone: %3)"},
                                     {"%2 (desfeitas: %3)", "%2 (undone: %3)"}};
// %3 names where the overwritten files were put, not the place the restored ones came from.
inline constexpr Phrase kRestored{"%1: %2; os arquivos substituídos estão em %3",
                                  "%1: %2; the files replaced are in %3"};

// Mistakes of the command line itself, then what to do.
inline constexpr Phrase kUseHelp{"Use %1 --help para ver as opções.", "Use %1 --help to see the options."};
inline constexpr Phrase kAnOption{"uma opção", "an option"};
inline constexpr Phrase kUnknownSubcommand{"subcomando desconhecido: %1", "unknown subcommand: %1"};
// The count is not shown, so this and the plural below are two plain phrases and the caller
// chooses between them.
inline constexpr Phrase kUnexpectedArgument{"argumento não esperado: %1", "unexpected argument: %1"};
inline constexpr Phrase kUnexpectedArguments{"argumentos não esperados: %1", "unexpected arguments: %1"};
// %1 stands before the parenthesis unchanged, so it can be a bare word or a whole message.
inline constexpr Phrase kDidYouMean{"%1 (quis dizer %2?)", "%1 (did you mean %2?)"};
inline constexpr Phrase kMissingSubcommand{"falta o subcomando (%1)", "missing the subcommand (%1)"};
inline constexpr Phrase kOr{"ou", "or"};
inline constexpr Phrase kMissingRequired{"falta o argumento obrigatório %1", "missing the required argument %1"};
inline constexpr Phrase kMissingSomeRequired{"falta um argumento obrigatório", "missing a required argument"};
// %1 is the dependent option and %2 the one it needs; swapped, the message states the reverse. In
// kNotWith the order matters less, since exclusion reads the same both ways.
inline constexpr Phrase kOnlyWith{"%1 só vale junto com %2", "%1 only works together with %2"};
inline constexpr Phrase kNotWith{"%1 não vale junto com %2", "%1 does not work together with %2"};
inline constexpr Phrase kSomeNeeded{"falta uma opção que outra requer", "missing an option another one needs"};
inline constexpr Phrase kSomeExcluded{"há opções que não valem juntas", "some options do not work together"};
inline constexpr Phrase kInvalidValue{"valor inválido para %1: %2", "invalid value for %1: %2"};
inline constexpr Phrase kMissingValue{"falta o valor de %1", "missing the value of %1"};
inline constexpr Phrase kTooManyValues{"valores demais para %1", "too many values for %1"};
inline constexpr Phrase kValueNotUnderstood{"valor não entendido para %1", "value not understood for %1"};
inline constexpr Phrase kNotUnderstood{"linha de comando não entendida", "command line not understood"};
// The checks of values, worded here.
inline constexpr Phrase kEmptyFolderName{"o nome da pasta está vazio", "the folder's name is empty"};
// Not interchangeable with kNotWhole: for 0 this text is true, while "0 is not a whole number"
// would be false.
inline constexpr Phrase kNotPositive{"%1 não é um número inteiro maior que zero",
                                     "%1 is not a whole number above zero"};
inline constexpr Phrase kNotWhole{"%1 não é um número inteiro", "%1 is not a whole number"};
// auto, always and never are the words to type, so they stay the same in both languages.
inline constexpr Phrase kColorModes{"%1 (use auto, always ou never)", "%1 (use auto, always or never)"};
// %1 is the inner folder and %2 the one that holds it.
inline constexpr Phrase kOutputInside{"%1 fica dentro de %2", "%1 is inside %2"};

}  // namespace quindral::cli
