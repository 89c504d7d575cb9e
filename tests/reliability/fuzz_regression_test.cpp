// Replays, through the fuzz targets' own checks, every input a fuzz run found
// (fuzz/regressions/TARGET/) and the seeds made from the sample character and
// the test fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "folder_fixture.hpp"
#include "fuzz_targets.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::fuzz;
using quindral::testing::ReadBytes;
using quindral::testing::SourceDir;

// The name of each folder under regressions picks the target whose check replays its files, so a
// renamed target needs its folder renamed too.
TEST(FuzzRegressionTest, EveryKeptInputPassesItsTargetsChecks) {
  const fs::path regressions = SourceDir() / "fuzz" / "regressions";
  std::size_t replayed = 0;
  for (const auto& folder : fs::directory_iterator(regressions)) {
    const std::string name = folder.path().filename().string();
    const auto target =
        std::find_if(FuzzTargets().begin(), FuzzTargets().end(), [&](const FuzzTarget& t) { return t.name == name; });
    // A folder that matches no target ends the test here, before the end iterator could be
    // dereferenced below.
    ASSERT_NE(target, FuzzTargets().end()) << "no fuzz target is named " << name;
    for (const auto& input : fs::directory_iterator(folder.path())) {
      SCOPED_TRACE(fs::relative(input.path(), regressions).string());
      EXPECT_EQ(target->check(ReadBytes(input.path())), "");
      ++replayed;
    }
  }
  // Without this count, folders holding no inputs would let the test pass with nothing checked.
  EXPECT_GT(replayed, 0u);
}

TEST(FuzzRegressionTest, EverySeedPassesItsTargetsChecks) {
  for (const FuzzTarget& target : FuzzTargets()) {
    SCOPED_TRACE(std::string(target.name));
    const auto seeds = MakeSeeds(target.name, {SourceDir() / "examples", SourceDir() / "tests" / "fixtures"});
    // The loop below checks nothing when a target yields no seeds, so that case has to fail on its
    // own.
    EXPECT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) EXPECT_EQ(target.check(seed), "") << seed.substr(0, 200);
  }
}

}  // namespace
