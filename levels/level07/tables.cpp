// Level 7's tables: items, inspect list, back scenes, view forms, locks,
// sequences, joint clues, mini-game entries, drop rules, windows, scene
// tables and the two boards.
#include "levels/level07/vgamecontainer7.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

LevelData Vgamecontainer7::tables() {
  LevelData d;
  d.number = 7;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=7&game=brackenfold";
  d.strInventoryObject = {"",
                          "Leaf", "Clue", "Leaf", "Leaf", "Puzzle piece", "Clue paper", "Clue piece",
                          "Puzzle piece", "Clue piece", "Symbol", "Symbol", "Symbol", "Symbol", "Puzzle piece",
                          "Shovel", "Box", "Key", "Puzzle piece", "Canddy", "Canddy", "Mop", "Canddy", "Clue",
                          "Canddy", "Puzzle piece", "Puzzle piece", "Symbol", "Clue paper", "Puzzle piece", "Coin",
                          "Puzzle piece", "Stone", "Stone", "Clue", "Stone", "Stone", "Key"};
  // Inspect items and their windows; the clue pieces share window 3, the symbols window 4.
  d.inspect = {{2, 1},  {6, 2},  {7, 3},  {9, 3},  {10, 4}, {11, 4},
               {12, 4}, {13, 4}, {16, 5}, {23, 6}, {28, 7}, {34, 8}};

  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {4, 5, 6, 9, 20, 25, 33, 34, 39, 40}},
      {"main2", {1, 3, 10, 15, 26, 28, 36, 38}},
      {"main3", {2, 11, 13, 18, 19, 21, 22, 23, 27, 30, 31, 37}},
      {"main4", {7, 8, 12, 14, 16, 17, 24, 29, 32, 35, 41}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // A lock view: its flag, its hint's flag (none: no hint), what it hands
  // out and what its opening uses up.
  auto lock = [](const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used = {}) {
    return view(Form::Lock, flag, hint, std::move(items), std::move(used));
  };
  auto sequence = [](const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used = {}) {
    return view(Form::Sequence, flag, hint, std::move(items), std::move(used));
  };
  auto pick = [](int item, const char* flag) { return pickUpView({take(item, flag)}); };
  d.views = {
      {1, pick(1, "puzzle1")},
      {2, pick(2, "puzzle2")},
      {3, lock("puzzle3", "", {take(3, "puzzle3", 2)}, {2})},
      {4, pick(4, "puzzle4")},
      {5, slotFillView("puzzle5", fillParts({1, 3, 4}), {take(5, "puzzle5", 2)})},
      {6, pick(6, "puzzle6")},
      {7, sequence("puzzle7", "puzzlein2", {take(7, "puzzle7", 2), take(8, "puzzle50")}, {6})},
      {8, pick(9, "puzzle8")},
      {9, pick(10, "puzzle9")},
      {10, pick(11, "puzzle10")},
      {11, pick(12, "puzzle11")},
      {12, pick(13, "puzzle12")},
      {13, lock("puzzle13", "puzzle56", {take(14, "puzzle13", 2)})},
      {14, pick(15, "puzzle14")},
      {15, view(Form::ItemUse, "i15_hit", "", {take(16, "puzzle15")})},
      {16, pick(17, "puzzle16")},
      {17, slotFillView("puzzle17", fillParts({5, 8, 14, 18}), {take(19, "puzzle17", 2)})},
      {18, clueView("puzzle18")},
      {19, sequence("puzzle19", "puzzle18", {take(20, "puzzle19", 2)})},
      {20, pick(21, "puzzle20")},
      {21, view(Form::ItemUse, "i21_hit")},
      {22, lock("puzzle22", "i21_hit", {take(22, "puzzle22", 2), take(23, "puzzle52")})},
      {23, sequence("puzzle23", "puzzlein6", {take(24, "puzzle23", 2)}, {23})},
      {24, slotFillView("puzzle24", fillParts({19, 20, 22, 24}), {take(25, "puzzle24", 2)})},
      {25, clueView("puzzle25")},
      {26, clueView("puzzle26")},
      {27, lock("puzzle27", "puzzle58", {take(26, "puzzle27", 2)})},
      {28, pick(27, "puzzle28")},
      {29, view(Form::ItemUse, "i27_hit")},
      {30, pick(28, "puzzle30")},
      {31, lock("puzzle31", "puzzle57", {take(29, "puzzle31", 2), take(30, "puzzle53")}, {28})},
      {32, view(Form::ItemUse, "i30_hit", "", {take(31, "puzzle32")})},
      {33, slotFillView("puzzle33", fillParts({25, 26, 29, 31}), {take(32, "puzzle33", 2)})},
      {34, clueView("puzzle34")},
      {35, lock("puzzle35", "puzzle34", {take(33, "puzzle35", 2)})},
      {36, pick(34, "puzzle36")},
      {37, lock("puzzle37", "", {take(35, "puzzle37", 2)}, {34})},
      {38, pick(36, "puzzle38")},
      {39, slotFillView("puzzle39", fillParts({32, 33, 35, 36}), {take(37, "puzzle39", 2)})},
      {40, view(Form::ItemUse, "i37_hit")},
      {41, clueView("puzzle41")},
  };
  // Dial answers, dial 1 first, and the flag each lock waits for.
  d.locks = {
      {3, {{2, 5, 8, 8, 4}, "puzzle3", "puzzlein1"}},      {13, {{2, 4, 3, 5}, "puzzle13", "puzzle56"}},
      {22, {{4, 6, 3, 7, 2}, "puzzle22", "i21_hit"}},       {27, {{7, 6, 5, 3, 4, 2}, "puzzle27", "puzzle58"}},
      {31, {{8, 6, 2, 4, 3}, "puzzle31", "puzzle57"}},      {35, {{4, 1, 3, 2}, "puzzle35", "puzzle34"}},
      {37, {{4, 10, 2, 7, 6}, "puzzle37", "puzzlein8"}},
  };
  // The joint clues the lock clips form before they arm their dials.
  d.jointClues = {
      {13, {"puzzle56", {{"puzzlein3", 1}, {"puzzlein4", 1}}}},
      {27, {"puzzle58", {{"puzzle25", 1}, {"puzzle26", 1}}}},
      {31, {"puzzle57", {{"i27_hit", 1}, {"puzzlein7", 1}}}},
  };
  auto runs = [](std::initializer_list<std::pair<int, int>> presses) {
    std::vector<int> v;
    for (auto [button, times] : presses) v.insert(v.end(), times, button);
    return v;
  };
  d.sequences = {
      {7, {5, runs({{1, 2}, {2, 7}, {3, 6}, {4, 6}, {5, 4}}), "puzzle7", "puzzlein2", 300}},
      {19, {8, {1, 3, 5, 7, 2, 4, 6, 8}, "puzzle19", "puzzle18", 300}},
      {23, {2, {2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 2, 1, 2, 1}, "puzzle23", "puzzlein6", 300}},
  };
  // The slot fills of 17 and 33 wait on frame 3 for their mini-games.
  d.entries = {{17, {61, "puzzle51"}}, {33, {62, "puzzle54"}}};

  fillRules(d, "zoom5", "zm5_mc", {1, 3, 4}, "puzzle5");
  d.dropRules.push_back(itemUse("zoom15", 15, "i15_hit", "zm15_mc"));
  fillRules(d, "zoom17", "zm17_mc", {5, 8, 14, 18}, "puzzle17");
  d.dropRules.push_back(itemUse("zoom21", 21, "i21_hit", "zm21_mc"));
  fillRules(d, "zoom24", "zm24_mc", {19, 20, 22, 24}, "puzzle24");
  d.dropRules.push_back(itemUse("zoom29", 27, "i27_hit", "zm29_mc"));
  d.dropRules.push_back(itemUse("zoom32", 30, "i30_hit", "zm32_mc"));
  fillRules(d, "zoom33", "zm33_mc", {25, 26, 29, 31}, "puzzle33");
  fillRules(d, "zoom39", "zm39_mc", {32, 33, 35, 36}, "puzzle39");
  d.dropRules.push_back(itemUse("zoom40", 37, "i37_hit", "zm40_mc"));
  // The Key opens the Box in its window.
  d.dropRules.push_back(itemUse("iner5", 17, "i17_hit", "in5_mc"));
  // The pieces and symbols go once zoom view 13 is open, the Box once its
  // piece is taken.
  d.usedItemRule = {{{{"puzzle13", 1}}, {7, 9, 10, 11, 12, 13}}, {{{"puzzlein5", 1}}, {16}}};
  d.closeSoundsTwice = false;  // an inner window closes with one "arrowsnd"

  for (int k : {1, 2, 6, 7, 8}) d.innerWindows[k] = InnerForm::Wiring;
  d.piecesWindows = {
      {3, {"puzzlein3", {{"i1", {"puzzle7", 2}}, {"i2", {"puzzle8", 1}}}}},
      {4, {"puzzlein4",
           {{"i1", {"puzzle9", 1}}, {"i2", {"puzzle10", 1}}, {"i3", {"puzzle11", 1}}, {"i4", {"puzzle12", 1}}}}},
  };
  d.combineWindows = {{5, {"i17_hit", take(18, "puzzlein5")}}};

  // What each scene stops showing once the work behind it is done.
  d.hideRules = {
      {1, {{"puzzle4", 1}}, {"obj4", "zoom4"}},
      {1, {{"puzzle5", 2}}, {"zoom5"}},
      {1, {{"puzzle6", 1}}, {"obj6", "zoom6"}},
      {1, {{"puzzle9", 1}}, {"obj10", "zoom9"}},
      {1, {{"puzzle20", 1}}, {"obj21", "zoom20"}},
      {1, {{"puzzle27", 1}}, {"zoom25"}},
      {1, {{"puzzle33", 2}}, {"zoom33"}},
      {1, {{"puzzle35", 1}}, {"zoom34"}},
      {1, {{"puzzle39", 2}}, {"zoom39"}},
      {2, {{"puzzle1", 1}}, {"obj1", "zoom1"}},
      {2, {{"puzzle3", 2}}, {"zoom3"}},
      {2, {{"puzzle10", 1}}, {"obj11", "zoom10"}},
      {2, {{"puzzle15", 1}}, {"zoom15"}},
      {2, {{"puzzle27", 1}}, {"zoom26"}},
      {2, {{"puzzle28", 1}}, {"obj27", "zoom28"}},
      {2, {{"puzzle36", 1}}, {"obj34", "zoom36"}},
      {2, {{"puzzle38", 1}}, {"obj36", "zoom38"}},
      {3, {{"puzzle2", 1}}, {"obj2", "zoom2"}},
      {3, {{"puzzle11", 1}}, {"obj12", "zoom11"}},
      {3, {{"puzzle13", 2}}, {"zoom13"}},
      {3, {{"puzzle19", 1}}, {"zoom18"}},
      {3, {{"puzzle19", 2}}, {"zoom19"}},
      {3, {{"puzzle22", 1}}, {"zoom21"}},
      {3, {{"puzzle22", 2}, {"puzzle52", 1}}, {"zoom22"}},
      {3, {{"puzzle23", 2}}, {"zoom23"}},
      {3, {{"puzzle27", 2}}, {"zoom27"}},
      {3, {{"puzzle30", 1}}, {"obj28", "zoom30"}},
      {3, {{"puzzle31", 2}, {"puzzle53", 1}}, {"zoom31"}},
      {3, {{"puzzle37", 2}}, {"zoom37"}},
      {4, {{"puzzle7", 2}, {"puzzle50", 1}}, {"zoom7"}},
      {4, {{"puzzle8", 1}}, {"obj9", "zoom8"}},
      {4, {{"puzzle12", 1}}, {"obj13", "zoom12"}},
      {4, {{"puzzle14", 1}}, {"obj15", "zoom14"}},
      {4, {{"puzzle16", 1}}, {"obj17", "zoom16"}},
      {4, {{"puzzle17", 2}}, {"zoom17", "zoom41"}},
      {4, {{"puzzle24", 2}}, {"zoom24"}},
      {4, {{"puzzle31", 1}}, {"zoom29"}},
      {4, {{"puzzle32", 1}}, {"zoom32"}},
      {4, {{"puzzle35", 2}}, {"zoom35"}},
  };
  // The view clips each scene shows a copy of, wired as in the view.
  d.sceneCopies = {{1, {5, 33, 39, 40}},
                   {2, {3, 15}},
                   {3, {13, 19, 21, 22, 23, 27, 31, 37}},
                   {4, {7, 17, 24, 29, 32, 35}}};
  d.frames = {4, 41, 8};
  // The free swap offers its help only once zoom view 41 has been seen.
  d.miniGame61 = miniGame("main4", "zoom17", "puzzle41");
  d.miniGame62 = miniGame("main1", "zoom33");
  d.miniGame61.board = freeSwapTables().artParts();
  d.miniGame61.look = puzzles::eachNumberToItsMark(freeSwapTables().look());  // the board shows each tile its place
  d.miniGame62.board = ringTables().artParts();
  d.miniGame62.look = ringTables().look();
  return d;
}

puzzles::FreeSwapTables Vgamecontainer7::freeSwapTables() {
  puzzles::FreeSwapTables t;
  t.start = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};   // puzz61arr1
  t.goal = {0, 6, 1, 7, 5, 2, 10, 3, 8, 4, 9, 11, 14, 12, 13};   // puzz61z1finarray
  t.moveMs = 200;
  t.restMs = 100;
  t.settleMs = 100;
  return t;
}

puzzles::RingRotationTables Vgamecontainer7::ringTables() {
  puzzles::RingRotationTables t;
  // puzz62arrWheel0..4: buttons n1..n5, each a square of four cells.
  t.rings = {{1, 2, 5, 4}, {3, 4, 8, 7}, {4, 5, 9, 8}, {5, 6, 10, 9}, {8, 9, 12, 11}};
  t.order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};     // puzz62mainArray
  t.start = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4};        // puzz62array
  t.goal = {0, 1, 1, 4, 5, 6, 2, 4, 8, 7, 2, 3, 3};      // puzz62final_array
  t.moveMs = 200;
  t.drawRings = false;  // each button sits on what it moves and shows the way
  t.buttonLines = true;  // and is joined to the four cells it turns
  return t;
}

}  // namespace levels
