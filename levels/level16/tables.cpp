// Level 16's tables: items, inspect list, back scenes, view forms, locks,
// joint clues, sequences, drop rules, inner windows, scene tables and the
// two boards.
#include "levels/level16/vgamecontainer16.h"

namespace levels {

using level_runtime::fillParts;
using level_runtime::fillRules;
using level_runtime::ItemInside;
using level_runtime::itemUse;
using level_runtime::LevelData;
using level_runtime::take;
using level_runtime::view;
using Form = level_runtime::ViewSpec::Form;

// Builds the whole level as data, in a fresh LevelData on each call. The tables are tied together
// only by item numbers, view numbers and flag names held as strings, so the compiler catches no
// mismatch: a flag set by one table and awaited by another, such as "puzzle53" in jointClues and
// in view 5, has to be spelt the same in both.
LevelData Vgamecontainer16::tables() {
  LevelData d;
  d.number = 16;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=16&game=brackenfold";
  // Index 0 is a blank so that item n has its name at index n, which makes 42 entries for items 1
  // to 41. Names repeat, for example Hat for 3, 6, 8, 11 and 12, so the number and not the name
  // identifies an item. Inserting a name in the middle would shift the later numbers used
  // throughout these tables.
  d.strInventoryObject = {"",
                          "Sword", "Pumpkin", "Hat", "Clue", "Box", "Hat", "Key", "Hat", "Symbol", "Symbol",
                          "Hat", "Hat", "Puzzle Piece", "Book", "Puzzle Piece", "Hammer", "Box", "Puzzle Piece",
                          "Clue Piece", "Coin", "Cluepaper", "Symbol", "Brush", "Symbol", "Bone", "Bone", "Symbol",
                          "Clue", "Symbol", "Puzzle Piece", "Button", "Cluepaper", "Puzzle Piece", "Cluepaper",
                          "Puzzle Piece", "Puzzle Piece", "Button", "Clue", "Cluepaper", "Cluepaper", "Puzzle Piece"};
  // Each pair is an item and the inner window that inspecting it opens: item 2, the Pumpkin, opens
  // window 1. Items 19 and 38 share window 12, since each is one piece of the same clue.
  d.inspect = {{2, 1},  {39, 2}, {4, 3},   {5, 4},   {40, 5},  {14, 6},  {17, 7},
               {21, 8}, {28, 9}, {34, 10}, {32, 11}, {19, 12}, {38, 12}};
  // Zoom views 1 to 40 each stand in exactly one scene's list. The scene tables further down
  // number the same scenes 1 to 4, so a view that moves has to move there as well.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 4, 5, 12, 18, 23, 30, 32, 40}},
      {"main2", {2, 6, 11, 13, 19, 20, 22, 24, 27, 28, 33, 36}},
      {"main3", {3, 7, 10, 14, 17, 25, 26, 29, 37, 38}},
      {"main4", {8, 9, 15, 16, 21, 31, 34, 35, 39}}};
  // Turns the lists round into one entry per view, so that "zoom5" leads back to "main1". A number
  // listed under two scenes would keep just the later one.
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // The flag records progress in the view: the lock sets it to 1 on opening, and taking the main
  // item raises it to 2. The hint is the flag of the clue that belongs to the lock. The last list
  // names items used up by the opening: view 5 spends Cluepaper 39, which then leaves the
  // inventory.
  auto lock = [](const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used) {
    return view(Form::Lock, flag, hint, std::move(items), std::move(used));
  };
  // Takes the same arguments as a lock, but the spent items may be left out, as most sequences use
  // up nothing. View 10 is the exception and spends Cluepaper 40.
  auto sequence = [](const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used = {}) {
    return view(Form::Sequence, flag, hint, std::move(items), std::move(used));
  };
  // Here the view's flag is the hit flag that its drop rule also names, as with "i20_hit" for zoom
  // view 24, and there is no hint. View 27 passes no items: its hit flag serves instead as the
  // hint of view 28.
  auto use = [](const char* hit, std::vector<ItemInside> items = {}) { return view(Form::ItemUse, hit, "", std::move(items)); };
  // A single item lying free has no solving stage, so its flag goes straight to 1 when it is
  // taken, where a lock's main item uses 2.
  auto pick = [](int item, const char* flag) { return level_runtime::pickUpView({take(item, flag, 1)}); };
  // The item numbers are the pieces dropped into the view, and the last argument is what it hands
  // out once filled. Filling puts the flag at 1 and taking the main item at 2.
  auto fill = [](const char* flag, std::initializer_list<int> items, std::vector<ItemInside> out) {
    return level_runtime::slotFillView(flag, fillParts(items), std::move(out));
  };
  // Built apart from the map because it needs one more field. It hands out nothing: "puzzle40"
  // marks the two Buttons as placed, while the code lock on the same view has its own flag,
  // "puzzle48", in the locks table.
  level_runtime::ViewSpec door = fill("puzzle40", {31, 37}, {});
  // "puzzle49" is set by window 12 once both clue pieces have been seen, and the door's lock names
  // the same flag as its hint.
  door.hintPrerequisite = "puzzle49";
  // A view with two items gives the second a flag of its own, "puzzle42" to "puzzle47", so that
  // either can be taken first and the other stays. In view 30, taking item 28 sets "puzzle44" and
  // leaves "puzzle30" at 1; taking item 27 later makes it 2. The hide rules of such views
  // therefore wait for both flags.
  d.views = {
      {1, level_runtime::clueView("puzzle1")},
      {2, sequence("puzzle2", "puzzle1", {take(1, "puzzle2", 2)})},
      {3, pick(2, "puzzle3")},
      {4, level_runtime::clueView("puzzle4")},
      {5, lock("puzzle5", "puzzle53", {take(3, "puzzle5", 2)}, {39})},
      {6, pick(4, "puzzle6")},
      {7, lock("puzzle7", "puzzlein3", {take(5, "puzzle7", 2), take(6, "puzzle42", 1)}, {4})},
      {8, pick(7, "puzzle8")},
      {9, level_runtime::clueView("puzzle9")},
      {10, sequence("puzzle10", "puzzle9", {take(8, "puzzle10", 2)}, {40})},
      {11, pick(9, "puzzle11")},
      {12, pick(10, "puzzle12")},
      {13, fill("puzzle13", {9, 10}, {take(11, "puzzle13", 2)})},
      {14, pick(12, "puzzle14")},
      {15, fill("puzzle15", {3, 6, 8, 11, 12}, {take(13, "puzzle15", 2)})},
      {16, pick(14, "puzzle16")},
      {17, lock("puzzle17", "puzzlein6", {take(15, "puzzle17", 2)}, {14})},
      {18, pick(16, "puzzle18")},
      {19, pick(17, "puzzle19")},
      {20, level_runtime::clueView("puzzle20")},
      {21, sequence("puzzle21", "puzzle20", {take(18, "puzzle21", 2)})},
      {22, fill("puzzle22", {13, 15, 18, 41}, {take(19, "puzzle22", 2)})},
      {23, pick(20, "puzzle23")},
      {24, use("i20_hit", {take(21, "puzzle24", 1)})},
      {25, lock("puzzle25", "puzzlein8", {take(22, "puzzle25", 2)}, {21})},
      {26, pick(23, "puzzle26")},
      {27, use("i23_hit")},
      {28, sequence("puzzle28", "i23_hit", {take(24, "puzzle28", 2), take(25, "puzzle43", 1)})},
      {29, pick(26, "puzzle29")},
      {30, fill("puzzle30", {25, 26}, {take(27, "puzzle30", 2), take(28, "puzzle44", 1)})},
      {31, level_runtime::clueView("puzzle31")},
      {32, lock("puzzle32", "puzzle54", {take(29, "puzzle32", 2)}, {28})},
      {33, fill("puzzle33", {22, 24, 27, 29}, {take(30, "puzzle33", 2), take(31, "puzzle45", 1)})},
      {34, pick(32, "puzzle34")},
      {35, lock("puzzle35", "puzzlein11", {take(33, "puzzle35", 2), take(34, "puzzle46", 1)}, {32})},
      {36, pick(35, "puzzle36")},
      {37, level_runtime::clueView("puzzle37")},
      {38, lock("puzzle38", "puzzle55", {take(36, "puzzle38", 2), take(37, "puzzle47", 1)}, {34})},
      {39, fill("puzzle39", {30, 35, 36, 33}, {take(38, "puzzle39", 2)})},
      // The door: both Buttons, then its code lock (vgamecontainer16.cpp).
      {40, door},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {5, {{6, 4, 10, 8, 2, 5}, "puzzle5", "puzzle53"}},
      {7, {{4, 5, 6, 3, 2}, "puzzle7", "puzzlein3"}},
      {17, {{3, 7, 4, 2, 5}, "puzzle17", "puzzlein6"}},
      {25, {{5, 2, 3, 4}, "puzzle25", "puzzlein8"}},
      {32, {{5, 6, 7, 3, 4, 2}, "puzzle32", "puzzle54"}},
      {35, {{7, 6, 8, 8}, "puzzle35", "puzzlein11"}},
      {38, {{5, 6, 7, 8, 9, 6, 7, 10, 8, 11}, "puzzle38", "puzzle55"}},
      {40, {{1, 2, 1, 2, 2, 1}, "puzzle48", "puzzle49"}},
  };
  // Keyed by the view whose lock needs the clue. Each joint flag stands for two halves, one from a
  // clue view and one from an inner window: "puzzle53" needs "puzzle4" from view 4 and "puzzlein2"
  // from the Cluepaper in window 2.
  d.jointClues = {
      {5, {"puzzle53", {{"puzzle4", 1}, {"puzzlein2", 1}}}},
      {32, {"puzzle54", {{"puzzle31", 1}, {"puzzlein9", 1}}}},
      {38, {"puzzle55", {{"puzzle37", 1}, {"puzzlein10", 1}}}},
  };
  // Button numbers in press order.
  d.sequences = {
      {2, {2, {2, 1, 2, 2, 1, 2, 2, 1}, "puzzle2", "puzzle1", 300}},
      {10, {2, {1, 2, 1, 2, 2, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2}, "puzzle10", "puzzle9", 300, {{"puzzlein5", 1}}}},
      {21, {4, {3, 4, 2, 3, 1, 2}, "puzzle21", "puzzle20", 300}},
      {28, {12, {1, 3, 5, 6, 8, 12, 9}, "puzzle28", "i23_hit", 300}},
  };

