// Level 5's tables: items, inspect list, back scenes, view forms, locks,
// sequences, the joint clue, inner windows, drop rules, scene tables and the
// two boards.
#include "levels/level05/vgamecontainer5.h"

namespace levels {

using level_runtime::ItemInside;
using level_runtime::LevelData;
using level_runtime::itemUse;
using level_runtime::onFrame;
using level_runtime::slotFill;
using level_runtime::take;
using level_runtime::view;
using level_runtime::when;
using Form = level_runtime::ViewSpec::Form;

// Builds the level's data afresh on each call and returns it by value. The tables refer to one
// another by flag name, as plain strings: "puzzle6" is the flag of view 6 and of its dial lock,
// and two hide rules test it. The compiler can't catch a misspelt name, so rename a flag in every
// table at once.
LevelData Vgamecontainer5::tables() {
  LevelData d;
  d.number = 5;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=5&game=brackenfold";
  // An item's number is its index here, and the pick-ups, drop rules and used-item rules all go by
  // that number. The empty name at 0 makes items count from 1, and the one at 33, which no view
  // gives out, keeps the Liquid at 34 and the Symbols at 36 to 39. Removing either would shift
  // each later item.
  d.strInventoryObject = {"",
                          "Clue", "Crowbar", "Clue paper", "Puzzle piece", "Nest", "Key", "Puzzle piece", "Horn",
                          "Horn", "Puzzle piece", "Clue paper", "Puzzle piece", "Rod", "Puzzle piece", "Spider",
                          "Blade", "Clue paper", "Spider", "Chisel", "CluePaper", "Spider", "Puzzle piece",
                          "Clue paper", "Puzzle piece", "CluePaper", "Star", "Star", "Puzzle piece", "Puzzle piece",
                          "Cake", "Liquid", "Clue paper", "", "Liquid", "Clue paper", "Symbol", "Symbol", "Symbol",
                          "Symbol"};
  // Pairs of item and the inner window that shows it: item 3, taken in view 4, opens window 2. The
  // four Symbols share window 7, so item and window numbers can't be derived from each other.
  d.inspect = {{1, 1},  {3, 2},  {11, 3}, {17, 4}, {20, 5}, {24, 6},
               {36, 7}, {37, 7}, {38, 7}, {39, 7}, {32, 8}, {35, 9}};
  // Written by scene for easy reading and turned round by the loop below. The lists hold each view
  // from 1 to 41 once; a view put in two of them would keep the later scene, since the assignment
  // overwrites.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 2, 3, 5, 15, 16, 27, 41}},
      {"main2", {6, 7, 13, 17, 19, 20, 21, 26, 28, 31}},
      {"main3", {4, 8, 9, 10, 11, 12, 18, 22, 23, 24, 25, 29}},
      {"main4", {14, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40}}};
  // Gives one entry per view, so 16 in the first list becomes backScene["zoom16"] = "main1".
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // The flag and prerequisite given here are repeated in the view's entry in d.locks, and the two
  // must stay equal. The last list names the clue items the view uses up, such as item 3 for view
  // 6; views 9, 22 and 40 leave it out because they spend none.
  auto lock = [](const char* flag, const char* prereq, std::vector<ItemInside> items, std::vector<int> used = {}) {
    return view(Form::Lock, flag, prereq, std::move(items), std::move(used));
  };
  // Here the used items have no default, so each sequence has to state them. That makes the empty
  // list of view 31 a visible choice. Flag and gate are repeated in d.sequences, as they are for
  // the locks.
  auto sequence = [](const char* flag, const char* gate, std::vector<ItemInside> items, std::vector<int> used) {
    return view(Form::Sequence, flag, gate, std::move(items), std::move(used));
  };
  // One flag serves both the view and its item, with 2 as the item's value. The hide rules for
  // these views test for 2 as well, so changing the number here means changing it there.
  auto tap = [](int item, const char* flag) { return view(Form::Tap, flag, "", {take(item, flag, 2)}); };
  // These views are flagged by the item's own hit flag instead of a "puzzle" one. Views 8 and 21
  // hold no items: their i5_hit and i19_hit matter as the prerequisites of the locks in views 9
  // and 22.
  auto use = [](const char* hit, std::vector<ItemInside> items = {}) {
    return view(Form::ItemUse, hit, "", std::move(items));
  };
  // Pick-ups use the value 1 where tap views use 2, and the hide rules for their hotspots and
  // pictures test for 1 to match.
  auto pick = [](int item, const char* flag) { return level_runtime::pickUpView({take(item, flag, 1)}); };
  // Progress runs through the flags. View 4 gives the paper for window 2; puzzlein2 and puzzle5
  // together make puzzle56, which view 6's lock requires. Where a view gives two items, the second
  // has its own flag (puzzle50, puzzle51, puzzle52), so that each can be taken separately, and the
  // hide rules for views 10, 25 and 40 test both flags.
  d.views = {
      {1, tap(1, "puzzle1")},
      {2, sequence("puzzle2", "puzzlein1", {take(10, "puzzle2", 2)}, {1})},
      {3, tap(2, "puzzle3")},
      {4, use("i2_hit", {take(3, "puzzle4", 1)})},
      {5, level_runtime::clueView("puzzle5")},
      {6, lock("puzzle6", "puzzle56", {take(4, "puzzle6", 2)}, {3})},
      {7, pick(5, "puzzle7")},
      {8, use("i5_hit")},
      {9, lock("puzzle9", "i5_hit", {take(6, "puzzle9", 2)})},
      {10, use("i6_hit", {take(7, "puzzle10", 1), take(8, "puzzle50", 1)})},
      {11, tap(9, "puzzle11")},
      {12, level_runtime::slotFillView("puzzle12", {{"i1", "i8_hit"}, {"i2", "i9_hit"}}, {take(11, "puzzle12", 2)})},
      {13, lock("puzzle13", "puzzlein3", {take(12, "puzzle13", 2)}, {11})},
      {14, pick(13, "puzzle14")},
      {15, use("i13_hit", {take(14, "puzzle15", 1)})},
      {16, level_runtime::slotFillView(
               "puzzle16", {{"i1", "i7_hit"}, {"i2", "i10_hit"}, {"i3", "i12_hit"}, {"i4", "i14_hit"}, {"i5", "i4_hit"}},
               {take(15, "puzzle16", 2)})},
      {17, tap(16, "puzzle17")},
      {18, use("i16_hit", {take(17, "puzzle18", 1)})},
      {19, sequence("puzzle19", "puzzlein4", {take(18, "puzzle19", 2)}, {17})},
      {20, tap(19, "puzzle20")},
      {21, use("i19_hit")},
      {22, lock("puzzle22", "i19_hit", {take(20, "puzzle22", 2)})},
      {23, sequence("puzzle23", "puzzlein5", {take(21, "puzzle23", 2)}, {20})},
      {24, tap(22, "puzzle24")},
      {25, level_runtime::slotFillView("puzzle25",
                                       {{"i1", "i15_hit"}, {"i2", "i18_hit"}, {"i3", "i21_hit"}, {"i4", "i22_hit"}},
                                       {take(23, "puzzle25", 2), take(24, "puzzle52", 1)})},
      {26, lock("puzzle26", "puzzlein6", {take(25, "puzzle26", 2)}, {24})},
      {27, pick(36, "puzzle27")},
      {28, pick(37, "puzzle28")},
      {29, pick(38, "puzzle29")},
      {30, pick(39, "puzzle30")},
      // The Symbols of view 31 go by the used-item rule, not at its last frame.
      {31, sequence("puzzle31", "puzzlein7", {take(26, "puzzle31", 2)}, {})},
      {32, pick(27, "puzzle32")},
      {33, level_runtime::slotFillView("puzzle33", {{"i1", "i26_hit"}, {"i2", "i27_hit"}}, {take(28, "puzzle33", 2)})},
      {34, pick(29, "puzzle34")},
      {35, level_runtime::slotFillView("puzzle35",
                                       {{"i1", "i23_hit"}, {"i2", "i25_hit"}, {"i3", "i28_hit"}, {"i4", "i29_hit"}},
                                       {take(30, "puzzle35", 2)})},
      {36, use("i30_hit", {take(32, "puzzle36", 1)})},
      {37, lock("puzzle37", "puzzlein8", {take(31, "puzzle37", 2)}, {32})},
      {38, view(Form::Plain, "")},
      {39, level_runtime::clueView("puzzle39")},
      {40, lock("puzzle40", "puzzle39", {take(34, "puzzle40", 2), take(35, "puzzle51", 1)})},
      // View 41, the door, is the level's own handler.
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {6, {{4, 6, 9, 7, 8, 1}, "puzzle6", "puzzle56"}},
      {9, {{5, 3, 1, 6, 2, 4}, "puzzle9", "i5_hit"}},
      {13, {{8, 3, 5, 1, 7, 2}, "puzzle13", "puzzlein3"}},
      {22, {{3, 6, 1}, "puzzle22", "i19_hit"}},
      {26, {{2, 2, 2, 2, 3, 2}, "puzzle26", "puzzlein6"}},
      {37, {{2, 2, 1, 1, 2, 2, 3, 1, 2, 3, 3, 3}, "puzzle37", "puzzlein8"}},
      {40, {{6, 7, 4, 6, 3, 2, 5}, "puzzle40", "puzzle39"}},
  };
  // Buttons in press order.
  d.sequences = {
      {2, {2, {2, 1, 2, 1, 1, 2, 2, 1, 2, 1}, "puzzle2", "puzzlein1", 300}},
      {19, {2, {2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 1, 2}, "puzzle19", "puzzlein4", 300}},
      {23, {8, {3, 7, 3, 2, 1, 5, 4, 8}, "puzzle23", "puzzlein5", 300}},
      {31, {4, {3, 2, 4, 1}, "puzzle31", "puzzlein7", 300}},
  };
  // View 5 and the paper of window 2 together.
  d.jointClues = {{6, {"puzzle56", {{"puzzle5", 1}, {"puzzlein2", 1}}}}};
  using level_runtime::InnerForm;
  // These six and the two wiring windows leave out 7, which is set up as a pieces window below.
  // Between them the three groups cover windows 1 to 9, each once.
  for (int k : {1, 2, 3, 6, 8, 9}) d.innerWindows[k] = InnerForm::Clue;
  d.innerWindows[4] = d.innerWindows[5] = InnerForm::Wiring;
  // The four Symbols, each shown once picked up.
  d.piecesWindows = {
      {7, {"puzzlein7", {{"i1", {"puzzle27", 1}}, {"i2", {"puzzle28", 1}}, {"i3", {"puzzle29", 1}}, {"i4", {"puzzle30", 1}}}}}};

