// Level 28's tables: items, inspect list, back scenes, view forms, locks,
// sequences, mini-game entries, drop rules, windows, scene tables and the
// two boards.
#include "levels/level28/vgamecontainer28.h"

namespace levels {

using namespace level_runtime;

LevelData Vgamecontainer28::tables() {
  LevelData d;
  d.number = 28;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=28&game=brackenfold";
  d.strInventoryObject = {"",
                          "Clue", "Stone", "Hammer", "Puzzle Piece", "Clue", "Knife", "Puzzle Piece", "Key",
                          "Brush", "Skull", "Skull", "Clue", "Puzzle Piece", "Clue", "Puzzle Piece", "Clue",
                          "Trouch Light", "Lever", "Key", "Chess Piece", "Chess Piece", "Clue", "Chess Piece",
                          "Chess Piece", "Sword", "Witch hat", "Witch hat", "Clue", "Witch hat", "Witch hat",
                          "Puzzle Piece", "Puzzle Piece", "Axe", "Puzzle Piece", "Puzzle Piece", "Clue"};
  // Inspect items and their windows; item 36, a Clue too, is dragged.
  d.inspect = {{1, 1}, {5, 2}, {12, 3}, {14, 4}, {16, 5}, {22, 6}, {28, 7}};

  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 5, 10, 13, 15, 24, 28, 33, 34, 39}},
      {"main2", {2, 7, 11, 14, 18, 20, 27, 37}},
      {"main3", {3, 6, 8, 16, 17, 22, 25, 29, 31, 36, 38}},
      {"main4", {4, 9, 12, 19, 21, 23, 26, 30, 32, 35, 40}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // Each lock and sequence waits for the flag that also shows its hint.
  d.views = {
      {1, pickUpView(1, "puzzle1")},
      {2, pickUpView(2, "puzzle2")},
      {3, sequenceView("puzzle3", "i2_hit", {take(3, "puzzle3", 2), take(4, "puzzle41")}, {1})},
      {4, itemUseView(3, {take(5, "puzzle4")})},
      {5, sequenceView("puzzle5", "puzzlein2", {take(6, "puzzle5", 2), take(7, "puzzle42")}, {5})},
      {6, itemUseView(6, {take(8, "puzzle6")})},
      {7, itemUseView(8, {take(9, "puzzle7")})},
      {8, itemUseView(9)},
      {9, lockView("puzzle9", "i9_hit", {take(10, "puzzle9", 2)})},
      {10, pickUpView(11, "puzzle10")},
      {11, slotFillView("puzzle11", fillParts({10, 11}), {take(12, "puzzle11", 2)})},
      {12, lockView("puzzle12", "puzzlein3", {take(13, "puzzle12", 2), take(14, "puzzle43")}, {12})},
      {13, lockView("puzzle13", "puzzlein4", {take(15, "puzzle13", 2)}, {14})},
      {14, clueView("puzzle14")},
      {15, slotFillView("puzzle15", fillParts({4, 13, 7, 15}), {take(16, "puzzle15", 2)})},
      {16, lockView("puzzle16", "puzzlein5", {take(17, "puzzle16", 2)}, {16})},
      {17, itemUseView(17)},
      {18, sequenceView("puzzle18", "i17_hit", {take(18, "puzzle18", 2)})},
      {19, itemUseView(18, {take(19, "puzzle19")})},
      {20, itemUseView(19, {take(20, "puzzle20")})},
      {21, clueView("puzzle21")},
      {22, lockView("puzzle22", "puzzle21", {take(21, "puzzle22", 2), take(22, "puzzle44")})},
      {23, sequenceView("puzzle23", "puzzlein6", {take(23, "puzzle23", 2)}, {22})},
      {24, pickUpView(24, "puzzle24")},
      {25, slotFillView("puzzle25", fillParts({20, 21, 23, 24}), {take(25, "puzzle25", 2)})},
      {26, itemUseView(25, {take(26, "puzzle26")})},
      {27, clueView("puzzle27")},
      {28, sequenceView("puzzle28", "puzzle27", {take(27, "puzzle28", 2)})},
      {29, pickUpView(28, "puzzle29")},
      {30, itemUseView(36)},
      {31, lockView("puzzle31", "i36_hit", {take(29, "puzzle31", 2)})},
      {32, pickUpView(30, "puzzle32")},
      {33, slotFillView("puzzle33", fillParts({26, 27, 29, 30}), {take(31, "puzzle33", 2)})},
      {34, clueView("puzzle34")},
      {35, lockView("puzzle35", "puzzle34", {take(32, "puzzle35", 2)})},
      {36, pickUpView(33, "puzzle36")},
      {37, itemUseView(33, {take(34, "puzzle37")})},
      {38, clueView("puzzle38")},
      {39, sequenceView("puzzle39", "puzzle38", {take(35, "puzzle39", 2)})},
      {40, slotFillView("puzzle40", fillParts({35, 31, 34, 32}))},
  };
  // Dial answers, dial 1 first, and the flag each lock waits for.
  d.locks = {
      {9, {{2, 4, 3, 5}, "puzzle9", "i9_hit"}},
      {12, {{3, 4, 1, 2}, "puzzle12", "puzzlein3"}},
      {13, {{9, 3, 6, 5}, "puzzle13", "puzzlein4"}},
      {16, {{3, 1, 4, 2}, "puzzle16", "puzzlein5"}},
      {22, {{2, 3, 1, 3, 2, 1}, "puzzle22", "puzzle21"}},
      {31, {{2, 3, 5, 4}, "puzzle31", "i36_hit"}},
      {35, {{2, 3, 5, 6, 1, 4}, "puzzle35", "puzzle34"}},
  };
  // Buttons q1.., press order.
  d.sequences = {
      {3, {5, {2, 5, 3, 4, 1}, "puzzle3", "i2_hit", 300}},
      {5, {2, {1, 2, 2, 1, 1, 2, 2, 1}, "puzzle5", "puzzlein2", 300}},
      {18, {3, {3, 3, 3, 1, 1, 1, 1, 1, 2, 2}, "puzzle18", "i17_hit", 300}},
      {23, {4, {4, 3, 1, 2}, "puzzle23", "puzzlein6", 300}},
      {28, {9, {8, 5, 4, 6, 2}, "puzzle28", "puzzle27", 300}},
      {39, {12, {12, 8, 4, 3, 7, 6, 2, 1}, "puzzle39", "puzzle38", 300}},
  };
  // The slot fills of 15 and 40 wait on frame 3 for their mini-games.
  d.entries = {{15, {61, "puzzle51"}}, {40, {62, "puzzle52"}}};

  // Drops, in the order they are tested.
  d.dropRules.push_back(itemUse("zoom4", 3, "i3_hit", "zm4_mc"));
  d.dropRules.push_back(itemUse("zoom6", 6, "i6_hit", "zm6_mc"));
  d.dropRules.push_back(itemUse("zoom7", 8, "i8_hit", "zm7_mc"));
  d.dropRules.push_back(itemUse("zoom8", 9, "i9_hit", "zm8_mc"));
  fillRules(d, "zoom11", "zm11_mc", {10, 11}, "puzzle11");
  fillRules(d, "zoom15", "zm15_mc", {4, 13, 7, 15}, "puzzle15");
  d.dropRules.push_back(itemUse("zoom17", 17, "i17_hit", "zm17_mc"));
  d.dropRules.push_back(itemUse("zoom19", 18, "i18_hit", "zm19_mc"));
  d.dropRules.push_back(itemUse("zoom20", 19, "i19_hit", "zm20_mc"));
  fillRules(d, "zoom25", "zm25_mc", {20, 21, 23, 24}, "puzzle25");
  d.dropRules.push_back(itemUse("zoom26", 25, "i25_hit", "zm26_mc"));
  d.dropRules.push_back(itemUse("zoom30", 36, "i36_hit", "zm30_mc"));
  fillRules(d, "zoom33", "zm33_mc", {26, 27, 29, 30}, "puzzle33");
  d.dropRules.push_back(itemUse("zoom37", 33, "i33_hit", "zm37_mc"));
  fillRules(d, "zoom40", "zm40_mc", {35, 31, 34, 32}, "puzzle40");
  d.dropRules.push_back(itemUse("iner1", 2, "i2_hit", "in1_mc"));
  // The Clue of zoom view 29 goes once the Clue inside it is taken.
  d.usedItemRule = {{{{"puzzlein7", 2}}, {28}}};

  // Window 1 takes the Stone and hands out nothing; window 7 holds item 36.
  d.combineWindows = {{1, {"i2_hit", {}}}};
  for (int k : {2, 3, 5, 6, 7}) d.innerWindows[k] = InnerForm::Wiring;
  d.innerWindows[4] = InnerForm::Clue;
  d.windowItems = {{7, take(36, "puzzlein7", 2)}};

  // What each scene stops showing once the work behind it is done; the
  // hotspot of zoom view 40 never goes.
  d.hideRules = {
      {1, {{"puzzle1", 1}}, {"zoom1", "obj1"}},
      {1, {{"puzzle5", 2}, {"puzzle42", 1}}, {"zoom5"}},
      {1, {{"puzzle10", 1}}, {"zoom10", "obj11"}},
      {1, {{"puzzle13", 2}}, {"zoom13"}},
      {1, {{"puzzle15", 2}}, {"zoom15"}},
      {1, {{"puzzle24", 1}}, {"zoom24", "obj24"}},
      {1, {{"puzzle28", 2}}, {"zoom28"}},
      {1, {{"puzzle33", 2}}, {"zoom33"}},
      {1, {{"puzzle35", 1}}, {"zoom34"}},
      {1, {{"puzzle39", 2}}, {"zoom39"}},
      {2, {{"puzzle2", 1}}, {"zoom2", "obj2"}},
      {2, {{"puzzle7", 1}}, {"zoom7"}},
      {2, {{"puzzle11", 2}}, {"zoom11"}},
      {2, {{"puzzle51", 1}}, {"zoom14"}},
      {2, {{"puzzle18", 2}}, {"zoom18"}},
      {2, {{"puzzle20", 1}}, {"zoom20"}},
      {2, {{"puzzle28", 1}}, {"zoom27"}},
      {2, {{"puzzle37", 1}}, {"zoom37"}},
      {3, {{"puzzle3", 2}, {"puzzle41", 1}}, {"zoom3"}},
      {3, {{"puzzle6", 1}}, {"zoom6"}},
      {3, {{"puzzle9", 1}}, {"zoom8"}},
      {3, {{"puzzle16", 2}}, {"zoom16"}},
      {3, {{"puzzle18", 1}}, {"zoom17"}},
      {3, {{"puzzle22", 2}, {"puzzle44", 1}}, {"zoom22"}},
      {3, {{"puzzle25", 2}}, {"zoom25"}},
      {3, {{"puzzle29", 1}}, {"zoom29", "obj28"}},
      {3, {{"puzzle31", 2}}, {"zoom31"}},
      {3, {{"puzzle36", 1}}, {"zoom36", "obj33"}},
      {3, {{"puzzle39", 1}}, {"zoom38"}},
      {4, {{"puzzle4", 1}}, {"zoom4"}},
      {4, {{"puzzle9", 2}}, {"zoom9"}},
      {4, {{"puzzle12", 2}, {"puzzle43", 1}}, {"zoom12"}},
      {4, {{"puzzle19", 1}}, {"zoom19"}},
      {4, {{"puzzle22", 1}}, {"zoom21"}},
      {4, {{"puzzle23", 2}}, {"zoom23"}},
      {4, {{"puzzle26", 1}}, {"zoom26"}},
      {4, {{"puzzle31", 1}}, {"zoom30"}},
      {4, {{"puzzle32", 1}}, {"zoom32", "obj30"}},
      {4, {{"puzzle35", 2}}, {"zoom35"}},
  };
  // The view clips each scene shows a copy of, wired as in the view.
  d.sceneCopies = {{1, {5, 13, 15, 28, 33, 39}},
                   {2, {7, 11, 18, 20, 37}},
                   {3, {3, 6, 8, 16, 17, 22, 25, 31}},
                   {4, {4, 9, 12, 19, 23, 26, 30, 35, 40}}};
  d.frames = {4, 48, 16};
  // The ring rotation's buttons show once the note of zoom view 14 is seen.
  d.miniGame61 = miniGame("main1", "zoom15", "puzzle14");
  d.miniGame62 = miniGame("main4", "zoom40");
  d.miniGame61.board = ringTables().artParts();
  d.miniGame61.look = ringTables().look();
  // Twenty cells in five rows: thin goal rings keep a gap between the rows.
  d.miniGame61.look.goalPad = 5;
  d.miniGame62.board = tokenTables().artParts();
  d.miniGame62.look = tokenTables().look();
  return d;
}

