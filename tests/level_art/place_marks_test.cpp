// Alike items that go to different places: their bag cards differ in their
// mark, and the place each fits carries the same mark.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "level_art/package.h"
#include "level_art/place_marks.h"
#include "level_runtime/view_texts.h"
#include "levels/registry.h"
#include "tests/support/level_host.h"

namespace {

using namespace level_runtime;
using namespace level_art;
using J = art::SourceDoc;

// Where an item goes, read from the tables alone: the clips it is dropped
// on, else the window a tap on it opens.
std::string goesTo(const LevelData& d, int id) {
  std::set<std::string> clips;
  for (const DropRule& r : d.dropRules)
    if (r.item == id) clips.insert(r.target.substr(0, r.target.find('.')));
  std::string key;
  for (const auto& c : clips) key += c + ";";
  if (key.empty() && d.inspect.count(id)) key = "window " + std::to_string(d.inspect.at(id));
  return key;
}

bool dropped(const LevelData& d, int id) {
  for (const DropRule& r : d.dropRules)
    if (r.item == id) return true;
  return false;
}

std::string letterOn(const J& part) {
  if (!part.is_object() || !part.contains("parts") || !part["parts"].contains("letter")) return "";
  return part["parts"]["letter"].value("text", std::string());
}

TEST(PlaceMarks, AlikeCardsThatGoToDifferentPlacesDifferAndThePlaceCarriesTheMark) {
  int levelsMarked = 0;
  for (int n = 1; n <= 31; ++n) {
    char folder[16];
    std::snprintf(folder, sizeof folder, "assets/level%02d", n);
    auto package = buildLevelPackage(n, testing_support::sourceRoot() / folder);
    ASSERT_TRUE(package.contents) << "level " << n << ": " << (package.errors.empty() ? "" : package.errors.front());
    const LevelData d = levels::makeLevel(n)->data;
    const J& symbols = package.source["symbols"];
    const J& card = symbols["slot"];
    auto cardLetter = [&](int id) {
      const std::string badge = "cardBadge" + std::to_string(id);
      return card.contains("parts") && card["parts"].contains(badge) ? letterOn(card["parts"][badge]) : "";
    };
    bool marked = false;
    const int items = static_cast<int>(d.strInventoryObject.size());
    for (int a = 1; a < items; ++a) {
      const std::string name = itemName(d, a);
      if (name.empty()) continue;
      for (int b = a + 1; b < items; ++b) {
        if (itemName(d, b) != name || goesTo(d, a).empty() || goesTo(d, b).empty()) continue;
        if (!dropped(d, a) && !dropped(d, b)) continue;
        const bool apart = goesTo(d, a) != goesTo(d, b);
        SCOPED_TRACE("level " + std::to_string(n) + ": " + name + " " + std::to_string(a) + " and " + std::to_string(b));
        if (apart) {
          marked = true;
          EXPECT_FALSE(cardLetter(a).empty());
          EXPECT_FALSE(cardLetter(b).empty());
          EXPECT_NE(cardLetter(a), cardLetter(b));
        } else if (!cardLetter(a).empty()) {
          EXPECT_EQ(cardLetter(a), cardLetter(b)) << "two that go to one place carry one mark";
        }
      }
    }
    levelsMarked += marked;
    // Each marked card keeps the item's name as the tables give it, and the
    // place it is dropped on carries its letter.
    for (const auto& [id, m] : placeMarks(d)) {
      SCOPED_TRACE("level " + std::to_string(n) + ": item " + std::to_string(id));
      EXPECT_EQ(card["parts"]["cardName" + std::to_string(id)].value("text", std::string()), itemName(d, id));
      EXPECT_EQ(cardLetter(id), m.letter);
      if (m.clip.empty()) continue;
      ASSERT_TRUE(symbols.contains(m.clip));
      const J& parts = symbols[m.clip]["parts"];
      if (!m.slot.empty() && parts.contains(m.slot + "Slot")) {
        const J& slot = parts[m.slot + "Slot"];
        EXPECT_EQ(slot.value("label", std::string()).substr(0, m.letter.size() + 1), m.letter + " ");
        EXPECT_EQ(slot.value("line", std::string()), m.colour);
      } else {
        // The clip's edge, and its letter before the words that name it or
        // on a badge of its own.
        const J& clip = symbols[m.clip];
        if (m.clip.rfind("zm", 0) == 0) {
          EXPECT_EQ(clip.value("line", std::string()), m.colour);
        }
        bool carried = parts.contains("placeMark") && letterOn(parts["placeMark"]) == m.letter;
        for (const char* t : {"clipTag", "dropCue"})
          carried = carried || (parts.contains(t) && parts[t].value("text", std::string()).rfind(m.letter + " ", 0) == 0);
        EXPECT_TRUE(carried) << m.clip;
      }
    }
  }
  // Levels 1, 2, 7 and 12 at least hold alike items that go apart.
  EXPECT_GE(levelsMarked, 4);
}

TEST(PlaceMarks, OnlyAlikeItemsThatGoApartAreMarked) {
  LevelData d;
  d.strInventoryObject = {"", "Key", "Key", "Key", "Stone", "Stone", "Note", "Note"};
  // Keys 1 and 2 go to two doors, key 3 opens its own window; both stones
  // fill one slot board; the notes are only read.
  d.dropRules = {itemUse("zoom1", 1, "i1_hit", "zm1_mc"), itemUse("zoom2", 2, "i2_hit", "zm2_mc.door"),
                 slotFill("zoom3", 4, "i4_hit", "zm3_mc", "i1", {"i4_hit", "i5_hit"}, "puzzle3"),
                 slotFill("zoom3", 5, "i5_hit", "zm3_mc", "i2", {"i4_hit", "i5_hit"}, "puzzle3")};
  d.inspect = {{3, 2}, {6, 1}, {7, 3}};
  const auto marks = placeMarks(d);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks.at(1).clip, "zm1_mc");
  EXPECT_EQ(marks.at(2).clip, "zm2_mc") << "a path below the clip is the clip's place";
  EXPECT_EQ(marks.at(3).window, 2);
  EXPECT_EQ(std::set<std::string>({marks.at(1).letter, marks.at(2).letter, marks.at(3).letter}).size(), 3u);
  EXPECT_FALSE(marks.count(4)) << "alike items that go to one place need no mark";
  EXPECT_FALSE(marks.count(6)) << "notes only read are dropped nowhere";
}

}  // namespace
