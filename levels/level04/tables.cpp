// Level 4's tables: items, inspect list, back scenes, view forms, locks,
// sequences, joint clues, inner windows, drop rules, scene tables and the two
// boards.
#include "levels/level04/vgamecontainer4.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

namespace {

// Describes one item lying in a view: its clip is named after the item, and taking it sets the
// flag to the value given. take(4, "puzzle5", 2) yields {"obj4", 4, "puzzle5", 2}. The value is 2
// where the same flag already uses 1 for the view being opened or filled, and 1 where the flag
// records nothing but the taking.
ItemInside take(int item, std::string flag, std::int64_t done) {
  return {"obj" + std::to_string(item), item, std::move(flag), done};
}
// For a view that does nothing but offer an item. Its flag has two states, 0 while the item is
// there and 1 once it is taken, so the hide rules for these views test for 1.
ViewSpec pick(int item, const char* flag) { return pickUpView({take(item, flag, 1)}); }
// A lock's flag runs 0 shut, 1 open, 2 first item taken. The prerequisite is the flag that must
// hold before the right answer counts, and it also decides whether the hint button shows. The used
// list names inventory items that the opened lock spends, such as item 9 for view 13; left out,
// the lock spends nothing.
ViewSpec lock(const char* flag, const char* prerequisite, std::vector<ItemInside> items, std::vector<int> used = {}) {
  return view(Form::Lock, flag, prerequisite, std::move(items), std::move(used));
}

}  // namespace

