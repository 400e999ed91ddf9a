// Level 14's tables: items, inspect list, back scenes, view forms, locks,
// sequences, the joint clue, inner windows, drop rules, scene tables and the
// two boards.
#include "levels/level14/vgamecontainer14.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

namespace {

ViewSpec pick(int item, const char* flag) { return pickUpView({take(item, flag)}); }
ViewSpec lock(const char* flag, const char* prerequisite, std::vector<ItemInside> items, std::vector<int> used = {}) {
  return view(Form::Lock, flag, prerequisite, std::move(items), std::move(used));
}
ViewSpec presses(const char* flag, const char* prerequisite, std::vector<ItemInside> items,
                 std::vector<int> used = {}) {
  return view(Form::Sequence, flag, prerequisite, std::move(items), std::move(used));
}
ViewSpec fill(const char* flag, std::initializer_list<int> items, std::vector<ItemInside> given) {
  return slotFillView(flag, fillParts(items), std::move(given));
}

}  // namespace

LevelData Vgamecontainer14::tables() {
  LevelData d;
  d.number = 14;
  d.WalkThrough_url = "https://games.brackenfold.example/walkthrough.php?id=14&game=brackenfold";
  // Item 14 is never given; its name is a single space.
  d.strInventoryObject = {"",
                          "Clue Piece", "Spider", "Clue Piece", "Liquid", "Spider", "CluePaper", "Box", "Shovel",
                          "Key", "Book", "Spider", "Clue Piece", "Puzzle Piece", " ", "Puzzle Piece", "Knife", "Clue",
                          "Puzzle Piece", "Puzzle Piece", "Puzzle Piece", "Bat", "Bat", "Bat", "Clue", "Clue", "Clue",
                          "Clue", "Bat", "Bat", "Puzzle Piece", "Witch Hat", "CluePaper", "Puzzle Piece", "Witch Hat",
                          "Puzzle Piece", "CluePaper", "Clue", "Puzzle Piece", "Puzzle Piece", "CluePaper Piece",
                          "Spider", "CluePaper", "Pumpkin", "Feather"};
  d.inspect = {{1, 1},  {3, 1},  {6, 2},  {7, 3},  {42, 4}, {10, 5}, {17, 6},  {24, 7},  {25, 7},
               {26, 7}, {27, 7}, {32, 8}, {12, 9}, {40, 9}, {36, 10}, {37, 11}, {43, 12}};
  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 26, 32, 35, 38, 39, 41, 44}},
      {"main2", {2, 3, 4, 11, 12, 18, 20, 27, 31, 37, 42, 43}},
      {"main3", {5, 7, 8, 10, 14, 16, 19, 21, 23, 24, 25, 28, 30, 33, 34, 36, 40}},
      {"main4", {6, 9, 13, 15, 17, 22, 29}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  d.views = {
      {1, clueView("puzzle1")},
      {2, lock("puzzle2", "puzzle1", {take(1, "puzzle2", 2), take(2, "puzzle44")})},
      {3, pick(3, "puzzle3")},
      // The two Clue Pieces go before the Liquid and the Spider fly in.
      {4, presses("puzzle4", "puzzlein1", {take(4, "puzzle4", 2), take(5, "puzzle47")}, {3, 1})},
      {5, pick(6, "puzzle5")},
      {6, presses("puzzle6", "puzzlein2", {take(7, "puzzle6", 2)}, {6})},
      {7, presses("puzzle7", "puzzlein4", {take(8, "puzzle7", 2)}, {42})},
      {8, view(Form::ItemUse, "i8_hit", "", {take(9, "puzzle8")})},
      {9, pick(10, "puzzle9")},
      {10, clueView("puzzle10")},
      {11, presses("puzzle11", "i9_hit", {take(11, "puzzle11", 2)}, {10})},
      {12, fill("puzzle12", {2, 5, 11, 41}, {take(12, "puzzle12", 2), take(13, "puzzle45")})},
      {13, view(Form::Plain, "")},
      {14, clueView("puzzle14")},
      {15, lock("puzzle15", "puzzle14", {take(15, "puzzle15", 2), take(16, "puzzle46")})},
      {16, pick(43, "puzzle16")},
      {17, lock("puzzle17", "puzzlein6", {take(18, "puzzle17", 2)}, {17})},
      {18, pick(19, "puzzle18")},
      {19, pick(37, "puzzle19")},
      {20, lock("puzzle20", "puzzlein11", {take(20, "puzzle20", 2)}, {37})},
      {21, fill("puzzle21", {13, 18, 20, 19, 15}, {take(21, "puzzle21", 2)})},
      {22, clueView("puzzle22")},
      {23, lock("puzzle23", "puzzle22", {take(22, "puzzle23", 2)})},
      {24, clueView("puzzle24")},
      {25, presses("puzzle25", "puzzle24", {take(23, "puzzle25", 2)})},
      {26, pick(24, "puzzle26")},
      {27, pick(25, "puzzle27")},
      {28, pick(26, "puzzle28")},
      {29, pick(27, "puzzle29")},
      {30, presses("puzzle30", "puzzlein7", {take(28, "puzzle30", 2)}, {24, 25, 26, 27})},
      {31, pick(29, "puzzle31")},
      {32, fill("puzzle32", {21, 22, 23, 28, 29}, {take(30, "puzzle32", 2)})},
      {33, clueView("puzzle33")},
      {34, lock("puzzle34", "puzzle33", {take(31, "puzzle34", 2), take(32, "puzzle48"), take(33, "puzzle49")})},
      {35, clueView("puzzle35")},
      // The hint shows from the entry after the joint clue formed.
      {36, lock("puzzle36", "puzzle55", {take(34, "puzzle36", 2)}, {32})},
      {37, fill("puzzle37", {31, 34}, {take(35, "puzzle37", 2)})},
      {38, pick(36, "puzzle38")},
      {39, presses("puzzle39", "puzzlein10", {take(38, "puzzle39", 2)}, {36})},
      {40, pick(39, "puzzle40")},
      {41, fill("puzzle41", {38, 30, 33, 35, 39}, {take(40, "puzzle41", 2)})},
      // The last lock: its clip's end is the level end.
      {42, lock("puzzle42", "puzzlein9", {}, {12, 40})},
      {43, pick(44, "puzzle43")},
      // Lets the path swap's window show its skip, reset and hint.
      {44, clueView("puzzle56")},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {2, {{3, 7, 8, 4, 2, 6}, "puzzle2", "puzzle1"}},
      {15, {{6, 3, 5, 4, 7, 2}, "puzzle15", "puzzle14"}},
      {17, {{8, 5, 3, 4, 8, 6, 9, 7}, "puzzle17", "puzzlein6"}},
      {20, {{3, 4, 6, 5, 2}, "puzzle20", "puzzlein11"}},
      {23, {{1, 5, 2, 4, 3}, "puzzle23", "puzzle22"}},
      {34, {{2, 2, 3, 3, 4, 4, 1, 1}, "puzzle34", "puzzle33"}},
      {36, {{3, 4, 5, 3, 6, 7, 9}, "puzzle36", "puzzle55"}},
      {42, {{7, 2, 5}, "puzzle42", "puzzlein9"}},
  };
  // Buttons q1.. of each view, press order.
  d.sequences = {
      {4, {35, {4, 10, 19, 27, 35}, "puzzle4", "puzzlein1", 300}},
      {6, {9, {5, 1, 2, 9, 3, 4, 8, 6}, "puzzle6", "puzzlein2", 300}},
      {7, {2, {2, 1, 1, 2, 1, 2, 1}, "puzzle7", "puzzlein4", 300}},
      // The Key turned in the Book and the clue of zoom view 10 seen.
      {11, {3, {1, 3, 2, 1, 2, 2, 3, 1, 2, 1, 3, 2, 1}, "puzzle11", "i9_hit", 300, {{"puzzle10", 1}}}},
      {25, {4, {2, 3, 1, 4}, "puzzle25", "puzzle24", 300}},
      {30, {2, {1, 1, 2, 1, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 2, 1}, "puzzle30", "puzzlein7", 300}},
      {39, {12, {1, 6, 2, 3, 4, 8, 7, 12, 11, 10, 5, 9}, "puzzle39", "puzzlein10", 300}},
  };
  // zoom35 seen and the CluePaper's window of item 32 opened.
  d.jointClues = {{36, {"puzzle55", {{"puzzle35", 1}, {"puzzlein8", 1}}}}};

  // Window 2 (the Liquid, then the Feather) and the Box's items are the
  // level's own handlers; window 5 is the Book the Key opens.
  d.innerWindows = {{3, InnerForm::Wiring}, {4, InnerForm::Clue},    {6, InnerForm::Wiring},
                    {8, InnerForm::Clue},   {10, InnerForm::Wiring}, {11, InnerForm::Wiring}};
  d.piecesWindows = {
      {1, {"puzzlein1", {{"i1", {"puzzle2", 2}}, {"i2", {"puzzle3", 1}}}}},
      {7, {"puzzlein7", {{"i1", {"puzzle26", 1}}, {"i2", {"puzzle28", 1}}, {"i3", {"puzzle29", 1}},
                         {"i4", {"puzzle27", 1}}}}},
      {9, {"puzzlein9", {{"i1", {"puzzle41", 2}}, {"i2", {"puzzle12", 2}}}}},
  };
  d.combineWindows = {{5, {"i9_hit", {}}}, {12, {"i16_hit", take(17, "puzzle54")}}};

  d.dropRules = {itemUse("zoom8", 8, "i8_hit", "zm8_mc")};
  fillRules(d, "zoom12", "zm12_mc", {2, 5, 11, 41}, "puzzle12");
  fillRules(d, "zoom21", "zm21_mc", {13, 18, 20, 19, 15}, "puzzle21");
  fillRules(d, "zoom32", "zm32_mc", {21, 22, 23, 28, 29}, "puzzle32");
  fillRules(d, "zoom37", "zm37_mc", {31, 34}, "puzzle37");
  fillRules(d, "zoom41", "zm41_mc", {38, 30, 33, 35, 39}, "puzzle41");
  // The Liquid plays the CluePaper's window to its rest; the Feather only
  // from there.
  d.dropRules.push_back(itemUse("iner2", 4, "i4_hit", "in2_mc"));
  d.dropRules.push_back(onFrame(itemUse("iner2", 44, "i44_hit", "in2_mc"), kLiquidRest));
  d.dropRules.push_back(itemUse("iner5", 9, "i9_hit", "in5_mc"));
  d.dropRules.push_back(itemUse("iner12", 16, "i16_hit", "in12_mc"));
  // The Box once both its items are out; the Pumpkin once its Clue is.
  d.usedItemRule = {{{{"puzzlein3", 2}, {"puzzle53", 1}}, {7}}, {{{"puzzle54", 1}}, {43}}};

  // What each scene stops showing once the work behind it is done.
  d.hideRules = {
      {1, {{"puzzle2", 1}}, {"zoom1"}},
      {1, {{"puzzle26", 1}}, {"obj24", "zoom26"}},
      {1, {{"puzzle32", 2}}, {"zoom32"}},
      {1, {{"puzzle36", 1}}, {"zoom35"}},
      {1, {{"puzzle38", 1}}, {"obj36", "zoom38"}},
      {1, {{"puzzle39", 2}}, {"zoom39"}},
      {1, {{"puzzle41", 2}}, {"zoom41"}},
      {1, {{"puzzle52", 1}}, {"zoom44"}},
      {2, {{"puzzle2", 2}, {"puzzle44", 1}}, {"zoom2"}},
      {2, {{"puzzle3", 1}}, {"obj3", "zoom3"}},
      {2, {{"puzzle4", 2}, {"puzzle47", 1}}, {"zoom4"}},
      {2, {{"puzzle11", 2}}, {"zoom11"}},
      {2, {{"puzzle12", 2}, {"puzzle45", 1}}, {"zoom12"}},
      {2, {{"puzzle18", 1}}, {"obj19", "zoom18"}},
      {2, {{"puzzle20", 2}}, {"zoom20"}},
      {2, {{"puzzle27", 1}}, {"obj25", "zoom27"}},
      {2, {{"puzzle31", 1}}, {"obj29", "zoom31"}},
      {2, {{"puzzle37", 2}}, {"zoom37"}},
      {2, {{"puzzle43", 1}}, {"obj44", "zoom43"}},
      {3, {{"puzzle5", 1}}, {"obj6", "zoom5"}},
      {3, {{"puzzle7", 2}}, {"zoom7"}},
      {3, {{"puzzle8", 1}}, {"zoom8"}},
      {3, {{"puzzle11", 1}}, {"zoom10"}},
      {3, {{"puzzle15", 1}}, {"zoom14"}},
      {3, {{"puzzle16", 1}}, {"obj43", "zoom16"}},
      {3, {{"puzzle19", 1}}, {"obj37", "zoom19"}},
      {3, {{"puzzle21", 2}}, {"zoom21"}},
      {3, {{"puzzle23", 2}}, {"zoom23"}},
      {3, {{"puzzle25", 1}}, {"zoom24"}},
      {3, {{"puzzle25", 2}}, {"zoom25"}},
      {3, {{"puzzle28", 1}}, {"obj26", "zoom28"}},
      {3, {{"puzzle30", 2}}, {"zoom30"}},
      {3, {{"puzzle34", 1}}, {"zoom33"}},
      {3, {{"puzzle34", 2}, {"puzzle48", 1}, {"puzzle49", 1}}, {"zoom34"}},
      {3, {{"puzzle36", 2}}, {"zoom36"}},
      {3, {{"puzzle40", 1}}, {"obj39", "zoom40"}},
      {4, {{"puzzle6", 2}}, {"zoom6"}},
      {4, {{"puzzle9", 1}}, {"obj10", "zoom9"}},
      {4, {{"puzzle15", 2}, {"puzzle46", 1}}, {"zoom15"}},
      {4, {{"puzzle17", 2}}, {"zoom17"}},
      {4, {{"puzzle23", 1}}, {"zoom22"}},
      {4, {{"puzzle29", 1}}, {"obj27", "zoom29"}},
  };
  // The view clips each scene shows a copy of; 21 and 41 are the mini-game
  // entries, 42 the last lock.
  d.sceneCopies = {{1, {32, 39, 41}},
                   {2, {2, 4, 11, 12, 20, 37, 42}},
                   {3, {7, 8, 21, 23, 25, 30, 34, 36}},
                   {4, {6, 15, 17}}};
  d.frames = {4, 44, 12};
  d.entries = {{21, {61, "puzzle51"}}, {41, {62, "puzzle52"}}};
  d.miniGame61 = miniGame("main3", "zoom21");
  d.miniGame62 = miniGame("main1", "zoom41", "puzzle56");
  d.miniGame61.board = tokenTables().artParts();
  d.miniGame61.look = tokenTables().look();
  d.miniGame62.board = pathSwapTables().artParts();
  d.miniGame62.look = puzzles::eachNumberToItsMark(pathSwapTables().look());  // its numbers do not read in order
  return d;
}

