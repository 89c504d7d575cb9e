#include "check/character_check.hpp"

#include <algorithm>
#include <set>

#include "check/definition_check.hpp"
#include "check/engine_commands.hpp"
#include "check/file_checks.hpp"
#include "check/ini_line.hpp"
#include "text/text_search.hpp"

namespace quindral::check {
namespace {

bool IsCharacterFile(std::string_view name) {
  return text::HasExtensionNoCase(name, ".cns") || text::HasExtensionNoCase(name, ".st") ||
         text::HasExtensionNoCase(name, ".cmd") || text::HasExtensionNoCase(name, ".air");
}

bool IsAscii(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Checks the files one definition file names, those not checked already for another.
class CharacterRun {
 public:
  CharacterRun(const CharacterFolderView& folder, std::set<std::string>& checked, std::vector<Finding>& out)
      : folder_(folder), checked_(checked), out_(out) {}

  void Check(const CharacterFiles& files) {
    CommandNames commands = EngineCommonCommands();
    ConstantNames constants;
    StateContext context{.emptyAttributeItemsAccepted = files.emptyAttributeItemsAccepted};
    // Const(name) looks in the character's [Constants] first; without its constants file
    // (an error of the definition already) the names are not known, and not checked.
    if (files.constants) {
      if (auto source = folder_.Open(*files.constants)) {
        ReadConstantNames(*source, constants);
        context.constants = &constants;
      }
    }
    FileFindings commandFindings(files.commands.value_or(""));
    const bool checkCommands = files.commands && checked_.insert(*files.commands).second;
    if (files.commands) {
      // Without its command file the character's command names are not known: they are not checked.
      if (auto source = folder_.Open(*files.commands)) {
        CheckCommandSections(*source, commands, commandFindings);
        context.commands = &commands;
      }
    }

    // The engine's order; a file named twice is compiled once here, as its second time changes nothing.
    std::vector<std::string> states = files.stateFiles;
    for (const auto& more : {files.commands, files.stcommon}) {
      if (more && std::find(states.begin(), states.end(), *more) == states.end()) states.push_back(*more);
    }
    if (files.constants && std::find(states.begin(), states.end(), *files.constants) == states.end()) {
      WithFile(*files.constants, [](LineSource& source, FileFindings& findings) { CheckIniFile(source, findings); });
    }
    // The common states are the ones a character's own states replace: they are numbered apart.
    StatedefNumbers numbers;
    StatedefNumbers commonNumbers;
    for (const std::string& name : states) {
      if (files.commands && name == *files.commands) {
        if (!checkCommands) continue;
        if (auto source = folder_.Open(name)) CheckStateFile(*source, context, numbers, commandFindings);
        commandFindings.MoveTo(out_);
        continue;
      }
      StatedefNumbers& defined = files.stcommon && name == *files.stcommon ? commonNumbers : numbers;
      WithFile(name,
               [&](LineSource& source, FileFindings& findings) { CheckStateFile(source, context, defined, findings); });
    }
    if (files.animations) {
      WithFile(*files.animations,
               [](LineSource& source, FileFindings& findings) { CheckAnimationFile(source, findings); });
    }
  }

 private:
  template <typename Check>
  void WithFile(const std::string& name, Check check) {
    if (!checked_.insert(name).second) return;
    auto source = folder_.Open(name);
    if (!source) return;  // a file that cannot be read is the caller's to report
    FileFindings findings(name);
    check(*source, findings);
    findings.MoveTo(out_);
  }

  const CharacterFolderView& folder_;
  std::set<std::string>& checked_;
  std::vector<Finding>& out_;
};

}  // namespace

std::vector<Finding> CheckCharacter(const CharacterFolderView& folder) {
  std::vector<Finding> findings;
  const FolderNames names(folder.FileNames());
  std::set<std::string> checked;
  std::set<std::string> loaded;
  bool anyCharacter = false;
  bool namesLostToEncoding = false;
  for (const std::string& name : folder.FileNames()) {
    if (name.find('/') != std::string::npos || !text::HasExtensionNoCase(name, ".def")) continue;
    auto source = folder.Open(name);
    if (!source) continue;
    FileFindings definitionFindings(name);
    const CharacterFiles files = CheckDefinitionFile(*source, names, definitionFindings);
    if (!files.isCharacter) continue;  // a storyboard or another kind of definition
    anyCharacter = true;
    namesLostToEncoding |= files.namesLostToEncoding;
    definitionFindings.MoveTo(findings);
    loaded.insert(files.named.begin(), files.named.end());
    CharacterRun(folder, checked, findings).Check(files);
  }
  if (!anyCharacter) return findings;
  for (const std::string& name : folder.FileNames()) {
    if (IsCharacterFile(name) && !loaded.contains(name) && !(namesLostToEncoding && !IsAscii(name))) {
      FileFindings notLoaded(name);
      notLoaded.Add(Code::FileNotLoaded, 1);
      notLoaded.MoveTo(findings);
    }
  }
  return findings;
}

}  // namespace quindral::check
