// Level 2's tables: items, drop rules, locks, sequences, view forms and the
// data of its two mini-games.
#include "levels/level02/vgamecontainer2.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

// Builds the level's data afresh on each call and returns it by value. The tables refer to one
// another by number and by string, which the compiler cannot check: item 8 is name entry 8, the
// clip obj8 in view 9 and the flag i8_hit in its drop rule on zoom10. Renumbering an item or
// renaming a field therefore means following it through the drop rules, locks, sequences, views
// and hide rules together.
LevelData Vgamecontainer2::tables() {
  LevelData d;
  d.number = 2;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=2&game=brackenfold";
  // The position in this list is the item number, so entry 0 is a filler that makes 1 the screw
  // driver and 34 the chisel. Inserting a name in the middle would shift the later items away from
  // the numbers used in the tables below; new items belong at the end.
  d.strInventoryObject = {"",
                          "Screw driver", "Puzzle piece", "Knife", "Clue paper", "Puzzle piece", "Rod",
                          "Puzzle piece", "Shovel", "Puzzle piece", "Book", "Hammer", "Puzzle piece",
                          "Puzzle piece", "Clue Paper", "Meat", "Clue piece", "Clue Paper", "Apple",
                          "Apple", "Apple", "Apple", "Cutter piece", "Cutter piece", "CluePaper",
                          "Stick With Cotton", "Stone", "Stone", "Fire stick", "Key", "CluePaper",
                          "Clue", "Puzzle piece", "Cutter", "Chisel"};
  // Pairs an item with the number of its clue window. Items 14 and 16 share window 3. Items 22 and
  // 25 lead to windows that take drops themselves: 22 opens window 5, where item 23 is used, and
  // 25 opens window 6, where the stones 26 and 27 go.
  d.inspect = {{4, 1}, {10, 2}, {14, 3}, {16, 3}, {17, 4}, {22, 5}, {25, 6}, {30, 7}, {24, 8}};

  // These lists name the flags of a whole group. Every slot rule of the group gets the full list
  // along with the shared progress field, so a seventh piece for zoom14 would need its flag here
  // as well as its own rule.
  const std::vector<std::string> pieces{"i2_hit", "i5_hit", "i7_hit", "i9_hit", "i12_hit", "i13_hit"};
  const std::vector<std::string> apples{"i18_hit", "i19_hit", "i20_hit", "i21_hit"};
  const std::vector<std::string> stones{"i26_hit", "i27_hit"};
  // In the order of their numbers: each (frame, item) pair occurs once.
  d.dropRules = {
      itemUse("zoom3", 1, "i1_hit", "zm3_mc"),
      itemUse("zoom5", 3, "i3_hit", "zm5_mc"),
      itemUse("zoom8", 6, "i6_hit", "zm8_mc"),
      itemUse("zoom10", 8, "i8_hit", "zm10_mc"),
      itemUse("zoom12", 11, "i11_hit", "zm12_mc"),
      slotFill("zoom14", 2, "i2_hit", "zm14_mc", "i1", pieces, "puzzle14"),
      slotFill("zoom14", 5, "i5_hit", "zm14_mc", "i2", pieces, "puzzle14"),
      slotFill("zoom14", 7, "i7_hit", "zm14_mc", "i3", pieces, "puzzle14"),
      slotFill("zoom14", 9, "i9_hit", "zm14_mc", "i4", pieces, "puzzle14"),
      slotFill("zoom14", 12, "i12_hit", "zm14_mc", "i5", pieces, "puzzle14"),
      slotFill("zoom14", 13, "i13_hit", "zm14_mc", "i6", pieces, "puzzle14"),
      itemUse("zoom15", 15, "i15_hit", "zm15_mc"),
      slotFill("zoom21", 18, "i18_hit", "zm21_mc", "i1", apples, "puzzle21"),
      slotFill("zoom21", 19, "i19_hit", "zm21_mc", "i2", apples, "puzzle21"),
      slotFill("zoom21", 20, "i20_hit", "zm21_mc", "i3", apples, "puzzle21"),
      slotFill("zoom21", 21, "i21_hit", "zm21_mc", "i4", apples, "puzzle21"),
      itemUse("zoom24", 34, "i34_hit", "zm24_mc"),
      itemUse("zoom26", 33, "i33_hit", "zm26_mc"),
      itemUse("zoom30", 28, "i28_hit", "zm30_mc"),
      itemUse("zoom31", 29, "i29_hit", "zm31_mc"),
      slotFill("zoom34", 32, "i32_hit", "zm34_mc", "i1", {"i32_hit"}, "puzzle34"),
      slotFill("iner6", 26, "i26_hit", "in6_mc", "i1", stones, "puzzle56"),
      slotFill("iner6", 27, "i27_hit", "in6_mc", "i2", stones, "puzzle56"),
      itemUse("iner5", 23, "i23_hit", "in5_mc"),
  };
  // Ties items to the progress that finishes them: item 22 to puzzlein5 at 1, and item 25 to
  // puzzle56 at 2, the field that both stone slots of window 6 share.
  d.usedItemRule = {{{{"puzzlein5", 1}}, {22}}, {{{"puzzle56", 2}}, {25}}};

  // Gives the scene that holds each close view. The same grouping is repeated in sceneCopies,
  // hideRules and the mini-game setup, so moving a view means changing those too: zoom14 is under
  // main1 here, under scene 1 in both tables, and paired with main1 for board 61.
  const std::map<int, std::string> scene{
      {1, "main2"},  {2, "main2"},  {3, "main1"},  {4, "main4"},  {5, "main1"},  {6, "main4"},  {7, "main1"},
      {8, "main2"},  {9, "main3"},  {10, "main4"}, {11, "main3"}, {12, "main4"}, {13, "main4"}, {14, "main1"},
      {15, "main2"}, {16, "main3"}, {17, "main1"}, {18, "main2"}, {19, "main2"}, {20, "main1"}, {21, "main3"},
      {22, "main3"}, {23, "main2"}, {24, "main4"}, {25, "main3"}, {26, "main2"}, {27, "main4"}, {28, "main1"},
      {29, "main3"}, {30, "main2"}, {31, "main4"}, {32, "main3"}, {33, "main1"}, {34, "main4"}, {35, "main4"},
      {36, "main1"}, {37, "main3"}, {38, "main4"}, {39, "main1"}, {40, "main3"}, {41, "main1"}};
  for (const auto& [n, s] : scene) d.backScene["zoom" + std::to_string(n)] = s;

  // Keyed by view number: the code, the progress field the lock drives, and the field that must
  // come first. Where a clue window gives the code, the links run through several tables: view 6
  // lists item 4, inspect sends item 4 to window 1, and the lock names puzzlein1. Lock 16 names
  // puzzle55, the flag that windowFlags gives to window 3.
  d.locks = {
      {2, {{7, 6, 5, 5, 1, 2, 3, 4, 5, 6}, "puzzle2", "puzzle1"}},
      {4, {{2, 7, 6, 3, 4, 1}, "puzzle4", "i1_hit"}},
      {6, {{4, 1, 2, 3}, "puzzle6", "puzzlein1"}},
      {11, {{4, 6, 3, 2, 5}, "puzzle11", "puzzlein2"}},
      {16, {{4, 9, 6, 1}, "puzzle16", "puzzle55"}},
      {17, {{3, 4, 5, 2}, "puzzle17", "puzzlein4"}},
      {19, {{4, 1, 2, 3}, "puzzle19", "puzzle18"}},
      {28, {{2, 5, 3, 4, 6}, "puzzle28", "puzzle27"}},
      {33, {{2, 2, 1, 1, 2, 2, 2, 1, 1}, "puzzle33", "puzzlein8"}},
  };
  // The first number is the highest step the order may contain: view 23 uses steps 1 to 4, views
  // 25 and 32 use 1 and 2. The progress field and prerequisite repeat those in the view's own
  // entry and have to stay equal to them.
  d.sequences = {
      {23, {4, {1, 4, 3, 2, 3, 4, 1}, "puzzle23", "puzzle22", 300}},
      {25, {2, {1, 2, 1, 2, 2, 1, 1}, "puzzle25", "i34_hit", 300}},
      {32, {2, {1, 2, 1, 2, 1, 2}, "puzzle32", "puzzlein7", 300}},
  };

  // A pick-up reads as clip, item number, field, value. On locks and sequences the item's value is
  // 2, because 1 already stands for solved: puzzle2 at 1 hides zoom1, whose clue is spent, while
  // zoom2 stays until taking obj1 brings the field to 2. Where a view holds a second item, that
  // one has its own field, such as puzzle50 beside puzzle10, so the two can be taken in either
  // order.
  d.views = {
      {1, clueView("puzzle1")},
      {2, view(Form::Lock, "puzzle2", "puzzle1", {{"obj1", 1, "puzzle2", 2}})},
      {3, view(Form::ItemUse, "i1_hit")},
      {4, view(Form::Lock, "puzzle4", "i1_hit", {{"obj2", 2, "puzzle4", 2}})},
      {5, view(Form::ItemUse, "i3_hit", "", {{"obj4", 4, "puzzle5", 1}})},
      {6, view(Form::Lock, "puzzle6", "puzzlein1", {{"obj5", 5, "puzzle6", 2}}, {4})},
      {7, pickUpView({{"obj6", 6, "puzzle7", 1}})},
      {8, view(Form::ItemUse, "i6_hit", "", {{"obj7", 7, "puzzle8", 1}})},
      {9, pickUpView({{"obj8", 8, "puzzle9", 1}})},
      {10, view(Form::ItemUse, "i8_hit", "", {{"obj9", 9, "puzzle10", 1}, {"obj10", 10, "puzzle50", 1}})},
      {11, view(Form::Lock, "puzzle11", "puzzlein2", {{"obj11", 11, "puzzle11", 2}}, {10})},
      {12, view(Form::ItemUse, "i11_hit", "", {{"obj12", 12, "puzzle12", 1}})},
      {13, pickUpView({{"obj13", 13, "puzzle13", 1}})},
      {15, view(Form::ItemUse, "i15_hit", "", {{"obj16", 16, "puzzle15", 1}})},
      {16, view(Form::Lock, "puzzle16", "", {{"obj17", 17, "puzzle16", 2}}, {14, 16})},
      {17, view(Form::Lock, "puzzle17", "puzzlein4", {{"obj18", 18, "puzzle17", 2}, {"obj19", 19, "puzzle53", 1}},
                {17})},
      {18, clueView("puzzle18")},
      {19, view(Form::Lock, "puzzle19", "puzzle18", {{"obj20", 20, "puzzle19", 2}})},
      {20, pickUpView({{"zm20_mc/obj21", 21, "puzzle20", 1}})},
      {21, slotFillView("puzzle21", {{"i1", "i18_hit"}, {"i2", "i19_hit"}, {"i3", "i20_hit"}, {"i4", "i21_hit"}},
                        {{"obj22", 22, "puzzle21", 2}})},
      {22, clueView("puzzle22")},
      {23, view(Form::Sequence, "puzzle23", "puzzle22", {{"obj34", 34, "puzzle23", 2}})},
      {24, view(Form::ItemUse, "i34_hit")},
      {25, view(Form::Sequence, "puzzle25", "i34_hit", {{"obj23", 23, "puzzle25", 2}})},
      {26, view(Form::ItemUse, "i33_hit", "", {{"obj24", 24, "puzzle26", 1}})},
      {27, view(Form::Tap, "puzzle27")},
      {28, view(Form::Lock, "puzzle28", "puzzle27", {{"obj25", 25, "puzzle28", 2}})},
      {29, pickUpView({{"zm29_mc/obj26", 26, "puzzle29", 1}, {"zm29_mc/obj27", 27, "puzzle54", 1}})},
      {30, view(Form::ItemUse, "i28_hit", "", {{"obj29", 29, "puzzle30", 1}})},
      {31, view(Form::ItemUse, "i29_hit", "", {{"obj30", 30, "puzzle31", 1}})},
      {32, view(Form::Sequence, "puzzle32", "puzzlein7", {{"obj3", 3, "puzzle32", 2}}, {30})},
      {33, view(Form::Lock, "puzzle33", "puzzlein8", {{"obj32", 32, "puzzle33", 2}}, {24})},
      // The mini-game entries: slot fills that wait on frame 3 for their game.
      {14, slotFillView("puzzle14",
                        {{"i1", "i2_hit"}, {"i2", "i5_hit"}, {"i3", "i7_hit"}, {"i4", "i9_hit"}, {"i5", "i12_hit"},
                         {"i6", "i13_hit"}},
                        {{"obj14", 14, "puzzle14", 2}, {"obj15", 15, "puzzle52", 1}})},
      {34, slotFillView("puzzle34", {{"i1", "i32_hit"}})},
  };
  // Links a slot view to its board number and a field: view 14 leads to board 61 and view 34 to
  // board 62. The zoom names passed to miniGame below must agree with these.
  d.entries = {{14, {61, "puzzle51"}}, {34, {62, "puzzle64"}}};
  // Window 3 is left out because its own handler does the work.
  for (int k : {1, 2, 4, 5, 6, 7, 8}) d.innerWindows[k] = InnerForm::Wiring;
  // The pieces window's own handler sets the clue of zoom view 16.
  d.windowFlags[3] = "puzzle55";
  // Scene copies armed by each scene (zoom views 14 and 34 have an entry clip).
  d.sceneCopies = {
      {1, {3, 5, 14, 17, 28, 33}},
    {2, {2, 8, 15, 19, 23, 26, 30}},
    {3, {11, 16, 21, 25, 32}},
    {4, {4, 6, 10, 12, 24, 27, 31, 34}},
  };
  // Scene number, conditions, then the clips to hide. A view with two items lists both fields: in
  // view 29 each object goes with its own field, but zoom29 goes when puzzle29 and puzzle54 are
  // both at 1. Conditions may read progress made in another scene: zoom3 in scene 1 waits for
  // puzzle4, whose lock is in scene 4 and needs i1_hit from zoom3.
  d.hideRules = {
    {1, {{"puzzle4", 1}}, {"zoom3"}},
    {1, {{"puzzle5", 1}}, {"zoom5"}},
    {1, {{"puzzle7", 1}}, {"obj6", "zoom7"}},
    {1, {{"puzzle14", 2}, {"puzzle52", 1}}, {"zoom14"}},
    {1, {{"puzzle17", 2}, {"puzzle53", 1}}, {"zoom17"}},
    {1, {{"puzzle20", 1}}, {"zm20_mc/obj21", "zoom20"}},
    {1, {{"puzzle28", 2}}, {"zoom28"}},
    {1, {{"puzzle33", 2}}, {"zoom33"}},
    {2, {{"puzzle2", 1}}, {"zoom1"}},
    {2, {{"puzzle2", 2}}, {"zoom2"}},
    {2, {{"puzzle8", 1}}, {"zoom8"}},
    {2, {{"puzzle15", 1}}, {"zoom15"}},
    {2, {{"puzzle19", 1}}, {"zoom18"}},
    {2, {{"puzzle19", 2}}, {"zoom19"}},
    {2, {{"puzzle23", 2}}, {"zoom23"}},
    {2, {{"puzzle26", 1}}, {"zoom26"}},
    {2, {{"puzzle30", 1}}, {"zoom30"}},
    {3, {{"puzzle9", 1}}, {"obj8", "zoom9"}},
    {3, {{"puzzle11", 2}}, {"zoom11"}},
    {3, {{"puzzle16", 2}}, {"zoom16"}},
    {3, {{"puzzle21", 2}}, {"zoom21"}},
    {3, {{"puzzle23", 1}}, {"zoom22"}},
    {3, {{"puzzle25", 2}}, {"zoom25"}},
    {3, {{"puzzle29", 1}}, {"zm29_mc/obj26"}},
    {3, {{"puzzle54", 1}}, {"zm29_mc/obj27"}},
    {3, {{"puzzle29", 1}, {"puzzle54", 1}}, {"zoom29"}},
    {3, {{"puzzle32", 2}}, {"zoom32"}},
    {4, {{"puzzle4", 2}}, {"zoom4"}},
    {4, {{"puzzle6", 2}}, {"zoom6"}},
    {4, {{"puzzle10", 1}, {"puzzle50", 1}}, {"zoom10"}},
    {4, {{"puzzle12", 1}}, {"zoom12"}},
    {4, {{"puzzle13", 1}}, {"obj13", "zoom13"}},
    {4, {{"puzzle25", 1}}, {"zoom24"}},
    {4, {{"puzzle28", 1}}, {"zoom27"}},
    {4, {{"puzzle31", 1}}, {"zoom31"}},
  };
  // These agree with the highest scene, view and window numbers set up above: 4, 34 and 8.
  d.frames = {4, 34, 8};
  // Both miniGame results must be assigned before the settings below, since assigning the whole
  // struct later would overwrite its board, look and input lock.
  d.miniGame61 = miniGame("main1", "zoom14");
  d.miniGame62 = miniGame("main4", "zoom34");
  // The blocks' win locks input as it returns, 300 ms on.
  d.miniGame62.winReturnLocksInput = true;
  // Art and look are taken from the same functions that supply the boards' tables, so a change to
  // the rings or blocks is made in one place.
  d.miniGame61.board = ringTables().artParts();
  d.miniGame61.look = ringTables().look();
  d.miniGame62.board = blockTables().artParts();
  d.miniGame62.look = blockTables().look();
  return d;
}

