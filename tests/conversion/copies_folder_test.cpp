// The copies a conversion keeps in a character's Backup are never converted,
// previewed, searched or restored over, however the folder is named: only the
// Backup of a folder with character files is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "command_file_sample.hpp"
#include "conversion/files/path_text.hpp"
#include "conversion/run/character_search.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion/run/converted_guard.hpp"
#include "conversion/run/copies_folder.hpp"
#include "conversion/run/preview.hpp"
#include "conversion/run/restore.hpp"
#include "conversion_said.hpp"
#include "failure_printer.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;

// What each entry point of the core says about `folder`: its failure, or "ok".
std::vector<std::string> EveryEntryPoint(const fs::path& folder) {
  const auto said = [](const auto& result) { return result.ok() ? std::string("ok") : Printed(result.failure()); };
  return {Said(RunConversion(folder)),       Said(RunConversion(folder, {.force = true})),
          said(PreviewConversion(folder)),   said(CheckAlreadyConverted(folder)),
          said(RestoreFromBackup(folder)),   said(RestoreFromBackup(folder, RestoreTarget::Original())),
          said(FindCharacterFolders(folder))};
}

TEST(CopiesFolderTest, ACharactersBackupAndWhatLiesInsideItAreRefusedTouchingNothing) {
  TemporaryFolder root;
  const fs::path character = root.path() / "S";
  WriteBytes(character / "hero.def", "[Info]\r\nname = \"Hero\"\r\n");
  WriteBytes(character / "hero.cmd", kOriginal);
  ASSERT_TRUE(RunConversion(character).converted());
  const fs::path backup = character / "Backup";
  const fs::path generation = backup / PathFromUtf8(Generations(character).begin()->first);
  std::error_code linked;
  fs::create_directory_symlink(backup, root.path() / "link", linked);
  const auto before = ReadTree(root.path());

  struct Named {
    const char* what;
    fs::path folder;
    fs::path shown;  // as the refusal names it
  };
  const Named cases[] = {
      {"the Backup folder", backup, backup},
      {"with a trailing separator", backup / "", backup},
      {"a generation inside it", generation, generation},
      {"through . and ..", backup / ".." / "Backup" / ".", backup / ".." / "Backup" / "."},
      {"a link to it", root.path() / "link", root.path() / "link"},
  };
  for (const Named& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.folder == root.path() / "link" && linked) continue;  // no links on this system
    const std::string refusal = Printed(Failure::Refusal(c.shown, Problem::CopiesFolder));
    EXPECT_EQ(EveryEntryPoint(c.folder), std::vector<std::string>(7, refusal));
    EXPECT_EQ(ReadTree(root.path()), before);
  }
  EXPECT_EQ(ReadBytes(backup / "hero.cmd"), kOriginal);
}

// A folder named Backup beside no character file is no character's: it converts as any other.
TEST(CopiesFolderTest, AFolderNamedBackupBesideNoCharacterFileIsAnyFolder) {
  TemporaryFolder root;
  const fs::path collection = root.path() / "Backup";
  WriteBytes(root.path() / "notes.txt", "not a character file");
  WriteBytes(collection / "hero.def", "[Info]\r\nname = \"Hero\"\r\n");
  WriteBytes(collection / "hero.cmd", kOriginal);
  auto found = FindCharacterFolders(collection);
  ASSERT_TRUE(found.ok()) << found.failure();
  EXPECT_EQ(found.value(), std::vector<fs::path>{collection});
  ASSERT_TRUE(PreviewConversion(collection).ok());
  auto converted = RunConversion(collection);
  ASSERT_TRUE(converted.converted()) << Said(converted);
  EXPECT_EQ(ReadBytes(collection / "hero.cmd"), kConverted);
  EXPECT_TRUE(RestoreFromBackup(collection).ok());
  EXPECT_EQ(ReadBytes(collection / "hero.cmd"), kOriginal);
}

}  // namespace
