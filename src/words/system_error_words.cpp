#include "words/system_error_words.hpp"

#include <array>
#include <utility>

#include "words/phrase.hpp"

namespace quindral::words {
namespace {

// The errors a user meets on a character's folder: a missing file, a file
// another program holds, a full or read-only disk.
constexpr std::array<std::pair<std::errc, Phrase>, 13> kSystemErrors{{
    {std::errc::no_such_file_or_directory, {"arquivo ou pasta inexistente", "no such file or folder"}},
    {std::errc::permission_denied, {"permissão negada", "permission denied"}},
    {std::errc::operation_not_permitted, {"operação não permitida", "operation not permitted"}},
    {std::errc::no_space_on_device, {"não há espaço no disco", "no space left on the disk"}},
    {std::errc::read_only_file_system, {"o disco só permite leitura", "the disk is read-only"}},
    {std::errc::device_or_resource_busy, {"em uso por outro programa", "in use by another program"}},
    {std::errc::text_file_busy, {"em uso por outro programa", "in use by another program"}},
    {std::errc::filename_too_long, {"nome longo demais", "name too long"}},
    {std::errc::io_error, {"erro de leitura ou gravação no disco", "the disk failed to read or write"}},
    {std::errc::file_exists, {"já existe", "already exists"}},
    {std::errc::not_a_directory, {"um dos nomes do caminho não é uma pasta", "a name in the path is not a folder"}},
    {std::errc::is_a_directory, {"é uma pasta", "is a folder"}},
    {std::errc::directory_not_empty, {"a pasta não está vazia", "the folder is not empty"}},
}};

}  // namespace

std::string SystemErrorText(Language language, const std::error_code& error) {
  // Only the portable codes the file system gives are worded: a system's own code (on
  // Windows, no errno value) keeps the system's text.
  if (error.category() != std::generic_category()) return error.message();
  for (const auto& [condition, words] : kSystemErrors) {
    if (error == condition) return std::string(words.In(language));
  }
  return error.message();
}

}  // namespace quindral::words
