// The fuzz target of a whole file's check: the input is checked as the state,
// command and animation files of a character, then as its definition file.
#include <algorithm>
#include <map>
#include <memory>

#include "check/character_check.hpp"
#include "check/finding_codes.hpp"
#include "fuzz_targets.hpp"

namespace quindral::fuzz {
namespace {

// Lines as the run layer gives them: CR LF, a lone CR and a lone LF each end a line.
class TextLines : public check::LineSource {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}
  bool Next(std::string& line) override {
    if (at_ >= text_.size()) return false;
    const std::size_t end = std::min(text_.find_first_of("\r\n", at_), text_.size());
    line.assign(text_.substr(at_, end - at_));
    at_ = end + (text_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

std::size_t LineCount(std::string_view text) {
  std::size_t lines = 0;
  TextLines reader(text);
  for (std::string line; reader.Next(line);) ++lines;
  return lines;
}

class Folder : public check::CharacterFolderView {
 public:
  explicit Folder(std::map<std::string, std::string_view> files) : files_(std::move(files)) {
    for (const auto& [name, text] : files_) names_.push_back(name);
  }
  const std::vector<std::string>& FileNames() const override { return names_; }
  std::unique_ptr<check::LineSource> Open(const std::string& name) const override {
    return std::make_unique<TextLines>(files_.at(name));
  }
  std::string_view Text(const std::string& name) const { return files_.at(name); }

 private:
  std::map<std::string, std::string_view> files_;
  std::vector<std::string> names_;
};

Finding CheckFindings(const Folder& folder) {
  for (const check::Finding& finding : check::CheckCharacter(folder)) {
    const auto& names = folder.FileNames();
    if (std::find(names.begin(), names.end(), finding.file) == names.end()) {
      return "a finding names the file \"" + finding.file + "\", which the folder does not hold";
    }
    // A finding of a whole file stands on its line 1, even when the file is empty.
    const std::size_t lines = std::max<std::size_t>(LineCount(folder.Text(finding.file)), 1);
    if (finding.line < 1 || finding.line > lines) {
      return finding.file + ": a finding on line " + std::to_string(finding.line) + " of " + std::to_string(lines);
    }
    if (finding.code.empty()) return "a finding without its code";
    for (const check::CodeText& text : check::CodeTexts()) {
      if (text.name == finding.code && text.severity != finding.severity) {
        return "the finding " + finding.code + " has another severity than its code's";
      }
    }
  }
  return {};
}

}  // namespace

Finding CheckCharacterFile(std::string_view input) {
  const std::string definition = "[Files]\nst = s.cns\ncmd = c.cmd\nanim = c.air\ncns = k.cns\n";
  if (Finding broken = CheckFindings(
          Folder({{"c.def", definition}, {"s.cns", input}, {"c.cmd", input}, {"c.air", input}, {"k.cns", input}}));
      !broken.empty()) {
    return "as a state, command and animation file: " + broken;
  }
  if (Finding broken = CheckFindings(Folder({{"c.def", input}, {"s.cns", ""}, {"c.air", ""}})); !broken.empty()) {
    return "as a definition file: " + broken;
  }
  return {};
}

}  // namespace quindral::fuzz
