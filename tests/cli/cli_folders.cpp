#include "cli_folders.hpp"

#include <filesystem>
#include <sstream>
#include <string_view>

#include "cli/cli_app.hpp"
#include "conversion/files/path_text.hpp"
#include "folder_fixture.hpp"

namespace quindral::testing {
namespace {
namespace fs = std::filesystem;

// Works in `folder` for as long as it lives.
class ScopedCurrentPath {
 public:
  explicit ScopedCurrentPath(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~ScopedCurrentPath() { fs::current_path(previous_); }
  ScopedCurrentPath(const ScopedCurrentPath&) = delete;
  ScopedCurrentPath& operator=(const ScopedCurrentPath&) = delete;

 private:
  fs::path previous_;
};

// m/hero: a character with CR LF files and a state file with LF line ends; m/done: one converted
// before; m/cr: a command file with CR line ends; m/broken: a "Backup" that is a plain file;
// bad/afile.def: a file where a folder is expected; m/notes: a folder without character files;
// n/newer: one in the newer syntax; s/spaces: a state file where 1002 lines change only in their
// blanks and one beyond them; w/odd: a character with a folder named like a command file;
// k/kept: a character converted before, its originals in Backup and in a generation there;
// u/same: one whose file is already as its copy in a Backup from before generations.
void WriteFolders(const fs::path& root) {
  WriteBytes(root / "m/hero/hero.def", "[Info]\r\nname = \"Hero\"\r\n");
  WriteBytes(root / "m/hero/hero.air", "[Begin Action 5051]\r\n5051,0, 0,0, 5\r\n");
  WriteBytes(root / "m/hero/hero.cns", "[Statedef 0]\ntype = S\nvelset = 0 , 0\n");
  WriteBytes(root / "m/done/done.def",
             "[Info]\r\nmugenversion = 7, 31, 2000  ; Convertido pelo Quindral 2.0\r\nname = \"Done\"\r\n");
  WriteBytes(root / "m/cr/cr.cmd", "x  =>  1\rb = 2\r");
  WriteBytes(root / "m/broken/broken.cmd", "x\r\n");
  WriteBytes(root / "m/broken/Backup", "a plain file");
  WriteBytes(root / "bad/afile.def", "[Info]\r\n");
  WriteBytes(root / "m/notes/readme.txt", "x\r\n");
  WriteBytes(root / "n/newer/newer.def", "[Info]\r\nname = \"Newer\"\r\nmugenversion = 1.0\r\n");
  std::string spaces = "[Statedef 0]\r\n";
  for (int k = 1; k <= 1001; ++k) spaces += "  v" + std::to_string(k) + " = " + std::to_string(k) + "\r\n";
  WriteBytes(root / "s/spaces/spaces.cns", spaces + "x  =>  1\r\nvelset = 0 , 0\r\n");
  WriteBytes(root / "w/odd/odd.def", "[Info]\r\nname = \"Odd\"\r\n");
  WriteBytes(root / "w/odd/odd.cmd/notes.txt", "a folder's file");
  WriteBytes(root / "k/kept/kept.def",
             "[Info]\r\nmugenversion = 7, 31, 2000  ; Convertido pelo Quindral 2.0\r\nname = \"Kept\"\r\n");
  for (const char* copy : {"k/kept/Backup/kept.def", "k/kept/Backup/2026-12-24 12-52-23 conversão/kept.def"}) {
    WriteBytes(root / quindral::conversion::PathFromUtf8(copy), "[Info]\r\nname = \"Kept\"\r\n");
  }
  for (const char* same : {"u/same/same.def", "u/same/Backup/same.def"}) WriteBytes(root / same, "[Info]\r\n");
}

// Windows joins the paths the program builds with its own separator (m/hero\Backup,
// in JSON "m/hero\\Backup"); the cases are written with POSIX's, so a run's text is
// compared with its separators turned back.
std::string WithPosixSeparators(std::string text) {
#ifdef _WIN32
  for (const std::string_view separator : {"\\\\", "\\"}) {
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at + 1)) {
      text.replace(at, separator.size(), "/");
    }
  }
#endif
  return text;
}

}  // namespace

CliRun RunInFolders(const std::vector<std::string>& arguments, bool colorOnAuto, words::Language language) {
  TemporaryFolder root;
  WriteFolders(root.path());
  ScopedCurrentPath inRoot(root.path());
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = cli::RunCli(arguments, out, err, colorOnAuto, language);
  return {exitCode, WithPosixSeparators(out.str()), WithPosixSeparators(err.str())};
}

}  // namespace quindral::testing
