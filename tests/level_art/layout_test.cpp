// A window's things are laid out at the sizes the art compiler gives them,
// and what the room holds lies in its middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/layout.h"
#include "art/source.h"
#include "level_art/layout.h"
#include "level_art/room.h"

namespace {

using art::SourceDoc;
using namespace level_art;

struct Case {
  const char* what;
  const char* symbols;  // gameMc's window iner3 and what it draws
  std::vector<std::string> things;  // the window's things to find laid out
};

TEST(WindowLayout, ThingsLieApartInTheMiddleAtTheirRealSizes) {
  const Case cases[] = {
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
  for (const Case& c : cases) {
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

}  // namespace
