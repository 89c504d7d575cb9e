/*
 * Turns a list of kept copies into sealed text and back, and stores that text as one file in the
 * generation's folder. WriteManifest goes through ManifestText and ReadManifest through
 * ReadManifestText, which checks the seal first and gives up at the first line it cannot read, so
 * a caller gets the whole list or nothing. Line layout, escaping and seal must change on both
 * sides together.
 */
#include "conversion/run/generation_manifest.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "conversion/files/backup.hpp"
#include "conversion/files/safe_write.hpp"
#include "conversion/run/backup_record.hpp"

namespace quindral::conversion {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFirstLine = "quindral-manifest 1";
constexpr std::size_t kDigestLength = 64;

// Capital letters are refused: a digest has one spelling only, 64 digits for the 32 bytes of a
// SHA-256.
bool IsHexDigest(std::string_view text) {
  return text.size() == kDigestLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// "copy SIZE DIGEST NAME"
std::optional<KeptCopy> ReadCopyLine(std::string_view line) {
  constexpr std::string_view kKey = "copy ";
  if (!line.starts_with(kKey)) return std::nullopt;
  line.remove_prefix(kKey.size());
  KeptCopy copy;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), copy.size);
  // An overflowing size or a sign is refused by from_chars itself. The test for the end of the
  // line must come before `*end`, which would otherwise read past the line.
  if (error != std::errc() || end == line.data() || end == line.data() + line.size() || *end != ' ') {
    return std::nullopt;
  }
  // For "12 " before the digest, `end` stands 2 characters in, and 3 are dropped: the number and
  // its space.
  line.remove_prefix(static_cast<std::size_t>(end - line.data()) + 1);
  // The shortest rest is 66 characters: 64 digits, a space and one character of the name.
  if (line.size() < kDigestLength + 2 || line[kDigestLength] != ' ') return std::nullopt;
  copy.digest = std::string(line.substr(0, kDigestLength));
  if (!IsHexDigest(copy.digest)) return std::nullopt;
  std::optional<std::string> name = Unescaped(line.substr(kDigestLength + 1));
  if (!name) return std::nullopt;
  copy.name = std::move(*name);
  return copy;
}

}  // namespace

std::string ManifestText(const std::vector<KeptCopy>& copies) {
  std::string text = std::string(kFirstLine) + "\n";
  for (const KeptCopy& copy : copies) {
    text += "copy " + std::to_string(copy.size) + " " + copy.digest + " " + Escaped(copy.name) + "\n";
  }
  return Sealed(std::move(text));
}

std::optional<std::vector<KeptCopy>> ReadManifestText(const std::string& text) {
  const std::optional<std::string> body = Unsealed(text);
  if (!body) return std::nullopt;
  std::istringstream lines(*body);
  std::string line;
  if (!std::getline(lines, line) || line != kFirstLine) return std::nullopt;
  std::vector<KeptCopy> copies;
  while (std::getline(lines, line)) {
    std::optional<KeptCopy> copy = ReadCopyLine(line);
    if (!copy) return std::nullopt;
    copies.push_back(std::move(*copy));
  }
  // The text keeps the order the copies were given in; the sort is made only here, on reading.
  std::sort(copies.begin(), copies.end(), [](const KeptCopy& a, const KeptCopy& b) { return a.name < b.name; });
  return copies;
}

Status WriteManifest(FileSystem& files, const fs::path& generation, const std::vector<KeptCopy>& copies) {
  const std::string text = ManifestText(copies);
  return WriteNewFile(files, generation / kManifestName, [&](std::ostream& out) -> Status {
    out << text;
    return Ok();
  });
}

Result<std::optional<std::vector<KeptCopy>>> ReadManifest(FileSystem& files, const fs::path& generation) {
  const fs::path path = generation / kManifestName;
  std::error_code error;
  const EntryKind kind = files.KindOf(path, error);
  if (error) return Failure(Operation::Inspect, path, error);
  // No manifest, or something other than a file in its place, is an empty result just as a damaged
  // one is. A Failure means that the disk could not be asked or read.
  if (kind != EntryKind::File) return std::optional<std::vector<KeptCopy>>();
  std::ostringstream text;
  if (Status read = CopyContent(files, path, text); !read) return read.failure();
  return ReadManifestText(text.str());
}

}  // namespace quindral::conversion
