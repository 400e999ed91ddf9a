// Each lock read from the tables once for the clue stages: its code, the
// name its spot shows, its room and where each share of its code is readied.
#include <gtest/gtest.h>

#include "level_art/lock_model.h"
#include "level_art/view_words.h"

namespace {

using namespace level_runtime;
using namespace level_art;

// The Chest (view 5, room 2) opens with 3 5 7 1, a half on each of two
// papers: view 3 in room 1, and window 4. The Bells (view 8, room 3) ring
// in an order nothing tells; view 9's lock has no clue either.
LevelData twoPapers() {
  LevelData d;
  d.locks = {{5, {{3, 5, 7, 1}, "puzzle5", "both"}}, {9, {{2}, "puzzle9", ""}}};
  d.jointClues[5] = {"both", {{"puzzle3"}, {"puzzlein4"}}};
  d.sequences[8] = {3, {1, 2, 3}, "puzzle8", ""};
  d.views[5] = view(ViewSpec::Form::Lock, "puzzle5");
  d.views[3] = view(ViewSpec::Form::Clue, "puzzle3");
  d.views[8] = view(ViewSpec::Form::Sequence, "puzzle8");
  d.backScene = {{"zoom5", "main2"}, {"zoom3", "main1"}, {"zoom8", "main3"}};
  return d;
}

TEST(LockModels, EachLockOnceWithItsNameRoomAndPlaces) {
  const LevelData d = twoPapers();
  Names names;
  names.labels[{"main2", "zoom5"}] = "Chest";
  const LockModels m = lockModels(d, names);
  ASSERT_EQ(m.locks.size(), 3u);  // the locks, then the sequences
  const LockModel& chest = m.locks[0];
  EXPECT_EQ(chest.name, "Chest");
  EXPECT_EQ(chest.room, 2);
  EXPECT_TRUE(chest.band);
  ASSERT_EQ(chest.target.shares.size(), 2u);
  EXPECT_EQ(chest.target.shares[1].from, 2u);
  ASSERT_EQ(chest.places.size(), 2u);
  ASSERT_EQ(chest.places[0].size(), 1u);
  EXPECT_EQ(chest.places[0][0].screen, "zoom3");
  EXPECT_EQ(chest.places[0][0].scene, 1);
  ASSERT_EQ(chest.places[1].size(), 1u);
  EXPECT_EQ(chest.places[1][0].screen, "iner4");
  EXPECT_EQ(chest.places[1][0].scene, 0);  // a thing held, seen in any room
  // A lock nothing readies has no shares and no clue to name; one without a view of its form draws no band.
  EXPECT_EQ(m.locks[1].target.view, 9);
  EXPECT_TRUE(m.locks[1].target.shares.empty());
  EXPECT_FALSE(m.locks[1].band);
  EXPECT_TRUE(m.locks[2].target.presses);
  EXPECT_TRUE(m.locks[2].band);
  ASSERT_EQ(m.clued().size(), 1u);
  EXPECT_EQ(m.clued()[0], &chest);
  // Spots the names stage leaves unnamed go by their derived name.
  EXPECT_EQ(m.spot(5), "Chest");
  EXPECT_EQ(m.spot(3), spotName(d, 3, level_runtime::viewTakes(d, 3)));
}

TEST(LockModels, ReadFromADocumentTheRoomsNameTheLocks) {
  const LevelData d = twoPapers();
  art::SourceDoc doc = {
      {"symbols", {{"gameMc", {{"screens", {{"main2", {{"parts", {{"zoom5", {{"label", "Old chest"}}}}}}}}}}}}}};
  const LockModels m = lockModels(doc, d);
  EXPECT_EQ(m.locks[0].name, "Old chest");
  EXPECT_EQ(m.spot(8), spotName(d, 8, level_runtime::viewTakes(d, 8)));
}

// Two locks a clue readies under one name, in any case, in two rooms are
// told apart by their room; a lock nothing readies does not count.
TEST(LockModels, LocksOfOneNameInTwoRoomsAreAlike) {
  struct Case {
    std::string name, scene;  // view 9's lock
    bool readied, alike;
  } cases[] = {
      {"CHEST", "main3", true, true},
      {"CHEST", "main3", false, false},
      {"Chest", "main2", true, false},
      {"Chests", "main3", true, false},
  };
  for (const Case& c : cases) {
    LevelData d = twoPapers();
    if (c.readied) d.locks[9].prerequisite = "puzzle3";
    d.backScene["zoom9"] = c.scene;
    Names names;
    names.labels[{"main2", "zoom5"}] = "Chest";
    names.labels[{c.scene, "zoom9"}] = c.name;
    const LockModels m = lockModels(d, names);
    ASSERT_EQ(m.locks[1].name, c.name) << c.name;
    EXPECT_EQ(m.locks[0].alike, c.alike) << c.name << " in " << c.scene;
    EXPECT_EQ(m.locks[1].alike, c.alike) << c.name << " in " << c.scene;
  }
}

// The item uses whose tables hand nothing out, each with its clip: only
// those may say what came of them in a line of their own.
TEST(LockModels, ItemUsesThatHandNothingOut) {
  LevelData d = twoPapers();
  d.views[12] = view(ViewSpec::Form::ItemUse, "used12");
  d.views[14] = view(ViewSpec::Form::ItemUse, "used14");
  d.views[14].items.push_back({"obj2", 2, "took2"});
  d.views[20] = view(ViewSpec::Form::ItemUse, "used20");
  const std::map<int, std::string> want = {{12, "zm12_mc"}, {20, "zm20_mc"}};
  EXPECT_EQ(lockModels(d, Names()).bareUses, want);
}

}  // namespace
