// Level 17's tables: items, inspect list, back scenes, view forms, locks,
// sequences, joint clues, mini-game entries, drop rules, windows, scene
// tables and the two boards.
#include "levels/level17/vgamecontainer17.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

LevelData Vgamecontainer17::tables() {
  LevelData d;
  d.number = 17;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=2858&game=brackenfold";
  // Item 23 is handed out nowhere; its name is one blank.
  d.strInventoryObject = {"",
                          "CluePaper", "CluePaper", "Cloth", "Candy", "Candy", "Skull", "Skull", "Symbol",
                          "CluePaper", "Skull", "Key", "CluePaper", "Skull", "Puzzle Piece", "Puzzle Piece",
                          "CluePaper", "Puzzle Piece", "Puzzle Piece", "Clue Piece", "Shovel Head", "Shovel Handle",
                          "Clue", " ", "Symbol", "Rope", "Sickle Head", "Stick", "Clue", "Symbol", "CluePaper",
                          "Symbol", "Puzzle Piece", "Screw Driver", "CluePaper", "Puzzle Piece", "Puzzle Piece",
                          "Clue Piece", "Book", "Shovel", "Sickle"};
  // Inspect items and their windows; both Clue Pieces open window 11.
  d.inspect = {{1, 1},  {2, 2},   {38, 3}, {12, 4},  {21, 5},  {22, 6},  {27, 7},
               {28, 8}, {30, 9},  {34, 10}, {19, 11}, {37, 11}, {9, 12}, {16, 13}};

  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {3, 8, 15, 18, 26, 27, 37, 38, 41, 42}},
      {"main2", {1, 2, 19, 21, 28, 29, 35, 36}},
      {"main3", {6, 7, 9, 10, 13, 14, 17, 20, 22, 30, 31, 39, 40}},
      {"main4", {4, 5, 11, 12, 16, 23, 24, 25, 32, 33, 34}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // A lock or sequence view: its flag, the flag its hint and its opening
  // wait for, what it hands out and what its opening uses up.
  auto lock = [](const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used = {}) {
    return view(Form::Lock, flag, hint, std::move(items), std::move(used));
  };
  auto sequence = [](const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used) {
    return view(Form::Sequence, flag, hint, std::move(items), std::move(used));
  };
  auto use = [](const char* hit, std::vector<ItemInside> items = {}) {
    return view(Form::ItemUse, hit, "", std::move(items));
  };
  auto pick = [](int item, const char* flag) { return pickUpView({take(item, flag)}); };
  d.views = {
      {1, clueView("puzzle1")},
      {2, lock("puzzle2", "puzzle1", {take(1, "puzzle2", 2)})},
      {3, pick(2, "puzzle3")},
      {4, lock("puzzle4", "puzzle49", {take(3, "puzzle4", 2), take(4, "puzzle43")}, {1, 2})},
      {5, clueView("puzzle5")},
      {6, lock("puzzle6", "puzzle5", {take(38, "puzzle6", 2)})},
      {7, use("i3_hit")},
      {8, lock("puzzle8", "puzzle51", {take(5, "puzzle8", 2)}, {38})},
      {9, slotFillView("puzzle9", fillParts({4, 5}), {take(6, "puzzle9", 2)})},
      {10, pick(7, "puzzle10")},
      {11, pick(8, "puzzle11")},
      {12, use("i8_hit", {take(9, "puzzle12")})},
      {13, lock("puzzle13", "puzzle50", {take(10, "puzzle13", 2)}, {9})},
      {14, pick(11, "puzzle14")},
      {15, use("i11_hit", {take(12, "puzzle15")})},
      {16, sequence("puzzle16", "puzzlein4", {take(13, "puzzle16", 2)}, {12})},
      {17, slotFillView("puzzle17", fillParts({6, 7, 10, 13}), {take(14, "puzzle17", 2)})},
      {18, view(Form::Tap, "puzzle18")},
      {19, sequence("puzzle19", "puzzle18", {take(15, "puzzle19", 2)}, {})},
      {20, clueView("puzzle20")},
      {21, pick(16, "puzzle21")},
      {22, lock("puzzle22", "puzzle53", {take(17, "puzzle22", 2)}, {16})},
      {23, pick(18, "puzzle23")},
      {24, slotFillView("puzzle24", fillParts({14, 15, 17, 18}), {take(19, "puzzle24", 2), take(20, "puzzle45")})},
      {25, pick(21, "puzzle25")},
      {26, use("i39_hit", {take(22, "puzzle26")})},
      {27, sequence("puzzle27", "puzzlein6", {take(24, "puzzle27", 2)}, {22})},
      {28, pick(25, "puzzle28")},
      {29, pick(26, "puzzle29")},
      {30, pick(27, "puzzle30")},
      {31, use("i40_hit", {take(28, "puzzle31")})},
      {32, sequence("puzzle32", "puzzlein8", {take(29, "puzzle32", 2)}, {28})},
      {33, pick(30, "puzzle33")},
      {34, clueView("puzzle34")},
      {35, lock("puzzle35", "puzzle54", {take(31, "puzzle35", 2)}, {30})},
      {36, slotFillView("puzzle36", fillParts({24, 29, 31}), {take(32, "puzzle36", 2)})},
      {37, pick(33, "puzzle37")},
      {38, use("i33_hit", {take(34, "puzzle38")})},
      {39, sequence("puzzle39", "puzzlein10", {take(35, "puzzle39", 2)}, {34})},
      {40, pick(36, "puzzle40")},
      {41, slotFillView("puzzle41", fillParts({32, 35, 36}), {take(37, "puzzle41", 2)})},
      {42, lock("puzzle42", "puzzle48", {}, {19, 37})},
  };
  // Dial answers, dial 1 first, and the flag each lock waits for.
  d.locks = {
      {2, {{2, 4, 1, 5, 3}, "puzzle2", "puzzle1"}},         {4, {{4, 5, 6, 2, 7}, "puzzle4", "puzzle49"}},
      {6, {{7, 6, 5, 6, 8, 10, 11}, "puzzle6", "puzzle5"}}, {8, {{3, 6, 4, 2, 10}, "puzzle8", "puzzle51"}},
      {13, {{7, 1, 7, 8, 9, 1}, "puzzle13", "puzzle50"}},   {22, {{4, 5, 3, 6, 2}, "puzzle22", "puzzle53"}},
      {35, {{8, 5, 7, 2, 4, 6}, "puzzle35", "puzzle54"}},   {42, {{7, 2}, "puzzle42", "puzzle48"}},
  };
  // The joint clues the lock clips form before they arm their dials.
  d.jointClues = {
      {4, {"puzzle49", {{"puzzlein1", 1}, {"puzzlein2", 1}}}},
      {8, {"puzzle51", {{"i3_hit", 1}, {"puzzlein3", 1}}}},
      {22, {"puzzle53", {{"puzzle52", 1}, {"puzzle20", 1}}}},
      {35, {"puzzle54", {{"puzzle34", 1}, {"puzzlein9", 1}}}},
  };
  d.sequences = {
      {16, {3, {3, 1, 2, 1, 3, 2, 1, 2, 3}, "puzzle16", "puzzlein4", 300}},
      {19, {4, {2, 1, 1, 2, 3, 1, 4, 2, 1, 2, 1, 1, 2, 4, 1, 3, 2, 1}, "puzzle19", "puzzle18", 300}},
      {27, {6, {1, 2, 3, 4, 5, 6}, "puzzle27", "puzzlein6", 300}},
      {32, {3, {2, 1, 3, 1, 2, 3, 1}, "puzzle32", "puzzlein8", 300}},
      {39, {2, {2, 1, 2, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 2, 1, 2}, "puzzle39", "puzzlein10", 300}},
  };
  // The slot fills of 24 and 41 wait on frame 3 for their mini-games.
  d.entries = {{24, {61, "puzzle44"}}, {41, {62, "puzzle47"}}};

  // Drops, in the order they are tested.
  d.dropRules.push_back(itemUse("zoom7", 3, "i3_hit", "zm7_mc"));
  fillRules(d, "zoom9", "zm9_mc", {4, 5}, "puzzle9");
  d.dropRules.push_back(itemUse("zoom12", 8, "i8_hit", "zm12_mc"));
  d.dropRules.push_back(itemUse("zoom15", 11, "i11_hit", "zm15_mc"));
  fillRules(d, "zoom17", "zm17_mc", {6, 7, 10, 13}, "puzzle17");
  fillRules(d, "zoom24", "zm24_mc", {14, 15, 17, 18}, "puzzle24");
  d.dropRules.push_back(itemUse("zoom26", 39, "i39_hit", "zm26_mc"));
  d.dropRules.push_back(itemUse("zoom31", 40, "i40_hit", "zm31_mc"));
  fillRules(d, "zoom36", "zm36_mc", {24, 29, 31}, "puzzle36");
  d.dropRules.push_back(itemUse("zoom38", 33, "i33_hit", "zm38_mc"));
  fillRules(d, "zoom41", "zm41_mc", {32, 35, 36}, "puzzle41");
  // The Shovel Head on its Handle; the Sickle Head, then the Rope, on the Stick.
  d.dropRules.push_back(itemUse("iner5", 20, "i20_hit", "in5_mc"));
  d.dropRules.push_back(itemUse("iner7", 26, "i26_hit", "in7_mc"));
  d.dropRules.push_back(onFrame(itemUse("iner7", 25, "i25_hit", "in7_mc"), kStickRest));
  // The Handle and the Stick go once the tool made from them is taken.
  d.usedItemRule = {{{{"puzzlein5", 1}}, {21}}, {{{"puzzlein7", 1}}, {27}}};

  for (int k : {1, 4, 6, 10, 12}) d.innerWindows[k] = InnerForm::Clue;
  for (int k : {2, 3, 8, 9, 13}) d.innerWindows[k] = InnerForm::Wiring;
  d.windowFlags = {{12, "puzzle50"}, {13, "puzzle52"}};
  d.combineWindows = {{5, {"i20_hit", take(39, "puzzlein5")}}, {7, {"i25_hit", take(40, "puzzlein7")}}};
  d.piecesWindows = {{11, {"puzzle48", {{"i1", {"puzzle24", 2}}, {"i2", {"puzzle41", 2}}}}}};

  // What each scene stops showing once the work behind it is done; the
  // final lock never goes.
  d.hideRules = {
      {1, {{"puzzle3", 1}}, {"zoom3", "obj2"}},
      {1, {{"puzzle8", 2}}, {"zoom8"}},
      {1, {{"puzzle15", 1}}, {"zoom15"}},
      {1, {{"puzzle19", 1}}, {"zoom18"}},
      {1, {{"puzzle26", 1}}, {"zoom26"}},
      {1, {{"puzzle27", 2}}, {"zoom27"}},
      {1, {{"puzzle37", 1}}, {"zoom37", "obj33"}},
      {1, {{"puzzle38", 1}}, {"zoom38"}},
      {1, {{"puzzle41", 2}}, {"zoom41"}},
      {2, {{"puzzle2", 1}}, {"zoom1"}},
      {2, {{"puzzle2", 2}}, {"zoom2"}},
      {2, {{"puzzle19", 2}}, {"zoom19"}},
      {2, {{"puzzle21", 1}}, {"zoom21", "obj16"}},
      {2, {{"puzzle28", 1}}, {"zoom28", "obj25"}},
      {2, {{"puzzle29", 1}}, {"zoom29", "obj26"}},
      {2, {{"puzzle35", 2}}, {"zoom35"}},
      {2, {{"puzzle36", 2}}, {"zoom36"}},
      {3, {{"puzzle6", 2}}, {"zoom6"}},
      {3, {{"puzzle8", 1}}, {"zoom7"}},
      {3, {{"puzzle9", 2}}, {"zoom9"}},
      {3, {{"puzzle10", 1}}, {"zoom10", "obj7"}},
      {3, {{"puzzle13", 2}}, {"zoom13"}},
      {3, {{"puzzle14", 1}}, {"zoom14", "obj11"}},
      {3, {{"puzzle17", 2}}, {"zoom17"}},
      {3, {{"puzzle22", 1}}, {"zoom20"}},
      {3, {{"puzzle22", 2}}, {"zoom22"}},
      {3, {{"puzzle30", 1}}, {"zoom30", "obj27"}},
      {3, {{"puzzle31", 1}}, {"zoom31"}},
      {3, {{"puzzle39", 2}}, {"zoom39"}},
      {3, {{"puzzle40", 1}}, {"zoom40", "obj36"}},
      {4, {{"puzzle4", 2}, {"puzzle43", 1}}, {"zoom4"}},
      {4, {{"puzzle6", 1}}, {"zoom5"}},
      {4, {{"puzzle11", 1}}, {"zoom11", "obj8"}},
      {4, {{"puzzle12", 1}}, {"zoom12"}},
      {4, {{"puzzle16", 2}}, {"zoom16"}},
      {4, {{"puzzle23", 1}}, {"zoom23", "obj18"}},
      {4, {{"puzzle24", 2}, {"puzzle45", 1}}, {"zoom24"}},
      {4, {{"puzzle25", 1}}, {"zoom25", "obj21"}},
      {4, {{"puzzle32", 2}}, {"zoom32"}},
      {4, {{"puzzle33", 1}}, {"zoom33", "obj30"}},
      {4, {{"puzzle35", 1}}, {"zoom34"}},
  };
  // The view clips each scene shows a copy of, wired as in the view.
  d.sceneCopies = {{1, {8, 15, 18, 26, 27, 38, 41, 42}},
                   {2, {2, 19, 35, 36}},
                   {3, {6, 7, 9, 13, 17, 22, 31, 39}},
                   {4, {4, 12, 16, 24, 32}}};
  d.frames = {4, 42, 13};
  d.miniGame61 = miniGame("main4", "zoom24");
  d.miniGame62 = miniGame("main1", "zoom41");
  d.miniGame61.board = ringTables().artParts();
  d.miniGame61.look = ringTables().look();
  d.miniGame62.board = pathTables().artParts();
  d.miniGame62.look = pathTables().look();
  return d;
}

