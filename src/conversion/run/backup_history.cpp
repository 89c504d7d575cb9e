/*
 * Turns folder names in Backup into an ordered history and makes the names of new generations. A
 * listing from ListBackup feeds both NewGenerationName, which takes the next number from it, and
 * GenerationsAmong, which parses the names, reads the contents and sorts the result. Number, kind
 * and undone state are read from the name alone, so what NewGenerationName and UndoneName write
 * has to stay readable by ReadGenerationName. A listing is a snapshot: once a folder is created or
 * renamed, it no longer matches Backup.
 */
#include "conversion/run/backup_history.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include "conversion/files/path_text.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/lines/file_kind.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

// Compared byte for byte with folder names on disk: with another word here, the generations
// already kept would no longer be recognised.
constexpr std::string_view kConversionWord = "conversão";
constexpr std::string_view kRestoreWord = "restauração";
constexpr std::string_view kUndoneWord = " desfeita";
// Counts the space between date and time, so a search for the space before the kind starts here,
// past that one.
constexpr std::size_t kDateLength = 19;  // "2026-12-24 12-52-23"

std::string_view WordOf(GenerationKind kind) {
  return kind == GenerationKind::Conversion ? kConversionWord : kRestoreWord;
}

// Empty text is refused, so a lone "-" after the date is not a sequence.
bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "[NUMBER ]YYYY-MM-DD HH-MM-SS[-N] WORD[ desfeita]", or nothing for any other name.
std::optional<Generation> ReadGenerationName(std::string_view name) {
  Generation generation{std::string(name), GenerationKind::Conversion, false, {}, 0, {}};
  std::string_view dated = name;
  // In "0003 2026-12-24 ..." the first space is at 4, after digits, so the number is 3. In
  // "2026-12-24 12-52-23 ..." it is at 10, after text with hyphens, so the number stays 0. The
  // limit of nine digits keeps the value within a 32-bit unsigned long, so std::stoul does not
  // throw.
  if (const std::size_t space = dated.find(' ');
      space != std::string_view::npos && space < kDateLength && IsDigits(dated.substr(0, space)) && space <= 9) {
    generation.number = std::stoul(std::string(dated.substr(0, space)));
    // 0 marks a generation from before the counter, whose contents are read another way, so no
    // written number may be 0.
    if (generation.number == 0) return std::nullopt;
    dated.remove_prefix(space + 1);
  }
  // In "2026-12-24 12-52-23-2 conversão" this finds the space at 21, which leaves "-2" as the
  // sequence; without a suffix it is at 19 and the sequence is empty.
  const std::size_t space = dated.find(' ', kDateLength);
  if (dated.size() <= kDateLength || space == std::string::npos) return std::nullopt;
  const std::string_view date = dated.substr(0, kDateLength);
  for (std::size_t k = 0; k < date.size(); ++k) {
    // Position 10 takes the space between date and time, the others a hyphen. The shape is
    // checked, not the calendar.
    const bool separator = k == 4 || k == 7 || k == 10 || k == 13 || k == 16;
    if (separator ? date[k] != (k == 10 ? ' ' : '-') : (date[k] < '0' || date[k] > '9')) return std::nullopt;
  }
  const std::string_view sequence = dated.substr(kDateLength, space - kDateLength);
  if (!sequence.empty() && !(sequence.front() == '-' && IsDigits(sequence.substr(1)))) return std::nullopt;
  std::string_view rest = dated.substr(space + 1);
  // The suffix comes off first so that the rest can be compared whole with a kind's word; any
  // extra text then rejects the name.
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

// The part of a dated generation's name that orders it among those from before the counter.
std::string_view DateOf(const std::string& name) {
  // Keeps a "-N" after the time, so the plain date sorts before the same date with a suffix. The
  // view points into `name` and must not outlive it.
  return std::string_view(name).substr(0, name.find(' ', kDateLength));
}

// Oldest first: those from before the counter by their dates, then the numbered ones by number.
bool Older(const Generation& a, const Generation& b) {
  // Number 0 puts the generations from before the counter first. Their dates compare as text,
  // which works because the fields run from year to second in fixed widths.
  if (a.number != b.number) return a.number < b.number;
  return DateOf(a.name) < DateOf(b.name);
}

// The generations named among the entries of Backup, complete or not.
std::vector<Generation> NamedGenerations(const std::vector<FolderEntry>& entries) {
  std::vector<Generation> generations;
  for (const FolderEntry& entry : entries) {
    if (entry.kind != EntryKind::Folder) continue;
    if (std::optional<Generation> generation = ReadGenerationName(entry.name))
      generations.push_back(std::move(*generation));
  }
  return generations;
}

// A numbered generation's files are those its manifest lists; an older one's, those in its folder.
Result<bool> ReadContents(FileSystem& files, const fs::path& backup, Generation& generation) {
  const fs::path folder = GenerationFolder(backup, generation.name);
  if (generation.number > 0) {
    Result<std::optional<std::vector<KeptCopy>>> manifest = ReadManifest(files, folder);
    if (!manifest) return manifest.failure();
    // False drops the generation from the list without an error, while a manifest that fails to
    // read is a failure.
    if (!manifest.value()) return false;
    generation.manifest = std::move(*manifest.value());
    for (const KeptCopy& copy : generation.manifest) generation.files.push_back(copy.name);
    return true;
  }
  std::error_code error;
  const std::vector<FolderEntry> saved = files.ListFolder(folder, error);
  if (error) return Failure(Operation::ListFolder, folder, error);
  for (const FolderEntry& file : saved) {
    if (file.kind == EntryKind::File && !file.name.starts_with('.')) generation.files.push_back(file.name);
  }
  // Gives these files the order that a manifest sorted by name gives a numbered generation's.
  std::sort(generation.files.begin(), generation.files.end());
  return true;
}

}  // namespace

