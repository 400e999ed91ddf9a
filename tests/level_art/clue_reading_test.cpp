// A lock's name found in a clue's text, as a word of its own and in any
// case, and the room said after it there.
#include <gtest/gtest.h>

#include "level_art/clue_steps.h"

namespace {

TEST(ClueReading, ANameIsSaidAsAWordOfItsOwn) {
  struct Case {
    std::string text, name;
    bool says;
    std::string withRoom;  // in Room 2
  } cases[] = {
      {"Safe: 3 9", "safe", true, "Safe in Room 2: 3 9"},
      {"Open the SAFE", "Safe", true, "Open the SAFE in Room 2"},
      // Part of a longer word is not the name; a later whole one is.
      {"Safekeeping, a safe: 1", "Safe", true, "Safekeeping, a safe in Room 2: 1"},
      {"Unsafe box", "safe", false, "Unsafe box"},
      {"Box: 1 4", "Safe", false, "Box: 1 4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(level_art::says(c.text, c.name), c.says) << c.text;
    EXPECT_EQ(level_art::withRoom(c.text, c.name, 2), c.withRoom) << c.text;
  }
}

}  // namespace
