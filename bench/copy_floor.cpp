// The floor a conversion of a collection is measured against: one process,
// on one thread, writes the same bytes a conversion writes (each character
// file copied into its folder's Backup, then written over itself through a
// temporary file) without rewriting a line and without flushing anything.
//   copy_floor FOLDER...
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsCharacterFile(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".def" || extension == ".air" || extension == ".cns" || extension == ".cmd";
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void CopyAndRewrite(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const fs::path backup = file.parent_path() / "Backup";
  fs::create_directory(backup);
  WriteFile(backup / file.filename(), bytes);
  const fs::path temporary = file.parent_path() / ("." + file.filename().string() + ".tmp");
  WriteFile(temporary, bytes);
  fs::rename(temporary, file);
}

}  // namespace

int main(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(argv[k]); it != fs::recursive_directory_iterator(); ++it) {
      if (it->is_directory() && it->path().filename() == "Backup") it.disable_recursion_pending();
      if (it->is_regular_file() && IsCharacterFile(it->path())) files.push_back(it->path());
    }
    for (const fs::path& file : files) CopyAndRewrite(file);
  }
  return 0;
}
