// Level 25's tables: items, inspect list, back scenes, view forms, locks,
// sequences, inner windows, drop rules, scene tables and the two boards.
#include "levels/level25/vgamecontainer25.h"

namespace levels {

using namespace level_runtime;

// Builds the whole level description in one local LevelData and returns it by value, keeping
// nothing between calls. The tables refer to each other by number and by flag name: a take() in
// one view raises a flag that a lock, a window or a hide rule tests elsewhere, so a renamed flag
// has to change in each table that spells it. The drop rules are order-sensitive while they are
// built, because one step patches the last four entries. The two board descriptions come from
// ringTables() and sideTables().
LevelData Vgamecontainer25::tables() {
  LevelData d;
  d.number = 25;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=25&game=brackenfold";
  // Indexed by item number, so the empty first entry keeps item 1 at index 1 and the Book at 41.
  // Number 2 holds a single space and no take() below hands it out, but removing it would shift
  // the name of each later item.
  d.strInventoryObject = {"",
                          "Symbol",          " ",          "Symbol",          "Symbol",       "Stick",
                          "Symbol",          "Clue",       "Box",             "Puzzle Piece", "Box",
                          "Puzzle Piece",    "Puzzle Piece", "Bone",          "CluePaper Piece", "Brush",
                          "Eyeball",         "Eyeball",    "Bone",            "Clue",         "Chisel",
                          "Bone",            "Bone",       "Puzzle Piece",    "Puzzle Piece", "Puzzle Piece",
                          "Knife",           "Puzzle Piece", "Key",           "Scissor",      "Puzzle Piece",
                          "Symbol",          "CluePaper Piece", "Symbol",     "CluePaper",    "Symbol",
                          "Symbol",          "CluePaper",  "Puzzle Piece",    "Puzzle Piece", "Bag",
                          "Book"};
  // Pairs of item and inner window: looking at item 37 leads to window 1. Items 32 and 14 share
  // window 8, since they are the two halves that window joins.
  d.inspect = {{37, 1}, {8, 2}, {7, 3}, {10, 4}, {19, 5}, {40, 6}, {41, 7}, {32, 8}, {14, 8}, {34, 9}};
  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 3, 4, 6, 7, 8, 10, 16, 28, 43}},
      {"main2", {2, 5, 9, 11, 12, 13, 14, 15, 18, 21, 34, 40}},
      {"main3", {17, 19, 20, 22, 23, 24, 25, 26, 30, 42}},
      {"main4", {27, 29, 31, 32, 33, 35, 36, 37, 38, 39, 41}}};
  // Turns the scene lists round into one entry per view, for example zoom14 to main2. The lists
  // hold 10, 12, 10 and 11 numbers, which covers views 1 to 43 once each; a number listed twice
  // would end up with the later scene.
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // Progress runs through flag values: the hide rules drop zoom1 when puzzle2 is 1 and zoom2 when
  // it is 2, the value given to view 2's take(). A view with two items gives the second a flag of
  // its own, such as puzzle44 on view 14, and its hide rule tests both. For lock and sequence
  // views the two flag names are repeated in d.locks and d.sequences and must match there. View 43
  // raises puzzle48, not a flag with its own number.
  d.views = {
      {1, clueView("puzzle1")},
      {2, lockView("puzzle2", "puzzle1", {take(1, "puzzle2", 2)})},
      {3, itemUseView(1)},
      {4, lockView("puzzle4", "i1_hit", {take(3, "puzzle4", 2)})},
      {5, tapView("puzzle5", {take(4, "puzzle5", 2)})},
      {6, pickUpView(5, "puzzle6")},
      {7, itemUseView(5, {take(6, "puzzle7")})},
      {8, slotFillView("puzzle8", fillParts({3, 4, 6}), {take(11, "puzzle8", 2)})},
      {9, lockView("puzzle9", "puzzle42", {take(12, "puzzle9", 2)})},
      {10, sequenceView("puzzle10", "puzzlein1", {take(8, "puzzle10", 2)}, {37})},
      {11, lockView("puzzle11", "puzzle48", {take(9, "puzzle11", 2)})},
      {12, pickUpView(7, "puzzle12")},
      {13, lockView("puzzle13", "puzzlein3", {take(10, "puzzle13", 2)}, {7})},
      {14, slotFillView("puzzle14", fillParts({39, 38, 11, 9, 12}), {take(13, "puzzle14", 2), take(14, "puzzle44")})},
      {15, tapView("puzzle15", {take(15, "puzzle15", 2)})},
      {16, itemUseView(15)},
      {17, lockView("puzzle17", "i15_hit", {take(16, "puzzle17", 2)})},
      {18, clueView("puzzle18")},
      {19, sequenceView("puzzle19", "puzzle18", {take(17, "puzzle19", 2)})},
      {20, slotFillView("puzzle20", fillParts({16, 17}), {take(18, "puzzle20", 2), take(34, "puzzle49")})},
      {21, tapView("puzzle21", {take(19, "puzzle21", 2)})},
      {22, sequenceView("puzzle22", "puzzlein5", {take(20, "puzzle22", 2), take(21, "puzzle45")}, {19})},
      {23, itemUseView(20, {take(22, "puzzle23")})},
      {24, slotFillView("puzzle24", {{"i1", "i13_hit1"}, {"i2", "i18_hit"}, {"i3", "i21_hit"}, {"i4", "i22_hit"}},
                        {take(23, "puzzle24", 2)})},
      {25, clueView("puzzle25")},
      {26, lockView("puzzle26", "puzzle25", {take(24, "puzzle26", 2)})},
      {27, tapView("puzzle27")},
      {28, sequenceView("puzzle28", "puzzlein9", {take(25, "puzzle28", 2), take(26, "puzzle46")}, {34})},
      {29, itemUseView(26)},
      {30, sequenceView("puzzle30", "i26_hit", {take(27, "puzzle30", 2)})},
      {31, clueView("puzzle31")},
      {32, sequenceView("puzzle32", "puzzle31", {take(28, "puzzle32", 2)})},
      {33, itemUseView(28, {take(29, "puzzle33")})},
      {34, sequenceView("puzzle34", "puzzlein7", {take(30, "puzzle34", 2)}, {41})},
      {35, slotFillView("puzzle35", fillParts({23, 27, 25, 24, 30}), {take(31, "puzzle35", 2), take(32, "puzzle47")})},
      // The lock uses both paper pieces up as it opens.
      {36, lockView("puzzle36", "puzzlein8", {take(33, "puzzle36", 2)}, {14, 32})},
      {37, sequenceView("puzzle37", "puzzle27", {take(35, "puzzle37", 2)})},
      {38, tapView("puzzle38", {take(36, "puzzle38", 2)})},
      {39, slotFillView("puzzle39", fillParts({31, 33, 35, 36}))},
      {40, pickUpView(37, "puzzle40")},
      {41, pickUpView(40, "puzzle41")},
      {42, clueView("puzzle42")},
      {43, clueView("puzzle48")},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {2, {{5, 3, 7, 4, 8, 1}, "puzzle2", "puzzle1"}},     {4, {{1, 5, 2, 3, 4, 6}, "puzzle4", "i1_hit"}},
      {9, {{2, 3, 3, 2, 3, 2, 3}, "puzzle9", "puzzle42"}}, {11, {{5, 1, 2, 4, 3}, "puzzle11", "puzzle48"}},
      {13, {{4, 5}, "puzzle13", "puzzlein3"}},             {17, {{7, 1, 5, 3}, "puzzle17", "i15_hit"}},
      {26, {{3, 5, 1, 2}, "puzzle26", "puzzle25"}},        {36, {{5}, "puzzle36", "puzzlein8"}},
  };
  // Buttons q1..qn, press order.
  d.sequences = {
      {10, {2, {1, 2, 1, 1, 2, 1, 2, 2, 2}, "puzzle10", "puzzlein1"}},
      {19, {9, {1, 5, 7, 8, 9, 6, 3, 2}, "puzzle19", "puzzle18"}},
      {22, {5, {5, 4, 2, 3, 1}, "puzzle22", "puzzlein5"}},
      {28, {2, {2, 1, 2, 2, 1, 2, 1, 2, 1, 1}, "puzzle28", "puzzlein9"}},
      {30, {6, {1, 2, 3, 4, 5, 6}, "puzzle30", "i26_hit"}},
      {32, {6, {3, 5, 1, 4, 2, 6}, "puzzle32", "puzzle31"}},
      {34, {2, {1, 2, 1, 1, 2, 1, 2, 1, 2}, "puzzle34", "puzzlein7"}},
      {37, {2, {1, 2, 1, 1, 1, 2, 2, 1, 2, 1, 1}, "puzzle37", "puzzle27"}},
  };
  // Views 14 and 35 lead to boards 61 and 62. The miniGame() calls further down name the same two
  // views, so moving a board means changing both places.
  d.entries = {{14, {61, "puzzle51"}}, {35, {62, "puzzle52"}}};

  // Windows 6 and 8 are absent here because they get their descriptions from combineWindows and
  // piecesWindows instead.
  d.innerWindows = {{1, InnerForm::Clue},   {2, InnerForm::Wiring}, {3, InnerForm::Clue}, {4, InnerForm::Wiring},
                    {5, InnerForm::Clue},   {7, InnerForm::Wiring}, {9, InnerForm::Wiring}};
  // The two boxes open, then hand out their piece.
  d.windowItems = {{2, take(38, "puzzlein2", 2)}, {4, take(39, "puzzlein4", 2)}};
  // The Scissor cuts the Bag open; the Book lies inside.
  d.combineWindows = {{6, {"i29_hit", take(41, "puzzlein6")}}};
  // Each half shows by the flag raised when its item is taken: i1 goes with item 32 from view 35
  // (puzzle47), i2 with item 14 from view 14 (puzzle44). The window's own flag, puzzlein8, is what
  // the lock of view 36 asks for.
  d.piecesWindows = {{8, {"puzzlein8", {{"i1", {"puzzle47", 1}}, {"i2", {"puzzle44", 1}}}}}};

  // Item 1 sets its mark on zoom view 3's clip and rests there, input on.
  d.dropRules = {stopAt(itemUse("zoom3", 1, "i1_hit", "zm3_mc"), 2), itemUse("zoom7", 5, "i5_hit", "zm7_mc")};
  // Appends one rule per listed item. The numbers repeat those given to fillParts() for the same
  // view, and the two lists have to stay equal.
  fillRules(d, "zoom8", "zm8_mc", {3, 4, 6}, "puzzle8");
  fillRules(d, "zoom14", "zm14_mc", {39, 38, 11, 9, 12}, "puzzle14");
  // The flag raised here, i15_hit, is the condition of view 17's lock, so the Brush has to be used
  // before that lock can count.
  d.dropRules.push_back(itemUse("zoom16", 15, "i15_hit", "zm16_mc"));
  fillRules(d, "zoom20", "zm20_mc", {16, 17}, "puzzle20");
  d.dropRules.push_back(itemUse("zoom23", 20, "i20_hit", "zm23_mc"));
  // Must stay the last addition before the loop below, which finds these four rules by counting
  // back from the end of the list.
  fillRules(d, "zoom24", "zm24_mc", {13, 18, 21, 22}, "puzzle24");
  // Item 13 keeps a flag of its own on the bone rack.
  for (size_t k = d.dropRules.size() - 4; k < d.dropRules.size(); ++k) {
    // A reference, so that the renames land in the stored rule and not in a copy.
    DropRule& r = d.dropRules[k];
    // View 24 names i13_hit1 for its first slot, so the rule has to raise that same name. The
    // rules of items 18, 21 and 22 keep their hit flags.
    if (r.hitFlag == "i13_hit") r.hitFlag = "i13_hit1";
    // The set is patched in all four rules, not just in item 13's. A rule for item 18 that still
    // listed i13_hit would wait for a flag that no rule raises.
    for (std::string& f : r.fillSet)
      if (f == "i13_hit") f = "i13_hit1";
  }
  // Raises i26_hit, which the button sequence of view 30 needs.
  d.dropRules.push_back(itemUse("zoom29", 26, "i26_hit", "zm29_mc"));
  d.dropRules.push_back(itemUse("zoom33", 28, "i28_hit", "zm33_mc"));
  // The target is an inner window, not a zoom view, and i29_hit is the flag combineWindows tests
  // for window 6.
  d.dropRules.push_back(itemUse("iner6", 29, "i29_hit", "in6_mc"));
  fillRules(d, "zoom35", "zm35_mc", {23, 27, 25, 24, 30}, "puzzle35");
  fillRules(d, "zoom39", "zm39_mc", {31, 33, 35, 36}, "puzzle39");
  // The boxes and the Bag go once their content is taken.
  d.usedItemRule = {{{{"puzzlein2", 2}}, {8}}, {{{"puzzlein4", 2}}, {10}}, {{{"puzzlein6", 1}}, {40}}};
  d.closeSoundsTwice = false;

  // What each scene stops showing once the work behind it is done; the
  // hotspot of zoom view 39 stays.
  d.hideRules = {
      {1, {{"puzzle2", 1}}, {"zoom1"}},
      {1, {{"puzzle4", 1}}, {"zoom3"}},
      {1, {{"puzzle4", 2}}, {"zoom4"}},
      {1, {{"puzzle6", 1}}, {"zoom6", "obj5"}},
      {1, {{"puzzle7", 1}}, {"zoom7"}},
      {1, {{"puzzle8", 2}}, {"zoom8"}},
      {1, {{"puzzle10", 2}}, {"zoom10"}},
      {1, {{"puzzle17", 1}}, {"zoom16"}},
      {1, {{"puzzle28", 2}, {"puzzle46", 1}}, {"zoom28"}},
      {1, {{"puzzle11", 1}}, {"zoom43"}},
      {2, {{"puzzle2", 2}}, {"zoom2"}},
      {2, {{"puzzle5", 2}}, {"zoom5"}},
      {2, {{"puzzle9", 2}}, {"zoom9"}},
      {2, {{"puzzle11", 2}}, {"zoom11"}},
      {2, {{"puzzle12", 1}}, {"zoom12", "obj7"}},
      {2, {{"puzzle13", 2}}, {"zoom13"}},
      {2, {{"puzzle14", 2}, {"puzzle44", 1}}, {"zoom14"}},
      {2, {{"puzzle15", 2}}, {"zoom15"}},
      {2, {{"puzzle19", 1}}, {"zoom18"}},
      {2, {{"puzzle21", 2}}, {"zoom21"}},
      {2, {{"puzzle34", 2}}, {"zoom34"}},
      {2, {{"puzzle40", 1}}, {"zoom40", "obj37"}},
      {3, {{"puzzle17", 2}}, {"zoom17"}},
      {3, {{"puzzle19", 2}}, {"zoom19"}},
      {3, {{"puzzle20", 2}, {"puzzle49", 1}}, {"zoom20"}},
      {3, {{"puzzle22", 2}, {"puzzle45", 1}}, {"zoom22"}},
      {3, {{"puzzle23", 1}}, {"zoom23"}},
      {3, {{"puzzle24", 2}}, {"zoom24"}},
      {3, {{"puzzle26", 1}}, {"zoom25"}},
      {3, {{"puzzle26", 2}}, {"zoom26"}},
      {3, {{"puzzle30", 2}}, {"zoom30"}},
      {3, {{"puzzle9", 1}}, {"zoom42"}},
      {4, {{"puzzle37", 1}}, {"zoom27"}},
      {4, {{"puzzle30", 1}}, {"zoom29"}},
      {4, {{"puzzle32", 1}}, {"zoom31"}},
      {4, {{"puzzle32", 2}}, {"zoom32"}},
      {4, {{"puzzle33", 1}}, {"zoom33"}},
      {4, {{"puzzle35", 2}, {"puzzle47", 1}}, {"zoom35"}},
      {4, {{"puzzle36", 2}}, {"zoom36"}},
      {4, {{"puzzle37", 2}}, {"zoom37"}},
      {4, {{"puzzle38", 2}}, {"zoom38"}},
      {4, {{"puzzle41", 1}}, {"zoom41", "obj40"}},
  };
  // The view clips each scene shows a copy of; 14 and 35 are the mini-game
  // entries, 39 the level's end.
  d.sceneCopies = {{1, {3, 4, 7, 8, 10, 16, 28}},
                   {2, {2, 5, 9, 11, 13, 14, 15, 21, 34}},
                   {3, {17, 19, 20, 22, 23, 24, 26, 30}},
                   {4, {27, 29, 32, 33, 35, 36, 37, 38, 39}}};
  // Four scenes, 43 zoom views and 9 inner windows, the highest numbers used in the tables above;
  // keep them in step when a view or window is added.
  d.frames = {4, 43, 9};
  // The scene has to agree with backScene, which puts zoom14 on main2 and zoom35 on main4. Both
  // assignments replace the whole struct, so the board and look are filled in only afterwards.
  d.miniGame61 = miniGame("main2", "zoom14");
  d.miniGame62 = miniGame("main4", "zoom35");
  d.miniGame61.board = ringTables().artParts();
  d.miniGame61.look = ringTables().look();
  d.miniGame62.board = sideTables().artParts();
  // Replaces the whole look, so the tag position below has to be set after it or it would be lost.
  d.miniGame62.look = sideTables().look();
  // Under the empty centre the middle ring's tag would read as the centre's.
  d.miniGame62.look.markAt = {{"i11", {36, -15}}};
  return d;
}

