#pragma once
// Level 15 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level15.
#include <string>
#include <utility>
#include <vector>

#include "levels/level15/vgamecontainer15.h"
#include "tests/support/level_art.h"
#include "tests/support/scene_walk.h"

namespace level15_test {

using Fields = std::vector<std::pair<const char*, std::int64_t>>;

class Level15 : public testing_support::LevelHostFixture<levels::Vgamecontainer15> {
 protected:
  Level15() : LevelHostFixture(testing_support::levelLibrary(15), 15) {}
};

using namespace testing_support::level_moves;

}  // namespace level15_test
