// The character's name read from its definition file's [Info] section.
#include "conversion/run/info_section.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {
using quindral::conversion::ReadCharacterName;

// Feeds definitions from memory, so no folder is needed. std::nullopt stands for no name found,
// which is not the same as an empty name.
TEST(CharacterNameTest, ReadsTheNameOfTheInfoSection) {
  struct Case {
    const char* what;
    std::string definition;
    std::optional<std::string> name;
  };
  // Line ends vary on purpose of the table: in "comment dropped" a lone CR must end the header
  // line, or the name would be swallowed by the comment "; about".
  const Case cases[] = {
      {"quoted", "[Info]\r\nname = \"Aurora\"\r\n", "Aurora"},
      {"unquoted, inner blanks kept", "[Info]\nname = Kung  Fu Man\n", "Kung  Fu Man"},
      {"letter case and blanks ignored", " [ INFO ] \r\n\tNAME\t=\"Hero\"  \r\n", "Hero"},
      {"comment dropped", "[Info] ; about\rname = \"Hero\" ; old name\r", "Hero"},
      {"a lone quote stays as written", "[Info]\nname = \"Hero\n", "\"Hero"},
      {"displayname is not name", "[Info]\ndisplayname = \"Shown\"\nname = \"Real\"\n", "Real"},
      {"a name of another section", "[Files]\nname = x\n[Info]\nname = \"Hero\"\n", "Hero"},
      {"the section ends before a name", "[Info]\nauthor = me\n[Files]\nname = x\n", std::nullopt},
      {"commented out", "[Info]\n;name = \"Hero\"\n", std::nullopt},
      {"no Info section", "name = \"Hero\"\n", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh stream for each case, because reading uses it up.
    std::istringstream in(c.definition);
    EXPECT_EQ(ReadCharacterName(in), c.name) << c.what;
  }
}

}  // namespace
