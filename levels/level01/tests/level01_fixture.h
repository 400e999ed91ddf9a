#pragma once
// Level 1 on a headless platform with the stand-in shell and screen, entered
// as the level-selection screen enters it, with a script runner on it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "levels/level01/vgamecontainer1.h"
#include "tests/support/level_art.h"

namespace level01_test {

using testing_support::sourceRoot;

// The lines of a play-through script from "# play" to "# end of play".
inline std::string playPart(const std::string& file) {
  std::ifstream in(sourceRoot() / "levels/level01/playthrough" / file);
  std::string line, out;
  bool on = false;
  while (std::getline(in, line)) {
    if (line == "# play") on = true;
    if (line == "# end of play") break;
    if (on) out += line + "\n";
  }
  EXPECT_FALSE(out.empty()) << "no play part in " << file;
  return out;
}

class Level01Fixture : public testing_support::LevelHostFixture<levels::Vgamecontainer1> {
 protected:
  Level01Fixture() : LevelHostFixture(testing_support::levelLibrary(1), 1) {}
};

}  // namespace level01_test
