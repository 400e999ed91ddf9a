// Level 21's tables: items, inspect list, back scenes, view forms, locks,
// sequences, the joint clue, inner windows, drop rules, scene tables and the
// two boards.
#include "levels/level21/vgamecontainer21.h"

namespace levels {

using level_runtime::fillParts;
using level_runtime::InnerForm;
using level_runtime::ItemInside;
using level_runtime::LevelData;
using level_runtime::Need;
using level_runtime::take;
using level_runtime::view;
using Form = level_runtime::ViewSpec::Form;

namespace {

std::string hit(int item) { return "i" + std::to_string(item) + "_hit"; }

// A lock or a sequence view; the hint shows once `hint` is set ("" for none).
level_runtime::ViewSpec lock(const char* flag, const char* hint, std::vector<ItemInside> items,
                             std::vector<int> used = {}) {
  return view(Form::Lock, flag, hint, std::move(items), std::move(used));
}
level_runtime::ViewSpec buttons(const char* flag, const char* hint, std::vector<ItemInside> items,
                                std::vector<int> used = {}) {
  return view(Form::Sequence, flag, hint, std::move(items), std::move(used));
}
level_runtime::ViewSpec tap(const char* flag, std::vector<ItemInside> items) {
  return view(Form::Tap, flag, "", std::move(items));
}
level_runtime::ViewSpec use(int item, std::vector<ItemInside> items = {}) {
  return view(Form::ItemUse, hit(item), "", std::move(items));
}
level_runtime::ViewSpec pick(std::vector<ItemInside> items) { return level_runtime::pickUpView(std::move(items)); }

}  // namespace

LevelData Vgamecontainer21::tables() {
  LevelData d;
  d.number = 21;
  d.WalkThrough_url = "https://games.brackenfold.example/walkthrough.php?id=21&game=brackenfold";
  d.strInventoryObject = {"",
                          "Bone", "Cloth", "Key", "Clue paper", "Bone", "Bone", "Pumpkin", "Bone", "Eye ball",
                          "Eye ball", "Bone", "Book", "Puzzle piece", "Puzzle piece", "Puzzle piece", "Coin", "Coin",
                          "Coin", "Coin", "Symbol", "Symbol", "Clue paper", "Symbol", "Puzzle piece", "Clue", "Clue",
                          "Ghost doll", "Clue", "Clue", "Clue", "Ghost doll", "Clue paper", "Ghost doll", "Candy",
                          "Clue", "Ghost doll", "Puzzle piece", "Puzzle piece", "Puzzle piece", "Puzzle piece",
                          "Clue", "Clue", "Clue", "Clue", "Clue", "Clue Paper", "Ghost doll"};
  d.inspect = {{4, 1},  {41, 2}, {42, 2}, {43, 2}, {44, 2}, {45, 2}, {12, 3}, {46, 4},
               {22, 5}, {32, 6}, {35, 7}, {25, 8}, {26, 8}, {28, 8}, {29, 8}, {30, 8}};
  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 25}},
      {"main2", {15, 16, 17, 18, 19, 20, 23, 24, 26, 30, 35, 36, 37, 39, 40, 41}},
      {"main3", {8, 13, 21, 22, 27, 28, 29, 32, 33}},
      {"main4", {12, 14, 31, 34, 38, 42, 43, 44, 45, 46}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  d.views = {
      {1, level_runtime::clueView("puzzle1")},
      {2, buttons("puzzle2", "puzzle1", {take(1, "puzzle2", 2), take(2, "puzzle47")})},
      {3, use(2)},
      {4, buttons("puzzle4", "i2_hit", {take(3, "puzzle4", 2)})},
      {5, use(3, {take(4, "puzzle5")})},
      {6, lock("puzzle6", "puzzlein1", {take(5, "puzzle6", 2)}, {4})},
      {7, tap("puzzle7", {take(6, "puzzle7", 2)})},
      {8, level_runtime::clueView("puzzle8")},
      {9, lock("puzzle9", "", {take(7, "puzzle9", 2)})},
      {10, use(7, {take(8, "puzzle10")})},
      {11, pick({take(41, "puzzle11")})},
      {12, pick({take(42, "puzzle12")})},
      {13, pick({take(43, "puzzle13")})},
      {14, pick({take(44, "puzzle14")})},
      {15, pick({take(45, "puzzle15")})},
      {16, buttons("puzzle16", "puzzlein2", {take(9, "puzzle16", 2)}, {41, 42, 43, 44, 45})},
      {17, tap("puzzle17", {take(10, "puzzle17", 2)})},
      {18, level_runtime::slotFillView("puzzle18", fillParts({9, 10}), {take(11, "puzzle18", 2), take(12, "puzzle48")})},
      {19, level_runtime::slotFillView("puzzle19", fillParts({1, 5, 8, 11, 6}),
                                       {take(13, "puzzle19", 2), take(19, "puzzle49")})},
      {20, lock("puzzle20", "puzzlein3", {take(14, "puzzle20", 2), take(46, "puzzle50")}, {12})},
      {21, level_runtime::clueView("puzzle21")},
      {22, buttons("puzzle22", "puzzle21", {take(15, "puzzle22", 2), take(16, "puzzle51")}, {46})},
      // Both coins lie in the view's clip, a copy of which stands on the scene.
      {23, pick({{"zm23_mc/obj17", 17, "puzzle23"}, {"zm23_mc/obj18", 18, "puzzle52"}})},
      // The coins only set their flag: the clip never plays, so it has no done frame.
      {24, level_runtime::slotFillView("", fillParts({16, 17, 18, 19}))},
      {25, lock("puzzle25", "puzzle24", {take(20, "puzzle25", 2)})},
      {26, tap("puzzle26", {take(21, "puzzle26", 2)})},
      {27, pick({take(22, "puzzle27")})},
      {28, lock("puzzle28", "puzzlein5", {take(23, "puzzle28", 2)}, {22})},
      {29, level_runtime::slotFillView("puzzle29", fillParts({20, 21, 23}), {take(24, "puzzle29", 2)})},
      {30, level_runtime::slotFillView("puzzle30", fillParts({13, 14, 15, 24}),
                                       {take(25, "puzzle30", 2), take(47, "puzzle56")})},
      {31, level_runtime::clueView("puzzle31")},
      {32, buttons("puzzle32", "puzzle31", {take(26, "puzzle32", 2), take(27, "puzzle54")})},
      {33, tap("puzzle33", {take(28, "puzzle33", 2)})},
      {34, pick({take(29, "puzzle34")})},
      {35, pick({take(30, "puzzle35")})},
      {36, lock("puzzle36", "puzzlein8", {take(31, "puzzle36", 2), take(32, "puzzle55")}, {25, 26, 28, 29, 30})},
      {37, level_runtime::clueView("puzzle37")},
      {38, lock("puzzle38", "puzzle60", {take(33, "puzzle38", 2), take(34, "puzzle59")}, {32})},
      {39, use(34, {take(35, "puzzle39")})},
      {40, lock("puzzle40", "puzzlein7", {take(36, "puzzle40", 2)}, {35})},
      {41, level_runtime::slotFillView("puzzle41", fillParts({27, 31, 33, 36, 47}), {take(37, "puzzle41", 2)})},
      {42, level_runtime::clueView("puzzle42")},
      {43, buttons("puzzle43", "puzzle42", {take(38, "puzzle43", 2)})},
      {44, tap("puzzle44", {take(39, "puzzle44", 2)})},
      {45, pick({take(40, "puzzle45")})},
      {46, level_runtime::slotFillView("puzzle46", fillParts({37, 38, 39, 40}))},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {6, {{1, 1, 2, 1, 2, 2}, "puzzle6", "puzzlein1"}}, {9, {{4, 3, 9}, "puzzle9", "puzzle8"}},
      {20, {{2, 1, 5, 3, 6}, "puzzle20", "puzzlein3"}},  {25, {{7, 5, 3, 1}, "puzzle25", "puzzle24"}},
      {28, {{4, 2, 1, 8}, "puzzle28", "puzzlein5"}},     {36, {{3, 4, 1, 5, 2}, "puzzle36", "puzzlein8"}},
      {38, {{8, 3}, "puzzle38", "puzzle60"}},            {40, {{4, 1, 2, 3}, "puzzle40", "puzzlein7"}},
  };
  // Buttons q1..qn, press order.
  d.sequences = {
      {2, {6, {5, 6, 2, 3, 4, 1}, "puzzle2", "puzzle1"}},
      {4, {4, {1, 3, 3, 2, 4, 3, 2, 4, 1}, "puzzle4", "i2_hit"}},
      {16, {5, {1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5}, "puzzle16", "puzzlein2"}},
      {22, {4, {1, 1, 1, 1, 2, 2, 2, 3, 3, 4}, "puzzle22", "puzzle21", 300, {{"puzzlein4", 1}}}},
      {32, {4, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4}, "puzzle32", "puzzle31"}},
      {43, {3, {2, 1, 3}, "puzzle43", "puzzle42"}},
  };
  // The note of zoom view 37 seen and the clue paper's window read.
  d.jointClues = {{38, {"puzzle60", {{"puzzle37", 1}, {"puzzlein6", 1}}}}};
  d.innerWindows = {{1, InnerForm::Wiring}, {3, InnerForm::Wiring}, {4, InnerForm::Wiring},
                    {5, InnerForm::Clue},   {6, InnerForm::Wiring}, {7, InnerForm::Clue}};
  // The five Clues of each pieces window, each shown once its item is taken.
  d.piecesWindows = {
      {2, {"puzzlein2",
           {{"i1", Need{"puzzle11", 1}}, {"i2", Need{"puzzle12", 1}}, {"i3", Need{"puzzle13", 1}},
            {"i4", Need{"puzzle14", 1}}, {"i5", Need{"puzzle15", 1}}}}},
      {8, {"puzzlein8",
           {{"i1", Need{"puzzle30", 2}}, {"i2", Need{"puzzle32", 2}}, {"i3", Need{"puzzle33", 2}},
            {"i4", Need{"puzzle34", 1}}, {"i5", Need{"puzzle35", 1}}}}},
  };

  for (auto [n, item] : {std::pair{3, 2}, {5, 3}, {10, 7}, {39, 34}})
    d.dropRules.push_back(level_runtime::itemUse("zoom" + std::to_string(n), item, hit(item),
                                                 "zm" + std::to_string(n) + "_mc"));
  level_runtime::fillRules(d, "zoom18", "zm18_mc", {9, 10}, "puzzle18");           // two Eye balls
  level_runtime::fillRules(d, "zoom19", "zm19_mc", {1, 5, 8, 11, 6}, "puzzle19");  // five Bones
  level_runtime::fillRules(d, "zoom24", "zm24_mc", {16, 17, 18, 19}, "puzzle24");  // four Coins
  for (auto& r : d.dropRules)
    if (r.view == "zoom24") r = level_runtime::flagOnly(r);  // the clip stays still, input stays on
  level_runtime::fillRules(d, "zoom29", "zm29_mc", {20, 21, 23}, "puzzle29");           // three Symbols
  level_runtime::fillRules(d, "zoom30", "zm30_mc", {13, 14, 15, 24}, "puzzle30");       // four pieces
  level_runtime::fillRules(d, "zoom41", "zm41_mc", {27, 31, 33, 36, 47}, "puzzle41");   // five Ghost dolls
  level_runtime::fillRules(d, "zoom46", "zm46_mc", {37, 38, 39, 40}, "puzzle46");       // the last pieces

  // What each scene stops showing once the work behind it is done: a view
  // once all its items are taken, a clue once the puzzle it serves is
  // solved, an item lying there with its picture.
  d.hideRules = {
      {1, {{"puzzle2", 1}}, {"zoom1"}},
      {1, {{"puzzle2", 2}, {"puzzle47", 1}}, {"zoom2"}},
      {1, {{"puzzle4", 1}}, {"zoom3"}},
      {1, {{"puzzle4", 2}}, {"zoom4"}},
      {1, {{"puzzle5", 1}}, {"zoom5"}},
      {1, {{"puzzle6", 2}}, {"zoom6"}},
      {1, {{"puzzle7", 2}}, {"zoom7"}},
      {1, {{"puzzle9", 2}}, {"zoom9"}},
      {1, {{"puzzle10", 1}}, {"zoom10"}},
      {1, {{"puzzle11", 1}}, {"zoom11", "obj41"}},
      {1, {{"puzzle25", 2}}, {"zoom25"}},
      {2, {{"puzzle15", 1}}, {"zoom15", "obj45"}},
      {2, {{"puzzle16", 2}}, {"zoom16"}},
      {2, {{"puzzle17", 2}}, {"zoom17"}},
      {2, {{"puzzle18", 2}, {"puzzle48", 1}}, {"zoom18"}},
      {2, {{"puzzle19", 2}, {"puzzle49", 1}}, {"zoom19"}},
      {2, {{"puzzle20", 2}, {"puzzle50", 1}}, {"zoom20"}},
      {2, {{"puzzle23", 1}}, {"zm23_mc/obj17"}},
      {2, {{"puzzle52", 1}}, {"zm23_mc/obj18"}},
      {2, {{"puzzle23", 1}, {"puzzle52", 1}}, {"zoom23"}},
      {2, {{"puzzle25", 1}}, {"zoom24"}},
      {2, {{"puzzle26", 2}}, {"zoom26"}},
      {2, {{"puzzle30", 2}, {"puzzle56", 1}}, {"zoom30"}},
      {2, {{"puzzle35", 1}}, {"zoom35", "obj30"}},
      {2, {{"puzzle36", 2}, {"puzzle55", 1}}, {"zoom36"}},
      {2, {{"puzzle38", 1}}, {"zoom37"}},
      {2, {{"puzzle39", 1}}, {"zoom39"}},
      {2, {{"puzzle40", 2}}, {"zoom40"}},
      {2, {{"puzzle41", 2}}, {"zoom41"}},
      {3, {{"puzzle9", 1}}, {"zoom8"}},
      {3, {{"puzzle13", 1}}, {"zoom13", "obj43"}},
      {3, {{"puzzle22", 1}}, {"zoom21"}},
      {3, {{"puzzle22", 2}, {"puzzle51", 1}}, {"zoom22"}},
      {3, {{"puzzle27", 1}}, {"zoom27", "obj22"}},
      {3, {{"puzzle28", 2}}, {"zoom28"}},
      {3, {{"puzzle29", 2}}, {"zoom29"}},
      {3, {{"puzzle32", 2}, {"puzzle54", 1}}, {"zoom32"}},
      {3, {{"puzzle33", 2}}, {"zoom33"}},
      {4, {{"puzzle12", 1}}, {"zoom12", "obj42"}},
      {4, {{"puzzle14", 1}}, {"zoom14", "obj44"}},
      {4, {{"puzzle32", 1}}, {"zoom31"}},
      {4, {{"puzzle34", 1}}, {"zoom34", "obj29"}},
      {4, {{"puzzle38", 2}, {"puzzle59", 1}}, {"zoom38"}},
      {4, {{"puzzle43", 1}}, {"zoom42"}},
      {4, {{"puzzle43", 2}}, {"zoom43"}},
      {4, {{"puzzle44", 2}}, {"zoom44"}},
      {4, {{"puzzle45", 1}}, {"zoom45", "obj40"}},
  };
  // The view clips each scene shows a copy of; 30 and 46 are the mini-game
  // entries, 46's copy also the level end.
  d.sceneCopies = {{1, {2, 3, 4, 5, 6, 7, 9, 10, 25}},
                   {2, {16, 17, 18, 19, 20, 24, 26, 30, 36, 39, 40, 41}},
                   {3, {22, 28, 29, 32, 33}},
                   {4, {38, 43, 44, 46}}};
  d.frames = {4, 46, 8};
  d.entries = {{30, {61, "puzzle53"}}, {46, {62, "puzzle57"}}};
  d.miniGame61 = level_runtime::miniGame("main2", "zoom30");
  d.miniGame62 = level_runtime::miniGame("main4", "zoom46");
  d.miniGame61.board = wheelTables().artParts();
  d.miniGame61.look = wheelTables().look();
  // The free corners of the two cells by the hub lie at the next cell's side.
  d.miniGame61.look.markAt = {{"i2", {29.5, -12}}, {"i6", {-29.5, 12}}};
  // The centre's tag fits only between its spokes up and up-right.
  d.miniGame61.look.tagX = 20;
  d.miniGame61.look.tagY = -21;
  d.miniGame62.board = matchTables().artParts();
  d.miniGame62.look = matchTables().look();
  return d;
}

