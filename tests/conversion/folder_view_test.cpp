// What the checker is given of a folder: its files below it, Backup left out,
// their lines whatever their ends and lengths, and every read failure kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "conversion/run/folder_check.hpp"
#include "conversion/run/folder_view.hpp"
#include "conversion/run/lines_around.hpp"
#include "failure_printer.hpp"
#include "faulty_file_system.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;

// Returns null after recording the failure, so callers must assert on the view before using it.
// EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
std::unique_ptr<FolderView> ListOf(const fs::path& folder, FileSystem& files = MachineFileSystem()) {
  auto view = FolderView::List(files, folder);
  EXPECT_TRUE(view) << (view ? "" : Printed(view.failure()));
  return view ? std::move(view.value()) : nullptr;
}

std::vector<std::string> LinesOf(const FolderView& view, const std::string& name) {
  std::vector<std::string> lines;
  std::unique_ptr<quindral::check::LineSource> source = view.Open(name);
  // The marker tells a file that was not opened from an empty one, which gives no lines at all.
  if (source == nullptr) return {"(not opened)"};
  for (std::string line; source->Next(line);) lines.push_back(line);
  return lines;
}

TEST(FolderViewTest, ListsEveryFileBelowTheFolderButTheBackupFolder) {
  TemporaryFolder folder;
  WriteBytes(folder.path() / "hero.def", "[Files]\r\n");
  WriteBytes(folder.path() / "sprites/hero.sff", "");
  WriteBytes(folder.path() / "sprites/Backup/old.sff", "");  // only the character's own Backup is left out
  WriteBytes(folder.path() / "Backup/hero.def", "");
  const auto view = ListOf(folder.path());
  ASSERT_NE(view, nullptr);
  // The vectors are compared in order, so the listing has to come sorted: "sprites/Backup" stands
  // before "sprites/hero.sff" because 'B' sorts before 'h' by byte value. Names are relative to
  // the folder and use "/".
  EXPECT_EQ(view->FileNames(), (std::vector<std::string>{"hero.def", "sprites/Backup/old.sff", "sprites/hero.sff"}));
}

// The engine follows a link to a file; a link to a folder is never entered, so that no loop is.
TEST(FolderViewTest, ListsSymbolicLinksAsFilesWithoutEnteringThem) {
#ifdef _WIN32
  // The skip returns from the test, so on Windows nothing below it runs.
  GTEST_SKIP() << "symbolic links need a privilege on Windows, and the program meets them only on POSIX systems";
#endif
  TemporaryFolder folder;
  WriteBytes(folder.path() / "hero.def", "[Files]\r\n");
  WriteBytes(folder.path() / "sprites/hero.sff", "");
  fs::create_symlink(folder.path() / "hero.def", folder.path() / "linked.cns");
  // Points back at the folder being listed: entering it would find sprites/loop again below
  // itself, without end.
  fs::create_directory_symlink(folder.path(), folder.path() / "sprites/loop");
  const auto view = ListOf(folder.path());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->FileNames(),
            (std::vector<std::string>{"hero.def", "linked.cns", "sprites/hero.sff", "sprites/loop"}));
  EXPECT_EQ(LinesOf(*view, "linked.cns"), std::vector<std::string>{"[Files]"});
}

TEST(FolderViewTest, ReadsLinesOfEveryEndAndLength) {
  TemporaryFolder folder;
  const std::string longLine(300000, 'x');
  // Mixes CR LF, a lone CR and a lone LF. The doubled CR LF after the long line must give one
  // empty line, and "last" counts although no line end follows it.
  WriteBytes(folder.path() / "a.cns", "crlf\r\ncr\rlf\n" + longLine + "\r\n\r\nlast");
  const auto view = ListOf(folder.path());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(LinesOf(*view, "a.cns"), (std::vector<std::string>{"crlf", "cr", "lf", longLine, "", "last"}));
  // Reaching the end of a file is not a failure.
  EXPECT_FALSE(view->ReadFailure());
}

TEST(FolderViewTest, ReadsTheFilesItIsPointedAtInsteadOfTheDisk) {
  TemporaryFolder folder;
  WriteBytes(folder.path() / "a.cns", "on disk\r\n");
  WriteBytes(folder.path() / "b.cmd", "on disk\r\n");
  WriteBytes(folder.path() / "Backup/b.cmd", "the copy\r\n");
  const auto view = ListOf(folder.path());
  ASSERT_NE(view, nullptr);
  // Kept in a variable that lives until the reads below are done, so the test holds whether or not
  // the view copies the text.
  const std::string text = "in memory\r\nsecond";
  view->ReadFromText("a.cns", text);
  // Backup is left out of the listing, yet a listed name can still be pointed at a file in it.
  view->ReadFromFile("b.cmd", folder.path() / "Backup/b.cmd");
  EXPECT_EQ(LinesOf(*view, "a.cns"), (std::vector<std::string>{"in memory", "second"}));
  EXPECT_EQ(LinesOf(*view, "b.cmd"), std::vector<std::string>{"the copy"});
}