puzzles::RingRotationTables Vgamecontainer2::ringTables() {
  puzzles::RingRotationTables t;
  // Three rings of six cells cover twelve cells, because each pair of rings crosses at two: 2 and
  // 9, 6 and 8, 5 and 10. Turning one ring therefore disturbs the other two.
  t.rings = {{1, 2, 6, 9, 8, 4}, {2, 3, 7, 10, 9, 5}, {5, 6, 10, 12, 11, 8}};
  t.order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  t.start = {3, 3, 4, 4, 1, 1, 2, 2, 4, 4, 4, 4};
  // The leading 0 pads the list so that a cell number indexes it directly; start has no such pad.
  // The six crossing cells want 4, and the cells belonging to a single ring want that ring's
  // number, as cells 1 and 4 want 1. Turning only moves pieces about, so start and goal must hold
  // the same counts: two each of 1, 2 and 3, and six of 4.
  t.goal = {0, 1, 4, 2, 1, 4, 4, 2, 4, 4, 4, 3, 3};
  t.moveMs = 500;
  // Lines reach the cells from every side: each wants the small number in
  // its top corner, and names the rings that turn it at its foot.
  t.captionGoals = puzzles::CaptionGoal::Corner;
  t.tagX = 13;
  t.tagY = -18;
  t.ringNumbers = true;
  t.ringsY = 18;
  return t;
}

puzzles::SlidingBlocksTables Vgamecontainer2::blockTables() {
  puzzles::SlidingBlocksTables t;
  t.blocks = 11;
  // Has to be one of the eleven blocks counted above.
  t.keyBlock = 4;
  t.stepPx = 5;
  // Packed as red, green, blue: 46 * 65536 + 218 * 256 + 247 = 3070711.
  t.glow.color = 3070711;  // 46, 218, 247
  t.glow.alpha = 1;
  t.glow.blurX = t.glow.blurY = 10;
  t.glow.inner = false;
  return t;
}

}  // namespace levels
