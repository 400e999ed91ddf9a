// A close-up laid out before the merge, on its screen and clip as the merge
// leaves them, ends as the layout after the merge left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/source.h"
#include "level_art/clue_texts.h"
#include "level_art/layout.h"
#include "level_art/origin.h"
#include "level_art/room.h"
#include "level_art/window_words.h"
#include "tests/level_art/changed_after.h"

namespace {

using art::SourceDoc;
using namespace level_art;

// A drawer's close-up whose clip leaves its dial and, once open, a card to
// take to the layout; and a painting's close-up with nothing in it, which
// shows its spot's thing.
const SourceDoc& drawn() {
  static const SourceDoc d = SourceDoc::parse(R"({"gameMc": {"screens": {
      "zoom1": {"parts": {
        "screenTitle": {"kind": "text", "text": "Drawer", "at": [8, 7], "size": [540, 22]},
        "zm1_mc": {"symbol": "zm1_mc"}}},
      "zoom2": {"parts": {
        "screenTitle": {"kind": "text", "text": "Painting", "at": [8, 7], "size": [540, 22]}}}}},
    "zm1_mc": {"shape": "rect", "size": [300, 120], "frames": 2, "parts": {
      "dial": {"symbol": "dial", "on": 1},
      "obj3": {"size": [90, 60], "shape": "rect", "label": "Take", "on": 2},
      "clipTag": {"kind": "text", "text": "Drawer", "size": [200, 20], "textSize": 14, "at": [8, 96]}}},
    "dial": {"size": [40, 40], "shape": "ellipse"}})");
  return d;
}

const SpotNames kSpots = {{"zm2_mc", "Painting"}};

TEST(CloseUpLayout, LaidOutBeforeTheMergeAsTheLayoutAfterItWould) {
  struct Case {
    const char* what;
    const char* own;  // the level's art
  } cases[] = {
      {"as drawn", R"({})"},
      {"a part the level's art places", R"({"symbols": {"zm1_mc": {"parts": {"dial": {"at": [20, 20]}}}}})"},
      {"a part of the level's own left to the layout",
       R"({"symbols": {"zm1_mc": {"parts": {"lid": {"size": [60, 30], "shape": "rect", "on": 1}}}}})"},
      {"the level's art resizing the clip", R"({"symbols": {"zm1_mc": {"size": [400, 90]}}})"},
      {"the level's art placing the clip",
       R"({"symbols": {"gameMc": {"screens": {"zoom1": {"parts": {"zm1_mc": {"at": [40, 60]}}}}}}})"},
      {"the level's art scaling the clip",
       R"({"symbols": {"gameMc": {"screens": {"zoom1": {"parts": {"zm1_mc": {"scale": 1.5}}}}}}})"},
      {"the level's art taking the card to take away", R"({"symbols": {"zm1_mc": {"parts": {"obj3": null}}}})"},
      // Its layout finds a close-up's clip by name, drawn on its screen or not.
      {"a clip its close-up's screen does not draw",
       R"({"symbols": {"zm2_mc": {"shape": "rect", "size": [200, 80], "parts": {"knob": {"symbol": "dial"}}}}})"},
      {"a close-up the level's art alone draws",
       R"({"symbols": {"gameMc": {"screens": {"zoom3": {"parts": {"zm3_mc": {"symbol": "zm3_mc"}}}}},
           "zm3_mc": {"shape": "rect", "size": [100, 50], "parts": {"knob": {"symbol": "dial"}}}}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SourceDoc own = SourceDoc::parse(c.own);
    const Origin origin = Origin::read(own);
    const SourceDoc ownSymbols = own.value("symbols", SourceDoc::object());
    // Laid over, then laid out on the whole game.
    SourceDoc after = drawn();
    after.merge_patch(ownSymbols);
    const SourceDoc merged = after;
    layOutCloseUps(after, kSpots, origin);
    ASSERT_NE(after, merged) << "the layout places something";
    // Laid out on the screens laidScreens gives, then written back: the same places.
    SourceDoc drawing = drawn();
    drawing.merge_patch(ownSymbols);
    SourceDoc laid = laidScreens(drawing, ClueWords(), isCloseUpScreen, false);
    const SourceDoc before = laid;
    layOutCloseUps(laid, kSpots, origin);
    giveLaid(before, laid, drawing);
    EXPECT_EQ(drawing.dump(), after.dump());
    EXPECT_EQ(unlikeCloseUps(drawing, laid), std::vector<std::string>());
  }
  // A stage after the merge that changes what the close-ups' layout wrote:
  // the check says where.
  const std::vector<level_art_test::ChangeAfter> changes = {
      {"the clip drawn larger", "gameMc/screens/zoom1/parts/zm1_mc/scale",
       [](SourceDoc& g) { g["gameMc"]["screens"]["zoom1"]["parts"]["zm1_mc"]["scale"] = 2.5; }},
      {"a part drawn again without its place", "zm1_mc/parts/dial/at",
       [](SourceDoc& g) { g["zm1_mc"]["parts"]["dial"].erase("at"); }},
      {"the card to take moved", "zm1_mc/parts/obj3/at/0",
       [](SourceDoc& g) { g["zm1_mc"]["parts"]["obj3"]["at"][0] = 0; }},
      {"the spot's thing taken off its close-up", "gameMc/screens/zoom2/parts/viewThing",
       [](SourceDoc& g) { g["gameMc"]["screens"]["zoom2"]["parts"].erase("viewThing"); }},
      {"a place written as another number", "gameMc/screens/zoom1",
       [](SourceDoc& g) {
         SourceDoc& at = g["gameMc"]["screens"]["zoom1"]["parts"]["zm1_mc"]["at"];
         at = SourceDoc::array({at[0].get<int>(), at[1].get<int>()});
       }},
  };
  SourceDoc laid = laidScreens(drawn(), ClueWords(), isCloseUpScreen, false);
  layOutCloseUps(laid, kSpots, Origin());
  SourceDoc game = drawn();
  layOutCloseUps(game, kSpots, Origin());
  ASSERT_EQ(unlikeCloseUps(game, laid), std::vector<std::string>());
  level_art_test::expectEachNamed(game, changes,
                                  [&](const SourceDoc& changed) { return unlikeCloseUps(changed, laid); });
}

// What the close-ups' layout writes on the laid rooms, where they hold the
// place (a copy's clip, a close-up's placed part), and nowhere else.
TEST(CloseUpLayout, WritesOnTheRoomsWhatItLaidOut) {
  const SourceDoc before = SourceDoc::parse(R"({"zm1_mc": {"parts": {"dial": {"size": [4, 4]}, "lid": {"at": [1, 2]}}},
      "zm2_mc": {"parts": {"knob": {}}}})");
  SourceDoc after = before;
  after["zm1_mc"]["parts"]["dial"]["at"] = {10.0, 20.0};
  after["zm1_mc"]["parts"].erase("lid");
  after["zm2_mc"]["parts"]["knob"]["at"] = {5, 5};
  SourceDoc rooms = SourceDoc::parse(R"({"zm1_mc": {"parts": {"dial": {"size": [4, 4]}, "lid": {"at": [1, 2]}}},
      "gameMc": {"screens": {}}})");
  layOn(before, after, rooms);
  EXPECT_EQ(rooms.dump(), SourceDoc::parse(R"({"zm1_mc": {"parts": {"dial": {"size": [4, 4], "at": [10.0, 20.0]}}},
      "gameMc": {"screens": {}}})").dump());
}

}  // namespace
