// A keypad's copy hung under its spot is drawn where its keys' numbers read,
// in whatever shape the room's wall has space for.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "art/layout.h"
#include "art/source.h"
#include "level_art/clue_texts.h"
#include "level_art/layout.h"
#include "level_art/room.h"
#include "level_art/window_words.h"
#include "tests/level_art/changed_after.h"

namespace {

using art::SourceDoc;
using namespace level_art;

constexpr double kMarkPx = 26;  // the keys' numbers in the close-up

// Twelve round keys numbered 1 to 12, in a row under the clip's name tag;
// or, `byHand`, set out five across in a close-up wider than they are.
SourceDoc keypad(bool byHand) {
  SourceDoc parts = SourceDoc::object();
  for (int n = 1; n <= 12; ++n) {
    SourceDoc key = {{"frames", 2}, {"size", {38, 38}}, {"shape", "ellipse"},
                     {"parts", {{"mark", {{"kind", "text"}, {"text", std::to_string(n)}, {"size", {38, 34}},
                                          {"textSize", kMarkPx}, {"align", "centre"}, {"at", {0, 2}}}}}}};
    if (byHand) key["at"] = {8 + (n - 1) % 5 * 42, 8 + (n - 1) / 5 * 42};
    parts["q" + std::to_string(n)] = key;
  }
  parts["clipTag"] = {{"kind", "text"}, {"text", "Bells"}, {"size", {200, 38}}, {"textSize", 26},
                      {"at", {byHand ? 228 : 8, byHand ? 8 : 60}}, {"on", {1, 1}}};
  return {{"shape", "rect"}, {"fill", "#6e5c42"}, {"frames", 2}, {"size", {560, byHand ? 140 : 100}}, {"parts", parts}};
}

SourceDoc spot(double w, double h) {
  return {{"size", {w, h}}, {"shape", "rect"}, {"button", true}, {"label", "Spot"},
          {"within", {0, kBand, kRoomW, kRoomH - kBand - kFloor}}};
}

struct CopyCase {
  const char* what;
  bool byHand;
  double otherW, otherH;  // a card of the room's with no copy; 0: none
  int rows;               // the rows the copy's keys come out in
  bool beside;            // the copy hangs beside its spot, not below it
};

TEST(RoomLayout, AKeypadsCopyTakesTheShapeItsRoomHasSpaceFor) {
  const CopyCase cases[] = {
      {"alone on its wall: larger, in one row", false, 0, 0, 1, false},
      {"beside a large card: its keys in two rows", false, 300, 182, 2, false},
      {"beside a card wider still: in four rows", false, 520, 182, 4, false},
      {"under a card across the wall: in one row beside its spot", false, 620, 120, 1, true},
      {"set out by hand in a wide close-up: as narrow as its keys", true, 400, 182, 3, false},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.what);
    SourceDoc room = {{"zoom1", spot(88, 44)}, {"zm1_mc", {{"symbol", "zm1_mc"}, {"scale", 0.4}, {"below", "zoom1"}}}};
    if (c.otherW > 0) room["zoom2"] = spot(c.otherW, c.otherH);
    SourceDoc symbols = {
        {"gameMc", {{"labels", {"main1"}}, {"size", {800, 480}}, {"screens", {{"main1", {{"parts", room}}}}}}},
        {"zm1_mc", keypad(c.byHand)}};
    layOutRooms(symbols);

    // Every card finds room on the wall.
    const art::Placement placed = art::placeParts(symbols, "gameMc");
    EXPECT_TRUE(placed.noRoom.empty()) << placed.noRoom.front();
    // The numbers are drawn large enough to read inside their keys.
    const SourceDoc& copy = symbols["gameMc"]["screens"]["main1"]["parts"]["zm1_mc"];
    EXPECT_GE(copy["scale"].get<double>() * kMarkPx, 16 * 0.92 - 1e-9);
    EXPECT_EQ(copy.contains("beside"), c.beside);
    // Its keys' rows, as the build lays out the copy's own class.
    const std::string cls = copy["symbol"].get<std::string>();
    const art::Placement keys = art::placeParts(symbols, cls);
    ASSERT_TRUE(keys.placed()) << keys.error;
    std::set<double> rows;
    for (const art::LayoutItem& it : keys.parts)
      if (it.name.rfind("q", 0) == 0) rows.insert(art::placedBox(it).y);
    EXPECT_EQ(static_cast<int>(rows.size()), c.rows);
    if (c.byHand) {
      EXPECT_LT(symbols[cls]["size"][0].get<double>(), 560);
    }
  }
}

