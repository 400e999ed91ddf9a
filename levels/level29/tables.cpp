// Level 29's tables: items, inspect list, back scenes, view forms, locks,
// sequences, inner windows, drop rules, scene tables and the two boards.
#include "levels/level29/vgamecontainer29.h"

namespace levels {

using namespace level_runtime;

// Returns the whole level as one value, built afresh on each call. Its parts are tied together by
// plain strings: a flag such as "puzzle2" appears in a view, its lock and a hide rule, and nothing
// here checks that the spellings agree. A renamed flag has to change in every table that names it,
// and in the tests that read it.
LevelData Vgamecontainer29::tables() {
  LevelData d;
  d.number = 29;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=29&game=brackenfold";
  // Indexed by item number, so the first entry only fills place 0 and items run from 1 to 30. For
  // example, index 3 is the Key used on zoom view 4 and index 29 the Hammer used on zoom view 33.
  // Inserting a name in the middle would shift every later item.
  d.strInventoryObject = {"",          "Clue",         "CluePaper",    "Key",          "Clue",
                          "Puzzle piece", "Crown",     "Crown",        "Crown",        "Puzzle piece",
                          "Puzzle piece", "Clue",      "Clue",         "Clue",         "Puzzle piece",
                          "Drum Stick", "Drum Stick",  "Clue",         "Clue",         "Clue paper",
                          "Bone",      "Clue",         "Bone",         "Bone",         "Bone",
                          "CluePaper", "Puzzle piece", "Puzzle piece", "Puzzle piece", "Hammer",
                          "Puzzle piece"};
  // Pairs of item and inner window. Several items may open the same window: 11, 12 and 13 are
  // parts of one clue and all lead to window 4, as 17 and 18 do to window 5.
  d.inspect = {{1, 1},  {2, 2},  {4, 3},  {11, 4}, {12, 4}, {13, 4},
               {17, 5}, {18, 5}, {19, 6}, {21, 7}, {25, 8}};
  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 3, 9, 12, 15, 22, 27, 30}},
      {"main2", {4, 13, 16, 17, 18, 21, 25, 28, 32}},
      {"main3", {2, 6, 7, 19, 20, 24, 29, 34}},
      {"main4", {5, 8, 10, 11, 14, 23, 26, 31, 33}}};
  // Turns the lists round into one entry per view, so "zoom16" gives "main2". Views 1 to 34 each
  // stand in exactly one list; a view listed twice would silently keep the later scene.
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // A flag usually counts in two steps: 1 when the view is solved, 2 when its item is taken. In
  // view 2, inspecting item 1 sets puzzlein1, the right dials set puzzle2 to 1 and use up item 1,
  // and taking item 2 sets puzzle2 to 2, the value that hides "zoom2" on main3. Where a view gives
  // two items, the second has a flag of its own (puzzle40, puzzle43, puzzle44), so they can be
  // taken in either order.
  d.views = {
      {1, pickUpView(1, "puzzle1")},
      {2, lockView("puzzle2", "puzzlein1", {take(2, "puzzle2", 2)}, {1})},
      {3, lockView("puzzle3", "puzzlein2", {take(3, "puzzle3", 2)}, {2})},
      {4, itemUseView(3, {take(4, "puzzle4")})},
      {5, lockView("puzzle5", "puzzlein3", {take(5, "puzzle5", 2), take(6, "puzzle40")}, {4})},
      {6, clueView("puzzle6")},
      {7, lockView("puzzle7", "puzzle6", {take(7, "puzzle7", 2)})},
      {8, pickUpView(8, "puzzle8")},
      {9, slotFillView("puzzle9", fillParts({6, 7, 8}), {take(9, "puzzle9", 2)})},
      {10, clueView("puzzle10")},
      {11, lockView("puzzle11", "puzzle10", {take(10, "puzzle11", 2)})},
      {12, pickUpView(11, "puzzle12")},
      {13, pickUpView(12, "puzzle13")},
      {14, pickUpView(13, "puzzle14")},
      {15, lockView("puzzle15", "puzzlein4", {take(14, "puzzle15", 2)}, {11, 12, 13})},
      {16, slotFillView("puzzle16", fillParts({5, 9, 10, 14}), {take(15, "puzzle16", 2)})},
      {17, clueView("puzzle17")},
      {18, lockView("puzzle18", "puzzle17", {take(16, "puzzle18", 2)})},
      {19, slotFillView("puzzle19", fillParts({15, 16}))},
      {20, sequenceView("puzzle20", "puzzle19", {take(17, "puzzle20", 2), take(18, "puzzle43")})},
      {21, lockView("puzzle21", "puzzlein5", {take(19, "puzzle21", 2)}, {17, 18})},
      {22, sequenceView("puzzle22", "puzzlein6", {take(20, "puzzle22", 2)}, {19})},
      {23, pickUpView(21, "puzzle23")},
      {24, sequenceView("puzzle24", "puzzlein7", {take(22, "puzzle24", 2)}, {21})},
      {25, clueView("puzzle25")},
      {26, lockView("puzzle26", "puzzle25", {take(23, "puzzle26", 2)})},
      {27, pickUpView(24, "puzzle27")},
      {28, slotFillView("puzzle28", fillParts({20, 22, 23, 24}), {take(25, "puzzle28", 2), take(26, "puzzle44")})},
      {29, sequenceView("puzzle29", "puzzlein8", {take(27, "puzzle29", 2)}, {25})},
      {30, clueView("puzzle30")},
      {31, lockView("puzzle31", "puzzle30", {take(28, "puzzle31", 2)})},
      {32, pickUpView(29, "puzzle32")},
      {33, itemUseView(29, {take(30, "puzzle33")})},
      {34, slotFillView("puzzle34", fillParts({26, 27, 28, 30}))},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {2, {{2, 3, 4, 5, 6}, "puzzle2", "puzzlein1"}},
      {3, {{8, 7, 6, 5, 4, 3, 2, 1}, "puzzle3", "puzzlein2"}},
      {5, {{1, 2, 3, 4, 5}, "puzzle5", "puzzlein3"}},
      {7, {{5, 2, 4, 1, 3}, "puzzle7", "puzzle6"}},
      {11, {{3, 2, 4, 1}, "puzzle11", "puzzle10"}},
      {15, {{2, 3, 4}, "puzzle15", "puzzlein4"}},
      {18, {{4, 5, 6, 2}, "puzzle18", "puzzle17"}},
      {21, {{6, 3, 5, 7, 1, 8}, "puzzle21", "puzzlein5"}},
      {26, {{2, 5, 3, 1}, "puzzle26", "puzzle25"}},
      {31, {{4, 4, 4, 5, 5, 5, 3, 3, 3, 2, 2, 2}, "puzzle31", "puzzle30"}},
  };
  // Buttons q1..qn, press order.
  d.sequences = {
      {20, {2, {1, 2, 1, 2, 1, 2, 1}, "puzzle20", "puzzle19"}},
      {22, {4, {2, 1, 3, 4}, "puzzle22", "puzzlein6"}},
      {24, {2, {1, 2, 1, 1, 2, 2, 1, 2, 2, 1}, "puzzle24", "puzzlein7"}},
      {29, {2, {1, 2, 2, 1, 2, 1, 1, 2}, "puzzle29", "puzzlein8"}},
  };
  // Windows 4 and 5 are absent because they are assembled from pieces in the table below. In play,
  // window 7 sets its flag on opening, while the Wiring windows need a tap on their clip first.
  d.innerWindows = {{1, InnerForm::Wiring}, {2, InnerForm::Wiring}, {3, InnerForm::Wiring},
                    {6, InnerForm::Wiring}, {7, InnerForm::Clue},   {8, InnerForm::Wiring}};
  // The clue pieces count from their pick-up on, also once used up.
  d.piecesWindows = {
      {4, {"puzzlein4", {{"i1", {"puzzle12", 1}}, {"i2", {"puzzle13", 1}}, {"i3", {"puzzle14", 1}}}}},
      {5, {"puzzlein5", {{"i1", {"puzzle20", 2}}, {"i2", {"puzzle43", 1}}}}},
  };

  // This assignment replaces the whole list, so it has to stay ahead of the rules added below.
  d.dropRules = {itemUse("zoom4", 3, "i3_hit", "zm4_mc")};
  // The items repeat those in fillParts of view 9. The two lists must stay the same, or the drops
  // and the parts shown would disagree.
  fillRules(d, "zoom9", "zm9_mc", {6, 7, 8}, "puzzle9");
  // With all four pieces placed, i5_hit, i9_hit, i10_hit and i14_hit are 1, puzzle16 becomes 1 and
  // play moves on to "zoom61".
  fillRules(d, "zoom16", "zm16_mc", {5, 9, 10, 14}, "puzzle16");
  // This view gives no item; puzzle19 is what the button sequence of view 20 waits for.
  fillRules(d, "zoom19", "zm19_mc", {15, 16}, "puzzle19");
  fillRules(d, "zoom28", "zm28_mc", {20, 22, 23, 24}, "puzzle28");
  d.dropRules.push_back(itemUse("zoom33", 29, "i29_hit", "zm33_mc"));
  // The last of these four drops leads into the second board, "zoom62".
  fillRules(d, "zoom34", "zm34_mc", {26, 27, 28, 30}, "puzzle34");
  // No used-item rule: each clue item goes with the view it clues.
  d.ruleBranches = RuleBranches::None;

  // What each scene stops showing once the work behind it is done; the
  // hotspot of zoom view 34 stays.
  d.hideRules = {
      {1, {{"puzzle1", 1}}, {"obj1", "zoom1"}},
      {1, {{"puzzle3", 2}}, {"zoom3"}},
      {1, {{"puzzle9", 2}}, {"zoom9"}},
      {1, {{"puzzle12", 1}}, {"obj11", "zoom12"}},
      {1, {{"puzzle15", 2}}, {"zoom15"}},
      {1, {{"puzzle22", 2}}, {"zoom22"}},
      {1, {{"puzzle27", 1}}, {"obj24", "zoom27"}},
      {1, {{"puzzle31", 1}}, {"zoom30"}},
      {2, {{"puzzle4", 1}}, {"zoom4"}},
      {2, {{"puzzle13", 1}}, {"obj12", "zoom13"}},
      {2, {{"puzzle16", 2}}, {"zoom16"}},
      {2, {{"puzzle18", 1}}, {"zoom17"}},
      {2, {{"puzzle18", 2}}, {"zoom18"}},
      {2, {{"puzzle21", 2}}, {"zoom21"}},
      {2, {{"puzzle26", 1}}, {"zoom25"}},
      {2, {{"puzzle28", 2}, {"puzzle44", 1}}, {"zoom28"}},
      {2, {{"puzzle32", 1}}, {"obj29", "zoom32"}},
      {3, {{"puzzle2", 2}}, {"zoom2"}},
      {3, {{"puzzle7", 1}}, {"zoom6"}},
      {3, {{"puzzle7", 2}}, {"zoom7"}},
      {3, {{"puzzle20", 1}}, {"zoom19"}},
      {3, {{"puzzle20", 2}, {"puzzle43", 1}}, {"zoom20"}},
      {3, {{"puzzle24", 2}}, {"zoom24"}},
      {3, {{"puzzle29", 2}}, {"zoom29"}},
      {4, {{"puzzle5", 2}, {"puzzle40", 1}}, {"zoom5"}},
      {4, {{"puzzle8", 1}}, {"obj8", "zoom8"}},
      {4, {{"puzzle11", 1}}, {"zoom10"}},
      {4, {{"puzzle11", 2}}, {"zoom11"}},
      {4, {{"puzzle14", 1}}, {"obj13", "zoom14"}},
      {4, {{"puzzle23", 1}}, {"obj21", "zoom23"}},
      {4, {{"puzzle26", 2}}, {"zoom26"}},
      {4, {{"puzzle31", 2}}, {"zoom31"}},
      {4, {{"puzzle33", 1}}, {"zoom33"}},
  };
  // The view clips each scene shows a copy of; 16 and 34 are the mini-game
  // entries, 34 also the level's end.
  d.sceneCopies = {{1, {3, 9, 15, 22}},
                   {2, {4, 16, 18, 21, 28}},
                   {3, {2, 7, 19, 20, 24, 29, 34}},
                   {4, {5, 11, 26, 31, 33}}};
  d.frames = {4, 48, 16};
  // The final animation of zoom view 34 plays with input on.
  MiniGameEntry last{62, "puzzle51"};
  last.inputOn = true;
  // The flags here differ from the boards' own: puzzle61 turns 1 on the winning move, puzzle50
  // only when play is back in zoom view 16, about half a second later. The same holds for puzzle62
  // and puzzle51 at view 34. The entry is copied into the table, so inputOn must be set before
  // this line.
  d.entries = {{16, {61, "puzzle50"}}, {34, last}};
  // Names the scene and the view the board belongs to; the scene agrees with backScene for view
  // 16.
  d.miniGame61 = miniGame("main2", "zoom16");
  d.miniGame62 = miniGame("main3", "zoom34");
  // Board and look come after the miniGame call, since that assignment replaces the whole entry.
  // Both are derived from the board's own tables, so a change to the nodes there carries over to
  // the art.
  d.miniGame61.board = kindsTables().artParts();
  d.miniGame61.look = kindsTables().look();
  d.miniGame62.board = treeTables().artParts();
  d.miniGame62.look = treeTables().look();
  return d;
}

