// Level 12's tables: items, inspect list, back scenes, view forms, locks,
// sequences, the joint clue, inner windows, drop rules, scene tables and the
// two boards.
#include "levels/level12/vgamecontainer12.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

namespace {

std::string hit(int item) { return "i" + std::to_string(item) + "_hit"; }
std::string zoom(int n) { return "zoom" + std::to_string(n); }
std::string clip(int n) { return "zm" + std::to_string(n) + "_mc"; }

ViewSpec pick(int item, const char* flag) { return pickUpView({take(item, flag)}); }
// A lock or a sequence: its hint shows once its clue is seen, the clue it
// gates on; `used` are the clue items its clip spends at its last frame.
ViewSpec lock(const char* flag, const char* clue, std::vector<ItemInside> items, std::vector<int> used = {}) {
  return view(Form::Lock, flag, clue, std::move(items), std::move(used));
}
ViewSpec buttons(const char* flag, const char* clue, std::vector<ItemInside> items, std::vector<int> used = {}) {
  return view(Form::Sequence, flag, clue, std::move(items), std::move(used));
}
ViewSpec use(int item, std::vector<ItemInside> items = {}) {
  return view(Form::ItemUse, hit(item), "", std::move(items));
}
ViewSpec fill(const char* flag, std::initializer_list<int> pieces, ItemInside item) {
  return slotFillView(flag, fillParts(pieces), {std::move(item)});
}

}  // namespace

