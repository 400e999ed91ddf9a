// Level 8's tables: items, inspect list, back scenes, view forms, locks,
// sequences, joint clue, inner windows, drop rules, scene tables and the two
// boards.
#include "levels/level08/vgamecontainer8.h"

namespace levels {

using level_runtime::ItemInside;
using level_runtime::LevelData;
using level_runtime::itemUse;
using level_runtime::onFrame;
using level_runtime::slotFill;
using level_runtime::slotFillView;
using level_runtime::view;
using level_runtime::when;
using Form = level_runtime::ViewSpec::Form;

namespace {

// Builds the entry for one item lying in a view. The item number gives the clip name, so take(26,
// "puzzle17", 1) yields clip "obj26", item 26, flag "puzzle17" and value 1. Item and view numbers
// often differ, as here, and the hide rules below must use the item's number for the clip
// ("obj26") beside the view's own ("zoom17").
ItemInside take(int item, std::string flag, std::int64_t done) {
  return {"obj" + std::to_string(item), item, std::move(flag), done};
}

}  // namespace

// Fills one LevelData from literals and returns it by value. The tables are joined by flag names:
// a view, its lock or sequence, the drop rules and the hide rules all refer to the same strings. A
// misspelt flag still compiles and simply matches nothing, so a renamed flag has to change in
// every table that uses it. Scene, view, window and item numbers tie the rows together in the same
// way.
LevelData Vgamecontainer8::tables() {
  LevelData d;
  d.number = 8;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=8&game=brackenfold";
  // The item number is the index here, and the empty entry at 0 makes the numbering start at 1.
  // Several names repeat (items 7, 9, 29 and 35 are all "Bowl With Liquid"), so only the number
  // tells items apart, and inserting a name in the middle would shift every later item away from
  // its rules.
  d.strInventoryObject = {"",
                          "Candle", "Net Piece", "Stick", "Rope", "Candle", "Bowl", "Bowl With Liquid", "Candle",
                          "Bowl With Liquid", "Symbol", "Candy", "Clue Piece", "Candy", "Candy", "Symbol", "Symbol",
                          "Key", "CluePaper", "Symbol", "CluePiece", "Hat", "Scroll", "Hat", "Stick", "Book",
                          "Match Box", "Hat", "Hat", "Bowl With Liquid", "Pumpkin", "Symbol", "Pumpkin", "Symbol",
                          "CluePiece", "Bowl With Liquid", "Match Stick", "Knife", "Symbol", "Clue", "Net",
                          "CluePaper", "Shield"};
  // Pairs of item number and inner window. Items 20 and 34, the two halves of the door's clue,
  // share window 9. The window number returns in the flags: item 41 opens window 2, whose
  // "puzzlein2" is what the lock of view 5 asks for.
  d.inspect = {{2, 1}, {41, 2}, {12, 3}, {26, 4}, {18, 5}, {22, 6}, {25, 7}, {39, 8}, {20, 9}, {34, 9}};
  // Lists zoom views by scene, which is shorter than one row a view. Views 1 to 39 each appear
  // exactly once; a repeated number would silently take the scene of its last list, because the
  // loop below assigns by key. The scene numbers in hideRules and sceneCopies have to agree with
  // this grouping.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {2, 5, 7, 8, 12, 15, 21, 37, 38}},
      {"main2", {1, 3, 9, 10, 11, 14, 16, 17, 18, 19, 22, 31, 39}},
      {"main3", {6, 20, 23, 25, 26, 27, 32}},
      {"main4", {4, 13, 24, 28, 29, 30, 33, 34, 35, 36}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;
  d.backScene["zoom40"] = "main3";  // a plain view; "zoom41" has the base's main1

  // Shorthand for dial views. The hint is the flag of the clue behind the lock, and used holds the
  // inventory items that clue came from: view 5 names "puzzlein2" and item 41, the paper shown in
  // window 2. Used defaults to empty for locks whose clue is not an inventory item.
  auto lock = [](const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used = {}) {
    return view(Form::Lock, flag, hint, std::move(items), std::move(used));
  };
  // For views that only hold an item to pick up. There is nothing to solve first, so the flag's
  // finished value is 1, not the 2 of a view that is solved and then emptied.
  auto pick = [](int item, const char* flag) { return level_runtime::pickUpView({take(item, flag, 1)}); };
  // Takes a single used item, since each sequence here has its clue in one inspected item, and
  // wraps it into the list that view expects.
  auto sequence = [](const char* flag, const char* hint, std::vector<ItemInside> items, int used) {
    return view(Form::Sequence, flag, hint, std::move(items), {used});
  };
  // A view's flag counts its progress. In view 2, "puzzle2" is 1 once the lock is open and 2 once
  // item 1 is taken; the second item, 2, has its own flag "puzzle41", because one counter could
  // not tell which of the two is gone. ItemUse views carry the flag of the dropped item instead:
  // item 6 dropped in view 7 sets "i6_hit", view 7 then gives item 7, and that item used in view 8
  // sets "i7_hit", which the lock of view 9 waits for.
  d.views = {
      {1, level_runtime::clueView("puzzle1")},
      {2, lock("puzzle2", "", {take(1, "puzzle2", 2), take(2, "puzzle41", 1)})},
      {3, pick(3, "puzzle3")},
      {4, pick(4, "puzzle4")},
      {5, lock("puzzle5", "puzzlein2", {take(5, "puzzle5", 2)}, {41})},
      {6, pick(6, "puzzle6")},
      {7, view(Form::ItemUse, "i6_hit", "", {take(7, "puzzle7", 1)})},
      {8, view(Form::ItemUse, "i7_hit")},
      {9, lock("puzzle9", "i7_hit", {take(9, "puzzle9", 2), take(8, "puzzle42", 1)})},
      {10, slotFillView("puzzle10", {{"i1", "i1_hit"}, {"i2", "i5_hit"}, {"i3", "i8_hit"}},
                        {take(10, "puzzle10", 2), take(11, "puzzle43", 1)})},
      {11, level_runtime::clueView("puzzle11")},
      {12, view(Form::Tap, "puzzle12", "", {take(37, "puzzle12", 2)})},
      {13, view(Form::ItemUse, "i37_hit", "", {take(12, "puzzle13", 1)})},
      {14, lock("puzzle14", "puzzle54", {take(13, "puzzle14", 2)}, {12})},
      {15, view(Form::Tap, "puzzle15", "", {take(14, "puzzle15", 2)})},
      {16, slotFillView("puzzle16", {{"i1", "i11_hit"}, {"i2", "i13_hit"}, {"i3", "i14_hit"}},
                        {take(15, "puzzle16", 2)})},
      {17, pick(26, "puzzle17")},
      {18, lock("puzzle18", "i36_hit", {take(16, "puzzle18", 2), take(17, "puzzle44", 1)})},
      {19, view(Form::ItemUse, "i17_hit", "", {take(18, "puzzle19", 1)})},
      {20, sequence("puzzle20", "puzzlein5", {take(19, "puzzle20", 2)}, 18)},
      {21, slotFillView("puzzle21", {{"i1", "i10_hit"}, {"i2", "i15_hit"}, {"i3", "i16_hit"}, {"i4", "i19_hit"}},
                        {take(20, "puzzle21", 2), take(21, "puzzle45", 1)})},
      {22, view(Form::Tap, "puzzle22", "", {take(22, "puzzle22", 2)})},
      {23, sequence("puzzle23", "puzzlein6", {take(23, "puzzle23", 2)}, 22)},
      {24, pick(24, "puzzle24")},
      {25, view(Form::ItemUse, "i24_hit", "", {take(25, "puzzle25", 1)})},
      {26, level_runtime::clueView("puzzle26")},
      {27, sequence("puzzle27", "puzzlein7", {take(27, "puzzle27", 2)}, 25)},
      {28, level_runtime::clueView("puzzle28")},
      {29, lock("puzzle29", "puzzle28", {take(28, "puzzle29", 2)})},
      {30, slotFillView("puzzle30", {{"i1", "i21_hit"}, {"i2", "i23_hit"}, {"i3", "i27_hit"}, {"i4", "i28_hit"}},
                        {take(29, "puzzle30", 2), take(38, "puzzle46", 1)})},
      {31, view(Form::Tap, "puzzle31", "", {take(39, "puzzle31", 2)})},
      {32, level_runtime::clueView("puzzle32")},
      {33, sequence("puzzle33", "puzzlein8", {take(31, "puzzle33", 2), take(30, "puzzle47", 1)}, 39)},
      {34, pick(32, "puzzle34")},
      {35, slotFillView("puzzle35", {{"i1", "i30_hit"}, {"i2", "i32_hit"}}, {take(33, "puzzle35", 2)})},
      {36, slotFillView("puzzle36", {{"i1", "i31_hit"}, {"i2", "i33_hit"}, {"i3", "i38_hit"}},
                        {take(34, "puzzle36", 2), take(35, "puzzle48", 1)})},
      // 37, the door, is staged by its own handler.
      {38, view(Form::ItemUse, "i40_hit", "", {take(41, "puzzle38", 1)})},
      {39, view(Form::ItemUse, "i36_hit")},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {2, {{9, 7, 3, 8, 5}, "puzzle2", "puzzle1"}},       {5, {{6, 8, 1, 7, 3}, "puzzle5", "puzzlein2"}},
      {9, {{3, 5, 1, 2, 4}, "puzzle9", "i7_hit"}},        {14, {{1, 3, 2, 4, 5}, "puzzle14", "puzzle54"}},
      {18, {{8, 1, 3, 5, 7, 2}, "puzzle18", "i36_hit"}},  {29, {{2, 3, 4, 5}, "puzzle29", "puzzle28"}},
  };
  // The lock of view 14 names a single hint flag but rests on two clues, view 11 and window 3.
  // "puzzle54" stands for both together, and the view and its lock row name it in place of either
  // one.
  d.jointClues = {{14, {"puzzle54", {{"puzzle11", 1}, {"puzzlein3", 1}}}}};
  // Button numbers in press order; 27 and 33 wait for a clue view and a window.
  auto repeat = [](std::initializer_list<std::pair<int, int>> runs) {
    // Expands runs of equal presses into the flat list a sequence needs. The runs for view 20 give
    // 9 + 1 + 5 + 9 + 2 + 3 = 29 presses, those for view 33 give 1 + 9 + 4 + 7 = 21.
    std::vector<int> v;
    // Vector insert takes the count before the value, the reverse of the order in the pair: {6, 9}
    // appends nine sixes. Swapping the two would still compile and give six nines.
    for (auto [button, times] : runs) v.insert(v.end(), times, button);
    return v;
  };
  // The key is the view, and the first number matches the highest button in the answer, so an
  // answer must stay within 1 to that number. The two flags repeat those of the view's row above
  // and must change along with it.
  d.sequences = {
      {20, {6, repeat({{6, 9}, {1, 1}, {4, 5}, {5, 9}, {2, 2}, {3, 3}}), "puzzle20", "puzzlein5", 300}},
      {23, {2, {1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 1, 2}, "puzzle23", "puzzlein6", 300}},
      {27, {2, {1, 2, 1, 1, 1, 2, 1, 2, 1, 1}, "puzzle27", "puzzlein7", 300, {{"puzzle26", 1}}}},
      {33, {4, repeat({{4, 1}, {3, 9}, {1, 4}, {2, 7}}), "puzzle33", "puzzlein8", 300, {{"puzzle32", 1}}}},
  };
  using level_runtime::InnerForm;
  // Windows 1 and 9 are absent on purpose of form: window 1, where the Net is made, works through
  // the "iner1" drop rules, and window 9 has its row in piecesWindows.
  d.innerWindows = {{2, InnerForm::Wiring}, {3, InnerForm::Clue},   {4, InnerForm::Wiring}, {5, InnerForm::Clue},
                    {6, InnerForm::Wiring}, {7, InnerForm::Wiring}, {8, InnerForm::Clue}};
  // Each CluePiece shows once taken; both seen open the door's clue.
  d.piecesWindows = {{9, {"puzzlein9", {{"i1", {"puzzle21", 2}}, {"i2", {"puzzle36", 2}}}}}};

  // Each list holds all the slot flags of one view, the same ones in the same order as its
  // slotFillView row. Every slot rule of the view gets the whole list along with the view's flag,
  // so completion can be judged whichever item is dropped last. An item added to a view needs its
  // flag in both places.
  const std::vector<std::string> candles{"i1_hit", "i5_hit", "i8_hit"}, candies{"i11_hit", "i13_hit", "i14_hit"},
      symbols21{"i10_hit", "i15_hit", "i16_hit", "i19_hit"}, hats{"i21_hit", "i23_hit", "i27_hit", "i28_hit"},
      pumpkins{"i30_hit", "i32_hit"}, symbols36{"i31_hit", "i33_hit", "i38_hit"};
  // Shared by the three door rules. The player can hold a bowl long before the clue: item 9 comes
  // from view 9, while window 9 needs "puzzle21" and "puzzle36" both at 2 to show its two pieces.
  const level_runtime::Condition piecesSeen{{"puzzlein9", 1}};
  // Each rule names the place, the item, the flag it sets and the clip it plays on. Where order
  // matters, onFrame ties a rule to the frame the step before leaves the clip on: at the door item
  // 35 has no such frame, 29 needs the first door stage and 9 the second; in window 1 the Rope
  // needs frame 7.
  d.dropRules = {
      itemUse("zoom7", 6, "i6_hit", "zm7_mc"),
      itemUse("zoom8", 7, "i7_hit", "zm8_mc"),
      itemUse("zoom13", 37, "i37_hit", "zm13_mc"),
      itemUse("zoom19", 17, "i17_hit", "zm19_mc"),
      itemUse("zoom25", 24, "i24_hit", "zm25_mc"),
      itemUse("zoom38", 40, "i40_hit", "zm38_mc"),
      itemUse("zoom39", 36, "i36_hit", "zm39_mc"),
      slotFill("zoom10", 1, "i1_hit", "zm10_mc", "i1", candles, "puzzle10"),
      slotFill("zoom10", 5, "i5_hit", "zm10_mc", "i2", candles, "puzzle10"),
      slotFill("zoom10", 8, "i8_hit", "zm10_mc", "i3", candles, "puzzle10"),
      slotFill("zoom16", 11, "i11_hit", "zm16_mc", "i1", candies, "puzzle16"),
      slotFill("zoom16", 13, "i13_hit", "zm16_mc", "i2", candies, "puzzle16"),
      slotFill("zoom16", 14, "i14_hit", "zm16_mc", "i3", candies, "puzzle16"),
      slotFill("zoom21", 10, "i10_hit", "zm21_mc", "i1", symbols21, "puzzle21"),
      slotFill("zoom21", 15, "i15_hit", "zm21_mc", "i2", symbols21, "puzzle21"),
      slotFill("zoom21", 16, "i16_hit", "zm21_mc", "i3", symbols21, "puzzle21"),
      slotFill("zoom21", 19, "i19_hit", "zm21_mc", "i4", symbols21, "puzzle21"),
      slotFill("zoom30", 21, "i21_hit", "zm30_mc", "i1", hats, "puzzle30"),
      slotFill("zoom30", 23, "i23_hit", "zm30_mc", "i2", hats, "puzzle30"),
      slotFill("zoom30", 27, "i27_hit", "zm30_mc", "i3", hats, "puzzle30"),
      slotFill("zoom30", 28, "i28_hit", "zm30_mc", "i4", hats, "puzzle30"),
      slotFill("zoom35", 30, "i30_hit", "zm35_mc", "i1", pumpkins, "puzzle35"),
      slotFill("zoom35", 32, "i32_hit", "zm35_mc", "i2", pumpkins, "puzzle35"),
      slotFill("zoom36", 31, "i31_hit", "zm36_mc", "i1", symbols36, "puzzle36"),
      slotFill("zoom36", 33, "i33_hit", "zm36_mc", "i2", symbols36, "puzzle36"),
      slotFill("zoom36", 38, "i38_hit", "zm36_mc", "i3", symbols36, "puzzle36"),
      // The door takes its three bowls in turn, once both clue pieces were seen.
      when(itemUse("zoom37", 35, "i35_hit", "zm37_mc"), piecesSeen),
      when(onFrame(itemUse("zoom37", 29, "i29_hit", "zm37_mc"), kDoorStages[0]), piecesSeen),
      when(onFrame(itemUse("zoom37", 9, "i9_hit", "zm37_mc"), kDoorStages[1]), piecesSeen),
      // The Net is made in window 1: the Stick first, then the Rope.
      itemUse("iner1", 3, "i3_hit", "in1_mc"),
      onFrame(itemUse("iner1", 4, "i4_hit", "in1_mc"), 7),
  };
  // The clue pieces go once the door took its last bowl; the Net Piece once
  // the Net is made; the Match Box once its Match Stick is taken.
  d.usedItemRule = {{{{"puzzle37", 1}}, {20, 34}}, {{{"puzzlein1", 1}}, {2}}, {{{"puzzlein4", 2}}, {26}}};
  // Hotspots and pictures a scene hides once the work behind them is done.
  d.hideRules = {
      {1, {{"puzzle2", 2}, {"puzzle41", 1}}, {"zoom2"}},
      {1, {{"puzzle5", 2}}, {"zoom5"}},
      {1, {{"puzzle7", 1}}, {"zoom7"}},
      {1, {{"puzzle9", 1}}, {"zoom8"}},
      {1, {{"puzzle12", 2}}, {"zoom12"}},
      {1, {{"puzzle15", 2}}, {"zoom15"}},
      {1, {{"puzzle21", 2}, {"puzzle45", 1}}, {"zoom21"}},
      {1, {{"puzzle38", 1}}, {"zoom38"}},
      {2, {{"puzzle2", 1}}, {"zoom1"}},
      {2, {{"puzzle3", 1}}, {"obj3", "zoom3"}},
      {2, {{"puzzle9", 2}, {"puzzle42", 1}}, {"zoom9"}},
      {2, {{"puzzle10", 2}, {"puzzle43", 1}}, {"zoom10"}},
      {2, {{"puzzle14", 1}}, {"zoom11"}},
      {2, {{"puzzle14", 2}}, {"zoom14"}},
      {2, {{"puzzle16", 2}}, {"zoom16"}},
      {2, {{"puzzle17", 1}}, {"obj26", "zoom17"}},
      {2, {{"puzzle18", 2}, {"puzzle44", 1}}, {"zoom18"}},
      {2, {{"puzzle19", 1}}, {"zoom19"}},
      {2, {{"puzzle22", 2}}, {"zoom22"}},
      {2, {{"puzzle31", 2}}, {"zoom31"}},
      // Like view 8 for the lock of view 9: view 39 served the lock of view 18.
      {2, {{"puzzle18", 1}}, {"zoom39"}},
      {3, {{"puzzle6", 1}}, {"obj6", "zoom6"}},
      {3, {{"puzzle20", 2}}, {"zoom20"}},
      {3, {{"puzzle23", 2}}, {"zoom23"}},
      {3, {{"puzzle25", 1}}, {"zoom25"}},
      {3, {{"puzzle27", 1}}, {"zoom26"}},
      {3, {{"puzzle27", 2}}, {"zoom27"}},
      {3, {{"puzzle33", 1}}, {"zoom32"}},
      {4, {{"puzzle4", 1}}, {"obj4", "zoom4"}},
      {4, {{"puzzle13", 1}}, {"zoom13"}},
      {4, {{"puzzle24", 1}}, {"obj24", "zoom24"}},
      {4, {{"puzzle29", 1}}, {"zoom28"}},
      {4, {{"puzzle29", 2}}, {"zoom29"}},
      {4, {{"puzzle30", 2}, {"puzzle46", 1}}, {"zoom30"}},
      {4, {{"puzzle33", 2}, {"puzzle47", 1}}, {"zoom33"}},
      {4, {{"puzzle34", 1}}, {"obj32", "zoom34"}},
      {4, {{"puzzle35", 2}}, {"zoom35"}},
      {4, {{"puzzle36", 2}, {"puzzle48", 1}}, {"zoom36"}},
  };
  // Scene copies of view clips, by scene; 21 and 36 are the mini-game
  // entries, 37 the door.
  d.sceneCopies = {{1, {2, 5, 7, 8, 12, 15, 21, 37, 38}},
                   {2, {9, 10, 14, 16, 18, 19, 22, 31, 39}},
                   {3, {20, 23, 25, 27}},
                   {4, {13, 29, 30, 33, 35, 36}}};
  // Agrees with the tables above: four scenes, zoom views listed up to 39 and inner windows up to
  // 9.
  d.frames = {4, 39, 9};
  // Keyed by the view that leads to a board: view 21 to board 61 and view 36 to board 62, each
  // with a flag of its own.
  d.entries = {{21, {61, "puzzle51"}}, {36, {62, "puzzle52"}}};
  // The scene and view repeat what the scene lists say, view 21 in main1 and view 36 in main4.
  // These two assignments replace the whole mini-game entry, so they must come before board and
  // look are filled in.
  d.miniGame61 = level_runtime::miniGame("main1", "zoom21");
  d.miniGame62 = level_runtime::miniGame("main4", "zoom36");
  // The art is derived from the same functions that hold the boards' rules, so a change to a
  // layout there reaches the drawing without a second edit here.
  d.miniGame61.board = adjacentSwapTables().artParts();
  d.miniGame61.look = adjacentSwapTables().look();
  d.miniGame62.board = gapSlideTables().artParts();
  d.miniGame62.look = gapSlideTables().look();
  return d;
}

// Tiles are numbered 1 to 17 and index 0 is padding in all three lists. Swaps only move pictures
// about, so start and goal must hold the same set: here three each of pictures 1 to 4 and five of
// picture 5. Changing one list alone would leave a board that cannot be won.
puzzles::FreeSwapTables Vgamecontainer8::adjacentSwapTables() {
  puzzles::FreeSwapTables t;
  t.start = {0, 2, 1, 2, 4, 1, 2, 5, 1, 3, 4, 5, 3, 5, 3, 5, 4, 5};  // puzz61arr1
  // The five tiles of the chain, 7 to 11, all end on picture 5. The outer tiles touch only chain
  // tiles, so a picture going from one outer tile to another has to pass through the chain. Each
  // link below is listed from both ends.
  t.goal = {0, 4, 4, 4, 3, 3, 3, 5, 5, 5, 5, 5, 1, 1, 1, 2, 2, 2};   // puzz61z1finarray
  // puzz61adjarr: the chain 7-8-9-10-11 and the tiles that hang off it.
  t.neighbours = {{},      {8},     {7, 9},  {8},
                  {10},    {9, 11}, {10},    {2, 13, 8},
                  {1, 12, 3, 14, 7, 9},      {2, 13, 5, 16, 8, 10},
                  {4, 15, 6, 17, 9, 11},     {5, 16, 10},
                  {8},     {7, 9},  {8},     {10},
                  {11, 9}, {10}};
  t.restMs = 200;
  // Five names for the five picture numbers used in start and goal; a sixth picture would need a
  // name as well.
  t.marks = {"Moon", "Sun", "Star", "Leaf", "Eye"};
  return t;
}

// Thirteen cells, with index 0 as padding again. Sliding keeps the contents, so start and goal
// both hold eight of frame 1, four of frame 2 and a single 3, the gap.
puzzles::GapSlideTables Vgamecontainer8::gapSlideTables() {
  puzzles::GapSlideTables t;
  t.start = {0, 2, 3, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 2};  // puzz62frmArr2
  // The gap has a place of its own in the goal: it starts in cell 2 and must finish in cell 7, so
  // having the other pieces in order is tied to where the gap ends up.
  t.goal = {0, 1, 1, 2, 1, 2, 1, 3, 1, 2, 1, 2, 1, 1};   // puzz62array
  // puzz62cArr2: a ring of eight, four inner places, a centre. Cell 6 lists
  // 11 but 11 does not list 6: that link works one way, as written.
  t.neighbours = {{},           {2, 4, 6},     {3, 5, 4, 1},  {2, 5, 8},  {1, 2, 7, 6},
                  {2, 3, 8, 7}, {1, 11, 4, 9}, {4, 5, 9, 10}, {3, 5, 10, 13},
                  {6, 7, 12, 11}, {7, 8, 13, 12}, {9, 12},      {11, 9, 10, 13}, {8, 10, 12}};
  // Goes with the link from 6 to 11, the only one in the table not listed from both ends. The swap
  // board's links all run both ways and it leaves this unset.
  t.oneWayLinks = true;
  // Must be the number that occurs exactly once in start and in goal. The marks below name only
  // frames 1 and 2, as the gap shows no picture.
  t.gapFrame = 3;
  t.marks = {"Moon", "Sun"};
  return t;
}

}  // namespace levels
