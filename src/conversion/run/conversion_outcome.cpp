/*
 * Turns a guard verdict other than NotConverted into a Refusal carrying that verdict and the
 * notes, which a conversion can return as its own end.
 */
#include "conversion/run/conversion_outcome.hpp"

#include "conversion/run/folder_picture.hpp"

namespace quindral::conversion {

std::optional<ConversionOutcome> GuardRefusal(const FolderPicture& picture, bool force, FileSystem& files,
                                              const FolderNotes& notes) {
  Result<GuardVerdict> verdict = DecideConversionGuard(picture, force, files);
  if (!verdict) return verdict.failure();
  // A forced run leaves here too, as force yields NotConverted.
  if (verdict.value().state == GuardVerdict::State::NotConverted) return std::nullopt;
  return Refusal{Refusal::Why::NeedsNoConversion, verdict.value(), notes};
}

}  // namespace quindral::conversion
