/*
 * Builds Failure values by hand and compares the full sentence that Describe makes of each, in
 * Portuguese and in English, so a change of wording, punctuation or order shows up as a mismatch.
 * Small helpers fill in the fields that the constructor and the factories Refusal and Interruption
 * are not given here. Two further tests look at parts of that sentence: the text for a system
 * error, taken alone from SystemErrorText, and the words for each Operation, reached by walking
 * the enum. The tests share only the helpers and no state, so they can run in any order.
 */
#include "words/failure_words.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "words/system_error_words.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using quindral::words::Language;

// Gives a code in the generic category, whose values are the portable std::errc ones, so the same
// table serves on each platform.
std::error_code Errno(std::errc error) { return std::make_error_code(error); }

Failure With(Failure failure, fs::path subject, std::string name = {}, std::size_t number = 0) {
  failure.subject = std::move(subject);
  failure.name = std::move(name);
  failure.number = number;
  return failure;
}

// Sets only the state the files were left in, which the sentence tells last, after a semicolon:
// permission_denied with NothingChanged ends in "permission denied; nothing was changed".
Failure After(Failure failure, Aftermath aftermath) {
  failure.aftermath = aftermath;
  return failure;
}

// Rows are filled by position, and both texts are strings, so swapping the Portuguese and the
// English one still compiles and shows only when the test runs.
struct Case {
  Failure failure;
  std::string portuguese;
  std::string english;
};