puzzles::GapRingTables Vgamecontainer21::wheelTables() {
  puzzles::GapRingTables t;
  puzzles::GapSlideTables& s = t.slide;
  // Cell 1 the centre, 2-9 the inner ring, 10-17 the middle, 18-25 the
  // outer; k, k + 8 and k + 16 one spoke. Kinds 1 to 3, 4 the gap.
  s.gapFrame = 4;
  s.start = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 4};
  s.goal = {0, 4, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3};
  s.neighbours = {{},       {2, 3, 4, 5, 6, 7, 8, 9},
                  {1, 10},  {1, 11},  {1, 12},  {1, 13},  {1, 14},  {1, 15},  {1, 16},  {1, 17},
                  {2, 18},  {3, 19},  {4, 20},  {5, 21},  {6, 22},  {7, 23},  {8, 24},  {9, 25},
                  {10},     {11},     {12},     {13},     {14},     {15},     {16},     {17}};
  s.moveMs = 500;
  t.rings = {{2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16, 17}, {18, 19, 20, 21, 22, 23, 24, 25}};
  s.marks = {"Sun", "Sky", "Star"};
  return t;
}

puzzles::SetMatchTables Vgamecontainer21::matchTables() {
  puzzles::SetMatchTables t;
  t.families = {"M", "N", "S"};  // M<k>, N<k> and S<k> are set k
  t.sets = 10;
  t.testMs = 100;
  return t;
}

}  // namespace levels