// A wall the things to take leave no space on for a keypad's copy to read:
// they go to the floor, where things lie, and the copy is drawn large; a
// room with no things to take keeps its cards on the wall.
TEST(RoomLayout, ThingsToTakeGoToTheFloorWhereTheWallHasNoSpaceForAKeypad) {
  for (const bool lying : {true, false}) {
    SCOPED_TRACE(lying ? "things to take" : "other spots");
    SourceDoc room = {{"zoom1", spot(88, 44)}, {"zm1_mc", {{"symbol", "zm1_mc"}, {"scale", 0.4}, {"below", "zoom1"}}}};
    std::set<std::pair<std::string, std::string>> things;
    // A row of spots with no thing in them, and a row that may hold things.
    for (int k = 2; k <= 9; ++k) {
      room["zoom" + std::to_string(k)] = spot(150, 80);
      if (lying && k >= 6) things.insert({"main1", "zoom" + std::to_string(k)});
    }
    SourceDoc symbols = {
        {"gameMc", {{"labels", {"main1"}}, {"size", {800, 480}}, {"screens", {{"main1", {{"parts", room}}}}}}},
        {"zm1_mc", keypad(false)}};
    layOutRooms(symbols, things);
    const SourceDoc& parts = symbols["gameMc"]["screens"]["main1"]["parts"];
    if (lying) {
      EXPECT_TRUE(art::placeParts(symbols, "gameMc").noRoom.empty());
    }
    const bool reads = parts["zm1_mc"]["scale"].get<double>() * kMarkPx >= 16 * 0.92 - 1e-9;
    EXPECT_EQ(reads, lying);
    for (int k = 2; k <= 9; ++k)
      EXPECT_EQ(parts["zoom" + std::to_string(k)]["within"][1].get<double>(), lying && k >= 6 ? kRoomH - kFloor : kBand)
          << k;
  }
}

