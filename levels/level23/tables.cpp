// Level 23's tables: items, inspect list, back scenes, view forms, locks,
// sequences, inner windows, drop rules, scene tables and the two boards.
#include "levels/level23/vgamecontainer23.h"

namespace levels {

using level_runtime::clueView;
using level_runtime::fillParts;
using level_runtime::hitFlag;
using level_runtime::InnerForm;
using level_runtime::itemUseView;
using level_runtime::LevelData;
using level_runtime::lockView;
using level_runtime::pickUpView;
using level_runtime::sequenceView;
using level_runtime::slotFillView;
using level_runtime::take;
using level_runtime::tapView;

LevelData Vgamecontainer23::tables() {
  LevelData d;
  d.number = 23;
  d.WalkThrough_url = "https://games.brackenfold.example/walkthrough.php?id=2896&game=brackenfold";
  d.strInventoryObject = {"",
                          "Clue", "Magnifier", "Cloth", "Puzzle piece", "Screw driver", "Clue paper",
                          "Puzzle piece", "Clue paper", "Puzzle piece", "Puzzle piece", "Key", "Book", "Star",
                          "Puzzle piece", "Witch Cap", "Key", "Witch Cap", "Witch Cap", "Brush", "Box",
                          "Puzzle piece", "Clue paper", "Puzzle piece", "Puzzle piece", "Puzzle piece", "Fruit",
                          "Fruit", " Key", "Fruit", "Clue paper", "Fruit", "Witch Cap", "Clue paper"};
  d.inspect = {{1, 1}, {3, 2}, {6, 3}, {8, 4}, {12, 5}, {33, 6}, {20, 7}, {22, 8}, {30, 9}};
  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {2, 3, 4, 6, 8, 12, 13, 28, 31}},
      {"main2", {5, 7, 9, 10, 14, 15, 16, 17, 18, 19, 25, 30, 34}},
      {"main3", {1, 11, 20, 21, 22, 23, 24, 26, 27, 29, 32, 33, 35}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  d.views = {
      {1, pickUpView(1, "puzzle1")},
      {2, lockView("puzzle2", "puzzlein1", {take(2, "puzzle2", 2)}, {1})},
      {3, pickUpView(3, "puzzle3")},
      {4, lockView("puzzle4", "i2_hit", {take(4, "puzzle4", 2), take(5, "puzzle40")}, {3})},
      {5, itemUseView(5, {take(6, "puzzle5")})},
      {6, sequenceView("puzzle6", "puzzlein3", {take(7, "puzzle6", 2)}, {6})},
      {7, tapView("puzzle7", {take(8, "puzzle7", 2)})},
      {8, lockView("puzzle8", "puzzlein4", {take(9, "puzzle8", 2)}, {8})},
      {9, clueView("puzzle9")},
      {10, lockView("puzzle10", "puzzle9", {take(10, "puzzle10", 2), take(11, "puzzle41")})},
      {11, itemUseView(11, {take(12, "puzzle11")})},
      {12, sequenceView("puzzle12", "puzzlein5", {take(13, "puzzle12", 2)}, {12})},
      {13, itemUseView(13, {take(14, "puzzle13")})},
      {14, slotFillView("puzzle14", fillParts({4, 7, 9, 10, 14}), {take(15, "puzzle14", 2)})},
      {15, clueView("puzzle15")},
      {16, sequenceView("puzzle16", "puzzle15", {take(16, "puzzle16", 2)})},
      {17, itemUseView(16, {take(17, "puzzle17")})},
      {18, clueView("puzzle18")},
      {19, sequenceView("puzzle19", "puzzle18", {take(18, "puzzle19", 2), take(19, "puzzle55")}, {33})},
      {20, itemUseView(19)},
      {21, sequenceView("puzzle21", "i19_hit", {take(20, "puzzle21", 2)})},
      {22, slotFillView("puzzle22", fillParts({15, 17, 18, 32}), {take(21, "puzzle22", 2)})},
      {23, tapView("puzzle23", {take(22, "puzzle23", 2)})},
      {24, sequenceView("puzzle24", "puzzlein8", {take(23, "puzzle24", 2)}, {22})},
      {25, tapView("puzzle25")},
      {26, sequenceView("puzzle26", "puzzle25", {take(24, "puzzle26", 2)})},
      {27, clueView("puzzle27")},
      {28, lockView("puzzle28", "puzzle27", {take(25, "puzzle28", 2), take(26, "puzzle52")})},
      {29, slotFillView("puzzle29", fillParts({21, 23, 24, 25}), {take(27, "puzzle29", 2)})},
      {30, tapView("puzzle30", {take(28, "puzzle30", 2)})},
      {31, itemUseView(28, {take(29, "puzzle31"), take(30, "puzzle54")})},
      {32, lockView("puzzle32", "puzzlein9", {take(31, "puzzle32", 2)}, {30})},
      {33, slotFillView("puzzle33", fillParts({26, 27, 29, 31}))},
      {34, pickUpView(33, "puzzle34")},
      {35, clueView("puzzle35")},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {2, {{2, 1, 6, 3, 5, 4}, "puzzle2", "puzzlein1"}},       {4, {{4, 3, 2, 5, 1}, "puzzle4", "i2_hit"}},
      {8, {{1, 8, 7, 3, 4, 5}, "puzzle8", "puzzlein4"}},       {10, {{2, 3, 2, 3, 3, 2, 2, 3}, "puzzle10", "puzzle9"}},
      {28, {{4, 5, 3, 2, 1}, "puzzle28", "puzzle27"}},         {32, {{4, 10}, "puzzle32", "puzzlein9"}},
  };
  // Buttons q1..qn, press order.
  d.sequences = {
      {6, {3, {2, 1, 3, 3, 1, 3, 2, 1, 2, 2, 1, 1, 2, 2}, "puzzle6", "puzzlein3"}},
      {12, {9, {7, 9, 1, 4, 6, 8, 5, 3, 2}, "puzzle12", "puzzlein5"}},
      {16, {4, {1, 2, 3, 4}, "puzzle16", "puzzle15"}},
      {21, {2, {2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2}, "puzzle21", "i19_hit"}},
      {24, {4, {3, 3, 1, 1, 1, 1, 4, 2, 2, 2}, "puzzle24", "puzzlein8"}},
      {26, {4, {1, 3, 1, 2, 4}, "puzzle26", "puzzle25"}},
  };
  // Button 1 five times, 2 four times, 3 nine times, 4 twice, 5 eight times;
  // live only once clue view 18 and the clue paper's window were both seen.
  level_runtime::SequenceSpec s19{5, {}, "puzzle19", "puzzle18"};
  for (auto [button, times] : {std::pair{1, 5}, {2, 4}, {3, 9}, {4, 2}, {5, 8}})
    s19.order.insert(s19.order.end(), times, button);
  s19.alsoNeeds = {{"puzzlein6", 1}};
  d.sequences[19] = s19;

  // The Book (5), the Box (7) and the last clue paper (9) open by a tap;
  // the others are clues to read. The Cloth (2) opens under the Magnifier's
  // drop and hands out nothing.
  d.innerWindows = {{1, InnerForm::Clue}, {3, InnerForm::Clue},   {4, InnerForm::Clue}, {5, InnerForm::Wiring},
                    {6, InnerForm::Clue}, {7, InnerForm::Wiring}, {8, InnerForm::Clue}, {9, InnerForm::Wiring}};
  d.combineWindows = {{2, {"i2_hit", {}}}};

  for (auto [n, item] : {std::pair{5, 5}, {11, 11}, {13, 13}, {17, 16}, {20, 19}, {31, 28}})
    d.dropRules.push_back(level_runtime::itemUse("zoom" + std::to_string(n), item, hitFlag(item),
                                                 "zm" + std::to_string(n) + "_mc"));
  d.dropRules.push_back(level_runtime::itemUse("iner2", 2, hitFlag(2), "in2_mc"));  // the Magnifier on the Cloth
  level_runtime::fillRules(d, "zoom14", "zm14_mc", {4, 7, 9, 10, 14}, "puzzle14");  // five pieces
  level_runtime::fillRules(d, "zoom22", "zm22_mc", {15, 17, 18, 32}, "puzzle22");   // four Witch Caps
  level_runtime::fillRules(d, "zoom29", "zm29_mc", {21, 23, 24, 25}, "puzzle29");   // four pieces
  level_runtime::fillRules(d, "zoom33", "zm33_mc", {26, 27, 29, 31}, "puzzle33");   // four Fruits
  // The Box goes once its Witch Cap has been taken out.
  d.usedItemRule = {{{{"puzzlein7", 2}}, {20}}};

  // What each scene stops showing once the work behind it is done: a view
  // once all it hands out is taken, a clue once the puzzle that needs it is
  // solved, an item lying there with its picture.
  d.hideRules = {
      {1, {{"puzzle2", 2}}, {"zoom2"}},
      {1, {{"puzzle3", 1}}, {"obj3", "zoom3"}},
      {1, {{"puzzle4", 2}, {"puzzle40", 1}}, {"zoom4"}},
      {1, {{"puzzle6", 2}}, {"zoom6"}},
      {1, {{"puzzle8", 2}}, {"zoom8"}},
      {1, {{"puzzle12", 2}}, {"zoom12"}},
      {1, {{"puzzle13", 1}}, {"zoom13"}},
      {1, {{"puzzle28", 2}, {"puzzle52", 1}}, {"zoom28"}},
      {1, {{"puzzle31", 1}, {"puzzle54", 1}}, {"zoom31"}},
      {2, {{"puzzle5", 1}}, {"zoom5"}},
      {2, {{"puzzle7", 2}}, {"zoom7"}},
      {2, {{"puzzle10", 1}}, {"zoom9"}},
      {2, {{"puzzle10", 2}, {"puzzle41", 1}}, {"zoom10"}},
      {2, {{"puzzle14", 2}}, {"zoom14"}},
      {2, {{"puzzle16", 1}}, {"zoom15"}},
      {2, {{"puzzle16", 2}}, {"zoom16"}},
      {2, {{"puzzle17", 1}}, {"zoom17"}},
      {2, {{"puzzle19", 1}}, {"zoom18"}},
      {2, {{"puzzle19", 2}, {"puzzle55", 1}}, {"zoom19"}},
      {2, {{"puzzle26", 1}}, {"zoom25"}},
      {2, {{"puzzle30", 2}}, {"zoom30"}},
      {2, {{"puzzle34", 1}}, {"obj33", "zoom34"}},
      {3, {{"puzzle1", 1}}, {"obj1", "zoom1"}},
      {3, {{"puzzle11", 1}}, {"zoom11"}},
      {3, {{"puzzle21", 1}}, {"zoom20"}},
      {3, {{"puzzle21", 2}}, {"zoom21"}},
      {3, {{"puzzle22", 2}}, {"zoom22"}},
      {3, {{"puzzle23", 2}}, {"zoom23"}},
      {3, {{"puzzle24", 2}}, {"zoom24"}},
      {3, {{"puzzle26", 2}}, {"zoom26"}},
      {3, {{"puzzle28", 1}}, {"zoom27"}},
      {3, {{"puzzle29", 2}}, {"zoom29"}},
      {3, {{"puzzle32", 2}}, {"zoom32"}},
      {3, {{"puzzle62", 1}}, {"zoom35"}},
  };
  // The view clips each scene shows a copy of; 14 and 29 are the mini-game
  // entries, 33 the escape.
  d.sceneCopies = {{1, {2, 4, 6, 8, 12, 13, 28, 31}},
                   {2, {5, 7, 10, 14, 16, 17, 19, 25, 30}},
                   {3, {11, 20, 21, 22, 23, 24, 26, 29, 32, 33}}};
  d.frames = {3, 35, 9};
  d.entries = {{14, {61, "puzzle50"}}, {29, {62, "puzzle53"}}};
  d.miniGame61 = level_runtime::miniGame("main2", "zoom14");
  d.miniGame62 = level_runtime::miniGame("main3", "zoom29", "puzzle35");
  d.miniGame61.board = freeSwapTables().artParts();
  d.miniGame61.look = freeSwapTables().look();
  // 36 small tiles leave no room for a goal mark on each; they count up row
  // by row, so the rule line says so instead of pointing at the hint.
  d.miniGame61.look.rule = "Tap two tiles to swap them; put the numbers in order, 1 to 36 row by row from the top left";
  d.miniGame62.board = matchTables().artParts();
  d.miniGame62.look = matchTables().look();
  return d;
}

puzzles::FreeSwapTables Vgamecontainer23::freeSwapTables() {
  puzzles::FreeSwapTables t;
  // puzz61arr1; the goal (puzz61z1finarray) is every cell on its own frame.
  t.start = {0,  14, 24, 16, 1,  2,  10, 11, 15, 12, 23, 25, 13, 27, 30, 31, 17, 19, 3,
             18, 4,  28, 6,  29, 5,  9,  20, 21, 33, 22, 35, 26, 7,  8,  32, 36, 34};
  t.goal.resize(t.start.size());
  for (size_t k = 0; k < t.goal.size(); ++k) t.goal[k] = static_cast<int>(k);
  t.moveMs = 500;
  t.restMs = 500;
  t.settleMs = 100;
  t.glow = {0xFF0000, 1, 10, 10, 2, false};  // red, outside
  return t;
}

puzzles::SetMatchTables Vgamecontainer23::matchTables() {
  puzzles::SetMatchTables t;
  t.families = {"N", "S"};  // N<k> and S<k> are pair k
  t.sets = 8;
  t.testMs = 100;
  return t;
}

}  // namespace levels
