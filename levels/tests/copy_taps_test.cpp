// A room's copy of a close-up looks like the thing itself (its keys, its
// box): a newcomer taps it, not only the spot's header above it. For every
// level, each copy in each room, tapped in its middle on a new game, opens
// the close-up its spot opens, where nothing there takes the tap itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/tests/all_levels.h"
#include "platform/display/tap.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace {

using namespace testing_support::level_moves;
using levels_test::AllLevels;
using levels_test::LevelName;

template <class T>
class CopyTap : public testing_support::LevelHostFixture<typename T::Class> {
 protected:
  CopyTap() : testing_support::LevelHostFixture<typename T::Class>(testing_support::levelLibrary(T::number), T::number) {}
};

TYPED_TEST_SUITE(CopyTap, AllLevels, LevelName);

// The views whose copies stand under their spots in this room, as shown.
std::vector<std::string> copiedViews(const platform::Part& room) {
  std::vector<std::string> views;
  for (size_t i = 0; i < room.numChildren(); ++i) {
    const platform::Part c = room.childAt(i);
    const std::string n = c.name();
    // One that draws nothing here is no thing to tap.
    if (n.size() < 6 || n.rfind("zm", 0) != 0 || n.compare(n.size() - 3, 3, "_mc") != 0 || !c.visible() ||
        c.bounds().empty())
      continue;
    const std::string view = n.substr(2, n.size() - 5);
    if (const platform::Part spot = room.child("zoom" + view); spot && spot.visible()) views.push_back(view);
  }
  return views;
}

TYPED_TEST(CopyTap, ACopyOpensTheCloseUpItsSpotOpens) {
  auto& t = *this;
  t.enter();
  for (int s = 1; s <= 12; ++s) {
    const std::string room = "main" + std::to_string(s);
    if (!t.gameMc.hasLabel(room)) continue;
    t.resume(room);
    for (const std::string& view : copiedViews(t.gameMc)) {
      SCOPED_TRACE(room + ", the copy of zoom" + view);
      t.resume(room);
      // Its middle as drawn there; keys armed on the copy keep their own taps.
      const platform::Part copy = t.gameMc.find("zm" + view + "_mc");
      const platform::HitResult hit = t.p.display().hitTest(copy.centreOnStage());
      if (!copy.contains(hit.target) || platform::tapOwner(hit.target.raw())) continue;
      t.play("tap level/zm" + view + "_mc\n" + labelIs("zoom" + view));
    }
  }
}

}  // namespace