// The drawing leaves a card's size, its marker's place and its copy's class
// to the room layout, which writes each first among the part's keys, as a
// drawn part has them; a value the document has is kept, and a copy whose
// spot the level's art took away draws its clip itself.
TEST(RoomLayout, WritesWhatTheDrawingLeftToItWhereItEnds) {
  SourceDoc bare = spot(0, 0);
  bare.erase("size");
  SourceDoc sized = spot(150, 50);
  SourceDoc room = {{"zoom1", bare},
                    {"hzoom1", {{"symbol", "marker"}, {"over", "zoom1"}}},
                    {"zm1_mc", {{"below", "zoom1"}}},  // as drawn: the layout scales it
                    {"zoom3", sized},
                    {"zm3_mc", {{"scale", 0.4}, {"below", "zoom3"}}},
                    {"zm2_mc", {{"scale", 0.4}}}};
  const SourceDoc clip = {{"shape", "rect"}, {"size", {300, 60}}, {"parts", SourceDoc::object()}};
  SourceDoc symbols = {
      {"gameMc", {{"labels", {"main1"}}, {"size", {800, 480}}, {"screens", {{"main1", {{"parts", room}}}}}}},
      {"zm1_mc", clip}, {"zm2_mc", clip}, {"zm3_mc", clip}};
  RoomCards cards;
  cards.spots = {{{"main1", "zoom1"}, {88, 44}}, {{"main1", "zoom3"}, {88, 44}}};
  cards.copies = {{{"main1", "zm1_mc"}, "zm1_mc"}, {{"main1", "zm2_mc"}, "zm2_mc"}, {{"main1", "zm3_mc"}, "zm3_mc"}};
  cards.scale = 0.4;
  symbols["gameMc"]["screens"]["main1"]["parts"]["zm3_mc"]["scale"] = 0.5;  // a scale the document gives
  layOutRooms(symbols, {}, cards);
  const SourceDoc& parts = symbols["gameMc"]["screens"]["main1"]["parts"];
  struct Case {
    const char* part;
    const char* key;  // the key written first
    SourceDoc want;
  } cases[] = {
      {"zoom1", "size", SourceDoc::array({120.0, 44})},  // as wide as its copy at its scale
      {"zoom3", "size", SourceDoc::array({150.0, 50})},  // its own size kept, wider than its copy at its scale
      {"zm1_mc", "symbol", "zm1_mcInSpot"},
      {"zm3_mc", "symbol", "zm3_mcInSpot"},
      {"zm2_mc", "symbol", "zm2_mc"},  // no spot to hang under: not a card
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    ASSERT_TRUE(parts.contains(c.part));
    EXPECT_EQ(parts[c.part].begin().key(), c.key);
    EXPECT_EQ(parts[c.part][c.key], c.want);
  }
  // A card's copy takes the cards' scale, next after its class, as a drawn
  // part had it; a scale the document gives is kept.
  EXPECT_EQ(std::next(parts["zm1_mc"].begin()).key(), "scale");
  EXPECT_EQ(parts["zm1_mc"]["scale"], 0.4);
  EXPECT_EQ(parts["zm3_mc"]["scale"], 0.5);
  // The marker keeps to its card's top right corner.
  EXPECT_EQ(parts["hzoom1"]["at"], SourceDoc::array({54.0, -16}));
  EXPECT_TRUE(symbols.contains("zm1_mcInSpot"));
  EXPECT_FALSE(symbols.contains("zm2_mcInSpot"));
}

// Where a copy hangs and where a spot holding a thing lies are the room
// layout's to say: the drawing leaves them out, and the layout writes each
// where it ends, keeping what the document gives.
TEST(RoomLayout, HangsCopiesAndHoldsThingsWhereTheDrawingLeftThem) {
  SourceDoc holds = spot(88, 44);
  holds.erase("within");
  SourceDoc room = {{"zoom1", spot(88, 44)},
                    {"zm1_mc", SourceDoc::object()},  // as drawn: hung by the layout
                    {"zoom2", holds},
                    {"zoom3", holds},
                    {"zm4_mc", SourceDoc::object()},  // its spot taken away by the level's art
                    {"zoom5", spot(88, 44)},
                    {"zm5_mc", {{"beside", "zoom5"}}}};
  room["zoom3"]["within"] = {0, 60, 300, 100};  // the level's own
  const SourceDoc clip = {{"shape", "rect"}, {"size", {200, 60}}, {"parts", SourceDoc::object()}};
  SourceDoc symbols = {
      {"gameMc", {{"labels", {"main1"}}, {"size", {800, 480}}, {"screens", {{"main1", {{"parts", room}}}}}}},
      {"zm1_mc", clip}, {"zm4_mc", clip}, {"zm5_mc", clip}};
  RoomCards cards;
  cards.spots = {{{"main1", "zoom1"}, {88, 44}}, {{"main1", "zoom5"}, {88, 44}}};
  cards.copies = {{{"main1", "zm1_mc"}, "zm1_mc"}, {{"main1", "zm4_mc"}, "zm4_mc"}, {{"main1", "zm5_mc"}, "zm5_mc"}};
  cards.hung = {{{"main1", "zm1_mc"}, "zoom1"}, {{"main1", "zm4_mc"}, "zoom4"}, {{"main1", "zm5_mc"}, "zoom5"}};
  cards.holding = {{"main1", "zoom2"}, {"main1", "zoom3"}};
  layOutRooms(symbols, {}, cards);
  const SourceDoc& parts = symbols["gameMc"]["screens"]["main1"]["parts"];
  struct Case {
    const char* part;
    const char* key;
    SourceDoc want;  // null: not there
  } cases[] = {
      {"zm1_mc", "below", "zoom1"},
      {"zm4_mc", "below", nullptr},  // no spot to hang below
      {"zm5_mc", "below", nullptr},  // hung beside by the document
      {"zm5_mc", "beside", "zoom5"},
      {"zoom2", "within", wallBox()},
      {"zoom3", "within", SourceDoc::array({0, 60, 300, 100})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + c.key);
    if (c.want.is_null()) EXPECT_FALSE(parts[c.part].contains(c.key));
    else EXPECT_EQ(parts[c.part].value(c.key, SourceDoc()), c.want);
  }
  // The copy's keys in the order a drawn copy had them.
  std::vector<std::string> keys;
  for (const auto& [k, v] : parts["zm1_mc"].items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"symbol", "scale", "below"}));
  const art::Placement p = art::placeParts(symbols, "gameMc");
  EXPECT_TRUE(p.placed()) << p.error;
}