puzzles::RingRotationTables Vgamecontainer28::ringTables() {
  puzzles::RingRotationTables t;
  // puzz61arrWheel0..4, buttons n1..n5.
  t.rings = {{7, 3, 2, 1, 6, 9, 10},
             {11, 12, 8, 5, 4, 3, 7},
             {11, 7, 10, 14},
             {14, 10, 9, 13, 16, 17, 18},
             {15, 12, 11, 14, 18, 19, 20}};
  t.order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};  // puzz61mainArray
  t.start = {4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 4, 1, 3, 2, 4, 1, 3, 2, 3};               // puzz61array
  t.goal = {0, 1, 1, 2, 2, 2, 1, 2, 2, 1, 1, 4, 4, 3, 3, 4, 3, 3, 3, 4, 4};             // puzz61final_array
  t.moveMs = 200;
  t.pictures = {"Sun", "Moon", "Star", "Leaf"};  // as the art captions them
  // Too many cells for a word of goal in each: the pictures as tokens, each
  // cell's goal a ring of its colour and its name beside it. Each ring's
  // number stands inside it (the art's ringNo parts).
  t.tokens = puzzles::tokensOf(4, t.pictures, false);
  return t;
}

puzzles::TokenSlideTables Vgamecontainer28::tokenTables() {
  puzzles::TokenSlideTables t;
  t.start = {0, 3, 4, 5, 2, 2, 2, 5, 3, 3, 4, 5, 5, 1, 5, 1};  // puzz62arr1
  t.goal = {0, 5, 1, 5, 1, 2, 2, 2, 5, 3, 3, 3, 4, 5, 4, 5};   // puzz62z1finarray
  t.neighbours = {{},     {2, 5},  {1, 3, 4}, {2, 11},  {2, 8},        {1, 13, 6}, {5, 7},   {6, 8},
                  {4, 7, 9, 12}, {8, 10}, {9, 11}, {10, 3, 15}, {8, 14}, {5, 14}, {13, 15, 12}, {11, 14}};  // puzz62adjarr
  t.emptyFrame = 5;
  t.useLaterForm();
  t.marks = {"Bat", "Cat", "Owl", "Rat"};  // as the tokens are named
  return t;
}

}  // namespace levels
