#pragma once
// Level 31 on a headless platform with the stand-in shell and host, entered
// as the level-selection screen enters it, its art built from assets/level31.
// The boards' moves are spelt here, beside the shared moves.
#include <string>
#include <utility>
#include <vector>

#include "levels/level31/vgamecontainer31.h"
#include "tests/support/level_art.h"
#include "tests/support/scene_walk.h"

namespace level31_test {

using namespace testing_support::level_moves;

class Level31 : public testing_support::LevelHostFixture<levels::Vgamecontainer31> {
 protected:
  Level31() : LevelHostFixture(testing_support::levelLibrary(31), 31) {}
};

// A click on node n of board w; a move takes 0.4 s and 0.1 s of rest.
inline std::string node(int w, int n) { return "tap level/puzz" + std::to_string(w) + "/i" + std::to_string(n) + "\n"; }
inline std::string byPlay(int w, const std::vector<std::pair<int, int>>& moves) {
  std::string s;
  for (auto [from, to] : moves) s += node(w, from) + node(w, to) + "wait 520\n";
  return s;
}
// The twenty-node board in its fewest moves, found by the solver (52).
inline const std::vector<std::pair<int, int>>& kindsMoves() {
  static const auto moves =
      puzzles::TokenSlide::solve(levels::Vgamecontainer31::kindsTables()).value_or(std::vector<std::pair<int, int>>{});
  return moves;
}
// The tree board's fewest moves as the solver found them; recorded, since
// its search of eight distinct tokens takes some twenty seconds.
inline const std::vector<std::pair<int, int>> kTreeMoves = {
    {7, 12},  {12, 11}, {11, 10}, {3, 9},   {9, 11},  {11, 12}, {10, 11}, {12, 7},  {11, 12}, {4, 3},   {3, 9},
    {9, 11},  {11, 10}, {12, 11}, {7, 12},  {11, 9},  {12, 11}, {8, 7},   {7, 12},  {9, 3},   {11, 9},  {12, 11},
    {3, 4},   {9, 3},   {11, 9},  {10, 11}, {11, 12}, {12, 7},  {7, 8},   {6, 7},   {7, 12},  {12, 11}, {5, 6},
    {6, 7},   {7, 12},  {8, 7},   {7, 6},   {12, 7},  {11, 12}, {9, 11},  {11, 10}, {3, 9},   {9, 11},  {6, 5},
    {7, 6},   {12, 7},  {11, 12}, {2, 3},   {3, 9},   {9, 11},  {7, 8},   {12, 7},  {11, 12}, {10, 11}, {11, 9},
    {12, 11}, {7, 12},  {9, 3},   {11, 9},  {12, 11}, {6, 7},   {7, 12},  {3, 2},   {9, 3},   {11, 9},  {12, 11},
    {11, 10}, {9, 11},  {11, 12}, {3, 9},   {9, 11},  {12, 7},  {11, 12}, {10, 11}, {7, 6},   {12, 7},  {11, 12},
    {4, 3},   {3, 9},   {9, 11},  {2, 3},   {3, 9},   {1, 2},   {2, 3},   {3, 4},   {9, 3},   {11, 9},  {3, 2},
    {9, 3},   {2, 1},   {3, 2},   {4, 3},   {3, 9},   {9, 11},  {11, 10}, {12, 11}, {7, 12},  {11, 9},  {12, 11},
    {8, 7},   {7, 12},  {9, 3},   {11, 9},  {12, 11}, {3, 4},   {9, 3},   {11, 9},  {10, 11}, {11, 12}, {9, 11},
    {11, 10}, {3, 9},   {9, 11},  {12, 7},  {11, 12}, {10, 11}, {11, 9},  {7, 8},   {9, 3},   {12, 7}};
inline const std::vector<std::pair<int, int>>& movesOf(int w) { return w == 61 ? kindsMoves() : kTreeMoves; }
inline std::string boardByPlay(int w) { return byPlay(w, movesOf(w)); }

// Up to the first cut of the Scissor, in zoom view 26, and back on the
// second room.
inline std::string firstHalf(Walk& w) {
  w.visit(1, pick(1))
      .visit(12, pick(12))
      .visit(19, pick(19))
      .visit(33, pick(33))
      .visit(2, "tap " + zm(2) + "\n" + take(2, 2))
      .visit(8, pick(8))
      .visit(16, pick(16))
      .visit(4, pick(4))
      .visit(18, pick(18))
      .visit(30, fieldIs("puzzle45", 1))
      .visit(5, pick(5) + "expect hidden level/obj5\n")
      .visit(21, fieldIs("puzzle43", 1))
      .visit(24, fieldIs("puzzle44", 1))
      .visit(39, fieldIs("puzzle48", 1))
      .visit(9, drop(8, "zm9_mc") + fieldIs("i8_hit", 1))
      .visit(3, drops(3, {1, 2, 4, 5}) + take(3, 3))
      .then(window(3, "tap level/in1_mc\n") + fieldIs("puzzle49", 1))
      .visit(6, openLock(6, {4, 1, 2, 3}) + "expect hidden inv/3\n" + take(6, 6))
      .visit(7, drop(6, "zm7_mc") + take(7, 7))
      .visit(10, openLock(10, {3, 1, 4, 2}) + take(10, 9) + take(10, 10))
      .visit(11, drop(10, "zm11_mc") + take(11, 11))
      .visit(17, drop(16, "zm17_mc") + take(17, 17))
      .then(window(18) + fieldIs("puzzle51", 1))
      .visit(20, openLock(20, {2, 2, 10}) + take(20, 20) + take(20, 21))
      .visit(22, openLock(22, {1, 4, 2, 3, 5, 6, 8, 7}) + take(22, 22))
      .visit(25, openLock(25, {5, 3, 2, 4}) + take(25, 24))
      .visit(13, drops(13, {7, 9, 11, 12}) + labelIs("zoom61"), false)
      .then(boardByPlay(61) + fieldIs("puzzle61", 1) + labelIs("zoom13") + fieldIs("puzzle42", 1) + take(13, 13) + back)
      .visit(14, drop(13, "zm14_mc") + take(14, 14))
      .then(window(14, "tap level/in2_mc\n") + fieldIs("puzzle50", 1))
      .visit(15, pressAll(15, {6, 15, 5, 10, 4, 13, 6, 11, 4, 11}) + "expect hidden inv/14\n" + take(15, 15))
      .visit(23, drops(23, {15, 17, 20, 22}) + take(23, 23))
      .visit(26, drop(24, "zm26_mc") + fieldIs("i24_hit", 1) + "expect visible inv/24\n" + take(26, 25) +
                     take(26, 26));
  return w.script();
}

// From the Scissor's second cut to the congratulation screen.
inline std::string secondHalf(Walk& w) {
  w.visit(27, drop(24, "zm27_mc") + fieldIs("i24_hit1", 1) + take(27, 27) + take(27, 28))
      .visit(28, drops(28, {25, 26, 27, 28}) + fieldIs("puzzle41", 1))
      .visit(29, pressAll(29, {3, 1, 2, 1, 3, 1, 2, 3}) + take(29, 29))
      .visit(31, openLock(31, {5, 1, 6, 4, 2}) + take(31, 30) + take(31, 31))
      .then(window(31, "tap level/in4_mc\n") + fieldIs("puzzle52", 1))
      .visit(32, pressAll(32, {1, 4, 7, 2, 6, 3, 8, 5}) + "expect hidden inv/31\n" + take(32, 32))
      .visit(34, drops(34, {29, 30, 32, 33}) + take(34, 34) + take(34, 35))
      .then(window(35) + fieldIs("puzzle53", 1))
      .visit(35, pressAll(35, {3, 2, 1, 3, 1, 1, 2, 3, 2}) + fieldIs("puzzle60", 1) + "expect hidden inv/35\n")
      .visit(36, openLock(36, {1, 2, 3, 4}) + take(36, 36))
      .visit(37, drops(37, {21, 23, 34, 36}) + labelIs("zoom62"), false)
      .then(boardByPlay(62) + fieldIs("puzzle62", 1) + labelIs("zoom37") + fieldIs("puzzle46", 1) + take(37, 37) + back)
      .then(window(37, "tap level/in6_mc\n") + fieldIs("puzzle54", 1))
      .visit(38, openLock(38, {3, 4, 2, 5}) + "wait 1000\n" + labelIs("cong"), false);
  return w.script();
}

}  // namespace level31_test