// A room laid out before the merge, on the room alone as the merge leaves
// it (the game's own parts, its rooms and what they draw), comes out as the
// layout of the whole game after the merge did: the places the merge writes,
// in the same order of keys, and the copies' own classes added last.
TEST(RoomLayout, LaidOutBeforeTheMergeAsTheLayoutAfterItWould) {
  // A room with a card whose size and copy are left to the layout, a plain
  // spot, a close-up's screen the rooms' layout does not read, and a clip
  // drawing a knob of its own.
  const SourceDoc drawn = SourceDoc::parse(R"({"gameMc": {"labels": ["main1", "zoom1"], "size": [800, 480],
      "parts": {"hud": {"size": [120, 30], "at": [680, 0], "shape": "rect", "on": [1, 2]}},
      "screens": {
        "main1": {"parts": {
          "zoom1": {"shape": "rect", "button": true, "label": "Drawer", "within": [0, 36, 636, 198]},
          "hzoom1": {"symbol": "marker", "over": "zoom1"},
          "zm1_mc": {},
          "zoom2": {"size": [150, 80], "shape": "rect", "button": true, "label": "Shelf", "within": [0, 36, 636, 198]}}},
        "zoom1": {"parts": {"zm1_mc": {"symbol": "zm1_mc"}}}}},
    "zm1_mc": {"shape": "rect", "size": [300, 120], "parts": {
      "knob": {"symbol": "knob"},
      "clipTag": {"kind": "text", "text": "Drawer", "size": [200, 30], "textSize": 20, "at": [8, 80]}}},
    "knob": {"size": [40, 40], "shape": "ellipse"},
    "marker": {"size": [12, 12], "shape": "ellipse"}})");
  RoomCards cards;
  cards.spots = {{{"main1", "zoom1"}, {88, 44}}};
  cards.copies = {{{"main1", "zm1_mc"}, "zm1_mc"}};
  cards.hung = {{{"main1", "zm1_mc"}, "zoom1"}};
  cards.scale = 0.4;
  struct Case {
    const char* what;
    std::string own;  // the level's art
    bool squeezed;    // the room makes the copy smaller or hangs it beside its spot
  } cases[] = {
      {"as drawn", "{}", false},
      {"a spot of the level's own placed",
       R"({"gameMc": {"screens": {"main1": {"parts": {"zoom2": {"at": [400, 60]}}}}}})", false},
      // A spot across the wall that leaves the card a strip too low for it.
      {"a room short of space",
       R"({"gameMc": {"screens": {"main1": {"parts": {"zoom2": {"at": [640, 240]},
           "zoom3": {"size": [612, 120], "shape": "rect", "within": [0, 36, 636, 198]}}}}}})",
       true},
      // Placing the game tries each corner any placed part leaves, on any
      // screen: a close-up's part lets the card in just under the spot
      // across the wall, where the room's own corners leave it no space.
      {"a close-up's placed part lending the room a corner",
       R"({"gameMc": {"screens": {"main1": {"parts": {"zoom2": {"at": [640, 240]},
           "zoom3": {"at": [8, 44], "size": [620, 98], "shape": "rect"}}},
         "zoom1": {"parts": {"lid": {"at": [700, 100], "size": [20, 38], "shape": "rect"}}}}},
         "knob": {"size": [40, 90]}})",
       false},
      {"the level's art hanging a copy under another spot",
       R"({"gameMc": {"screens": {"main1": {"parts": {"zm1_mc": {"below": "zoom2"}}}}}})", false},
      {"the level's art sizing the clip a copy draws", R"({"zm1_mc": {"size": [200, 90]}, "knob": {"size": [60, 60]}})",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SourceDoc own = SourceDoc::parse(c.own);
    // Laid over, then laid out on the whole game.
    SourceDoc after = drawn;
    after.merge_patch(own);
    layOutRooms(after, {}, cards);
    const SourceDoc& copy = after["gameMc"]["screens"]["main1"]["parts"]["zm1_mc"];
    ASSERT_EQ(copy["symbol"], "zm1_mcInSpot");
    EXPECT_EQ(c.squeezed, copy["scale"].get<double>() < 0.4 || copy.contains("beside"));
    // Laid out on the screens laidScreens gives, then written back: the same places.
    SourceDoc drawing = drawn;
    drawing.merge_patch(own);
    SourceDoc laid = laidScreens(drawing, ClueWords(), isRoomScreen, true, {"zm1_mc"});
    const SourceDoc& screens = laid["gameMc"]["screens"];
    EXPECT_FALSE(screens.contains("zoom1") && screens["zoom1"]["parts"].contains("zm1_mc"))
        << "a close-up's screen is laid with its placed parts alone";
    const SourceDoc before = laid;
    layOutRooms(laid, {}, cards);
    giveLaid(before, laid, drawing);
    EXPECT_EQ(drawing.dump(), after.dump());
    EXPECT_EQ(unlikeRooms(drawing, laid), std::vector<std::string>());
  }
  // A stage after the merge that changes what the rooms' layout wrote: the
  // layout would write it again, and says where.
  const std::vector<level_art_test::ChangeAfter> changes = {
      {"a copy drawn larger", "gameMc/screens/main1/parts/zm1_mc/scale",
       [](SourceDoc& g) { g["gameMc"]["screens"]["main1"]["parts"]["zm1_mc"]["scale"] = 0.6; }},
      {"a card drawn again without its size", "gameMc/screens/main1/parts/zoom1/size",
       [](SourceDoc& g) { g["gameMc"]["screens"]["main1"]["parts"]["zoom1"].erase("size"); }},
      {"a copy's class drawn again with its name tag", "zm1_mcInSpot/parts/clipTag",
       [](SourceDoc& g) { g["zm1_mcInSpot"]["parts"]["clipTag"] = g["zm1_mc"]["parts"]["clipTag"]; }},
  };
  SourceDoc laid = laidScreens(drawn, ClueWords(), isRoomScreen, true, {"zm1_mc"});
  layOutRooms(laid, {}, cards);
  SourceDoc game = drawn;
  layOutRooms(game, {}, cards);
  ASSERT_EQ(unlikeRooms(game, laid), std::vector<std::string>());
  level_art_test::expectEachNamed(game, changes, [&](const SourceDoc& changed) { return unlikeRooms(changed, laid); });
}

}  // namespace
