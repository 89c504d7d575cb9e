/*
 * Checks that CheckCharacter gives no finding for a view listing no files, through a stub whose
 * name list stays empty and whose Open gives null.
 */
#include "check/character_check.hpp"

#include <gtest/gtest.h>

namespace quindral::check {
namespace {

class EmptyFolder : public CharacterFolderView {
 public:
  const std::vector<std::string>& FileNames() const override { return names_; }
  std::unique_ptr<LineSource> Open(const std::string&) const override { return nullptr; }

 private:
  std::vector<std::string> names_;
};

TEST(CharacterCheckTest, AFolderWithoutFilesHasNoFinding) { EXPECT_TRUE(CheckCharacter(EmptyFolder{}).empty()); }

}  // namespace
}  // namespace quindral::check
