// A window's things are laid out at the sizes the art compiler gives them,
// and what the room holds lies in its middle.
#include <gtest/gtest.h>

#include <algorithm>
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

struct HeldCase {
  const char* what;
  const char* symbols;  // gameMc's window iner3 and what it draws
  std::vector<std::string> things;  // the window's things to find laid out
};

TEST(WindowLayout, ThingsLieApartInTheMiddleAtTheirRealSizes) {
  const HeldCase cases[] = {
      {"a thing stretched across by its scale takes the room it is drawn in",
       R"({"gameMc": {"screens": {"iner3": {"parts": {
             "box": {"symbol": "crate"}, "wide": {"symbol": "plank", "scale": [2, 1]}}}}},
           "plank": {"size": [100, 50]}, "crate": {"size": [40, 40]}})",
       {"box", "wide"}},
      {"a thing with no size of its own is as large as what it holds",
       R"({"gameMc": {"screens": {"iner3": {"parts": {
             "paper": {"symbol": "note"}, "pen": {"symbol": "crate"}}}}},
           "note": {"parts": {"line": {"size": [160, 90], "at": [0, 0]}}}, "crate": {"size": [40, 40]}})",
       {"paper", "pen"}},
  };
  for (const HeldCase& c : cases) {
    SCOPED_TRACE(c.what);
    SourceDoc symbols = SourceDoc::parse(c.symbols);
    layOutWindow(symbols, "iner3", symbols["gameMc"]["screens"]["iner3"], {}, Origin());
    // Where the build draws them, from the document as written.
    SourceDoc room = {{"size", {kRoomW, kRoomH}}, {"parts", symbols["gameMc"]["screens"]["iner3"]["parts"]}};
    for (const std::string& name : c.things) ASSERT_TRUE(room["parts"][name].contains("at")) << name << " was left to the build";
    const art::Placement p = art::placeParts(symbols, "room", SourceDoc{{"room", room}});
    ASSERT_TRUE(p.placed()) << p.error;
    platform::Rect block = art::placedBox(p.parts.front());
    for (size_t i = 0; i < p.parts.size(); ++i) {
      const platform::Rect a = art::placedBox(p.parts[i]);
      block = block.united(a);
      for (size_t j = i + 1; j < p.parts.size(); ++j)
        EXPECT_FALSE(a.intersects(art::placedBox(p.parts[j]))) << p.parts[i].name << " lies on " << p.parts[j].name;
    }
    EXPECT_NEAR(block.x + block.width / 2, kRoomW / 2.0, 1);
    EXPECT_NEAR(block.y + block.height / 2, (kBand + kRoomH) / 2.0, 1);
  }
}

// A window's clue pieces lie on their paper: the drawing leaves the paper's
// place and the pieces' box to the layout, which centres the paper with
// what the room holds and lays the pieces in it.
TEST(WindowLayout, PiecesLieOnThePaperTheDrawingLeftToIt) {
  SourceDoc symbols = SourceDoc::parse(R"({"gameMc": {"screens": {"iner3": {"parts": {
      "piecesPaper": {"shape": "rect", "size": [440, 170], "overlay": true},
      "i1": {"size": [100, 34], "shape": "rect"}, "i2": {"size": [120, 34], "shape": "rect"}}}}}})");
  WindowPlaces windows;
  windows.papers["iner3"] = {kPiecesPaper, {"i1", "i2"}};
  SourceDoc& parts = symbols["gameMc"]["screens"]["iner3"]["parts"];
  layOutWindow(symbols, "iner3", symbols["gameMc"]["screens"]["iner3"], {}, Origin(), windows);
  ASSERT_TRUE(parts["piecesPaper"].contains("at"));
  const platform::Rect paper{parts["piecesPaper"]["at"][0].get<double>(), parts["piecesPaper"]["at"][1].get<double>(),
                             440, 170};
  EXPECT_NEAR(paper.y + paper.height / 2, (kBand + kRoomH) / 2.0, 1);
  for (const char* piece : {"i1", "i2"}) {
    SCOPED_TRACE(piece);
    ASSERT_TRUE(parts[piece].contains("at"));
    EXPECT_FALSE(parts[piece].contains("within"));
    const platform::Rect r{parts[piece]["at"][0].get<double>(), parts[piece]["at"][1].get<double>(),
                           parts[piece]["size"][0].get<double>(), parts[piece]["size"][1].get<double>()};
    EXPECT_TRUE(r.x >= paper.x && r.y >= paper.y && r.x + r.width <= paper.x + paper.width &&
                r.y + r.height <= paper.y + paper.height)
        << "off the paper";
  }
}

