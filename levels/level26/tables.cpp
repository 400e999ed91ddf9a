// Level 26's tables: items, inspect list, back scenes, view forms, locks,
// sequences, joint clues, mini-game entries, drop rules, windows, scene
// tables and the two boards.
#include "levels/level26/vgamecontainer26.h"

namespace levels {

using namespace level_runtime;

LevelData Vgamecontainer26::tables() {
  LevelData d;
  d.number = 26;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=2867&game=brackenfold";
  d.strInventoryObject = {"",
                          "Skull", "CluePaper", "Skull", "Key", "Skull", "Screw driver", "Skull", "Eye ball",
                          "Eye ball", "Eye ball", "Puzzle piece", "Puzzle piece", "Knife", "Clue", "Clue", "Clue",
                          "Clue paper", "Puzzle piece", "Puzzle piece", "Spider", "Wood", "Hammer", "Clue paper",
                          "Witch cap", "Spider", "Witch cap", "Spider", "CluePaper", "Puzzle piece", "Puzzle piece",
                          "Crowbar", "Puzzle piece", "Brush", "Clue", "Spider", "Puzzle piece"};
  // The papers open their own windows; the four Clue pieces share one.
  d.inspect = {{2, 1}, {14, 2}, {15, 2}, {16, 2}, {34, 2}, {17, 3}, {23, 4}, {28, 5}};

  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {3, 5, 7, 12, 13, 16, 23, 24, 26, 29, 35, 39}},
      {"main2", {1, 2, 9, 15, 22, 28, 34, 36}},
      {"main3", {4, 8, 11, 14, 18, 21, 27, 32, 33, 38}},
      {"main4", {6, 10, 17, 19, 20, 25, 30, 31, 37, 40}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  d.views = {
      {1, clueView("puzzle1")},
      {2, lockView("puzzle2", "puzzle1", {take(1, "puzzle2", 2), take(2, "puzzle41")})},
      {3, clueView("puzzle3")},
      // The CluePaper's window is read by then; the press uses it up.
      {4, sequenceView("puzzle4", "puzzlein1", {take(3, "puzzle4", 2), take(4, "puzzle43")}, {2})},
      {5, itemUseView(4, {take(5, "puzzle5"), take(6, "puzzle42")})},
      {6, itemUseView(6)},
      {7, sequenceView("puzzle7", "i6_hit", {take(7, "puzzle7", 2)})},
      {8, slotFillView("puzzle8", fillParts({1, 3, 5, 7}), {take(8, "puzzle8", 2)})},
      {9, clueView("puzzle9")},
      {10, lockView("puzzle10", "puzzle9", {take(9, "puzzle10", 2)})},
      {11, pickUpView(10, "puzzle11")},
      {12, slotFillView("puzzle12", fillParts({8, 9, 10}), {take(11, "puzzle12", 2)})},
      {13, clueView("puzzle13")},
      {14, lockView("puzzle14", "puzzle13", {take(12, "puzzle14", 2), take(13, "puzzle44")})},
      {15, itemUseView(13, {take(14, "puzzle15")})},
      {16, pickUpView(15, "puzzle16")},
      {17, clueView("puzzle17")},
      // No puzzle hint: its hint button stays hidden.
      {18, lockView("puzzle18", "", {take(16, "puzzle18", 2), take(34, "puzzle55")})},
      {19, pickUpView(17, "puzzle19")},
      // The four Clue pieces and the Clue paper go with the opening.
      {20, lockView("puzzle20", "puzzle50", {take(18, "puzzle20", 2)}, {14, 15, 16, 17, 34})},
      {21, pickUpView(19, "puzzle21")},
      {22, slotFillView("puzzle22", fillParts({11, 12, 18, 19}), {take(20, "puzzle22", 2)})},
      {23, pickUpView(21, "puzzle23")},
      {24, itemUseView(21)},
      {25, lockView("puzzle25", "i21_hit", {take(35, "puzzle25", 2)})},
      {26, pickUpView(22, "puzzle26")},
      {27, itemUseView(22, {take(23, "puzzle27")})},
      {28, lockView("puzzle28", "puzzlein4", {take(24, "puzzle28", 2), take(25, "puzzle46")}, {23})},
      {29, pickUpView(26, "puzzle29")},
      {30, slotFillView("puzzle30", fillParts({24, 26}), {take(27, "puzzle30", 2)})},
      {31, slotFillView("puzzle31", fillParts({20, 25, 27, 35}), {take(28, "puzzle31", 2)})},
      {32, sequenceView("puzzle32", "puzzlein5", {take(29, "puzzle32", 2)}, {28})},
      {33, clueView("puzzle33")},
      {34, sequenceView("puzzle34", "puzzle33", {take(30, "puzzle34", 2), take(31, "puzzle47")})},
      {35, itemUseView(31, {take(36, "puzzle35")})},
      {36, clueView("puzzle36")},
      {37, clueView("puzzle37")},
      {38, lockView("puzzle38", "puzzle51", {take(32, "puzzle38", 2), take(33, "puzzle48")})},
      {39, itemUseView(33)},
      // The last pieces lead into the second board, then to the level end.
      {40, slotFillView("puzzle40", fillParts({29, 30, 32, 36}))},
  };
  // Dial answers, dial 1 first, and the flag each lock waits for.
  d.locks = {
      {2, {{8, 1, 4, 5}, "puzzle2", "puzzle1"}},         {10, {{4, 2, 1, 3}, "puzzle10", "puzzle9"}},
      {14, {{5, 4, 2, 3}, "puzzle14", "puzzle13"}},      {18, {{4, 8, 3, 9, 6}, "puzzle18", "puzzle17"}},
      {20, {{3, 2, 1, 4}, "puzzle20", "puzzle50"}},      {25, {{4, 2, 5, 1, 3}, "puzzle25", "i21_hit"}},
      {28, {{3, 1, 5, 2, 4}, "puzzle28", "puzzlein4"}},  {38, {{4, 5, 1, 3, 6, 2}, "puzzle38", "puzzle51"}},
  };
  // The Clue pieces' window and the Clue paper's open zoom view 20; the
  // notes of zoom views 36 and 37 open zoom view 38.
  d.jointClues = {
      {20, {"puzzle50", {{"puzzlein2", 1}, {"puzzlein3", 1}}}},
      {38, {"puzzle51", {{"puzzle36", 1}, {"puzzle37", 1}}}},
  };
  // Buttons q1..qn and their press order; zoom view 4 also waits for the
  // note of zoom view 3.
  d.sequences = {
      {4, {2, {2, 1, 2, 1, 2, 1, 2, 1, 2}, "puzzle4", "puzzlein1", 300, {{"puzzle3", 1}}}},
      {7, {6, {4, 6, 3, 5, 1, 2}, "puzzle7", "i6_hit"}},
      {32, {2, {1, 2, 1, 1, 2, 2}, "puzzle32", "puzzlein5"}},
      {34, {4, {3, 2, 4, 1}, "puzzle34", "puzzle33"}},
  };
  // The slot fills of 22 and 40 wait on frame 3 for their boards.
  d.entries = {{22, {61, "puzzle45"}}, {40, {62, "puzzle49"}}};

  // Drops, in the order they are tested.
  d.dropRules.push_back(itemUse("zoom5", 4, "i4_hit", "zm5_mc"));
  d.dropRules.push_back(itemUse("zoom6", 6, "i6_hit", "zm6_mc"));
  d.dropRules.push_back(itemUse("zoom15", 13, "i13_hit", "zm15_mc"));
  d.dropRules.push_back(itemUse("zoom24", 21, "i21_hit", "zm24_mc"));
  d.dropRules.push_back(itemUse("zoom27", 22, "i22_hit", "zm27_mc"));
  d.dropRules.push_back(itemUse("zoom35", 31, "i31_hit", "zm35_mc"));
  d.dropRules.push_back(itemUse("zoom39", 33, "i33_hit", "zm39_mc"));
  fillRules(d, "zoom8", "zm8_mc", {1, 3, 5, 7}, "puzzle8");
  fillRules(d, "zoom12", "zm12_mc", {8, 9, 10}, "puzzle12");
  fillRules(d, "zoom22", "zm22_mc", {11, 12, 18, 19}, "puzzle22");
  fillRules(d, "zoom30", "zm30_mc", {24, 26}, "puzzle30");
  fillRules(d, "zoom31", "zm31_mc", {20, 25, 27, 35}, "puzzle31");
  fillRules(d, "zoom40", "zm40_mc", {29, 30, 32, 36}, "puzzle40");
  // The clue items go with the views they clue; closing a window sounds once.
  d.ruleBranches = RuleBranches::None;
  d.closeSoundsTwice = false;

  for (int k : {1, 3, 4, 5}) d.innerWindows[k] = InnerForm::Wiring;
  // Each Clue piece shows once taken; all four make the clue.
  d.piecesWindows = {{2,
                      {"puzzlein2",
                       {{"i1", {"puzzle15", 1}}, {"i2", {"puzzle16", 1}}, {"i3", {"puzzle18", 2}},
                        {"i4", {"puzzle55", 1}}}}}};

  // What each scene stops showing once the work behind it is done; the
  // hotspot of zoom view 40 stays.
  d.hideRules = {
      {1, {{"puzzle4", 1}}, {"zoom3"}},
      {1, {{"puzzle5", 1}, {"puzzle42", 1}}, {"zoom5"}},
      {1, {{"puzzle7", 2}}, {"zoom7"}},
      {1, {{"puzzle12", 2}}, {"zoom12"}},
      {1, {{"puzzle14", 1}}, {"zoom13"}},
      {1, {{"puzzle16", 1}}, {"zoom16", "obj15"}},
      {1, {{"puzzle23", 1}}, {"zoom23", "obj21"}},
      {1, {{"puzzle25", 1}}, {"zoom24"}},
      {1, {{"puzzle26", 1}}, {"zoom26", "obj22"}},
      {1, {{"puzzle29", 1}}, {"zoom29", "obj26"}},
      {1, {{"puzzle35", 1}}, {"zoom35"}},
      {1, {{"puzzle62", 1}}, {"zoom39"}},
      {2, {{"puzzle2", 1}}, {"zoom1"}},
      {2, {{"puzzle2", 2}, {"puzzle41", 1}}, {"zoom2"}},
      {2, {{"puzzle10", 1}}, {"zoom9"}},
      {2, {{"puzzle15", 1}}, {"zoom15"}},
      {2, {{"puzzle22", 2}}, {"zoom22"}},
      {2, {{"puzzle28", 2}, {"puzzle46", 1}}, {"zoom28"}},
      {2, {{"puzzle34", 2}, {"puzzle47", 1}}, {"zoom34"}},
      {2, {{"puzzle38", 1}}, {"zoom36"}},
      {3, {{"puzzle4", 2}, {"puzzle43", 1}}, {"zoom4"}},
      {3, {{"puzzle8", 2}}, {"zoom8"}},
      {3, {{"puzzle11", 1}}, {"zoom11", "obj10"}},
      {3, {{"puzzle14", 2}, {"puzzle44", 1}}, {"zoom14"}},
      {3, {{"puzzle18", 2}, {"puzzle55", 1}}, {"zoom18"}},
      {3, {{"puzzle21", 1}}, {"zoom21", "obj19"}},
      {3, {{"puzzle27", 1}}, {"zoom27"}},
      {3, {{"puzzle32", 2}}, {"zoom32"}},
      {3, {{"puzzle34", 1}}, {"zoom33"}},
      {3, {{"puzzle38", 2}, {"puzzle48", 1}}, {"zoom38"}},
      {4, {{"puzzle7", 1}}, {"zoom6"}},
      {4, {{"puzzle10", 2}}, {"zoom10"}},
      {4, {{"puzzle18", 1}}, {"zoom17"}},
      {4, {{"puzzle19", 1}}, {"zoom19", "obj17"}},
      {4, {{"puzzle20", 2}}, {"zoom20"}},
      {4, {{"puzzle25", 2}}, {"zoom25"}},
      {4, {{"puzzle30", 2}}, {"zoom30"}},
      {4, {{"puzzle31", 2}}, {"zoom31"}},
      {4, {{"puzzle38", 1}}, {"zoom37"}},
  };
  // The view clips each scene shows a copy of, wired as in the view; 22
  // and 40 are the mini-game entries, 40 also the level's end.
  d.sceneCopies = {{1, {5, 7, 12, 24, 35, 39}},
                   {2, {2, 15, 22, 28, 34}},
                   {3, {4, 8, 14, 18, 27, 32, 38}},
                   {4, {6, 10, 20, 25, 30, 31, 40}}};
  d.frames = {4, 40, 5};
  d.miniGame61 = miniGame("main2", "zoom22");
  // The second board's buttons show once the Brush has been used.
  d.miniGame62 = miniGame("main4", "zoom40", "i33_hit");
  d.miniGame61.board = gridTables().artParts();
  d.miniGame61.look = gridTables().look();
  // Rows 44 px apart leave a tag under a cell in the next row's rings; the
  // row names ("Bats" .. "Rats") already say each row's token.
  d.miniGame61.look.markTags = false;
  d.miniGame62.board = rowTables().artParts();
  d.miniGame62.look = rowTables().look();
  return d;
}

puzzles::TokenSlideTables Vgamecontainer26::gridTables() {
  puzzles::TokenSlideTables t;
  // A 4 by 4 grid, rows 1-4 to 13-16; node 17 hangs on node 3, 18 on 14.
  t.start = {0, 4, 4, 4, 4, 3, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2, 5, 5};  // puzz61arr1
  t.goal = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5};   // puzz61array
  t.neighbours = {{},          {5, 2},      {1, 3, 6},      {17, 7, 2, 4}, {3, 8},        {1, 9, 6},
                  {5, 7, 2, 10}, {3, 11, 6, 8}, {4, 12, 7},    {5, 13, 10},   {9, 11, 6, 14}, {10, 12, 7, 15},
                  {8, 16, 11}, {9, 14},     {13, 15, 10, 18}, {14, 16, 11}, {15, 12},      {3},
                  {14}};  // puzz61adjarr
  t.emptyFrame = 5;
  t.useLaterForm();
  t.marks = {"Bat", "Cat", "Owl", "Rat"};  // as the tokens are named
  return t;
}

puzzles::TokenSlideTables Vgamecontainer26::rowTables() {
  puzzles::TokenSlideTables t;
  t.start = {0, 3, 3, 3, 3, 3, 4, 4, 1, 1, 1, 1, 1, 4, 4, 2, 2, 2, 2, 2};  // puzz62arr1
  t.goal = {0, 1, 1, 1, 1, 1, 4, 4, 2, 2, 2, 2, 2, 4, 4, 3, 3, 3, 3, 3};   // puzz62array
  // Rows 1-5, 8-12 and 15-19; nodes 6, 7, 13 and 14 link them.
  t.neighbours = {{},      {2},  {1, 3, 6},      {2, 4},  {3, 5, 7},       {4},  {2, 9},
                  {4, 11}, {9},  {8, 10, 6, 13}, {9, 11}, {10, 12, 7, 14}, {11}, {9, 16},
                  {11, 18}, {16}, {13, 15, 17},  {16, 18}, {17, 19, 14},    {18}};  // puzz62adjarr
  t.emptyFrame = 4;
  t.useLaterForm();
  t.marks = {"Bat", "Cat", "Owl"};  // as the tokens are named
  return t;
}

}  // namespace levels
