// Level 27's tables: items, inspect list, back scenes, view forms, locks,
// sequences, joint clues, mini-game entries, drop rules, windows, scene
// tables and the two boards.
#include "levels/level27/vgamecontainer27.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

LevelData Vgamecontainer27::tables() {
  LevelData d;
  d.number = 27;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=2868&game=brackenfold";
  d.strInventoryObject = {"",
                          "Key", "Puzzle Piece", "Puzzle Piece", "Puzzle Piece", "Cloth", "Hammer", "Puzzle Piece",
                          "Puzzle Piece", "Symbol", "Box", "Symbol", "Candle", "Candle", "Box", "Puzzle Piece",
                          "Knife", "Clue", "Puzzle Piece", "Cloth", "Puzzle Piece", "Puzzle Piece", "Candy",
                          "CluePaper", "Hammer", "Candy", "Hammer", "Candy", "Candy", "Symbol", "Symbol", "Box",
                          "Book", "Clue", "Symbol"};
  // Inspect items and their windows.
  d.inspect = {{32, 1}, {33, 2}, {10, 3}, {31, 4}, {14, 5}, {17, 6}, {23, 7}};

  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 2, 3, 4, 6, 10, 11, 12, 17, 18}},
      {"main2", {5, 8, 9, 13, 16, 20, 25, 37, 42}},
      {"main3", {7, 14, 19, 21, 22, 23, 24, 26, 27, 28, 33, 35, 36, 40, 41}},
      {"main4", {15, 29, 30, 31, 32, 34, 38, 39}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // A lock or sequence view: its flag, the flag its hint and its opening
  // wait for, what it hands out and what its opening uses up.
  auto lock = [](const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used = {}) {
    return view(Form::Lock, flag, hint, std::move(items), std::move(used));
  };
  auto sequence = [](const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used = {}) {
    return view(Form::Sequence, flag, hint, std::move(items), std::move(used));
  };
  auto tap = [](const char* flag, int item) { return view(Form::Tap, flag, "", {take(item, flag, 2)}); };
  auto use = [](const char* hit, std::vector<ItemInside> items = {}) {
    return view(Form::ItemUse, hit, "", std::move(items));
  };
  // Zoom view 4, the door, is the level's own handler.
  d.views = {
      {1, clueView("puzzle1")},
      {2, sequence("puzzle2", "puzzle1", {take(1, "puzzle2", 2), take(2, "puzzle43")})},
      {3, use("i1_hit")},
      {5, sequence("puzzle5", "puzzlein1", {take(3, "puzzle5", 2)}, {32})},
      {6, lock("puzzle6", "puzzlein2", {take(32, "puzzle6", 2)}, {33})},
      {7, tap("puzzle7", 4)},
      {8, tap("puzzle8", 5)},
      {9, use("i5_hit")},
      {10, sequence("puzzle10", "i5_hit", {take(6, "puzzle10", 2)})},
      {11, use("i6_hit", {take(7, "puzzle11")})},
      {12, clueView("puzzle12")},
      {13, clueView("puzzle13")},
      {14, clueView("puzzle14")},
      {15, clueView("puzzle15")},
      {16, lock("puzzle16", "puzzle46", {take(8, "puzzle16", 2)})},
      {17, slotFillView("puzzle17", fillParts({2, 3, 4, 7, 8}), {take(9, "puzzle17", 2)})},
      {18, sequence("puzzle18", "puzzlein4", {take(10, "puzzle18", 2)}, {31})},
      {19, clueView("puzzle19")},
      {20, sequence("puzzle20", "puzzle19", {take(11, "puzzle20", 2), take(12, "puzzle44")})},
      {21, tap("puzzle21", 13)},
      {22, slotFillView("puzzle22", fillParts({12, 13}), {take(14, "puzzle22", 2)})},
      {23, slotFillView("puzzle23", fillParts({9, 11, 29, 30}), {take(15, "puzzle23", 2)})},
      {24, tap("puzzle24", 16)},
      {25, use("i16_hit", {take(17, "puzzle25")})},
      {26, clueView("puzzle26")},
      {27, lock("puzzle27", "puzzle47", {take(18, "puzzle27", 2)}, {17})},
      {28, pickUpView({take(19, "puzzle28")})},
      {29, use("i19_hit")},
      {30, sequence("puzzle30", "i19_hit", {take(20, "puzzle30", 2)})},
      {31, tap("puzzle31", 21)},
      {32, slotFillView("puzzle32", fillParts({15, 18, 20, 21}), {take(34, "puzzle32", 2)})},
      {33, use("i34_hit", {take(22, "puzzle33")})},
      {34, tap("puzzle34", 23)},
      {35, lock("puzzle35", "puzzlein7", {take(24, "puzzle35", 2), take(25, "puzzle45")}, {23})},
      {36, tap("puzzle36", 26)},
      {37, slotFillView("puzzle37", fillParts({24, 26}), {take(27, "puzzle37", 2)})},
      {38, tap("puzzle38", 28)},
      {39, slotFillView("puzzle39", fillParts({22, 25, 27, 28}))},
      {41, tap("puzzle41", 33)},
      {42, pickUpView({take(31, "puzzle42")})},
  };
  // Dial answers, dial 1 first, and the flag each lock waits for.
  d.locks = {
      {6, {{1, 5, 4, 2, 6, 3}, "puzzle6", "puzzlein2"}},
      {16, {{1, 3, 5, 6}, "puzzle16", "puzzle46"}},
      {27, {{8, 5, 4, 7, 6, 2}, "puzzle27", "puzzle47"}},
      {35, {{1, 6, 3, 4}, "puzzle35", "puzzlein7"}},
  };
  // The four notes, one in each room, open zoom view 16; the note of zoom
  // view 26 and the Clue's window open zoom view 27.
  d.jointClues = {
      {16, {"puzzle46", {{"puzzle12", 1}, {"puzzle13", 1}, {"puzzle14", 1}, {"puzzle15", 1}}}},
      {27, {"puzzle47", {{"puzzle26", 1}, {"puzzlein6", 1}}}},
  };
  d.sequences = {
      {2, {9, {9, 8, 7, 3, 2, 1, 4, 5, 6}, "puzzle2", "puzzle1", 300}},
      {5, {4, {3, 1, 3, 4, 2, 3, 4, 2, 3, 1, 3, 4, 2, 3, 2, 3}, "puzzle5", "puzzlein1", 300}},
      {10, {2, {2, 1, 1, 2, 2, 1, 2, 1}, "puzzle10", "i5_hit", 300}},
      {18, {5, {1, 3, 2, 4, 5}, "puzzle18", "puzzlein4", 300}},
      {20, {2, {1, 2, 1, 1, 2, 1, 2, 2, 2, 2, 1, 1, 2, 1}, "puzzle20", "puzzle19", 300}},
      {30, {4, {1, 4, 2, 3}, "puzzle30", "i19_hit", 300}},
  };
  // The slot fills of 17 and 32 wait on frame 3 for their mini-games.
  d.entries = {{17, {61, "puzzle51"}}, {32, {62, "puzzle52"}}};

  // Drops, in the order they are tested.
  d.dropRules.push_back(itemUse("zoom3", 1, "i1_hit", "zm3_mc"));
  d.dropRules.push_back(itemUse("zoom9", 5, "i5_hit", "zm9_mc"));
  d.dropRules.push_back(itemUse("zoom11", 6, "i6_hit", "zm11_mc"));
  fillRules(d, "zoom17", "zm17_mc", {2, 3, 4, 7, 8}, "puzzle17");
  fillRules(d, "zoom22", "zm22_mc", {12, 13}, "puzzle22");
  fillRules(d, "zoom23", "zm23_mc", {9, 11, 29, 30}, "puzzle23");
  d.dropRules.push_back(itemUse("zoom25", 16, "i16_hit", "zm25_mc"));
  d.dropRules.push_back(itemUse("zoom29", 19, "i19_hit", "zm29_mc"));
  fillRules(d, "zoom32", "zm32_mc", {15, 18, 20, 21}, "puzzle32");
  d.dropRules.push_back(itemUse("zoom33", 34, "i34_hit", "zm33_mc"));
  fillRules(d, "zoom37", "zm37_mc", {24, 26}, "puzzle37");
  fillRules(d, "zoom39", "zm39_mc", {22, 25, 27, 28}, "puzzle39");
  // A Box goes once the Symbol inside it is taken.
  d.usedItemRule = {{{{"puzzlein3", 2}}, {10}}, {{{"puzzlein5", 2}}, {14}}};

  for (int k : {1, 2, 3, 4, 5, 6}) d.innerWindows[k] = InnerForm::Wiring;
  d.innerWindows[7] = InnerForm::Clue;
  d.windowItems = {{3, take(29, "puzzlein3", 2)}, {5, take(30, "puzzlein5", 2)}};

  // What each scene stops showing once the work behind it is done; the door
  // of view 4 and the last slots of view 39 never go.
  d.hideRules = {
      {1, {{"puzzle2", 1}}, {"zoom1"}},
      {1, {{"puzzle2", 2}, {"puzzle43", 1}}, {"zoom2"}},
      {1, {{"i1_hit", 1}}, {"zoom3", "zm3_mc"}},
      {1, {{"puzzle6", 2}}, {"zoom6"}},
      {1, {{"puzzle10", 2}}, {"zoom10"}},
      {1, {{"puzzle11", 1}}, {"zoom11"}},
      {1, {{"puzzle16", 1}}, {"zoom12"}},
      {1, {{"puzzle17", 2}}, {"zoom17"}},
      {1, {{"puzzle18", 2}}, {"zoom18"}},
      {2, {{"puzzle5", 2}}, {"zoom5"}},
      {2, {{"puzzle8", 2}}, {"zoom8"}},
      {2, {{"puzzle10", 1}}, {"zoom9"}},
      {2, {{"puzzle16", 1}}, {"zoom13"}},
      {2, {{"puzzle16", 2}}, {"zoom16"}},
      {2, {{"puzzle20", 2}, {"puzzle44", 1}}, {"zoom20"}},
      {2, {{"puzzle25", 1}}, {"zoom25"}},
      {2, {{"puzzle42", 1}}, {"zoom42", "obj31"}},
      {2, {{"puzzle37", 2}}, {"zoom37"}},
      {3, {{"puzzle7", 2}}, {"zoom7"}},
      {3, {{"puzzle16", 1}}, {"zoom14"}},
      {3, {{"puzzle20", 1}}, {"zoom19"}},
      {3, {{"puzzle21", 2}}, {"zoom21"}},
      {3, {{"puzzle22", 2}}, {"zoom22"}},
      {3, {{"puzzle23", 2}}, {"zoom23"}},
      {3, {{"puzzle24", 2}}, {"zoom24"}},
      {3, {{"puzzle27", 1}}, {"zoom26"}},
      {3, {{"puzzle27", 2}}, {"zoom27"}},
      {3, {{"puzzle28", 1}}, {"zoom28", "obj19"}},
      {3, {{"puzzle33", 1}}, {"zoom33"}},
      {3, {{"puzzle35", 2}, {"puzzle45", 1}}, {"zoom35"}},
      {3, {{"puzzle36", 2}}, {"zoom36"}},
      {3, {{"puzzle41", 2}}, {"zoom41"}},
      {4, {{"puzzle16", 1}}, {"zoom15"}},
      {4, {{"puzzle30", 1}}, {"zoom29"}},
      {4, {{"puzzle30", 2}}, {"zoom30"}},
      {4, {{"puzzle31", 2}}, {"zoom31"}},
      {4, {{"puzzle32", 2}}, {"zoom32"}},
      {4, {{"puzzle34", 2}}, {"zoom34"}},
      {4, {{"puzzle38", 2}}, {"zoom38"}},
  };
  // The view clips each scene shows a copy of, wired as in the view.
  d.sceneCopies = {{1, {2, 3, 4, 6, 10, 11, 17, 18}},
                   {2, {5, 8, 9, 16, 20, 25, 37}},
                   {3, {7, 21, 22, 23, 24, 27, 33, 35, 36, 41}},
                   {4, {29, 30, 31, 32, 34, 38, 39}}};
  // The first room has no way out but the door.
  d.sceneArrows = {{1, {}}};
  d.frames = {4, 42, 7};
  d.miniGame61 = miniGame("main1", "zoom17");
  d.miniGame62 = miniGame("main4", "zoom32");
  d.miniGame61.board = ringTables().artParts();
  d.miniGame61.look = ringTables().look();
  d.miniGame62.board = pathTables().artParts();
  d.miniGame62.look = pathTables().look();
  return d;
}

