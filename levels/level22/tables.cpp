// Level 22's tables: items, inspect list, back scenes, view forms, locks,
// sequences, the joint clue, inner windows, drop rules, scene tables and the
// two boards.
#include "levels/level22/vgamecontainer22.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

namespace {

// The view's one item and its flag are all there is to it: once the flag is set, a hide rule takes
// away the hotspot and the item's picture.
ViewSpec pick(int item, const char* flag) { return pickUpView({take(item, flag)}); }
// The prerequisite is the field that must be set before the right answer counts. The ids in used
// are the papers that led to it: view 8 waits for puzzlein3 and uses up item 7, the one that opens
// window 3. The dial answer itself stands in d.locks under the same view number.
ViewSpec lock(const char* flag, const char* prerequisite, std::vector<ItemInside> items, std::vector<int> used = {}) {
  return view(Form::Lock, flag, prerequisite, std::move(items), std::move(used));
}
// Takes the same arguments as lock, but the press order stands in d.sequences. Flag and
// prerequisite are written in both places and have to agree.
ViewSpec presses(const char* flag, const char* prerequisite, std::vector<ItemInside> items,
                 std::vector<int> used = {}) {
  return view(Form::Sequence, flag, prerequisite, std::move(items), std::move(used));
}
// The flag is the field the drop sets, not a puzzle flag: view 4 waits for i38_hit, which its
// itemUse rule names too. There is no prerequisite, since holding the item is the condition.
ViewSpec use(const char* hit, std::vector<ItemInside> items) { return view(Form::ItemUse, hit, "", std::move(items)); }
ViewSpec tap(const char* flag, std::vector<ItemInside> items) { return view(Form::Tap, flag, "", std::move(items)); }
// The same ids stand again, in the same order, in the fillRules call for the view; change both
// together.
ViewSpec fill(const char* flag, std::initializer_list<int> items, std::vector<ItemInside> given) {
  return slotFillView(flag, fillParts(items), std::move(given));
}

}  // namespace