LevelData Vgamecontainer12::tables() {
  LevelData d;
  d.number = 12;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=12&game=brackenfold";
  d.strInventoryObject = {"",
                          "Clue", "Clue", "Skull", "Skull", "Knife", "Skull", "Clue", "Key", "Skull", "Stick",
                          "Clue paper", "Skull", "Puzzle piece", "Crowbar", "Clue paper", "Puzzle piece", "Eye ball",
                          "Symbol", "Symbol", "Clue Paper", "Puzzle piece", "Symbol", "Feather", "Symbol", "Feather",
                          "Symbol", "Book", "Symbol", "Symbol", "Puzzle piece", "Clue Paper", "Clue Piece",
                          "Clue Piece", "Puzzle piece", "Puzzle piece", "Puzzle piece", "Clue Paper", "Chisel"};
  // Both Clue Pieces open the one window that shows them side by side.
  d.inspect = {{1, 1},  {2, 2},  {7, 3},  {11, 4}, {15, 5}, {20, 6},
               {31, 7}, {32, 8}, {33, 8}, {37, 9}, {27, 10}};
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {2, 3, 8, 13, 15, 18, 25, 26, 27, 31, 36, 40}},
      {"main2", {5, 6, 7, 11, 20, 22, 23, 29, 32, 38, 41}},
      {"main3", {4, 9, 10, 12, 16, 19, 21, 24, 33, 34}},
      {"main4", {1, 14, 17, 28, 30, 35, 37, 39, 42, 43}}};
  for (const auto& [scene, views] : scenes)
    for (int n : views) d.backScene[zoom(n)] = scene;

  d.views = {
      {1, pick(1, "puzzle1")},
      {2, lock("puzzle2", "puzzlein1", {take(2, "puzzle2", 2)}, {1})},
      {3, lock("puzzle3", "puzzlein2", {take(3, "puzzle3", 2)}, {2})},
      {4, clueView("puzzle4")},
      {5, lock("puzzle5", "puzzle4", {take(4, "puzzle5", 2)})},
      {6, pick(5, "puzzle6")},
      {7, use(5)},
      {8, lock("puzzle8", "i5_hit", {take(6, "puzzle8", 2)})},
      {9, pick(7, "puzzle9")},
      {10, buttons("puzzle10", "puzzlein3", {take(8, "puzzle10", 2)}, {7})},
      {11, use(8, {take(9, "puzzle11")})},
      {12, clueView("puzzle12")},
      {13, pick(10, "puzzle13")},
      {14, use(10, {take(11, "puzzle14")})},
      {15, lock("puzzle15", "puzzle55", {take(12, "puzzle15", 2)}, {11})},
      {16, fill("puzzle16", {3, 4, 6, 9, 12}, take(13, "puzzle16", 2))},
      {17, pick(14, "puzzle17")},
      {18, use(14, {take(15, "puzzle18")})},
      {19, buttons("puzzle19", "puzzlein5", {take(16, "puzzle19", 2), take(17, "puzzle50")}, {15})},
      {20, use(17)},
      {21, buttons("puzzle21", "i17_hit", {take(18, "puzzle21", 2)})},
      {22, pick(19, "puzzle22")},
      {23, fill("puzzle23", {18, 19}, take(20, "puzzle23", 2))},
      {24, lock("puzzle24", "puzzlein6", {take(21, "puzzle24", 2)}, {20})},
      {25, fill("puzzle25", {13, 16, 21}, take(22, "puzzle25", 2))},
      {26, use(38)},
      {27, buttons("puzzle27", "i38_hit", {take(23, "puzzle27", 2), take(24, "puzzle52")})},
      {28, pick(25, "puzzle28")},
      {29, fill("puzzle29", {23, 25}, take(26, "puzzle29", 2))},
      {30, pick(27, "puzzle30")},
      {31, lock("puzzle31", "puzzlein10", {take(28, "puzzle31", 2)}, {27})},
      {32, pick(29, "puzzle32")},
      {33, fill("puzzle33", {22, 24, 26, 28, 29}, take(30, "puzzle33", 2))},
      {34, view(Form::Tap, "puzzle34", "", {take(31, "puzzle34", 2)})},
      {35, buttons("puzzle35", "puzzlein7", {take(32, "puzzle35", 2)}, {31})},
      {36, pick(33, "puzzle36")},
      {37, buttons("puzzle37", "puzzlein8", {take(34, "puzzle37", 2)}, {32, 33})},
      {38, pick(35, "puzzle38")},
      {39, clueView("puzzle39")},
      {40, buttons("puzzle40", "puzzle39", {take(36, "puzzle40", 2)})},
      // The pieces go in the order of the slots, not of their ids.
      {41, fill("puzzle41", {30, 35, 36, 34}, take(37, "puzzle41", 2))},
      // The level end: its clip's last frame spends the last Clue Paper.
      {42, lock("puzzle42", "puzzlein9", {}, {37})},
      {43, pick(38, "puzzle43")},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {2, {{7, 4, 3, 2, 6, 8}, "puzzle2", "puzzlein1"}}, {3, {{1, 2, 5, 3, 4}, "puzzle3", "puzzlein2"}},
      {5, {{4, 6, 2, 8}, "puzzle5", "puzzle4"}},         {8, {{3, 6, 7, 4, 2}, "puzzle8", "i5_hit"}},
      {15, {{2, 6, 4, 3, 5}, "puzzle15", "puzzle55"}},   {24, {{5, 7, 6, 5, 9}, "puzzle24", "puzzlein6"}},
      {31, {{9, 8, 7, 4, 4}, "puzzle31", "puzzlein10"}}, {42, {{2, 7}, "puzzle42", "puzzlein9"}},
  };
  // Buttons q1..qn, press order.
  d.sequences = {
      {10, {2, {2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 2, 1, 1, 2}, "puzzle10", "puzzlein3"}},
      {19, {4, {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4}, "puzzle19", "puzzlein5"}},
      {21, {3, {1, 2, 3, 2, 1, 1, 3, 2, 3, 1, 2}, "puzzle21", "i17_hit"}},
      {27, {9, {2, 3, 4, 7, 9, 6, 8, 5, 1}, "puzzle27", "i38_hit"}},
      {35, {2, {1, 2, 2, 1, 1, 2, 2, 2, 1, 1, 2, 2, 1, 2}, "puzzle35", "puzzlein7"}},
      {37, {3, {1, 2, 3, 2, 3, 1, 2, 2, 3, 2, 1, 2, 3, 3, 1, 2}, "puzzle37", "puzzlein8"}},
      {40, {2, {2, 1, 2, 2, 1, 1, 2, 1, 2, 1}, "puzzle40", "puzzle39"}},
  };
  // The clue view of zoom 12 and the paper of window 4 together.
  d.jointClues = {{15, {"puzzle55", {{"puzzle12", 1}, {"puzzlein4", 1}}}}};
  d.entries = {{25, {61, "puzzle51"}}, {41, {62, "puzzle54"}}};

  d.innerWindows = {{1, InnerForm::Wiring}, {2, InnerForm::Clue}, {3, InnerForm::Wiring}, {4, InnerForm::Wiring},
                    {5, InnerForm::Clue},   {6, InnerForm::Clue}, {7, InnerForm::Clue},   {9, InnerForm::Clue},
                    {10, InnerForm::Wiring}};
  // The Clue Piece of zoom 35 and the one of zoom 36, each once picked up.
  d.piecesWindows = {{8, {"puzzlein8", {{"i1", {"puzzle35", 2}}, {"i2", {"puzzle36", 1}}}}}};

  d.dropRules = {
      itemUse(zoom(7), 5, hit(5), clip(7)),
      itemUse(zoom(11), 8, hit(8), clip(11)),
      itemUse(zoom(14), 10, hit(10), clip(14)),
  };
  fillRules(d, zoom(16), clip(16), {3, 4, 6, 9, 12}, "puzzle16");
  d.dropRules.push_back(itemUse(zoom(18), 14, hit(14), clip(18)));
  d.dropRules.push_back(itemUse(zoom(20), 17, hit(17), clip(20)));
  fillRules(d, zoom(23), clip(23), {18, 19}, "puzzle23");
  fillRules(d, zoom(25), clip(25), {13, 16, 21}, "puzzle25");
  d.dropRules.push_back(itemUse(zoom(26), 38, hit(38), clip(26)));
  fillRules(d, zoom(29), clip(29), {23, 25}, "puzzle29");
  fillRules(d, zoom(33), clip(33), {22, 24, 26, 28, 29}, "puzzle33");
  fillRules(d, zoom(41), clip(41), {30, 35, 36, 34}, "puzzle41");

  // What each scene stops showing once the work behind it is done. A spot
  // another puzzle still needs (the clue views 4, 12 and 39, the uses of
  // views 7, 20 and 26) goes only once that puzzle is solved.
  d.hideRules = {
      {1, {{"puzzle2", 2}}, {"zoom2"}},
      {1, {{"puzzle3", 2}}, {"zoom3"}},
      {1, {{"puzzle8", 2}}, {"zoom8"}},
      {1, {{"puzzle13", 1}}, {"zoom13", "obj10"}},
      {1, {{"puzzle15", 2}}, {"zoom15"}},
      {1, {{"puzzle18", 1}}, {"zoom18"}},
      {1, {{"puzzle25", 2}}, {"zoom25"}},
      {1, {{"puzzle27", 1}}, {"zoom26"}},
      {1, {{"puzzle27", 2}, {"puzzle52", 1}}, {"zoom27"}},
      {1, {{"puzzle31", 2}}, {"zoom31"}},
      {1, {{"puzzle36", 1}}, {"zoom36", "obj33"}},
      {1, {{"puzzle40", 2}}, {"zoom40"}},
      {2, {{"puzzle5", 2}}, {"zoom5"}},
      {2, {{"puzzle6", 1}}, {"zoom6", "obj5"}},
      {2, {{"puzzle8", 1}}, {"zoom7"}},
      {2, {{"puzzle11", 1}}, {"zoom11"}},
      {2, {{"puzzle21", 1}}, {"zoom20"}},
      {2, {{"puzzle22", 1}}, {"zoom22", "obj19"}},
      {2, {{"puzzle23", 2}}, {"zoom23"}},
      {2, {{"puzzle29", 2}}, {"zoom29"}},
      {2, {{"puzzle32", 1}}, {"zoom32", "obj29"}},
      {2, {{"puzzle38", 1}}, {"zoom38", "obj35"}},
      {2, {{"puzzle41", 2}}, {"zoom41"}},
      {3, {{"puzzle5", 1}}, {"zoom4"}},
      {3, {{"puzzle9", 1}}, {"zoom9", "obj7"}},
      {3, {{"puzzle10", 2}}, {"zoom10"}},
      {3, {{"puzzle15", 1}}, {"zoom12"}},
      {3, {{"puzzle16", 2}}, {"zoom16"}},
      {3, {{"puzzle19", 2}, {"puzzle50", 1}}, {"zoom19"}},
      {3, {{"puzzle21", 2}}, {"zoom21"}},
      {3, {{"puzzle24", 2}}, {"zoom24"}},
      {3, {{"puzzle33", 2}}, {"zoom33"}},
      {3, {{"puzzle34", 2}}, {"zoom34"}},
      {4, {{"puzzle1", 1}}, {"zoom1", "obj1"}},
      {4, {{"puzzle14", 1}}, {"zoom14"}},
      {4, {{"puzzle17", 1}}, {"zoom17", "obj14"}},
      {4, {{"puzzle28", 1}}, {"zoom28", "obj25"}},
      {4, {{"puzzle30", 1}}, {"zoom30", "obj27"}},
      {4, {{"puzzle35", 2}}, {"zoom35"}},
      {4, {{"puzzle37", 2}}, {"zoom37"}},
      {4, {{"puzzle40", 1}}, {"zoom39"}},
      {4, {{"puzzle43", 1}}, {"zoom43", "obj38"}},
  };
  // The view clips each scene shows a copy of; main4's lock of view 42 ends
  // the level from the scene too.
  d.sceneCopies = {{1, {2, 3, 8, 15, 18, 25, 26, 27, 31, 40}},
                   {2, {5, 7, 11, 20, 23, 29, 41}},
                   {3, {10, 16, 19, 21, 24, 33, 34}},
                   {4, {14, 35, 37, 42}}};
  d.frames = {4, 43, 10};
  d.miniGame61 = miniGame("main1", zoom(25));
  d.miniGame62 = miniGame("main2", zoom(41));
  d.miniGame61.board = tokenSlideTables().artParts();
  d.miniGame61.look = tokenSlideTables().look();
  d.miniGame62.board = adjacentSwapTables().artParts();
  d.miniGame62.look = puzzles::eachNumberToItsMark(adjacentSwapTables().look());  // the board shows each tile its place
  return d;
}