// The tables refer to each other by plain strings and numbers: a flag written by a view's item is
// read again by name in the hide rules, joint clues and used-item rule. Renaming a flag or
// renumbering an item therefore means changing each table that mentions it, since the compiler
// sees no link between them.
LevelData Vgamecontainer4::tables() {
  LevelData d;
  d.number = 4;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=4&game=brackenfold";
  // The index is the item number, so entry 0 is a filler and the empty entry 8 must stay: dropping
  // it would shift each later name by one. With 41 entries the last index is 40, the Key that view
  // 45 takes.
  d.strInventoryObject = {"",
                          "Skull", "Skull", "Skull", "Skull", "Key", "Skull", "Witch hat", "", "Clue paper",
                          "Witch hat", "Witch hat", "Stone", "Clue Paper", "Witch hat", "Puzzle piece", "Clue Paper",
                          "Pumpkin", "Puzzle piece", "Pumpkin", "Knife", "Pumpkin", "Puzzle piece", "Puzzle piece",
                          "Spider", "Spider", "Key", "Clue Paper", "Wheel", "Spider", "Wheel", "Clue Paper", "Spider",
                          "Puzzle piece", "Clue Paper", "Puzzle piece", "Clue Paper", "Puzzle piece", "Puzzle piece",
                          "Keys", "Key"};
  // Pairs of item and inner window. The five Skulls, items 1, 2, 3, 4 and 6, share window 1, so
  // pressing whichever is held opens the same pieces window. Items missing from this list, such as
  // the Key 5, are dragged instead.
  d.inspect = {{1, 1},  {2, 1},  {3, 1},  {4, 1},  {6, 1},  {9, 2},  {13, 3},
               {16, 4}, {27, 5}, {31, 6}, {34, 7}, {36, 8}, {39, 9}};
  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {3, 4, 5, 14, 24, 29, 35, 42, 43}},
      {"main2", {2, 15, 26, 27, 30, 31, 33, 38, 39}},
      {"main3", {1, 6, 7, 8, 10, 12, 16, 21, 22, 25, 28, 32, 36, 41, 44, 45}},
      {"main4", {9, 11, 13, 17, 18, 19, 20, 23, 34, 37, 40}}};
  // Turns the lists round into one entry per view, for example "zoom28" to "main3". The four lists
  // together hold each number from 1 to 45 once; a number put in two lists would keep the later
  // scene, and the back button would then lead away from the hotspot.
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // Keyed by view number. Views 21 and 32 hold two items, and the second has a flag of its own,
  // "puzzle50" and "puzzle51", because a single counter could not tell which of the two was taken
  // first. Slot pairs tie a picture to the flag of the item that fills it: in view 28, "i3" shows
  // when "i22_hit" is set.
  d.views = {
      {1, pick(1, "puzzle1")},
      {2, pick(2, "puzzle2")},
      {3, pick(3, "puzzle3")},
      {4, clueView("puzzle4")},
      {5, lock("puzzle5", "puzzle4", {take(4, "puzzle5", 2)})},
      {6, pick(5, "puzzle6")},
      {7, view(Form::ItemUse, "i5_hit", "", {take(6, "puzzle7", 1)})},
      {8, lock("puzzle8", "puzzlein1", {take(7, "puzzle8", 2)})},
      {9, view(Form::Plain, "")},
      {10, clueView("puzzle10")},
      {11, clueView("puzzle11")},
      {12, pick(9, "puzzle12")},
      {13, lock("puzzle13", "puzzle54", {take(10, "puzzle13", 2)}, {9})},
      {14, pick(11, "puzzle14")},
      {15, pick(12, "puzzle15")},
      {16, view(Form::ItemUse, "i12_hit", "", {take(13, "puzzle16", 1)})},
      {17, lock("puzzle17", "puzzlein3", {take(14, "puzzle17", 2)}, {13})},
      {18, slotFillView("puzzle18", {{"i1", "i7_hit"}, {"i2", "i10_hit"}, {"i3", "i11_hit"}, {"i4", "i14_hit"}},
                        {take(15, "puzzle18", 2)})},
      {19, pick(16, "puzzle19")},
      {20, clueView("puzzle20")},
      {21, lock("puzzle21", "puzzle55", {take(17, "puzzle21", 2), take(18, "puzzle50", 1)}, {16})},
      {22, pick(19, "puzzle22")},
      {23, pick(20, "puzzle23")},
      {24, view(Form::ItemUse, "i20_hit")},
      // No puzzle hint: its hint button stays hidden.
      {25, lock("puzzle25", "", {take(21, "puzzle25", 2)})},
      {26, slotFillView("puzzle26", {{"i1", "i17_hit"}, {"i2", "i19_hit"}, {"i3", "i21_hit"}},
                        {take(22, "puzzle26", 2)})},
      {27, pick(23, "puzzle27")},
      {28, slotFillView("puzzle28", {{"i1", "i15_hit"}, {"i2", "i23_hit"}, {"i3", "i22_hit"}, {"i4", "i18_hit"}},
                        {take(24, "puzzle28", 2)})},
      {29, view(Form::Tap, "puzzle29", "", {take(25, "puzzle29", 2)})},
      {30, pick(26, "puzzle30")},
      {31, view(Form::ItemUse, "i26_hit", "", {take(27, "puzzle31", 1)})},
      {32, lock("puzzle32", "puzzlein5", {take(28, "puzzle32", 2), take(29, "puzzle51", 1)}, {27})},
      {33, pick(30, "puzzle33")},
      {34, slotFillView("puzzle34", {{"i1", "i28_hit"}, {"i2", "i30_hit"}}, {take(31, "puzzle34", 2)})},
      {35, lock("puzzle35", "puzzlein6", {take(32, "puzzle35", 2)}, {31})},
      {36, slotFillView("puzzle36", {{"i1", "i24_hit"}, {"i2", "i25_hit"}, {"i3", "i29_hit"}, {"i4", "i32_hit"}},
                        {take(33, "puzzle36", 2)})},
      {37, clueView("puzzle37")},
      {38, lock("puzzle38", "puzzle37", {take(34, "puzzle38", 2)})},
      {39, view(Form::Sequence, "puzzle39", "puzzlein7", {take(35, "puzzle39", 2)}, {34})},
      {40, pick(36, "puzzle40")},
      {41, clueView("puzzle41")},
      {42, view(Form::Sequence, "puzzle42", "puzzle41", {take(37, "puzzle42", 2)}, {36})},
      {43, pick(38, "puzzle43")},
      {44, slotFillView("puzzle44", {{"i1", "i33_hit"}, {"i2", "i38_hit"}, {"i3", "i37_hit"}, {"i4", "i35_hit"}},
                        {take(39, "puzzle44", 2)})},
      {45, view(Form::ItemUse, "i40_hit")},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {5, {{6, 4, 5, 2, 3, 8}, "puzzle5", "puzzle4"}},      {8, {{17, 9, 5, 3, 7}, "puzzle8", "puzzlein1"}},
      {13, {{3, 5, 6, 7, 10, 8}, "puzzle13", "puzzle54"}},  {17, {{5, 4, 2, 6, 3}, "puzzle17", "puzzlein3"}},
      {21, {{3, 5, 6, 8, 9, 4}, "puzzle21", "puzzle55"}},   {25, {{8, 9, 7, 3, 6}, "puzzle25", "i20_hit"}},
      {32, {{3, 10, 4}, "puzzle32", "puzzlein5"}},          {35, {{4, 1, 3, 2}, "puzzle35", "puzzlein6"}},
      {38, {{5, 7, 6}, "puzzle38", "puzzle37"}},
  };
  // Buttons q1 and q2, press order.
  d.sequences = {
      {39, {2, {2, 1, 2, 1, 1, 1, 1, 2, 1, 2, 1, 2, 2, 1}, "puzzle39", "puzzlein7", 300}},
      // Zoom view 42 waits for the paper of window 8 and for its clue view.
      {42, {2, {2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1}, "puzzle42", "puzzlein8", 300, {{"puzzle41", 1}, {"puzzlein8", 1}}}},
  };
  // Folds several clues into the single flag that a lock names as its prerequisite. View 13 needs
  // both clue views, 10 and 11, and the paper of window 2; with only two of the three, "puzzle54"
  // stays 0 and the lock ignores even the right dials.
  d.jointClues = {
      {13, {"puzzle54", {{"puzzle10", 1}, {"puzzle11", 1}, {"puzzlein2", 1}}}},
      {21, {"puzzle55", {{"puzzle20", 1}, {"puzzlein4", 1}}}},
  };
  // Window 1 is the Skulls' pieces window and window 9 holds the Key: their
  // handlers are the level's own.
  d.innerWindows = {{1, InnerForm::Wiring}, {2, InnerForm::Wiring}, {3, InnerForm::Clue}, {4, InnerForm::Wiring},
                    {5, InnerForm::Clue},   {6, InnerForm::Clue},   {7, InnerForm::Clue}, {8, InnerForm::Wiring}};

  // Each group holds the flags of all slots of one view, in the order of its pictures i1, i2 and
  // so on. The whole group goes into each of the view's drop rules, so the rule for whichever item
  // comes last can tell that the view is full.
  const std::vector<std::string> hats{"i7_hit", "i10_hit", "i11_hit", "i14_hit"},
      pumpkins{"i17_hit", "i19_hit", "i21_hit"}, pieces28{"i15_hit", "i23_hit", "i22_hit", "i18_hit"},
      wheels{"i28_hit", "i30_hit"}, spiders{"i24_hit", "i25_hit", "i29_hit", "i32_hit"},
      pieces44{"i33_hit", "i38_hit", "i37_hit", "i35_hit"};
  // A rule ties a view label and an item to the flag that the drop sets and to the target clip. A
  // slot fill adds the picture to show, the group and the view's flag: item 22 dropped in "zoom28"
  // sets "i22_hit" and shows "i3", and "puzzle28" becomes 1 with the last piece. The picture and
  // flag pairs must agree with those in the views table, which draws the slots again on a later
  // visit.
  d.dropRules = {
      itemUse("zoom7", 5, "i5_hit", "zm7_mc"),
      itemUse("zoom16", 12, "i12_hit", "zm16_mc"),
      itemUse("zoom24", 20, "i20_hit", "zm24_mc"),
      itemUse("zoom31", 26, "i26_hit", "zm31_mc"),
      itemUse("zoom45", 40, "i40_hit", "zm45_mc"),
      slotFill("zoom18", 7, "i7_hit", "zm18_mc", "i1", hats, "puzzle18"),
      slotFill("zoom18", 10, "i10_hit", "zm18_mc", "i2", hats, "puzzle18"),
      slotFill("zoom18", 11, "i11_hit", "zm18_mc", "i3", hats, "puzzle18"),
      slotFill("zoom18", 14, "i14_hit", "zm18_mc", "i4", hats, "puzzle18"),
      slotFill("zoom26", 17, "i17_hit", "zm26_mc", "i1", pumpkins, "puzzle26"),
      slotFill("zoom26", 19, "i19_hit", "zm26_mc", "i2", pumpkins, "puzzle26"),
      slotFill("zoom26", 21, "i21_hit", "zm26_mc", "i3", pumpkins, "puzzle26"),
      slotFill("zoom28", 15, "i15_hit", "zm28_mc", "i1", pieces28, "puzzle28"),
      slotFill("zoom28", 23, "i23_hit", "zm28_mc", "i2", pieces28, "puzzle28"),
      slotFill("zoom28", 22, "i22_hit", "zm28_mc", "i3", pieces28, "puzzle28"),
      slotFill("zoom28", 18, "i18_hit", "zm28_mc", "i4", pieces28, "puzzle28"),
      slotFill("zoom34", 28, "i28_hit", "zm34_mc", "i1", wheels, "puzzle34"),
      slotFill("zoom34", 30, "i30_hit", "zm34_mc", "i2", wheels, "puzzle34"),
      slotFill("zoom36", 24, "i24_hit", "zm36_mc", "i1", spiders, "puzzle36"),
      slotFill("zoom36", 25, "i25_hit", "zm36_mc", "i2", spiders, "puzzle36"),
      slotFill("zoom36", 29, "i29_hit", "zm36_mc", "i3", spiders, "puzzle36"),
      slotFill("zoom36", 32, "i32_hit", "zm36_mc", "i4", spiders, "puzzle36"),
      slotFill("zoom44", 33, "i33_hit", "zm44_mc", "i1", pieces44, "puzzle44"),
      slotFill("zoom44", 38, "i38_hit", "zm44_mc", "i2", pieces44, "puzzle44"),
      slotFill("zoom44", 37, "i37_hit", "zm44_mc", "i3", pieces44, "puzzle44"),
      slotFill("zoom44", 35, "i35_hit", "zm44_mc", "i4", pieces44, "puzzle44"),
  };
  // The Skulls go once zoom view 8 is open, the Keys once the Key is out.
  d.usedItemRule = {{{{"puzzle8", 1}}, {1, 2, 3, 4, 6}}, {{{"puzzlein9", 1}}, {39}}};

  // What each scene stops showing once the work behind it is done.
  d.hideRules = {
      {1, {{"puzzle3", 1}}, {"obj3", "zoom3"}},
      {1, {{"puzzle5", 1}}, {"zoom4"}},
      {1, {{"puzzle5", 2}}, {"zoom5"}},
      {1, {{"puzzle14", 1}}, {"obj11", "zoom14"}},
      {1, {{"puzzle25", 1}}, {"zoom24"}},
      {1, {{"puzzle29", 2}}, {"zoom29"}},
      {1, {{"puzzle35", 2}}, {"zoom35"}},
      {1, {{"puzzle42", 2}}, {"zoom42"}},
      {1, {{"puzzle43", 1}}, {"obj38", "zoom43"}},
      {2, {{"puzzle2", 1}}, {"obj2", "zoom2"}},
      {2, {{"puzzle15", 1}}, {"obj12", "zoom15"}},
      {2, {{"puzzle26", 2}}, {"zoom26"}},
      {2, {{"puzzle27", 1}}, {"obj23", "zoom27"}},
      {2, {{"puzzle30", 1}}, {"obj26", "zoom30"}},
      {2, {{"puzzle31", 1}}, {"zoom31"}},
      {2, {{"puzzle33", 1}}, {"obj30", "zoom33"}},
      {2, {{"puzzle38", 2}}, {"zoom38"}},
      {2, {{"puzzle39", 2}}, {"zoom39"}},
      {3, {{"puzzle1", 1}}, {"obj1", "zoom1"}},
      {3, {{"puzzle6", 1}}, {"obj5", "zoom6"}},
      {3, {{"puzzle7", 1}}, {"zoom7"}},
      {3, {{"puzzle8", 2}}, {"zoom8"}},
      {3, {{"puzzle13", 1}}, {"zoom10"}},
      {3, {{"puzzle12", 1}}, {"obj9", "zoom12"}},
      {3, {{"puzzle16", 1}}, {"zoom16"}},
      {3, {{"puzzle21", 2}, {"puzzle50", 1}}, {"zoom21"}},
      {3, {{"puzzle22", 1}}, {"obj19", "zoom22"}},
      {3, {{"puzzle25", 2}}, {"zoom25"}},
      {3, {{"puzzle28", 2}}, {"zoom28"}},
      {3, {{"puzzle32", 2}, {"puzzle51", 1}}, {"zoom32"}},
      {3, {{"puzzle36", 2}}, {"zoom36"}},
      {3, {{"puzzle42", 1}}, {"zoom41"}},
      {3, {{"puzzle44", 2}}, {"zoom44"}},
      {4, {{"puzzle13", 1}}, {"zoom11"}},
      {4, {{"puzzle13", 2}}, {"zoom13"}},
      {4, {{"puzzle17", 2}}, {"zoom17"}},
      {4, {{"puzzle18", 2}}, {"zoom18"}},
      {4, {{"puzzle19", 1}}, {"obj16", "zoom19"}},
      {4, {{"puzzle21", 1}}, {"zoom20"}},
      {4, {{"puzzle23", 1}}, {"obj20", "zoom23"}},
      {4, {{"puzzle34", 2}}, {"zoom34"}},
      {4, {{"puzzle38", 1}}, {"zoom37"}},
      {4, {{"puzzle40", 1}}, {"obj36", "zoom40"}},
  };
  // The view clips each scene shows a copy of; 28 and 44 are the mini-game
  // entries, 45 the door.
  d.sceneCopies = {{1, {5, 24, 29, 35, 42}},
                   {2, {26, 31, 38, 39}},
                   {3, {7, 8, 16, 21, 25, 28, 32, 36, 44, 45}},
                   {4, {13, 17, 18, 34}}};
  // Matches the counts used above: 4 scenes, 45 zoom views and 9 inner windows.
  d.frames = {4, 45, 9};
  // A filled view 28 leads on to board 61 and view 44 to board 62. The flag beside each board
  // number is separate from the board's own solved flag: it becomes 1 when the view plays on after
  // the board, and from then on the view shows its end at once.
  d.entries = {{28, {61, "puzzle52"}}, {44, {62, "puzzle53"}}};
  // The first label is where the back button leads out of the board, the second the view that a
  // win or a skip returns to.
  d.miniGame61 = miniGame("main3", "zoom28");
  d.miniGame62 = miniGame("main3", "zoom44");
  // The art parts come from the same tables that the puzzle plays by, so picture and rules cannot
  // drift apart. These lines have to follow the two miniGame assignments, which replace the whole
  // entry and would wipe a board set earlier.
  d.miniGame61.board = ringTables().artParts();
  d.miniGame62.board = tokenTables().artParts();
  d.miniGame62.look = tokenTables().look();
  return d;
}