  // This assignment replaces the whole list, so it has to come before the fillRules calls that add
  // to it. The three "iner" rules set the hit flags that combineWindows reads below.
  d.dropRules = {
      itemUse("zoom24", 20, "i20_hit", "zm24_mc"), itemUse("zoom27", 23, "i23_hit", "zm27_mc"),
      itemUse("iner1", 1, "i1_hit", "in1_mc"),     itemUse("iner4", 7, "i7_hit", "in4_mc"),
      itemUse("iner7", 16, "i16_hit", "in7_mc"),
  };
  // Each call repeats the items and the flag of the matching fill view above, in the same order.
  // Change the two together, or the view and its drop rules will disagree about which pieces
  // belong there.
  fillRules(d, "zoom13", "zm13_mc", {9, 10}, "puzzle13");
  fillRules(d, "zoom15", "zm15_mc", {3, 6, 8, 11, 12}, "puzzle15");
  fillRules(d, "zoom22", "zm22_mc", {13, 15, 18, 41}, "puzzle22");
  fillRules(d, "zoom30", "zm30_mc", {25, 26}, "puzzle30");
  fillRules(d, "zoom33", "zm33_mc", {22, 24, 27, 29}, "puzzle33");
  fillRules(d, "zoom39", "zm39_mc", {30, 35, 36, 33}, "puzzle39");
  // The door stops on its lock stage at once, with no 10 ms wait.
  const size_t doorRules = d.dropRules.size();
  // The size is noted just before this call, so the loop below changes the door's rules alone. A
  // rule added between this call and the loop would be made to stop at the door's frame too.
  fillRules(d, "zoom40", "zm40_mc", {31, 37}, "puzzle40");
  for (size_t i = doorRules; i < d.dropRules.size(); ++i)
    d.dropRules[i] = level_runtime::stopAt(d.dropRules[i], kDoorLockFrame);
  // The Pumpkin and the two Boxes go once what lies in them has been taken.
  d.usedItemRule = {{{{"puzzlein1", 1}}, {2}}, {{{"puzzlein4", 1}}, {5}}, {{{"puzzlein7", 1}}, {17}}};

