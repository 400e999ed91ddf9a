// What a scene's copy of a close-up a tap opens says on each frame: what a
// tap does, then what came of it, with the thing inside and once it is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/layout.h"
#include "art/source.h"
#include "level_art/clip_art.h"
#include "level_art/layout.h"
#include "level_art/room.h"
#include "level_art/thing_parts.h"
#include "tests/support/level_art.h"

namespace {

using art::SourceDoc;
using namespace level_art;

SourceDoc tag(SourceDoc on) {
  SourceDoc t = {{"kind", "text"}, {"text", "Chest"}, {"size", {152, 38}}, {"textSize", 26}, {"at", {8, 72}}};
  if (!on.is_null()) t["on"] = std::move(on);
  return t;
}
SourceDoc card(const std::string& name, int on) {
  return {{"size", {48, 34}}, {"shape", "rect"}, {"label", "Take"}, {"captions", {name}}, {"on", on}, {"at", {60, 19}}};
}
SourceDoc clip(SourceDoc parts) {
  return {{"shape", "rect"}, {"fill", "#6e5c42"}, {"frames", 4}, {"size", {168, 112}},
          {"labels", {{{"name", "a1"}, {"frame", 2}}}}, {"parts", std::move(parts)}};
}

// The words frame f shows in drawing order, the parts' own and those they hold; a part
// `taken` is hidden, as the runtime hides a thing taken.
std::string said(const SourceDoc& sym, int f, const std::string& taken = "") {
  std::string out;
  for (const auto& [name, part] : sym["parts"].items()) {
    if (name == taken || !shownOn(part, f)) continue;
    if (part.value("kind", "") == "text") out += (out.empty() ? "" : " | ") + part["text"].get<std::string>();
    if (part.contains("parts"))
      for (const auto& [n, p] : part["parts"].items())
        if (p.value("kind", "") == "text") out += (out.empty() ? "" : " | ") + p["text"].get<std::string>();
  }
  return out;
}

TEST(TapCopyWords, EachFrameSaysOneThingOfWhatATapDidAndWhatIsInside) {
  struct Case {
    const char* what;
    SourceDoc parts;
    bool tapped;                     // its words are the tap's (it has a tag)
    std::vector<std::string> frames; // frames 1 to 4
    std::string taken;               // frame 4 once `card` is taken
  };
  const Case cases[] = {
      {"a card inside", {{"obj13", card("Key", 4)}, {"clipTag", tag(SourceDoc())}}, true,
       {"Tap to open", "Opened", "Opened", "Empty | Key inside"}, "Empty"},
      // The copy does not grow for the words, which would lay its room out
      // again: a name too long for "inside" says it alone, one too long
      // for the copy leaves "Opened".
      {"a longer name inside", {{"obj13", card("Candle", 4)}, {"clipTag", tag(SourceDoc())}}, true,
       {"Tap to open", "Opened", "Opened", "Empty | Candle"}, "Empty"},
      {"a long name inside", {{"obj13", card("Torn CluePaper Piece", 4)}, {"clipTag", tag(SourceDoc())}}, true,
       {"Tap to open", "Opened", "Opened", "Opened"}, ""},
      {"nothing inside", {{"clipTag", tag(SourceDoc())}}, true, {"Tap to open", "Opened", "Opened", "Opened"}, ""},
      // Two cards: no one name says what is inside.
      {"two cards", {{"obj1", card("Key", 4)}, {"obj2", card("Rope", 4)}, {"clipTag", tag(SourceDoc())}}, true,
       {"Tap to open", "Opened", "Opened", "Opened"}, ""},
      // Its own caption says it is shut on the first frame: once open, its tag says nothing, not "Tap to open".
      {"shut said alone", {{"clipTag", tag(SourceDoc::array({2, 4}))}}, true, {"", "Opened", "Opened", "Opened"}, ""},
      // A frame whose caption says it is open says it once; the others say "Opened" beside their own.
      {"shut said alone, then what came of it",
       {{"clipCaption1", {{"kind", "text"}, {"text", "Sealed jar"}, {"on", {1, 1}}}},
        {"clipCaption3", {{"kind", "text"}, {"text", "Opened"}, {"on", {3, 3}}}},
        {"clipCaption4", {{"kind", "text"}, {"text", "Bowls: 1 3"}, {"on", {4, 4}}}},
        {"clipTag", tag(SourceDoc::array({2, 4}))}},
       true, {"Sealed jar", "Opened", "Opened | ", "Bowls: 1 3 |  | Opened"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SourceDoc sym = clip(c.parts);
    const SourceDoc before = sym;
    EXPECT_EQ(tapCopyWords(sym), c.tapped);
    if (!c.tapped) {
      EXPECT_EQ(sym, before);
    }
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(said(sym, f), c.frames[static_cast<size_t>(f - 1)]) << "frame " << f;
    if (!c.taken.empty()) {
      EXPECT_EQ(said(sym, 4, "obj13"), c.taken);
    }
    // What it draws where the tag was is meant to lie there.
    const art::BuildOutput built = art::compileSourceDoc({{"symbols", {{"zm1_mc", sym}}}}, {});
    EXPECT_TRUE(built.errors.empty()) << built.errors.front();
    for (const std::string& w : built.warnings) EXPECT_EQ(w.find("clipTag"), std::string::npos) << w;
  }
}

TEST(TapCopyWords, TheThingInsideHidesEmptyUntilItIsTaken) {
  SourceDoc sym = clip({{"obj13", card("Candle", 4)}, {"clipTag", tag(SourceDoc())}});
  ASSERT_TRUE(tapCopyWords(sym));
  const SourceDoc& held = sym["parts"]["obj13"];
  const SourceDoc& empty = sym["parts"]["clipEmpty"];
  // Laid on the same box, opaque, and said to lie there.
  EXPECT_EQ(held["at"], empty["at"]);
  EXPECT_GE(held["size"][0].get<double>(), empty["size"][0].get<double>());
  EXPECT_GE(held["size"][1].get<double>(), empty["size"][1].get<double>());
  EXPECT_EQ(held.value("fill", ""), sym["fill"].get<std::string>());
  EXPECT_EQ(held.value("line", ""), sym["fill"].get<std::string>());
  // Drawn after "Empty", so over it.
  std::vector<std::string> order;
  for (const auto& [name, part] : sym["parts"].items()) order.push_back(name);
  EXPECT_LT(std::find(order.begin(), order.end(), "clipEmpty"), std::find(order.begin(), order.end(), "obj13"));
  EXPECT_EQ(held.value("overlaps", ""), "clipEmpty");
  EXPECT_FALSE(held.contains("label"));
  // The clip is wide enough for the longest words.
  EXPECT_GE(sym["size"][0].get<double>(), held["size"][0].get<double>() + 16);
}

// A close-up done with its keys still shows them and what it hands out on
// its last frame, and its name with them: nothing shown then meets the
// name or leaves the box. Beside its things, the box is the size it is on
// its other frames; where its tag's row has no room for both, the box grows
// by a row, its things above it and its name in it on its last frame.
TEST(ClipSymbol, ACloseUpKeepsItsNameBesideWhatItHandsOut) {
  struct Case {
    const char* what;
    const char* form;
    int dials, buttons;
    std::vector<std::string> fills;  // each filled with a Bone
    const char* fillsOn;             // the frames a fill's slots show, "" for the form's own
    std::vector<std::string> cards;
    const char* name;  // the part that names it on its last frame; "" for none
    const char* tag = "";  // the name its spot gives it, "" for its form's
    int rows = 0;          // the rows of cards its box grows by
  };
  const Case cases[] = {
      {"a row of buttons and a card", "sequence", 0, 8, {}, "", {"Pumpkin"}, "clipName"},
      {"buttons in two rows and a card", "sequence", 0, 14, {}, "", {"Brush"}, "clipName"},
      {"a fill's slots, filled, and a card", "fill", 0, 0, {"i1", "i2"}, "1..", {"Paper"}, "clipName"},
      {"dials and a card: the opened lock's name in its top row", "lock", 3, 0, {}, "", {"Key"}, "clipName"},
      // Its tag's row has no room for its name beside them.
      {"a button and two cards, the box no wider than they are", "sequence", 0, 1, {}, "", {"Rope", "Key"}, "clipName",
       "", 1},
      {"three buttons and a long name", "sequence", 0, 3, {}, "", {"Lantern"}, "clipName", "Levers", 1},
      {"a fill's slots, filled, and a card too wide beside its name", "fill", 0, 0, {"i1", "i2"}, "1..",
       {"Puzzle Piece"}, "clipName", "Stone tablet", 1},
      {"four cards under a row of buttons", "sequence", 0, 4, {}, "", {"Rope", "Key", "Hat", "Coin"}, "clipName",
       "Music box", 1},
      // Its last frame holds only the card: the copies' plan names it.
      {"a fill whose slots leave its last frame", "fill", 0, 0, {"i1", "i2"}, "", {"Paper"}, ""},
      // Its room's copy, cut to its things, has its card beside its two
      // buttons: a name beside them would take it a row lower, and the
      // room with it; the copy drops a name in the tag's row, so it goes there.
      {"two buttons, a card beside them on its copy", "sequence", 0, 2, {}, "", {"Hat"}, "clipName", "Organ", 1},
  };
  const level_runtime::LevelData d;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SourceDoc forms = SourceDoc::object();
    if (*c.fillsOn) forms["fill"]["partsOn"] = c.fillsOn;
    DrawnClip drawn;
    drawn.fills = c.fills;
    for (const std::string& f : c.fills) drawn.fillItems[f] = "Bone";
    drawn.form = c.form;
    drawn.dials = c.dials;
    drawn.dialFrames = c.dials ? 4 : 0;
    drawn.buttons = c.buttons;
    for (size_t i = 0; i < c.cards.size(); ++i) {
      drawn.items.push_back({"obj" + std::to_string(i + 1), static_cast<int>(i + 1)});
      drawn.takes.push_back({c.cards[i], c.cards[i], std::max(48.0, art::textWidth(c.cards[i]) + 8)});
    }
    if (c.dials || c.buttons) drawn.keySide = 38, drawn.markPx = 26;
    Names names;
    if (*c.tag) names.tags["zm5_mc"] = c.tag;
    const SourceDoc sym = clipSymbol(d, forms, "zm5_mc", drawn, {}, names);
    const int frames = sym["frames"].get<int>();
    const SourceDoc& parts = sym["parts"];
    ASSERT_TRUE(parts.contains("clipTag"));
    if (!*c.name) {
      EXPECT_FALSE(parts.contains("clipName"));
      continue;
    }
    ASSERT_TRUE(parts.contains(c.name));
    EXPECT_EQ(parts[c.name]["text"], parts["clipTag"]["text"]);
    EXPECT_TRUE(shownOn(parts[c.name], frames));
    if (c.rows) {
      // A row as tall as a card and its gap, its name at its foot: a copy drops it with the tag.
      EXPECT_EQ(sym["size"][1].get<int>(), clipSize(drawn).second + c.rows * 42);
      EXPECT_EQ(parts[c.name]["at"][1].get<double>() + parts[c.name]["size"][1].get<double>() + 2,
                sym["size"][1].get<double>());
      EXPECT_EQ(spanOf(parts[c.name], frames), (std::pair{frames, frames}));
    } else {
      EXPECT_EQ(sym["size"][1].get<int>(), clipSize(drawn).second) << "the box grew for its name";
    }
    // The tag where it was, under its keys, on the frames before.
    EXPECT_EQ(spanOf(parts["clipTag"], frames), (std::pair{1, frames - 1}));
    EXPECT_EQ(parts["clipTag"]["at"][1].get<double>() + parts["clipTag"]["size"][1].get<double>() + 2,
              clipSize(drawn).second);
    // The runtime still presses a done row's buttons.
    for (int i = 1; i <= c.buttons; ++i) EXPECT_TRUE(shownOn(parts["q" + std::to_string(i)], frames)) << i;
    SourceDoc symbols = {{"zm5_mc", sym}};
    const art::Placement p = art::placeParts(symbols, "zm5_mc");
    ASSERT_TRUE(p.placed());
    const auto named = std::find_if(p.parts.begin(), p.parts.end(), [&](const auto& it) { return it.name == c.name; });
    ASSERT_NE(named, p.parts.end());
    const platform::Rect r = art::placedBox(*named);
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= sym["size"][0].get<double>() &&
                r.y + r.height <= sym["size"][1].get<double>())
        << "its name leaves its box";
    for (const auto& it : p.parts)
      if (it.name != c.name && it.first <= frames && frames <= it.last) {
        EXPECT_FALSE(art::placedBox(it).intersects(r)) << it.name << " meets its name";
      }
  }
}

// A close-up's cards are grown for the scale its size gives it on its
// screen, the clip with them, as far as the room draws its row of cards.
TEST(ClipSymbol, ACloseUpsCardsAreSizedForTheScaleItIsDrawnAt) {
  struct Case {
    const char* what;
    const char* form;
    int dials;
    std::vector<std::string> cards;
    const char* tag;  // the name its spot gives it, "" for its form's
    std::optional<double> below;  // its check button's height under it
    bool grows, tall;  // its cards grown; kCardOnScreen tall on its screen
  };
  const Case cases[] = {
      {"a narrow clip drawn large: its card as it is", "tap", 0, {"Key"}, "", std::nullopt, false, true},
      {"a clip its long name makes wide", "tap", 0, {"Shovel"}, "The old shed door at the back", std::nullopt, true,
       true},
      {"a wide lock, its check button under it", "lock", 5, {"Shovel", "Rope"}, "The five dial lock of the shed door",
       40.0, true, true},
      // Only as far as their row fills it: wider, it would be drawn smaller by as much.
      {"four long names: their row sets its width", "tap", 0, {"Stick With Cotton", "Candle", "Rope", "Bone"}, "",
       std::nullopt, true, false},
  };
  const level_runtime::LevelData d;
  const SourceDoc forms = SourceDoc::object();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawnClip drawn;
    drawn.form = c.form;
    drawn.dials = c.dials;
    drawn.dialFrames = c.dials ? 4 : 0;
    if (c.dials) drawn.keySide = 38, drawn.markPx = 26;
    for (size_t i = 0; i < c.cards.size(); ++i) {
      drawn.items.push_back({"obj" + std::to_string(i + 1), static_cast<int>(i + 1)});
      drawn.takes.push_back({c.cards[i], c.cards[i], std::max(48.0, art::textWidth(c.cards[i]) + 8)});
    }
    Names names;
    if (*c.tag) names.tags["zm5_mc"] = c.tag;
    auto draw = [&](const DrawnClip& sized) { return clipSymbol(d, forms, "zm5_mc", sized, {}, names); };
    const double least = draw(drawn)["size"][0].get<double>();
    const SourceDoc sym = withCardsSized(drawn, draw, c.below);
    EXPECT_EQ(drawn.cardGrow > 1, c.grows) << drawn.cardGrow;
    const double w = sym["size"][0].get<double>(), h = sym["size"][1].get<double>();
    EXPECT_EQ(h, clipSize(drawn).second) << "the box as tall as its grown cards need";
    EXPECT_LE(w, std::max(least, 0.8 * kRoomW)) << "its row of cards wider than the room draws";
    const double scale = screenThingScale(w, h, c.below);
    for (size_t i = 0; i < c.cards.size(); ++i) {
      const SourceDoc& card = sym["parts"]["obj" + std::to_string(i + 1)];
      const double onScreen = card["size"][1].get<double>() * scale;
      if (c.tall) {
        EXPECT_GE(onScreen, kCardOnScreen) << c.cards[i];
      }
      if (!c.grows) {
        EXPECT_EQ(card["size"][1].get<double>(), 34) << c.cards[i];
      }
    }
    // Its cards still lie clear of each other and of its keys and name.
    SourceDoc symbols = {{"zm5_mc", sym}};
    EXPECT_TRUE(art::placeParts(symbols, "zm5_mc").placed());
  }
}

