#include "cli/cli_text.hpp"

#include <algorithm>

#include "cli/cli_app.hpp"
#include "conversion/run/path_texts.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;

std::string Grouped(std::size_t count) {
  const std::string digits = std::to_string(count);
  std::string grouped;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) grouped += '.';
    grouped += digits[k];
  }
  return grouped;
}

std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
  return Grouped(count) + " " + std::string(count == 1 ? one : many);
}

std::string BeyondBlanksText(std::size_t changed, std::size_t blankOnlyLines) {
  const std::size_t beyond = changed - std::min(changed, blankOnlyLines);
  return ", " + Grouped(beyond) + (beyond == 1 ? " muda além de espaços" : " mudam além de espaços");
}

std::string Shown(const fs::path& folder) {
  fs::path shown = folder;
  if (shown.has_relative_path() && !shown.has_filename()) shown = shown.parent_path();
  return conversion::Utf8FromPath(shown);
}

std::string CharacterName(const fs::path& folder) {
  fs::path name = folder.lexically_normal();
  if (!name.has_filename()) name = name.parent_path();
  if (name.filename() == "." || name.filename() == ".." || name.filename().empty()) {
    std::error_code error;
    name = fs::absolute(folder, error).lexically_normal();
    if (!name.has_filename()) name = name.parent_path();
  }
  return conversion::Utf8FileName(name);
}

std::string WithoutFolder(const fs::path& folder, const std::string& message) {
  const std::string prefix = Shown(folder) + ": ";
  return message.starts_with(prefix) ? message.substr(prefix.size()) : message;
}

std::string FolderProblem(const fs::path& folder) {
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (status.type() == fs::file_type::not_found) return "a pasta não existe";
  if (error) return "não foi possível ver a pasta: " + error.message();
  if (status.type() != fs::file_type::directory) return "não é uma pasta";
  return {};
}

std::string AlreadyConvertedRefusal(const fs::path& folder) {
  return Shown(folder) + ": este personagem já foi convertido; use --force para converter de novo";
}

std::string NewerSyntaxRefusal(const fs::path& folder, const std::string& declaredVersion) {
  return Shown(folder) + ": este personagem já usa a sintaxe nova (mugenversion = " + declaredVersion +
         "); use --force para converter assim mesmo";
}

std::string NotStartedText(const fs::path& folder) {
  return Shown(folder) + ": interrompido antes de começar; nada foi alterado";
}

std::string ErrorLine(std::string_view message) {
  return std::string(kProgramName) + ": " + std::string(message) + "\n";
}

}  // namespace quindral::cli