  using level_runtime::InnerForm;
  // Windows 1, 4, 7 and 12 are absent because the two tables below describe them. A Clue window
  // sets its "puzzlein" flag when it is opened; in a Wiring window the clip is tapped first, as
  // with the Clue in window 3.
  d.innerWindows = {{2, InnerForm::Clue},    {3, InnerForm::Wiring}, {5, InnerForm::Clue},
                    {6, InnerForm::Wiring},  {8, InnerForm::Clue},   {9, InnerForm::Wiring},
                    {10, InnerForm::Clue},   {11, InnerForm::Wiring}};
  // The two clue pieces, each seen once taken.
  d.piecesWindows = {{12, {"puzzle49", {{"i1", {"puzzle22", 2}}, {"i2", {"puzzle39", 2}}}}}};
  // The Pumpkin cut by the Sword, the Box opened by the Key, the other Box
  // broken by the Hammer.
  d.combineWindows = {{1, {"i1_hit", take(39, "puzzlein1")}},
                      {4, {"i7_hit", take(40, "puzzlein4")}},
                      {7, {"i16_hit", take(41, "puzzlein7")}}};

  // Hotspots and pictures a scene hides once the work behind them is done;
  // the door always shows.
  d.hideRules = {
      {1, {{"puzzle2", 1}}, {"zoom1"}},
      {1, {{"puzzle5", 1}}, {"zoom4"}},
      {1, {{"puzzle5", 2}}, {"zoom5"}},
      {1, {{"puzzle12", 1}}, {"obj10", "zoom12"}},
      {1, {{"puzzle18", 1}}, {"obj16", "zoom18"}},
      {1, {{"puzzle23", 1}}, {"obj20", "zoom23"}},
      {1, {{"puzzle30", 2}, {"puzzle44", 1}}, {"zoom30"}},
      {1, {{"puzzle32", 2}}, {"zoom32"}},
      {2, {{"puzzle2", 2}}, {"zoom2"}},
      {2, {{"puzzle6", 1}}, {"obj4", "zoom6"}},
      {2, {{"puzzle11", 1}}, {"obj9", "zoom11"}},
      {2, {{"puzzle13", 2}}, {"zoom13"}},
      {2, {{"puzzle19", 1}}, {"obj17", "zoom19"}},
      {2, {{"puzzle21", 1}}, {"zoom20"}},
      {2, {{"puzzle22", 2}}, {"zoom22"}},
      {2, {{"puzzle24", 1}}, {"zoom24"}},
      {2, {{"puzzle28", 1}}, {"zoom27"}},
      {2, {{"puzzle28", 2}, {"puzzle43", 1}}, {"zoom28"}},
      {2, {{"puzzle33", 2}, {"puzzle45", 1}}, {"zoom33"}},
      {2, {{"puzzle36", 1}}, {"obj35", "zoom36"}},
      {3, {{"puzzle3", 1}}, {"obj2", "zoom3"}},
      {3, {{"puzzle7", 2}, {"puzzle42", 1}}, {"zoom7"}},
      {3, {{"puzzle10", 2}}, {"zoom10"}},
      {3, {{"puzzle14", 1}}, {"obj12", "zoom14"}},
      {3, {{"puzzle17", 2}}, {"zoom17"}},
      {3, {{"puzzle25", 2}}, {"zoom25"}},
      {3, {{"puzzle26", 1}}, {"obj23", "zoom26"}},
      {3, {{"puzzle29", 1}}, {"obj26", "zoom29"}},
      {3, {{"puzzle38", 1}}, {"zoom37"}},
      {3, {{"puzzle38", 2}, {"puzzle47", 1}}, {"zoom38"}},
      {4, {{"puzzle8", 1}}, {"obj7", "zoom8"}},
      {4, {{"puzzle10", 1}}, {"zoom9"}},
      {4, {{"puzzle15", 2}}, {"zoom15"}},
      {4, {{"puzzle16", 1}}, {"obj14", "zoom16"}},
      {4, {{"puzzle21", 2}}, {"zoom21"}},
      {4, {{"puzzle32", 1}}, {"zoom31"}},
      {4, {{"puzzle34", 1}}, {"obj32", "zoom34"}},
      {4, {{"puzzle35", 2}, {"puzzle46", 1}}, {"zoom35"}},
      {4, {{"puzzle39", 2}}, {"zoom39"}},
  };
  // Scene copies of view clips, by scene; 22 and 39 are the mini-game
  // entries, 40 the door.
  d.sceneCopies = {{1, {5, 30, 32, 40}},
                   {2, {2, 13, 22, 24, 27, 28, 33}},
                   {3, {7, 10, 17, 25, 38}},
                   {4, {15, 21, 35, 39}}};
  d.frames = {4, 48, 12};
  // Filling the slots of view 22 opens board 61. Solving it returns to the view with "puzzle51"
  // set, and only then is item 19 taken. View 39 works the same way with board 62, "puzzle52" and
  // item 38.
  d.entries = {{22, {61, "puzzle51"}}, {39, {62, "puzzle52"}}};
  // The scene and view named here have to agree with the scene lists and with the entries above:
  // view 22 lies in main2 and view 39 in main4.
  d.miniGame61 = level_runtime::miniGame("main2", "zoom22");
  d.miniGame62 = level_runtime::miniGame("main4", "zoom39");
  // The pictures are built from the same tables that hold each board's start and goal, so a
  // changed deal needs no second edit here.
  d.miniGame61.board = puzz61Tables().artParts();
  d.miniGame61.look = puzzles::eachNumberToItsMark(puzz61Tables().look());  // its numbers do not read in order
  d.miniGame62.board = puzz62Tables().artParts();
  d.miniGame62.look = puzz62Tables().look();
  return d;
}