puzzles::RingRotationTables Vgamecontainer27::ringTables() {
  puzzles::RingRotationTables t;
  // puzz61arrWheel0..5, buttons n1..n6: each swaps two tiles, and the six
  // chain the tiles into one loop 1, 2, 6, 5, 4, 3.
  t.rings = {{1, 2}, {1, 3}, {3, 4}, {4, 5}, {6, 5}, {2, 6}};
  t.order = {1, 2, 3, 4, 5, 6};           // puzz61mainArray
  t.start = {3, 5, 6, 2, 4, 1};           // puzz61array
  t.goal = {0, 1, 2, 3, 4, 5, 6};         // puzz61final_array
  t.moveMs = 500;
  // Each tile wants the small number in its top corner, clear of the lines.
  t.captionGoals = puzzles::CaptionGoal::Corner;
  t.tagX = 17;
  t.tagY = -18;
  return t;
}

puzzles::PathWalkTables Vgamecontainer27::pathTables() {
  puzzles::PathWalkTables t;
  // puzz62farray: four blocks on cells 19, 20, 23 and 24.
  t.start.assign(37, 1);
  t.start[0] = 0;
  for (int k : {19, 20, 23, 24}) t.start[k] = 2;
  // Any block on each of cells 11, 21, 29 and 36.
  t.goal.assign(37, 0);
  for (int k : {11, 21, 29, 36}) t.goal[k] = 2;
  t.marks = {"Block"};
  t.waitMs = 300;
  t.stepMs = {300, 300, 300, 200};
  t.glow = {0xFF0000, 1, 6, 6, 2, true};
  // A reset puts out the cells' glows, the win every glow.
  t.dealClearsGlows = true;
  t.winClearsGlows = true;
  return t;
}

}  // namespace levels