// A window whose level's art shows what is held draws no second picture of
// it; where the level's art takes the picture away itself, or adds nothing
// that draws, the picture is drawn.
TEST(WindowLayout, HeldItemsPictureIsLeftOutWhereTheLevelShowsIt) {
  struct Case {
    const char* what;
    const char* own;  // the level's art for window iner2
    bool shown;
  } cases[] = {
      {"its own clip", R"({"in2_mc": {"new": true, "symbol": "pieces"}})", true},
      {"its own paper", R"({"clue2": {"new": true, "size": [220, 90], "label": "The last paper"}})", true},
      {"the picture taken away", R"({"heldItem": null, "in2_mc": {"new": true, "symbol": "pieces"}})", false},
      {"only a title", R"({"screenTitle": {"text": "A map"}})", false},
      {"a part that draws nothing", R"({"gap": {"new": true, "shape": "none", "size": [10, 10]}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    level_runtime::LevelScreens screens;
    level_runtime::Screen w{level_runtime::Screen::Kind::Window, "iner2", 2, "Map", {}};
    level_runtime::ScreenThing held;
    held.kind = level_runtime::ScreenThing::Kind::HeldItem;
    held.path = "heldItem";
    w.things.push_back(held);
    screens.screens.push_back(w);
    const SourceDoc own = {{"symbols", {{"gameMc", {{"screens", {{"iner2", {{"parts", SourceDoc::parse(c.own)}}}}}}}}}};
    EXPECT_EQ(decideWindowPlaces(screens, Origin::read(own)).heldShown.count("iner2") == 1, c.shown);
  }
}

// A window clip of the level's own with two pieces side by side has them
// one under the other in the game; the window's layout then leaves them
// where they were set.
TEST(WindowLayout, TwoPiecesSideBySideOfTheLevelsOwnAreStacked) {
  struct Case {
    const char* what;
    const char* clip;   // the level's in3_mc
    const char* grown;  // a clip a later stage adds a row to ("" for none)
    bool stacked;
  } cases[] = {
      {"side by side", R"({"size": [300, 90], "parts": {"i1": {"size": [136, 40], "at": [8, 25]},
         "i2": {"size": [136, 40], "at": [156, 25]}}})", "", true},
      {"a row to come under them", R"({"size": [300, 90], "parts": {"i1": {"size": [136, 40], "at": [8, 25]},
         "i2": {"size": [136, 40], "at": [156, 25]}}})", "in3_mc", false},
      {"already one under the other", R"({"size": [300, 120], "parts": {"i1": {"size": [136, 40], "at": [8, 8]},
         "i2": {"size": [136, 40], "at": [8, 56]}}})", "", false},
      {"too wide to stack", R"({"size": [200, 90], "parts": {"i1": {"size": [190, 40], "at": [0, 25]},
         "i2": {"size": [190, 40], "at": [0, 70]}}})", "", false},
      {"three pieces", R"({"size": [300, 90], "parts": {"i1": {"size": [80, 40], "at": [8, 25]},
         "i2": {"size": [80, 40], "at": [100, 25]}, "i3": {"size": [80, 40], "at": [200, 25]}}})", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SourceDoc own = {{"symbols", {{"in3_mc", SourceDoc::parse(c.clip)}}}};
    SourceDoc game = own;
    stackGivenPieces(own, game, std::string(c.grown).empty() ? std::set<std::string>{} : std::set<std::string>{c.grown});
    if (!c.stacked) {
      EXPECT_EQ(game, own);
      continue;
    }
    const SourceDoc& clip = game["symbols"]["in3_mc"];
    const double w = clip["size"][0].get<double>(), h = clip["size"][1].get<double>();
    std::vector<platform::Rect> pieces;
    for (const auto& [name, part] : clip["parts"].items())
      pieces.push_back({part["at"][0].get<double>(), part["at"][1].get<double>(), part["size"][0].get<double>(),
                        part["size"][1].get<double>()});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_GE(pieces[1].y, pieces[0].y + pieces[0].height) << "not one under the other";
    for (const platform::Rect& r : pieces) {
      EXPECT_NEAR(r.x + r.width / 2, w / 2, 1) << "not centred across";
      EXPECT_TRUE(r.y >= 0 && r.y + r.height <= h) << "off the clip";
    }
    // Laid out, the window keeps them.
    SourceDoc symbols = game["symbols"];
    symbols["gameMc"] = SourceDoc::parse(R"({"screens": {"iner3": {"parts": {"in3_mc": {"symbol": "in3_mc"}}}}})");
    layOutWindow(symbols, "iner3", symbols["gameMc"]["screens"]["iner3"], {}, Origin());
    EXPECT_EQ(symbols["in3_mc"], clip);
  }
}

