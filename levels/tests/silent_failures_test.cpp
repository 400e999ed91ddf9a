// What the player tries and the level refuses says nothing, in every level:
// an item dropped on a close-up that does not take it, the check button of a
// lock pressed before its clue is found, and the same lock pressed with a
// wrong dial. Each leaves every text on the screen as it was before the
// refused step (the dials' own numbers, turned before, are part of "before").
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/tests/all_levels.h"
#include "levels/tests/screen_texts.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace {

using namespace testing_support::level_moves;
using levels_test::AllLevels;
using levels_test::LevelName;
using level_runtime::DropRule;
using level_runtime::LevelData;
using level_runtime::ViewSpec;

template <class T>
class SilentFailure : public testing_support::LevelHostFixture<typename T::Class> {
 protected:
  SilentFailure()
      : testing_support::LevelHostFixture<typename T::Class>(testing_support::levelLibrary(T::number), T::number) {}
  std::vector<std::string> texts() { return levels_test::screenTexts(*this->p.display().root().raw()); }
};

TYPED_TEST_SUITE(SilentFailure, AllLevels, LevelName);

// The first close-up item use, and an item that no rule of that view takes
// (and that opens no window of its own when pressed).
struct WrongDrop {
  const DropRule* rule = nullptr;
  int item = 0;
};
WrongDrop wrongDrop(const LevelData& d) {
  for (const DropRule& r : d.dropRules) {
    if (r.kind != DropRule::Kind::Use || r.view.rfind("zoom", 0) != 0 || r.target.find('/') != std::string::npos)
      continue;
    for (int item = 1; item < static_cast<int>(d.strInventoryObject.size()); ++item) {
      if (d.inspect.count(item)) continue;
      const bool taken = std::any_of(d.dropRules.begin(), d.dropRules.end(),
                                     [&](const DropRule& o) { return o.view == r.view && o.item == item; });
      if (!taken) return {&r, item};
    }
  }
  return {};
}

// The first dial lock that waits for a clue.
int gatedLock(const LevelData& d) {
  for (const auto& [n, lock] : d.locks)
    if (!lock.prerequisite.empty() && d.views.count(n) && d.views.at(n).form == ViewSpec::Form::Lock &&
        !d.jointClues.count(n))
      return n;
  return 0;
}

TYPED_TEST(SilentFailure, ARefusedStepLeavesEveryTextAsItWas) {
  auto& t = *this;
  t.enter();
  const LevelData d = t.level->data;  // a copy: each resume makes the level anew

  const WrongDrop w = wrongDrop(d);
  ASSERT_TRUE(w.rule) << "no close-up takes an item";
  {
    SCOPED_TRACE("item " + std::to_string(w.item) + " dropped on " + w.rule->target + " in " + w.rule->view);
    t.resume(w.rule->view, {}, {w.item});
    t.untilInputOn();
    const auto before = t.texts();
    t.play(drop(w.item, w.rule->target));
    EXPECT_EQ(t.inventory(), std::vector<int>{w.item});
    EXPECT_EQ(t.texts(), before);
  }

  const int n = gatedLock(d);
  if (n == 0) GTEST_SKIP() << "no dial lock waits for a clue";
  const level_runtime::LockSpec lock = d.locks.at(n);
  std::vector<int> wrong = lock.answers;
  wrong.back() = wrong.back() == 1 ? 2 : 1;
  struct Press {
    const char* name;
    bool clue;
    std::vector<int> dials;
  };
  for (const Press& c : {Press{"the right dials before the clue", false, lock.answers},
                         Press{"a wrong dial with the clue", true, wrong}}) {
    SCOPED_TRACE("zoom" + std::to_string(n) + ": " + c.name);
    if (c.clue)
      t.resume("zoom" + std::to_string(n), {{lock.prerequisite, 1}});
    else
      t.resume("zoom" + std::to_string(n));
    t.untilInputOn();
    t.play(turnDials("zm" + std::to_string(n) + "_mc", c.dials));
    const auto before = t.texts();
    t.play("tap level/lock1\n");
    EXPECT_EQ(t.field(lock.stateVar), 0);
    EXPECT_EQ(t.texts(), before);
  }
}

}  // namespace