// Index 0 is a filler in all three lists, so tile n sits at index n. Tile 1 starts with picture 9,
// which has to travel 1-8-9 along the chain to reach its place. Only listed neighbours can be
// swapped, and each link is entered from both ends: 3 lists 7 through 4, and 4 lists both 3 and 7.
puzzles::FreeSwapTables Vgamecontainer16::puzz61Tables() {
  puzzles::FreeSwapTables t;
  t.start = {0, 9, 10, 1, 7, 8, 11, 2, 3, 4, 5, 6};  // puzz61arr1
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};   // puzz61z1finarray
  // puzz61adjarr: one chain 5-6-7-4-3-2-1-8-9-10-11.
  t.neighbours = {{}, {2, 8}, {1, 3}, {2, 4}, {3, 7}, {6}, {5, 7}, {6, 4}, {1, 9}, {8, 10}, {9, 11}, {10}};
  t.resetKeepsPick = false;
  return t;
}

// Unlike the swap board, the start list has no filler: its first entry, 8, is for cell 1. Ring 1
// starts with pictures 8, 7, 6 and 1, so only picture 1 is already in its own ring, while 2, 3 and
// 4 begin in the third ring. They can get home only through the pairs {7, 9} and {2, 5}, which are
// the sole links between the rings.
puzzles::RingRotationTables Vgamecontainer16::puzz62Tables() {
  puzzles::RingRotationTables t;
  // Three rings of four, and two pairs that join them.
  t.rings = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {2, 5}, {7, 9}};
  // Cells are listed in plain order, 1 to 12, so the start list below reads cell by cell.
  // Reordering this list would mean reordering that one.
  for (int c = 1; c <= 12; ++c) t.order.push_back(c);
  t.start = {8, 7, 6, 1, 12, 9, 11, 10, 5, 4, 3, 2};
  // Each ring gathers its own four pictures, in any order.
  t.goalGroups = {{{1, 2, 3, 4}, {1, 2, 3, 4}}, {{5, 6, 7, 8}, {5, 6, 7, 8}}, {{9, 10, 11, 12}, {9, 10, 11, 12}}};
  t.moveMs = 500;
  // One solved board's numbers, small in each cell's top corner, clear of the lines.
  t.captionGoals = puzzles::CaptionGoal::Corner;
  t.tagX = 17.5;
  t.tagY = -21.5;
  return t;
}

}  // namespace levels
