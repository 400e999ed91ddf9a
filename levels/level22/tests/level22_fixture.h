#pragma once
// Level 22 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level22.
// Its moves are spelt by tests/support/level_moves.h, the boards' moves and
// the road through the level here.
#include <string>
#include <utility>
#include <vector>

#include "levels/level22/vgamecontainer22.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"
#include "tests/support/scene_walk.h"

namespace level22_test {

using namespace testing_support::level_moves;
using testing_support::savedProgress;

class Level22 : public testing_support::LevelHostFixture<levels::Vgamecontainer22> {
 protected:
  Level22() : LevelHostFixture(testing_support::levelLibrary(22), 22) {}
};

// The token ring: a move is two clicks, a turn one.
inline std::string tokenStep(const puzzles::TokenRingStep& s) {
  if (s.kind == puzzles::TokenRingStep::Kind::Turn) return turns(61, {s.from});
  return "tap level/puzz61/i" + std::to_string(s.from) + "\ntap level/puzz61/i" + std::to_string(s.to) + "\n";
}
inline std::string tokensByPlay() {
  std::string s;
  if (auto steps = puzzles::TokenRing::solve(levels::Vgamecontainer22::tokenRingTables()))
    for (const auto& step : *steps) s += tokenStep(step);
  return s;
}
// The wheel: a click on the piece that slides into the gap.
inline std::string wheelByPlay() {
  std::string s;
  if (auto clicks = puzzles::GapSlide::solve(levels::Vgamecontainer22::gapSlideTables()))
    for (int n : *clicks) s += "tap level/puzz62/i" + std::to_string(n) + "\n";
  return s;
}

// From a new game to the token ring's window: the pieces of zoom view 22 placed.
inline std::string toTokenRing() {
  Walk w(levels::Vgamecontainer22::tables());
  w.visit(1, fieldIs("puzzle1", 1))
      .visit(3, pick(3))
      .visit(11)
      .visit(12, pressAll(12, {7, 5, 8, 4, 6, 2, 3, 1}) + take(12, 11) + take(12, 40))
      .visit(15, pick(15))
      .visit(2, openLock(2, {4, 3, 2, 5}) + take(2, 1) + take(2, 2))
      .visit(9, pick(9))
      .visit(10, drop(9, "zm10_mc") + take(10, 10))
      .then(window(10) + fieldIs("puzzlein4", 1))
      .visit(6, pick(6))
      .visit(13, pressAll(13, {1, 2, 2, 1, 1, 1, 2, 2}) + take(13, 12))
      // The Hammer made whole in the Hammer Head's window.
      .then(window(1, drop(3, "in10_mc") + "tap level/in10_mc/obj38\n") + "expect hidden inv/1\n")
      .visit(7, drop(6, "zm7_mc") + take(7, 7))
      .then(window(7) + fieldIs("puzzlein3", 1))
      .visit(8, openLock(8, {3, 1, 2, 4}) + take(8, 8))
      .visit(4, drop(38, "zm4_mc") + take(4, 4))
      .then(window(4, "tap level/in1_mc\ntap level/in1_mc/obj39\n") + "expect hidden inv/4\n")
      .then(window(39, "tap level/in2_mc\n") + fieldIs("puzzlein2", 1))
      .visit(5, pressAll(5, {1, 2, 1, 1, 2, 1, 2, 2}) + take(5, 5))
      .visit(14, drops(14, {2, 5, 8, 12, 40}) + take(14, 13) + take(14, 14))
      .then(window(15, drop(13, "in11_mc") + "tap level/in11_mc/obj37\n") + "expect hidden inv/15\n")
      .then(window(37) + fieldIs("puzzlein5", 1))
      .visit(16, pressAll(16, {1, 2, 1, 1, 2}) + take(16, 16) + take(16, 17))
      .visit(17, drop(16, "zm17_mc") + take(17, 18))
      .visit(18, drop(18, "zm18_mc") + take(18, 19))
      .then(window(19, "tap level/in6_mc\n") + fieldIs("puzzlein6", 1))
      .visit(19)
      .visit(20, openLock(20, {2, 5, 3, 4}) + take(20, 20))
      .visit(21, "tap " + zm(21) + "\n" + take(21, 21))
      .to(1)
      .then(zoom(22) + drops(22, {14, 17, 20, 21}) + "expect label level zoom61\n");
  return w.script();
}

// From the token ring solved to the congratulation screen.
inline std::string fromTokenRing() {
  Walk w(levels::Vgamecontainer22::tables());
  w.then(tokensByPlay() + fieldIs("puzzle61", 1) + "wait 500\nexpect label level zoom22\n" + fieldIs("puzzle51", 1) +
         take(22, 22) + take(22, 23) + back)
      .visit(23, drop(22, "zm23_mc") + take(23, 24))
      .visit(24, drops(24, {23, 24}) + take(24, 25))
      .then(window(25, "tap level/in7_mc\n") + fieldIs("puzzlein7", 1))
      .visit(25, pressAll(25, {1, 2, 3, 2, 4, 3, 2}) + take(25, 26))
      .visit(26, drop(26, "zm26_mc") + take(26, 27))
      .then(window(27, "tap level/in8_mc\n") + fieldIs("puzzlein8", 1))
      .visit(27, openLock(27, {2, 4, 6, 8}) + take(27, 28))
      .visit(28, "tap " + zm(28) + "\n" + take(28, 29))
      .visit(29, drops(29, {28, 29}) + take(29, 30))
      .then(window(30, "tap level/in9_mc\n") + fieldIs("puzzlein9", 1))
      .visit(30, openLock(30, {2, 3, 4, 1}) + take(30, 31))
      .visit(31)
      .visit(32, pressAll(32, {1, 2, 3, 6, 9, 12, 11, 10, 7, 4, 5, 8}) + take(32, 32))
      .visit(33)
      .visit(34, openLock(34, {1, 2, 1, 2, 1, 4, 3, 4, 3}) + take(34, 33))
      .visit(35, pick(34))
      .to(1)
      .then(zoom(36) + drops(36, {32, 31, 34, 33}) + "expect label level zoom62\n" + wheelByPlay() +
            fieldIs("puzzle62", 1) + "expect label level zoom36\nwait 1000\n" + fieldIs("puzzle52", 1) + take(36, 35) +
            take(36, 36) + back)
      .visit(37, drops(37, {35, 36}) + "wait 1000\nexpect label level cong\n", false);
  return w.script();
}

}  // namespace level22_test
