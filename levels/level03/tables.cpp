// Level 3's tables: items, inspect list, back scenes, view forms, locks,
// joint clues, inner windows, drop rules, scene tables and the two boards.
#include "levels/level03/vgamecontainer3.h"

namespace levels {

using level_runtime::LevelData;
using level_runtime::slotFill;
using level_runtime::take;
using level_runtime::itemUse;
using level_runtime::view;
using level_runtime::ItemInside;
using Form = level_runtime::ViewSpec::Form;

// Builds the level's whole description and returns it by value. The tables refer to each other
// only through strings and numbers, so a flag such as "puzzle4" has to be spelled alike in views,
// locks, dropRules and hideRules. A flag counts up as work is done: for a lock holding an item, 1
// means open and 2 means the item is taken. "i7_hit" records that item 7 has been used.
LevelData Vgamecontainer3::tables() {
  LevelData d;
  d.number = 3;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=3&game=brackenfold";
  // The index is the item number, so an entry can't be removed without shifting the ones after it.
  // Index 0 is unused, and 10 and 24 stay empty because no view hands out those items. The odd
  // spellings and the "key"/"Key" difference are pinned by the test ItemNamesAsShown.
  d.strInventoryObject = {"",
                          "Skull", "Egg", "CluePaper piece", "Stick", "Egg", "Egg", "Cutter", "Leaf",
                          "Puzzle piece", "", "Knife", "Pumpkin", "Puzzle piece", "Symbol", "Symbol", "Symbol",
                          "Bone", "Bone", "CluePaper", "Symbol", "CluePaper", "Puzzle piece", "Brush", "",
                          "Puzzle piece", "key", "Puzzle piece", "Book", "Puzzle piece", "CulePaper piece",
                          "CulePaper piece", "CulePaper", "Key", "CulePaper piece"};
  // Pairs of item and inner window. Two items may share a window: paper pieces 3 and 34 both open
  // window 1, and pieces 30 and 31 both open window 8.
  d.inspect = {{3, 1}, {34, 1}, {12, 2}, {32, 3}, {19, 4}, {21, 5}, {23, 6}, {28, 7}, {30, 8}, {31, 8}};
  // Every zoom number from 1 to 48 stands in exactly one of these lists. Numbers 41 to 48 have a
  // back scene only; the views table stops at 40.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 7, 9, 13, 17, 20, 23, 31, 35, 39, 41, 45}},
      {"main2", {2, 5, 12, 14, 19, 24, 25, 28, 34, 37, 46}},
      {"main3", {3, 6, 10, 15, 18, 21, 26, 29, 32, 36, 40, 42, 44}},
      {"main4", {4, 8, 11, 16, 22, 27, 30, 33, 38, 43, 47, 48}}};
  // Turns the lists round into one entry per zoom, so "zoom9" leads back to "main1".
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // The prerequisite is the field that must be set before the right dial setting opens the lock.
  // The used items leave the inventory once it opens: opening view 9 removes pieces 3 and 34. Flag
  // and prerequisite are repeated in d.locks below, and the two places must agree.
  auto lock = [](const char* flag, const char* prereq, std::vector<ItemInside> items, std::vector<int> used = {}) {
    return view(Form::Lock, flag, prereq, std::move(items), std::move(used));
  };
  // These views have one step, so their flag goes straight from 0 to 1 when the item is taken,
  // unlike the locks, where taking is step 2.
  auto pick = [](int item, const char* flag) { return level_runtime::pickUpView({take(item, flag, 1)}); };
  // The last number in take() is the value its flag gets when the item is taken. View 20 gives two
  // items that can be taken in either order, so item 15 has a flag of its own, puzzle53, beside
  // puzzle20.
  d.views = {
      {1, pick(1, "puzzle1")},
      {2, view(Form::ItemUse, "i1_hit", "", {take(2, "puzzle2", 1)})},
      {3, level_runtime::clueView("puzzle3")},
      {4, lock("puzzle4", "puzzle3", {take(3, "puzzle4", 2)})},
      {5, pick(4, "puzzle5")},
      {6, view(Form::ItemUse, "i4_hit", "", {take(5, "puzzle6", 1)})},
      {7, pick(6, "puzzle7")},
      {8, level_runtime::slotFillView("puzzle8", {{"i1", "i2_hit"}, {"i2", "i5_hit"}, {"i3", "i6_hit"}},
                                      {take(34, "puzzle8", 2)})},
      {9, lock("puzzle9", "puzzlein1", {take(7, "puzzle9", 2)}, {3, 34})},
      {10, view(Form::ItemUse, "i7_hit", "", {take(8, "puzzle10", 1)})},
      {11, view(Form::ItemUse, "i8_hit")},
      {12, lock("puzzle12", "i8_hit", {take(9, "puzzle12", 2)})},
      {13, level_runtime::clueView("puzzle13")},
      {14, level_runtime::clueView("puzzle14")},
      {15, level_runtime::clueView("puzzle15")},
      {16, level_runtime::clueView("puzzle16")},
      {17, lock("puzzle17", "puzzle54", {take(11, "puzzle17", 2)})},
      {18, pick(12, "puzzle18")},
      {19, lock("puzzle19", "puzzlein3", {take(13, "puzzle19", 2)}, {32})},
      {20, level_runtime::slotFillView("puzzle20", {{"i1", "i9_hit"}, {"i2", "i13_hit"}},
                                       {take(14, "puzzle20", 2), take(15, "puzzle53", 1)})},
      {21, pick(16, "puzzle21")},
      {22, pick(17, "puzzle22")},
      {23, view(Form::Tap, "puzzle23", "", {take(18, "puzzle23", 2)})},
      {24, level_runtime::slotFillView("puzzle24", {{"i1", "i17_hit"}, {"i2", "i18_hit"}},
                                       {take(19, "puzzle24", 2)})},
      {25, view(Form::Tap, "puzzle25")},
      {26, lock("puzzle26", "puzzle55", {take(20, "puzzle26", 2)}, {19})},
      {27, level_runtime::slotFillView("puzzle27",
                                       {{"i1", "i14_hit"}, {"i2", "i15_hit"}, {"i3", "i16_hit"}, {"i4", "i20_hit"}},
                                       {take(21, "puzzle27", 2)})},
      {28, lock("puzzle28", "puzzlein5", {take(22, "puzzle28", 2)}, {21})},
      {29, pick(23, "puzzle29")},
      {30, view(Form::Plain, "")},
      {31, lock("puzzle31", "puzzlein6", {take(25, "puzzle31", 2)}, {23})},
      {32, pick(26, "puzzle32")},
      {33, view(Form::ItemUse, "i26_hit", "", {take(27, "puzzle33", 1)})},
      {34, level_runtime::clueView("puzzle34")},
      {35, view(Form::Tap, "puzzle35", "", {take(28, "puzzle35", 2)})},
      {36, lock("puzzle36", "puzzle56", {take(29, "puzzle36", 2)}, {28})},
      {37, level_runtime::slotFillView("puzzle37",
                                       {{"i1", "i22_hit"}, {"i2", "i25_hit"}, {"i3", "i27_hit"}, {"i4", "i29_hit"}},
                                       {take(30, "puzzle37", 2)})},
      {38, pick(31, "puzzle38")},
      {39, lock("puzzle39", "puzzlein8", {take(33, "puzzle39", 2)}, {30, 31})},
      {40, view(Form::ItemUse, "i33_hit")},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {4, {{2, 3, 4, 1, 4, 2}, "puzzle4", "puzzle3"}},  {9, {{5, 2, 4, 3}, "puzzle9", "puzzlein1"}},
      {12, {{4, 1, 2, 3}, "puzzle12", "i8_hit"}},       {17, {{3, 2, 1, 4}, "puzzle17", "puzzle54"}},
      {19, {{1, 2, 3, 4, 5}, "puzzle19", "puzzlein3"}}, {26, {{3, 4, 5, 2}, "puzzle26", "puzzle55"}},
      {28, {{6, 7, 2}, "puzzle28", "puzzlein5"}},       {31, {{4, 1, 3, 2}, "puzzle31", "puzzlein6"}},
      {36, {{4, 3, 2}, "puzzle36", "puzzle56"}},        {39, {{3, 4, 5, 2}, "puzzle39", "puzzlein8"}},
  };
  // A joint flag is set once all its listed fields have reached their values, and it is the
  // prerequisite of the lock with the same number. Lock 17 stays shut with puzzle13, 14 and 15 set
  // until puzzle16 is set too.
  d.jointClues = {
      {17, {"puzzle54", {{"puzzle13", 1}, {"puzzle14", 1}, {"puzzle15", 1}, {"puzzle16", 1}}}},
      {26, {"puzzle55", {{"puzzle25", 1}, {"puzzlein4", 1}}}},
      {36, {"puzzle56", {{"puzzle34", 1}, {"puzzlein7", 1}}}},
  };
  using level_runtime::InnerForm;
  // Windows 1 and 8 have no entry here. They show two pieces each, and their flags puzzlein1 and
  // puzzlein8 are set only when both pieces are there as the window opens.
  d.innerWindows = {{2, InnerForm::Wiring}, {3, InnerForm::Wiring}, {4, InnerForm::Wiring},
                    {5, InnerForm::Wiring}, {6, InnerForm::Wiring}, {7, InnerForm::Wiring}};

