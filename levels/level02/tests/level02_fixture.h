#pragma once
// Level 2 on a headless platform with the stand-in shell and host, entered
// the way the level-selection screen enters a level, and a runner on it.
#include "levels/level02/vgamecontainer2.h"
#include "tests/support/level_art.h"

namespace level02_test {

class Level2Fixture : public testing_support::LevelHostFixture<levels::Vgamecontainer2> {
 protected:
  Level2Fixture() : LevelHostFixture(testing_support::levelLibrary(2), 2) {}
};

}  // namespace level02_test
