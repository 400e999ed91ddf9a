// Level 11's tables: items, inspect list, back scenes, view forms, locks,
// sequences, mini-game entries, drop rules, windows, scene tables and the two
// boards.
#include "levels/level11/vgamecontainer11.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

LevelData Vgamecontainer11::tables() {
  LevelData d;
  d.number = 11;
  // On the maker's own site, not on a walkthrough site.
  d.WalkThrough_url = "https://games.brackenfold.example/walkthrough.php?id=11&game=brackenfold";
  // Item 21 is a single space: no part of the level hands it out.
  d.strInventoryObject = {"",
                          "Symbol", "Hammer", "Box", "Symbol", "Coin", "CluePaper", "Symbol", "Symbol", "Symbol",
                          "Key", "Symbol", "Puzzle Piece", "Symbol", "Symbol", "Puzzle Piece", "Key", "Tusk",
                          "Eye Ball", "CluePaper", "Puzzle Piece", " ", "Candle", "Stone", "Stone", "Symbol",
                          "Symbol", "Star", "Star", "Symbol", "CluePaper Piece", "CluePaper Piece", "Symbol",
                          "Puzzle Piece", "Puzzle Piece", "Puzzle Piece", "Puzzle Piece", "CluePaper", "Clue", "Clue",
                          "Clue", "Clue", "Eye Ball", "Puzzle Piece", "Candle"};
  // Twelve items open eight windows: the four Clues share window 3, the two
  // CluePaper Pieces window 8.
  d.inspect = {{3, 1},  {37, 2}, {38, 3}, {39, 3}, {40, 3}, {41, 3},
               {6, 4},  {17, 5}, {19, 6}, {22, 7}, {30, 8}, {31, 8}};

  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 2, 3, 5, 9, 10, 11, 25}},
      {"main2", {4, 8, 12, 13, 16, 17, 18, 31, 32, 33}},
      {"main3", {6, 14, 15, 19, 20, 22, 23, 24, 26, 27, 28, 34}},
      {"main4", {7, 21, 29, 30, 35, 36, 37, 38, 39, 40, 41}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // A puzzle view: its flag, its hint's flag, what it hands out and what its
  // opening uses up.
  auto puzzle = [](Form form, const char* flag, const char* hint, std::vector<ItemInside> items,
                   std::vector<int> used = {}) { return view(form, flag, hint, std::move(items), std::move(used)); };
  auto tap = [](const char* flag, int item) { return view(Form::Tap, flag, "", {take(item, flag, 2)}); };
  auto use = [](const char* hit, std::vector<ItemInside> items = {}) {
    return view(Form::ItemUse, hit, "", std::move(items));
  };
  auto pick = [](int item, const char* flag) { return pickUpView({take(item, flag)}); };
  d.views = {
      {1, clueView("puzzle1")},
      {2, puzzle(Form::Sequence, "puzzle2", "puzzle1", {take(1, "puzzle2", 2), take(2, "puzzle42")})},
      {3, tap("puzzle3", 3)},
      {4, pick(38, "puzzle4")},
      {5, pick(39, "puzzle5")},
      {6, pick(40, "puzzle6")},
      {7, pick(41, "puzzle7")},
      {8, puzzle(Form::Sequence, "puzzle8", "puzzlein3", {take(4, "puzzle8", 2), take(5, "puzzle43")},
                 {38, 39, 40, 41, 37})},
      {9, use("i5_hit", {take(6, "puzzle9")})},
      {10, puzzle(Form::Sequence, "puzzle10", "puzzlein4", {take(7, "puzzle10", 2)}, {6})},
      {11, tap("puzzle11", 8)},
      {12, slotFillView("puzzle12", fillParts({7, 8}), {take(9, "puzzle12", 2)})},
      {13, clueView("puzzle13")},
      {14, puzzle(Form::Sequence, "puzzle14", "puzzle13", {take(10, "puzzle14", 2)})},
      {15, use("i10_hit", {take(11, "puzzle15")})},
      {16, slotFillView("puzzle16", fillParts({1, 4, 9, 11}), {take(12, "puzzle16", 2), take(13, "puzzle44")})},
      {17, tap("puzzle17", 14)},
      {18, slotFillView("puzzle18", fillParts({13, 14}), {take(15, "puzzle18", 2)})},
      {19, clueView("puzzle19")},
      {20, puzzle(Form::Lock, "puzzle20", "puzzle19", {take(16, "puzzle20", 2)})},
      {21, use("i16_hit", {take(17, "puzzle21")})},
      {22, tap("puzzle22", 18)},
      {23, slotFillView("puzzle23", fillParts({18, 42}), {take(19, "puzzle23", 2)})},
      {24, puzzle(Form::Sequence, "puzzle24", "puzzlein6", {take(20, "puzzle24", 2)}, {19})},
      // Filled, it waits on frame 3 for the path connect.
      {25, slotFillView("puzzle25", fillParts({12, 15, 20, 43}), {take(22, "puzzle25", 2)})},
      {26, pick(23, "puzzle26")},
      {27, tap("puzzle27", 24)},
      // The Candle only lights the buttons of view 29.
      {28, use("i44_hit")},
      {29, puzzle(Form::Sequence, "puzzle29", "i44_hit", {take(25, "puzzle29", 2)})},
      {30, tap("puzzle30", 26)},
      {31, clueView("puzzle31")},
      {32, puzzle(Form::Lock, "puzzle32", "puzzle31", {take(28, "puzzle32", 2)})},
      {33, tap("puzzle33", 27)},
      {34, slotFillView("puzzle34", fillParts({27, 28}), {take(29, "puzzle34", 2), take(30, "puzzle46")})},
      {35, tap("puzzle35", 31)},
      {36, puzzle(Form::Lock, "puzzle36", "puzzlein8", {take(32, "puzzle36", 2), take(33, "puzzle47")}, {30, 31})},
      {37, slotFillView("puzzle37", fillParts({25, 26, 29, 32}), {take(34, "puzzle37", 2)})},
      {38, clueView("puzzle38")},
      {39, puzzle(Form::Sequence, "puzzle39", "puzzle38", {take(35, "puzzle39", 2)})},
      {40, tap("puzzle40", 36)},
      // Filled, it waits on frame 3 for the ring rotation, then closes: the level end.
      {41, slotFillView("puzzle41", fillParts({33, 34, 35, 36}))},
  };
  // Dial answers, dial 1 first.
  d.locks = {{20, {{1, 2, 3}, "puzzle20", "puzzle19"}},
             {32, {{2, 7, 5, 1, 3, 8}, "puzzle32", "puzzle31"}},
             {36, {{3, 2, 4, 5, 1}, "puzzle36", "puzzlein8"}}};
  // Button numbers in press order; view 8 also needs the CluePaper's window.
  auto repeat = [](std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> v;
    for (auto [button, times] : runs) v.insert(v.end(), times, button);
    return v;
  };
  d.sequences = {
      {2, {4, {1, 4, 3, 2, 1, 4, 2}, "puzzle2", "puzzle1", 300}},
      {8, {4, repeat({{3, 3}, {2, 4}, {1, 5}, {4, 1}}), "puzzle8", "puzzlein3", 300, {{"puzzlein2", 1}}}},
      {10, {2, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, "puzzle10", "puzzlein4", 300}},
      {14, {7, {4, 7, 1, 3, 2, 6, 5}, "puzzle14", "puzzle13", 300}},
      {24, {7, {3, 4, 5, 2, 7, 6, 1}, "puzzle24", "puzzlein6", 300}},
      {29, {4, repeat({{2, 2}, {4, 3}, {1, 4}, {3, 8}}), "puzzle29", "i44_hit", 300}},
      {39, {4, {3, 1, 2, 4}, "puzzle39", "puzzle38", 300}},
  };
  d.entries = {{25, {61, "puzzle51"}}, {41, {62, "puzzle52"}}};

  d.dropRules = {
      itemUse("zoom9", 5, "i5_hit", "zm9_mc"),
      itemUse("zoom15", 10, "i10_hit", "zm15_mc"),
      itemUse("zoom21", 16, "i16_hit", "zm21_mc"),
      itemUse("zoom28", 44, "i44_hit", "zm28_mc"),
      // The Hammer opens the Box in its window.
      itemUse("iner1", 2, "i2_hit", "in1_mc"),
  };
  fillRules(d, "zoom12", "zm12_mc", {7, 8}, "puzzle12");
  fillRules(d, "zoom16", "zm16_mc", {1, 4, 9, 11}, "puzzle16");
  fillRules(d, "zoom18", "zm18_mc", {13, 14}, "puzzle18");
  fillRules(d, "zoom23", "zm23_mc", {18, 42}, "puzzle23");
  fillRules(d, "zoom25", "zm25_mc", {12, 15, 20, 43}, "puzzle25");
  fillRules(d, "zoom34", "zm34_mc", {27, 28}, "puzzle34");
  fillRules(d, "zoom37", "zm37_mc", {25, 26, 29, 32}, "puzzle37");
  fillRules(d, "zoom41", "zm41_mc", {33, 34, 35, 36}, "puzzle41");
  // The two Stones set into the Candle in its window.
  fillRules(d, "iner7", "in7_mc", {23, 24}, "puzzlein7");
  // The Box once its CluePaper is out, the Tusk once both its things are
  // out, the Candle once the second Candle is out.
  d.usedItemRule = {{{{"puzzlein1", 1}}, {3}}, {{{"puzzlein5", 2}, {"puzzle49", 1}}, {17}}, {{{"puzzlein7", 2}}, {22}}};

  d.innerWindows = {{2, InnerForm::Clue}, {4, InnerForm::Wiring}, {5, InnerForm::Wiring}, {6, InnerForm::Clue}};
  d.piecesWindows = {
      {3, {"puzzlein3", {{"i1", {"puzzle4", 1}}, {"i2", {"puzzle5", 1}}, {"i3", {"puzzle6", 1}}, {"i4", {"puzzle7", 1}}}}},
      {8, {"puzzlein8", {{"i1", {"puzzle46", 1}}, {"i2", {"puzzle35", 2}}}}},
  };
  d.combineWindows = {{1, {"i2_hit", take(37, "puzzlein1")}}, {7, {"puzzlein7", take(44, "puzzlein7", 2)}}};

  // Hotspots and pictures a scene hides once the work behind them is done.
  d.hideRules = {
      {1, {{"puzzle2", 1}}, {"zoom1"}},
      {1, {{"puzzle2", 2}, {"puzzle42", 1}}, {"zoom2"}},
      {1, {{"puzzle3", 2}}, {"zoom3"}},
      {1, {{"puzzle5", 1}}, {"obj39", "zoom5"}},
      {1, {{"puzzle9", 1}}, {"zoom9"}},
      {1, {{"puzzle10", 2}}, {"zoom10"}},
      {1, {{"puzzle11", 2}}, {"zoom11"}},
      {1, {{"puzzle25", 2}}, {"zoom25"}},
      {2, {{"puzzle4", 1}}, {"obj38", "zoom4"}},
      {2, {{"puzzle8", 2}, {"puzzle43", 1}}, {"zoom8"}},
      {2, {{"puzzle12", 2}}, {"zoom12"}},
      {2, {{"puzzle14", 1}}, {"zoom13"}},
      {2, {{"puzzle16", 2}, {"puzzle44", 1}}, {"zoom16"}},
      {2, {{"puzzle17", 2}}, {"zoom17"}},
      {2, {{"puzzle18", 2}}, {"zoom18"}},
      {2, {{"puzzle32", 1}}, {"zoom31"}},
      {2, {{"puzzle32", 2}}, {"zoom32"}},
      {2, {{"puzzle33", 2}}, {"zoom33"}},
      {3, {{"puzzle6", 1}}, {"obj40", "zoom6"}},
      {3, {{"puzzle14", 2}}, {"zoom14"}},
      {3, {{"puzzle15", 1}}, {"zoom15"}},
      {3, {{"puzzle20", 1}}, {"zoom19"}},
      {3, {{"puzzle20", 2}}, {"zoom20"}},
      {3, {{"puzzle22", 2}}, {"zoom22"}},
      {3, {{"puzzle23", 2}}, {"zoom23"}},
      {3, {{"puzzle24", 2}}, {"zoom24"}},
      {3, {{"puzzle26", 1}}, {"obj23", "zoom26"}},
      {3, {{"puzzle27", 2}}, {"zoom27"}},
      // View 28's Candle only served view 29's buttons.
      {3, {{"puzzle29", 1}}, {"zoom28"}},
      {3, {{"puzzle34", 2}, {"puzzle46", 1}}, {"zoom34"}},
      {4, {{"puzzle7", 1}}, {"obj41", "zoom7"}},
      {4, {{"puzzle21", 1}}, {"zoom21"}},
      {4, {{"puzzle29", 2}}, {"zoom29"}},
      {4, {{"puzzle30", 2}}, {"zoom30"}},
      {4, {{"puzzle35", 2}}, {"zoom35"}},
      {4, {{"puzzle36", 2}, {"puzzle47", 1}}, {"zoom36"}},
      {4, {{"puzzle37", 2}}, {"zoom37"}},
      {4, {{"puzzle39", 1}}, {"zoom38"}},
      {4, {{"puzzle39", 2}}, {"zoom39"}},
      {4, {{"puzzle40", 2}}, {"zoom40"}},
  };
  // The view clips each scene shows a copy of, wired as in the view.
  d.sceneCopies = {{1, {2, 3, 9, 10, 11, 25}},
                   {2, {8, 12, 16, 17, 18, 32, 33}},
                   {3, {14, 15, 20, 22, 23, 24, 27, 28, 34}},
                   {4, {21, 29, 30, 35, 36, 37, 39, 40, 41}}};
  d.frames = {4, 41, 8};
  d.miniGame61 = miniGame("main1", "zoom25");
  d.miniGame62 = miniGame("main4", "zoom41");
  d.miniGame61.board = pathConnectTables().artParts();
  d.miniGame61.look = pathConnectTables().look();
  d.miniGame62.board = ringTables().artParts();
  d.miniGame62.look = ringTables().look();
  return d;
}

