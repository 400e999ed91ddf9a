#pragma once
// Level 15 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level15.
// Script helpers add to the shared moves: drops on a view's clip, ring
// clicks, and a walk that visits each view by way of its own scene.
#include <string>
#include <utility>
#include <vector>

#include "levels/level15/vgamecontainer15.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level15_test {

using Fields = std::vector<std::pair<const char*, std::int64_t>>;

class Level15 : public testing_support::LevelHostFixture<levels::Vgamecontainer15> {
 protected:
  Level15() : LevelHostFixture(testing_support::levelLibrary(15), 15) {}
};

using namespace testing_support::level_moves;

inline std::string zm(int view) { return "level/zm" + std::to_string(view) + "_mc"; }
inline std::string drops(int view, const std::vector<int>& items) {
  std::string s;
  for (int item : items) s += drop(item, "zm" + std::to_string(view) + "_mc");
  return s;
}
// Ring clicks as taps on the board's buttons.
inline std::string turns(int w, const std::vector<int>& clicks) {
  std::string s;
  for (int k : clicks) s += "tap level/puzz" + std::to_string(w) + "/n" + std::to_string(k) + "\n";
  return s;
}

// A walk through the level that goes to each view by way of its own scene:
// visit(n, work) taps the scene's arrow when another scene shows, the
// hotspot, the work in the view and its back button.
class Walk {
 public:
  Walk() : tables_(levels::Vgamecontainer15::tables()) {}
  Walk& visit(int n, const std::string& work = "", bool backOut = true) {
    to(sceneOf(n));
    s_ += zoom(n) + "expect label level zoom" + std::to_string(n) + "\n" + work;
    if (backOut) s_ += back;
    return *this;
  }
  // A view whose entry leads straight on into its mini-game's window.
  Walk& into(int n, const std::string& work) {
    to(sceneOf(n));
    s_ += zoom(n) + work + back;
    return *this;
  }
  Walk& to(int scene) {
    if (scene != at_) s_ += level15_test::scene(scene);
    at_ = scene;
    return *this;
  }
  Walk& then(const std::string& lines) {
    s_ += lines;
    return *this;
  }
  // Where a view's own back button leads.
  int sceneOf(int n) const { return tables_.backScene.at("zoom" + std::to_string(n)).back() - '0'; }
  // The script so far; the walk goes on from the scene it stands on.
  std::string script() {
    std::string out;
    std::swap(out, s_);
    return out;
  }

 private:
  level_runtime::LevelData tables_;
  std::string s_;
  int at_ = 1;
};

}  // namespace level15_test