// On every close-up of every level a card to take is at least kCardLeast
// tall on screen, whatever scale its clip's size draws the clip at: on a
// wide door drawn at 1 its card was half as tall as on a narrow frame.
TEST(ClipSymbol, TheLevelsCardsToTakeAreNeverDrawnSmallOnACloseUp) {
  // Beside buttons, which lie in the middle of the room the tag leaves
  // before the last frame: taller cards would leave them off the middle.
  const std::set<std::pair<int, std::string>> besideButtons = {
      {1, "zoom5"},   {1, "zoom41"},  {9, "zoom37"},  {10, "zoom30"}, {13, "zoom27"}, {14, "zoom4"},
      {14, "zoom39"}, {16, "zoom28"}, {22, "zoom32"}, {28, "zoom39"}, {30, "zoom11"}, {31, "zoom15"}};
  for (int n = 1; n <= 31; ++n) {
    auto package = testing_support::builtLevelPackage(n);
    ASSERT_TRUE(package.contents) << n;
    const SourceDoc& symbols = package.source["symbols"];
    for (const auto& [label, screen] : symbols["gameMc"]["screens"].items()) {
      if (!isCloseUpScreen(label) || label == "zoom61" || label == "zoom62" || !screen.contains("parts") ||
          besideButtons.count({n, label}))
        continue;
      for (const auto& [name, part] : screen["parts"].items()) {
        if (!part.is_object()) continue;
        const double scale = part.value("scale", 1.0);
        auto check = [&, &label = label](const std::string& at, const SourceDoc& card) {
          if (!card.is_object() || card.value("label", std::string()) != "Take" || !card.contains("size")) return;
          EXPECT_GE(card["size"][1].get<double>() * scale, kCardLeast)
              << "level " << n << " " << label << ": " << at << " " << card.value("captions", SourceDoc()).dump();
        };
        check(name, part);
        const auto sym = part.contains("symbol") ? symbols.find(part["symbol"].get<std::string>()) : symbols.end();
        if (sym == symbols.end() || !sym->contains("parts") || !(*sym)["parts"].is_object()) continue;
        for (const auto& [inner, card] : (*sym)["parts"].items()) check(name + "/" + inner, card);
      }
    }
  }
}

}  // namespace
