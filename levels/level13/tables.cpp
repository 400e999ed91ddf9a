// Level 13's tables: items, inspect list, back scenes, view forms, locks,
// sequences, the joint clue, inner windows, drop rules, scene tables and the
// two boards.
#include "levels/level13/vgamecontainer13.h"

namespace levels {

using level_runtime::ItemInside;
using level_runtime::itemUse;
using level_runtime::LevelData;
using level_runtime::view;
using Form = level_runtime::ViewSpec::Form;

namespace {

// The flag that records a drop of the item, so hit(13) is "i13_hit". Views 13 and 29 name
// "i13_hit" and "i28_hit" as literals for their prerequisites, so a new spelling here must be
// carried there too.
std::string hit(int item) { return "i" + std::to_string(item) + "_hit"; }
std::string zoom(int n) { return "zoom" + std::to_string(n); }
// The number is the view's, not an item's: clip(14) is "zm14_mc", the clip inside "zoom14". The
// drop rules need both names to agree on the view.
std::string clip(int n) { return "zm" + std::to_string(n) + "_mc"; }

// Item `item` handed out from the part objK, taken once `flag` reaches `done`.
ItemInside take(int item, std::string flag, std::int64_t done) {
  // take(19, "puzzle18", 2) yields {"obj19", 19, "puzzle18", 2}. The part's name comes from the
  // item number, so the art must name it to match.
  return {"obj" + std::to_string(item), item, std::move(flag), done};
}

}  // namespace

// Builds a fresh table by value on each call and reads no container state. Order matters in one
// place: the slot-fill loop looks its views up in d.views, so that map has to be filled first.
// Flags tie the tables together by plain string, so one renamed flag has to change in the views,
// locks, sequences and hide rules alike.
LevelData Vgamecontainer13::tables() {
  LevelData d;
  d.number = 13;
  d.WalkThrough_url = "https://games.brackenfold.example/walkthrough.php?id=13&game=brackenfold";
  // The position is the item number, and the empty entry 0 makes the items start at 1, ending with
  // 38. Repeated names are distinct items: 31 and 38 are both "Magnet", yet they have separate hit
  // flags and drop rules.
  d.strInventoryObject = {"",
                          "Pumpkin", "Symbol", "Symbol", "Skull piece", "Skull piece", "Clue", "Symbol", "Symbol",
                          "Puzzle piece", "Pumpkin", "Key", "Pumpkin", "Cloth", "Pumpkin", "Knife", "Puzzle piece",
                          "Puzzle piece", "Clue paper", "Key", "Book", "Puzzle piece", "Symbol", "Clue", "Clue",
                          "Book", "Hammer", "Clue", "Screwdriver", "Puzzle piece", "Puzzle piece", "Magnet", "Rope",
                          "Crowbar", "Spanner", "Puzzle piece", "Puzzle piece", "Key", "Magnet"};
  // Pairs of item and inner window. Items 2, 3, 7 and 8 share window 2, whose flag puzzlein2 is
  // what the lock of view 9 waits for.
  d.inspect = {{6, 1},  {2, 2},  {3, 2},  {7, 2},  {8, 2},  {18, 3},
               {20, 4}, {23, 5}, {24, 6}, {25, 7}, {27, 8}, {31, 9}};
  // Grouped by scene for reading. Views 1 to 41 appear once each; a number repeated under a later
  // scene would replace the earlier one in the loop below.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 7, 10, 12, 19, 20, 21, 29, 37, 41}},
      {"main2", {5, 6, 8, 14, 15, 22, 32, 36, 38, 39}},
      {"main3", {2, 3, 16, 23, 26, 28, 31, 33, 34, 40}},
      {"main4", {4, 9, 11, 13, 17, 18, 24, 25, 27, 30, 35}}};
  for (const auto& [scene, views] : scenes)
    for (int n : views) d.backScene[zoom(n)] = scene;

