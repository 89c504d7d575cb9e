/*
 * Turns the result of one conversion, check or restore into one line of JSON. Each JsonLine
 * overload builds an object whose main keys are there in every case, adds the optional ones only
 * when they have something to say, and hands it to Dumped for the text and its closing LF. The
 * object type keeps keys in the order they were added, so the order of the statements is the order
 * of the output.
 */
#include "cli/json_line.hpp"

#include <nlohmann/json.hpp>

#include "words/finding_words.hpp"

namespace quindral::cli {
namespace {

using Json = nlohmann::ordered_json;

// A finding's severity for scripts: a code, the same whatever language the text is in.
const char* SeverityCode(check::Severity severity) { return severity == check::Severity::Error ? "erro" : "aviso"; }

// Scripts read the same words whatever the user's language: a finding's message in Portuguese.
Json FindingsJson(const std::vector<check::Finding>& findings) {
  // Made an array from the start, so that no findings come out as [] and not as null.
  Json list = Json::array();
  for (const check::Finding& finding : findings) {
    Json object = {{"file", finding.file},
                   {"line", finding.line},
                   {"severity", SeverityCode(finding.severity)},
                   {"code", finding.code},
                   {"message", words::FindingMessage(words::Language::Portuguese, finding)}};
    if (!finding.engine.empty()) object["engine"] = finding.engine;
    list.push_back(std::move(object));
  }
  return list;
}

// An indent of -1 keeps the object on one line, and line breaks inside strings are escaped, so the
// LF added here is the only one. The default error handler would throw on bytes that are not
// UTF-8, such as a file name in an older encoding.
std::string Dumped(const Json& object) { return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n"; }

}  // namespace

std::string JsonLine(const CharacterLine& line) {
  Json files = Json::array();
  for (const FileCount& file : line.files) {
    files.push_back({{"file", file.name}, {"changed", file.changed}, {"kept", file.kept}});
  }
  Json object = {{"folder", line.folder}, {"status", line.status}, {"files", std::move(files)}};
  if (!line.backup.empty()) object["backup"] = line.backup;
  if (!line.output.empty()) object["output"] = line.output;
  if (!line.failure.empty()) object["failure"] = line.failure;
  if (!line.reason.empty()) object["reason"] = line.reason;
  if (line.check != nullptr) {
    const conversion::CheckReport& result = line.check->result;
    // The two counts come from the whole result, while "new" lists just the introduced findings,
    // so its length need not match them.
    object["check"] = {
        {"errors", result.errors}, {"warnings", result.warnings}, {"new", FindingsJson(line.check->introduced)}};
  } else if (!line.checkFailure.empty()) {
    object["check"] = {{"failure", line.checkFailure}};
  }
  return Dumped(object);
}

std::string JsonLine(const CheckedLine& line) {
  // Stands in for a missing report, so a failed check still has its counts and findings list. It
  // is declared outside the conditional because the reference below may be bound to it.
  const conversion::CheckReport none;
  const conversion::CheckReport& report = line.report != nullptr ? *line.report : none;
  Json object = {{"folder", line.folder},
                 {"status", line.report != nullptr ? "checked" : "failed"},
                 {"errors", report.errors},
                 {"warnings", report.warnings},
                 {"findings", FindingsJson(report.findings)}};
  if (line.report == nullptr) object["failure"] = line.failure;
  return Dumped(object);
}

std::string JsonLine(const RestoredLine& line) {
  Json object = {
      {"folder", line.folder}, {"status", line.status}, {"restored", line.restored}, {"undone", line.undone}};
  if (!line.replaced.empty()) object["replaced"] = line.replaced;
  if (!line.notRestored.empty()) {
    Json files = Json::array();
    for (const FileFailure& file : line.notRestored) files.push_back({{"file", file.file}, {"failure", file.failure}});
    object["notRestored"] = std::move(files);
  }
  if (!line.failure.empty()) object["failure"] = line.failure;
  if (!line.recovered.empty()) object["recovered"] = line.recovered;
  return Dumped(object);
}

}  // namespace quindral::cli
