// Level 18's tables: items, inspect list, back scenes, view forms, locks,
// sequences, the joint clue, mini-game entries, drop rules, windows, scene
// tables and the two boards.
#include "levels/level18/vgamecontainer18.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

LevelData Vgamecontainer18::tables() {
  LevelData d;
  d.number = 18;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=2859&game=brackenfold";
  // Item 25 has no name and is handed out nowhere.
  d.strInventoryObject = {"",
                          "Pumpkin", "Symbol", "Symbol", "Clue paper", "Pumpkin", "Clue", "Shovel", "Clue paper",
                          "Screw driver", "Symbol", "Pumpkin", "Sickle", "Stick", "Pumpkin", "Puzzle piece",
                          "Puzzle piece", "Stone", "Puzzle piece", "Puzzle piece", "Clue paper", "Brush", "Skull",
                          "Skull", "Skull", "", "Skull", "Puzzle piece", "Crowbar", "Coin", "Puzzle piece",
                          "Puzzle piece", "CluePaper", "Puzzle piece", "Clue piece", "Clue piece", "Pumpkin",
                          "Sickle", "Rope"};
  // Inspect items and their windows; both clue pieces open window 8.
  d.inspect = {{4, 1}, {6, 2}, {8, 3}, {13, 4}, {20, 5}, {32, 7}, {34, 8}, {35, 8}};

  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 4, 5, 24, 27, 34, 39, 42}},
      {"main2", {2, 6, 7, 11, 12, 13, 16, 21, 23, 30, 35, 43}},
      {"main3", {3, 10, 15, 19, 22, 25, 28, 33, 40}},
      {"main4", {8, 9, 14, 17, 18, 20, 26, 29, 31, 32, 36, 37, 38, 41}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // A lock or sequence view: its flag, its hint's flag, what it hands out
  // and what its opening uses up.
  auto lock = [](const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used = {}) {
    return view(Form::Lock, flag, hint, std::move(items), std::move(used));
  };
  auto sequence = [](const char* flag, const char* hint, std::vector<ItemInside> items) {
    return view(Form::Sequence, flag, hint, std::move(items));
  };
  auto pick = [](int item, const char* flag) { return pickUpView({take(item, flag)}); };
  auto use = [](const char* hit, std::vector<ItemInside> items = {}) {
    return view(Form::ItemUse, hit, "", std::move(items));
  };
  d.views = {
      {1, clueView("puzzle1")},
      {2, lock("puzzle2", "puzzle1", {take(1, "puzzle2", 2), take(2, "puzzle51")})},
      {3, pick(3, "puzzle3")},
      {4, slotFillView("puzzle4", fillParts({2, 3}), {take(4, "puzzle4", 2)})},
      {5, lock("puzzle5", "puzzlein1", {take(5, "puzzle5", 2), take(6, "puzzle44")}, {4})},
      {6, lock("puzzle6", "puzzlein2", {take(7, "puzzle6", 2)}, {6})},
      {7, use("i7_hit", {take(36, "puzzle7")})},
      {8, pick(8, "puzzle8")},
      {9, lock("puzzle9", "puzzlein3", {take(9, "puzzle9", 2)}, {8})},
      {10, use("i9_hit")},
      {11, clueView("puzzle11")},
      {12, sequence("puzzle12", "i9_hit", {take(10, "puzzle12", 2), take(11, "puzzle45")})},
      {13, use("i10_hit")},
      {14, sequence("puzzle14", "i10_hit", {take(12, "puzzle14", 2)})},
      {15, pick(13, "puzzle15")},
      {16, use("i37_hit", {take(14, "puzzle16")})},
      {17, slotFillView("puzzle17", fillParts({1, 5, 11, 14, 36}), {take(15, "puzzle17", 2)})},
      {18, clueView("puzzle18")},
      {19, sequence("puzzle19", "puzzle18", {take(16, "puzzle19", 2)})},
      {20, pick(17, "puzzle20")},
      {21, use("i17_hit", {take(18, "puzzle21")})},
      {22, pick(19, "puzzle22")},
      {23, slotFillView("puzzle23", fillParts({15, 16, 18, 19}), {take(20, "puzzle23", 2), take(35, "puzzle47")})},
      {24, lock("puzzle24", "puzzlein5", {take(21, "puzzle24", 2), take(22, "puzzle49")}, {20})},
      {25, use("i21_hit")},
      {26, sequence("puzzle26", "i21_hit", {take(23, "puzzle26", 2)})},
      {27, view(Form::Tap, "puzzle27")},
      {28, clueView("puzzle28")},
      {29, lock("puzzle29", "puzzle55", {take(24, "puzzle29", 2)})},
      {30, clueView("puzzle30")},
      {31, sequence("puzzle31", "puzzle30", {take(26, "puzzle31", 2)})},
      {32, slotFillView("puzzle32", fillParts({22, 23, 24, 26}), {take(27, "puzzle32", 2)})},
      {33, pick(28, "puzzle33")},
      {34, use("i28_hit", {take(29, "puzzle34")})},
      {35, use("i29_hit")},
      {36, lock("puzzle36", "i29_hit", {take(30, "puzzle36", 2)})},
      {37, clueView("puzzle37")},
      {38, sequence("puzzle38", "puzzle37", {take(31, "puzzle38", 2)})},
      {39, pick(32, "puzzle39")},
      {40, lock("puzzle40", "puzzlein7", {take(33, "puzzle40", 2)}, {32})},
      {41, slotFillView("puzzle41", fillParts({27, 30, 31, 33}), {take(34, "puzzle41", 2)})},
      // The final lock: its opening uses up both clue pieces and ends the level.
      {42, lock("puzzle42", "puzzlein8", {}, {34, 35})},
      {43, pick(38, "puzzle43")},
  };
  // Dial answers, dial 1 first, and the flag each lock waits for.
  d.locks = {
      {2, {{5, 2, 6}, "puzzle2", "puzzle1"}},
      {5, {{2, 2, 6, 7, 7}, "puzzle5", "puzzlein1"}},
      {6, {{4, 2, 4, 2, 4, 2, 2, 4, 4, 2, 4, 2}, "puzzle6", "puzzlein2"}},
      {9, {{4, 2, 1, 6, 8}, "puzzle9", "puzzlein3"}},
      {24, {{3, 5, 2, 4, 1}, "puzzle24", "puzzlein5"}},
      {29, {{3, 4, 5, 5, 7, 9}, "puzzle29", "puzzle55"}},
      {36, {{4, 5, 3, 2}, "puzzle36", "i29_hit"}},
      {40, {{7, 6, 9, 8, 5}, "puzzle40", "puzzlein7"}},
      {42, {{8, 5, 8}, "puzzle42", "puzzlein8"}},
  };
  // Zoom view 29's lock waits for the tap of view 27 and the clue of view 28.
  d.jointClues = {{29, {"puzzle55", {{"puzzle27", 1}, {"puzzle28", 1}}}}};
  auto runs = [](std::initializer_list<std::pair<int, int>> presses) {
    std::vector<int> v;
    for (auto [button, times] : presses) v.insert(v.end(), times, button);
    return v;
  };
  d.sequences = {
      // Zoom view 12 waits for the Screw driver used and the clue of view 11.
      {12, {6, runs({{1, 7}, {2, 6}, {3, 1}, {4, 8}, {5, 2}, {6, 4}}), "puzzle12", "i9_hit", 300, {{"puzzle11", 1}}}},
      {14, {2, {1, 2, 1, 2, 2, 1, 2, 1, 2, 1}, "puzzle14", "i10_hit", 300}},
      {19, {4, {3, 2, 4, 1}, "puzzle19", "puzzle18", 300}},
      {26, {2, {2, 1, 2, 1, 2, 1, 2, 2, 1, 2}, "puzzle26", "i21_hit", 300}},
      {31, {8, {1, 2, 3, 4, 5, 6, 7, 8}, "puzzle31", "puzzle30", 300}},
      {38, {2, {1, 2, 2, 1, 2, 1, 2, 2, 1, 1, 2}, "puzzle38", "puzzle37", 300}},
  };
  // The slot fills of 23 and 41 wait on frame 3 for their mini-games.
  d.entries = {{23, {61, "puzzle46"}}, {41, {62, "puzzle50"}}};

  fillRules(d, "zoom4", "zm4_mc", {2, 3}, "puzzle4");
  d.dropRules.push_back(itemUse("zoom7", 7, "i7_hit", "zm7_mc"));
  d.dropRules.push_back(itemUse("zoom10", 9, "i9_hit", "zm10_mc"));
  d.dropRules.push_back(itemUse("zoom13", 10, "i10_hit", "zm13_mc"));
  d.dropRules.push_back(itemUse("zoom16", 37, "i37_hit", "zm16_mc"));
  fillRules(d, "zoom17", "zm17_mc", {1, 5, 11, 14, 36}, "puzzle17");
  d.dropRules.push_back(itemUse("zoom21", 17, "i17_hit", "zm21_mc"));
  fillRules(d, "zoom23", "zm23_mc", {15, 16, 18, 19}, "puzzle23");
  d.dropRules.push_back(itemUse("zoom25", 21, "i21_hit", "zm25_mc"));
  fillRules(d, "zoom32", "zm32_mc", {22, 23, 24, 26}, "puzzle32");
  d.dropRules.push_back(itemUse("zoom34", 28, "i28_hit", "zm34_mc"));
  d.dropRules.push_back(itemUse("zoom35", 29, "i29_hit", "zm35_mc"));
  fillRules(d, "zoom41", "zm41_mc", {27, 30, 31, 33}, "puzzle41");
  // The Stick's window: the Sickle first, then the Rope once it rests on frame 16.
  d.dropRules.push_back(itemUse("iner4", 12, "i12_hit", "in4_mc"));
  d.dropRules.push_back(onFrame(itemUse("iner4", 38, "i38_hit", "in4_mc"), kStickRest));
  // The Stick goes once the joined Sickle is taken from its window.
  d.usedItemRule = {{{{"puzzlein4", 1}}, {13}}};

  for (int k : {1, 2, 3, 7}) d.innerWindows[k] = InnerForm::Wiring;
  d.innerWindows[5] = InnerForm::Clue;
  d.combineWindows = {{4, {"i12_hit", take(37, "puzzlein4"), {{kStickRest, "i38_hit"}}}}};
  d.piecesWindows = {{8, {"puzzlein8", {{"i1", {"puzzle47", 1}}, {"i2", {"puzzle41", 2}}}}}};

  // What each scene stops showing once the work behind it is done.
  d.hideRules = {
      {1, {{"puzzle2", 1}}, {"zoom1"}},
      {1, {{"puzzle4", 2}}, {"zoom4"}},
      {1, {{"puzzle5", 2}, {"puzzle44", 1}}, {"zoom5"}},
      {1, {{"puzzle24", 2}, {"puzzle49", 1}}, {"zoom24"}},
      {1, {{"puzzle29", 1}}, {"zoom27"}},
      {1, {{"puzzle34", 1}}, {"zoom34"}},
      {1, {{"puzzle39", 1}}, {"obj32", "zoom39"}},
      {2, {{"puzzle2", 2}, {"puzzle51", 1}}, {"zoom2"}},
      {2, {{"puzzle6", 2}}, {"zoom6"}},
      {2, {{"puzzle7", 1}}, {"zoom7"}},
      {2, {{"puzzle12", 1}}, {"zoom11"}},
      {2, {{"puzzle12", 2}, {"puzzle45", 1}}, {"zoom12"}},
      {2, {{"puzzle14", 1}}, {"zoom13"}},
      {2, {{"puzzle16", 1}}, {"zoom16"}},
      {2, {{"puzzle21", 1}}, {"zoom21"}},
      {2, {{"puzzle23", 2}, {"puzzle47", 1}}, {"zoom23"}},
      {2, {{"puzzle31", 1}}, {"zoom30"}},
      {2, {{"puzzle36", 1}}, {"zoom35"}},
      {2, {{"puzzle43", 1}}, {"obj38", "zoom43"}},
      {3, {{"puzzle3", 1}}, {"obj3", "zoom3"}},
      {3, {{"puzzle12", 1}}, {"zoom10"}},
      {3, {{"puzzle15", 1}}, {"obj13", "zoom15"}},
      {3, {{"puzzle19", 2}}, {"zoom19"}},
      {3, {{"puzzle22", 1}}, {"obj19", "zoom22"}},
      {3, {{"puzzle26", 1}}, {"zoom25"}},
      {3, {{"puzzle29", 1}}, {"zoom28"}},
      {3, {{"puzzle33", 1}}, {"obj28", "zoom33"}},
      {3, {{"puzzle40", 2}}, {"zoom40"}},
      {4, {{"puzzle8", 1}}, {"obj8", "zoom8"}},
      {4, {{"puzzle9", 2}}, {"zoom9"}},
      {4, {{"puzzle14", 2}}, {"zoom14"}},
      {4, {{"puzzle17", 2}}, {"zoom17"}},
      {4, {{"puzzle19", 1}}, {"zoom18"}},
      {4, {{"puzzle20", 1}}, {"obj17", "zoom20"}},
      {4, {{"puzzle26", 2}}, {"zoom26"}},
      {4, {{"puzzle29", 2}}, {"zoom29"}},
      {4, {{"puzzle31", 2}}, {"zoom31"}},
      {4, {{"puzzle32", 2}}, {"zoom32"}},
      {4, {{"puzzle36", 2}}, {"zoom36"}},
      {4, {{"puzzle38", 1}}, {"zoom37"}},
      {4, {{"puzzle38", 2}}, {"zoom38"}},
      {4, {{"puzzle41", 2}}, {"zoom41"}},
  };
  // The view clips each scene shows a copy of, wired as in the view.
  d.sceneCopies = {{1, {4, 5, 24, 27, 34, 42}},
                   {2, {2, 6, 7, 12, 13, 16, 21, 23, 35}},
                   {3, {10, 19, 25, 40}},
                   {4, {9, 14, 17, 26, 29, 31, 32, 36, 38, 41}}};
  d.frames = {4, 43, 8};
  d.miniGame61 = miniGame("main2", "zoom23");
  d.miniGame62 = miniGame("main4", "zoom41");
  d.miniGame61.board = freeSwapTables().artParts();
  // Each ring reads 1 to 8 either way round: a tag on each tile says which.
  d.miniGame61.look = puzzles::eachNumberToItsMark(freeSwapTables().look());
  d.miniGame62.board = ringTables().artParts();
  d.miniGame62.look = ringTables().look();
  return d;
}

