// Level 9's tables: items, inspect list, back scenes, view forms, locks,
// sequences, joint clue, inner windows, drop rules, scene tables and the two
// boards.
#include "levels/level09/vgamecontainer9.h"

namespace levels {

using level_runtime::fillParts;
using level_runtime::fillRules;
using level_runtime::ItemInside;
using level_runtime::itemUse;
using level_runtime::LevelData;
using level_runtime::slotFillView;
using level_runtime::take;
using level_runtime::view;
using Form = level_runtime::ViewSpec::Form;

// Fills one LevelData from nothing and returns it by value, so nobody shares or alters another
// caller's copy. The parts are joined only by numbers and flag names: a flag set in one table is
// the clue, hide rule or drop rule of another. Nothing in this function checks that the spellings
// agree, so a renamed flag must be changed in each table that holds it.
LevelData Vgamecontainer9::tables() {
  LevelData d;
  d.number = 9;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=9&game=brackenfold";
  // The empty name at index 0 lets an item's number serve as its index. Names repeat (Cap is 4, 7,
  // 9 and 11), so items are told apart by number, and a name put in the middle would shift the
  // items after it.
  d.strInventoryObject = {"",
                          "Stone", "Hammer", "CluePaper", "Cap", "Brush", "Scroll", "Cap", "CluePaper", "Cap",
                          "Stick", "Cap", "PuzzlePiece", "Cloth", "Bone", "PuzzlePiece", "CluePaper", "Bone",
                          "CluePaper", "PuzzlePiece", "Crowbar", "PuzzlePiece", "PuzzlePiece", "CluePiece",
                          "CluePaper", "Symbol", "Pumpkin", "Pumpkin", "Pumpkin", "Symbol", "CluePaper", "Symbol",
                          "Symbol", "Skull", "Skull", "Skull", "Skull", "Clue piece", "Key"};
  // Pairs of item and inner window: pressing item 16 in the inventory opens window 4. Items 23 and
  // 37 share window 8, the one that shows both clue pieces.
  d.inspect = {{3, 1}, {6, 2}, {8, 3}, {16, 4}, {18, 5}, {24, 6}, {30, 7}, {23, 8}, {37, 8}};
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {3, 8, 10, 14, 16, 17, 30, 36, 37, 41, 42, 43}},
      {"main2", {2, 6, 18, 23, 24, 31, 34, 38, 39}},
      {"main3", {1, 4, 5, 11, 12, 13, 15, 19, 20, 22, 27, 29, 32, 33, 40}},
      {"main4", {7, 9, 21, 25, 26, 28, 35}}};
  // Turns the lists round, so that "zoom25" leads back to "main4". Each view from 1 to 43 stands
  // in just one list; were one listed twice, the later scene would overwrite the earlier.
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // A view that does nothing but give its item. View 7 gives item 6 under puzzle6: view and item
  // numbers run apart, and the flag follows the item.
  auto pick = [](int item, const char* flag) { return level_runtime::pickUpView({take(item, flag)}); };
  // The item used here raises the hit flag, which must be spelt as in the drop rule of the same
  // view. The list of items inside may stay empty, as in views 6 and 15, where the use itself is
  // the result.
  auto use = [](const char* hit, std::vector<ItemInside> items = {}) {
    return view(Form::ItemUse, hit, "", std::move(items));
  };
  // The flag counts in two stages. In view 8, puzzle7 at 1 means the lock is open, which spends
  // clue item 6, and at 2 that item 7 was taken, which hides zoom8. A second item needs a flag of
  // its own, as puzzle15 in view 16. `used` names the items spent on opening.
  auto lock = [](const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used = {}) {
    return view(Form::Lock, flag, hint, std::move(items), std::move(used));
  };
  // The one item inside shares the sequence's flag: 1 once the buttons were pressed in order, 2
  // once the item is taken.
  auto sequence = [](const char* flag, const char* hint, int item, std::vector<int> used = {}) {
    return view(Form::Sequence, flag, hint, {take(item, flag, 2)}, std::move(used));
  };
  // Lock and sequence views give their flag and hint here and again in d.locks or d.sequences
  // under the same view number; the two must stay equal. View 16's hint is i13_hit, so it waits on
  // the Cloth used in view 15 and not on a clue that is read.
  d.views = {
      {1, pick(1, "puzzle1")},
      {2, use("i1_hit", {take(2, "puzzle2")})},
      {3, use("i2_hit", {take(3, "puzzle3")})},
      {4, sequence("puzzle4", "puzzle52", 4, {3})},
      {5, pick(5, "puzzle5")},
      {6, use("i5_hit")},
      {7, pick(6, "puzzle6")},
      {8, lock("puzzle7", "puzzle59", {take(7, "puzzle7", 2)}, {6})},
      {9, view(Form::Tap, "puzzle8", "", {take(8, "puzzle8", 2)})},
      {10, lock("puzzle9", "puzzle60", {take(9, "puzzle9", 2)}, {8})},
      {11, pick(10, "puzzle10")},
      {12, use("i10_hit", {take(11, "puzzle11")})},
      {13, slotFillView("puzzle12", fillParts({4, 7, 9, 11}), {take(12, "puzzle12", 2)})},
      {14, pick(13, "puzzle13")},
      {15, use("i13_hit")},
      {16, lock("puzzle14", "i13_hit", {take(14, "puzzle14", 2), take(15, "puzzle15")})},
      {17, pick(16, "puzzle16")},
      {18, sequence("puzzle17", "puzzle54", 17, {16})},
      {19, slotFillView("puzzle18", fillParts({14, 17}), {take(18, "puzzle18", 2)})},
      {20, sequence("puzzle19", "puzzle55", 19, {18})},
      {21, pick(20, "puzzle20")},
      {22, use("i20_hit", {take(21, "puzzle21")})},
      {23, level_runtime::clueView("puzzle41")},
      {24, sequence("puzzle22", "puzzle41", 22)},
      // 25 and 35 are the mini-game entries.
      {25, slotFillView("puzzle23", fillParts({12, 15, 19, 21, 22}), {take(23, "puzzle23", 2)})},
      {26, pick(24, "puzzle24")},
      {27, lock("puzzle25", "puzzle56", {take(25, "puzzle25", 2), take(26, "puzzle26")}, {24})},
      {28, pick(27, "puzzle27")},
      {29, level_runtime::clueView("puzzle43")},
      {30, lock("puzzle28", "puzzle43", {take(28, "puzzle28", 2)})},
      {31, slotFillView("puzzle29", fillParts({26, 27, 28}), {take(29, "puzzle29", 2), take(30, "puzzle30")})},
      {32, sequence("puzzle31", "puzzle57", 31, {30})},
      {33, level_runtime::clueView("puzzle44")},
      {34, lock("puzzle32", "puzzle44", {take(32, "puzzle32", 2)})},
      {35, slotFillView("puzzle33", fillParts({25, 29, 31, 32}), {take(33, "puzzle33", 2)})},
      {36, level_runtime::clueView("puzzle46")},
      {37, sequence("puzzle34", "puzzle46", 34)},
      {38, level_runtime::clueView("puzzle47")},
      {39, lock("puzzle35", "puzzle47", {take(35, "puzzle35", 2)})},
      {40, pick(36, "puzzle36")},
      {41, slotFillView("puzzle37", fillParts({33, 34, 35, 36}), {take(37, "puzzle37", 2)})},
      // The final door: both clue pieces go as it opens, then the level ends.
      {42, lock("puzzle38", "puzzle58", {}, {23, 37})},
      {43, level_runtime::clueView("puzzle50")},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {8, {{3, 7, 2, 8, 9, 10}, "puzzle7", "puzzle59"}},
      {10, {{10, 6, 8, 12, 5, 7, 4, 7, 5, 9, 3, 2}, "puzzle9", "puzzle60"}},
      {16, {{8, 3, 6, 4, 2, 7}, "puzzle14", "i13_hit"}},
      {27, {{2, 5, 6, 4, 3}, "puzzle25", "puzzle56"}},
      {30, {{9, 7, 6, 5, 4, 3, 2}, "puzzle28", "puzzle43"}},
      {34, {{2, 3, 7, 5}, "puzzle32", "puzzle44"}},
      {39, {{2, 4, 3, 1, 5}, "puzzle35", "puzzle47"}},
      {42, {{3, 3}, "puzzle38", "puzzle58"}},
  };
  d.openLockShowsOpen = false;
  // The Brush used in zoom view 6 and the Scroll's window opened together
  // give the lock of zoom view 8 its clue.
  d.jointClues = {{8, {"puzzle59", {{"i5_hit", 1}, {"puzzle53", 1}}}}};
  // Button numbers in press order.
  d.sequences = {
      {4, {4, {4, 1, 4, 3, 2, 3, 4, 3}, "puzzle4", "puzzle52"}},
      {18, {4, {1, 4, 3, 2, 1, 2}, "puzzle17", "puzzle54"}},
      {20, {4, {1, 3, 4, 2, 1, 3, 2, 4, 3, 1, 1, 3, 4, 2}, "puzzle19", "puzzle55"}},
      {24, {2, {1, 2, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2}, "puzzle22", "puzzle41"}},
      {32, {2, {2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, "puzzle31", "puzzle57"}},
      {37, {12, {10, 7, 4, 1, 2, 5, 8, 11, 12, 9, 6, 3}, "puzzle34", "puzzle46"}},
  };
  // Taken by reference, since a copy would leave the table as it was, and after the assignment
  // above, which would replace entries set earlier.
  for (auto& entry : d.sequences) entry.second.playFrom = 2;  // its clips animate from frame 2

  using level_runtime::InnerForm;
  // Window 8 is left out here because piecesWindows describes it. The two Wiring windows, 2 and 4,
  // set their flags only after a tap on their clip.
  d.innerWindows = {{1, InnerForm::Clue},   {2, InnerForm::Wiring}, {3, InnerForm::Clue}, {4, InnerForm::Wiring},
                    {5, InnerForm::Clue},   {6, InnerForm::Clue},   {7, InnerForm::Clue}};
  // Most of these flags are the hint of a single lock or sequence: window 1 sets puzzle52, which
  // view 4 asks for. Window 2's puzzle53 is only half of a joint clue and does not unlock view 8
  // alone.
  d.windowFlags = {{1, "puzzle52"}, {2, "puzzle53"}, {3, "puzzle60"}, {4, "puzzle54"},
                   {5, "puzzle55"}, {6, "puzzle56"}, {7, "puzzle57"}};
  // The two clue pieces, each shown once taken; seen together they give the
  // final lock its clue.
  d.piecesWindows = {{8, {"puzzle58", {{"i1", {"puzzle23", 2}}, {"i2", {"puzzle37", 2}}}, true}}};

  // View, item, flag and clip. The flag is the same hit flag the view was given through use()
  // above.
  d.dropRules = {
      itemUse("zoom2", 1, "i1_hit", "zm2_mc"),    itemUse("zoom3", 2, "i2_hit", "zm3_mc"),
      itemUse("zoom6", 5, "i5_hit", "zm6_mc"),    itemUse("zoom12", 10, "i10_hit", "zm12_mc"),
      itemUse("zoom15", 13, "i13_hit", "zm15_mc"), itemUse("zoom22", 20, "i20_hit", "zm22_mc"),
  };
  // The items repeat those passed to fillParts for the same view, and the flag is the view's own;
  // change them together.
  fillRules(d, "zoom13", "zm13_mc", {4, 7, 9, 11}, "puzzle12");
  fillRules(d, "zoom19", "zm19_mc", {14, 17}, "puzzle18");
  // With 12, 15, 19 and 21 placed puzzle23 is still 0; the fifth piece, 22, makes it 1 and the
  // level goes on to zoom61.
  fillRules(d, "zoom25", "zm25_mc", {12, 15, 19, 21, 22}, "puzzle23");
  fillRules(d, "zoom31", "zm31_mc", {26, 27, 28}, "puzzle29");
  fillRules(d, "zoom35", "zm35_mc", {25, 29, 31, 32}, "puzzle33");
  fillRules(d, "zoom41", "zm41_mc", {33, 34, 35, 36}, "puzzle37");
  // A clue leaves the inventory once the puzzle it explains is done: at the
  // start of play here, during play by the stop script of that puzzle's clip.
  d.usedItemRule = {{{{"puzzle4", 1}}, {3}},   {{{"puzzle7", 1}}, {6}},   {{{"puzzle9", 1}}, {8}},
                    {{{"puzzle17", 1}}, {16}}, {{{"puzzle19", 1}}, {18}}, {{{"puzzle25", 1}}, {24}},
                    {{{"puzzle31", 1}}, {30}}, {{{"puzzle38", 1}}, {23, 37}}};
  d.ruleBranches = level_runtime::RuleBranches::None;

  // What each scene hides once the work behind it is done.
  d.hideRules = {
      {1, {{"puzzle37", 2}}, {"zoom41"}},
      {1, {{"puzzle34", 2}}, {"zoom37"}},
      {1, {{"puzzle34", 1}}, {"zoom36"}},
      {1, {{"puzzle13", 1}}, {"obj13", "zoom14"}},
      {1, {{"puzzle7", 2}}, {"zoom8"}},
      {1, {{"puzzle9", 2}}, {"zoom10"}},
      {1, {{"puzzle28", 2}}, {"zoom30"}},
      {1, {{"puzzle14", 2}, {"puzzle15", 1}}, {"zoom16"}},
      {1, {{"puzzle16", 1}}, {"obj16", "zoom17"}},
      {1, {{"puzzle3", 1}}, {"zoom3"}},
      {1, {{"puzzle61", 1}}, {"zoom43"}},
      {2, {{"puzzle17", 2}}, {"zoom18"}},
      {2, {{"puzzle7", 1}}, {"zoom6"}},
      {2, {{"puzzle29", 2}, {"puzzle30", 1}}, {"zoom31"}},
      {2, {{"puzzle22", 2}}, {"zoom24"}},
      {2, {{"puzzle22", 1}}, {"zoom23"}},
      {2, {{"puzzle35", 1}}, {"zoom38"}},
      {2, {{"puzzle32", 2}}, {"zoom34"}},
      {2, {{"puzzle2", 1}}, {"zoom2"}},
      {2, {{"puzzle35", 2}}, {"zoom39"}},
      {3, {{"puzzle31", 2}}, {"zoom32"}},
      {3, {{"puzzle10", 1}}, {"obj10", "zoom11"}},
      {3, {{"puzzle21", 1}}, {"zoom22"}},
      {3, {{"puzzle18", 2}}, {"zoom19"}},
      {3, {{"puzzle19", 2}}, {"zoom20"}},
      {3, {{"puzzle25", 2}, {"puzzle26", 1}}, {"zoom27"}},
      {3, {{"puzzle36", 1}}, {"obj36", "zoom40"}},
      {3, {{"puzzle5", 1}}, {"obj5", "zoom5"}},
      {3, {{"puzzle4", 2}}, {"zoom4"}},
      {3, {{"puzzle14", 1}}, {"zoom15"}},
      {3, {{"puzzle11", 1}}, {"zoom12"}},
      {3, {{"puzzle28", 1}}, {"zoom29"}},
      {3, {{"puzzle12", 2}}, {"zoom13"}},
      {3, {{"puzzle32", 1}}, {"zoom33"}},
      {3, {{"puzzle1", 1}}, {"obj1", "zoom1"}},
      {4, {{"puzzle24", 1}}, {"obj24", "zoom26"}},
      {4, {{"puzzle23", 2}}, {"zoom25"}},
      {4, {{"puzzle8", 2}}, {"zoom9"}},
      {4, {{"puzzle27", 1}}, {"obj27", "zoom28"}},
      {4, {{"puzzle20", 1}}, {"obj20", "zoom21"}},
      {4, {{"puzzle33", 2}}, {"zoom35"}},
      {4, {{"puzzle6", 1}}, {"obj6", "zoom7"}},
  };
  // Scene copies of view clips, by scene; on main4 the two mini-game
  // entries, whose copies only ever show the end.
  d.sceneCopies = {{1, {41, 42, 37, 8, 10, 30, 16, 3}},
                   {2, {18, 6, 31, 24, 34, 2, 39}},
                   {3, {32, 22, 19, 20, 27, 4, 15, 12, 13}},
                   {4, {25, 9, 35}}};
  // Scenes, zoom views and inner windows, to be kept level with the tables above: main1 to main4,
  // views 1 to 43, windows 1 to 8.
  d.frames = {4, 43, 8};
  // View 25, once filled, leads into window 61 each time it is shown until puzzle61 is set. After
  // that its follow-up plays once and sets puzzle42, and the item inside can be taken. View 35
  // does the same with 62 and puzzle45.
  d.entries = {{25, {61, "puzzle42", false, true}}, {35, {62, "puzzle45", false, true}}};
  // puzzle50 is the clue seen in view 43. Until it is set the rings are shown but do not react,
  // and their skip, reset and hint buttons stay hidden.
  d.miniGame61 = level_runtime::miniGame("main4", "zoom25", "puzzle50");
  // Without a clue flag, this board can be played from its first showing.
  d.miniGame62 = level_runtime::miniGame("main4", "zoom35");
  // Read from ringTables() and not written out again, so a change to the rings needs making in one
  // place.
  d.miniGame61.board = ringTables().artParts();
  d.miniGame61.look = ringTables().look();
  d.miniGame62.board = tokenTables().artParts();
  d.miniGame62.look = tokenTables().look();
  return d;
}