fs::path GenerationFolder(const fs::path& backup, std::string_view name) { return backup / PathFromUtf8(name); }

GenerationKind KindOfGeneration(std::string_view name) {
  const std::optional<Generation> generation = ReadGenerationName(name);
  return generation ? generation->kind : GenerationKind::Conversion;
}

Result<std::vector<FolderEntry>> ListBackup(FileSystem& files, const fs::path& backup) {
  std::error_code error;
  std::vector<FolderEntry> entries = files.ListFolder(backup, error);
  if (error) return Failure(Operation::ListFolder, backup, error);
  return entries;
}

// Generations without a manifest count too, since only names are looked at, so the number of an
// unfinished one is not used again. With 0001 and 0003 in Backup the next is 0004; with none it is
// 0001.
std::string NewGenerationName(const std::vector<FolderEntry>& backup, std::chrono::system_clock::time_point when,
                              GenerationKind kind) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char date[64];
  // Has to fill the 19 characters ReadGenerationName expects; tm_year counts from 1900 and tm_mon
  // from 0.
  std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  unsigned long highest = 0;
  for (const Generation& generation : NamedGenerations(backup)) highest = std::max(highest, generation.number);
  char number[32];
  // Four digits is a minimum width: 12 gives "0012" and 10000 keeps its five digits, which does
  // not disturb the order because Older compares numbers.
  std::snprintf(number, sizeof number, "%04lu", highest + 1);
  return std::string(number) + " " + date + " " + std::string(WordOf(kind));
}

Status WriteReadMe(FileSystem& files, const fs::path& backup) {
  std::error_code error;
  // KindOf sets `error` before it is tested. When the kind cannot be told, the page is skipped and
  // Ok returned.
  if (files.KindOf(backup / kReadMeName, error) != EntryKind::Missing || error) return Ok();
  return ReplaceFileContent(files, backup / kReadMeName, [](std::ostream& out) -> Status {
    // The names quoted in this page have to follow the words used for generations and
    // kChangedCopyWord.
    out << "Esta pasta guarda cópias dos arquivos do personagem, feitas pelo Quindral.\r\n"
           "\r\n"
           "- Cada pasta numerada, como \"0001 2026-12-24 12-52-23 conversão\", tem os arquivos como eram\r\n"
           "  antes daquela conversão; o número diz a ordem das conversões.\r\n"
           "- \"... conversão desfeita\": uma restauração já devolveu esses arquivos.\r\n"
           "- \"... restauração\": os arquivos que uma restauração substituiu.\r\n"
           "- Os arquivos soltos aqui (NOME) são as cópias feitas pela última conversão;\r\n"
           "  NOME.1, NOME.2, ... são cópias mais antigas.\r\n"
           "- NOME.alterada.1, ...: cópias que foram alteradas depois de guardadas; nenhuma\r\n"
           "  restauração as usa.\r\n"
           "\r\n"
           "Para desfazer a última conversão: quindral-cli restore PASTA\r\n"
           "Para voltar aos arquivos originais: quindral-cli restore --original PASTA\r\n";
    return Ok();
  });
}

// For a conversion's name not yet marked: after a restore's word, or added twice, the suffix gives
// a name that ReadGenerationName refuses.
std::string UndoneName(std::string_view name) { return std::string(name) + std::string(kUndoneWord); }

Result<std::vector<Generation>> ListGenerations(FileSystem& files, const fs::path& backup) {
  Result<std::vector<FolderEntry>> entries = ListBackup(files, backup);
  if (!entries) return entries.failure();
  return GenerationsAmong(files, backup, entries.value());
}

Result<std::vector<Generation>> GenerationsAmong(FileSystem& files, const fs::path& backup,
                                                 const std::vector<FolderEntry>& entries) {
  std::vector<Generation> generations;
  for (Generation& generation : NamedGenerations(entries)) {
    Result<bool> complete = ReadContents(files, backup, generation);
    // One generation that fails to read fails the whole list, so the caller does not get a history
    // with a silent gap.
    if (!complete) return complete.failure();
    if (complete.value()) generations.push_back(std::move(generation));
  }
  std::sort(generations.begin(), generations.end(), Older);
  return generations;
}

std::vector<std::string> OldCopiesAmong(const std::vector<FolderEntry>& entries) {
  std::vector<std::pair<unsigned long, std::string>> numbered;
  for (const FolderEntry& entry : entries) {
    // "a.cns.3" splits at the last dot into "a.cns", which must be a character file's name, and
    // the number 3.
    const std::size_t dot = entry.name.rfind('.');
    if (entry.kind != EntryKind::File || dot == std::string::npos || entry.name.starts_with('.')) continue;
    const std::string_view number = std::string_view(entry.name).substr(dot + 1);
    if (!IsDigits(number) || number.size() > 9 || !IsCharacterFileName(entry.name.substr(0, dot))) continue;
    numbered.emplace_back(std::stoul(std::string(number)), entry.name);
  }
  // Pairs sort by number, then by name, so "a.cns.2" comes before "a.cns.10", which sorting as
  // text would reverse.
  std::sort(numbered.begin(), numbered.end());
  std::vector<std::string> names;
  names.reserve(numbered.size());
  for (auto& [number, name] : numbered) names.push_back(std::move(name));
  return names;
}

}  // namespace quindral::conversion
