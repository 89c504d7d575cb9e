// The engine's data in ../shared/engine beside the project, read for the tests
// that hold the checker's tables to it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quindral::check {

// The data's folder; the tests that read it skip when it is not there.
std::filesystem::path EngineDataFolder();

// The tab-separated fields of every line of the data file `name`: without "#"
// comments and blank lines, and without the first line left when `header`.
std::vector<std::vector<std::string>> EngineDataRows(std::string_view name, bool header = true);

}  // namespace quindral::check
