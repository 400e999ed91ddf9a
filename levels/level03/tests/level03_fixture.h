#pragma once
// Level 3 on a headless platform with the stand-in shell and host, entered as
// the level-selection screen enters it, its art built from assets/level03.
// Its moves as runner lines are tests/support/level_moves.h.
#include <string>
#include <utility>
#include <vector>

#include "levels/level03/vgamecontainer3.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level03_test {

class Level3 : public testing_support::LevelHostFixture<levels::Vgamecontainer3> {
 protected:
  Level3() : LevelHostFixture(testing_support::levelLibrary(3), 3) {}

  // Progress as a save file from an earlier run holds it.
  void writeSave(platform::Object data) {
    data["saved"] = platform::Value(std::string("saved"));
    LevelHostFixture::writeSave(std::move(data));
  }
};

using namespace testing_support::level_moves;

}  // namespace level03_test
