/*
 * Holds what the engine accepts for keys whose values are not plain expressions, as rows of
 * controllers, keys and a kind of test. A caller first finds the row for its controller and key,
 * then has the value judged by it, which gives a verdict and leaves the reporting to the caller. A
 * second, smaller table tells which keys take an effect prefix. Names are matched exactly, so
 * callers pass them in lower case.
 */
#include "check/value_rules.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::check {
namespace {

using Kind = ValueRule::Kind;

// Shared by several rows below, so a name added here gains all of their keys at once; the "attr"
// row spells out its own list.
constexpr std::string_view kHitControllers = "hitdef,projectile,modifyhitdef,modifyprojectile,reversaldef";

// Controllers and keys are parted by "," and words by "|", with no blanks, since items are
// compared whole. FirstLetter rows need upper case letters and Word rows lower case words, because
// the value is folded that way before the comparison. Where two rows name the same pair, the
// earlier one wins.
constexpr std::array kValueRules{
    ValueRule{"hitdef,reversaldef,projectile,modifyhitdef,modifyreversaldef,modifyprojectile", "attr",
              Kind::AttributeList, "", true},
    ValueRule{"hitby,nothitby,hitoverride", "value,value2,attr", Kind::AttributeList, "", true},
    ValueRule{"reversaldef,modifyreversaldef", "reversal.attr", Kind::AttributeList, "", true},
    // Any other character, "," included, is ignored.
    ValueRule{kHitControllers, "hitflag,guardflag", Kind::NotChecked, ""},
    ValueRule{kHitControllers, "ground.type,air.type", Kind::FirstLetter, "HLTN"},
    ValueRule{kHitControllers, "animtype,air.animtype,fall.animtype", Kind::FirstLetter, "LMHBUD"},
    ValueRule{kHitControllers, "affectteam", Kind::FirstLetter, "EBF"},
    // An expression first, then a word.
    ValueRule{kHitControllers, "priority", Kind::NotChecked, ""},
    ValueRule{kHitControllers, "p2clsncheck,p2clsnrequire", Kind::NotChecked, ""},
    // An expression with a prefix letter.
    ValueRule{kHitControllers, "hitsound,guardsound,sparkno,guard.sparkno", Kind::NotChecked, ""},
    // "p2" is tried first, then the first letter of p1 front back left right none.
    ValueRule{"explod,modifyexplod,helper,projectile,modifyprojectile", "postype", Kind::FirstLetter, "PFBLRN"},
    // Anything else is silently the default.
    ValueRule{"explod,modifyexplod", "space", Kind::NotChecked, ""},
    ValueRule{"explod,modifyexplod", "projection", Kind::NotChecked, ""},
    ValueRule{"explod,modifyexplod,trans", "trans", Kind::Word, "none|add|add1|sub|default|addalpha|alpha"},
    ValueRule{"afterimage", "trans", Kind::NotChecked, ""},
    ValueRule{"statedef", "type", Kind::FirstLetter, "SCALU"},
    ValueRule{"statedef", "movetype", Kind::FirstLetter, "IAHU"},
    ValueRule{"statedef", "physics", Kind::FirstLetter, "SCANU"},
    ValueRule{"statetypeset", "statetype,value", Kind::FirstLetter, "SCAL"},
    ValueRule{"statetypeset", "movetype", Kind::FirstLetter, "IAH"},
    ValueRule{"statetypeset", "physics", Kind::FirstLetter, "SCAN"},
    ValueRule{"helper", "helpertype", Kind::Word, "normal|player|projectile"},
    ValueRule{"assertspecial", "flag,flag2,flag3", Kind::Word,
              "intro|invisible|noairguard|noautoturn|nocrouchguard|nojugglecheck|noshadow|nostandguard|nowalk|"
              "unguardable|globalnoshadow|nobardisplay|nobg|nofg|noko|nokoslow|nokosnd|nomusic|roundnotover|"
              "timerfreeze|nobrake|nocrouch|nostand|nojump|noairjump|nohardcodedkeys|nogetupfromliedown|"
              "nofastrecoverfromliedown|nofallcount|nofalldefenceup|noturntarget|noinput|nopowerbardisplay|"
              "autoguard|animfreeze|postroundinput|nohitdamage|noguarddamage|nodizzypointsdamage|"
              "noguardpointsdamage|noredlifedamage|nomakedust|noguardko|nokovelocity|noailevel|nointroreset|"
              "sizepushonly|animatehitpause|drawunder|runfirst|runlast|projtypecollision|nofallhitflag|globalnoko|"
              "nofightdisplay|nokodisplay|norounddisplay|nowindisplay|roundnotskip|roundfreeze"},
    // Engine extensions, and keys read as a number or as expressions and a word.
    ValueRule{"assertinput", "flag,flag2,flag3", Kind::NotChecked, ""},
    ValueRule{"loadfile,savefile", "savedata", Kind::NotChecked, ""},
    ValueRule{"forcefeedback", "waveform", Kind::Word, "sine|square|sinesquare|off"},
    ValueRule{"camera", "view", Kind::NotChecked, ""},
    ValueRule{"bindtotarget", "pos", Kind::NotChecked, ""},
    ValueRule{"defencemulset", "multype", Kind::NotChecked, ""},
};

constexpr std::array kEffectPrefixRows{
    EffectPrefixRow{"hitdef,projectile,modifyhitdef,modifyprojectile,reversaldef,modifyreversaldef",
                    "hitsound,guardsound,sparkno,guard.sparkno"},
    EffectPrefixRow{"statedef", "anim"},
    // The controllers that show a common animation or play a common sound.
    EffectPrefixRow{"explod,modifyexplod", "anim"},
    EffectPrefixRow{"playsnd", "value"},
    EffectPrefixRow{"superpause", "anim,sound"},
};

// Compares whole items, so "add" is not found through "addalpha". Both "," and "|" part the items,
// so a value that itself holds one of them, such as "sine|square", matches nothing.
bool InList(std::string_view list, std::string_view item) {
  for (std::size_t start = 0;;) {
    const std::size_t end = list.find_first_of(",|", start);
    // For the last item `end` is npos and the length is huge; substr cuts it to what is left.
    if (list.substr(start, end - start) == item) return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

// State letters, then items; an item longer than two letters is cut to two and ends the list.
ValueVerdict JudgeAttributeList(std::string_view value, bool emptyItemsAccepted) {
  const std::size_t comma = value.find(',');
  // The state letters before the first comma are not judged, and a value without a comma passes
  // whatever it holds.
  if (comma == std::string_view::npos) return ValueVerdict::Accepted;
  for (std::string_view rest = value.substr(comma + 1);;) {
    const std::size_t end = rest.find(',');
    std::string item = text::LowerAscii(text::TrimBlanksAndTabs(rest.substr(0, end)));
    // For "S, NAX, ZZ" the item "nax" has three letters, so it counts as "na" and ends the list:
    // the value is accepted and "ZZ" is never looked at.
    const bool last = item.size() > 2 || end == std::string_view::npos;
    if (item.empty()) {
      // A trailing comma counts too: "S," leaves one empty item.
      if (!emptyItemsAccepted) return ValueVerdict::Invalid;
    } else {
      // The minimum keeps a one-letter item as it is; a plain resize to 2 would pad "n" with a
      // null character and it would match nothing.
      item.resize(std::min<std::size_t>(item.size(), 2));
      if (!InList("na|nt|np|sa|st|sp|ha|ht|hp|aa|at|ap|n|s|h|a", item)) return ValueVerdict::Invalid;
    }
    if (last) return ValueVerdict::Accepted;
    // `end` is a real position here, as an item without a comma after it has already returned.
    rest.remove_prefix(end + 1);
  }
}

}  // namespace

std::span<const ValueRule> ValueRules() { return kValueRules; }

// Returns nullptr when no row names the pair. The index is built on the first call and kept; its
// pointers stay valid because the table is static.
const ValueRule* FindValueRule(std::string_view controller, std::string_view key) {
  // "controller key" -> its rule, the first row naming the pair.
  static const std::unordered_map<std::string, const ValueRule*> index = [] {
    std::unordered_map<std::string, const ValueRule*> rules;
    const auto each = [](std::string_view list, const auto& take) {
      for (std::size_t start = 0;;) {
        const std::size_t end = list.find(',', start);
        take(list.substr(start, end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
      }
    };
    for (const ValueRule& rule : kValueRules) {
      each(rule.controllers, [&](std::string_view name) {
        // Each row is spread over its pairs, so "hitby,nothitby,hitoverride" with
        // "value,value2,attr" gives nine entries such as "hitby value2". emplace leaves an
        // existing entry alone, which is what lets the first row win.
        each(rule.keys, [&](std::string_view k) { rules.emplace(std::string(name) + " " + std::string(k), &rule); });
      });
    }
    return rules;
  }();
  const auto found = index.find(std::string(controller) + " " + std::string(key));
  return found == index.end() ? nullptr : found->second;
}

ValueVerdict JudgeValue(const ValueRule& rule, std::string_view value, bool emptyAttributeItemsAccepted) {
  value = text::TrimBlanksAndTabs(value);
  // Comes before the test for an empty value, so an unchecked key may also be left empty.
  if (rule.kind == Kind::NotChecked) return ValueVerdict::Accepted;
  // Besides giving its own verdict, this guarantees the first character that the FirstLetter case
  // reads.
  if (value.empty()) return rule.emptyAccepted ? ValueVerdict::Accepted : ValueVerdict::Empty;
  switch (rule.kind) {
    case Kind::AttributeList: return JudgeAttributeList(value, emptyAttributeItemsAccepted);
    case Kind::FirstLetter: {
      // Only a to z are raised; any other character is looked up as it stands. For a Statedef's
      // type, "stand" becomes 'S', which is in "SCALU", while "x" becomes 'X' and is invalid.
      const char letter = value[0] >= 'a' && value[0] <= 'z' ? static_cast<char>(value[0] - 'a' + 'A') : value[0];
      return rule.accepted.find(letter) != std::string_view::npos ? ValueVerdict::Accepted : ValueVerdict::Invalid;
    }
    case Kind::Word:
      return InList(rule.accepted, text::LowerAscii(value)) ? ValueVerdict::Accepted : ValueVerdict::Invalid;
    case Kind::NotChecked: break;
  }
  return ValueVerdict::Accepted;
}

std::span<const EffectPrefixRow> EffectPrefixRows() { return kEffectPrefixRows; }

// Both names must be in the same row: "explod" with "anim" is true, but "playsnd" with "anim" is
// false although each occurs in the table.
bool TakesEffectPrefix(std::string_view controller, std::string_view key) {
  return std::any_of(kEffectPrefixRows.begin(), kEffectPrefixRows.end(), [&](const EffectPrefixRow& row) {
    return InList(row.controllers, controller) && InList(row.keys, key);
  });
}

}  // namespace quindral::check
