#include "conversion/run/backup_history.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include "conversion/files/character_files.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/lines/file_kind.hpp"
#include "conversion/files/path_text.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kConversionWord = "conversão";
constexpr std::string_view kRestoreWord = "restauração";
constexpr std::string_view kUndoneWord = " desfeita";
constexpr std::size_t kDateLength = 19;  // "2026-12-24 12-52-23"

std::string_view WordOf(GenerationKind kind) {
  return kind == GenerationKind::Conversion ? kConversionWord : kRestoreWord;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "YYYY-MM-DD HH-MM-SS[-N] WORD[ desfeita]", or nothing for any other name.
std::optional<Generation> ReadGenerationName(const std::string& name) {
  const std::size_t space = name.find(' ', kDateLength);
  if (name.size() <= kDateLength || space == std::string::npos) return std::nullopt;
  const std::string_view date = std::string_view(name).substr(0, kDateLength);
  for (std::size_t k = 0; k < date.size(); ++k) {
    const bool separator = k == 4 || k == 7 || k == 10 || k == 13 || k == 16;
    if (separator ? date[k] != (k == 10 ? ' ' : '-') : (date[k] < '0' || date[k] > '9')) return std::nullopt;
  }
  const std::string_view sequence = std::string_view(name).substr(kDateLength, space - kDateLength);
  if (!sequence.empty() && !(sequence.front() == '-' && IsDigits(sequence.substr(1)))) return std::nullopt;
  std::string_view rest = std::string_view(name).substr(space + 1);
  Generation generation{name, GenerationKind::Conversion, false, {}};
  generation.undone = rest.ends_with(kUndoneWord);
  if (generation.undone) rest.remove_suffix(kUndoneWord.size());
  if (rest == kConversionWord) {
    generation.kind = GenerationKind::Conversion;
  } else if (rest == kRestoreWord && !generation.undone) {
    generation.kind = GenerationKind::Restore;
  } else {
    return std::nullopt;
  }
  return generation;
}

// The part of a generation's name that orders it: its date and sequence number.
std::string_view OrderOf(const std::string& name) { return std::string_view(name).substr(0, name.find(' ', kDateLength)); }

}  // namespace

Result<std::string> NewGenerationName(FileSystem& files, const fs::path& backup,
                                      std::chrono::system_clock::time_point when, GenerationKind kind) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char date[64];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  Result<std::vector<Generation>> existing = ListGenerations(files, backup);
  if (!existing) return existing.failure();
  for (int sequence = 1;; ++sequence) {
    std::string order = date;
    if (sequence > 1) order += (sequence < 10 ? "-0" : "-") + std::to_string(sequence);
    const bool taken = std::any_of(existing.value().begin(), existing.value().end(),
                                   [&](const Generation& g) { return OrderOf(g.name) == order; });
    if (!taken) return order + " " + std::string(WordOf(kind));
  }
}

Status WriteReadMe(FileSystem& files, const fs::path& backup) {
  std::error_code error;
  if (files.KindOf(backup / kReadMeName, error) != EntryKind::Missing || error) return Ok();
  return ReplaceFileContent(files, backup / kReadMeName, [](std::ostream& out) -> Status {
    out << "Esta pasta guarda cópias dos arquivos do personagem, feitas pelo Quindral.\r\n"
           "\r\n"
           "- Cada pasta com data, como \"2026-12-24 12-52-23 conversão\", tem os arquivos como eram\r\n"
           "  antes daquela conversão.\r\n"
           "- \"... conversão desfeita\": uma restauração já devolveu esses arquivos.\r\n"
           "- \"... restauração\": os arquivos que uma restauração substituiu.\r\n"
           "- Os arquivos soltos aqui (NOME) são as cópias feitas pela última conversão;\r\n"
           "  NOME.1, NOME.2, ... são cópias mais antigas.\r\n"
           "\r\n"
           "Para desfazer a última conversão: quindral-cli restore PASTA\r\n"
           "Para voltar aos arquivos originais: quindral-cli restore --original PASTA\r\n";
    return Ok();
  });
}

std::string UndoneName(std::string_view name) { return std::string(name) + std::string(kUndoneWord); }

Result<std::vector<Generation>> ListGenerations(FileSystem& files, const fs::path& backup) {
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(backup, error);
  if (error) return Failure("listar a pasta", backup, error);
  std::vector<Generation> generations;
  for (const FolderEntry& entry : entries) {
    if (entry.kind != EntryKind::Folder) continue;
    std::optional<Generation> generation = ReadGenerationName(entry.name);
    if (!generation) continue;
    const std::vector<FolderEntry> saved = files.ListFolder(backup / PathFromUtf8(entry.name), error);
    if (error) return Failure("listar a pasta", backup / PathFromUtf8(entry.name), error);
    for (const FolderEntry& file : saved) {
      if (file.kind == EntryKind::File && !file.name.starts_with('.')) generation->files.push_back(file.name);
    }
    std::sort(generation->files.begin(), generation->files.end());
    generations.push_back(std::move(*generation));
  }
  std::sort(generations.begin(), generations.end(),
            [](const Generation& a, const Generation& b) { return OrderOf(a.name) < OrderOf(b.name); });
  return generations;
}

Result<std::vector<std::string>> ListOldCopies(FileSystem& files, const fs::path& backup) {
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(backup, error);
  if (error) return Failure("listar a pasta", backup, error);
  std::vector<std::pair<unsigned long, std::string>> numbered;
  for (const FolderEntry& entry : entries) {
    const std::size_t dot = entry.name.rfind('.');
    if (entry.kind != EntryKind::File || dot == std::string::npos || entry.name.starts_with('.')) continue;
    const std::string_view number = std::string_view(entry.name).substr(dot + 1);
    if (!IsDigits(number) || number.size() > 9 || !IsCharacterFileName(entry.name.substr(0, dot))) continue;
    numbered.emplace_back(std::stoul(std::string(number)), entry.name);
  }
  std::sort(numbered.begin(), numbered.end());
  std::vector<std::string> names;
  for (auto& [number, name] : numbered) names.push_back(std::move(name));
  return names;
}

}  // namespace quindral::conversion