  // One list per slot view, naming all the fields that view waits for. Each of its drop rules gets
  // the full list, so the view's flag can be set when the last slot is filled: puzzle8 becomes 1
  // after items 2, 5 and 6 are all in.
  const std::vector<std::string> eggs{"i2_hit", "i5_hit", "i6_hit"}, pieces20{"i9_hit", "i13_hit"},
      bones{"i17_hit", "i18_hit"}, symbols{"i14_hit", "i15_hit", "i16_hit", "i20_hit"},
      pieces37{"i22_hit", "i25_hit", "i27_hit", "i29_hit"};
  // The first argument is the screen on which the drop counts: the Knife, item 11, works in iner2
  // and does nothing on zoom2. The pairs of slot and field repeat those of the slotFillView
  // entries above, so item 13 fills i2 of view 20 in both tables. Change them together.
  d.dropRules = {
      itemUse("zoom2", 1, "i1_hit", "zm2_mc"),
      itemUse("zoom6", 4, "i4_hit", "zm6_mc"),
      slotFill("zoom8", 2, "i2_hit", "zm8_mc", "i1", eggs, "puzzle8"),
      slotFill("zoom8", 5, "i5_hit", "zm8_mc", "i2", eggs, "puzzle8"),
      slotFill("zoom8", 6, "i6_hit", "zm8_mc", "i3", eggs, "puzzle8"),
      itemUse("zoom10", 7, "i7_hit", "zm10_mc"),
      itemUse("zoom11", 8, "i8_hit", "zm11_mc"),
      slotFill("zoom20", 9, "i9_hit", "zm20_mc", "i1", pieces20, "puzzle20"),
      slotFill("zoom20", 13, "i13_hit", "zm20_mc", "i2", pieces20, "puzzle20"),
      slotFill("zoom24", 17, "i17_hit", "zm24_mc", "i1", bones, "puzzle24"),
      slotFill("zoom24", 18, "i18_hit", "zm24_mc", "i2", bones, "puzzle24"),
      slotFill("zoom27", 14, "i14_hit", "zm27_mc", "i1", symbols, "puzzle27"),
      slotFill("zoom27", 15, "i15_hit", "zm27_mc", "i2", symbols, "puzzle27"),
      slotFill("zoom27", 16, "i16_hit", "zm27_mc", "i3", symbols, "puzzle27"),
      slotFill("zoom27", 20, "i20_hit", "zm27_mc", "i4", symbols, "puzzle27"),
      itemUse("zoom33", 26, "i26_hit", "zm33_mc"),
      slotFill("zoom37", 22, "i22_hit", "zm37_mc", "i1", pieces37, "puzzle37"),
      slotFill("zoom37", 25, "i25_hit", "zm37_mc", "i2", pieces37, "puzzle37"),
      slotFill("zoom37", 27, "i27_hit", "zm37_mc", "i3", pieces37, "puzzle37"),
      slotFill("zoom37", 29, "i29_hit", "zm37_mc", "i4", pieces37, "puzzle37"),
      itemUse("zoom40", 33, "i33_hit", "zm40_mc"),
      itemUse("iner2", 11, "i11_hit", "in2_mc"),
  };
  // The Pumpkin goes once its paper has been taken.
  d.usedItemRule = {{{{"puzzlein2", 1}}, {12}}};
  // Hotspots and pictures a scene hides once the work behind them is done.
  d.hideRules = {
      {1, {{"puzzle1", 1}}, {"zoom1", "obj1"}},
      {1, {{"puzzle7", 1}}, {"obj6", "zoom7"}},
      {1, {{"puzzle9", 2}}, {"zoom9"}},
      {1, {{"puzzle17", 1}}, {"zoom13"}},
      {1, {{"puzzle17", 2}}, {"zoom17"}},
      {1, {{"puzzle20", 2}, {"puzzle53", 1}}, {"zoom20"}},
      {1, {{"puzzle23", 2}}, {"zoom23"}},
      {1, {{"puzzle31", 2}}, {"zoom31"}},
      {1, {{"puzzle35", 2}}, {"zoom35"}},
      {1, {{"puzzle39", 2}}, {"zoom39"}},
      {2, {{"puzzle2", 1}}, {"zoom2"}},
      {2, {{"puzzle5", 1}}, {"obj4", "zoom5"}},
      {2, {{"puzzle12", 2}}, {"zoom12"}},
      {2, {{"puzzle17", 1}}, {"zoom14"}},
      {2, {{"puzzle19", 2}}, {"zoom19"}},
      {2, {{"puzzle24", 2}}, {"zoom24"}},
      {2, {{"puzzle26", 1}}, {"zoom25"}},
      {2, {{"puzzle28", 2}}, {"zoom28"}},
      {2, {{"puzzle36", 1}}, {"zoom34"}},
      {2, {{"puzzle37", 2}}, {"zoom37"}},
      {3, {{"puzzle4", 1}}, {"zoom3"}},
      {3, {{"puzzle6", 1}}, {"zoom6"}},
      {3, {{"puzzle10", 1}}, {"zoom10"}},
      {3, {{"puzzle17", 1}}, {"zoom15"}},
      {3, {{"puzzle18", 1}}, {"obj12", "zoom18"}},
      {3, {{"puzzle21", 1}}, {"obj16", "zoom21"}},
      {3, {{"puzzle26", 2}}, {"zoom26"}},
      {3, {{"puzzle29", 1}}, {"obj23", "zoom29"}},
      {3, {{"puzzle32", 1}}, {"obj26", "zoom32"}},
      {3, {{"puzzle36", 2}}, {"zoom36"}},
      {4, {{"puzzle4", 2}}, {"zoom4"}},
      {4, {{"puzzle8", 2}}, {"zoom8"}},
      {4, {{"puzzle12", 1}}, {"zoom11"}},
      {4, {{"puzzle17", 1}}, {"zoom16"}},
      {4, {{"puzzle22", 1}}, {"obj17", "zoom22"}},
      {4, {{"puzzle27", 2}}, {"zoom27"}},
      {4, {{"puzzle33", 1}}, {"zoom33"}},
      {4, {{"puzzle38", 1}}, {"obj31", "zoom38"}},
  };
  // Scene copies of view clips, by scene; 20 and 37 are the mini-game entries.
  d.sceneCopies = {{1, {9, 17, 20, 23, 31, 35, 39}}, {2, {2, 12, 19, 24, 25, 28, 37}}, {3, {6, 10, 26, 36, 40}}, {4, {4, 8, 11, 27, 33}}};
  d.frames = {4, 48, 16};
  // The mini-game entries; 37's frame 3 turns input on, and its scene copy
  // only shows the end.
  d.entries = {{20, {61, "puzzle51"}}, {37, {62, "puzzle64", true, true}}};
  // Leaving the window goes back to main1, while a win or a skip goes on to zoom20, where the two
  // Symbols are waiting.
  d.miniGame61 = level_runtime::miniGame("main1", "zoom20");
  d.miniGame62 = level_runtime::miniGame("main2", "zoom37");
  // Board and look both come from freeSwapTables(), so an edit to that table needs no second edit
  // here.
  d.miniGame61.board = freeSwapTables().artParts();
  // Each tile's number small in its corner, the board's own number large.
  d.miniGame61.look = puzzles::eachNumberToItsMark(freeSwapTables().look());
  // The line above replaces the whole look, so this and the tag offsets must be set after it or
  // they would be lost.
  d.miniGame61.look.captionGoals = puzzles::CaptionGoal::Corner;
  d.miniGame61.look.tagX = 24;
  d.miniGame61.look.tagY = -24;
  d.miniGame62.board = gapSlideTables().artParts();
  // Assigns the whole look as well, so it has to stay ahead of the tag offsets below.
  d.miniGame62.look = puzzles::eachNumberToItsMark(gapSlideTables().look());  // its numbers do not read in order
  // Beside each tile, over the gap to its right: above a tile its tag would
  // cover the one over it, and the top one would leave the board.
  d.miniGame62.look.tagX = 42;
  d.miniGame62.look.tagY = -14;
  return d;
}