// Each kind of failure, as each front end shows it.
TEST(FailureWordsTest, DescribesEachKindOfFailureInEachLanguage) {
  // A failure with an Operation reads "path: could not <step>: <reason>", while refusals and
  // interruptions have no step and read "path: <reason>". Subject, name and number fill places
  // inside the reason: MissingCopy on m/b.cmd with the subject m/Backup/0001/b.cmd names the copy
  // in the middle of the sentence, and NoSuchGeneration takes "0007" from the name. Paths are
  // expected just as they were given, so "m/sons/.." is not shortened to "m". When a reason
  // changes its wording, both languages of its row have to follow.
  const std::vector<Case> cases = {
      {Failure(Operation::ReadFile, "kfm/kfm.cns", Errno(std::errc::io_error)),
       "kfm/kfm.cns: não foi possível ler o arquivo: erro de leitura ou gravação no disco",
       "kfm/kfm.cns: could not read the file: the disk failed to read or write"},
      {Failure(Operation::UseAsCopiesFolder, "m/broken/Backup", Problem::IsAFileNotAFolder),
       "m/broken/Backup: não foi possível usar como pasta de cópias: é um arquivo, não uma pasta",
       "m/broken/Backup: could not use as the copies folder: is a file, not a folder"},
      {Failure(Operation::UseAsCopiesFolder, "m/Backup", Problem::IsASymbolicLink),
       "m/Backup: não foi possível usar como pasta de cópias: é um link simbólico; as cópias ficariam fora da pasta",
       "m/Backup: could not use as the copies folder: is a symbolic link; the copies would end up outside the folder"},
      {Failure(Operation::Restore, "m/broken/Backup", Problem::NotAFolder),
       "m/broken/Backup: não foi possível restaurar: não é uma pasta",
       "m/broken/Backup: could not restore: is not a folder"},
      {Failure(Operation::ReadJournal, "m/Backup/.quindral-journal", Problem::NotAFile),
       "m/Backup/.quindral-journal: não foi possível ler o diário da conversão: não é um arquivo",
       "m/Backup/.quindral-journal: could not read the conversion's journal: is not a file"},
      {With(Failure(Operation::FollowJournal, "m/Backup/.quindral-journal", Problem::DamagedJournal), "m"),
       "m/Backup/.quindral-journal: não foi possível seguir o diário da alteração interrompida: está danificado "
       "(cortado ou alterado) e nada foi feito com ele; os arquivos podem estar em parte convertidos. Para voltar aos "
       "arquivos originais: quindral-cli restore --original m",
       "m/Backup/.quindral-journal: could not follow the journal of the interrupted change: is damaged (cut short or "
       "changed) and nothing was done with it; the files may be partly converted. To go back to the original files: "
       "quindral-cli restore --original m"},
      {Failure(Operation::Restore, "m/Backup/0001/b.cmd", Problem::ChangedCopy),
       "m/Backup/0001/b.cmd: não foi possível restaurar: a cópia foi alterada depois de guardada (não confere com o "
       "manifesto da geração); nada foi restaurado. Devolva a cópia ao que era, ou, se a alteração foi de propósito, "
       "copie o arquivo à mão",
       "m/Backup/0001/b.cmd: could not restore: the copy was changed after it was kept (it does not match the "
       "generation's manifest); nothing was restored. Put the copy back as it was or, if the change was on purpose, "
       "copy the file by hand"},
      {With(Failure(Operation::Restore, "m/b.cmd", Problem::MissingCopy), "m/Backup/0001/b.cmd"),
       "m/b.cmd: não foi possível restaurar: a cópia m/Backup/0001/b.cmd não está mais em Backup",
       "m/b.cmd: could not restore: the copy m/Backup/0001/b.cmd is no longer in Backup"},
      {Failure::Refusal("m/notes", Problem::NoCharacterFiles),
       "m/notes: nenhum arquivo de personagem (.def, .air, .cns, .cmd) na pasta",
       "m/notes: no character files (.def, .air, .cns, .cmd) in the folder"},
      {Failure::Refusal("m", Problem::FolderBusy), "m: outra conversão desta pasta está em andamento",
       "m: another conversion of this folder is under way"},
      {With(Failure::Refusal("m", Problem::TooLongLine), {}, "hero.cmd", 3),
       "m: linha 3 de hero.cmd tem mais de 16 MB; não parece um arquivo de personagem",
       "m: line 3 of hero.cmd is longer than 16 MB; it does not look like a character file"},
      {Failure::Refusal("S/Backup", Problem::CopiesFolder),
       "S/Backup: é a pasta de cópias de um personagem; converta a pasta do personagem",
       "S/Backup: is the copies folder of a character; convert the character's folder"},
      {Failure::Interruption("m", Problem::ConversionInterrupted), "m: conversão interrompida; nada foi alterado",
       "m: conversion interrupted; nothing was changed"},
      {Failure::Interruption("m", Problem::ConversionIntoInterrupted), "m: conversão interrompida; nada foi gravado",
       "m: conversion interrupted; nothing was written"},
      {Failure::Interruption("m", Problem::RestoreInterrupted), "m: restauração interrompida; nada foi alterado",
       "m: restore interrupted; nothing was changed"},
      {Failure::Refusal("n", Problem::TargetNotAFolder), "n: já existe e não é uma pasta",
       "n: already exists and is not a folder"},
      {Failure::Refusal("n", Problem::TargetNotEmpty), "n: a pasta já existe e não está vazia",
       "n: the folder already exists and is not empty"},
      {Failure::Refusal("m/sons/..", Problem::TargetIsTheCharacterFolder), "m/sons/..: é a própria pasta do personagem",
       "m/sons/..: is the character's own folder"},
      {With(Failure::Refusal("m/novo", Problem::TargetInsideTheCharacterFolder), "m"),
       "m/novo: fica dentro da pasta do personagem m", "m/novo: lies inside the folder of the character m"},
      {Failure::Refusal("m", Problem::InterruptedChangeWaits),
       "m: uma mudança interrompida espera em Backup; converta ou restaure a própria pasta antes de convertê-la para "
       "outra pasta",
       "m: an interrupted change waits in Backup; convert or restore the folder itself before converting it into "
       "another folder"},
      {With(Failure::Refusal("m", Problem::NoSuchGeneration), {}, "0007"), "m: não há em Backup a geração 0007",
       "m: Backup holds no generation 0007"},
      {Failure::Refusal("m", Problem::NeverConverted), "m: a pasta nunca foi convertida: não há cópias em Backup",
       "m: the folder was never converted: Backup holds no copies"},
      {Failure::Refusal("m", Problem::NothingToUndo), "m: não há conversão a desfazer em Backup",
       "m: Backup holds no conversion to undo"},
      {Failure(Operation::ConvertFolder, "m", Problem::OutOfMemory),
       "m: não foi possível converter a pasta: memória insuficiente",
       "m: could not convert the folder: not enough memory"},
      {With(Failure(Operation::CheckFolder, "m", Problem::LibraryError), {}, "basic_string::_M_create"),
       "m: não foi possível verificar a pasta: basic_string::_M_create",
       "m: could not check the folder: basic_string::_M_create"},
      {Failure(Operation::Restore, "m", Problem::UnexpectedError), "m: não foi possível restaurar: erro inesperado",
       "m: could not restore: unexpected error"},
      {After(Failure(Operation::ReplaceFile, "m/b.cmd", Errno(std::errc::permission_denied)),
             Aftermath::NothingChanged),
       "m/b.cmd: não foi possível substituir o arquivo: permissão negada; nada foi alterado",
       "m/b.cmd: could not replace the file: permission denied; nothing was changed"},
      {After(Failure(Operation::ReplaceFile, "m/b.cmd", Errno(std::errc::io_error)), Aftermath::PartlyUndone),
       "m/b.cmd: não foi possível substituir o arquivo: erro de leitura ou gravação no disco; não foi possível "
       "desfazer "
       "tudo: o próximo comando nesta pasta termina de desfazer",
       "m/b.cmd: could not replace the file: the disk failed to read or write; not everything could be undone: the "
       "next command in this folder finishes undoing"},
      {After(Failure(Operation::Remove, "m/Backup/.b.cmd.quindral-old", Errno(std::errc::device_or_resource_busy)),
             Aftermath::AlreadyConverted),
       "m/Backup/.b.cmd.quindral-old: não foi possível remover: em uso por outro programa; os arquivos já estão "
       "convertidos e o próximo comando nesta pasta conclui o resto",
       "m/Backup/.b.cmd.quindral-old: could not remove: in use by another program; the files are already converted "
       "and the next command in this folder finishes the rest"},
  };
  for (const Case& c : cases) {
    // EXPECT_EQ lets the loop go on after a mismatch, so the trace is what tells which row each
    // reported failure belongs to.
    SCOPED_TRACE(c.portuguese);
    EXPECT_EQ(quindral::words::Describe(Language::Portuguese, c.failure), c.portuguese);
    EXPECT_EQ(quindral::words::Describe(Language::English, c.failure), c.english);
  }
}

