#include "conversion/run/conversion_outcome.hpp"

namespace quindral::conversion {

std::optional<ConversionOutcome> GuardRefusal(const std::filesystem::path& folder, bool force, FileSystem& files,
                                              const FolderNotes& notes) {
  Result<GuardVerdict> verdict = DecideConversionGuard(folder, force, files);
  if (!verdict) return verdict.failure();
  if (verdict.value().state == GuardVerdict::State::NotConverted) return std::nullopt;
  return Refusal{Refusal::Why::NeedsNoConversion, verdict.value(), notes};
}

}  // namespace quindral::conversion
