// Level 24's tables: items, inspect list, back scenes, view forms, locks,
// sequences, joint clues, inner windows, drop rules, scene tables and the
// two boards.
#include "levels/level24/vgamecontainer24.h"

namespace levels {

using namespace level_runtime;

LevelData Vgamecontainer24::tables() {
  LevelData d;
  d.number = 24;
  d.WalkThrough_url = "https://games.brackenfold.example/walkthrough.php?id=2904&game=brackenfold";
  d.strInventoryObject = {"",
                          "Bone",         "CluePaper",    "Bone",          "CluePaper",    "Crowbar",
                          "Bone",         "Key",          "Bone",          "Clue",         "Skull",
                          "Stone",        "Sword",        "Stone",         "Bone",         "Bone",
                          "Puzzle piece", "Puzzle piece", "Puzzle piece",  "Puzzle piece", "Clue paper",
                          "Lighter",      "Spider",       "Spider",        "Clue paper",   "Hammer",
                          "Hackzaw blade", "Wood piece",  "Puzzle piece",  "Puzzle piece", "Clue piece",
                          "Clue piece",   "Puzzle piece", "Puzzle piece",  "Key",          "Clue",
                          "Clue",         "Lighter"};
  d.inspect = {{2, 1},  {4, 2},  {9, 3},  {20, 4}, {24, 5},  {27, 6},
               {30, 7}, {31, 7}, {21, 8}, {10, 9}, {35, 10}, {36, 10}};
  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 2, 17, 21, 23, 24, 29, 34}},
      {"main2", {3, 9, 10, 15, 16, 19, 28, 35, 36, 39}},
      {"main3", {4, 5, 7, 8, 11, 13, 18, 25, 27, 31, 38}},
      {"main4", {6, 12, 14, 20, 22, 26, 30, 32, 33, 37, 40}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  d.views = {
      {1, pickUpView(35, "puzzle1")},
      {2, pickUpView(36, "puzzle2")},
      {3, lockView("puzzle3", "puzzlein10", {take(1, "puzzle3", 2)}, {35, 36})},
      {4, clueView("puzzle4")},
      {5, sequenceView("puzzle5", "puzzle4", {take(2, "puzzle5", 2)})},
      {6, lockView("puzzle6", "puzzlein1", {take(3, "puzzle6", 2)}, {2})},
      {7, clueView("puzzle7")},
      // The CluePaper lies in a clip of its own on the view's frame.
      {8, pickUpView({{"zm8_mc/obj4", 4, "puzzle8", 1}})},
      {9, lockView("puzzle9", "puzzle56", {take(5, "puzzle9", 2)}, {4})},
      {10, itemUseView(5, {take(6, "puzzle10")})},
      {11, clueView("puzzle11")},
      {12, lockView("puzzle12", "puzzle11", {take(7, "puzzle12", 2)})},
      {13, itemUseView(7, {take(8, "puzzle13")})},
      {14, pickUpView(9, "puzzle14")},
      {15, lockView("puzzle15", "puzzlein3", {take(10, "puzzle15", 2)}, {9})},
      {16, clueView("puzzle16")},
      {17, lockView("puzzle17", "puzzle16", {take(11, "puzzle17", 2)})},
      {18, pickUpView(12, "puzzle18")},
      {19, view(ViewSpec::Form::Plain, "")},
      {20, slotFillView("puzzle20", fillParts({11, 13}), {take(14, "puzzle20", 2)})},
      {21, pickUpView(15, "puzzle21")},
      {22, slotFillView("puzzle22", fillParts({1, 3, 6, 8, 14, 15}), {take(16, "puzzle22", 2)})},
      {23, clueView("puzzle23")},
      {24, clueView("puzzle24")},
      {25, lockView("puzzle25", "puzzle57", {take(17, "puzzle25", 2)})},
      {26, clueView("puzzle26")},
      {27, lockView("puzzle27", "puzzle26", {take(18, "puzzle27", 2)})},
      {28, pickUpView(19, "puzzle28")},
      {29, slotFillView("puzzle29", fillParts({16, 17, 18, 19}), {take(20, "puzzle29", 2)})},
      {30, sequenceView("puzzle30", "puzzlein4", {take(21, "puzzle30", 2)}, {20})},
      {31, itemUseView(37, {take(22, "puzzle31"), take(23, "puzzle50")})},
      {32, slotFillView("puzzle32", fillParts({22, 23}), {take(24, "puzzle32", 2)})},
      {33, lockView("puzzle33", "puzzlein5", {take(25, "puzzle33", 2)}, {24})},
      {34, itemUseView(25, {take(26, "puzzle34")})},
      {35, pickUpView(27, "puzzle35")},
      {36, sequenceView("puzzle36", "i26_hit", {take(28, "puzzle36", 2), take(29, "puzzle51"), take(30, "puzzle52")},
                        {27})},
      {37, pickUpView(31, "puzzle37")},
      {38, lockView("puzzle38", "puzzlein7", {take(32, "puzzle38", 2), take(33, "puzzle53")}, {30, 31})},
      {39, slotFillView("puzzle39", fillParts({28, 29, 32, 33}), {take(34, "puzzle39", 2)})},
      {40, itemUseView(34)},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {3, {{1, 4, 6, 2, 5, 2, 3}, "puzzle3", "puzzlein10"}},
      {6, {{5, 3, 4, 1, 2}, "puzzle6", "puzzlein1"}},
      {9, {{5, 3, 2, 4}, "puzzle9", "puzzle56"}},
      {12, {{3, 4, 5, 2}, "puzzle12", "puzzle11"}},
      {15, {{1, 3, 6, 4}, "puzzle15", "puzzlein3"}},
      {17, {{5, 4, 3, 2, 1}, "puzzle17", "puzzle16"}},
      {25, {{2, 3, 4, 4}, "puzzle25", "puzzle57"}},
      {27, {{1, 1, 2, 4, 4, 2, 4, 4, 3}, "puzzle27", "puzzle26"}},
      {33, {{4, 1, 2, 6, 5, 3}, "puzzle33", "puzzlein5"}},
      {38, {{3, 6}, "puzzle38", "puzzlein7"}},
  };
  // Buttons q1..qn, press order.
  d.sequences = {
      {5, {2, {2, 1, 1, 1, 2, 2}, "puzzle5", "puzzle4"}},
      {30, {3, {1, 3, 1, 2, 2, 3}, "puzzle30", "puzzlein4"}},
      {36, {2, {2, 1, 2, 2, 1, 2, 1}, "puzzle36", "i26_hit"}},
  };
  // Clue view 7 and the second CluePaper open the lock of view 9; clue
  // views 23 and 24 the lock of view 25.
  d.jointClues = {{9, {"puzzle56", {{"puzzle7", 1}, {"puzzlein2", 1}}}},
                  {25, {"puzzle57", {{"puzzle23", 1}, {"puzzle24", 1}}}}};

  // Five clues and the first Lighter open by a tap, the Lighter then holds
  // the second; the blade cuts the Wood piece, the Sword cracks the Skull
  // for its Stone; two windows join clue pieces.
  d.innerWindows = {{1, InnerForm::Wiring}, {2, InnerForm::Wiring}, {3, InnerForm::Wiring},
                    {4, InnerForm::Wiring}, {5, InnerForm::Wiring}, {8, InnerForm::Wiring}};
  d.windowItems = {{8, take(37, "puzzlein8", 2)}};
  d.combineWindows = {{6, {"i26_hit", {}}}, {9, {"i12_hit", take(13, "puzzlein9")}}};
  d.piecesWindows = {{7, {"puzzlein7", {{"i1", {"puzzle52", 1}}, {"i2", {"puzzle37", 1}}}}},
                     {10, {"puzzlein10", {{"i1", {"puzzle1", 1}}, {"i2", {"puzzle2", 1}}}}}};

  for (auto [n, item] : {std::pair{10, 5}, {13, 7}, {31, 37}, {34, 25}, {40, 34}})
    d.dropRules.push_back(itemUse("zoom" + std::to_string(n), item, hitFlag(item), "zm" + std::to_string(n) + "_mc"));
  d.dropRules.push_back(itemUse("iner6", 26, hitFlag(26), "in6_mc"));  // the blade on the Wood piece
  d.dropRules.push_back(itemUse("iner9", 12, hitFlag(12), "in9_mc"));  // the Sword on the Skull
  const size_t stones = d.dropRules.size();
  fillRules(d, "zoom20", "zm20_mc", {11, 13}, "puzzle20");
  // The two Stones play the view on from frame 3.
  for (size_t k = stones; k < d.dropRules.size(); ++k) d.dropRules[k] = playsFrom(d.dropRules[k], 3);
  fillRules(d, "zoom22", "zm22_mc", {1, 3, 6, 8, 14, 15}, "puzzle22");  // six Bones
  fillRules(d, "zoom29", "zm29_mc", {16, 17, 18, 19}, "puzzle29");      // four pieces
  fillRules(d, "zoom32", "zm32_mc", {22, 23}, "puzzle32");              // two Spiders
  fillRules(d, "zoom39", "zm39_mc", {28, 29, 32, 33}, "puzzle39");      // four pieces
  // The first Lighter goes once the second is out of it, the Skull once
  // its Stone is.
  d.usedItemRule = {{{{"puzzlein8", 2}}, {21}}, {{{"puzzlein9", 1}}, {10}}};

  // What each scene stops showing once the work behind it is done: a view
  // once all it hands out is taken, a clue once the puzzle that needs it is
  // open, an item lying there with its picture. Views 19 and 40 stay.
  d.hideRules = {
      {1, {{"puzzle1", 1}}, {"zoom1", "obj35"}},
      {1, {{"puzzle2", 1}}, {"zoom2", "obj36"}},
      {1, {{"puzzle17", 2}}, {"zoom17"}},
      {1, {{"puzzle21", 1}}, {"zoom21", "obj15"}},
      {1, {{"puzzle25", 1}}, {"zoom23", "zoom24"}},
      {1, {{"puzzle29", 2}}, {"zoom29"}},
      {1, {{"puzzle34", 1}}, {"zoom34"}},
      {2, {{"puzzle3", 2}}, {"zoom3"}},
      {2, {{"puzzle9", 2}}, {"zoom9"}},
      {2, {{"puzzle10", 1}}, {"zoom10"}},
      {2, {{"puzzle15", 2}}, {"zoom15"}},
      {2, {{"puzzle17", 1}}, {"zoom16"}},
      {2, {{"puzzle28", 1}}, {"zoom28", "obj19"}},
      {2, {{"puzzle35", 1}}, {"zoom35", "obj27"}},
      {2, {{"puzzle36", 2}, {"puzzle51", 1}, {"puzzle52", 1}}, {"zoom36"}},
      {2, {{"puzzle39", 2}}, {"zoom39"}},
      {3, {{"puzzle5", 1}}, {"zoom4"}},
      {3, {{"puzzle5", 2}}, {"zoom5"}},
      {3, {{"puzzle9", 1}}, {"zoom7"}},
      {3, {{"puzzle8", 1}}, {"zoom8", "zm8_mc/obj4"}},  // the CluePaper on the scene's copy of the clip
      {3, {{"puzzle12", 1}}, {"zoom11"}},
      {3, {{"puzzle13", 1}}, {"zoom13"}},
      {3, {{"puzzle18", 1}}, {"zoom18", "obj12"}},
      {3, {{"puzzle25", 2}}, {"zoom25"}},
      {3, {{"puzzle27", 2}}, {"zoom27"}},
      {3, {{"puzzle31", 1}, {"puzzle50", 1}}, {"zoom31"}},
      {3, {{"puzzle38", 2}, {"puzzle53", 1}}, {"zoom38"}},
      {4, {{"puzzle6", 2}}, {"zoom6"}},
      {4, {{"puzzle12", 2}}, {"zoom12"}},
      {4, {{"puzzle14", 1}}, {"zoom14", "obj9"}},
      {4, {{"puzzle20", 2}}, {"zoom20"}},
      {4, {{"puzzle22", 2}}, {"zoom22"}},
      {4, {{"puzzle27", 1}}, {"zoom26"}},
      {4, {{"puzzle30", 2}}, {"zoom30"}},
      {4, {{"puzzle32", 2}}, {"zoom32"}},
      {4, {{"puzzle33", 2}}, {"zoom33"}},
      {4, {{"puzzle37", 1}}, {"zoom37", "obj31"}},
  };
  // The view clips each scene shows a copy of; 29 and 39 are the mini-game
  // entries, 40 the escape.
  d.sceneCopies = {{1, {17, 29, 34}},
                   {2, {3, 9, 10, 15, 36, 39}},
                   {3, {5, 13, 25, 27, 31, 38}},
                   {4, {6, 12, 20, 22, 30, 32, 33, 40}}};
  d.frames = {4, 40, 10};
  d.entries = {{29, {61, "puzzle54"}}, {39, {62, "puzzle55"}}};
  d.miniGame61 = miniGame("main1", "zoom29");
  d.miniGame62 = miniGame("main2", "zoom39");
  d.miniGame61.board = adjacentSwapTables().artParts();
  d.miniGame61.look = puzzles::eachNumberToItsMark(adjacentSwapTables().look());  // its numbers do not read in order
  d.miniGame62.board = tokenTables().artParts();
  d.miniGame62.look = tokenTables().look();
  return d;
}

