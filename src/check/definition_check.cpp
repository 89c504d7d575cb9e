/*
 * Reads a character's definition file line by line and turns its first [Info] and first [Files]
 * sections into a CharacterFiles plus findings. CheckDefinitionFile pulls lines from an
 * IniLineReader and passes each to DefinitionReader, which tracks the current section and the keys
 * met in it. A [Files] value is resolved against the folder, and its role, derived from the key,
 * decides which field receives the name or which finding a missing file gives. The result is
 * complete only after the last line, when it is moved out.
 */
#include "check/definition_check.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <string_view>

#include "check/ini_line.hpp"

namespace quindral::check {
namespace {

enum class Role { State, Commands, Constants, StCommon, Sprite, Animations, Sound, Other };

// Only "st" and "st" plus one digit are state files: st0 and st9 match, while st10 has four
// characters and becomes Other.
Role RoleOf(std::string_view key) {
  if (key == "st" || (key.size() == 3 && key.starts_with("st") && key[2] >= '0' && key[2] <= '9')) return Role::State;
  if (key == "cmd") return Role::Commands;
  if (key == "cns") return Role::Constants;
  if (key == "stcommon") return Role::StCommon;
  if (key == "sprite") return Role::Sprite;
  if (key == "anim") return Role::Animations;
  if (key == "sound") return Role::Sound;
  return Role::Other;
}

// The keys the engine reads in [Info] and [Files]; a repeat of one of them is not read.
constexpr std::array<std::string_view, 10> kInfoKeys{"name",          "displayname",   "lifebarname",  "author",
                                                     "localcoord",    "portraitscale", "pal.defaults", "mugenversion",
                                                     "ikemenversion", "versiondate"};

// The size test keeps a bare prefix out, since all_of holds on an empty range: pal1 and font12
// pass, pal and pal1a do not.
bool IsFilesKey(std::string_view key) {
  if (RoleOf(key) != Role::Other || key == "movelist" || key == "ai") return true;
  for (std::string_view prefix : {"pal", "font", "fnt_height"}) {
    if (key.starts_with(prefix) && key.size() > prefix.size() &&
        std::all_of(key.begin() + static_cast<std::ptrdiff_t>(prefix.size()), key.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      return true;
    }
  }
  return false;
}

// Keeps references to the folder and the findings, so both must outlive it. Lines must arrive in
// file order, because sections and repeats are judged by what came before.
class DefinitionReader {
 public:
  DefinitionReader(const FolderNames& folder, FileFindings& findings) : folder_(folder), findings_(findings) {}

  void Line(const IniLine& line) {
    if (line.semicolonInQuotes) findings_.Add(Code::SemicolonInQuotes, line.number);
    if (line.kind == IniLine::Kind::Section || line.kind == IniLine::Kind::BrokenSection) {
      // A broken header yields an empty word and so ends the current section: the keys below it
      // are skipped until the next usable header.
      const std::string word = line.kind == IniLine::Kind::Section ? SectionWord(line.section) : "";
      section_ = Section::Other;
      if (word == "info" && !infoSeen_) section_ = Section::Info;
      if (word == "files" && !filesSeen_) section_ = Section::Files;
      infoSeen_ |= section_ == Section::Info;
      filesSeen_ |= section_ == Section::Files;
      if (section_ == Section::Files) files_.isCharacter = true;
      // Repeats count within one section only; the same key in [Info] and [Files] is no duplicate.
      keys_.clear();
      return;
    }
    if (line.kind != IniLine::Kind::Key || section_ == Section::Other) return;
    // A file named again is lost; a second [Info] value is not worth telling, as
    // a conversion writes its mugenversion ahead of the old one on purpose.
    const bool known = section_ == Section::Files && IsDefinitionKey("files", line.key);
    // emplace leaves the first value in place. With sprite = a.sff and then sprite = b.sff in
    // [Files], the second line is reported and a.sff stays; an identical repeat is dropped
    // silently.
    if (const auto [first, isNew] = keys_.emplace(line.key, line.value); !isNew) {
      if (known && first->second != line.value) {
        findings_.Add(Code::DuplicateKey, line.number, line.key + " = " + std::string(line.value));
      }
      return;
    }
    if (section_ == Section::Info) {
      if (line.key == "mugenversion" && DeclaresRelease1(line.value)) files_.emptyAttributeItemsAccepted = true;
      if (line.key == "ikemenversion" && !line.value.empty()) files_.emptyAttributeItemsAccepted = true;
      return;
    }
    NamedFile(line);
  }

  CharacterFiles Finish() { return std::move(files_); }

 private:
  enum class Section { Other, Info, Files };

  void NamedFile(const IniLine& line) {
    const ResolvedName resolved = folder_.Resolve(line.value);
    const Role role = RoleOf(line.key);
    if (resolved.outcome == ResolvedName::Outcome::NotChecked) return;
    if (resolved.outcome == ResolvedName::Outcome::NotFound) {
      Missing(line, role, resolved.name);
      return;
    }
    // The resolved name is stored, not the value as written, and this happens for every role,
    // including those without a field of their own such as Sprite and Sound.
    files_.named.insert(resolved.name);
    if (resolved.outcome == ResolvedName::Outcome::OnlyOnWindows) {
      findings_.Add(Code::FileNameOnlyOnWindows, line.number,
                    std::vector<std::string>{std::string(line.value), resolved.name});
    }
    switch (role) {
      case Role::State:
        // st0..st9 only: a later release reads more keys, this one none beyond.
        if (std::find(files_.stateFiles.begin(), files_.stateFiles.end(), resolved.name) == files_.stateFiles.end()) {
          files_.stateFiles.push_back(resolved.name);
        }
        break;
      case Role::Commands: files_.commands = resolved.name; break;
      case Role::Constants: files_.constants = resolved.name; break;
      case Role::StCommon: files_.stcommon = resolved.name; break;
      case Role::Animations: files_.animations = resolved.name; break;
      default: break;
    }
  }

  void Missing(const IniLine& line, Role role, const std::string& path) {
    const std::string detail = line.key + " = " + std::string(line.value);
    if (std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
      files_.namesLostToEncoding = true;
      if (role != Role::StCommon && role != Role::Other) {
        findings_.Add(Code::NonAsciiFileNameNotFound, line.number, detail);
      }
      return;
    }
    switch (role) {
      // For kfm.cns this tries kfm.cns.zss, then kfm.zss. A hit goes into named but not into
      // stateFiles, and no finding is added; otherwise the case falls through to FileNotFound.
      case Role::State:
        // The engine tries the name with ".zss" before it gives up.
        for (const std::string& zssName : {path + ".zss", path.substr(0, path.rfind('.')) + ".zss"}) {
          if (const ResolvedName zss = folder_.Resolve(zssName);
              zss.outcome == ResolvedName::Outcome::Found || zss.outcome == ResolvedName::Outcome::OnlyOnWindows) {
            files_.named.insert(zss.name);
            return;
          }
        }
        [[fallthrough]];
      case Role::Commands:
      case Role::Constants:
      case Role::Sprite: findings_.Add(Code::FileNotFound, line.number, detail); return;
      case Role::Animations: findings_.Add(Code::AnimationFileNotFound, line.number, detail); return;
      case Role::Sound: findings_.Add(Code::SoundFileNotFound, line.number, detail); return;
      case Role::StCommon:  // the engine's own common states, in its data folder
      case Role::Other: return;
    }
  }

  const FolderNames& folder_;
  FileFindings& findings_;
  CharacterFiles files_;
  Section section_ = Section::Other;
  bool infoSeen_ = false;
  bool filesSeen_ = false;
  std::map<std::string, std::string> keys_;  // key -> its first value
};

}  // namespace

bool IsDefinitionKey(std::string_view sectionWord, std::string_view key) {
  if (sectionWord == "info") return std::find(kInfoKeys.begin(), kInfoKeys.end(), key) != kInfoKeys.end();
  return sectionWord == "files" && IsFilesKey(key);
}

// Every dot-separated part must be a whole integer, but only the first decides: 1.0 gives true,
// 0.5 gives false. An empty part, as in "1.", or a number too large for long also gives false.
bool DeclaresRelease1(std::string_view mugenversion) {
  long major = -1;
  for (std::size_t start = 0;;) {
    const std::size_t dot = mugenversion.find('.', start);
    std::string_view part = mugenversion.substr(start, dot - start);
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
    long value = 0;
    // from_chars accepts no leading blanks and stops at the first foreign character, hence the
    // trimming above and the test that it reached the end of the part: "1b1" stops at the b and is
    // refused.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return false;
    if (major < 0) major = value;
    if (dot == std::string_view::npos) return major >= 1;
    start = dot + 1;
  }
}

CharacterFiles CheckDefinitionFile(LineSource& source, const FolderNames& folder, FileFindings& findings) {
  IniLineReader reader(source);
  IniLine line;
  DefinitionReader definition(folder, findings);
  while (reader.Next(line)) definition.Line(line);
  return definition.Finish();
}

}  // namespace quindral::check