// Two kinds of four tokens trade sides across twelve nodes. Tokens of a kind are interchangeable,
// which keeps the search small enough for the tests to solve the board from these tables; they
// expect 38 moves at fewest, so a change to start, goal or links can alter that count.
puzzles::TokenSlideTables Vgamecontainer29::kindsTables() {
  puzzles::TokenSlideTables t;
  // Place 0 is unused, so that the index is the node number. Nodes 1 to 4 hold kind 2, nodes 5 to
  // 8 are empty and nodes 9 to 12 hold kind 1.
  t.start = {0, 2, 2, 2, 2, 3, 3, 3, 3, 1, 1, 1, 1};  // puzz61arr1
  t.goal = {0, 1, 1, 1, 1, 3, 3, 3, 3, 2, 2, 2, 2};   // puzz61finarray
  // Nodes 5, 6, 8 and 7 form a ring in the middle. Nodes 4 and 2 join it on one side, 9 and 11 on
  // the other, and 1 and 12 are dead ends. Each link is listed from both of its ends, as 2 lists 6
  // and 6 lists 2; an edit must keep both.
  t.neighbours = {{},     {2},       {1, 3, 6}, {2, 4},  {3, 5},   {4, 6, 7}, {5, 8, 2},
                  {5, 8, 11}, {7, 9, 6}, {8, 10}, {9, 11}, {10, 12, 7}, {11}};  // puzz61adjarr
  // The value that marks an empty node in start and goal, one above the highest kind.
  t.emptyFrame = 3;
  t.useLaterForm();
  t.marks = {"Sun", "Moon"};  // as the tokens are named
  return t;
}