// Cells are numbered from 1 and index 0 is only padding, which leaves 18 cells. The value is the
// frame a cell shows: start[1] is 14, so puzz61/i1 opens on frame 14.
puzzles::FreeSwapTables Vgamecontainer3::freeSwapTables() {
  puzzles::FreeSwapTables t;
  // Frame 6 twice and frame 15 nowhere, in the start and the goal alike.
  t.start = {0, 14, 7, 1, 6, 8, 2, 18, 16, 9, 3, 17, 10, 4, 11, 5, 12, 6, 13};
  // A swap only moves frames about, so start and goal must hold the same frames equally often.
  // Here cell 15 wants the second 6. Changing a frame in one list alone would make the game
  // impossible to solve.
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 6, 16, 17, 18};
  return t;
}

// Nine cells numbered from 1, with index 0 as padding in all three lists. A tile moves only into
// the gap, and only from a neighbouring cell. The neighbour lists must mirror each other: 6 is
// listed under 2 and 2 under 6, so a slide can be taken back.
puzzles::GapSlideTables Vgamecontainer3::gapSlideTables() {
  puzzles::GapSlideTables t;
  // The gap, frame 8, starts in cell 2, whose neighbours are 1 and 6. Tapping cell 6 therefore
  // puts frame 2 in cell 2 and the gap in cell 6, while a tap on cell 3 does nothing.
  t.start = {0, 5, 8, 3, 1, 9, 2, 6, 7, 4};
  // Each cell shows its own number at the end, which puts the gap in cell 8.
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Cell 1 is a hub to cells 2..5; each leads on to one of 6..9, which form a chain.
  t.neighbours = {{}, {2, 3, 4, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {2, 7}, {3, 6, 8}, {4, 7, 9}, {5, 8}};
  // This frame must occur exactly once in both start and goal, since it marks the empty cell and
  // not a tile.
  t.gapFrame = 8;
  return t;
}

}  // namespace levels