// A file that is not there is the checker's to report; one that cannot be read makes the check fail.
TEST(FolderViewTest, KeepsReadFailuresButNotMissingFiles) {
  TemporaryFolder folder;
  WriteBytes(folder.path() / "a.cns", "one\r\ntwo\r\nthree\r\n");
  WriteBytes(folder.path() / "b.cmd", "x\r\n");
  {
    const auto view = ListOf(folder.path());
    ASSERT_NE(view, nullptr);
    // The name was never listed and is not on disk: Open gives null and records nothing.
    EXPECT_EQ(view->Open("gone.air"), nullptr);
    EXPECT_FALSE(view->ReadFailure());
  }
  const struct {
    const char* what;
    FaultAt at;
    Operation operation;
  } cases[] = {{"opening", FaultAt::OpenForReading, Operation::OpenFile},
               {"reading", FaultAt::Reading, Operation::ReadFile}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // "one" and its CR LF make 5 bytes, so the reading fault comes after the first line. The
    // opening fault does not use the count.
    FaultyFileSystem faulty(c.at, folder.path() / "a.cns", 5);
    // Listing goes through the faulty system as well, but neither fault touches it, so the view is
    // still made.
    const auto view = ListOf(folder.path(), faulty);
    ASSERT_NE(view, nullptr);
    // Called for its effect on the view; how many lines come before the fault is not held to
    // anything.
    LinesOf(*view, "a.cns");
    // A failure in one file must not stop the next from being read, and that later success must
    // not clear the failure checked below.
    EXPECT_EQ(LinesOf(*view, "b.cmd"), std::vector<std::string>{"x"});
    ASSERT_TRUE(view->ReadFailure());
    EXPECT_EQ(view->ReadFailure()->operation, c.operation);
    EXPECT_EQ(view->ReadFailure()->path, folder.path() / "a.cns");
  }
}

TEST(LinesAroundTest, GivesTheLinesTheFileHasAroundTheOneAskedFor) {
  TemporaryFolder folder;
  // Line n holds the text n, so "3:3" shows that number and text belong together across all three
  // line ends.
  WriteBytes(folder.path() / "a.cns", "1\r\n2\r3\n4\r\n5\r\n6");
  const auto numbers = [&](std::size_t line, std::size_t around) {
    std::vector<std::string> shown;
    auto lines = LinesAround(folder.path() / "a.cns", line, around);
    // A failure becomes a one-element list, so a mismatch prints its message.
    if (!lines) return std::vector<std::string>{Printed(lines.failure())};
    for (const SourceLine& source : lines.value()) shown.push_back(std::to_string(source.number) + ":" + source.text);
    return shown;
  };
  EXPECT_EQ(numbers(3, 1), (std::vector<std::string>{"2:2", "3:3", "4:4"}));
  EXPECT_EQ(numbers(1, 2), (std::vector<std::string>{"1:1", "2:2", "3:3"}));
  EXPECT_EQ(numbers(6, 1), (std::vector<std::string>{"5:5", "6:6"}));
  EXPECT_EQ(numbers(9, 1), std::vector<std::string>{});
  EXPECT_FALSE(LinesAround(folder.path() / "gone.cns", 1, 1));
}

TEST(FolderCheckTest, RefusesAFolderWithoutCharacterFiles) {
  TemporaryFolder folder;
  WriteBytes(folder.path() / "readme.txt", "");
  auto report = CheckFolder(folder.path());
  ASSERT_FALSE(report);
  // Comparing the printed text holds both the path and the problem.
  EXPECT_EQ(Printed(report.failure()), Printed(Failure::Refusal(folder.path(), Problem::NoCharacterFiles)));
  EXPECT_FALSE(CheckFolder(folder.path() / "missing"));
}

// The sample as it is and as converted, on disk and in a preview; its findings
// (none, until the checker finds any) are counted by severity.
TEST(FolderCheckTest, ChecksACharacterBeforeAndAfterItsConversion) {
  TemporaryFolder folder;
  // Works on a copy, since RunConversion rewrites the folder it is given.
  CopyTree(SourceDir() / "examples/aurora", folder.path());
  auto before = CheckFolder(folder.path());
  ASSERT_TRUE(before) << before.failure();
  // Holds only if each finding is counted once, as an error or as a warning.
  EXPECT_EQ(before.value().errors + before.value().warnings, before.value().findings.size());

  // Must come before RunConversion, while the folder still holds the unconverted files.
  auto previews = PreviewConversion(folder.path());
  ASSERT_TRUE(previews);
  auto previewed = CheckPreview(folder.path(), previews.value());
  ASSERT_TRUE(previewed) << previewed.failure();

  auto converted = RunConversion(folder.path());
  ASSERT_TRUE(converted.converted());
  auto checked = CheckConversion(folder.path(), converted.converted()->files);
  ASSERT_TRUE(checked) << checked.failure();
  auto after = CheckFolder(folder.path());
  ASSERT_TRUE(after);
  // The check of a preview is the check of what the conversion then writes.
  EXPECT_EQ(previewed.value().result.findings.size(), after.value().findings.size());
  EXPECT_EQ(checked.value().result.findings.size(), after.value().findings.size());
  EXPECT_EQ(checked.value().introduced.size(), previewed.value().introduced.size());
  // With the sizes equal above, this holds the preview to no introduced findings too.
  EXPECT_TRUE(checked.value().introduced.empty());
}

}  // namespace