  // Each list holds the hit flags of one slot view in slot order, i1 first. Each slotFill rule
  // gets the whole list besides its own flag, because a view's flag depends on all of its slots
  // and not just on the one being filled.
  const std::vector<std::string> pieces16{"i7_hit", "i10_hit", "i12_hit", "i14_hit", "i4_hit"},
      items35{"i23_hit", "i25_hit", "i28_hit", "i29_hit"}, stars{"i26_hit", "i27_hit"},
      spiders{"i15_hit", "i18_hit", "i21_hit", "i22_hit"}, horns{"i8_hit", "i9_hit"};
  // The hit flag carries the item's number in every rule: item 7 goes with i7_hit. The slot rules
  // repeat the slot and flag pairs given in d.views, so moving a piece to another slot needs both
  // places changed. In view 16, for example, item 4 belongs to i5, not i1.
  d.dropRules = {
      slotFill("zoom16", 7, "i7_hit", "zm16_mc", "i1", pieces16, "puzzle16"),
      slotFill("zoom16", 10, "i10_hit", "zm16_mc", "i2", pieces16, "puzzle16"),
      slotFill("zoom16", 12, "i12_hit", "zm16_mc", "i3", pieces16, "puzzle16"),
      slotFill("zoom16", 14, "i14_hit", "zm16_mc", "i4", pieces16, "puzzle16"),
      slotFill("zoom16", 4, "i4_hit", "zm16_mc", "i5", pieces16, "puzzle16"),
      slotFill("zoom35", 23, "i23_hit", "zm35_mc", "i1", items35, "puzzle35"),
      slotFill("zoom35", 25, "i25_hit", "zm35_mc", "i2", items35, "puzzle35"),
      slotFill("zoom35", 28, "i28_hit", "zm35_mc", "i3", items35, "puzzle35"),
      slotFill("zoom35", 29, "i29_hit", "zm35_mc", "i4", items35, "puzzle35"),
      slotFill("zoom33", 26, "i26_hit", "zm33_mc", "i1", stars, "puzzle33"),
      slotFill("zoom33", 27, "i27_hit", "zm33_mc", "i2", stars, "puzzle33"),
      slotFill("zoom25", 15, "i15_hit", "zm25_mc", "i1", spiders, "puzzle25"),
      slotFill("zoom25", 18, "i18_hit", "zm25_mc", "i2", spiders, "puzzle25"),
      slotFill("zoom25", 21, "i21_hit", "zm25_mc", "i3", spiders, "puzzle25"),
      slotFill("zoom25", 22, "i22_hit", "zm25_mc", "i4", spiders, "puzzle25"),
      slotFill("zoom12", 8, "i8_hit", "zm12_mc", "i1", horns, "puzzle12"),
      slotFill("zoom12", 9, "i9_hit", "zm12_mc", "i2", horns, "puzzle12"),
      itemUse("zoom4", 2, "i2_hit", "zm4_mc"),
      itemUse("zoom8", 5, "i5_hit", "zm8_mc"),
      itemUse("zoom10", 6, "i6_hit", "zm10_mc"),
      itemUse("zoom15", 13, "i13_hit", "zm15_mc"),
      itemUse("zoom18", 16, "i16_hit", "zm18_mc"),
      itemUse("zoom21", 19, "i19_hit", "zm21_mc"),
      itemUse("zoom36", 30, "i30_hit", "zm36_mc"),
      // The door's second and third stages: the first Liquid once window 9
      // has been seen, the second on the door that took the first.
      when(onFrame(itemUse("zoom41", 34, "i34_hit", "zm41_mc"), kDoorOpen), {{"puzzlein9", 1}}),
      onFrame(itemUse("zoom41", 31, "i31_hit", "zm41_mc"), kDoorOneLiquid),
  };
  // The Symbols go once view 31's buttons are solved; the paper of window 9
  // once both Liquids are in the door.
  d.usedItemRule = {{{{"puzzle31", 1}}, {36, 37, 38, 39}}, {{{"i34_hit", 1}, {"i31_hit", 1}}, {35}}};
  // Hotspots and pictures a scene hides once the work behind them is done.
  d.hideRules = {
      {1, {{"puzzle1", 2}}, {"zoom1"}},
      {1, {{"puzzle2", 2}}, {"zoom2"}},
      {1, {{"puzzle3", 2}}, {"zoom3"}},
      {1, {{"puzzle6", 1}}, {"zoom5"}},
      {1, {{"puzzle15", 1}}, {"zoom15"}},
      {1, {{"puzzle16", 2}}, {"zoom16"}},
      {1, {{"puzzle27", 1}}, {"obj36", "zoom27"}},
      {2, {{"puzzle6", 2}}, {"zoom6"}},
      {2, {{"puzzle7", 1}}, {"obj5", "zoom7"}},
      {2, {{"puzzle13", 2}}, {"zoom13"}},
      {2, {{"puzzle17", 2}}, {"zoom17"}},
      {2, {{"puzzle19", 2}}, {"zoom19"}},
      {2, {{"puzzle20", 2}}, {"zoom20"}},
      {2, {{"puzzle22", 1}}, {"zoom21"}},
      {2, {{"puzzle26", 2}}, {"zoom26"}},
      {2, {{"puzzle28", 1}}, {"obj37", "zoom28"}},
      {2, {{"puzzle31", 2}}, {"zoom31"}},
      {3, {{"puzzle4", 1}}, {"zoom4"}},
      {3, {{"puzzle9", 1}}, {"zoom8"}},
      {3, {{"puzzle9", 2}}, {"zoom9"}},
      {3, {{"puzzle10", 1}, {"puzzle50", 1}}, {"zoom10"}},
      {3, {{"puzzle11", 2}}, {"zoom11"}},
      {3, {{"puzzle12", 2}}, {"zoom12"}},
      {3, {{"puzzle18", 1}}, {"zoom18"}},
      {3, {{"puzzle22", 2}}, {"zoom22"}},
      {3, {{"puzzle23", 2}}, {"zoom23"}},
      {3, {{"puzzle24", 2}}, {"zoom24"}},
      {3, {{"puzzle25", 2}, {"puzzle52", 1}}, {"zoom25"}},
      {3, {{"puzzle29", 1}}, {"obj38", "zoom29"}},
      {4, {{"puzzle14", 1}}, {"obj13", "zoom14"}},
      {4, {{"puzzle30", 1}}, {"obj39", "zoom30"}},
      {4, {{"puzzle32", 1}}, {"obj27", "zoom32"}},
      {4, {{"puzzle33", 2}}, {"zoom33"}},
      {4, {{"puzzle34", 1}}, {"obj29", "zoom34"}},
      {4, {{"puzzle35", 2}}, {"zoom35"}},
      {4, {{"puzzle36", 1}}, {"zoom36"}},
      {4, {{"puzzle37", 2}}, {"zoom37"}},
      {4, {{"puzzle40", 1}}, {"zoom39"}},
      {4, {{"puzzle40", 2}, {"puzzle51", 1}}, {"zoom40"}},
  };
  // Scene copies of view clips, by scene; 16 and 35 are the mini-game
  // entries, 41 the door.
  d.sceneCopies = {{1, {1, 2, 3, 15, 16, 41}},
                   {2, {6, 13, 17, 19, 20, 21, 26, 31}},
                   {3, {4, 8, 9, 10, 11, 12, 18, 22, 23, 24, 25}},
                   {4, {33, 35, 36, 37, 40}}};
  // These agree with the four scenes, the zoom views up to 41 and the inner windows up to 9 used
  // above, so adding a scene, view or window means raising the matching number too.
  d.frames = {4, 41, 9};
  // View 16 leads to board 61 and view 35 to board 62. The flags run the other way, puzzle55 for
  // 61 and puzzle54 for 62, so don't renumber them to follow the boards.
  d.entries = {{16, {61, "puzzle55"}}, {35, {62, "puzzle54"}}};
  // The scene has to be the one backScene gives for the same view: main1 for zoom16, and main4 for
  // zoom35 below.
  d.miniGame61 = level_runtime::miniGame("main1", "zoom16");
  d.miniGame62 = level_runtime::miniGame("main4", "zoom35");
  // Filled in after the miniGame() assignments, which replace the whole struct and would wipe
  // these values if they came later. Parts and look come from the same function that defines the
  // board, so a change to its tables reaches the art as well. In this level 61 is the gap slide
  // and 62 the ring rotation.
  d.miniGame61.board = gapSlideTables().artParts();
  d.miniGame61.look = gapSlideTables().look();
  d.miniGame62.board = ringTables().artParts();
  d.miniGame62.look = ringTables().look();
  return d;
}