// Ten different tokens on fourteen nodes, leaving four empty. The tests replay a recorded list of
// moves on this board, so changing start, goal or links means recording that list again.
puzzles::TokenSlideTables Vgamecontainer29::treeTables() {
  puzzles::TokenSlideTables t;
  // Empty at the start are nodes 1, 3, 13 and 14. The recorded way opens with token 2 going from
  // node 10 to 13 and on to 14.
  t.start = {0, 11, 5, 11, 7, 8, 1, 3, 4, 9, 2, 6, 10, 11, 11};  // puzz62arr1
  // Tokens 1 to 10 each appear once here, as in start, and nodes 2, 6, 7 and 8 end empty. Losing
  // or doubling a token in either row would make the goal unreachable.
  t.goal = {0, 1, 11, 6, 3, 2, 11, 11, 11, 7, 8, 5, 4, 9, 10};   // puzz62finarray
  // A line 11-12-4-5-6-7-8-9-10-13-14 with side nodes 1 (by 5), 2 (by 7)
  // and 3 (by 9).
  t.neighbours = {{},     {5},    {7},     {9},     {5, 12},  {1, 4, 6}, {5, 7}, {2, 6, 8},
                  {7, 9}, {8, 3, 10}, {9, 13}, {12}, {11, 4}, {10, 14}, {13}};  // puzz62adjarr
  // Has to lie outside the token numbers 1 to 10, because start and goal mix tokens and empty
  // nodes in one row.
  t.emptyFrame = 11;
  t.useLaterForm();
  t.marks = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};  // as the tokens are named
  return t;
}

}  // namespace levels
