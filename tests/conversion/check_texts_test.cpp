/*
 * Fixes the Portuguese wording that sums up a check's findings, both for a whole report and for
 * the problems a conversion introduced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/run/check_texts.hpp"

namespace {
using namespace quindral::conversion;
using quindral::check::Finding;
using quindral::check::Severity;

const Finding kUnknownController{"kfm.cns", 123, Severity::Error, "controlador-desconhecido"};
const Finding kTriggerGap{"sub/kfm.cmd", 7, Severity::Warning, "trigger-sem-numero-seguido"};

TEST(CheckTextsTest, CountsInTheirSingularAndPlural) {
  // Zero takes the plural, as in "0 erros". Only the outcome text swaps a pair of zeros for a
  // sentence; the conversion text still spells them out.
  const struct {
    std::size_t errors, warnings;
    const char* outcome;
    const char* conversion;
  } cases[] = {
      {0, 0, "nenhum problema encontrado", "verificação: 0 erros, 0 avisos"},
      {1, 0, "1 erro, 0 avisos", "verificação: 1 erro, 0 avisos"},
      {0, 1, "0 erros, 1 aviso", "verificação: 0 erros, 1 aviso"},
      {2, 5, "2 erros, 5 avisos", "verificação: 2 erros, 5 avisos"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    // The findings list stays empty, so the wording has to come from the two counts.
    const CheckReport report{{}, c.errors, c.warnings};
    EXPECT_EQ(CheckOutcomeText(report), c.outcome);
    EXPECT_EQ(ConversionCheckText(report), c.conversion);
  }
}

TEST(CheckTextsTest, WhatAConversionBroughtIn) {
  EXPECT_EQ(IntroducedText({kUnknownController}), "1 erro novo");
  EXPECT_EQ(IntroducedText({kUnknownController, kUnknownController}), "2 erros novos");
  EXPECT_EQ(IntroducedText({kTriggerGap}), "1 aviso novo");
  // Errors come first even when a warning leads the list. Repeated findings each count, and a
  // severity with none is left out, as the single-severity rows above show.
  EXPECT_EQ(IntroducedText({kTriggerGap, kUnknownController, kTriggerGap}), "1 erro novo, 2 avisos novos");
}

}  // namespace
