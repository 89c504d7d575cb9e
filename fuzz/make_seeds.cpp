// Writes the seed inputs of every fuzz target, made from the character files
// below the given folders: make_seeds OUTPUT_FOLDER MAX_PER_TARGET FOLDER...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_targets.hpp"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER MAX_PER_TARGET FOLDER...\n", argv[0]);
    return 2;
  }
  const fs::path output = argv[1];
  const std::size_t most = std::strtoul(argv[2], nullptr, 10);
  const std::vector<fs::path> folders(argv + 3, argv + argc);
  for (const quindral::fuzz::FuzzTarget& target : quindral::fuzz::FuzzTargets()) {
    const std::vector<std::string> seeds = quindral::fuzz::MakeSeeds(target.name, folders);
    const fs::path folder = output / target.name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Beyond the limit, an even spread over all the seeds.
    const std::size_t stride = most == 0 ? 1 : (seeds.size() + most - 1) / most;
    std::size_t written = 0;
    for (std::size_t i = 0; i < seeds.size(); i += std::max<std::size_t>(stride, 1)) {
      std::ofstream out(folder / ("seed-" + std::to_string(i)), std::ios::binary);
      out << seeds[i];
      ++written;
    }
    std::printf("%s: %zu seeds\n", std::string(target.name).c_str(), written);
  }
  return 0;
}
