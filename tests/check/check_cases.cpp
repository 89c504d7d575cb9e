/*
 * Builds an in-memory folder from a case's files plus a generated c.def, runs CheckCharacter on it
 * and, for the text forms, passes the result through ListFindings.
 */
#include "check_cases.hpp"

#include "check/character_check.hpp"
#include "test_folders.hpp"

namespace quindral::check {

std::vector<Finding> CheckFolder(const std::string& filesSection, const std::map<std::string, std::string>& files,
                                 const std::string& infoSection) {
  std::map<std::string, std::string> folder = files;
  folder["c.def"] = "[Info]\nname = \"c\"\n" + infoSection + "[Files]\n" + filesSection;
  return CheckCharacter(MemoryFolder(folder));
}

std::string FindingsOf(const std::string& filesSection, const std::map<std::string, std::string>& files,
                       const std::string& infoSection) {
  return ListFindings(CheckFolder(filesSection, files, infoSection));
}

std::string StateFindings(const std::string& text) { return FindingsOf("st = s.cns\n", {{"s.cns", text}}); }

}  // namespace quindral::check