// The tables meet only through field names and item numbers, so a renamed flag must be changed
// wherever it occurs. Take view 2: seeing view 1 sets puzzle1, which lets the lock accept 4, 3, 2,
// 5 and set puzzle2 to 1; taking item 1 raises it to 2, and item 2 sets puzzle38. Hide rules hold
// from their value upwards, so zoom1 goes at 1 and stays gone at 2, while zoom2 goes only once
// both items are out.
LevelData Vgamecontainer22::tables() {
  LevelData d;
  d.number = 22;
  d.WalkThrough_url = "https://games.brackenfold.example/walkthrough.php?id=22&game=brackenfold";
  // The position is the item's id, and the empty first entry makes ids start at 1. Equal names are
  // still separate items: the five Candy entries are 2, 5, 8, 12 and 40, all wanted by view 14.
  // Inserting a name in the middle would shift each later id used in the tables below.
  d.strInventoryObject = {"",
                          "Hammer Head", "Candy", "Hammer Handle", "Box", "Candy", "Skull", "Clue", "Candy",
                          "Stick", "CluePaper Piece", "CluePaper Piece", "Candy", "Scissor", "Puzzle Piece",
                          "Rugby Ball", "key", "Puzzle Piece", "Shovel", "Clue", "Puzzle Piece", "Puzzle Piece",
                          "CrowBar", "Diamond", "Diamond", "Clue", "Lever", "Clue", "Tusk", "Tusk", "Clue",
                          "Puzzle Piece", "Puzzle Piece", "Puzzle Piece", "Puzzle Piece", "Symbol", "Symbol",
                          "Clue", "Hammer", "Clue", "Candy"};
  // Pairs an item with the inner window it opens. Items 10 and 11 share window 4, so either piece
  // of the paper leads to the same picture.
  d.inspect = {{4, 1},  {39, 2}, {7, 3}, {10, 4}, {11, 4}, {37, 5},
               {19, 6}, {25, 7}, {27, 8}, {30, 9}, {1, 10}, {15, 11}};
  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 3, 11, 12, 15, 22, 26, 34, 36}},
      {"main2", {6, 13, 14, 16, 23, 24, 32}},
      {"main3", {4, 7, 8, 18, 19, 20, 25, 28, 29, 33, 35}},
      {"main4", {2, 5, 9, 10, 17, 21, 27, 30, 31, 37}}};
  // Turns the lists into entries such as zoom12 to main1. Views 1 to 37 stand in exactly one list
  // each; a number listed twice would silently keep the later scene.
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // Where a view gives two items, the first raises the view's own flag to 2 and the second has a
  // flag of its own, from puzzle38 to puzzle43. They can therefore be taken in either order, and
  // the scene's hide rule asks for both.
  d.views = {
      {1, clueView("puzzle1")},
      {2, lock("puzzle2", "puzzle1", {take(1, "puzzle2", 2), take(2, "puzzle38")})},
      {3, pick(3, "puzzle3")},
      {4, use("i38_hit", {take(4, "puzzle4")})},
      {5, presses("puzzle5", "puzzlein2", {take(5, "puzzle5", 2)}, {39})},
      {6, pick(6, "puzzle6")},
      {7, use("i6_hit", {take(7, "puzzle7")})},
      {8, lock("puzzle8", "puzzlein3", {take(8, "puzzle8", 2)}, {7})},
      {9, pick(9, "puzzle9")},
      {10, use("i9_hit", {take(10, "puzzle10")})},
      {11, clueView("puzzle11")},
      {12, presses("puzzle12", "puzzle11", {take(11, "puzzle12", 2), take(40, "puzzle39")})},
      {13, presses("puzzle13", "puzzlein4", {take(12, "puzzle13", 2)}, {10, 11})},
      {14, fill("puzzle14", {2, 5, 8, 12, 40}, {take(13, "puzzle14", 2), take(14, "puzzle40")})},
      {15, pick(15, "puzzle15")},
      {16, presses("puzzle16", "puzzlein5", {take(16, "puzzle16", 2), take(17, "puzzle41")}, {37})},
      {17, use("i16_hit", {take(18, "puzzle17")})},
      {18, use("i18_hit", {take(19, "puzzle18")})},
      {19, clueView("puzzle19")},
      // The hint shows from the entry after the joint clue formed.
      {20, lock("puzzle20", "puzzle63", {take(20, "puzzle20", 2)}, {19})},
      {21, tap("puzzle21", {take(21, "puzzle21", 2)})},
      {22, fill("puzzle22", {14, 17, 20, 21}, {take(22, "puzzle22", 2), take(23, "puzzle42")})},
      {23, use("i22_hit", {take(24, "puzzle23")})},
      {24, fill("puzzle24", {23, 24}, {take(25, "puzzle24", 2)})},
      {25, presses("puzzle25", "puzzlein7", {take(26, "puzzle25", 2)}, {25})},
      {26, use("i26_hit", {take(27, "puzzle26")})},
      {27, lock("puzzle27", "puzzlein8", {take(28, "puzzle27", 2)}, {27})},
      {28, tap("puzzle28", {take(29, "puzzle28", 2)})},
      {29, fill("puzzle29", {28, 29}, {take(30, "puzzle29", 2)})},
      {30, lock("puzzle30", "puzzlein9", {take(31, "puzzle30", 2)}, {30})},
      {31, clueView("puzzle31")},
      {32, presses("puzzle32", "puzzle31", {take(32, "puzzle32", 2)})},
      {33, clueView("puzzle33")},
      {34, lock("puzzle34", "puzzle33", {take(33, "puzzle34", 2)})},
      {35, pick(34, "puzzle35")},
      {36, fill("puzzle36", {32, 31, 34, 33}, {take(35, "puzzle36", 2), take(36, "puzzle43")})},
      // The two Symbols: its clip's end is the level end.
      {37, fill("puzzle37", {35, 36}, {})},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {2, {{4, 3, 2, 5}, "puzzle2", "puzzle1"}},
      {8, {{3, 1, 2, 4}, "puzzle8", "puzzlein3"}},
      {20, {{2, 5, 3, 4}, "puzzle20", "puzzle63"}},
      {27, {{2, 4, 6, 8}, "puzzle27", "puzzlein8"}},
      {30, {{2, 3, 4, 1}, "puzzle30", "puzzlein9"}},
      {34, {{1, 2, 1, 2, 1, 4, 3, 4, 3}, "puzzle34", "puzzle33"}},
  };
  // Buttons q1.. of each view, press order.
  d.sequences = {
      {5, {2, {1, 2, 1, 1, 2, 1, 2, 2}, "puzzle5", "puzzlein2", 300}},
      {12, {8, {7, 5, 8, 4, 6, 2, 3, 1}, "puzzle12", "puzzle11", 300}},
      {13, {2, {1, 2, 2, 1, 1, 1, 2, 2}, "puzzle13", "puzzlein4", 300}},
      {16, {2, {1, 2, 1, 1, 2}, "puzzle16", "puzzlein5", 300}},
      {25, {4, {1, 2, 3, 2, 4, 3, 2}, "puzzle25", "puzzlein7", 300}},
      {32, {12, {1, 2, 3, 6, 9, 12, 11, 10, 7, 4, 5, 8}, "puzzle32", "puzzle31", 300}},
  };
  // The Clue of window 6 tapped open and zoom view 19 seen.
  d.jointClues = {{20, {"puzzle63", {{"puzzlein6", 1}, {"puzzle19", 1}}}}};

  // Window 1 is tapped open and then holds the Clue (the level's own handler).
  d.innerWindows = {{1, InnerForm::Wiring}, {2, InnerForm::Wiring}, {3, InnerForm::Clue},
                    {5, InnerForm::Clue},   {6, InnerForm::Wiring}, {7, InnerForm::Wiring},
                    {8, InnerForm::Wiring}, {9, InnerForm::Wiring}};
  // Piece i1 asks for puzzle12 at 2 because 1 only means the presses were right while item 11
  // still lies in the view; i2 needs just 1, since taking item 10 is what sets puzzle10. With both
  // pieces there puzzlein4 is set, which view 13 waits for.
  d.piecesWindows = {{4, {"puzzlein4", {{"i1", {"puzzle12", 2}}, {"i2", {"puzzle10", 1}}}}}};
  // Item 3 dropped in window 10 sets i3_hit, after which item 38 can be taken under puzzlein10;
  // window 11 does the same with item 13 and gives item 37.
  d.combineWindows = {{10, {"i3_hit", take(38, "puzzlein10")}}, {11, {"i13_hit", take(37, "puzzlein11")}}};

  // This assignment replaces the whole list, so it has to come before the rules added below.
  d.dropRules = {itemUse("zoom4", 38, "i38_hit", "zm4_mc"),  itemUse("zoom7", 6, "i6_hit", "zm7_mc"),
                 itemUse("zoom10", 9, "i9_hit", "zm10_mc")};
  fillRules(d, "zoom14", "zm14_mc", {2, 5, 8, 12, 40}, "puzzle14");
  d.dropRules.push_back(itemUse("zoom17", 16, "i16_hit", "zm17_mc"));
  d.dropRules.push_back(itemUse("zoom18", 18, "i18_hit", "zm18_mc"));
  fillRules(d, "zoom22", "zm22_mc", {14, 17, 20, 21}, "puzzle22");
  d.dropRules.push_back(itemUse("zoom23", 22, "i22_hit", "zm23_mc"));
  fillRules(d, "zoom24", "zm24_mc", {23, 24}, "puzzle24");
  d.dropRules.push_back(itemUse("zoom26", 26, "i26_hit", "zm26_mc"));
  fillRules(d, "zoom29", "zm29_mc", {28, 29}, "puzzle29");
  fillRules(d, "zoom36", "zm36_mc", {32, 31, 34, 33}, "puzzle36");
  fillRules(d, "zoom37", "zm37_mc", {35, 36}, "puzzle37");
  // These two act in inner windows, hence the iner labels and in clips. Their hit fields are the
  // ones d.combineWindows waits for.
  d.dropRules.push_back(itemUse("iner10", 3, "i3_hit", "in10_mc"));
  d.dropRules.push_back(itemUse("iner11", 13, "i13_hit", "in11_mc"));
  // The Box once its Clue is out; the Hammer's two halves once it is whole;
  // the Rugby Ball once its Clue is cut out.
  d.usedItemRule = {{{{"puzzlein1", 2}}, {4}}, {{{"puzzlein10", 1}}, {1, 3}}, {{{"puzzlein11", 1}}, {15}}};

  // What each scene stops showing once the work behind it is done.
  d.hideRules = {
      {1, {{"puzzle2", 1}}, {"zoom1"}},
      {1, {{"puzzle3", 1}}, {"zoom3", "obj3"}},
      {1, {{"puzzle12", 1}}, {"zoom11"}},
      {1, {{"puzzle12", 2}, {"puzzle39", 1}}, {"zoom12"}},
      {1, {{"puzzle15", 1}}, {"zoom15", "obj15"}},
      {1, {{"puzzle22", 2}, {"puzzle42", 1}}, {"zoom22"}},
      {1, {{"puzzle26", 1}}, {"zoom26"}},
      {1, {{"puzzle34", 2}}, {"zoom34"}},
      {1, {{"puzzle36", 2}, {"puzzle43", 1}}, {"zoom36"}},
      {2, {{"puzzle6", 1}}, {"zoom6", "obj6"}},
      {2, {{"puzzle13", 2}}, {"zoom13"}},
      {2, {{"puzzle14", 2}, {"puzzle40", 1}}, {"zoom14"}},
      {2, {{"puzzle16", 2}, {"puzzle41", 1}}, {"zoom16"}},
      {2, {{"puzzle23", 1}}, {"zoom23"}},
      {2, {{"puzzle24", 2}}, {"zoom24"}},
      {2, {{"puzzle32", 2}}, {"zoom32"}},
      {3, {{"puzzle4", 1}}, {"zoom4"}},
      {3, {{"puzzle7", 1}}, {"zoom7"}},
      {3, {{"puzzle8", 2}}, {"zoom8"}},
      {3, {{"puzzle18", 1}}, {"zoom18"}},
      {3, {{"puzzle20", 1}}, {"zoom19"}},
      {3, {{"puzzle20", 2}}, {"zoom20"}},
      {3, {{"puzzle25", 2}}, {"zoom25"}},
      {3, {{"puzzle28", 2}}, {"zoom28"}},
      {3, {{"puzzle29", 2}}, {"zoom29"}},
      {3, {{"puzzle34", 1}}, {"zoom33"}},
      {3, {{"puzzle35", 1}}, {"zoom35", "obj34"}},
      {4, {{"puzzle2", 2}, {"puzzle38", 1}}, {"zoom2"}},
      {4, {{"puzzle5", 2}}, {"zoom5"}},
      {4, {{"puzzle9", 1}}, {"zoom9", "obj9"}},
      {4, {{"puzzle10", 1}}, {"zoom10"}},
      {4, {{"puzzle17", 1}}, {"zoom17"}},
      {4, {{"puzzle21", 2}}, {"zoom21"}},
      {4, {{"puzzle27", 2}}, {"zoom27"}},
      {4, {{"puzzle30", 2}}, {"zoom30"}},
      {4, {{"puzzle32", 1}}, {"zoom31"}},
  };
  // The view clips each scene shows a copy of; 22 and 36 are the mini-game
  // entries, 37 the level end.
  d.sceneCopies = {{1, {12, 22, 26, 34, 36}},
                   {2, {13, 14, 16, 23, 24, 32}},
                   {3, {4, 7, 8, 18, 20, 25, 28, 29}},
                   {4, {2, 5, 10, 17, 21, 27, 30, 37}}};
  d.frames = {4, 37, 11};
  // Keyed by the view that leads into the board: 22 to board 61, 36 to board 62. The miniGame
  // calls below name the same views, so both places change together.
  d.entries = {{22, {61, "puzzle51"}}, {36, {62, "puzzle52"}}};
  d.miniGame61 = miniGame("main1", "zoom22");
  d.miniGame62 = miniGame("main1", "zoom36");
  // Art and look are asked of the board's own tables, so a cell or mark changed there needs no
  // second edit here.
  d.miniGame61.board = tokenRingTables().artParts();
  d.miniGame61.look = tokenRingTables().look();
  d.miniGame62.board = gapSlideTables().artParts();
  // The whole look is assigned first; the mark and tag positions set below would be lost if they
  // came before it.
  d.miniGame62.look = gapSlideTables().look();
  // Out of the ring's bend, not by the next cell in.
  d.miniGame62.look.markAt = {{"i1", {-26, 22}}, {"i2", {-26, -22}}};
  // The centre's tag, where its gap ends: up and left of it, clear of its
  // spokes and of its neighbours' tags.
  d.miniGame62.look.tagX = -18;
  d.miniGame62.look.tagY = -29;
  return d;
}

