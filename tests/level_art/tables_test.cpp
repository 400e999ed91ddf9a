// What the tables give each thing, read once before anything is drawn: each
// spot's name, lines and what it asks first, each item's shown name, and the
// share of a code each piece of a pieces window shows.
#include <gtest/gtest.h>

#include "level_art/clip_art.h"
#include "level_art/clue_texts.h"
#include "level_art/lock_model.h"
#include "level_art/names.h"
#include "level_art/origin.h"
#include "level_art/tables.h"
#include "level_art/view_words.h"
#include "level_art/window_outcomes.h"

namespace {

using namespace level_runtime;
using namespace level_art;

// Room things of every form the names come from: a Key lying in view 2 (its
// table name has stray spaces), a lock in 3, a mini game's entry in 4, a
// staged view 5 that takes the Key then the Rope, nothing in 6, and view 7
// that only the level's art draws, a door a tap opens before the Rope goes in.
LevelData rooms() {
  LevelData d;
  d.strInventoryObject = {"", " Key ", "Rope"};
  d.views[2] = pickUpView({{"obj1", 1, "", 1}});
  d.views[3] = lockView("puzzle3", "");
  d.locks[3] = {{4, 2}, "puzzle3", ""};
  d.entries[4] = {};
  d.views[5] = view(ViewSpec::Form::Staged, "puzzle5");
  d.views[5].stages = {{2, "i1_hit"}, {3, "i2_hit"}};
  d.dropRules = {itemUse("zoom5", 1, "i1_hit", "zm5_mc"), itemUse("zoom5", 2, "i2_hit", "zm5_mc"),
                 onFrame(itemUse("zoom7", 2, "i2_hit", "zm7_mc"), 2)};
  d.backScene = {{"zoom2", "main1"}, {"zoom3", "main1"}, {"zoom4", "main1"},
                 {"zoom5", "main1"}, {"zoom6", "main1"}, {"zoom7", "main1"}};
  return d;
}

TEST(Tables, EachSpotNamedAndAskedOnce) {
  const LevelData d = rooms();
  const Tables t = readTables(d, levelScreens(d));
  struct Case {
    int view;
    std::string name, form;
    std::vector<std::string> cues;
    bool opensFirst, lineGoes;
    std::string title, hint;
  };
  const std::string look = "Look around the room for what it needs";
  const Case cases[] = {
      // the item's name as the bag shows it; no rule hides the spot once
      // the Key is taken, so its line goes then
      {2, "Key", "Take it", {"Take it"}, false, true, "Tap a thing to take it", look},
      {3, "Lockbox", "Code lock", {"Code lock"}, false, false, "A code lock: set the dials, then Check", "The code: 4 2"},
      {4, "Puzzle box", "Puzzle", {"Puzzle"}, false, false, "A closer look", look},
      // Each stage asks for its own item; the line is stale once the last is in.
      // The band asks for the first, as the runtime's does before any is in.
      {5, "Box", "Use the Key", {"Use the Key", "Use the Rope"}, false, true,
       "Use the Key here: drag it from your bag", "Goes here: Key, Rope"},
      {6, "Corner", "Look", {"Only scenery"}, false, false, "A closer look", look},
      {7, "Corner", "Open it, then use the Rope", {"Open it, then use the Rope"}, true, false,
       "Tap it to open it, then use the Rope", "Goes here: Rope"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const SpotWords& s = t.spot(c.view);
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.form, c.form);
    EXPECT_EQ(s.cues, c.cues);
    EXPECT_EQ(s.opensFirst, c.opensFirst);
    EXPECT_EQ(s.lineGoesWhenDone, c.lineGoes);
    EXPECT_EQ(s.title, c.title);
    EXPECT_EQ(s.hint, c.hint);
  }
  // A spot to take from that a rule hides once taken keeps its one line.
  LevelData hidden = rooms();
  hidden.hideRules.push_back({1, {{hidden.views.at(2).items.at(0).stateVar, 1}}, {"zoom2"}});
  EXPECT_FALSE(readTables(hidden, levelScreens(hidden)).spot(2).lineGoesWhenDone);
  // Every view a screen may name is read, not only the ones with a table row.
  EXPECT_NO_THROW(t.spot(40));
}

TEST(Tables, ItemsByIdTrimmedAndNoneOutside) {
  const LevelData d = rooms();
  const Tables t = readTables(d, levelScreens(d));
  EXPECT_EQ(t.item(1), "Key");
  EXPECT_EQ(t.item(2), "Rope");
  EXPECT_EQ(t.item(0), "");
  EXPECT_EQ(t.item(3), "");
  EXPECT_EQ(t.item(-1), "");
}

// A lock of 3 dials read off pieces windows: window 1's two pieces hold all
// of it, window 2's four hold it one dial a piece and the first holds none;
// window 3 holds one half of a joint clue on a 4-dial lock.
TEST(Tables, EachPieceHoldsItsShareOfTheCode) {
  LevelData d;
  d.locks[8] = {{3, 5, 7}, "puzzle8", "puzzlein1"};
  d.locks[9] = {{1, 2, 6, 4}, "puzzle9", "both"};
  d.jointClues[9] = {"both", {{"puzzle4"}, {"puzzlein3"}}};
  d.piecesWindows[1] = {"puzzlein1", {{"i1", {}}, {"i2", {}}}};
  d.piecesWindows[2] = {"puzzlein1", {{"i1", {}}, {"i2", {}}, {"i3", {}}, {"i4", {}}}};
  d.piecesWindows[3] = {"puzzlein3", {{"i1", {}}}};
  const Tables t = readTables(d, levelScreens(d));
  const std::map<int, std::vector<std::string>> want = {
      {1, {"dial 1: 3", "dials 2 and 3: 5 7"}},
      {2, {"", "dial 1: 3", "dial 2: 5", "dial 3: 7"}},
      {3, {"dials 3 and 4: 6 4"}},
  };
  EXPECT_EQ(t.shares, want);
}

// A press order its lock takes only once more flags hold is dealt out over
// them, between its runs, and the clue targets deal it alike: each flag's
// clue says the presses it gives, of how many. A need that is the
// prerequisite again adds no share; too few runs are cut between presses;
// an order a pieces window gives stays whole, its pieces deal it.
TEST(Tables, AnOrderThatNeedsMoreFlagsIsDealtOutOverThem) {
  LevelData d;
  d.sequences[4] = {4, {1, 1, 1, 1, 2, 2, 2, 3, 3, 4}, "puzzle4", "puzzle21", 300, {{"puzzlein4", 1}, {"puzzle21", 1}}};
  d.sequences[5] = {2, {2, 2, 2, 2}, "puzzle5", "puzzle30", 300, {{"puzzle31", 1}, {"puzzle32", 1}}};
  d.sequences[6] = {3, {3, 1, 2}, "puzzle6", "puzzlein6", 300, {{"puzzle33", 1}}};
  d.sequences[7] = {3, {3, 1, 2}, "puzzle7", "puzzle34"};
  d.piecesWindows[6] = {"puzzlein6", {{"i1", {}}, {"i2", {}}, {"i3", {}}}};
  struct {
    const char* flag;
    std::string clue;
  } cases[] = {
      {"puzzle21", "presses 1 to 7 of 10: 1 four times, then 2 three times"},
      {"puzzlein4", "presses 8 to 10 of 10: 3, 3, 4"},
      {"puzzle30", "press 1 of 4: 2"},
      {"puzzle31", "press 2 of 4: 2"},
      {"puzzle32", "presses 3 and 4 of 4: 2, 2"},
      {"puzzlein6", "3, 1, 2"},
      {"puzzle33", ""},
      {"puzzle34", "3, 1, 2"},
  };
  for (const auto& c : cases) EXPECT_EQ(clueFor(d, art::SourceDoc::object(), c.flag), c.clue) << c.flag;
  std::map<int, std::vector<std::string>> flags;
  for (const ClueTarget& target : clueTargets(d)) {
    size_t at = 0;
    for (const ClueTarget::Share& share : target.shares) {
      EXPECT_EQ(share.from, at) << "view " << target.view << ": the shares run on from each other";
      at = share.to;
      flags[target.view].push_back(share.flag);
    }
    EXPECT_EQ(at, target.code.size()) << "view " << target.view;
  }
  const std::map<int, std::vector<std::string>> want = {{4, {"puzzle21", "puzzlein4"}},
                                                        {5, {"puzzle30", "puzzle31", "puzzle32"}},
                                                        {6, {"puzzlein6"}},
                                                        {7, {"puzzle34"}}};
  EXPECT_EQ(flags, want);
}

// A lock in view 3 whose code a note in view 6 shows: its hint and the
// note's words are the tables' own unless the forms say them.
TEST(Tables, HintsAndCluesAsTheFormsTuneThem) {
  LevelData d;
  d.locks[3] = {{4, 2}, "puzzle3", "puzzle6"};
  d.views[3] = lockView("puzzle3", "puzzle6");
  d.views[6] = view(ViewSpec::Form::Clue, "puzzle6");
  d.backScene = {{"zoom3", "main1"}, {"zoom6", "main1"}};
  struct Case {
    const char* what;
    art::SourceDoc forms;
    std::string hint, clue;
  } cases[] = {
      {"no forms", art::SourceDoc::object(), "The code: 4 2", "4 2"},
      {"forms saying both", {{"hints", {{"zoom3", "Ask the note"}}}, {"clues", {{"puzzle6", "Four, then two"}}}},
       "Ask the note", "Four, then two"},
  };
  for (const Case& c : cases) {
    const Tables t = readTables(d, levelScreens(d), c.forms);
    EXPECT_EQ(t.spot(3).hint, c.hint) << c.what;
    EXPECT_EQ(t.clue("puzzle6"), c.clue) << c.what;
  }
}

}  // namespace