// Sixteen cells numbered row by row on a 4 by 4 grid. A button moves each picture to the next cell
// of its ring, and the last wraps round to the first: n5 turns row 1 from 9, 16, 8, 15 into 15, 9,
// 16, 8. The order of cells inside a ring thus sets the direction of the move.
puzzles::RingRotationTables Vgamecontainer4::ringTables() {
  puzzles::RingRotationTables t;
  // n1..n4 move the columns 4 to 1 down, n5..n8 the rows 1 to 4 right.
  t.rings = {{4, 8, 12, 16}, {3, 7, 11, 15}, {2, 6, 10, 14}, {1, 5, 9, 13},
             {1, 2, 3, 4},   {5, 6, 7, 8},   {9, 10, 11, 12}, {13, 14, 15, 16}};
  t.order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};  // puzz61mainArray
  // Counted from index 0, so the first entry, 9, is the picture of cell 1.
  t.start = {9, 16, 8, 15, 7, 14, 6, 13, 5, 12, 4, 11, 3, 10, 2, 1};   // puzz61array
  // Unlike the start list, this one has a filler at index 0, so goal[n] belongs to cell n. Copying
  // one list over the other without adding or removing the filler would shift the board by a cell.
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};  // puzz61final_array
  t.moveMs = 500;
  return t;
}