// Ten tokens on a closed ring with two pockets beside it. The first two rings list the same ten
// cells in opposite directions, which makes them opposite turns; the third has only two cells, so
// one turn swaps the pockets. Index 0 of the cell lists is a filler, as cells count from 1.
puzzles::TokenRingTables Vgamecontainer22::tokenRingTables() {
  puzzles::TokenRingTables t;
  // A reference into t, so what is set through s is part of the returned tables.
  puzzles::TokenSlideTables& s = t.slide;
  // The ring is dealt backwards: cell 1 holds token 10 and cell 10 holds token 1. Both pockets are
  // empty, and only cells 1 and 6 touch one.
  s.start = {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 11, 11};  // puzz61arr1
  // Each token ends in the cell of its own number with the pockets empty again. Turning the ring
  // keeps the tokens' order around it, and the goal is the reverse order, so turns alone cannot
  // solve it and the pockets must be used.
  s.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11};   // puzz61z1finarray
  // puzz61adjarr: the ring 1..10 closed on itself, pocket 11 by cell 1, pocket 12 by cell 6.
  s.neighbours = {{},      {10, 2, 11}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7, 12},
                  {6, 8},  {7, 9},      {8, 10}, {9, 1}, {1},  {6}};
  // The value that marks an empty cell in start and goal. It must differ from the token values 1
  // to 10, which is why ten marks are enough.
  s.emptyFrame = 11;
  s.marks = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  s.useLaterForm();
  s.refuseMs = 120;
  s.glowBlur = 12;
  // puzz61arrWheel0..2: on, back, and the two pockets traded.
  t.rings = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {11, 12}};
  t.turnMs = 500;
  return t;
}

