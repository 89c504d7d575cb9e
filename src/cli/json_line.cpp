#include "cli/json_line.hpp"

#include <nlohmann/json.hpp>

namespace quindral::cli {

std::string JsonLine(const CharacterLine& line) {
  nlohmann::ordered_json files = nlohmann::ordered_json::array();
  for (const FileCount& file : line.files) {
    files.push_back({{"file", file.name}, {"changed", file.changed}, {"kept", file.kept}});
  }
  nlohmann::ordered_json object = {{"folder", line.folder}, {"status", line.status}, {"files", std::move(files)}};
  if (!line.backup.empty()) object["backup"] = line.backup;
  if (!line.failure.empty()) object["failure"] = line.failure;
  if (!line.reason.empty()) object["reason"] = line.reason;
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace quindral::cli
