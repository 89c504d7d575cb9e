/*
 * Reads the tab-separated tables kept under shared/engine beside the project, giving each data
 * line as its fields and leaving out blank lines and # comments.
 */
#include "engine_data.hpp"

#include <fstream>
#include <utility>

#include "folder_fixture.hpp"

namespace quindral::check {

std::filesystem::path EngineDataFolder() { return testing::SourceDir() / ".." / "shared" / "engine"; }

std::vector<std::vector<std::string>> EngineDataRows(std::string_view name, bool header) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(EngineDataFolder() / name);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.starts_with('#')) continue;
    // Skips the first data line once: exchange returns the flag and clears it.
    if (std::exchange(header, false)) continue;
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      // With no tab left, substr stops at the line's end; a trailing tab thus gives an empty last
      // field.
      fields.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    rows.push_back(std::move(fields));
  }
  return rows;
}

}  // namespace quindral::check