// A window whose room holds only the level's own clip, placed near its top,
// has it where the window's layout would put it, set in the game: laid
// out, it stays there. Where more lies in the room, or a later stage grows
// the clip, the level's place is left to the layout.
TEST(WindowLayout, LevelsLoneClipIsCentredInTheGame) {
  struct Case {
    const char* what;
    const char* parts;  // the level's parts of window iner3
    bool paper;         // the window holds a paper of pieces
    const char* grown;
    bool moved;
  } cases[] = {
      {"its clip alone", R"({"heldItem": null, "in3_mc": {"size": [160, 40], "at": [118, 80], "scale": 2.5}})", false,
       "", true},
      {"its clip off to one side", R"({"heldItem": null, "in3_mc": {"size": [200, 120], "at": [40, 60], "scale": 1.5}})",
       false, "", true},
      {"a clip of a symbol", R"({"heldItem": null, "in3_mc": {"symbol": "pieces", "at": [92, 80], "scale": 1.5}})",
       false, "", true},
      {"the held item still drawn", R"({"in3_mc": {"size": [160, 40], "at": [118, 80]}})", false, "", false},
      {"a paper of pieces beside it", R"({"heldItem": null, "in3_mc": {"size": [160, 40], "at": [118, 80]}})", true, "",
       false},
      {"more of its own in the room",
       R"({"heldItem": null, "in3_mc": {"size": [160, 40], "at": [118, 80]}, "note": {"size": [60, 30]}})", false, "",
       false},
      {"a row to come under it", R"({"heldItem": null, "in3_mc": {"size": [160, 40], "at": [118, 80]}})", false,
       "in3_mc", false},
      {"the symbol it shows grows a row", R"({"heldItem": null, "in3_mc": {"symbol": "pieces", "at": [92, 80]}})",
       false, "pieces", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SourceDoc own = {{"symbols",
                            {{"gameMc", {{"screens", {{"iner3", {{"parts", SourceDoc::parse(c.parts)}}}}}}},
                             {"pieces", SourceDoc::parse(R"({"size": [300, 90], "shape": "rect"})")}}}};
    WindowPlaces windows;
    if (c.paper) windows.papers["iner3"] = {kPiecesPaper, {"i1"}};
    SourceDoc game = own;
    centreLoneClips(own, game, windows, std::string(c.grown).empty() ? std::set<std::string>{} : std::set<std::string>{c.grown});
    if (!c.moved) {
      EXPECT_EQ(game, own);
      EXPECT_TRUE(windows.centred.empty());
      continue;
    }
    // The layout of the window as drawn, with the level's art laid over as it was...
    auto laidOut = [&](const SourceDoc& level, const WindowPlaces& places) {
      SourceDoc symbols = SourceDoc::parse(R"({"gameMc": {"screens": {"iner3": {"parts": {
          "screenTitle": {"kind": "text", "text": "A closer look", "at": [8, 7], "size": [540, 22]},
          "heldItem": {"size": [120, 60], "shape": "rect"}}}}}})");
      symbols.merge_patch(level["symbols"]);
      layOutWindow(symbols, "iner3", symbols["gameMc"]["screens"]["iner3"], {}, Origin(), places);
      return symbols["gameMc"]["screens"]["iner3"]["parts"]["in3_mc"]["at"];
    };
    // ... puts the clip where the game now has it, and keeps it there.
    const SourceDoc& at = game["symbols"]["gameMc"]["screens"]["iner3"]["parts"]["in3_mc"]["at"];
    EXPECT_NE(at, own["symbols"]["gameMc"]["screens"]["iner3"]["parts"]["in3_mc"]["at"]);
    EXPECT_EQ(windows.centred, std::set<std::string>{"iner3"});
    EXPECT_EQ(laidOut(own, WindowPlaces()), at);
    EXPECT_EQ(laidOut(game, windows), at);
  }
}

