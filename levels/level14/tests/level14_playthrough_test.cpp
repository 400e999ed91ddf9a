// Level 14 from its title to its congratulation screen by play, with a leave
// and a resume in the token slide's window, both boards solved by play, and
// the save cleared at the end.
#include "levels/level14/tests/level14_fixture.h"

namespace {

using namespace level14_test;

// Runner lines of a walk through the level, taking the scene arrows only
// where the next hotspot stands on another scene than the one shown.
struct Walk {
  int at = 1;
  std::string s;
  // Zoom view n from its scene, then its work, then back to that scene.
  Walk& in(int sceneOf, int n, const std::string& work) {
    if (sceneOf != at) s += scene(sceneOf);
    at = sceneOf;
    s += zoom(n) + work + back;
    return *this;
  }
  Walk& then(const std::string& lines) {
    s += lines;
    return *this;
  }
};

std::string drops(std::initializer_list<int> items, const std::string& target) {
  std::string s;
  for (int item : items) s += drop(item, target);
  return s;
}

// Zoom views 1 to 21: to the five pieces that open the token slide.
std::string firstHalf() {
  Walk w;
  w.in(1, 1, fieldIs("puzzle1", 1))
      .in(2, 2, openLock(2, {3, 7, 8, 4, 2, 6}) + take(2, 1) + take(2, 2))
      .in(2, 3, pick(3))
      .then(window(1) + fieldIs("puzzlein1", 1))
      .in(2, 4, pressAll(4, {4, 10, 19, 27, 35}) + "expect hidden inv/1\nexpect hidden inv/3\n" + take(4, 4) +
                    take(4, 5))
      .in(2, 43, pick(44))
      .in(3, 5, pick(6))
      // The Liquid plays the CluePaper to its rest, the Feather on to its end;
      // the window counts once it is opened again.
      .then(window(6, drop(4, "in2_mc") + drop(44, "in2_mc")) + fieldIs("puzzlein2", 0) + window(6) +
            fieldIs("puzzlein2", 1))
      .in(4, 6, pressAll(6, {5, 1, 2, 9, 3, 4, 8, 6}) + take(6, 7))
      .then(window(7, "tap level/in3_mc\ntap level/in3_mc/obj41\ntap level/in3_mc/obj42\n") +
            "expect hidden inv/7\n" + window(42) + fieldIs("puzzlein4", 1))
      .in(3, 7, pressAll(7, {2, 1, 1, 2, 1, 2, 1}) + take(7, 8))
      .in(3, 8, drop(8, "zm8_mc") + take(8, 9))
      .in(4, 9, pick(10))
      .then(window(10, drop(9, "in5_mc")) + fieldIs("i9_hit", 1))
      .in(3, 10, "")
      .in(2, 11, pressAll(11, {1, 3, 2, 1, 2, 2, 3, 1, 2, 1, 3, 2, 1}) + take(11, 11))
      .in(2, 12, drops({2, 5, 11, 41}, "zm12_mc") + take(12, 12) + take(12, 13))
      .in(3, 14, "")
      .in(4, 15, openLock(15, {6, 3, 5, 4, 7, 2}) + take(15, 15) + take(15, 16))
      .in(3, 16, pick(43))
      .then(window(43, drop(16, "in12_mc") + "tap level/in12_mc/obj17\n") + "expect hidden inv/43\n" +
            window(17, "tap level/in6_mc\n") + fieldIs("puzzlein6", 1))
      .in(4, 17, openLock(17, {8, 5, 3, 4, 8, 6, 9, 7}) + take(17, 18))
      .in(2, 18, pick(19))
      .in(3, 19, pick(37))
      .then(window(37, "tap level/in11_mc\n") + fieldIs("puzzlein11", 1))
      .in(2, 20, openLock(20, {3, 4, 6, 5, 2}) + take(20, 20))
      .then(scene(3) + zoom(21) + drops({13, 18, 20, 19, 15}, "zm21_mc") + "expect label level zoom61\n");
  return w.s;
}

// From the token slide to the last lock.
std::string secondHalf() {
  Walk w;
  w.at = 3;
  w.then(tokensByPlay() + fieldIs("puzzle61", 1) + "wait 500\nexpect label level zoom21\n" +
         fieldIs("puzzle51", 1) + take(21, 21) + back)
      .in(4, 22, "")
      .in(3, 23, openLock(23, {1, 5, 2, 4, 3}) + take(23, 22))
      .in(3, 24, "")
      .in(3, 25, pressAll(25, {2, 3, 1, 4}) + take(25, 23))
      .in(1, 26, pick(24))
      .in(2, 27, pick(25))
      .in(3, 28, pick(26))
      .in(4, 29, pick(27))
      .then(window(24) + fieldIs("puzzlein7", 1))
      .in(3, 30, pressAll(30, {1, 1, 2, 1, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 2, 1}) + take(30, 28))
      .in(2, 31, pick(29))
      .in(1, 32, drops({21, 22, 23, 28, 29}, "zm32_mc") + take(32, 30))
      .in(3, 33, "")
      .in(3, 34, openLock(34, {2, 2, 3, 3, 4, 4, 1, 1}) + take(34, 33) + take(34, 31) + take(34, 32))
      .in(1, 35, "")
      .then(window(32) + fieldIs("puzzlein8", 1))
      .in(3, 36, fieldIs("puzzle55", 1) + openLock(36, {3, 4, 5, 3, 6, 7, 9}) + take(36, 34))
      .in(2, 37, drops({31, 34}, "zm37_mc") + take(37, 35))
      .in(1, 38, pick(36))
      .then(window(36, "tap level/in10_mc\n") + fieldIs("puzzlein10", 1))
      .in(1, 39, pressAll(39, {1, 6, 2, 3, 4, 8, 7, 12, 11, 10, 5, 9}) + take(39, 38))
      .in(3, 40, pick(39))
      .in(1, 44, fieldIs("puzzle56", 1))
      .then(zoom(41) + drops({38, 30, 33, 35, 39}, "zm41_mc") + "expect label level zoom62\n" + pathSwapsByPlay() +
            fieldIs("puzzle62", 1) + "expect label level zoom41\n" + fieldIs("puzzle52", 1) + take(41, 40) + back +
            window(40) + fieldIs("puzzlein9", 1))
      .then(scene(2) + zoom(42) + openLock(42, {7, 2, 5}) + "wait 1000\nexpect label level cong\n");
  return w.s;
}

TEST_F(Level14, TitleToCongratulationByPlayWithAResume) {
  startNewGame();
  play("expect label level main1\n" + firstHalf());
  // Left in the token slide's window and entered again: play resumes there,
  // the board dealt afresh.
  enter();
  play("tap level/btnContinue\nexpect label level zoom61\n");
  EXPECT_EQ(field("puzzle21"), 1);
  EXPECT_EQ(field("puzzle61"), 0);
  EXPECT_EQ(gameMc.find("puzz61/i1").currentFrame(), 14);
  play(secondHalf());
  EXPECT_EQ(host.completions, 1);
  auto file = saveFile();
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->empty());
  EXPECT_EQ(field("puzzle42"), 0);
}

}  // namespace
