#pragma once
// A walk through a level for play-through tests that goes to each view by
// way of its own scene: visit(n, work) taps the scene's arrow when another
// scene shows, the hotspot, the work in the view and its back button.
#include <map>
#include <string>
#include <utility>

#include "level_runtime/level_data.h"
#include "tests/support/level_moves.h"

namespace testing_support::level_moves {

class Walk {
 public:
  explicit Walk(const level_runtime::LevelData& d) : backScene_(d.backScene) {}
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
  Walk& to(int n) {
    if (n != at_) s_ += scene(n);
    at_ = n;
    return *this;
  }
  Walk& then(const std::string& lines) {
    s_ += lines;
    return *this;
  }
  // Where a view's own back button leads.
  int sceneOf(int n) const { return backScene_.at("zoom" + std::to_string(n)).back() - '0'; }
  // The script so far; the walk goes on from the scene it stands on.
  std::string script() {
    std::string out;
    std::swap(out, s_);
    return out;
  }

 private:
  std::map<std::string, std::string> backScene_;
  std::string s_;
  int at_ = 1;
};

}  // namespace testing_support::level_moves
