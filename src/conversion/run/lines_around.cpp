/*
 * Reads a file line by line from its start and keeps only the numbered lines of a window around
 * one of them; open and read errors come back as failures.
 */
#include "conversion/run/lines_around.hpp"

#include <memory>

#include "conversion/lines/line_reader.hpp"

namespace quindral::conversion {

Result<std::vector<SourceLine>> LinesAround(const std::filesystem::path& file, std::size_t line, std::size_t around,
                                            FileSystem& files) {
  return FailingOnException(Operation::ReadFile, file, [&]() -> Result<std::vector<SourceLine>> {
    std::error_code error;
    std::unique_ptr<std::istream> in = files.OpenForReading(file, error);
    if (!in) return Failure(Operation::OpenFile, file, error);
    LineReader reader(*in);
    const std::size_t first = line > around ? line - around : 1;
    std::vector<SourceLine> lines;
    std::string_view text;
    // The number is tested before ReadLine, so nothing past the window is asked for.
    for (std::size_t number = 1; number <= line + around && reader.ReadLine(text); ++number) {
      if (number >= first) lines.push_back({number, std::string(text)});
    }
    if (reader.Failed())
      return Failure(Operation::ReadFile, file, std::error_code(reader.Error(), std::generic_category()));
    return lines;
  });
}

}  // namespace quindral::conversion
