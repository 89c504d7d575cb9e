/*
 * Reads an animation file line by line and reports repeated or empty actions, lines in an action
 * that are no frame, and collision box lists shorter than their header declares. Each section
 * header first closes the action before it. An action without frames is then held back until the
 * next numbered header, or the end of the file, settles whether it is a fault, so the closing call
 * after the last line is needed.
 */
#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "check/file_checks.hpp"
#include "check/ini_line.hpp"
#include "check/number_set.hpp"
#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::check {
namespace {

// The whole trimmed text must be one number: "12" and "-3" pass, while "+3", "12a" and a value too
// large for long long give none.
std::optional<long long> WholeNumber(std::string_view text) {
  text = text::TrimBlanksAndTabs(text);
  if (text.empty()) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The number of "[Begin Action N]", written with single blanks; none for any other section.
std::optional<long long> ActionNumber(std::string_view section) {
  const std::string lower = text::LowerAscii(section);
  if (!lower.starts_with("begin action ")) return std::nullopt;
  return WholeNumber(section.substr(13));
}

class AnimationCheck {
 public:
  explicit AnimationCheck(FileFindings& findings) : findings_(findings) {}

  void Line(const IniLine& line) {
    if (line.kind == IniLine::Kind::Empty) return;
    if (line.kind == IniLine::Kind::Section || line.kind == IniLine::Kind::BrokenSection) {
      EndAction();
      const auto number = line.kind == IniLine::Kind::Section ? ActionNumber(line.section) : std::nullopt;
      // A held empty action survives a header without a number, so a later numbered header or
      // EndFile still settles it.
      if (!number) return;
      // An empty action followed by a header of the same number reads as that one action.
      const bool sameAsEmpty = emptyAction_ && *emptyAction_ == *number;
      if (emptyAction_ && !sameAsEmpty) findings_.Add(Code::ActionWithoutFrames, emptyActionLine_);
      emptyAction_.reset();
      inAction_ = true;
      actionNumber_ = *number;
      actionLine_ = line.number;
      frames_ = 0;
      // Actions 5, 6, 5 report the last header; an empty 5 followed directly by another 5 does
      // not.
      if (!numbers_.Insert(*number) && !sameAsEmpty) {
        findings_.Add(Code::DuplicateAction, line.number, std::to_string(*number));
      }
      return;
    }
    if (!inAction_) return;
    const std::string lower = text::LowerAscii(line.text.substr(0, 16));
    // A box is "Clsn1[i] = ..." (also written "Clsn1Default[i] = ..."); a header "Clsn1: n" has no "=".
    if (lower.starts_with("clsn") && line.text.find('=') != std::string_view::npos) {
      ++boxesGiven_;
      return;
    }
    // Any line that is not a box closes the list before it: after "Clsn2: 2" and one box, a frame
    // line reports 1 of 2 at the header. This must run before a new header sets its count.
    EndBoxes();
    if (lower.starts_with("clsn1") || lower.starts_with("clsn2")) {
      const std::size_t colon = line.text.find(':');
      if (const auto count =
              colon == std::string_view::npos ? std::nullopt : WholeNumber(line.text.substr(colon + 1))) {
        boxesDeclared_ = *count;
        boxesLine_ = line.number;
      }
      return;
    }
    if (lower.starts_with("loopstart") || lower.starts_with("interpolate")) return;
    const char first = line.text.front();
    const bool startsWithNumber = (first >= '0' && first <= '9') || first == '-';
    // Four commas make five fields: "0,0, 0,0, 5" counts, "0,0,0,5" is reported. A reported line
    // adds no frame, so an action with nothing else also ends as empty.
    if (startsWithNumber && std::count(line.text.begin(), line.text.end(), ',') >= 4) {
      ++frames_;
    } else {
      findings_.Add(Code::DroppedFrame, line.number, line.text);
    }
  }

  // Ends the current action; whether an empty one is a fault shows at the next header.
  void EndAction() {
    EndBoxes();
    if (inAction_ && frames_ == 0) {
      emptyAction_ = actionNumber_;
      emptyActionLine_ = actionLine_;
    }
    inAction_ = false;
  }

  void EndFile() {
    EndAction();
    if (emptyAction_) findings_.Add(Code::ActionWithoutFrames, emptyActionLine_);
  }

 private:
  void EndBoxes() {
    // Surplus boxes pass, and boxes without a declared count are compared with 0.
    if (boxesGiven_ < boxesDeclared_) {
      findings_.Add(Code::MissingCollisionBoxes, boxesLine_,
                    std::vector<std::string>{std::to_string(boxesGiven_), std::to_string(boxesDeclared_)});
    }
    boxesDeclared_ = 0;
    boxesGiven_ = 0;
  }

  FileFindings& findings_;
  NumberSet numbers_;
  bool inAction_ = false;
  long long actionNumber_ = 0;
  std::size_t actionLine_ = 0;
  std::optional<long long> emptyAction_;  // the last action ended without frames
  std::size_t emptyActionLine_ = 0;
  std::size_t frames_ = 0;
  long long boxesDeclared_ = 0;
  long long boxesGiven_ = 0;
  std::size_t boxesLine_ = 0;
};

}  // namespace

void CheckAnimationFile(LineSource& source, FileFindings& findings) {
  IniLineReader reader(source);
  IniLine line;
  AnimationCheck check(findings);
  while (reader.Next(line)) check.Line(line);
  check.EndFile();
}

}  // namespace quindral::check
