// Runs the whole check on a small folder held in memory, for the tables of cases.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "check/finding.hpp"

namespace quindral::check {

// A row of the tables of cases: what it shows, a file's text, and the findings
// expected, one "file:line: severity code" line each.
struct FileCase {
  const char* name;
  const char* text;
  const char* expected;
};

// The findings of a folder holding `files` and a definition file c.def whose
// [Files] section is `filesSection` ("st = s.cns\n" ...) and whose [Info]
// section holds `infoSection` after the name.
std::vector<Finding> CheckFolder(const std::string& filesSection, const std::map<std::string, std::string>& files,
                                 const std::string& infoSection = "");

// The same, one "file:line: severity code" line each.
std::string FindingsOf(const std::string& filesSection, const std::map<std::string, std::string>& files,
                       const std::string& infoSection = "");

// The findings of one state file s.cns, named as the character's only state file.
std::string StateFindings(const std::string& text);

}  // namespace quindral::check
