// Level 1's tables: items, inspect list, drop rules, back scenes, locks,
// sequences, view forms, clue windows and the two boards.
#include "levels/level01/vgamecontainer1.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

// Builds a fresh LevelData on each call and needs no instance, so a test can read the tables
// without a level. The tables refer to each other by plain strings: "puzzle3" stands in lock 3, in
// view 3 and in the hide rules of scene 1, and nothing here checks that the spellings agree.
LevelData Vgamecontainer1::tables() {
  LevelData d;
  d.number = 1;
  d.WalkThrough_url = "https://games.brackenfold.example/walkthrough.php?id=1&game=brackenfold";
  // The index is the item number, so the blank at 0 makes item 1 the first Pumpkin and item 36 a
  // Broom Stick. No view below hands out item 22 or 23; their blanks keep the later names in
  // place.
  d.strInventoryObject = {"",
                          "Pumpkin", "Pumpkin", "Pumpkin", "Clue", "Clue", "Pumpkin", "CluePaper Piece",
                          "CluePaper Piece", "Pumpkin", "Puzzle Piece", "Skull", "Skull", "Eye Ball", "Skull",
                          "Hook Stick", "Skull", "Cloth", "Puzzle Piece", "Puzzle Piece", "Puzzle Piece",
                          "Witch Hat", "", "", "CluePaper", "Witch Hat", "CluePaper", "Witch Hat",
                          "Halloween Cake", "CluePaper", "Witch Hat", "Puzzle Piece", "Wood Piece", "Broom Stick",
                          "Puzzle Piece", "Puzzle Piece", "Broom Stick", "CluePaper", "Puzzle Piece"};
  // Item number first, then the clue window it opens. Items may share one: 4 and 5 both lead to
  // window 1.
  d.inspect = {{4, 1},  {5, 1},  {7, 2},  {8, 2},  {11, 3}, {12, 3}, {14, 3},
               {16, 3}, {29, 4}, {32, 5}, {37, 6}, {24, 7}, {26, 8}};

  // The puzzle flag is raised only once the whole list has been dropped. The same list stands
  // again in view 13's fillParts, where its order picks the place: item 6 is fourth and shows as
  // i4, item 9 is fifth and shows as i5.
  fillRules(d, "zoom13", "zm13_mc", {1, 2, 3, 6, 9}, "puzzle13");
  d.dropRules.push_back(itemUse("zoom16", 13, "i13_hit", "zm16_mc"));
  d.dropRules.push_back(itemUse("zoom18", 15, "i15_hit", "zm18_mc"));
  // i17_hit serves twice: it records the item used in zoom21 and is the prerequisite of lock 22,
  // which lies in another scene.
  d.dropRules.push_back(itemUse("zoom21", 17, "i17_hit", "zm21_mc"));
  fillRules(d, "zoom25", "zm25_mc", {10, 19, 18, 20}, "puzzle25");
  d.dropRules.push_back(itemUse("zoom32", 28, "i28_hit", "zm32_mc"));
  fillRules(d, "zoom34", "zm34_mc", {21, 25, 27, 30}, "puzzle34");
  fillRules(d, "zoom39", "zm39_mc", {33, 36}, "puzzle39");
  fillRules(d, "zoom42", "zm42_mc", {31, 38, 34, 35}, "puzzle42");

  const std::map<std::string, std::vector<int>> scenes{
      {"main1", {1, 2, 3, 6, 7, 18, 38, 39, 42, 62}},
      {"main2", {5, 8, 10, 11, 14, 20, 22, 26, 27, 33, 34, 37, 40, 41}},
      {"main3", {4, 12, 16, 24, 25, 28, 29, 31, 61}},
      {"main4", {9, 13, 15, 17, 19, 21, 23, 30, 32, 35, 36}}};
  // Turns the lists round, so zoom10 maps to main2. A view listed under two scenes would keep the
  // one whose name sorts later, as the second assignment overwrites the first.
  for (const auto& [scene, views] : scenes)
    for (int v : views) d.backScene["zoom" + std::to_string(v)] = scene;

  // Dial 1 first.
  d.locks = {{3, {{3, 9, 8, 6, 5, 4}, "puzzle3", "puzzle2"}},       {10, {{6, 2, 8, 3}, "puzzle10", "puzzle56"}},
             {19, {{6, 7, 2, 5}, "puzzle19", "puzzlein3"}},         {22, {{3, 4, 5, 2}, "puzzle22", "i17_hit"}},
             {24, {{8, 2, 4, 5, 6}, "puzzle24", "puzzle23"}},       {28, {{4, 7, 8, 2, 5, 6}, "puzzle28", "puzzlein7"}},
             {31, {{6, 4, 7, 9}, "puzzle31", "puzzle44"}},          {33, {{5, 1, 4, 2, 3}, "puzzle33", "puzzlein4"}},
             {36, {{10, 6, 2, 8, 4}, "puzzle36", "puzzlein5"}}};
  // Spells out runs of presses: {1, 7}, {2, 8}, {3, 9} becomes seven 1s, eight 2s and nine 3s, 24
  // presses in all. insert takes the count before the value, the reverse of the pair.
  auto repeat = [](std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> v;
    for (auto [button, times] : runs) v.insert(v.end(), times, button);
    return v;
  };
  // The leading number is not the length of the order: view 7 has 3 there but 24 presses. After
  // the order come the flag a solved sequence raises and then the one it waits for.
  d.sequences = {{5, {12, {3, 2, 1, 4, 5, 6, 9, 8, 7, 12, 11, 10}, "puzzle5", "puzzle4", 300}},
                 {7, {3, repeat({{1, 7}, {2, 8}, {3, 9}}), "puzzle7", "puzzle6", 300}},
                 {12, {4, repeat({{4, 5}, {1, 9}, {2, 3}, {3, 2}}), "puzzle12", "puzzlein2", 300}},
                 {41, {17, {14, 12, 10, 8, 6, 4, 2}, "puzzle41", "puzzlein6", 300}}};

  // An item entry names its part, its item number, and the flag and value that record it as taken.
  // An item behind a lock or sequence moves that puzzle's flag from 1, opened, to 2. A second item
  // needs a flag of its own, so view 10 records obj7 as puzzle10 = 2 and obj6 as puzzle50 = 1. The
  // last list of a lock or sequence view holds the clue items that leave the inventory once it is
  // open, such as 4 and 5 for view 10.
  d.views = {
      {1, pickUpView({{"obj1", 1, "puzzle1", 1}})},
      {8, pickUpView({{"obj5", 5, "puzzle8", 1}})},
      {14, pickUpView({{"obj12", 12, "puzzle14", 1}})},
      {15, pickUpView({{"obj13", 13, "puzzle15", 1}})},
      {17, pickUpView({{"obj15", 15, "puzzle17", 1}})},
      {20, pickUpView({{"obj17", 17, "puzzle20", 1}})},
      {27, pickUpView({{"obj24", 24, "puzzle27", 1}})},
      {30, pickUpView({{"obj26", 26, "puzzle30", 1}})},
      {35, pickUpView({{"obj32", 32, "puzzle35", 1}})},
      {37, pickUpView({{"obj35", 35, "puzzle37", 1}})},
      {38, pickUpView({{"obj36", 36, "puzzle38", 1}})},
      {40, pickUpView({{"obj37", 37, "puzzle40", 1}})},
      {4, clueView("puzzle4")},
      {6, clueView("puzzle6")},
      {9, clueView("puzzle9")},
      {23, clueView("puzzle23")},
      {29, clueView("puzzle29")},
      {26, view(Form::Plain, "")},
      {2, view(Form::Tap, "puzzle2")},
      {11, view(Form::Tap, "puzzle11", "", {{"obj8", 8, "puzzle11", 2}})},
      {3, view(Form::Lock, "puzzle3", "puzzle2", {{"obj2", 2, "puzzle3", 2}})},
      {10, view(Form::Lock, "puzzle10", "puzzle56", {{"obj7", 7, "puzzle10", 2}, {"obj6", 6, "puzzle50", 1}}, {4, 5})},
      {19, view(Form::Lock, "puzzle19", "puzzlein3", {{"obj18", 18, "puzzle19", 2}}, {11, 12, 14, 16})},
      {22, view(Form::Lock, "puzzle22", "i17_hit", {{"obj19", 19, "puzzle22", 2}})},
      {24, view(Form::Lock, "puzzle24", "puzzle23", {{"obj20", 20, "puzzle24", 2}})},
      {28, view(Form::Lock, "puzzle28", "puzzlein7", {{"obj25", 25, "puzzle28", 2}}, {24})},
      {31, view(Form::Lock, "puzzle31", "puzzle44", {{"obj27", 27, "puzzle31", 2}}, {26})},
      {33, view(Form::Lock, "puzzle33", "puzzlein4", {{"obj30", 30, "puzzle33", 2}}, {29})},
      {36, view(Form::Lock, "puzzle36", "puzzlein5", {{"obj33", 33, "puzzle36", 2}, {"obj34", 34, "puzzle55", 1}},
                {32})},
      {5, view(Form::Sequence, "puzzle5", "puzzle4", {{"obj3", 3, "puzzle5", 2}})},
      {7, view(Form::Sequence, "puzzle7", "puzzle6", {{"obj4", 4, "puzzle7", 2}})},
      {12, view(Form::Sequence, "puzzle12", "puzzlein2", {{"obj9", 9, "puzzle12", 2}}, {7, 8})},
      {41, view(Form::Sequence, "puzzle41", "puzzlein6", {{"obj38", 38, "puzzle41", 2}}, {37})},
      {16, view(Form::ItemUse, "i13_hit", "", {{"obj14", 14, "puzzle16", 1}})},
      {18, view(Form::ItemUse, "i15_hit", "", {{"obj16", 16, "puzzle18", 1}})},
      {21, view(Form::ItemUse, "i17_hit")},
      {32, view(Form::ItemUse, "i28_hit", "", {{"obj29", 29, "puzzle32", 1}})},
      {13, slotFillView("puzzle13", fillParts({1, 2, 3, 6, 9}),
                        {{"obj10", 10, "puzzle13", 2}, {"obj11", 11, "puzzle51", 1}})},
      {34, slotFillView("puzzle34", fillParts({21, 25, 27, 30}), {{"obj31", 31, "puzzle34", 2}})},
      {39, slotFillView("puzzle39", fillParts({33, 36}), {{"obj28", 28, "puzzle39", 2}})},
      {25, slotFillView("puzzle25", fillParts({10, 19, 18, 20}), {{"obj21", 21, "puzzle25", 2}})},
      {42, slotFillView("puzzle42", fillParts({31, 38, 34, 35}))},
  };
  // Every tap-to-open clue is wired: windows 6 and 8 set flags that view 41
  // and the joint clue of view 31 wait for, as 5 and 7 do for views 36 and 28.
  d.innerWindows = {{4, InnerForm::Clue},   {5, InnerForm::Wiring}, {6, InnerForm::Wiring},
                    {7, InnerForm::Wiring}, {8, InnerForm::Wiring}};
  // What each scene stops showing once its views are done.
  d.hideRules = {
      {1, {{"puzzle1", 1}}, {"obj1", "zoom1"}},
      {1, {{"puzzle3", 1}}, {"zoom2"}},
      {1, {{"puzzle3", 2}}, {"zoom3"}},
      {1, {{"puzzle7", 1}}, {"zoom6"}},
      {1, {{"puzzle7", 2}}, {"zoom7"}},
      {1, {{"puzzle18", 1}}, {"zoom18"}},
      {1, {{"puzzle38", 1}}, {"obj36", "zoom38"}},
      {1, {{"puzzle39", 2}}, {"zoom39"}},
      {2, {{"puzzle5", 2}}, {"zoom5"}},
      {2, {{"puzzle8", 1}}, {"obj5", "zoom8"}},
      {2, {{"puzzle10", 2}, {"puzzle50", 1}}, {"zoom10"}},
      {2, {{"puzzle11", 2}}, {"zoom11"}},
      {2, {{"puzzle14", 1}}, {"obj12", "zoom14"}},
      {2, {{"puzzle20", 1}}, {"obj17", "zoom20"}},
      {2, {{"puzzle22", 2}}, {"zoom22"}},
      {2, {{"puzzle27", 1}}, {"obj24", "zoom27"}},
      {2, {{"puzzle33", 2}}, {"zoom33"}},
      {2, {{"puzzle34", 2}}, {"zoom34"}},
      {2, {{"puzzle37", 1}}, {"obj35", "zoom37"}},
      {2, {{"puzzle40", 1}}, {"obj37", "zoom40"}},
      {2, {{"puzzle41", 2}}, {"zoom41"}},
      {3, {{"puzzle5", 1}}, {"zoom4"}},
      {3, {{"puzzle12", 2}}, {"zoom12"}},
      {3, {{"puzzle16", 1}}, {"zoom16"}},
      {3, {{"puzzle24", 2}}, {"zoom24"}},
      {3, {{"puzzle25", 2}}, {"zoom25"}},
      {3, {{"puzzle28", 2}}, {"zoom28"}},
      {3, {{"puzzle31", 1}}, {"zoom29"}},
      {3, {{"puzzle31", 2}}, {"zoom31"}},
      {4, {{"puzzle10", 1}}, {"zoom9"}},
      {4, {{"puzzle13", 2}, {"puzzle51", 1}}, {"zoom13"}},
      {4, {{"puzzle15", 1}}, {"obj13", "zoom15"}},
      {4, {{"puzzle17", 1}}, {"obj15", "zoom17"}},
      {4, {{"puzzle19", 2}}, {"zoom19"}},
      {4, {{"puzzle22", 1}}, {"zoom21"}},
      {4, {{"puzzle24", 1}}, {"zoom23"}},
      {4, {{"puzzle30", 1}}, {"obj26", "zoom30"}},
      {4, {{"puzzle32", 1}}, {"zoom32"}},
      {4, {{"puzzle35", 1}}, {"obj32", "zoom35"}},
      {4, {{"puzzle36", 2}, {"puzzle55", 1}}, {"zoom36"}},
  };
  // The view clips each scene shows a copy of.
  d.sceneCopies = {{1, {2, 3, 7, 18, 39, 42}}, {2, {5, 10, 11, 22, 33, 34, 41}}, {3, {12, 16, 24, 25, 28, 31}}, {4, {13, 19, 21, 32, 36}}};
  d.frames = {4, 42, 8};
  // Views 10 and 31: the joint clue forms before the lock is armed.
  d.jointClues = {{10, {"puzzle56", {{"puzzlein1", 1}, {"puzzle9", 1}}}},
                  {31, {"puzzle44", {{"puzzle29", 1}, {"puzzlein8", 1}}}}};
  // The mini-game entries: the boards open from the slot fills of 25 and 42.
  d.entries = {{25, {61, "puzzle52"}}, {42, {62, "puzzle53"}}};
  // The labels match the ways out of the board: back leads to main3, solving or skipping to
  // zoom25.
  d.miniGame61 = miniGame("main3", "zoom25");
  d.miniGame62 = miniGame("main1", "zoom42");
  d.miniGame61.board = puzz61Tables().artParts();
  d.miniGame61.look = puzz61Tables().look();
  d.miniGame62.board = puzz62Tables().artParts();
  d.miniGame62.look = puzzles::eachNumberToItsMark(puzz62Tables().look());  // the board shows each tile its place
  // Small in each cell's corner: a tag beside the outer cells would leave the board.
  d.miniGame62.look.captionGoals = puzzles::CaptionGoal::Corner;
  // These settings must follow the assignment of look above, which replaces the whole object and
  // would wipe them.
  d.miniGame62.look.tagX = 10;
  d.miniGame62.look.tagY = -10;
  return d;
}

