// What the window stage decides, read from its typed result: a note's title,
// a window's drop cue, tap cue, outcome line and stand-in, and the writer
// that puts them in the document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_art/clue_texts.h"
#include "level_art/window_words.h"
#include "tests/support/level_art.h"

namespace {

using namespace level_art;
using J = art::SourceDoc;
using Why = WindowWords::Why;

// A level with one window, iner5, looking at `held` ("A closer look: held"),
// its clip in5_mc placed there.
J oneWindow(const J& clip, const std::string& held = "Box", const J& copy = J{{"symbol", "in5_mc"}}) {
  J symbols = J::object();
  symbols["gameMc"]["screens"]["iner5"]["parts"]["screenTitle"] = {{"text", "A closer look: " + held}};
  symbols["gameMc"]["screens"]["iner5"]["parts"]["in5_mc"] = copy;
  symbols["in5_mc"] = clip;
  return symbols;
}

// The last value set at `at`'s key and entry of one part ("" for the clip).
const WindowWords::Edit* lastAt(const WindowWords& w, const std::string& part, const std::string& key,
                                const std::string& entry = "") {
  const WindowWords::Edit* out = nullptr;
  const std::vector<std::string> path = part.empty() ? std::vector<std::string>{} : std::vector<std::string>{part};
  for (const auto& e : w.edits)
    if (e.at.symbol == "in5_mc" && e.at.parts == path && e.at.key == key && e.at.entry == entry) out = &e;
  return out;
}

TEST(WindowWords, ANoteTitledWithItsCodeTakesTheNameOfWhatTheWindowLooksAt) {
  struct {
    const char* what;
    std::string screen, title, label, caption;
    const char* want;  // nullptr: left as it is
  } cases[] = {
      {"code in both", "iner2", "A closer look: Box, for the Drums", "4 2 7", "Code: 4 2 7", "Box, for the Drums"},
      {"no band", "zoom9", "", "4 2 7", "4 2 7 ", "A note"},
      {"title already the thing", "iner2", "A closer look: Code", "Code", "Code: 4 2 7", nullptr},
      {"words apart", "iner2", "A closer look: Box", "Old map", "4 2 7", nullptr},
      {"a room's spot", "main2", "", "4 2 7", "4 2 7", nullptr},
  };
  for (const auto& c : cases) {
    J symbols = J::object();
    J& parts = symbols["gameMc"]["screens"][c.screen]["parts"];
    if (!c.title.empty()) parts["screenTitle"] = {{"text", c.title}};
    parts["note"] = {{"label", c.label}, {"captions", {c.caption}}};
    const WindowWords w = windowWords(symbols, {}, Origin());
    const auto titled = w.made(Why::NoteTitle);
    if (!c.want) {
      EXPECT_TRUE(titled.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(titled.size(), 1u) << c.what;
    EXPECT_EQ(titled[0]->at.pointer().to_string(), "/symbols/gameMc/screens/" + c.screen + "/parts/note/label") << c.what;
    EXPECT_EQ(titled[0]->value, c.want) << c.what;
    // Decided, not written.
    EXPECT_EQ(symbols["gameMc"]["screens"][c.screen]["parts"]["note"]["label"], c.label) << c.what;
  }
}

// A window the player drops something on: the cue goes where the words say
// what to drop already, else it is a row under the window's things.
TEST(WindowWords, ADropCueGoesWhereTheWordsSayWhatToDropElseTakesARowOfItsOwn) {
  const J cue = {{"kind", "text"}, {"text", "Drop the Key on it"}, {"align", "centre"}, {"on", 1}};
  const J lid = {{"size", {60, 40}}, {"shape", "rect"}, {"at", {70, 20}}};
  struct {
    const char* what;
    J captions;
    J tag;  // null: none
    bool gone;
  } cases[] = {
      {"nothing says it", J::array({"", "Opened"}), J(), false},
      {"the first caption", J::array({"Drop a Key here", ""}), J(), true},
      {"the tag", J::array({"", ""}), J{{"kind", "text"}, {"text", "Use the Key"}}, true},
      {"a tag that only names", J::array({"", ""}), J{{"kind", "text"}, {"text", "Lid"}, {"on", 1}}, false},
  };
  for (const auto& c : cases) {
    J parts = {{"lid", lid}, {"dropCue", cue}};
    if (!c.tag.is_null()) parts["clipTag"] = c.tag;
    const J symbols = oneWindow({{"frames", 2}, {"size", {200, 100}}, {"captions", c.captions}, {"parts", parts}});
    const WindowWords w = windowWords(symbols, {{"in5_mc", "The Box is open"}}, Origin());
    const auto said = w.made(Why::CueSaid);
    EXPECT_EQ(said.size(), c.gone ? 1u : 0u) << c.what;
    EXPECT_EQ(w.now("in5_mc")["parts"].contains("dropCue"), !c.gone) << c.what;
    if (c.gone) continue;
    const auto* at = lastAt(w, "dropCue", "at");
    ASSERT_NE(at, nullptr) << c.what;
    EXPECT_EQ(at->why, Why::CueRow) << c.what;
    EXPECT_EQ(at->value, J({8, 100})) << c.what;  // under the things, before the window grew
    // The outcome line takes the cue's row once the cue is gone.
    EXPECT_EQ(w.now("in5_mc")["parts"]["doneLine"]["at"][1], 100) << c.what;
    EXPECT_EQ(w.now("in5_mc")["parts"]["doneLine"]["text"], "The Box is open") << c.what;
  }
}

// A window that moves on with a tap says so on its first frame, unless its
// words there say what moves it on; "read" where its last frame gives a code.
TEST(WindowWords, AWindowOpenedWithATapSaysSoUnlessItsWordsSayWhatMovesItOn) {
  struct {
    const char* what;
    J captions;
    J parts;
    const char* want;  // nullptr: no tap cue
  } cases[] = {
      {"no words", J::array({"", "A lid"}), J::object(), "Tap it to open it"},
      {"a code inside", J::array({"", "4 2 7"}), J::object(), "Tap it to read it"},
      {"a caption of its own", J::array({"A chest", "A lid"}), J::object(), "A chest: tap it to open it"},
      {"told to find", J::array({"", "A lid"}),
       J{{"say", {{"kind", "text"}, {"text", "Find all five Skulls"}, {"on", 1}}}}, nullptr},
      {"its caption tells", J::array({"Use the Key", "A lid"}), J::object(), nullptr},
  };
  for (const auto& c : cases) {
    J clip = {{"frames", 2}, {"size", {200, 100}}, {"captions", c.captions}, {"parts", c.parts}};
    const WindowWords w = windowWords(oneWindow(clip), {}, Origin());
    const auto cue = w.made(Why::TapCue);
    if (!c.want) {
      EXPECT_TRUE(cue.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(cue.size(), 1u) << c.what;
    EXPECT_EQ(cue[0]->at.pointer().to_string(), "/symbols/in5_mc/captions/0") << c.what;
    EXPECT_EQ(cue[0]->value, c.want) << c.what;
  }
}

// A window the tables open with a tap says so on its first frame, by the
// name its caption leads with, else by the thing it looks at.
TEST(WindowWords, AWindowATapOpensSaysSoByItsName) {
  struct {
    const char* what;
    std::string first, held;
    const char* want;
  } cases[] = {
      {"its caption names it", "Book: shut", "", "Book: tap to open"},
      {"a caption that says tap gives way to the held thing", "Tap it", "Diary", "Diary: tap to open"},
      {"nothing to name it by", "Tap it", "", "Tap to open"},
      {"a plain caption is the name", "Chest", "Diary", "Chest: tap to open"},
  };
  for (const auto& c : cases) {
    const J symbols = {{"in4_mc", {{"captions", {c.first, "Open"}}}}};
    const WindowWords w = windowWords(symbols, {}, Origin(), {{"in4_mc", c.held}});
    const auto cue = w.made(Why::TapOpened);
    ASSERT_EQ(cue.size(), 1u) << c.what;
    EXPECT_EQ(cue[0]->at.pointer().to_string(), "/symbols/in4_mc/captions/0") << c.what;
    EXPECT_EQ(cue[0]->value, c.want) << c.what;
  }
  // A clip with one frame has nothing to open to.
  const J one = {{"in4_mc", {{"captions", {"Book"}}}}};
  EXPECT_TRUE(windowWords(one, {}, Origin(), {{"in4_mc", ""}}).made(Why::TapOpened).empty());
}

// Words the window's screen gives its copy are the clip's own, and the
// later decisions read them from there: the tap cue leads with the copy's
// caption, not the clip's.
TEST(WindowWords, WordsGivenToTheScreensCopyAreTheClipsOwnForWhatFollows) {
  const J copy = {{"symbol", "in5_mc"}, {"captions", {"A chest", "A lid"}}};
  const J symbols = oneWindow({{"frames", 2}, {"size", {200, 100}}, {"captions", {"", ""}}}, "Box", copy);
  const WindowWords w = windowWords(symbols, {}, Origin());
  ASSERT_EQ(w.made(Why::ScreenWords).size(), 2u);  // set on the clip, gone from the copy
  EXPECT_FALSE(w.now("gameMc")["screens"]["iner5"]["parts"]["in5_mc"].contains("captions"));
  const auto cue = w.made(Why::TapCue);
  ASSERT_EQ(cue.size(), 1u);
  EXPECT_EQ(cue[0]->value, "A chest: tap it to open it");
}

// The windows the stage finishes, each as it leaves it, for the builder
// to lay in before the merge: not one whose screen's copy it changes too
// (the clip alone is laid in), nor a clip of the level's own (the builder
// draws none).
TEST(WindowWords, AWindowIsFinishedWhereTheStageChangesOnlyItsClip) {
  const J clip = {{"size", {280, 120}}, {"label", "Box"},
                  {"parts", {{"lid", {{"size", {60, 40}}, {"shape", "rect"}, {"at", {70, 20}}}}}}};
  struct {
    const char* what;
    J copy;
    J own;  // the level's art
    bool finished;
  } cases[] = {
      {"a title over its things", {{"symbol", "in5_mc"}}, J::object(), true},
      {"words its screen's copy gives", {{"symbol", "in5_mc"}, {"label", "Lid"}}, J::object(), false},
      {"the level's own clip", {{"symbol", "in5_mc"}}, {{"symbols", {{"in5_mc", {{"new", true}}}}}}, false},
  };
  for (const auto& c : cases) {
    const J symbols = oneWindow(clip, "Box", c.copy);
    const Origin origin = Origin::read(c.own);
    const auto done = finishedWindows(symbols, WindowCues(), origin);
    ASSERT_EQ(done.count("in5_mc"), c.finished ? 1u : 0u) << c.what;
    EXPECT_EQ(symbols["in5_mc"], clip) << c.what << ": decided, not written";
    if (!c.finished) continue;
    const J& made = done.at("in5_mc");
    EXPECT_EQ(made, windowWords(symbols, {}, origin).now("in5_mc")) << c.what;
    EXPECT_EQ(made["label"], "") << c.what;
    EXPECT_TRUE(made["parts"].contains("titleLine")) << c.what;
    EXPECT_EQ(made["parts"]["lid"]["at"][1], 48) << c.what;
  }
}

// A window is finished on its own clip with what the level's art gives it
// and what the clue stage writes on it laid over the drawing, before the
// merge: as the stage finishes it on the whole merged document. A part the
// art adds below its things moves the outcome line; a clue line or a
// named caption says what came of it, so no outcome line is drawn.
TEST(WindowWords, AWindowIsFinishedOnItsClipWithTheLevelsArtAndTheClueWordsLaidOver) {
  const J drawn = oneWindow({{"frames", 2}, {"size", {200, 80}}, {"captions", {"", ""}},
                             {"parts", {{"lid", {{"size", {60, 40}}, {"shape", "rect"}, {"at", {70, 20}}, {"on", 1}}}}}});
  const J obj = {{"size", {40, 40}}, {"shape", "rect"}, {"at", {72, 90}}, {"on", 2}};
  const std::string code = "Chest in Room 1: 7 2";
  struct {
    const char* what;
    J own;  // the level's symbols, as laid over
    ClueWords clues;
    double doneAt;  // the outcome line's height, -1 for none
    J size;
  } cases[] = {
      {"as drawn", J::object(), {}, 72, {200, 112}},
      {"a part of the level's own below its things", {{"in5_mc", {{"parts", {{"obj33", obj}}}}}}, {}, 56, {200, 140}},
      {"a clue line under what it holds", J::object(), {}, -1, {200, 152}},
      {"a clue line on a size the level's art gives", {{"in5_mc", {{"size", {240, 124}}}}}, {}, -1, {240, 152}},
      {"a clue named on its last caption", J::object(), {}, -1, {200, 108}},
      {"clue words on another clip", J::object(), {}, 72, {200, 112}},
  };
  cases[2].clues.lines.push_back({"in5_mc", "clueCode3", code, "zoom2", ClueWords::Why::CodeShown, 0, ""});
  // As writeGivenClueWords leaves it: the level's size grown for the line already.
  cases[3].clues.lines.push_back({"in5_mc", "clueCode3", code, "", ClueWords::Why::CodeShown, 0, ""});
  cases[3].clues.lines.back().grownFrom = {240, 80};
  cases[4].clues.say({{"in5_mc", "", {}, "captions", "1"}, code, ClueWords::Why::CodeShown, 0, ""});
  cases[5].clues.say({{"in6_mc", "", {}, "label", ""}, code, ClueWords::Why::CodeShown, 0, ""});
  WindowCues cues;
  cues.tapped["in5_mc"] = "Box";
  cues.outcomes["in5_mc"] = "You found a Key";
  for (const auto& c : cases) {
    J game = drawn;
    game.merge_patch(c.own);
    const J laid = laidWindows(game, c.clues);
    EXPECT_FALSE(laid.contains("in6_mc")) << c.what << ": nothing but the windows";
    const auto done = finishedWindows(laid, cues, Origin());
    ASSERT_EQ(done.count("in5_mc"), 1u) << c.what;
    const J& made = done.at("in5_mc");
    // The stage after the merge, on the whole document.
    J merged = {{"symbols", drawn}};
    merged["symbols"].merge_patch(c.own);
    writeClueWords(c.clues, merged);
    EXPECT_EQ(made.dump(), windowWords(merged["symbols"], cues, Origin(), cues.tapped, {}).now("in5_mc").dump())
        << c.what;
    const J& parts = made["parts"];
    EXPECT_EQ(made["size"], c.size) << c.what;
    if (c.doneAt < 0) {
      EXPECT_FALSE(parts.contains("doneLine")) << c.what;
      continue;
    }
    ASSERT_TRUE(parts.contains("doneLine")) << c.what;
    EXPECT_EQ(parts["doneLine"]["at"][1], c.doneAt) << c.what;
  }
}

// Frames showing nothing but words get a stand-in for the thing the window
// looks at; a caption that only names it goes, one led by its name keeps the rest.
TEST(WindowWords, BareFramesShowTheThingTheWindowLooksAtNamedOnce) {
  const J cue = {{"kind", "text"}, {"text", "Drop the Key on it"}, {"align", "centre"}, {"on", 1}};
  const J lid = {{"size", {60, 40}}, {"shape", "rect"}, {"at", {70, 20}}, {"on", 2}};
  struct {
    const char* what;
    J captions, parts;
    std::string held;
    std::vector<std::string> things;  // the stand-ins' names
    J on;                             // the first one's frames, null for all
  } cases[] = {
      {"first frame bare", J::array({"", ""}), J{{"lid", lid}, {"dropCue", cue}}, "Box", {"heldThing"}, J({1, 1})},
      {"every frame bare", J::array({"Box", "Box"}), J{{"dropCue", J{{"kind", "text"}, {"text", "Drop it"}}}}, "Box",
       {"heldThing"}, J()},
      // One for each run of frames with the same words.
      {"words change", J::array({"Box", "Box: shut tight"}), J{{"dropCue", cue}}, "Box", {"heldThing", "heldThingA"},
       J({1, 1})},
      {"nothing looked at", J::array({"", ""}), J{{"lid", lid}, {"dropCue", cue}}, "", {}, J()},
      {"things on every frame", J::array({"", ""}), J{{"lid", J{{"size", {60, 40}}, {"shape", "rect"}}}}, "Box", {},
       J()},
      // The box is only a paper its words are written on: the thing is drawn on it.
      {"no things of its own", J::array({"Box: tap to open", ""}), J::object(), "Box", {"heldThing", "heldThingA"},
       J({1, 1})},
  };
  for (const auto& c : cases) {
    J clip = {{"frames", 2}, {"size", {200, 100}}, {"captions", c.captions}, {"parts", c.parts}};
    // A box named as the thing it is, its code on its last frame, needs no stand-in.
    J named = clip;
    named["label"] = c.held;
    named["captions"] = {"Tap to open", "4 2 7"};
    if (!c.held.empty() && c.parts.empty()) {
      EXPECT_TRUE(windowWords(oneWindow(named, c.held), {}, Origin()).made(Why::HeldThing).empty()) << c.what;
    }
    J symbols = oneWindow(clip, c.held);
    if (c.held.empty()) symbols["gameMc"]["screens"]["iner5"]["parts"]["screenTitle"]["text"] = "Bits";
    const WindowWords w = windowWords(symbols, {}, Origin());
    std::vector<std::string> things;
    for (const auto* e : w.made(Why::HeldThing)) things.push_back(e->at.parts.at(0));
    EXPECT_EQ(things, c.things) << c.what;
    if (things.empty()) continue;
    const J& thing = w.now("in5_mc")["parts"][things[0]];
    EXPECT_EQ(thing["label"], c.held) << c.what;
    EXPECT_EQ(thing.value("on", J()), c.on) << c.what;
  }
  // The captions' rows say the rest once the name is on the thing.
  J clip = {{"frames", 2}, {"size", {200, 100}}, {"captions", {"Box", "Box: shut tight"}}, {"parts", {{"dropCue", cue}}}};
  const WindowWords w = windowWords(oneWindow(clip), {}, Origin());
  const J& parts = w.now("in5_mc")["parts"];
  EXPECT_FALSE(parts.contains("captionLine1"));
  ASSERT_TRUE(parts.contains("captionLine2"));
  EXPECT_EQ(parts["captionLine2"]["text"], "Shut tight");
}

// Once what was found in a window is taken, the thing it was found in
// stays, over the line of what was found, each clear of the others and in
// the middle of the room the line leaves; what was made there takes the
// place of what it was made of.
TEST(WindowWords, WhatAThingWasFoundInStaysOverTheLineOnceItIsTaken) {
  const J cue = {{"kind", "text"}, {"text", "Drop the Key on it"}, {"align", "centre"}, {"on", {1, 3}}};
  const J clue = {{"size", {48, 34}}, {"shape", "rect"}, {"label", "Take"}, {"on", 4}, {"at", {116, 14}}};
  struct {
    const char* what;
    std::string outcome;
    bool stays;
  } cases[] = {
      {"found in it", "You found a Clue", true},
      {"made of it", "You made a Hammer", false},
  };
  for (const auto& c : cases) {
    const J clip = {{"frames", 4}, {"size", {280, 152}}, {"parts", {{"obj10", clue}, {"dropCue", cue}}}};
    const WindowWords w = windowWords(oneWindow(clip, "Pumpkin"), {{"in5_mc", c.outcome}}, Origin());
    const J& box = w.now("in5_mc");
    const J& parts = box["parts"];
    const J* last = nullptr;
    for (const auto& [name, part] : parts.items())
      if (name.rfind("heldThing", 0) == 0 && part.value("on", J()) == J({4, 4})) last = &part;
    ASSERT_EQ(last != nullptr, c.stays) << c.what;
    if (!last) continue;
    EXPECT_EQ((*last)["label"], "Pumpkin");
    // One under the other, inside the box: the Pumpkin, the Clue, the line.
    auto top = [](const J& p) { return p["at"][1].get<double>(); };
    auto bottom = [&](const J& p) { return top(p) + p["size"][1].get<double>(); };
    EXPECT_LE(bottom(*last), top(parts["obj10"])) << c.what;
    EXPECT_LE(bottom(parts["obj10"]), top(parts["doneLine"])) << c.what;
    // In the middle of the room the line leaves: as far from its top as from the line.
    EXPECT_DOUBLE_EQ(top(*last), top(parts["doneLine"]) - bottom(parts["obj10"])) << c.what;
    EXPECT_GE(top(*last), 8);
    EXPECT_LE(bottom(parts["doneLine"]), box["size"][1].get<double>() - 8);
    const double left = (*last)["at"][0].get<double>(), wide = (*last)["size"][0].get<double>();
    EXPECT_DOUBLE_EQ(left + wide / 2, 140) << c.what;
  }
}

// The writer puts every decision in the document, in the order decided:
// new parts after the clip's own, keys kept where they were.
TEST(WindowWords, TheWriterAppliesEachDecisionInOrderKeepingTheKeysOrder) {
  const J cue = {{"kind", "text"}, {"text", "Drop the Key on it"}, {"align", "centre"}, {"on", 1}};
  const J lid = {{"size", {60, 40}}, {"shape", "rect"}, {"at", {70, 20}}, {"on", 1}};
  const J copy = {{"symbol", "in5_mc"}, {"label", "Box"}};
  J symbols = oneWindow({{"label", "x"}, {"frames", 2}, {"size", {200, 100}}, {"parts", {{"lid", lid}, {"dropCue", cue}}}},
                        "Box", copy);
  const WindowWords w = windowWords(symbols, {{"in5_mc", "The Box is open"}}, Origin());
  const J before = symbols;
  writeWindowWords(w, symbols);
  EXPECT_NE(symbols, before);
  EXPECT_EQ(symbols["in5_mc"], w.now("in5_mc"));
  EXPECT_EQ(symbols["gameMc"], w.now("gameMc"));
  std::vector<std::string> keys, parts;
  for (const auto& [k, v] : symbols["in5_mc"].items()) keys.push_back(k);
  for (const auto& [k, v] : symbols["in5_mc"]["parts"].items()) parts.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"label", "frames", "size", "parts"}));
  EXPECT_EQ(parts, (std::vector<std::string>{"lid", "dropCue", "doneLine", "heldThing", "titleLine"}));
  EXPECT_EQ(symbols["in5_mc"]["label"], "");
  EXPECT_FALSE(symbols["gameMc"]["screens"]["iner5"]["parts"]["in5_mc"].contains("label"));
}

// What a window hands out is a card to take, as in a close-up: "Take" over
// its name. A box with only the name reads as a picture (level 8's Match
// Stick waited there while its player looked for it in the bag).
TEST(WindowWords, TheLevelsWindowsOfferWhatTheyHandOutAsCardsToTake) {
  for (int n = 1; n <= 31; ++n) {
    auto package = testing_support::builtLevelPackage(n);
    ASSERT_TRUE(package.contents) << n;
    for (const auto& [cls, sym] : package.source["symbols"].items()) {
      if (cls.rfind("in", 0) != 0 || !sym.is_object() || !sym.contains("parts")) continue;
      for (const auto& [name, part] : sym["parts"].items()) {
        if (name.rfind("obj", 0) != 0 || name.size() == 3 ||
            name.find_first_not_of("0123456789", 3) != std::string::npos || !part.contains("size"))
          continue;
        const std::string at = "level " + std::to_string(n) + " " + cls + "/" + name;
        EXPECT_EQ(part.value("label", std::string()), "Take") << at;
        EXPECT_TRUE(part.contains("captions") && part["captions"].is_array() && !part["captions"].empty()) << at;
      }
    }
  }
}

}  // namespace
