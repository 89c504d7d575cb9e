/*
 * Pins the exact Portuguese text of the change report, first for one file's counts and then for a
 * list of files with the numbers of their kept lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "conversion/run/report.hpp"

namespace {
using quindral::conversion::ChangeReport;
using quindral::conversion::FileChangeText;
using quindral::conversion::FileReport;

TEST(ReportTest, FileChangeTextWordsChangedAndKeptLines) {
  struct Case {
    std::size_t changed;
    std::size_t kept;
    const char* expected;
  };
  // Only 1 takes the singular, 0 the plural; each count agrees by itself, and a kept count of 0
  // leaves its part out.
  const Case cases[] = {
      {0, 0, "kakashi.cns: 0 linhas alteradas"},
      {1, 0, "kakashi.cns: 1 linha alterada"},
      {412, 0, "kakashi.cns: 412 linhas alteradas"},
      {412, 37, "kakashi.cns: 412 linhas alteradas, 37 mantidas como estavam"},
      {1, 1, "kakashi.cns: 1 linha alterada, 1 mantida como estava"},
      {0, 2, "kakashi.cns: 0 linhas alteradas, 2 mantidas como estavam"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FileChangeText("kakashi.cns", c.changed, c.kept), c.expected);
  }
}

TEST(ReportTest, ChangeReportGivesOneLinePerFileByItsName) {
  const std::vector<FileReport> files{
      {"/chars/hero/hero.def", 1, {}}, {"/chars/hero/hero.cmd", 2, {1, {7}}}, {"/chars/hero/hero.cns", 12, {3, {3, 40, 41}}}};
  // The files keep the order given, and "linha" or "linhas" follows the number of kept lines.
  EXPECT_EQ(ChangeReport(files),
            "hero.def: 1 linha alterada\n"
            "hero.cmd: 2 linhas alteradas, 1 mantida como estava (linha 7)\n"
            "hero.cns: 12 linhas alteradas, 3 mantidas como estavam (linhas 3, 40, 41)\n");
}

}  // namespace
