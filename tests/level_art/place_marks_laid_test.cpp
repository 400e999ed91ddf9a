// The place marks drawn before the merge, on the game as the merge leaves
// it, end as the marks drawn after the merge left them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/source.h"
#include "level_art/layout.h"
#include "level_art/place_marks.h"
#include "level_art/room.h"
#include "level_runtime/level_data.h"
#include "tests/level_art/changed_after.h"

namespace {

using namespace level_runtime;
using namespace level_art;
using J = art::SourceDoc;

// Three alike pieces: two to a board's slots, one to a door, whose
// close-up hands out a card to take it.
LevelData pieces() {
  LevelData d;
  // Entry 0 is no item, so the ids run from 1. All three share a name, but 1 and 2 go to zm1_mc
  // and 3 goes to zm2_mc, which is why they need marks.
  d.strInventoryObject = {"", "Piece", "Piece", "Piece"};
  fillRules(d, "zoom1", "zm1_mc", {1, 2}, "puzzle1");
  d.dropRules.push_back(itemUse("zoom2", 3, "i3_hit", "zm2_mc"));
  return d;
}

// The art before any mark: a bag card with a frame for each item, a spot and a close-up for each
// place, the board's slots, and the card to take as obj3. It is const, so each row works on a
// copy.
const J& drawn() {
  static const J d = J::parse(R"({"symbols": {
    "slot": {"size": [84, 40], "frames": 3, "captions": ["Piece", "Piece", "Piece"], "shape": "rect"},
    "gameMc": {"screens": {
      "main1": {"parts": {"zoom1": {"size": [170, 44], "shape": "rect", "label": "Board", "captions": ["Fill it"]},
                          "zoom2": {"size": [84, 40], "shape": "rect", "label": "Door", "captions": ["Use it"]}}},
      "zoom1": {"parts": {"zm1_mc": {"symbol": "zm1_mc", "scale": 1.0, "at": [50, 80]}}},
      "zoom2": {"parts": {"zm2_mc": {"symbol": "zm2_mc", "scale": 2.0, "at": [100, 60]}}}}},
    "zm1_mc": {"size": [300, 100], "parts": {
      "i1Slot": {"over": "i1", "pad": 0, "label": "Piece"}, "i1": {"size": [96, 32], "label": "Piece", "on": "1..3"},
      "i2Slot": {"over": "i2", "pad": 0, "label": "Piece"}, "i2": {"size": [96, 32], "label": "Piece"}}},
    "zm2_mc": {"size": [160, 100], "parts": {
      "obj3": {"size": [60, 40], "label": "Take", "at": [10, 10]},
      "obj9": {"size": [40, 30], "at": [60, 30]}}}}})");
  return d;
}

TEST(PlaceMarksLaid, DrawnBeforeTheMergeAsTheMarksAfterItWould) {
  const LevelData d = pieces();
  struct Case {
    const char* what;
    const char* own;  // the level's art
  } cases[] = {
      {"as drawn", R"({"symbols": {}})"},
      {"the level's art resizing the bag's card", R"({"symbols": {"slot": {"size": [100, 48]}}})"},
      {"the level's art naming a spot across its width",
       R"({"symbols": {"gameMc": {"screens": {"main1": {"parts": {
           "zoom1": {"label": "A long name across the board"}}}}}}})"},
      {"a spot with parts of the level's own",
       R"({"symbols": {"gameMc": {"screens": {"main1": {"parts": {
           "zoom2": {"parts": {"knob": {"size": [6, 6], "at": [2, 2]}}}}}}}}})"},
      {"the level's art resizing the card to take",
       R"({"symbols": {"zm2_mc": {"parts": {"obj3": {"size": [90, 60]}}}}})"},
      {"the level's art scaling the clip dropped on",
       R"({"symbols": {"gameMc": {"screens": {"zoom2": {"parts": {"zm2_mc": {"scale": 1.5}}}}}}})"},
      {"the level's art taking a slot away", R"({"symbols": {"zm1_mc": {"parts": {"i2Slot": null, "i2": null}}}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const J own = J::parse(c.own);
    // Laid over, then marked on the whole game.
    J after = drawn();
    // The merge puts the level's values over the drawn ones, and a null removes the key: in the
    // last row i2Slot and i2 are gone before the marks are drawn.
    after.merge_patch(own);
    // A copy from before the drawing. Without the check that the marks changed it, a row would
    // pass even if both ways drew nothing.
    const J merged = after;
    drawPlaceMarks(after, d);
    ASSERT_NE(after, merged) << "something is marked";
    // Marked on a copy, then written back: the same marks.
    J drawing = drawn();
    drawing.merge_patch(own);
    J laid = drawing;
    // Must be a copy taken before the drawing: giveLaid is handed the symbols as they were and as
    // they became, and a reference into laid would change along with it.
    const J before = laid["symbols"];
    drawPlaceMarks(laid, d);
    giveLaid(before, laid["symbols"], drawing["symbols"]);
    // Compared as text, which is stricter than comparing values: 3 and 3.0 are equal as numbers
    // but are written differently.
    EXPECT_EQ(drawing.dump(), after.dump());
    EXPECT_EQ(unlikeScreens(drawing["symbols"], laid["symbols"], anyScreen), std::vector<std::string>());
  }
  // A stage after the merge that changes what the marks drew: the check says where.
  const std::vector<level_art_test::ChangeAfter> changes = {
      {"a card's mark moved", "slot/parts/placeMark1/at/0",
       [](J& s) { s["slot"]["parts"]["placeMark1"]["at"][0] = 20; }},
      {"a spot drawn again without its mark", "gameMc/screens/main1/parts/zoom1/parts",
       [](J& s) { s["gameMc"]["screens"]["main1"]["parts"]["zoom1"].erase("parts"); }},
      {"the card to take drawn again without its mark", "zm2_mc/parts/obj3/parts",
       [](J& s) { s["zm2_mc"]["parts"]["obj3"].erase("parts"); }},
      {"a place's mark drawn again without its shape", "placeMark0/parts",
       [](J& s) { s["placeMark0"].erase("parts"); }},
  };
  // No art of the level's own is laid over this one; the changes are tried on the plain marked
  // game.
  J game = drawn();
  drawPlaceMarks(game, d);
  const J& marked = game["symbols"];
  // The last change erases a key of placeMark0. Were the symbol absent, [] would make it null and
  // erase would throw.
  ASSERT_TRUE(marked.contains("placeMark0"));
  // The arguments keep the order used above: first the symbols as they ended, then as the marks
  // left them.
  level_art_test::expectEachNamed(marked, changes,
                                  [&](const J& changed) { return unlikeScreens(changed, marked, anyScreen); });
}

}  // namespace