puzzles::TokenSlideTables Vgamecontainer14::tokenTables() {
  puzzles::TokenSlideTables t;
  t.start = {0, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 15};  // puzz61arr1
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  // puzz61adjarr: one loop 1-2-3-4-5-6-7-15-14-13-12-11-10-9-8-1.
  t.neighbours = {{},      {2, 8},   {1, 3},   {2, 4},   {3, 5},   {4, 6},   {5, 7},  {6, 15},
                  {9, 1},  {8, 10},  {9, 11},  {10, 12}, {11, 13}, {12, 14}, {13, 15}, {7, 14}};
  t.emptyFrame = 15;
  t.useLaterForm();
  t.marks = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};  // as the tokens are named
  return t;
}

puzzles::FreeSwapTables Vgamecontainer14::pathSwapTables() {
  puzzles::FreeSwapTables t;
  t.tilePrefix = "a";
  t.start = {0, 9, 8, 7, 6, 5, 4, 3, 2, 1};  // puzz62frmArr
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};   // puzz62crctArr
  // mczm36adjarr: eight links about piece 5 (its list names 9 twice).
  t.neighbours = {{}, {5, 8}, {9}, {5, 6}, {7}, {9, 1, 3, 7, 9}, {3}, {4, 5}, {1}, {5, 2}};
  // Each link's two legs through the markers; the second ends by the partner.
  t.paths = {{1, 5, {"d5", "d3"}, {"d2", "d6"}},   {1, 8, {"d8", "d7"}, {"d9", "d6"}},
             {2, 9, {"d11", "d13"}, {"d12", "d10"}}, {3, 5, {"d2", "d3"}, {"d4", "d1"}},
             {3, 6, {"d15", "d14"}, {"d16", "d1"}},  {4, 7, {"d5", "d19"}, {"d18", "d17"}},
             {5, 7, {"d8", "d19"}, {"d11", "d3"}},   {5, 9, {"d18", "d13"}, {"d4", "d3"}}};
  t.moveMs = 700;
  t.glow.inner = true;
  t.pickedAgainIgnored = true;
  t.refuseAtOnce = true;
  t.resetKeepsPick = false;
  t.wonTilesKeepHandCursor = true;
  return t;
}

}  // namespace levels