// Twenty nodes, with index 0 a placeholder in each array so that node numbers index directly.
// Tokens 4 and 1 trade rings, as do 3 and 2: ring 1 to 4 starts with 4s and must end with 1s.
// Links are written at both ends, as with 17 under 4 and 8 and {4, 8} under 17. A token on node 1
// reaches the second ring by 2, 4, 17 and 8.
puzzles::TokenSlideTables Vgamecontainer25::ringTables() {
  puzzles::TokenSlideTables t;
  t.start = {0, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 5, 5, 5, 5};  // puzz61arr1
  t.goal = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};   // puzz61z1finarray
  // Rings 1-2-4-3, 5-6-7-8, 9-10-11-12 and 13-14-15-16; their gates 4, 8,
  // 12 and 13 meet through the link nodes 17 to 20.
  t.neighbours = {{},           {2, 3},   {1, 4},   {1, 4},       {2, 3, 17, 20}, {6, 8},   {5, 7},
                  {6, 8},       {5, 7, 17, 18}, {10, 12}, {9, 11}, {12, 10},     {9, 11, 19, 20},
                  {14, 16, 18, 19}, {13, 15}, {14, 16}, {15, 13}, {4, 8},       {8, 13},  {12, 13},
                  {12, 4}};  // puzz61adjarr
  // Frame 5 stands for no token. It fills link nodes 17 to 20 in both start and goal, so the 16
  // tokens have four free nodes to move through and must leave them free again at the end.
  t.emptyFrame = 5;
  t.marks = {"Sun", "Moon", "Star", "Leaf"};
  t.useLaterForm();
  return t;
}

