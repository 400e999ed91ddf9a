// A room's small copies of its close-ups, as a player sees them: a copy
// whose dials or buttons take presses shows what each one says, and every
// copy shows what it is, or hangs from the spot that says it. The renderer leaves out writing under 10 px on a
// copy, so these are read from what it draws.
#include <gtest/gtest.h>

#include <set>

#include "levels/tests/part_names.h"
#include "platform/sdl/renderer.h"
#include "tests/support/level_art.h"

namespace {

using platform::Container;
using platform::DisplayObject;

struct Copy {
  const DisplayObject* clip = nullptr;
  std::vector<const DisplayObject*> keys;  // its dials or buttons, q1..qN
};

// The view copies a scene places, with their dials or buttons.
std::vector<Copy> copiesOn(const Container& game) {
  std::vector<Copy> out;
  for (const auto& child : game.children()) {
    if (!child->visible || !levels_test::numbered(child->name, "zm", "_mc")) continue;
    Copy c{child.get(), {}};
    auto* holder = dynamic_cast<const Container*>(child.get());
    if (holder)
      for (const auto& part : holder->children())
        if (levels_test::numbered(part->name, "q")) c.keys.push_back(part.get());
    out.push_back(c);
  }
  return out;
}

bool inside(const DisplayObject* obj, const DisplayObject* holder) {
  for (; obj; obj = obj->parent())
    if (obj == holder) return true;
  return false;
}

TEST(SceneCopies, DialsAndButtonsShowTheirMarksAndEveryCopyItsName) {
  // Every level, at the usual copy scale and at the smaller and larger
  // ones some forms set; those whose rooms copy a lock or a sequence say so.
  struct Case {
    int level;
    bool keyed;        // some copy has dials or buttons
    const char* copy;  // one copy that must be among them, if any
  } cases[] = {{1, true, nullptr}, {2, true, "zm28_mc"}, {3, true, nullptr}, {4, true, nullptr},
                {5, true, nullptr}, {6, true, "zm8_mc"}, {7, true, nullptr}, {8, true, nullptr},
                {9, true, nullptr}, {10, true, nullptr}, {11, true, nullptr}, {12, true, nullptr},
                {13, true, nullptr}, {14, true, nullptr}, {15, true, nullptr}, {16, true, nullptr},
                {17, true, nullptr}, {18, true, nullptr}, {19, true, nullptr}, {20, true, nullptr},
                {21, true, nullptr}, {22, true, nullptr}, {23, true, nullptr}, {24, true, nullptr},
                {25, true, nullptr}, {26, true, nullptr}, {27, true, nullptr}, {28, true, nullptr},
                {29, true, nullptr}, {30, true, "zm11_mc"}, {31, true, nullptr}};
  platform::FontCache fonts;
  for (const auto& c : cases) {
    const std::string level = "level " + std::to_string(c.level);
    auto lib = testing_support::levelLibrary(c.level);
    ASSERT_TRUE(lib) << level;
    size_t keys = 0;
    bool found = c.copy == nullptr;
    for (int s = 1; s <= 4; ++s) {
      const std::string scene = "main" + std::to_string(s), where = level + " " + scene;
      auto game = std::dynamic_pointer_cast<platform::Clip>(lib->instantiate("gameMc"));
      ASSERT_TRUE(game) << where;
      if (!game->gotoAndStop(scene)) continue;
      const auto drawing = platform::describeTree(*game, 800, 480, 800, 480, fonts);
      for (const Copy& copy : copiesOn(*game)) {
        const std::string name = where + " " + copy.clip->name;
        found = found || copy.clip->name == c.copy;
        // Or the spot it hangs from says it, the two one card.
        const std::string spot = "zoom" + copy.clip->name.substr(2, copy.clip->name.size() - 5);
        bool says = false;
        for (const auto& t : drawing.texts)
          says = says || ((inside(t.owner, copy.clip) || (t.owner->name == spot && t.owner->parent() == game.get() &&
                                                          t.owner->visible)) &&
                          t.px >= 10);
        EXPECT_TRUE(says) << name << " shows nothing that says what it is, nor does its spot";
        for (const DisplayObject* k : copy.keys) {
          ++keys;
          int px = 0;
          for (const auto& t : drawing.texts)
            if (inside(t.owner, k)) px = std::max(px, t.px);
          EXPECT_GE(px, 10) << name << "/" << k->name << ": its mark is not drawn at a size that reads";
        }
      }
    }
    EXPECT_TRUE(found) << level << " lacks " << c.copy;
    if (c.keyed) {
      EXPECT_GT(keys, 0u) << level << ": no copy with dials or buttons";
    }
  }
}

}  // namespace