puzzles::FreeSwapTables Vgamecontainer18::freeSwapTables() {
  puzzles::FreeSwapTables t;
  t.rings = {"i", "n"};
  t.start = {0, 8, 7, 6, 5, 3, 4, 2, 1,   // puzz61arr1
             8, 7, 6, 5, 3, 4, 2, 1};     // puzz61arr2
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};
  t.move = puzzles::FreeSwapTables::Move::Turn;
  t.moveMs = 200;
  t.restMs = 200;
  t.settleMs = 100;
  t.resetKeepsPick = false;
  return t;
}

puzzles::RingRotationTables Vgamecontainer18::ringTables() {
  puzzles::RingRotationTables t;
  t.rings = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},  // puzz62arrWheel0
             {1, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 5, 31, 32, 33, 34}};         // puzz62arrWheel1
  for (int c = 1; c <= 34; ++c) t.order.push_back(c);                                  // puzz62mainArray
  t.start = {1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 1,               // puzz62array
             2, 1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 2, 1, 1};
  // puzz62final_array: the second picture on cells 21 to 30.
  t.goal = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
            2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1};
  t.moveMs = 200;
  t.pictures = {"", "\u25cf"};  // a plain cell and a dotted one, as the art shows them
  t.captionGoals = puzzles::CaptionGoal::Ring;  // the wheels' cells lie too close for tags
  return t;
}

}  // namespace levels