puzzles::TokenSlideTables Vgamecontainer12::tokenSlideTables() {
  puzzles::TokenSlideTables t;
  // Frame 2 is the common token, 8 an empty cell, the others one token each.
  t.start = {0, 2, 2, 8, 2, 1, 2, 2, 3, 2, 4, 2, 5, 2, 6, 2, 7, 2, 8, 2, 2};  // puzz61arr1
  t.goal = {0, 1, 2, 2, 3, 2, 2, 4, 2, 8, 2, 2, 8, 2, 5, 2, 2, 6, 2, 2, 7};   // puzz61array
  // A loop of eighteen cells crossed by the bars 8-9-10 and 11-12-13.
  t.neighbours = {{},        {2, 8},   {1, 3},   {2, 4},      {3, 5},   {4, 6},   {5, 7},
                  {6, 10},   {1, 11, 9}, {8, 10}, {7, 13, 9}, {8, 14, 12}, {11, 13}, {10, 20, 12},
                  {11, 15},  {14, 16}, {15, 17}, {16, 18},    {17, 19}, {18, 20}, {19, 13}};  // puzz61adjarr
  t.emptyFrame = 8;
  t.moveMs = 200;
  t.innerGlow = false;
  t.pressSelectedDrops = true;
  t.targetGlows = true;
  t.settleMs = 200;
  t.restMs = 100;
  t.marks = {"Sun", "Stone", "Moon", "Star", "Leaf", "Eye", "Bell"};  // as the tokens are named
  return t;
}

puzzles::FreeSwapTables Vgamecontainer12::adjacentSwapTables() {
  puzzles::FreeSwapTables t;
  t.start = {0, 9, 10, 7, 8, 5, 6, 3, 4, 1, 2};  // puzz62arr1
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};   // puzz62z1finarray
  // puzz62adjarr: rows 1-3 over 4-7, with 8-9-10 below from 4 to 7.
  t.neighbours = {{},        {2, 5, 4}, {1, 3, 5, 6}, {2, 6, 7}, {1, 5, 8}, {4, 1, 2, 6},
                  {5, 2, 3, 7}, {6, 3, 10}, {4, 9}, {10, 8}, {9, 7}};
  t.resetKeepsPick = false;
  return t;
}

}  // namespace levels
