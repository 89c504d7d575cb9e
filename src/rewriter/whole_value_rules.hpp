// Keyword-chain branches that make a parameter's value a whole number.
//
// Each splits the line at its keyword K (ending in "="): the head is the line up
// to and including that "=", the value is the trimmed rest, and the line becomes
// the head, one blank and the new value. A value that is no plain list of
// numbers ("0+random%4", "[1,6]") is kept as written, and the rule returns
// true. A plain value with no digit (",") or whose whole number lies outside
// the 32-bit range is kept as written too. An empty value becomes "0".
#pragma once

#include <string>

namespace quindral::rewriter {

// "ground.hittime=" gets a blank before "="; then, when the line holds
// "ground.hittime =" in lower case, its value is rounded. A "," ends the number
// ("3,5" gives "3").
bool GroundHitTimeRule(std::string& line);

// Every "sparkno=" gets a blank before "="; the value after the first
// "sparkno =" is mapped through the spark table and made whole, its first ","
// read as a decimal point ("0,8" gives "1").
bool SparkNoRule(std::string& line);

// "projmisstime=" gets a blank before "="; its value is made whole, the first
// "," read as a decimal point.
bool ProjMissTimeRule(std::string& line);

// The value after "TimeGap =" is made whole, the first "," read as a decimal point.
bool TimeGapRule(std::string& line);

// "pausetime=" gets a blank before "="; both halves of its value pair are made
// whole ("5.5,7" gives "6,7"); a value with no "," stays as written.
bool PauseTimeRule(std::string& line);

}  // namespace quindral::rewriter
