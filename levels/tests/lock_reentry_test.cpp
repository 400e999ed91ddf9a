// What an opened lock's check button `lock1` shows when its view is entered
// again, for every level: once by play (opened, left to its scene, entered
// from its hotspot) and once as a game continued on the view. Most levels
// show it open (frame 2); levels 9, 30 and 31 show it as before it opened.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "levels/tests/all_levels.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace {

using namespace testing_support::level_moves;
using levels_test::AllLevels;
using levels_test::LevelName;

struct Row {
  int level;
  int view;   // a lock view of the level
  int frame;  // `lock1` on entering it again, opened
};
const std::vector<Row> kRows = {
    {1, 3, 2},   {2, 2, 2},   {3, 4, 2},   {4, 5, 2},   {5, 6, 2},   {6, 3, 2},   {7, 3, 2},   {8, 2, 2},
    {9, 8, 1},   {10, 2, 2},  {11, 20, 2}, {12, 2, 2},  {13, 2, 2},  {14, 2, 2},  {15, 3, 2},  {16, 5, 2},
    {17, 2, 2},  {18, 2, 2},  {19, 2, 2},  {20, 3, 2},  {21, 6, 2},  {22, 2, 2},  {23, 2, 2},  {24, 3, 2},
    {25, 2, 2},  {26, 2, 2},  {27, 6, 2},  {28, 9, 2},  {29, 2, 2},  {30, 5, 1},  {31, 6, 1},
};

template <class T>
class ReenteredLock : public testing_support::LevelHostFixture<typename T::Class> {
 protected:
  ReenteredLock()
      : testing_support::LevelHostFixture<typename T::Class>(testing_support::levelLibrary(T::number), T::number) {}
};

TYPED_TEST_SUITE(ReenteredLock, AllLevels, LevelName);

TYPED_TEST(ReenteredLock, CheckButtonShowsTheLevelsFrame) {
  auto& t = *this;
  bool found = false;
  for (const Row& r : kRows) {
    if (r.level != TypeParam::number) continue;
    found = true;
    const std::string view = "zoom" + std::to_string(r.view), clip = "zm" + std::to_string(r.view) + "_mc";
    SCOPED_TRACE(view);
    t.enter();
    const level_runtime::LockSpec lock = t.level->data.locks.at(r.view);
    const std::string scene = t.level->data.backScene.at(view);

    // By play: opened with its clue seen, left, entered again from its scene.
    if (lock.prerequisite.empty())
      t.resume(view);
    else
      t.resume(view, {{lock.prerequisite, 1}});
    t.play(openLock(r.view, lock.answers) + fieldIs(lock.stateVar, 1));
    EXPECT_EQ(t.frameOf("lock1"), 2) << "as it opens";
    t.untilInputOn();
    t.play(back + labelIs(scene) + zoom(r.view) + labelIs(view));
    EXPECT_EQ(t.frameOf("lock1"), r.frame) << "entered again";
    EXPECT_EQ(t.frameOf(clip), t.lastFrameOf(clip));
    EXPECT_EQ(t.field(lock.stateVar), 1);

    // A game continued on the opened lock's view, its item still there and taken.
    for (std::int64_t stage : {1, 2}) {
      t.resume(view, {{lock.stateVar, stage}});
      EXPECT_EQ(t.frameOf("lock1"), r.frame) << "continued at stage " << stage;
    }
  }
  EXPECT_TRUE(found) << "the table has no row for this level";
}

}  // namespace
