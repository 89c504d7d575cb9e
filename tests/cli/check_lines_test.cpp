// How the command line shows findings and what a conversion brought in,
// given findings as the checker hands them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/check_lines.hpp"
#include "cli/json_line.hpp"

namespace {
using namespace quindral::cli;
using quindral::check::Code;
using quindral::check::Finding;
using quindral::check::MessageForm;
using quindral::check::Severity;
using quindral::conversion::CheckReport;
using quindral::conversion::ConversionCheck;
constexpr quindral::words::Language kPortuguese = quindral::words::Language::Portuguese;

// The argument is spelled ChangeStat and the engine text has it in lower case, so an output shows
// which of the two fields it was taken from.
const Finding kError{"kfm.cns",
                     123,
                     Severity::Error,
                     "controlador-desconhecido",
                     Code::UnknownController,
                     MessageForm::Plain,
                     {"ChangeStat"},
                     0,
                     "Invalid state controller: changestat"};
// No engine text is given, and the JSON expected for this finding has no "engine" key.
const Finding kWarning{"kfm.air", 9, Severity::Warning, "quadro-ignorado", Code::DroppedFrame};

TEST(CheckLinesTest, FindingLinesWithAndWithoutTheWarnings) {
  // This folder name ends in a slash and the one in the next call does not; both must give a
  // single slash before the file name. The warning stays first: errors are not moved ahead of it.
  EXPECT_EQ(FindingLines(kPortuguese, "chars/kfm/", {kWarning, kError}),
            "chars/kfm/kfm.air:9: aviso: quadro com menos de cinco campos ou que não começa por um número: o motor o "
            "ignora [quadro-ignorado]\n"
            "chars/kfm/kfm.cns:123: erro: controlador desconhecido: ChangeStat [controlador-desconhecido]\n");
  EXPECT_EQ(FindingLines(kPortuguese, "kfm", {kWarning, kError}, true),
            "kfm/kfm.cns:123: erro: controlador desconhecido: ChangeStat [controlador-desconhecido]\n");
}

TEST(CheckLinesTest, ASummaryListsWhatTheConversionBroughtIn) {
  // The inner braces hold the findings, the number of errors and the number of warnings; the
  // second member lists the findings the conversion introduced. The counts are written by hand and
  // have to match the list.
  const ConversionCheck clean{{{kWarning}, 0, 1}, {}};
  EXPECT_EQ(CheckSummary(kPortuguese, "kfm", clean, false), "  verificação: 0 erros, 1 aviso\n");
  // The report has a warning, but nothing was introduced, so there is no alarm.
  EXPECT_EQ(IntroducedAlarm(kPortuguese, "kfm", clean, false), "");

  const ConversionCheck brought{{{kWarning, kError}, 1, 1}, {kError}};
  // The totals cover both findings, while the list below them holds only the introduced one.
  EXPECT_EQ(CheckSummary(kPortuguese, "kfm", brought, false),
            "  verificação: 1 erro, 1 aviso; a conversão trouxe 1 erro novo:\n"
            "    kfm/kfm.cns:123: erro: controlador desconhecido: ChangeStat [controlador-desconhecido]\n");
  // With true as the last argument the verb turns conditional, from "trouxe" to "traria".
  EXPECT_EQ(CheckSummary(kPortuguese, "kfm", brought, true),
            "  verificação: 1 erro, 1 aviso; a conversão traria 1 erro novo:\n"
            "    kfm/kfm.cns:123: erro: controlador desconhecido: ChangeStat [controlador-desconhecido]\n");
  EXPECT_EQ(IntroducedAlarm(kPortuguese, "kfm", brought, false),
            "quindral-cli: kfm: atenção: a conversão trouxe 1 erro novo\n");
}

TEST(CheckLinesTest, JsonNamesEachFindingAndTheEngineTextWhereThereIsOne) {
  const nlohmann::json error = {{"file", "kfm.cns"},
                                {"line", 123},
                                {"severity", "erro"},
                                {"code", "controlador-desconhecido"},
                                {"message", "controlador desconhecido: ChangeStat"},
                                {"engine", "Invalid state controller: changestat"}};
  const nlohmann::json warning = {
      {"file", "kfm.air"},
      {"line", 9},
      {"severity", "aviso"},
      {"code", "quadro-ignorado"},
      {"message", "quadro com menos de cinco campos ou que não começa por um número: o motor o ignora"}};
  const CheckReport report{{kError, kWarning}, 1, 1};
  // Parsing first makes the comparison independent of key order and blanks. The line holds a
  // pointer to report, which therefore has to outlive the call.
  EXPECT_EQ(
      nlohmann::json::parse(JsonLine(CheckedLine{"kfm", &report, ""})),
      nlohmann::json(
          {{"folder", "kfm"}, {"status", "checked"}, {"errors", 1}, {"warnings", 1}, {"findings", {error, warning}}}));

  const ConversionCheck brought{report, {kError}};
  CharacterLine converted{"kfm", "converted", {}, "kfm/Backup", ""};
  converted.check = &brought;
  // Under "new" stands only the introduced error; the older warning is left as a count, unlike in
  // the output of a check, which lists both.
  EXPECT_EQ(nlohmann::json::parse(JsonLine(converted))["check"],
            nlohmann::json({{"errors", 1}, {"warnings", 1}, {"new", {error}}}));
  CharacterLine unchecked{"kfm", "converted", {}, "kfm/Backup", ""};
  unchecked.checkFailure = "kfm/kfm.cns: não foi possível ler o arquivo: Input/output error";
  // A check that failed gives a lone "failure" key: zero counts would read like a character
  // without problems.
  EXPECT_EQ(nlohmann::json::parse(JsonLine(unchecked))["check"],
            nlohmann::json({{"failure", "kfm/kfm.cns: não foi possível ler o arquivo: Input/output error"}}));
}

}  // namespace