  // The view's flag is 1 once the lock is open and 2 once its item is out, hence the `done` of 2
  // in the entries. A second item needs a flag of its own, as with puzzle40 in view 2. Items in
  // `used` leave the inventory when the lock opens: item 6 goes with lock 7.
  auto lock = [](const char* flag, const char* prereq, std::vector<ItemInside> items, std::vector<int> used = {}) {
    return view(Form::Lock, flag, prereq, std::move(items), std::move(used));
  };
  // The drop and the pick-up have separate flags: in view 10 the drop sets i11_hit, and taking
  // item 12 sets puzzle10.
  auto use = [](int item, std::vector<ItemInside> items = {}) { return view(Form::ItemUse, hit(item), "", items); };
  auto pick = [](int item, const char* flag) { return level_runtime::pickUpView({take(item, flag, 1)}); };
  // Each Lock view here has an entry in d.locks, and each Sequence view one in d.sequences,
  // repeating its flag and prerequisite; change both together. Prerequisites chain the level: view
  // 2 waits for puzzle1 from view 1, and view 29 for i28_hit from the drop in view 28.
  d.views = {
      {1, level_runtime::clueView("puzzle1")},
      {2, lock("puzzle2", "puzzle1", {take(1, "puzzle2", 2), take(2, "puzzle40", 1)})},
      {3, view(Form::Tap, "puzzle3", "", {take(3, "puzzle3", 2)})},
      {4, pick(4, "puzzle4")},
      {5, pick(5, "puzzle5")},
      {6, level_runtime::slotFillView("puzzle6", {}, {take(6, "puzzle6", 2)})},
      {7, lock("puzzle7", "puzzlein1", {take(7, "puzzle7", 2)}, {6})},
      {8, pick(8, "puzzle8")},
      {9, lock("puzzle9", "puzzlein2", {take(9, "puzzle9", 2), take(10, "puzzle41", 1)})},
      {10, use(11, {take(12, "puzzle10", 1)})},
      {11, pick(13, "puzzle11")},
      {12, use(13)},
      {13, view(Form::Sequence, "puzzle13", "i13_hit", {take(14, "puzzle13", 2)})},
      {14, level_runtime::slotFillView("puzzle14", {}, {take(15, "puzzle14", 2), take(16, "puzzle44", 1)})},
      {15, use(15, {take(17, "puzzle15", 1)})},
      {16, level_runtime::clueView("puzzle16")},
      {17, pick(18, "puzzle17")},
      {18, lock("puzzle18", "puzzle45", {take(19, "puzzle18", 2)}, {18})},
      {19, use(19, {take(20, "puzzle19", 1)})},
      {20, lock("puzzle20", "puzzlein4", {take(21, "puzzle20", 2)}, {20})},
      {21, level_runtime::slotFillView("puzzle21", {}, {take(22, "puzzle21", 2)})},
      {22, use(22, {take(23, "puzzle22", 1)})},
      {23, lock("puzzle23", "puzzlein5", {take(24, "puzzle23", 2)}, {23})},
      {24, lock("puzzle24", "puzzlein6", {take(25, "puzzle24", 2)}, {24})},
      {25, lock("puzzle25", "puzzlein7", {take(26, "puzzle25", 2)}, {25})},
      {26, use(26, {take(27, "puzzle26", 1)})},
      {27, view(Form::Sequence, "puzzle27", "puzzlein8", {take(28, "puzzle27", 2)}, {27})},
      {28, use(28)},
      {29, lock("puzzle29", "i28_hit", {take(29, "puzzle29", 2)})},
      {30, level_runtime::clueView("puzzle30")},
      {31, lock("puzzle31", "puzzle30", {take(30, "puzzle31", 2), take(31, "puzzle42", 1)})},
      {32, pick(32, "puzzle32")},
      {33, pick(33, "puzzle33")},
      // The Crowbar plays the clip to its rest on frame 51, the Magnet on to the end.
      {34, level_runtime::stagedView({{1, hit(33)}, {51, hit(38)}}, {take(34, "puzzle34", 1)})},
      {35, use(34, {take(35, "puzzle35", 1)})},
      {36, pick(36, "puzzle36")},
      {37, level_runtime::slotFillView("puzzle37", {}, {take(37, "puzzle37", 2)})},
      {38, use(37)},
      {39, pick(11, "puzzle39")},
      {40, view(Form::Plain, "")},
      {41, view(Form::Plain, "")},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {2, {{3, 2, 1, 4}, "puzzle2", "puzzle1"}},           {7, {{3, 2, 5, 8, 7, 1, 4}, "puzzle7", "puzzlein1"}},
      {9, {{5, 2, 4, 3}, "puzzle9", "puzzlein2"}},         {18, {{2, 7, 8, 6, 5}, "puzzle18", "puzzle45"}},
      {20, {{4, 2, 3, 5, 6}, "puzzle20", "puzzlein4"}},    {23, {{4, 3, 1, 2}, "puzzle23", "puzzlein5"}},
      {24, {{3, 6}, "puzzle24", "puzzlein6"}},             {25, {{4, 2, 3, 5, 6}, "puzzle25", "puzzlein7"}},
      {29, {{3, 1, 4, 2}, "puzzle29", "i28_hit"}},         {31, {{4, 2, 4, 2, 2, 4, 4, 2}, "puzzle31", "puzzle30"}},
  };
  // The first number equals the length of the press order, 4 and 12, and each order uses every
  // button from 1 up to it exactly once.
  d.sequences = {{13, {4, {2, 4, 3, 1}, "puzzle13", "i13_hit", 300}},
                 {27, {12, {1, 2, 7, 3, 4, 8, 12, 11, 6, 5, 9, 10}, "puzzle27", "puzzlein8", 300}}};
  // zoom16 seen and the Clue paper's window tapped.
  d.jointClues = {{18, {"puzzle45", {{"puzzle16", 1}, {"puzzlein3", 1}}}}};
  using level_runtime::InnerForm;
  // Window n reports through puzzlein<n>. In the playthrough the Clue windows 6 and 8 set theirs
  // just by being opened, while Wiring windows such as 1 and 3 need a tap on their clip.
  d.innerWindows = {{1, InnerForm::Wiring}, {3, InnerForm::Wiring}, {4, InnerForm::Wiring},
                    {5, InnerForm::Wiring}, {6, InnerForm::Clue},   {7, InnerForm::Wiring},
                    {8, InnerForm::Clue},   {9, InnerForm::Wiring}};