// Nineteen cells and one gap. Tiles of the same frame are interchangeable, because the goal lists
// frames and not single tiles.
puzzles::GapSlideTables Vgamecontainer22::gapSlideTables() {
  puzzles::GapSlideTables t;
  // The gap starts in cell 17, whose neighbours are 6 and 19, so the first move brings in the 2
  // from cell 6 or the 3 from the centre.
  t.start = {0, 2, 1, 1, 1, 4, 2, 4, 4, 4, 3, 3, 4, 4, 1, 2, 2, 5, 3, 3};  // puzz62frmArr2
  // The gap ends in the centre, cell 19. Slides only move tiles about, so start and goal must hold
  // the same stock: four each of 1, 2 and 3, six of 4 and a single 5. Changing one entry alone
  // would make the board unsolvable.
  t.goal = {0, 1, 1, 4, 4, 2, 2, 2, 4, 4, 3, 3, 3, 4, 4, 1, 1, 2, 3, 5};   // puzz62array
  // puzz62cArr2: the ring 1..15 and three spokes 16, 17, 18 to the centre 19.
  t.neighbours = {{},       {15, 2, 16}, {1, 3},   {2, 4},       {3, 5},   {4, 6},   {17, 5, 7},
                  {6, 8},   {9, 7},      {10, 8},  {9, 11},      {10, 12, 18}, {11, 13}, {12, 14},
                  {13, 15}, {14, 1},     {1, 19},  {6, 19},      {11, 19}, {16, 17, 18}};
  // Must be a value no tile has and must occur once in start and once in goal; the tiles use 1 to
  // 4.
  t.gapFrame = 5;
  t.moveMs = 500;
  t.marks = {"A", "B", "C", "D"};
  return t;
}

}  // namespace levels