// Two rings of 16 pictures, turned by quarters and trading pictures where they cross. None of the
// pictures counts as matched at the start and all 32 must; the shortest solution takes 12 presses,
// a number that changes to these tables can alter.
puzzles::TwinRingsTables Vgamecontainer9::ringTables() {
  puzzles::TwinRingsTables t;
  // Index 0 is unused, so picture 1 is of kind 5. The kind is also the frame the picture shows, so
  // a new kind needs a frame in the art.
  t.ring1 = {0, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8};  // z61r1arr
  t.ring2 = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};  // z61r2arr
  t.crossings = 8;
  // Input is held for the whole level during a turn: a swap pressed 250 ms into it is lost.
  t.turnMs = 500;
  return t;
}

// Eleven nodes, numbered from 1. A token moves only along a link to an empty node. Each link is
// listed under both its ends, as 1 under 5 and 5 under 1, and a new one needs both entries too.
puzzles::TokenSlideTables Vgamecontainer9::tokenTables() {
  puzzles::TokenSlideTables t;
  // Each value is the frame its node shows: 1 the gold token, on node 10, 2 a plain one, 3 an
  // empty node, here 5 and 8. Moving 1 to 5 leaves node 1 at 3 and node 5 at 2.
  t.start = {0, 2, 2, 2, 2, 3, 2, 2, 3, 2, 1, 2};  // puzz62arr1
  // Won with the goal token on node 3, wherever the others stand.
  t.goal = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  // In the order of the token values: 1 is Gold, 2 is Stone.
  t.marks = {"Gold", "Stone"};  // as the art captions them
  // puzz62adjarr: the loop 1-2-3-9-8-11-10-4-5-1 and the paths 5-6-8, 5-7-8.
  t.neighbours = {{}, {2, 5}, {1, 3}, {2, 9}, {10, 5}, {4, 1, 6, 7}, {5, 8},
                  {5, 8}, {7, 6, 11, 9}, {8, 3}, {4, 11}, {8, 10}};
  // The rest of 100 ms set below follows the slide, so a winning move sets puzzle62 about 300 ms
  // after its last tap.
  t.moveMs = 200;
  t.innerGlow = false;
  // Tapping node 1 twice therefore ends with nothing selected.
  t.pressSelectedDrops = true;
  t.targetGlows = true;
  t.restMs = 100;
  return t;
}

}  // namespace levels
