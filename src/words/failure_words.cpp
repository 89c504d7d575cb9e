/*
 * Turns a conversion::Failure into one text in Portuguese or English, built from the inside out.
 * ProblemText gives the bare reason, ReasonText wraps it in what became of the change, and
 * Describe puts the path in front, with the step that failed unless the failure is a refusal. The
 * wording of steps, aftermaths and problems sits in three switches over the enums, each row a
 * Portuguese and English pair; the functions after them choose a row and fill in its values.
 */
#include "words/failure_words.hpp"

#include "conversion/run/path_texts.hpp"
#include "conversion/run/text_lines.hpp"
#include "words/phrase.hpp"
#include "words/system_error_words.hpp"

namespace quindral::words {
namespace {

using conversion::Aftermath;
using conversion::Failure;
using conversion::Operation;
using conversion::Problem;

// The same in both languages, since it holds only values and a colon.
constexpr Phrase kAbout{"%1: %2", "%1: %2"};
// %1 is the path, %2 the step from OperationWords and %3 the reason. A step's words therefore have
// to read on from "não foi possível" and "could not": a verb in the infinitive, in lower case,
// with no full stop.
constexpr Phrase kCouldNot{"%1: não foi possível %2: %3", "%1: could not %2: %3"};

// One row per step; the compiler names a step without words.
constexpr Phrase OperationWords(Operation operation) {
  switch (operation) {
    // Empty words suit only a failure told without its step, as Describe tells a refusal; in
    // kCouldNot they would leave a gap before the colon.
    case Operation::None: return {"", ""};
    case Operation::ListFolder: return {"listar a pasta", "list the folder"};
    case Operation::Inspect: return {"consultar", "look up"};
    case Operation::OpenFile: return {"abrir o arquivo", "open the file"};
    case Operation::ReadFile: return {"ler o arquivo", "read the file"};
    case Operation::WriteFile: return {"gravar o arquivo", "write the file"};
    case Operation::CreateTemporaryFile:
      return {"criar o arquivo temporário para gravar", "create the temporary file to write"};
    case Operation::FlushFile: return {"gravar no disco o arquivo", "flush the file to disk"};
    case Operation::KeepPermissions: return {"manter as permissões do arquivo", "keep the file's permissions"};
    case Operation::ReplaceFile: return {"substituir o arquivo", "replace the file"};
    case Operation::RenamePreviousCopy: return {"renomear a cópia anterior", "rename the previous copy"};
    case Operation::CreateFolder: return {"criar a pasta", "create the folder"};
    case Operation::UseAsCopiesFolder: return {"usar como pasta de cópias", "use as the copies folder"};
    case Operation::WriteCopy: return {"gravar a cópia do arquivo", "write the file's copy"};
    case Operation::ConvertFolder: return {"converter a pasta", "convert the folder"};
    case Operation::ConvertIntoFolder: return {"converter para outra pasta", "convert into another folder"};
    case Operation::ConvertInMemory: return {"converter na memória", "convert in memory"};
    case Operation::ConvertCollection: return {"converter a coleção", "convert the collection"};
    case Operation::CheckFolder: return {"verificar a pasta", "check the folder"};
    case Operation::SearchCharacters: return {"procurar personagens em", "search for characters in"};
    case Operation::LockFolder: return {"travar a pasta para a conversão", "lock the folder for the conversion"};
    case Operation::Remove: return {"remover", "remove"};
    case Operation::PutInPlace: return {"pôr no lugar", "put in place"};
    case Operation::PutFilesInPlace: return {"pôr os arquivos no lugar", "put the files in place"};
    case Operation::PutFolderInPlace: return {"pôr no lugar a pasta", "put the folder in place"};
    case Operation::ReplaceEmptyFolder: return {"substituir a pasta vazia", "replace the empty folder"};
    case Operation::Flush: return {"gravar no disco", "flush to disk"};
    case Operation::FlushFolder: return {"gravar no disco a pasta", "flush the folder to disk"};
    case Operation::CopyPermissions: return {"copiar as permissões para", "copy the permissions to"};
    case Operation::FollowJournal:
      return {"seguir o diário da alteração interrompida", "follow the journal of the interrupted change"};
    case Operation::ReadJournal: return {"ler o diário da conversão", "read the conversion's journal"};
    case Operation::RemoveJournal: return {"remover o diário da conversão", "remove the conversion's journal"};
    case Operation::Restore: return {"restaurar", "restore"};
    case Operation::ReadCopies: return {"ler as cópias de", "read the copies of"};
  }
  // Reached only by a value outside the enumerators. It stands after the switch because a default
  // label would silence the compiler's warning about a step without a row.
  return {"", ""};
}

// What became of a change, after the reason ("%1").
constexpr Phrase AftermathWords(Aftermath aftermath) {
  switch (aftermath) {
    // With no aftermath the reason passes through unchanged. The other rows have to keep their
    // "%1" too, or the reason would vanish from the message.
    case Aftermath::None: return {"%1", "%1"};
    case Aftermath::NothingChanged: return {"%1; nada foi alterado", "%1; nothing was changed"};
    case Aftermath::PartlyUndone:
      return {"%1; não foi possível desfazer tudo: o próximo comando nesta pasta termina de desfazer",
              "%1; not everything could be undone: the next command in this folder finishes undoing"};
    case Aftermath::AlreadyConverted:
      return {"%1; os arquivos já estão convertidos e o próximo comando nesta pasta conclui o resto",
              "%1; the files are already converted and the next command in this folder finishes the rest"};
  }
  // Even for a value outside the enumerators the reason still shows; an empty pair here would
  // blank it.
  return {"%1", "%1"};
}

// One row per problem, with what it names as values: %1 the other path (Failure::subject),
// %2 the name or text (Failure::name), %3 the number, %4 the longest line a character file has.
constexpr Phrase ProblemWords(Problem problem) {
  switch (problem) {
    // ProblemText answers this problem before it consults the table, so the row serves to keep the
    // switch complete.
    case Problem::SystemError: return {"", ""};  // the system's error says
    case Problem::OutOfMemory: return {"memória insuficiente", "not enough memory"};
    // The text carried in Failure::name is the whole reason, so it reads the same in both
    // languages.
    case Problem::LibraryError: return {"%2", "%2"};
    case Problem::UnexpectedError: return {"erro inesperado", "unexpected error"};
    case Problem::IsAFileNotAFolder: return {"é um arquivo, não uma pasta", "is a file, not a folder"};
    case Problem::IsASymbolicLink:
      return {"é um link simbólico; as cópias ficariam fora da pasta",
              "is a symbolic link; the copies would end up outside the folder"};
    case Problem::NotAFolder: return {"não é uma pasta", "is not a folder"};
    case Problem::NotAFile: return {"não é um arquivo", "is not a file"};
    // The "%1" ends a command the user can copy, so the failure has to carry the folder to restore
    // in `subject`. What is damaged is named by `path`, which Describe writes in front.
    case Problem::DamagedJournal:
      return {
          "está danificado (cortado ou alterado) e nada foi feito com ele; os arquivos podem estar em parte "
          "convertidos. Para voltar aos arquivos originais: quindral-cli restore --original %1",
          "is damaged (cut short or changed) and nothing was done with it; the files may be partly "
          "converted. To go back to the original files: quindral-cli restore --original %1"};
    case Problem::ChangedCopy:
      return {
          "a cópia foi alterada depois de guardada (não confere com o manifesto da geração); nada foi "
          "restaurado. Devolva a cópia ao que era, ou, se a alteração foi de propósito, copie o arquivo à mão",
          "the copy was changed after it was kept (it does not match the generation's manifest); nothing "
          "was restored. Put the copy back as it was or, if the change was on purpose, copy the file by hand"};
    case Problem::MissingCopy: return {"a cópia %1 não está mais em Backup", "the copy %1 is no longer in Backup"};
    case Problem::NoCharacterFiles:
      return {"nenhum arquivo de personagem (.def, .air, .cns, .cmd) na pasta",
              "no character files (.def, .air, .cns, .cmd) in the folder"};
    case Problem::FolderBusy:
      return {"outra conversão desta pasta está em andamento", "another conversion of this folder is under way"};
    case Problem::TooLongLine:
      return {"linha %3 de %2 tem mais de %4; não parece um arquivo de personagem",
              "line %3 of %2 is longer than %4; it does not look like a character file"};
    case Problem::CopiesFolder:
      return {"é a pasta de cópias de um personagem; converta a pasta do personagem",
              "is the copies folder of a character; convert the character's folder"};
    // The outcome is already part of this text, so it goes with Aftermath::None: NothingChanged
    // would make it end in "nothing was changed; nothing was changed".
    case Problem::ConversionInterrupted:
      return {"conversão interrompida; nada foi alterado", "conversion interrupted; nothing was changed"};
    case Problem::ConversionIntoInterrupted:
      return {"conversão interrompida; nada foi gravado", "conversion interrupted; nothing was written"};
    case Problem::RestoreInterrupted:
      return {"restauração interrompida; nada foi alterado", "restore interrupted; nothing was changed"};
    case Problem::TargetNotAFolder: return {"já existe e não é uma pasta", "already exists and is not a folder"};
    case Problem::TargetNotEmpty:
      return {"a pasta já existe e não está vazia", "the folder already exists and is not empty"};
    case Problem::TargetIsTheCharacterFolder:
      return {"é a própria pasta do personagem", "is the character's own folder"};
    case Problem::TargetInsideTheCharacterFolder:
      return {"fica dentro da pasta do personagem %1", "lies inside the folder of the character %1"};
    case Problem::InterruptedChangeWaits:
      // Adjacent literals join with nothing between them, so the space before the closing quote is
      // what keeps "de" and "convertê-la" apart. The other texts split over lines depend on the
      // same space.
      return {
          "uma mudança interrompida espera em Backup; converta ou restaure a própria pasta antes de "
          "convertê-la para outra pasta",
          "an interrupted change waits in Backup; convert or restore the folder itself before converting "
          "it into another folder"};
    case Problem::NoSuchGeneration: return {"não há em Backup a geração %2", "Backup holds no generation %2"};
    case Problem::NeverConverted:
      return {"a pasta nunca foi convertida: não há cópias em Backup",
              "the folder was never converted: Backup holds no copies"};
    case Problem::NothingToUndo: return {"não há conversão a desfazer em Backup", "Backup holds no conversion to undo"};
  }
  return {"", ""};
}

std::string ProblemText(Language language, const Failure& failure) {
  // This has to come before the table, whose row for a system error is empty: the words come from
  // failure.error, which the other problems do not use here.
  if (failure.problem == Problem::SystemError) return SystemErrorText(language, failure.error);
  const std::string subject = conversion::Utf8FromPath(failure.subject);
  // The four values go in for every problem and a row uses those it needs, so their order here has
  // to match the numbers of the placeholders. A new value belongs at the end, as %5; put in
  // earlier, it would shift the meaning of the existing rows.
  return Say(language, ProblemWords(failure.problem),
             {subject, failure.name, std::to_string(failure.number), conversion::LineReader::kLongestLineText});
}

std::string OperationText(Language language, Operation operation) {
  return std::string(OperationWords(operation).In(language));
}

}  // namespace

// The aftermath goes round the reason alone, before any path or step is added: OutOfMemory with
// NothingChanged gives "not enough memory; nothing was changed".
std::string ReasonText(Language language, const Failure& failure) {
  return Say(language, AftermathWords(failure.aftermath), {ProblemText(language, failure)});
}

// For a failure that is no refusal, path "aurora.cns", WriteFile, OutOfMemory and NothingChanged
// give "aurora.cns: could not write the file: not enough memory; nothing was changed".
std::string Describe(Language language, const Failure& failure) {
  const std::string reason = ReasonText(language, failure);
  const std::string path = conversion::Utf8FromPath(failure.path);
  // A refusal is told without its step: NotAFolder on "chars" reads "chars: is not a folder". With
  // no path the reason stands alone, since kAbout would start the text with a bare colon.
  if (failure.IsRefusal()) return path.empty() ? reason : Say(language, kAbout, {path, reason});
  return Say(language, kCouldNot, {path, OperationText(language, failure.operation), reason});
}

}  // namespace quindral::words