  // The slot fills: view -> its pieces, filling the sub-clips i1, i2, .. in turn.
  const std::vector<std::pair<int, std::vector<int>>> fills = {
      {6, {4, 5}}, {14, {1, 10, 12, 14}}, {21, {9, 16, 17, 21}}, {37, {29, 30, 35, 36}}};
  for (const auto& [n, pieces] : fills) {
    // The complete group has to exist before the rules are made, because every piece's rule
    // receives all the flags of its view, not only its own.
    std::vector<std::string> group;
    for (int item : pieces) group.push_back(hit(item));
    // A reference, so the parts land in the view itself, which was created with an empty list.
    // at() throws if a fill names a view missing from d.views.
    auto& parts = d.views.at(n).fillParts;
    for (size_t j = 0; j < pieces.size(); ++j) {
      // Counts slots, not items. In view 14 item 10 is second, so it fills sub-clip "i2" while its
      // flag is "i10_hit"; the order of the pieces therefore decides which picture each one shows.
      const std::string sub = "i" + std::to_string(j + 1);
      d.dropRules.push_back(level_runtime::slotFill(zoom(n), pieces[j], group[j], clip(n), sub, group,
                                                    d.views.at(n).stateVar));
      parts.emplace_back(sub, group[j]);
    }
  }
  // View and item pairs, matching the use() entries above; both sides derive the flag from the
  // item, so the pair must agree with the view. View 34 is left out because it takes two items in
  // stages.
  for (auto [n, item] : {std::pair{10, 11}, {12, 13}, {15, 15}, {19, 19}, {22, 22}, {26, 26}, {28, 28}, {35, 34},
                         {38, 37}})
    d.dropRules.push_back(itemUse(zoom(n), item, hit(item), clip(n)));
  d.dropRules.push_back(itemUse("zoom34", 33, hit(33), "zm34_mc"));
  // Tied to frame 51, where the Crowbar's part of the clip comes to rest, so this number must
  // equal the second stage in view 34's entry. The item is the second Magnet, 38, not 31.
  d.dropRules.push_back(level_runtime::onFrame(itemUse("zoom34", 38, hit(38), "zm34_mc"), 51));
  // The Rope on the Magnet's window.
  d.dropRules.push_back(itemUse("iner9", 32, hit(32), "in9_mc"));
  // The four Symbols go once the lock they open is open; the first Magnet
  // once the second is made from it.
  d.usedItemRule = {{{{"puzzle9", 1}}, {2, 3, 7, 8}}, {{{"puzzlein9", 1}}, {31}}};

