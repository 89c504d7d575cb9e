#include "check/state_blocks.hpp"

#include <charconv>
#include <optional>
#include <string_view>

#include "text/text_search.hpp"

namespace quindral::check {
namespace {

// The number of "[Statedef N]" or "[Statedef N, label]"; none for a constant's
// name or "+1", which counts on from the Statedef before.
std::optional<long long> StatedefNumber(std::string_view afterWord) {
  std::string_view number = afterWord.substr(0, afterWord.find(','));
  while (!number.empty() && (number.back() == ' ' || number.back() == '\t')) number.remove_suffix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

}  // namespace

bool StateBlockReader::OpenBlock(const IniLine& line, StateBlock& block) {
  const std::string name = text::LowerAscii(line.section);
  if (name.starts_with("statedef")) {
    const std::string_view rest = std::string_view(line.section).substr(8);
    if (rest.size() < 2 || rest[0] != ' ' || rest[1] == ' ' || rest[1] == '\t') {
      findings_.Add(Code::MisspeltStatedef, line.number, line.text);
      place_ = Place::Skipping;
      return false;
    }
    if (const std::optional<long long> number = StatedefNumber(rest.substr(1))) {
      if (!numbers_.Insert(*number)) {
        findings_.Add(Code::DuplicateStatedef, line.number, std::to_string(*number));
        place_ = Place::Skipping;
        return false;
      }
    }
    place_ = Place::InStatedef;
    block = {StateBlock::Kind::Statedef, line.number, {}};
    return true;
  }
  if (name.starts_with("state ")) {
    if (place_ == Place::BeforeFirstStatedef) findings_.Add(Code::StateBeforeStatedef, line.number, line.text);
    if (place_ != Place::InStatedef) return false;
    block = {StateBlock::Kind::State, line.number, {}};
    return true;
  }
  // Any other section ends the Statedef: the controllers after it are dropped.
  if (place_ == Place::InStatedef) place_ = Place::Skipping;
  return false;
}

bool StateBlockReader::Next(StateBlock& block) {
  IniLine line;
  while (lines_.Next(line)) {
    // In a state block the checks of its keys judge what the cut leaves, and in a
    // [Command] section the command check; in other sections (the constants of a
    // file that is both) the cut text is read as it is.
    if (line.semicolonInQuotes && inOtherSection_ && line.kind != IniLine::Kind::Section) {
      findings_.Add(Code::SemicolonInQuotes, line.number);
    }
    switch (line.kind) {
      case IniLine::Kind::Empty: continue;
      case IniLine::Kind::Section:
      case IniLine::Kind::BrokenSection: {
        const std::string word = line.kind == IniLine::Kind::Section ? SectionWord(line.section) : "";
        inOtherSection_ =
            !word.empty() && !word.starts_with("statedef") && word != "state" && !word.starts_with("command");
        StateBlock opened;
        const bool opens = line.kind == IniLine::Kind::Section && OpenBlock(line, opened);
        const bool handOut = collecting_;
        if (handOut) block = std::move(pending_);
        collecting_ = opens;
        pending_ = std::move(opened);
        if (handOut) return true;
        continue;
      }
      default:
        if (collecting_) {
          pending_.lines.push_back({line.number, line.kind, line.key,
                                    std::string(line.kind == IniLine::Kind::Word ? line.text : line.value),
                                    line.semicolonInQuotes});
        }
    }
  }
  if (!collecting_) return false;
  collecting_ = false;
  block = std::move(pending_);
  return true;
}

}  // namespace quindral::check
