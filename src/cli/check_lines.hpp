// The lines in which the command line shows a check: one per finding, in the
// form compilers and editors read, and the check of a conversion's result.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "conversion/run/core_types.hpp"
#include "conversion/run/folder_check.hpp"
#include "words/language.hpp"

namespace quindral::cli {

using ConversionCheckResult = conversion::Result<conversion::ConversionCheck>;

// "PASTA/arquivo.cns:123: erro: MESSAGE [CODE]", each followed by LF, PASTA as the user wrote it;
// with `errorsOnly`, the warnings left out.
std::string FindingLines(words::Language language, const std::filesystem::path& folder,
                         const std::vector<check::Finding>& findings, bool errorsOnly = false);

// "  verificação: 1 erro, 2 avisos", and when the conversion brings problems in,
// "; a conversão trouxe 1 erro novo:" ("traria" in a preview) with each of them after it, indented.
std::string CheckSummary(words::Language language, const std::filesystem::path& folder,
                         const conversion::ConversionCheck& check, bool dryRun);

// "quindral-cli: PASTA: atenção: a conversão trouxe 1 erro novo" for stderr, or nothing when it brought none in.
std::string IntroducedAlarm(words::Language language, const std::filesystem::path& folder,
                            const conversion::ConversionCheck& check, bool dryRun);

}  // namespace quindral::cli