// The errors users meet have words of their own; any other keeps the system's text.
TEST(FailureWordsTest, WordsTheCommonSystemErrorsAndGivesTheSystemsTextForTheRest) {
  // These texts have no path and no step, because SystemErrorText is called directly here. The
  // same words stand after the step in the full sentences above: permission_denied is "permission
  // denied" in both places.
  const struct {
    std::error_code error;
    const char* portuguese;
    const char* english;
  } cases[] = {
      {Errno(std::errc::no_such_file_or_directory), "arquivo ou pasta inexistente", "no such file or folder"},
      {Errno(std::errc::permission_denied), "permissão negada", "permission denied"},
      {Errno(std::errc::no_space_on_device), "não há espaço no disco", "no space left on the disk"},
      {Errno(std::errc::read_only_file_system), "o disco só permite leitura", "the disk is read-only"},
      {Errno(std::errc::device_or_resource_busy), "em uso por outro programa", "in use by another program"},
      {Errno(std::errc::filename_too_long), "nome longo demais", "name too long"},
  };
  // The row type has no name, so the loop has to deduce it with auto.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(quindral::words::SystemErrorText(Language::Portuguese, c.error), c.portuguese);
    EXPECT_EQ(quindral::words::SystemErrorText(Language::English, c.error), c.english);
  }
  // One code is a generic error without words of its own. The other has the system category, which
  // Errno never gives, so codes from outside the generic category are covered too.
  for (const std::error_code rare : {Errno(std::errc::file_too_large), std::error_code(5, std::system_category())}) {
    SCOPED_TRACE(rare.message());
    // The text of message() differs between platforms, so the expected value is read from the code
    // itself instead of being spelled out. Both languages expect that same string, untranslated.
    EXPECT_EQ(quindral::words::SystemErrorText(Language::Portuguese, rare), rare.message());
    EXPECT_EQ(quindral::words::SystemErrorText(Language::English, rare), rare.message());
  }
}

// Every step has its words in both languages, and no two steps share them.
TEST(FailureWordsTest, EveryStepHasWordsInBothLanguages) {
  // Holds the Portuguese sentences of the steps already visited, to find two steps with the same
  // words.
  std::vector<std::string> seen;
  // Starts just after None and includes kLast. This relies on the enumerators being consecutive
  // and on kLast having the value of the last step, so a step added to Operation has to stay
  // within that range to be visited.
  for (int step = static_cast<int>(Operation::None) + 1; step <= static_cast<int>(Operation::kLast); ++step) {
    SCOPED_TRACE(step);
    // Path and problem are the same for each step, so two sentences can be equal only when the
    // words of their steps are equal.
    const Failure failure(static_cast<Operation>(step), "p", Problem::NotAFolder);
    const std::string portuguese = quindral::words::Describe(Language::Portuguese, failure);
    // This is the sentence that an empty step would leave, with nothing between "possível" and the
    // colon. The literal repeats the frame of the sentence and the words of NotAFolder, so it has
    // to change together with them to keep catching an empty step.
    EXPECT_NE(portuguese, "p: não foi possível : não é uma pasta");
    EXPECT_NE(quindral::words::Describe(Language::English, failure), "p: could not : is not a folder");
    // Counted before the push_back below; the other way round each sentence would find itself and
    // the count would be 1.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), portuguese), 0);
    seen.push_back(portuguese);
  }
}

}  // namespace
