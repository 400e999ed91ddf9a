// What an opened lock's check button `lock1` shows when its view is entered
// again, for every level: once by play (opened, left to its scene, entered
// from its hotspot) and once as a game continued on the view. Most levels
// show it open (frame 2); levels 9, 30 and 31 show it as before it opened.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "levels/level01/vgamecontainer1.h"
#include "levels/level02/vgamecontainer2.h"
#include "levels/level03/vgamecontainer3.h"
#include "levels/level04/vgamecontainer4.h"
#include "levels/level05/vgamecontainer5.h"
#include "levels/level06/vgamecontainer6.h"
#include "levels/level07/vgamecontainer7.h"
#include "levels/level08/vgamecontainer8.h"
#include "levels/level09/vgamecontainer9.h"
#include "levels/level10/vgamecontainer10.h"
#include "levels/level11/vgamecontainer11.h"
#include "levels/level12/vgamecontainer12.h"
#include "levels/level13/vgamecontainer13.h"
#include "levels/level14/vgamecontainer14.h"
#include "levels/level15/vgamecontainer15.h"
#include "levels/level16/vgamecontainer16.h"
#include "levels/level17/vgamecontainer17.h"
#include "levels/level18/vgamecontainer18.h"
#include "levels/level19/vgamecontainer19.h"
#include "levels/level20/vgamecontainer20.h"
#include "levels/level21/vgamecontainer21.h"
#include "levels/level22/vgamecontainer22.h"
#include "levels/level23/vgamecontainer23.h"
#include "levels/level24/vgamecontainer24.h"
#include "levels/level25/vgamecontainer25.h"
#include "levels/level26/vgamecontainer26.h"
#include "levels/level27/vgamecontainer27.h"
#include "levels/level28/vgamecontainer28.h"
#include "levels/level29/vgamecontainer29.h"
#include "levels/level30/vgamecontainer30.h"
#include "levels/level31/vgamecontainer31.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace {

using namespace testing_support::level_moves;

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

template <int N, class L>
struct Level {
  static constexpr int number = N;
  using Class = L;
};

template <class T>
class ReenteredLock : public testing_support::LevelHostFixture<typename T::Class> {
 protected:
  ReenteredLock()
      : testing_support::LevelHostFixture<typename T::Class>(testing_support::levelLibrary(T::number), T::number) {}
};

using AllLevels = ::testing::Types<
    Level<1, levels::Vgamecontainer1>,
    Level<2, levels::Vgamecontainer2>,
    Level<3, levels::Vgamecontainer3>,
    Level<4, levels::Vgamecontainer4>,
    Level<5, levels::Vgamecontainer5>,
    Level<6, levels::Vgamecontainer6>,
    Level<7, levels::Vgamecontainer7>,
    Level<8, levels::Vgamecontainer8>,
    Level<9, levels::Vgamecontainer9>,
    Level<10, levels::Vgamecontainer10>,
    Level<11, levels::Vgamecontainer11>,
    Level<12, levels::Vgamecontainer12>,
    Level<13, levels::Vgamecontainer13>,
    Level<14, levels::Vgamecontainer14>,
    Level<15, levels::Vgamecontainer15>,
    Level<16, levels::Vgamecontainer16>,
    Level<17, levels::Vgamecontainer17>,
    Level<18, levels::Vgamecontainer18>,
    Level<19, levels::Vgamecontainer19>,
    Level<20, levels::Vgamecontainer20>,
    Level<21, levels::Vgamecontainer21>,
    Level<22, levels::Vgamecontainer22>,
    Level<23, levels::Vgamecontainer23>,
    Level<24, levels::Vgamecontainer24>,
    Level<25, levels::Vgamecontainer25>,
    Level<26, levels::Vgamecontainer26>,
    Level<27, levels::Vgamecontainer27>,
    Level<28, levels::Vgamecontainer28>,
    Level<29, levels::Vgamecontainer29>,
    Level<30, levels::Vgamecontainer30>,
    Level<31, levels::Vgamecontainer31>
    >;
struct LevelName {
  template <class T>
  static std::string GetName(int) {
    return "Level" + std::to_string(T::number);
  }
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