// Seventeen nodes, numbered from 1 as on the ring board: the 2s on nodes 1 to 7 and the 1s on
// nodes 8 to 14 change sides. A token on node 1 can cross by 3, 15, 9 and 8. End nodes such as 1,
// 5 and 8 have a single neighbour, so a token there is stuck while that neighbour is occupied.
// Links are again listed from both ends.
puzzles::TokenSlideTables Vgamecontainer25::sideTables() {
  puzzles::TokenSlideTables t;
  t.start = {0, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3};  // puzz62arr1
  t.goal = {0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3};   // puzz62z1finarray
  // Chains 3-4-6 and 9-11-12 with their end nodes; 15, 16 and 17 link them.
  t.neighbours = {{},   {3},  {4},  {1, 15, 4, 16}, {2, 3, 5, 6},  {4},     {4, 16, 7, 17}, {6},
                  {9},  {15, 8, 16, 11}, {11}, {9, 10, 12, 13}, {16, 11, 17, 14}, {11}, {12},
                  {3, 9}, {3, 9, 6, 12}, {6, 12}};  // puzz62adjarr
  // With just two kinds of token the empty frame is 3 here, not 5. It marks nodes 15, 16 and 17,
  // the only free nodes for 14 tokens, and the goal wants them free again.
  t.emptyFrame = 3;
  t.marks = {"Red", "Blue"};
  t.useLaterForm();
  return t;
}

}  // namespace levels
