#include "conversion/run/report.hpp"

#include "conversion/files/path_text.hpp"

namespace quindral::conversion {

std::string ChangedLinesText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " linha alterada" : " linhas alteradas");
}

std::string KeptLinesText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " mantida como estava" : " mantidas como estavam");
}

std::string FileChangeText(const std::string& name, std::size_t changedLines, std::size_t keptLines) {
  std::string text = name + ": " + ChangedLinesText(changedLines);
  if (keptLines > 0) text += ", " + KeptLinesText(keptLines);
  return text;
}

std::string ChangeReport(const std::vector<FileReport>& files) {
  std::string report;
  for (const FileReport& file : files) {
    report += FileChangeText(Utf8FileName(file.path), file.changedLines, file.keptLines.size());
    // Whoever converts an old character checks these by hand.
    for (std::size_t k = 0; k < file.keptLines.size(); ++k) {
      report += (k == 0 ? (file.keptLines.size() == 1 ? " (linha " : " (linhas ") : ", ");
      report += std::to_string(file.keptLines[k]);
    }
    report += file.keptLines.empty() ? "\n" : ")\n";
  }
  return report;
}

}  // namespace quindral::conversion