// Entry 0 of each list is padding, so index n is node n. Frame 3 marks an empty node: start and
// goal both have seven of them, and four each of frames 1 and 2, as sliding only moves tokens
// about. Each link is listed from both ends, for example 8 under node 2 and 2 under node 8.
puzzles::TokenSlideTables Vgamecontainer1::puzz61Tables() {
  puzzles::TokenSlideTables t;
  t.start = {0, 3, 3, 3, 1, 1, 1, 1, 3, 3, 3, 3, 2, 2, 2, 2};  // puzz61frmArr
  t.goal = {0, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1};   // puzz61crctArr
  t.neighbours = {{},     {5},        {5, 8},         {8, 6},     {6},        {1, 2, 7},
                  {3, 4, 9}, {5, 10}, {2, 3, 13, 14}, {6, 11},    {7, 12, 13}, {9, 14, 15},
                  {10},   {10, 8},    {8, 11},        {11}};  // puzz61adjarr
  t.emptyFrame = 3;
  t.innerGlow = true;
  return t;
}

// Cells 1 to 8 form a ring and cell 9, in the middle, touches them all. Tile 9 is the gap: it
// starts in cell 8 and must end in cell 9, with each other tile in the cell of its own number. As
// above, entry 0 is padding.
puzzles::GapSlideTables Vgamecontainer1::puzz62Tables() {
  puzzles::GapSlideTables t;
  t.start = {0, 2, 5, 6, 8, 1, 3, 4, 9, 7};  // puzz62frmArr2
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};   // puzz62array
  t.neighbours = {{},        {8, 2, 9}, {1, 3, 9}, {2, 4, 9}, {3, 5, 9},
                  {4, 6, 9}, {5, 7, 9}, {6, 8, 9}, {7, 1, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}};  // puzz62cArr2
  t.gapFrame = 9;
  t.innerGlow = false;
  return t;
}

}  // namespace levels