puzzles::FreeSwapTables Vgamecontainer24::adjacentSwapTables() {
  puzzles::FreeSwapTables t;
  t.start = {0, 3, 8, 4, 1, 7, 6, 5, 2};  // puzz61arr1
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8};   // z1finarray
  // puzz61adjarr: tiles 1, 3 and 4 a triangle, 2-5-8-7-6 a ring of five.
  t.neighbours = {{}, {3, 4}, {5, 6}, {1, 4}, {1, 3}, {2, 8}, {2, 7}, {6, 8}, {5, 7}};
  t.moveMs = 500;
  t.restMs = 500;
  t.settleMs = 100;
  return t;  // white outer glow; a reset keeps the pick
}

puzzles::TokenSlideTables Vgamecontainer24::tokenTables() {
  puzzles::TokenSlideTables t;
  t.start = {0, 4, 2, 3, 1, 2, 3, 1, 4, 5, 5, 5, 5, 5};  // puzz62arr1
  t.goal = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5};   // puzz62finarray
  // puzz62adjarr: a star, hub 11, arms 11-9-2-1, 11-10-4-3, 11-12-6-5, 11-13-8-7.
  t.neighbours = {{},     {2},     {1, 9},  {4},     {3, 10},         {6},      {5, 12},
                  {8},    {7, 13}, {2, 11}, {4, 11}, {9, 10, 12, 13}, {11, 6},  {11, 8}};
  t.emptyFrame = 5;
  t.useLaterForm();
  // A reset keeps the selection; the selected node pressed again drops it
  // at once, even when the reset left it empty.
  t.resetKeepsPick = true;
  t.emptiedPickDrops = true;
  t.marks = {"Sun", "Moon", "Star", "Leaf"};  // as the tokens are named
  return t;
}

}  // namespace levels