namespace {

// The names stage takes a spot's name and lines from the model, never from
// the tables again: a name the model holds is the one decided.
TEST(Tables, TheNamesStageReadsTheModel) {
  const LevelData d = rooms();
  const LevelScreens screens = levelScreens(d);
  Tables t = readTables(d, screens);
  t.spots[3].name = "Old chest";
  t.spots[5].cues = {"Use the Key"};
  const Names n = decideNames(screens, t, Origin());
  EXPECT_EQ(n.labels.at({"main1", "zoom3"}), "Old chest");
  EXPECT_EQ(n.spots.at("zm3_mc"), "Old chest");
  // Whether the staged spot's line goes once done is the model's word too.
  EXPECT_EQ(n.goesWhenDone.count({"main1", "zoom5"}), 1u);
  t.spots[5].lineGoesWhenDone = false;
  EXPECT_EQ(decideNames(screens, t, Origin()).goesWhenDone.count({"main1", "zoom5"}), 0u);
}

}  // namespace

namespace {

// What is dropped where: window 2 takes the Key (its table name has stray
// spaces), two Stones and a nameless item; view 7's slots are filled, f1 by
// the first of two rules and f2 by the nameless item; view 8 takes only a
// nameless item; view 5 is an item use that takes the Key.
LevelData drops() {
  LevelData d;
  d.strInventoryObject = {"", " Key ", "Rope", "Stone", ""};
  d.views[5] = itemUseView(1);
  d.dropRules = {itemUse("iner2", 1, "i1_hit", "in2_mc"),
                 itemUse("iner2", 3, "i3_hit", "in2_mc"),
                 itemUse("iner2", 3, "i3_hit2", "in2_mc"),
                 itemUse("iner2", 4, "i4_hit", "in2_mc"),
                 slotFill("zoom7", 1, "i1_hit", "zm7_mc", "f1", {"f1", "f2"}, "puzzle7"),
                 slotFill("zoom7", 2, "i2_hit", "zm7_mc", "f1", {"f1", "f2"}, "puzzle7"),
                 slotFill("zoom7", 4, "i4_hit", "zm7_mc", "f2", {"f1", "f2"}, "puzzle7"),
                 itemUse("zoom8", 4, "i4_hit", "zm8_mc"),
                 itemUse("zoom5", 1, "i1_hit", "zm5_mc")};
  d.backScene = {{"zoom5", "main1"}, {"zoom7", "main1"}, {"zoom8", "main1"}};
  return d;
}

TEST(Tables, WhatEachClipTakesNamedOnce) {
  const LevelData d = drops();
  const Tables t = readTables(d, {});
  struct Case {
    std::string cls, any, named;
  } cases[] = {
      {"in2_mc", "Key, Stone x2, an item", "Key, Stone x2"},
      {"zm7_mc", "Key, Rope, an item", "Key, Rope"},
      {"zm8_mc", "an item", ""},
      {"zm9_mc", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.dropsOn(c.cls).any, c.any) << c.cls;
    EXPECT_EQ(t.dropsOn(c.cls).named, c.named) << c.cls;
  }
  struct Fill {
    std::string cls, sub, item;
  } fills[] = {
      {"zm7_mc", "f1", "Key"},  // the first rule's, trimmed as the bag shows it
      {"zm7_mc", "f2", ""},     // a nameless item shows no name
      {"zm7_mc", "f3", ""},
      {"in2_mc", "f1", ""},     // a use rule fills nothing
  };
  for (const Fill& f : fills) EXPECT_EQ(t.fill(f.cls, f.sub), f.item) << f.cls << " " << f.sub;
}

// The drawing, the outcomes and the lock names take an item's name, what
// a clip takes and a spot's name from the model, never from the tables
// again: a word the model holds is the one decided.
TEST(Tables, TheDrawingAndTheOutcomesReadTheModel) {
  const LevelData d = drops();
  Tables t = readTables(d, {});
  t.items[1] = "Brass key";
  t.fills[{"zm7_mc", "f1"}] = "Brass key";
  t.drops["in2_mc"].named = "Brass key";
  t.drops["zm5_mc"].any = "Brass key";
  t.spots[5].name = "Old chest";

  EXPECT_EQ(item(t, 1)["captions"][0], "Brass key");
  EXPECT_EQ(thing(t, 1)["label"], "Brass key");

  const art::SourceDoc forms = art::SourceDoc::object();
  ClipNeeds slots;
  slots.form = "fill";
  slots.fills = {"f1"};
  ClipNeeds window;
  window.form = "use";
  const auto drawn = drawnClips(d, forms, t, {{"zm7_mc", slots}, {"in2_mc", window}});
  const art::SourceDoc filled = clipSymbol(d, forms, "zm7_mc", drawn.at("zm7_mc"), {}, Names());
  EXPECT_EQ(filled["parts"]["f1"]["label"], "Brass key");
  EXPECT_EQ(filled["parts"]["f1Slot"]["label"], "Brass key");

  const art::SourceDoc used = clipSymbol(d, forms, "in2_mc", drawn.at("in2_mc"), {}, Names());
  EXPECT_EQ(used["parts"]["dropCue"]["text"], "Drop the Brass key on it");

  EXPECT_EQ(lockName(art::SourceDoc::object(), d, t, 5), "Old chest");
  EXPECT_EQ(decideOutcomes(windowFacts(d, t), levelScreens(d), t, LockModels(), Origin()).at("zm5_mc"),
            "The Brass key opened the Old chest");
}

}  // namespace
