#pragma once
// The stand-in level on a headless platform, entered the way the
// level-selection screen enters a level, with a script runner on it.
#include "tests/level_runtime/standin_level.h"
#include "tests/support/level_host.h"

namespace testing_support {

class StandinFixture : public LevelHostFixture<standin::StandinLevel> {
 protected:
  StandinFixture() : LevelHostFixture("tests/level_runtime/standin", 90) {}

  platform::Part slot(int k) { return level->slot(k); }
};

}  // namespace testing_support
