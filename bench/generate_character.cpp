// Writes a character folder of about the requested size, built from
// realistic old-syntax lines, with both CR LF and LF files.
//   generate_character FOLDER MEGABYTES [state-only]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "character_blocks.hpp"

namespace {
using namespace quindral::bench;

template <std::size_t N>
void WriteBlocks(const std::filesystem::path& file, const std::string_view (&block)[N], std::size_t bytes,
                 std::string_view lineEnd) {
  std::ofstream out(file, std::ios::binary);
  RepeatBlock(block, bytes, lineEnd.size(), [&](std::string_view line) { out << line << lineEnd; });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: generate_character FOLDER MEGABYTES [state-only]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::size_t bytes = std::strtoull(argv[2], nullptr, 10) << 20;
  const bool stateOnly = argc > 3 && std::string_view(argv[3]) == "state-only";
  std::filesystem::create_directories(folder);

  if (stateOnly) {
    WriteBlocks(folder / "big.cns", kStateBlock, bytes, "\r\n");
    return 0;
  }
  WriteBlocks(folder / "generated.def", kDefinitionLines, 1, "\r\n");
  WriteBlocks(folder / "generated.air", kAnimationBlock, bytes / 10, "\r\n");
  WriteBlocks(folder / "generated.cmd", kCommandBlock, bytes / 10, "\n");
  WriteBlocks(folder / "generated.cns", kStateBlock, bytes * 4 / 10, "\r\n");
  WriteBlocks(folder / "common.cns", kStateBlock, bytes * 4 / 10, "\n");
  return 0;
}
