#pragma once
// Level 6 on a headless platform with the stand-in shell and host, entered as
// the level-selection screen enters it, its art built from assets/level06.
// Its moves are spelt as runner lines by tests/support/level_moves.h and the
// helpers below.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "levels/level06/vgamecontainer6.h"
#include "platform/display/stage.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level06_test {

using namespace testing_support::level_moves;
using levels::Vgamecontainer6;

inline std::string str(int n) { return std::to_string(n); }
inline std::string mc(int view) { return "zm" + str(view) + "_mc"; }

// A dial lock's buttons pressed until each dial shows its opening frame
// (the dials start on frame 1), then its check button.
inline std::string openDials(int view, const std::vector<int>& opening) {
  std::string s;
  for (size_t i = 0; i < opening.size(); ++i)
    if (opening[i] > 1) s += "tap level/" + mc(view) + "/q" + str(static_cast<int>(i) + 1) + " x" + str(opening[i] - 1) + "\n";
  return s + "tap level/lock1\n";
}
// Moves of the totals board, a tap on the bat and one on the empty cell.
inline std::string totalsMoves(const std::vector<std::pair<int, int>>& moves) {
  std::string s;
  for (auto [from, to] : moves) s += "tap level/puzz61/i" + str(from) + "\ntap level/puzz61/i" + str(to) + "\n";
  return s;
}
// The totals board solved by play in the fewest moves.
inline std::string totalsByPlay() {
  auto moves = puzzles::TokenSlide::solve(Vgamecontainer6::totalsTables());
  EXPECT_TRUE(moves);
  return moves ? totalsMoves(*moves) : "";
}
// Each shape dragged onto its place, in the given order.
inline std::string silhouettesByPlay(const std::vector<int>& order = {1, 2, 3, 4, 5, 6, 7, 8}) {
  std::string s;
  for (int k : order) s += "drag level/puzz62/i" + str(k) + " level/puzz62/h" + str(k) + "\n";
  return s;
}

class Level6 : public testing_support::LevelHostFixture<Vgamecontainer6> {
 protected:
  Level6() : LevelHostFixture(testing_support::levelLibrary(6), 6) {}

  int frame(const std::string& path) const { return gameMc.find(path).currentFrame(); }
  int lastFrame(const std::string& path) const { return gameMc.find(path).totalFrames(); }
  bool shown(const std::string& path) const { return gameMc.find(path).visible(); }
  // The items the inventory holds, in slot order.
  std::vector<int> held() const {
    std::vector<int> v;
    for (int k = 1; k <= level_runtime::Vgamecontainer::kSlots; ++k)
      if (level->placed(k)) v.push_back(level->slot(k).currentFrame());
    return v;
  }
  // A press and release at a part's centre through the real input queue and
  // hit test, with one frame of the clock: what a tap does while something runs.
  void tapNow(const std::string& path) {
    const platform::Point at = runner.resolve(path).centreOnStage();
    p.display().post(platform::Stage::PointerKind::Down, at);
    p.display().post(platform::Stage::PointerKind::Up, at);
    p.frames().step();
  }
  void pressNow(const std::string& path) {
    p.display().post(platform::Stage::PointerKind::Down, runner.resolve(path).centreOnStage());
    p.frames().step();
  }
  // The clock moved on a frame at a time until the condition holds; the
  // time it took.
  std::int64_t waitUntil(const std::function<bool()>& done, std::int64_t maxMs = 3000) {
    const std::int64_t start = p.clock().now();
    while (!done() && p.clock().now() - start < maxMs) wait(10);
    EXPECT_TRUE(done()) << "not within " << maxMs << " ms";
    return p.clock().now() - start;
  }
  // Board cells set by hand, as a position reached by play would show them.
  void lay(const std::string& board, const std::vector<int>& frames) {
    for (size_t n = 1; n < frames.size(); ++n) gameMc.find(board + "/i" + str(static_cast<int>(n))).gotoAndStop(frames[n]);
  }
  void markSounds() { soundsBefore_ = p.recordingAudio().played().size(); }
  int soundsSince() { return static_cast<int>(p.recordingAudio().played().size() - soundsBefore_); }
  int playedSince(const std::string& sound) {
    const auto& all = p.recordingAudio().played();
    int n = 0;
    for (size_t i = soundsBefore_; i < all.size(); ++i) n += all[i].className == sound;
    return n;
  }

 private:
  size_t soundsBefore_ = 0;
};

}  // namespace level06_test
