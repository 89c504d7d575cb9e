/*
 * Pins the exact wording of check results in Portuguese and, for part of the cases, in English.
 * Two fixed findings, an error and a warning, are passed to the functions that write a single
 * finding, the totals of a report, and what a conversion introduced. The last test joins these
 * pieces in the details of a conversion, including the case where the result could not be checked.
 * Nothing is read from disk: reports and failures are built in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "words/check_words.hpp"

namespace {
using namespace quindral::words;
using quindral::check::Code;
using quindral::check::Finding;
using quindral::check::MessageForm;
using quindral::check::Severity;
using quindral::conversion::CheckReport;
using quindral::conversion::ConversionCheck;
using quindral::conversion::Failure;
using quindral::conversion::Operation;

// The expected lines spell the controller as in the argument list, "ChangeStat", and not as in the
// last text, "changestat".
const Finding kUnknownController{"kfm.cns",
                                 123,
                                 Severity::Error,
                                 "controlador-desconhecido",
                                 Code::UnknownController,
                                 MessageForm::Plain,
                                 {"ChangeStat"},
                                 0,
                                 "Invalid state controller: changestat"};
// The file lies in a subfolder, to show that its relative path is kept whole. The argument "2"
// becomes "trigger2 não existe" in the Portuguese line.
const Finding kTriggerGap{
    "sub/kfm.cmd",      7,    Severity::Warning, "trigger-sem-numero-seguido", Code::TriggerNumberGap,
    MessageForm::Plain, {"2"}};

// A line is the folder, a slash, the file, the line number, the severity, the text and the
// identifier in brackets: "chars/kfm" and "kfm.cns" at 123 give "chars/kfm/kfm.cns:123: erro:
// ...".
TEST(CheckWordsTest, OneLinePerFindingAsEditorsReadThem) {
  EXPECT_EQ(FindingLine(Language::Portuguese, "chars/kfm", kUnknownController),
            "chars/kfm/kfm.cns:123: erro: controlador desconhecido: ChangeStat [controlador-desconhecido]");
  EXPECT_EQ(FindingLine(Language::Portuguese, "kfm", kTriggerGap),
            "kfm/sub/kfm.cmd:7: aviso: números de trigger com um salto: o motor ignora os grupos a partir do salto: "
            "trigger2 não existe [trigger-sem-numero-seguido]");
  EXPECT_TRUE(FindingLine(Language::English, "kfm", kUnknownController).starts_with("kfm/kfm.cns:123: error: "));
  EXPECT_TRUE(FindingLine(Language::English, "kfm", kTriggerGap).starts_with("kfm/sub/kfm.cmd:7: warning: "));
}

TEST(CheckWordsTest, CountsInTheirSingularAndPlural) {
  // Zero takes the plural and one the singular. With no findings the outcome becomes a sentence of
  // its own, while the conversion text still gives both counts.
  const struct {
    std::size_t errors, warnings;
    const char* outcome;
    const char* conversion;
    const char* english;
  } cases[] = {
      {0, 0, "nenhum problema encontrado", "verificação: 0 erros, 0 avisos", "no problems found"},
      {1, 0, "1 erro, 0 avisos", "verificação: 1 erro, 0 avisos", "1 error, 0 warnings"},
      {0, 1, "0 erros, 1 aviso", "verificação: 0 erros, 1 aviso", "0 errors, 1 warning"},
      {2, 5, "2 erros, 5 avisos", "verificação: 2 erros, 5 avisos", "2 errors, 5 warnings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    // The list of findings is empty even where the counts are not, so the texts must come from the
    // counts.
    const CheckReport report{{}, c.errors, c.warnings};
    EXPECT_EQ(CheckOutcomeText(Language::Portuguese, report), c.outcome);
    EXPECT_EQ(ConversionCheckText(Language::Portuguese, report), c.conversion);
    EXPECT_EQ(CheckOutcomeText(Language::English, report), c.english);
  }
}

// Findings are counted by severity, equal ones included, and a severity without findings is left
// out. Errors come first whatever the order of the list: warning, error, warning gives "1 erro
// novo, 2 avisos novos".
TEST(CheckWordsTest, WhatAConversionBroughtIn) {
  EXPECT_EQ(IntroducedText(Language::Portuguese, {kUnknownController}), "1 erro novo");
  EXPECT_EQ(IntroducedText(Language::Portuguese, {kUnknownController, kUnknownController}), "2 erros novos");
  EXPECT_EQ(IntroducedText(Language::Portuguese, {kTriggerGap}), "1 aviso novo");
  EXPECT_EQ(IntroducedText(Language::Portuguese, {kTriggerGap, kUnknownController, kTriggerGap}),
            "1 erro novo, 2 avisos novos");
  // The last argument selects the conditional, "traria", for a conversion not yet done; without it
  // the sentence is in the past.
  EXPECT_EQ(BroughtInText(Language::Portuguese, {kTriggerGap}, true), "a conversão traria 1 aviso novo");
  EXPECT_EQ(BroughtInText(Language::English, {kTriggerGap, kUnknownController, kTriggerGap}),
            "the conversion brought in 1 new error, 2 new warnings");
}

// A ConversionCheck holds the report on the result, then the findings the conversion introduced.
// In the first case the warning is counted but not introduced, so the count stands alone. In the
// second both findings are counted and only the error is listed, its path without the character's
// folder.
TEST(CheckWordsTest, TheDetailsOfAConversionSayWhatItBroughtIn) {
  EXPECT_EQ(ConversionCheckDetails(Language::Portuguese, ConversionCheck{{{kTriggerGap}, 0, 1}, {}}),
            "verificação: 0 erros, 1 aviso");
  EXPECT_EQ(ConversionCheckDetails(Language::Portuguese,
                                   ConversionCheck{{{kUnknownController, kTriggerGap}, 1, 1}, {kUnknownController}}),
            "verificação: 1 erro, 1 aviso\n"
            "a conversão trouxe 1 erro novo:\n"
            "kfm.cns:123: erro: controlador desconhecido: ChangeStat [controlador-desconhecido]");
  // A failure can take the place of the check. Its text gives the path, the operation and the
  // reason, with the error code worded in the chosen language.
  const Failure unread(Operation::ReadFile, "kfm/kfm.cns", std::make_error_code(std::errc::io_error));
  EXPECT_EQ(ConversionCheckDetails(Language::Portuguese, unread),
            "Não foi possível verificar o resultado: kfm/kfm.cns: não foi possível ler o arquivo: erro de leitura ou "
            "gravação no disco");
  EXPECT_EQ(ConversionCheckDetails(Language::English, unread),
            "The result could not be checked: kfm/kfm.cns: could not read the file: the disk failed to read or write");
}

}  // namespace