  // Hotspots and pictures a scene hides once the work behind them is done.
  d.hideRules = {
      {1, {{"puzzle2", 1}}, {"zoom1"}},
      {1, {{"puzzle7", 2}}, {"zoom7"}},
      {1, {{"puzzle10", 1}}, {"zoom10"}},
      {1, {{"puzzle13", 1}}, {"zoom12"}},
      {1, {{"puzzle19", 1}}, {"zoom19"}},
      {1, {{"puzzle20", 2}}, {"zoom20"}},
      {1, {{"puzzle21", 2}}, {"zoom21"}},
      {1, {{"puzzle29", 2}}, {"zoom29"}},
      {1, {{"puzzle37", 2}}, {"zoom37"}},
      {2, {{"puzzle5", 1}}, {"obj5", "zoom5"}},
      {2, {{"puzzle6", 2}}, {"zoom6"}},
      {2, {{"puzzle8", 1}}, {"obj8", "zoom8"}},
      {2, {{"puzzle14", 2}, {"puzzle44", 1}}, {"zoom14"}},
      {2, {{"puzzle15", 1}}, {"zoom15"}},
      {2, {{"puzzle22", 1}}, {"zm22_mc/obj23", "zoom22"}},
      {2, {{"puzzle32", 1}}, {"obj32", "zoom32"}},
      {2, {{"puzzle36", 1}}, {"obj36", "zoom36"}},
      {2, {{"puzzle39", 1}}, {"obj11", "zoom39"}},
      {3, {{"puzzle2", 2}, {"puzzle40", 1}}, {"zoom2"}},
      {3, {{"puzzle3", 2}}, {"zoom3"}},
      {3, {{"puzzle18", 1}}, {"zoom16"}},
      {3, {{"puzzle23", 2}}, {"zoom23"}},
      {3, {{"puzzle26", 1}}, {"zoom26"}},
      {3, {{"puzzle29", 1}}, {"zoom28"}},
      {3, {{"puzzle31", 2}, {"puzzle42", 1}}, {"zoom31"}},
      {3, {{"puzzle33", 1}}, {"obj33", "zoom33"}},
      {3, {{"puzzle34", 1}}, {"zoom34"}},
      {4, {{"puzzle4", 1}}, {"obj4", "zoom4"}},
      {4, {{"puzzle9", 2}, {"puzzle41", 1}}, {"zoom9"}},
      {4, {{"puzzle11", 1}}, {"obj13", "zoom11"}},
      {4, {{"puzzle13", 2}}, {"zoom13"}},
      {4, {{"puzzle17", 1}}, {"obj18", "zoom17"}},
      {4, {{"puzzle18", 2}}, {"zoom18"}},
      {4, {{"puzzle24", 2}}, {"zoom24"}},
      {4, {{"puzzle25", 2}}, {"zoom25"}},
      {4, {{"puzzle27", 2}}, {"zoom27"}},
      {4, {{"puzzle31", 1}}, {"zoom30"}},
      {4, {{"puzzle35", 1}}, {"zoom35"}},
  };
  // The view clips each scene shows a copy of; 21 and 37 are the mini-game
  // entries, 34 the staged Crowbar and Magnet, 38 the exit door.
  d.sceneCopies = {{1, {7, 10, 12, 19, 20, 21, 29, 37}},
                   {2, {6, 14, 15, 22, 38}},
                   {3, {2, 3, 23, 26, 28, 31, 34}},
                   {4, {9, 13, 18, 24, 25, 27, 35}}};
  // These agree with the four scenes, the views up to 41 and the inner windows up to 9 used above.
  d.frames = {4, 41, 9};
  // Filling the last slot of view 21 leads to board 61. A win returns to that view with puzzle50
  // at 1, and only then does the playthrough take item 22. View 37 does the same with board 62 and
  // puzzle51.
  d.entries = {{21, {61, "puzzle50"}}, {37, {62, "puzzle51"}}};
  // The second name is the view a win returns to, so it must be the view that d.entries pairs with
  // this board.
  d.miniGame61 = level_runtime::miniGame("main1", "zoom21");
  d.miniGame62 = level_runtime::miniGame("main1", "zoom37");
  d.miniGame61.board = gapSlideTables().artParts();
  d.miniGame61.look = puzzles::eachNumberToItsMark(gapSlideTables().look());  // the board shows each tile its place
  d.miniGame62.board = hubSortTables().artParts();
  d.miniGame62.look = hubSortTables().look();
  return d;
}