// Nodes run from 1 to 19 and index 0 is a filler in all three lists. Frames 1 to 3 are tokens and
// frame 4 is an empty node. Start and goal both hold five of each token and four empty nodes,
// which they must, since a move only swaps a token with an empty node. Each link is entered at
// both of its ends, as 2 lists 6 and 6 lists 2.
puzzles::TokenSlideTables Vgamecontainer4::tokenTables() {
  puzzles::TokenSlideTables t;
  t.start = {0, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 3, 2, 1, 4, 3, 2, 1};  // puzz62arr1
  t.goal = {0, 1, 1, 1, 1, 1, 4, 4, 2, 2, 2, 2, 2, 4, 4, 3, 3, 3, 3, 3};   // puzz62z1finarray
  // Rows 1-5, 8-12 and 15-19; nodes 6, 7, 13 and 14 link them.
  t.neighbours = {{},      {2},  {1, 3, 6},      {2, 4},  {3, 7, 5},       {4},  {2, 9},
                  {4, 11}, {9},  {8, 6, 13, 10}, {9, 11}, {7, 14, 10, 12}, {11}, {9, 16},
                  {11, 18}, {16}, {15, 13, 17},  {16, 18}, {17, 19, 14},    {18}};  // puzz62adjarr
  t.emptyFrame = 4;
  // Named in frame order: frame 1 is the Bat, 2 the Cat and 3 the Owl.
  t.marks = {"Bat", "Cat", "Owl"};
  t.useLaterForm();
  return t;
}

}  // namespace levels
