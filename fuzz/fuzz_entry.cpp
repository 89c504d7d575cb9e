// libFuzzer entry point of one target; QUINDRAL_FUZZ_TARGET names its body.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_targets.hpp"

namespace {

const quindral::fuzz::FuzzTarget& Target() {
  // Looked up once and kept; QUINDRAL_FUZZ_TARGET has to match a name in the table, because the
  // search result is dereferenced.
  static const quindral::fuzz::FuzzTarget& target =
      *std::find_if(quindral::fuzz::FuzzTargets().begin(), quindral::fuzz::FuzzTargets().end(),
                    [](const quindral::fuzz::FuzzTarget& t) { return t.name == QUINDRAL_FUZZ_TARGET; });
  return target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // A finding aborts the process, which libFuzzer reports as a crash together with the input.
  quindral::fuzz::AbortOnFinding(Target().name, Target().check(input));
  return 0;
}