puzzles::GapSlideTables Vgamecontainer13::gapSlideTables() {
  puzzles::GapSlideTables t;
  // Index 0 is a filler, so cell n1 starts with frame 3 and n6 with frame 1. The gap is in the
  // centre at the start and again in the goal.
  t.start = {0, 3, 4, 5, 6, 7, 1, 2, 8, 9};  // puzz61frmArr
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};   // puzz61crctArr
  // The ring n1..n8 around the centre n9 (puzz61cArr).
  t.neighbours = {{},        {2, 8, 9}, {1, 3, 9}, {2, 4, 9}, {3, 5, 9},
                  {4, 6, 9}, {5, 7, 9}, {6, 8, 9}, {1, 7, 9}, {1, 2, 3, 4, 5, 6, 7, 8}};
  // A frame number, not a cell. It must be the value that marks the gap in start and goal; that it
  // also sits in cell 9 there is a property of this layout.
  t.gapFrame = 9;
  t.cellPrefix = "n";
  t.innerGlow = true;
  t.glowBlur = 6;
  return t;
}

puzzles::RotatingHubSortTables Vgamecontainer13::hubSortTables() {
  puzzles::RotatingHubSortTables t;
  // Arms from the hub outward; the hub from its open end.
  t.arms = {{3, 2, 1}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
  // These cells belong to the turning clip: the tests tap them as cir/n13 and up, but arm cells
  // directly as n1 to n12.
  t.hub = {13, 14, 15};
  // Cells 1 to 12 hold three each of frames 1 to 4, and the hub's 13 to 15 are empty. Arm {3, 2,
  // 1} thus has frame 3 nearest the hub and frame 1 outermost.
  t.start = {0, 1, 2, 3, 4, 1, 2, 4, 2, 3, 1, 3, 4, 5, 5, 5};  // puzz62frmarry
  // Stops at cell 12: the twelve pieces exactly fill the four arms, so the hub ends empty without
  // a target of its own. Cells 1 to 3 want frame 1, cells 4 to 6 frame 2, and so on, which makes
  // the order within an arm irrelevant.
  t.goal = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};            // puzz62Ansarry
  // Must stay outside the piece frames 1 to 4 and match the last three entries of start, or the
  // hub would not begin empty.
  t.emptyFrame = 5;
  t.firstArmAngle = -90;
  return t;
}

}  // namespace levels
