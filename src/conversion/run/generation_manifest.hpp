// The manifest a generation keeps beside its copies: each copy's name, size
// and SHA-256, written and flushed with them, sealed. A restore checks a copy
// against it before putting it back, and a generation whose manifest is
// missing or damaged was never completed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

inline constexpr const char* kManifestName = ".quindral-manifest";

struct KeptCopy {
  std::string name;
  std::uint64_t size = 0;
  std::string digest;  // SHA-256, hex
};

std::string ManifestText(const std::vector<KeptCopy>& copies);
// Nothing when the text is not a whole manifest this program wrote.
std::optional<std::vector<KeptCopy>> ReadManifestText(const std::string& text);

// Writes the manifest into the generation folder being made (not flushed).
Status WriteManifest(FileSystem& files, const std::filesystem::path& generation, const std::vector<KeptCopy>& copies);
// The copies the manifest of `generation` lists, sorted by name, or nothing when it is missing or damaged.
Result<std::optional<std::vector<KeptCopy>>> ReadManifest(FileSystem& files, const std::filesystem::path& generation);

}  // namespace quindral::conversion
