// Throughput of RewriteLine over the lines of a generated character (as
// bench/convert_timing.sh converts it), the bundled sample character and,
// where present, the shared corpus of character folders.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "character_blocks.hpp"
#include "rewriter/rewrite_line.hpp"
#include "text/text_search.hpp"

namespace {
namespace fs = std::filesystem;

bool IsRewrittenKind(const fs::path& file) {
  const std::string extension = file.extension().string();
  return quindral::text::SameTextNoCase(extension, ".def") || quindral::text::SameTextNoCase(extension, ".cns") ||
         quindral::text::SameTextNoCase(extension, ".cmd");
}

// The text before the first ";" of every line of the rewritten kinds below `root`.
std::vector<std::string> LoadLineTexts(const fs::path& root) {
  std::vector<std::string> texts;
  if (!fs::is_directory(root)) return texts;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !IsRewrittenKind(entry.path())) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      texts.push_back(line.substr(0, line.find(';')));
    }
  }
  return texts;
}

void RewriteAll(benchmark::State& state, const std::vector<std::string>& texts) {
  if (texts.empty()) {
    state.SkipWithError("no lines found");
    return;
  }
  std::size_t bytes = 0;
  for (const std::string& text : texts) bytes += text.size() + 1;
  std::string work;
  for (auto _ : state) {
    for (const std::string& text : texts) {
      work.assign(text);
      benchmark::DoNotOptimize(quindral::rewriter::RewriteLine(work));
      benchmark::DoNotOptimize(work.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["lines"] = static_cast<double>(texts.size());
}

// The text before the first ";" of the lines RewriteLine sees in a generated
// character, in the same shares: state files eight parts, command files one.
std::vector<std::string> GeneratedLineTexts() {
  constexpr std::size_t kPart = std::size_t{1} << 20;
  std::vector<std::string> texts;
  const auto add = [&texts](std::string_view line) { texts.emplace_back(line.substr(0, line.find(';'))); };
  quindral::bench::RepeatBlock(quindral::bench::kStateBlock, 8 * kPart, 2, add);
  quindral::bench::RepeatBlock(quindral::bench::kCommandBlock, kPart, 2, add);
  return texts;
}

void BM_RewriteGeneratedLines(benchmark::State& state) {
  static const std::vector<std::string> texts = GeneratedLineTexts();
  RewriteAll(state, texts);
}
BENCHMARK(BM_RewriteGeneratedLines);

void BM_RewriteSampleLines(benchmark::State& state) {
  static const std::vector<std::string> texts = LoadLineTexts(fs::path(QUINDRAL_SOURCE_DIR) / "examples");
  RewriteAll(state, texts);
}
BENCHMARK(BM_RewriteSampleLines);

void BM_RewriteCorpusLines(benchmark::State& state) {
  static const std::vector<std::string> texts = LoadLineTexts(QUINDRAL_CORPUS_DIR);
  RewriteAll(state, texts);
}
BENCHMARK(BM_RewriteCorpusLines);

}  // namespace

BENCHMARK_MAIN();
