// Writes a character folder of about the requested size, built from
// realistic old-syntax lines, with both CR LF and LF files.
//   generate_character FOLDER MEGABYTES [state-only | checkable-state]
// checkable-state: one large state file, each of its states numbered apart,
// and a definition file that names it, for timing the check of it.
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

// The state block repeated, each repetition's state numbered apart, so that no
// state repeats the number of another.
void WriteNumberedStates(const std::filesystem::path& file, std::size_t bytes) {
  std::ofstream out(file, std::ios::binary);
  std::size_t state = 0;
  RepeatBlock(kStateBlock, bytes, 2, [&](std::string_view line) {
    if (line.starts_with("[Statedef ")) {
      out << "[Statedef " << 1000 + state++ << "]\r\n";
    } else {
      out << line << "\r\n";
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: generate_character FOLDER MEGABYTES [state-only | checkable-state]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::size_t bytes = std::strtoull(argv[2], nullptr, 10) << 20;
  const std::string_view mode = argc > 3 ? argv[3] : "";
  std::filesystem::create_directories(folder);

  if (mode == "checkable-state") {
    std::ofstream(folder / "big.def", std::ios::binary)
        << "[Info]\r\nname = \"Big\"\r\n\r\n[Files]\r\nst = big.cns\r\n";
    WriteNumberedStates(folder / "big.cns", bytes);
    return 0;
  }

  if (mode == "state-only") {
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
