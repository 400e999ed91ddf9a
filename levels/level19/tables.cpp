// Level 19's tables: items, inspect list, back scenes, view forms, locks,
// sequences, the joint clue, drop rules, the used-item rule, inner windows,
// scene tables and the two boards.
#include "levels/level19/vgamecontainer19.h"

namespace levels {

using namespace level_runtime;

namespace {

// n presses of button b, for the long press orders.
std::vector<int> times(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> order;
  for (auto [b, n] : runs) order.insert(order.end(), n, b);
  return order;
}

}  // namespace

LevelData Vgamecontainer19::tables() {
  LevelData d;
  d.number = 19;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=19&game=brackenfold";
  d.strInventoryObject = {"",          "Clue",         "Brush",        "Puzzle Piece", "Box",
                          "Key",       "Puzzle Piece", "CluePaper",    "Bone",         "Bone",
                          "Bone",      "Puzzle Piece", "empty",        "Nest",         "Clue",
                          "Egg",       "Egg",          "Clue",         "Egg",          "Egg",
                          "Box",       "Puzzle Piece", "Symbol",       "CluePaper",    "Pumpkin",
                          "Pumpkin",   "CluePaper",    "Symbol",       "Puzzle Piece", "Puzzle Piece",
                          "CluePaper", "Symbol",       "Clue",         "Symbol",       "Symbol",
                          "Clue",      "Symbol",       "Eye",          "Eye",          "Eye",
                          "Puzzle Piece", "Clue"};
  d.inspect = {{4, 1},  {7, 2},  {14, 3}, {20, 4}, {23, 5},  {26, 5},
               {30, 6}, {35, 7}, {1, 8},  {17, 9}, {32, 10}, {41, 11}};
  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {2, 4, 5, 7, 16, 18, 22, 32, 35, 39}},
      {"main2", {1, 6, 8, 10, 17, 20, 24, 27, 28, 30, 38}},
      {"main3", {9, 11, 14, 15, 19, 23, 25, 26, 29, 31, 37, 43}},
      {"main4", {3, 12, 13, 21, 33, 34, 36, 40, 41, 42, 44, 45}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  d.views = {
      {1, pickUpView(1, "puzzle1")},
      {2, lockView("puzzle2", "puzzlein8", {take(2, "puzzle2", 2), take(3, "puzzle46")}, {1})},
      {3, itemUseView(2)},
      {4, sequenceView("puzzle4", "i2_hit", {take(4, "puzzle4", 2)})},
      {5, clueView("puzzle5")},
      {6, sequenceView("puzzle6", "puzzle5", {take(5, "puzzle6", 2)})},
      {7, clueView("puzzle7")},
      {8, lockView("puzzle8", "puzzle7", {take(6, "puzzle8", 2)})},
      {9, pickUpView(7, "puzzle9")},
      {10, clueView("puzzle10")},
      {11, sequenceView("puzzle11", "puzzle10", {take(8, "puzzle11", 2)}, {7})},
      {12, pickUpView(9, "puzzle12")},
      {13, pickUpView(10, "puzzle13")},
      {14, slotFillView("puzzle14", fillParts({8, 9, 10}), {take(11, "puzzle14", 2)})},
      {15, slotFillView("puzzle15", fillParts({3, 6, 11, 40}), {take(34, "puzzle15", 2)})},
      {16, pickUpView(13, "puzzle16")},
      {17, pickUpView(14, "puzzle17")},
      {18, clueView("puzzle18")},
      {19, lockView("puzzle19", "puzzle39", {take(15, "puzzle19", 2)}, {14})},
      {20, pickUpView(16, "puzzle20")},
      {21, pickUpView(17, "puzzle21")},
      {22, lockView("puzzle22", "puzzlein9", {take(18, "puzzle22", 2)}, {17})},
      {23, pickUpView(41, "puzzle23")},
      {24, sequenceView("puzzle24", "puzzlein11", {take(19, "puzzle24", 2)}, {41})},
      {25, slotFillView("puzzle25", fillParts({15, 16, 18, 19}), {take(20, "puzzle25", 2)})},
      {26, clueView("puzzle26")},
      {27, sequenceView("puzzle27", "puzzle26", {take(21, "puzzle27", 2)})},
      {28, pickUpView(32, "puzzle28")},
      {29, sequenceView("puzzle29", "puzzlein10", {take(22, "puzzle29", 2), take(23, "puzzle47")}, {32})},
      {30, pickUpView(24, "puzzle30")},
      {31, pickUpView(25, "puzzle31")},
      {32, slotFillView("puzzle32", fillParts({24, 25}), {take(26, "puzzle32", 2)})},
      {33, clueView("puzzle33")},
      {34, sequenceView("puzzle34", "puzzle33", {take(27, "puzzle34", 2), take(28, "puzzle48")}, {23, 26})},
      {35, slotFillView("puzzle35", fillParts({22, 27}), {take(29, "puzzle35", 2)})},
      {36, pickUpView(30, "puzzle36")},
      // The lock of zoom view 37 has no puzzle hint.
      {37, lockView("puzzle37", "", {take(31, "puzzle37", 2)}, {30})},
      {38, slotFillView("puzzle38", fillParts({21, 28, 29, 31}), {take(33, "puzzle38", 2)})},
      {39, view(ViewSpec::Form::Plain, "")},
      {40, view(ViewSpec::Form::Plain, "")},
      {41, pickUpView(35, "puzzle41")},
      {42, sequenceView("puzzle42", "puzzlein7", {take(36, "puzzle42", 2)}, {35})},
      {43, slotFillView("puzzle43", fillParts({33, 34, 36}), {take(37, "puzzle43", 2)})},
      {44, pickUpView(38, "puzzle44")},
      // The door: the three Eyes, then the level's end.
      {45, slotFillView("puzzle45", fillParts({37, 38, 39}))},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {2, {{4, 8, 3, 6, 2}, "puzzle2", "puzzlein8"}},  {8, {{2, 5, 4, 3, 1}, "puzzle8", "puzzle7"}},
      {19, {{2, 4, 5, 3, 6}, "puzzle19", "puzzle39"}}, {22, {{6, 8, 4, 2}, "puzzle22", "puzzlein9"}},
      {37, {{6, 8, 7, 3, 10}, "puzzle37", "puzzlein6"}},
  };
  // Buttons q1..qn, press order. Zoom views 11 and 34 wait for two flags.
  d.sequences = {
      {4, {2, {2, 1, 2, 2, 1, 1, 2, 2}, "puzzle4", "i2_hit"}},
      {6, {5, times({{1, 6}, {2, 3}, {3, 5}, {4, 5}, {5, 4}}), "puzzle6", "puzzle5"}},
      {11, {2, times({{1, 10}, {2, 11}}), "puzzle11", "puzzle10", 300, {{"puzzlein2", 1}}}},
      {24, {7, {6, 3, 1, 2, 3, 7, 5, 3, 4}, "puzzle24", "puzzlein11"}},
      {27, {4, {1, 3, 2, 4, 2, 3, 1, 3, 2, 4, 4}, "puzzle27", "puzzle26"}},
      {29, {6, {4, 1, 5, 3, 2, 6}, "puzzle29", "puzzlein10"}},
      {34, {3, {2, 1, 2, 1, 2, 3, 1, 3, 3, 2, 1, 3, 2, 1, 2, 1, 3, 3}, "puzzle34", "puzzle33", 300, {{"puzzlein5", 1}}}},
      // Buttons 2, 5 and 6 stand in no place of the order.
      {42, {8, {3, 7, 1, 8, 4}, "puzzle42", "puzzlein7"}},
  };
  // The Nest in the Clue's window and the clue view of zoom view 18.
  d.jointClues = {{19, {"puzzle39", {{"i13_hit", 1}, {"puzzle18", 1}}}}};
  d.entries = {{15, {61, "puzzle51"}}, {38, {62, "puzzle52"}}};

  d.dropRules = {itemUse("zoom3", 2, "i2_hit", "zm3_mc")};
  fillRules(d, "zoom14", "zm14_mc", {8, 9, 10}, "puzzle14");
  fillRules(d, "zoom15", "zm15_mc", {3, 6, 11, 40}, "puzzle15");
  fillRules(d, "zoom25", "zm25_mc", {15, 16, 18, 19}, "puzzle25");
  fillRules(d, "zoom32", "zm32_mc", {24, 25}, "puzzle32");
  fillRules(d, "zoom35", "zm35_mc", {22, 27}, "puzzle35");
  fillRules(d, "zoom38", "zm38_mc", {21, 28, 29, 31}, "puzzle38");
  fillRules(d, "zoom43", "zm43_mc", {33, 34, 36}, "puzzle43");
  fillRules(d, "zoom45", "zm45_mc", {37, 38, 39}, "puzzle45");
  d.dropRules.push_back(itemUse("iner1", 5, "i5_hit", "in1_mc"));
  // The Nest goes in only once the window rests open on its frame.
  d.dropRules.push_back(onFrame(itemUse("iner3", 13, "i13_hit", "in3_mc"), kNestFrame));
  // Each Box goes once what it held is out.
  d.usedItemRule = {{{{"puzzlein1", 1}}, {4}}, {{{"puzzlein4", 2}}, {20}}};

  d.innerWindows = {{2, InnerForm::Clue},   {3, InnerForm::Wiring}, {4, InnerForm::Wiring},
                    {6, InnerForm::Wiring}, {7, InnerForm::Wiring}, {8, InnerForm::Wiring},
                    {9, InnerForm::Wiring}, {10, InnerForm::Clue},  {11, InnerForm::Clue}};
  d.windowItems = {{4, take(39, "puzzlein4", 2)}};
  // The Clue's window, tapped open, waits for the Nest.
  d.windowStages = {{3, {{kNestFrame, "i13_hit"}}}};
  d.piecesWindows = {{5, {"puzzlein5", {{"i1", {"puzzle47", 1}}, {"i2", {"puzzle32", 2}}}}}};
  d.combineWindows = {{1, {"i5_hit", take(40, "puzzlein1")}}};

  // What each scene stops showing once the work behind it is done; the
  // hotspots of zoom views 39, 40 and 45 stay.
  d.hideRules = {
      {1, {{"puzzle2", 2}, {"puzzle46", 1}}, {"zoom2"}},
      {1, {{"puzzle4", 2}}, {"zoom4"}},
      {1, {{"puzzle6", 1}}, {"zoom5"}},
      {1, {{"puzzle8", 1}}, {"zoom7"}},
      {1, {{"puzzle16", 1}}, {"obj13", "zoom16"}},
      {1, {{"puzzle19", 1}}, {"zoom18"}},
      {1, {{"puzzle22", 2}}, {"zoom22"}},
      {1, {{"puzzle32", 2}}, {"zoom32"}},
      {1, {{"puzzle35", 2}}, {"zoom35"}},
      {2, {{"puzzle1", 1}}, {"obj1", "zoom1"}},
      {2, {{"puzzle6", 2}}, {"zoom6"}},
      {2, {{"puzzle8", 2}}, {"zoom8"}},
      {2, {{"puzzle11", 1}}, {"zoom10"}},
      {2, {{"puzzle17", 1}}, {"obj14", "zoom17"}},
      {2, {{"puzzle20", 1}}, {"obj16", "zoom20"}},
      {2, {{"puzzle24", 2}}, {"zoom24"}},
      {2, {{"puzzle27", 2}}, {"zoom27"}},
      {2, {{"puzzle28", 1}}, {"obj32", "zoom28"}},
      {2, {{"puzzle30", 1}}, {"obj24", "zoom30"}},
      {2, {{"puzzle38", 2}}, {"zoom38"}},
      {3, {{"puzzle9", 1}}, {"obj7", "zoom9"}},
      {3, {{"puzzle11", 2}}, {"zoom11"}},
      {3, {{"puzzle14", 2}}, {"zoom14"}},
      {3, {{"puzzle15", 2}}, {"zoom15"}},
      {3, {{"puzzle19", 2}}, {"zoom19"}},
      {3, {{"puzzle23", 1}}, {"obj41", "zoom23"}},
      {3, {{"puzzle25", 2}}, {"zoom25"}},
      {3, {{"puzzle27", 1}}, {"zoom26"}},
      {3, {{"puzzle29", 2}, {"puzzle47", 1}}, {"zoom29"}},
      {3, {{"puzzle31", 1}}, {"obj25", "zoom31"}},
      {3, {{"puzzle37", 2}}, {"zoom37"}},
      {3, {{"puzzle43", 2}}, {"zoom43"}},
      // Zoom view 3 goes once the Brush's clue has served zoom view 4.
      {4, {{"puzzle4", 1}}, {"zoom3"}},
      {4, {{"puzzle12", 1}}, {"obj9", "zoom12"}},
      {4, {{"puzzle13", 1}}, {"obj10", "zoom13"}},
      {4, {{"puzzle21", 1}}, {"obj17", "zoom21"}},
      {4, {{"puzzle34", 1}}, {"zoom33"}},
      {4, {{"puzzle34", 2}, {"puzzle48", 1}}, {"zoom34"}},
      {4, {{"puzzle36", 1}}, {"obj30", "zoom36"}},
      {4, {{"puzzle41", 1}}, {"obj35", "zoom41"}},
      {4, {{"puzzle42", 2}}, {"zoom42"}},
      {4, {{"puzzle44", 1}}, {"obj38", "zoom44"}},
  };
  // The view clips each scene shows a copy of; 15 and 38 are the mini-game
  // entries, 45 the door.
  d.sceneCopies = {{1, {2, 4, 22, 32, 35}},
                   {2, {6, 8, 24, 27, 38}},
                   {3, {11, 14, 15, 19, 25, 29, 37, 43}},
                   {4, {3, 34, 42, 45}}};
  d.frames = {4, 45, 11};
  d.miniGame61 = miniGame("main3", "zoom15");
  d.miniGame62 = miniGame("main2", "zoom38");
  d.miniGame61.board = dialTables().artParts();
  d.miniGame61.look = dialTables().look();
  d.miniGame62.board = silhouetteTables().artParts();
  d.miniGame62.look = silhouetteTables().look();
  return d;
}

puzzles::LinkedDialsTables Vgamecontainer19::dialTables() {
  puzzles::LinkedDialsTables t;
  // Five frames a dial: with an even count the start would never come round.
  t.frames = 5;
  t.start = {0, 4, 2, 1, 3, 2};
  t.links = {{}, {1, 3}, {2, 4}, {3, 2}, {4, 3}, {5, 2}};
  return t;
}

puzzles::SilhouetteDragTables Vgamecontainer19::silhouetteTables() {
  puzzles::SilhouetteDragTables t;
  t.pieces = 9;
  t.names = {"Bat", "Cat", "Owl", "Hat", "Moon", "Web", "Skull", "Broom", "Star"};  // as the art captions them
  t.dropArea = "";  // the whole outline takes its piece
  t.faintAlpha = 0.1;
  return t;
}

}  // namespace levels