puzzles::RingRotationTables Vgamecontainer17::ringTables() {
  puzzles::RingRotationTables t;
  t.rings = {{1, 2, 4}, {2, 3, 5}, {2, 5, 4}};  // puzz61arrWheel0..2: buttons n1..n3
  t.order = {1, 2, 3, 4, 5};                     // puzz61mainArray
  t.start = {5, 4, 2, 1, 3};                     // puzz61array
  t.goal = {0, 1, 2, 3, 4, 5};                   // puzz61final_array
  t.moveMs = 500;
  // Lines reach the cells from every side: each wants the small number in
  // its top corner, and names the rings that turn it at its foot.
  t.captionGoals = puzzles::CaptionGoal::Corner;
  t.tagX = 17;
  t.tagY = -18;
  t.ringNumbers = true;
  t.ringsY = 18;
  return t;
}

puzzles::PathWalkTables Vgamecontainer17::pathTables() {
  puzzles::PathWalkTables t;
  t.start = {0, 5, 2, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 4, 1, 1};  // farray
  // Cell 5 shows piece 2, cell 7 piece 3, cell 8 piece 4, cell 16 piece 5.
  t.goal = {0, 0, 0, 0, 0, 2, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0, 5};
  t.marks = {"Red", "Blue", "Green", "Gold"};
  t.waitMs = 300;
  t.stepMs = {300, 300, 300, 200};
  t.glow = {0xFF0000, 1, 6, 6, 2, true};
  t.glowFollowsPiece = true;
  return t;
}

}  // namespace levels