// Seventeen cells numbered from 1, so index 0 of start, goal and neighbours is only a filler. The
// three must keep the same length of 18.
puzzles::GapSlideTables Vgamecontainer5::gapSlideTables() {
  puzzles::GapSlideTables t;
  // Second kind on 1..8, the gap on 9, first kind on 10..17; they change sides.
  t.start = {0, 2, 2, 2, 2, 2, 2, 2, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1};
  // Start and goal each hold eight 1s, eight 2s and one 3. Sliding only moves pieces about, so a
  // goal with other counts could not be reached.
  t.goal = {0, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2, 2, 2, 2, 2, 2, 2, 2};
  // Every link is listed from both ends: 6 names 12 and 12 names 6. Keep it so when editing, or a
  // slide would be possible in one direction only. Cell 9 joins the two sides, touching 3, 6, 7
  // and 8 on one and 10, 11, 12 and 15 on the other; the only links that cross without it are 6 to
  // 12 and 8 to 10.
  t.neighbours = {{},
                  {2, 3, 4, 7},
                  {1, 3, 5, 8},
                  {1, 2, 6, 9},
                  {1, 5, 6, 7},
                  {2, 4, 6, 8},
                  {3, 4, 5, 9, 12},
                  {1, 4, 8, 9},
                  {2, 5, 7, 9, 10},
                  {3, 6, 7, 8, 10, 11, 12, 15},
                  {8, 9, 11, 13, 16},
                  {9, 10, 14, 17},
                  {6, 9, 13, 14, 15},
                  {10, 12, 14, 16},
                  {11, 12, 13, 17},
                  {9, 12, 16, 17},
                  {10, 13, 15, 17},
                  {11, 14, 15, 16}};
  // The same 3 that marks the gap in start and goal; the three must change together.
  t.gapFrame = 3;
  t.innerGlow = false;
  t.marks = {"Gold", "Blue"};
  return t;
}

