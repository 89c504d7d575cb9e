#include "conversion/run/report.hpp"

namespace quindral::conversion {

std::string ChangedLinesText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " linha alterada" : " linhas alteradas");
}

std::string ChangeReport(const std::vector<FileReport>& files) {
  std::string report;
  for (const FileReport& file : files) {
    report += file.path.filename().string() + ": " + ChangedLinesText(file.changedLines) + "\n";
  }
  return report;
}

}  // namespace quindral::conversion
