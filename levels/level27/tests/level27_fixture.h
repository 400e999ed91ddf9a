#pragma once
// Level 27 on a headless platform with the stand-in shell and host, entered as
// the level-selection screen enters it, its art built from assets/level27.
// Its moves as runner lines are tests/support/level_moves.h; its boards'
// moves are below.
#include <map>
#include <string>
#include <vector>

#include "levels/level27/vgamecontainer27.h"
#include "platform/display/stage.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level27_test {

using namespace testing_support::level_moves;

// The level with its scene entries counted: how many times a move ran a
// scene's handler.
class Vgamecontainer27Counting : public levels::Vgamecontainer27 {
 public:
  std::vector<int> sceneEntries;

 protected:
  void sceneHandler(int n) override {
    sceneEntries.push_back(n);
    Vgamecontainer27::sceneHandler(n);
  }
};

class Level27 : public testing_support::LevelHostFixture<Vgamecontainer27Counting> {
 protected:
  Level27() : LevelHostFixture(testing_support::levelLibrary(27), 27) {}

  // The items the inventory holds, in slot order.
  std::vector<int> held() const {
    std::vector<int> v;
    for (int k = 1; k <= level_runtime::Vgamecontainer::kSlots; ++k)
      if (level->placed(k)) v.push_back(level->slot(k).currentFrame());
    return v;
  }
  // The app started again on a saved game standing at `label`, continued by
  // a press on Continue with the clock left alone: what the level does in
  // its first moments there.
  void continueAt(const std::string& label, const std::map<std::string, std::int64_t>& fields = {},
                  const std::vector<int>& items = {}) {
    leave();
    platform::Object o = testing_support::savedProgress({}, label.c_str(), items);
    o["saved"] = platform::Value(std::string("saved"));
    for (const auto& [k, v] : fields) o[k] = platform::Value(v);
    writeSave(std::move(o));
    enter();
    touch("btnContinue", platform::EventType::Press);
  }
  // An event straight on a part, the clock left alone: what happens before
  // a delay or a tween has run.
  void touch(const std::string& path, platform::EventType type = platform::EventType::Click) {
    platform::Part t = gameMc.find(path);
    ASSERT_TRUE(t) << path;
    platform::Stage::dispatch(t, type, t.centreOnStage());
  }
  // The path walk's moves, solved on the board the art lays out.
  std::vector<puzzles::PathMove> walkSolution() const {
    const auto t = levels::Vgamecontainer27::pathTables();
    return puzzles::PathWalk::solve(t, puzzles::PathWalk::reach(gameMc.find("puzz62"), t))
        .value_or(std::vector<puzzles::PathMove>{});
  }
};

// Ring buttons of mini-game 61.
inline std::string swaps(const std::vector<int>& buttons) {
  std::string s;
  for (int b : buttons) s += "tap level/puzz61/n" + std::to_string(b) + "\n";
  return s;
}
// Moves of mini-game 62: the block's cell, then the direction.
inline std::string walks(const std::vector<puzzles::PathMove>& moves) {
  std::string s;
  for (const auto& m : moves)
    s += "tap level/puzz62/q" + std::to_string(m.cell) + "\ntap level/puzz62/h" + std::to_string(m.dir) + "\n";
  return s;
}

}  // namespace level27_test