puzzles::PathConnectTables Vgamecontainer11::pathConnectTables() {
  puzzles::PathConnectTables t;
  // puzz61arr1: the board starts as 5 4 3 / 2 1 9 / 8 7 6.
  t.swap.start = {0, 5, 4, 3, 2, 1, 9, 8, 7, 6};
  // The lamps decide the win; these pictures, which light them all, are the
  // board's hint.
  t.swap.goal = {0, 1, 2, 3, 7, 5, 6, 8, 4, 9};
  // puzz61adjarr: a 3 by 3 board, tiles in rows; no diagonals.
  t.swap.neighbours = {{}, {4, 2}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {4, 2, 6, 8}, {5, 3, 9}, {4, 8}, {7, 5, 9}, {8, 6}};
  t.swap.moveMs = 200;
  t.swap.restMs = 200;
  t.swap.settleMs = 100;
  t.lamps = 6;
  // The cracked path: it never carries a lamp's current.
  t.deadPicture = 4;
  t.pictures = {"Path 1", "Path 2", "Path 3", "Cracked path", "Path 5", "Path 6", "Path 7", "Path 8", "Path 9"};
  // Each lamp's wire in the lamp's colour, along the gaps between the tiles
  // and round the board's edge, so no tile hides it: lamp 1 over the top,
  // lamp 2 just under it, lamps 3 and 4 along the gaps between the rows,
  // lamp 5 under the bottom row, lamp 6 round the left and bottom edges.
  t.wires = {{"#e0584f", {{296, 5}, {100, 5}}, 1},
             {"#e09a3e", {{288, 75}, {288, 12}, {184, 12}}, 1},
             {"#e0d34f", {{282, 96}}, 2},
             {"#6cc46a", {{276, 180}, {184, 180}}, 2},
             {"#4f9de0", {{288, 201}, {288, 268}, {100, 268}}, 2},
             {"#a66ce0", {{294, 275}, {10, 275}, {10, 180}}, 1}};
  return t;
}

puzzles::RingRotationTables Vgamecontainer11::ringTables() {
  puzzles::RingRotationTables t;
  // puzz62arrWheel0..11: six rings of four (n1..n6), then six pairs that
  // link two rings (n7..n12).
  t.rings = {{1, 2, 3, 4},     {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20}, {21, 22, 23, 24},
             {3, 13},          {8, 14},      {7, 17},         {12, 18},         {15, 21},         {20, 22}};
  t.order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};  // puzz62mainArray
  t.start = {3, 4, 4, 4, 4, 1, 4, 4, 2, 4, 4, 4, 4, 4, 2, 1, 4, 4, 2, 1, 3, 4, 2, 1};  // puzz62array
  t.goal = {0, 1, 2, 4, 3, 1, 2, 4, 4, 1, 2, 4, 4, 4, 4, 4, 2, 4, 4, 1, 4, 4, 4, 4, 3};  // puzz62final_array
  t.moveMs = 200;
  // The cells lie too close for tags: each wants the small number in its corner.
  t.captionGoals = puzzles::CaptionGoal::Corner;
  t.tagX = 11;
  t.tagY = -5;
  return t;
}

}  // namespace levels