// A 5 by 5 board with cells numbered 1 to 25 along the rows, turned by 16 overlapping blocks. An
// inner cell belongs to four blocks, a corner cell to one, so most turns disturb cells that other
// buttons also move.
puzzles::RingRotationTables Vgamecontainer5::ringTables() {
  puzzles::RingRotationTables t;
  // Button k turns the 2 by 2 block whose top-left cell is the k-th of
  // rows 1..4, columns 1..4, clockwise.
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c <= 4; ++c) {
      // Here r counts from 0 and c from 1, so button 6 (r = 1, c = 2) has its top-left cell at 7.
      // Stopping at r = 3 and c = 4 keeps a + 6 at 25 or below and stops a block from wrapping
      // into the next row.
      const int a = 5 * r + c;
      // The order is the path of the turn: top left, top right, bottom right, bottom left. For a =
      // 7 that is 7, 8, 13, 12. Swapping the last two would send pieces across the diagonal.
      t.rings.push_back({a, a + 1, a + 6, a + 5});
    }
  // Plain counting order, so the values of start can be read as the board's rows from the top
  // left.
  for (int c = 1; c <= 25; ++c) t.order.push_back(c);
  // Each picture from 1 to 5 appears five times, as the goal needs, since turning a block only
  // rearranges what is there. Unlike goal, this list has no filler at the front: cell 7 is
  // start[6] but goal[7], and both hold 2.
  t.start = {5, 3, 2, 5, 1,  //
             5, 2, 3, 1, 5,  //
             2, 3, 5, 1, 4,  //
             3, 4, 1, 2, 3,  //
             4, 2, 4, 1, 4};
  // Row r shows picture r.
  t.goal = {0};
  // Adds five copies of r after the filler at index 0, so goal[1] to goal[5] are 1 and goal[21] to
  // goal[25] are 5.
  for (int r = 1; r <= 5; ++r) t.goal.insert(t.goal.end(), 5, r);
  t.moveMs = 500;
  t.drawRings = false;  // each button sits on what it moves and shows the way
  t.buttonLines = true;  // and is joined to the four cells it turns
  t.tagY = -21;          // each goal on the top edge of its cell: the gap alone would not say which cell
  // One name for each of the five picture numbers used in start and goal; a sixth picture would
  // need a name here too.
  t.pictures = {"Sun", "Moon", "Star", "Leaf", "Wave"};  // as the art captions them
  return t;
}

}  // namespace levels