// A window laid out before the merge, on its screen and clip as laidWindows
// gives them, its places given to the drawing and the level's art: laid
// over, the game is as the layout after the merge left it, keys in the same
// order, and that layout finds nothing more to write. A value a stage after
// the merge changes is named.
TEST(WindowLayout, LaidOutBeforeTheMergeAsTheLayoutAfterItWould) {
  const SourceDoc drawn = SourceDoc::parse(R"({"gameMc": {"screens": {"iner5": {"parts": {
      "screenTitle": {"kind": "text", "text": "A closer look", "at": [8, 7], "size": [540, 22]},
      "in5_mc": {"symbol": "in5_mc"}}}}},
    "in5_mc": {"size": [200, 120], "frames": 2, "parts": {
      "lid": {"size": [60, 40], "shape": "rect"}, "knob": {"symbol": "knob", "on": 2},
      "latch": {"at": [150, 90], "size": [20, 10], "shape": "rect"}}},
    "knob": {"size": [20, 20], "shape": "rect"}})");
  struct Case {
    const char* what;
    const char* own;  // the level's art
  } cases[] = {
      {"as drawn", R"({})"},
      {"a part of the level's own placed",
       R"({"symbols": {"in5_mc": {"parts": {"tag": {"kind": "text", "text": "Shut", "size": [80, 20], "at": [10, 90]}}}}})"},
      {"a loose part of the level's own", R"({"symbols": {"in5_mc": {"parts": {"hinge": {"size": [30, 30], "shape": "rect"}}}}})"},
      {"a key of the level's own on a loose part", R"({"symbols": {"in5_mc": {"parts": {"lid": {"fill": "#806040"}}}}})"},
      {"the level's art moving the clip",
       R"({"symbols": {"gameMc": {"screens": {"iner5": {"parts": {"in5_mc": {"at": [40, 60]}}}}}}})"},
      {"the level's art sizing what the clip draws", R"({"symbols": {"knob": {"size": [30, 30]}}})"},
      {"the level's art taking a place away", R"({"symbols": {"in5_mc": {"parts": {"latch": {"at": null}}}}})"},
      // The window shows its clip: no picture of what is held beside it.
      {"a picture of what is held the level's art adds",
       R"({"symbols": {"gameMc": {"screens": {"iner5": {"parts": {"heldItem": {"size": [120, 60], "shape": "rect"}}}}}}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SourceDoc own = SourceDoc::parse(c.own);
    const Origin origin = Origin::read(own);
    const SourceDoc ownSymbols = own.value("symbols", SourceDoc::object());
    // Laid over, then laid out on the whole game.
    SourceDoc after = drawn;
    after.merge_patch(ownSymbols);
    const SourceDoc merged = after;
    layOutWindows(after, {}, origin);
    ASSERT_NE(after, merged) << "the layout places something";
    // Laid out on the screens laidScreens gives, then written back: the same places.
    SourceDoc drawing = drawn;
    drawing.merge_patch(ownSymbols);
    SourceDoc laid = laidWindows(drawing, ClueWords());
    const SourceDoc before = laid;
    layOutWindows(laid, {}, origin);
    giveLaid(before, laid, drawing);
    EXPECT_EQ(drawing.dump(), after.dump());
    EXPECT_EQ(unlikeLaid(drawing, {}, origin, {}), std::vector<std::string>());
  }
  // A stage after the merge that moves the clip or rebuilds a part: the
  // layout would write it again.
  const std::vector<level_art_test::ChangeAfter> changes = {
      {"the clip moved", "gameMc/screens/iner5/parts/in5_mc/at/1",
       [](SourceDoc& g) { g["gameMc"]["screens"]["iner5"]["parts"]["in5_mc"]["at"][1] = 40; }},
      {"a part drawn again without its place", "in5_mc/parts/lid/at",
       [](SourceDoc& g) { g["in5_mc"]["parts"]["lid"].erase("at"); }},
  };
  SourceDoc game = drawn;
  layOutWindows(game, {}, Origin());
  level_art_test::expectEachNamed(game, changes,
                                  [&](const SourceDoc& changed) { return unlikeLaid(changed, {}, Origin(), {}); });
}

}  // namespace
