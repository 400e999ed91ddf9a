// Level 15's tables: items, inspect list, back scenes, view forms, locks,
// joint clues, sequences, drop rules, inner windows, scene tables and the
// two ring boards.
#include "levels/level15/vgamecontainer15.h"

namespace levels {

using level_runtime::fillParts;
using level_runtime::fillRules;
using level_runtime::ItemInside;
using level_runtime::itemUse;
using level_runtime::LevelData;
using level_runtime::take;
using level_runtime::view;
using Form = level_runtime::ViewSpec::Form;

// Fills one LevelData for level 15 and gives the two ring boards their own tables, with flag names
// tying the parts together. A lock or sequence stays shut until the flag in its hint column is
// set, and that flag comes from an inner window, a drop rule, a pieces window or a joint clue.
// Solving a view raises its own flag, which frees items, and the hide rules read the same flags to
// clear finished hotspots. A flag name or item number therefore has to be changed in every table
// that repeats it.
LevelData Vgamecontainer15::tables() {
  LevelData d;
  d.number = 15;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=15&game=brackenfold";
  // The position in this list is the item number, so the empty entry at 0 keeps "Skull" at 1 and
  // "Hammer" at 44. Names repeat, for example "Key" at 12 and 38, so the other tables refer to
  // items by number alone.
  d.strInventoryObject = {"",
                          "Skull", "Clue Paper", "Symbol", "Puzzle piece", "Symbol", "CluePaper", "Puzzle piece",
                          "Nest", "Puzzle piece", "Clue Paper", "Puzzle piece", "Key", "Book", "Puzzle piece",
                          "Clue piece", "Skull", "Skull", "Knife", "Symbol", "Clue Paper", "Hammer head", "Skull",
                          "Hammer handle", "Skull", "Clue piece", "Puzzle piece", "Puzzle piece", "Symbol", "Symbol",
                          "Puzzle piece", "Puzzle piece", "Sword", "Clue Paper", "Sword", "Sword", "Sword",
                          "Clue Paper", "Key", "Symbol", "Symbol", "Symbol", "Symbol", "Clue Paper", "Hammer"};
  // Pairs an item with the inner window it opens. Several items may share a window: 15 and 25 both
  // open window 9, and the Symbols 39 to 42 all open window 11.
  d.inspect = {{1, 1},  {2, 2},  {6, 3},  {10, 4}, {13, 5},  {43, 6},  {20, 7},  {23, 8},
               {15, 9}, {25, 9}, {33, 10}, {39, 11}, {40, 11}, {41, 11}, {42, 11}, {37, 12}};
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 3, 6, 8, 10, 13, 14, 27, 29, 40, 41}},
      {"main2", {5, 7, 9, 11, 12, 16, 17, 18, 24, 33, 36}},
      {"main3", {2, 15, 19, 20, 21, 22, 23, 28, 34}},
      {"main4", {4, 25, 26, 30, 31, 32, 35, 37, 38, 39}}};
  // Turns the scene lists into a lookup by label, so "zoom15" leads back to "main3". A view listed
  // under two scenes would keep the later one.
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // The arguments are the flag the lock raises, the flag that must be set before the dials count,
  // the items inside and the items used up on opening. View 3, for instance, needs puzzle53,
  // raises puzzle3 and uses up items 1 and 2.
  auto lock = [](const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used) {
    return view(Form::Lock, flag, hint, std::move(items), std::move(used));
  };
  // One flag carries both steps here: the tap sets it to 1 and taking the item sets it to 2, so
  // puzzle4 at 1 means open with item 5 still inside.
  auto tap = [](const char* flag, int item) { return view(Form::Tap, flag, "", {take(item, flag, 2)}); };
  // The drop and the pick-up have separate flags, so the item counts as taken at 1. In view 12
  // item 13 sets i12_hit, while taking item 13's reward sets puzzle12.
  auto use = [](const char* hit, int item, const char* flag) { return view(Form::ItemUse, hit, "", {take(item, flag, 1)}); };
  // The item lies in the open, so nothing has to be solved first and its flag goes straight from 0
  // to 1 when it is taken.
  auto pick = [](int item, const char* flag) { return level_runtime::pickUpView({take(item, flag, 1)}); };
  // Where a view holds two items, the first shares the view's flag and is taken at 2, and the
  // second has a flag of its own and is taken at 1. View 3 is finished only with puzzle3 at 2 and
  // puzzle41 at 1, the same pair its hide rule asks for. A hint flag may come from another view:
  // the Nest dropped in view 8 sets i8_hit, which the sequence in view 9 waits for.
  d.views = {
      {1, pick(1, "puzzle1")},
      {2, pick(2, "puzzle2")},
      {3, lock("puzzle3", "puzzle53", {take(3, "puzzle3", 2), take(4, "puzzle41", 1)}, {1, 2})},
      {4, tap("puzzle4", 5)},
      {5, level_runtime::slotFillView("puzzle5", fillParts({3, 5}), {take(6, "puzzle5", 2)})},
      {6, view(Form::Sequence, "puzzle6", "puzzlein3", {take(7, "puzzle6", 2)}, {6})},
      {7, pick(8, "puzzle7")},
      {8, view(Form::ItemUse, "i8_hit")},
      {9, view(Form::Sequence, "puzzle9", "i8_hit", {take(9, "puzzle9", 2)})},
      {10, tap("puzzle10", 10)},
      {11, lock("puzzle11", "puzzlein4", {take(11, "puzzle11", 2), take(12, "puzzle42", 1)}, {10})},
      {12, use("i12_hit", 13, "puzzle12")},
      {13, view(Form::Plain, "")},
      {14, lock("puzzle14", "puzzlein5", {take(14, "puzzle14", 2), take(43, "puzzle45", 1)}, {13})},
      {15, level_runtime::slotFillView("puzzle15", fillParts({4, 7, 9, 11, 14}),
                                       {take(15, "puzzle15", 2), take(16, "puzzle44", 1)})},
      {16, lock("puzzle16", "puzzlein6", {take(17, "puzzle16", 2), take(18, "puzzle46", 1)}, {43})},
      {17, use("i18_hit", 19, "puzzle17")},
      {18, use("i19_hit", 20, "puzzle18")},
      {19, lock("puzzle19", "puzzlein7", {take(21, "puzzle19", 2), take(22, "puzzle47", 1)}, {20})},
      {20, tap("puzzle20", 23)},
      {21, use("i44_hit", 24, "puzzle21")},
      {22, level_runtime::slotFillView("puzzle22", fillParts({16, 17, 22, 24}), {take(25, "puzzle22", 2)})},
      {23, view(Form::Sequence, "puzzle23", "puzzlein9", {take(26, "puzzle23", 2)}, {15, 25})},
      {24, tap("puzzle24", 27)},
      {25, tap("puzzle25", 28)},
      {26, tap("puzzle26", 29)},
      {27, level_runtime::slotFillView("puzzle27", fillParts({28, 29}), {take(30, "puzzle27", 2)})},
      {28, pick(31, "puzzle28")},
      {29, level_runtime::slotFillView("puzzle29", fillParts({26, 27, 30, 31}),
                                       {take(32, "puzzle29", 2), take(33, "puzzle49", 1)})},
      {30, view(Form::Sequence, "puzzle30", "puzzlein10", {take(34, "puzzle30", 2)}, {33})},
      {31, pick(35, "puzzle31")},
      {32, pick(39, "puzzle32")},
      {33, pick(40, "puzzle33")},
      {34, pick(41, "puzzle34")},
      {35, pick(42, "puzzle35")},
      {36, lock("puzzle36", "puzzle51", {take(36, "puzzle36", 2)}, {39, 40, 41, 42})},
      {37, level_runtime::slotFillView("puzzle37", fillParts({32, 34, 35, 36}), {take(37, "puzzle37", 2)})},
      {38, level_runtime::clueView("puzzle38")},
      {39, lock("puzzle39", "puzzle54", {take(38, "puzzle39", 2)}, {37})},
      {40, view(Form::ItemUse, "i38_hit")},
      {41, level_runtime::clueView("puzzle63")},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {3, {{4, 5, 3, 1, 2, 6}, "puzzle3", "puzzle53"}},   {11, {{5, 4, 3, 8, 7, 6}, "puzzle11", "puzzlein4"}},
      {14, {{3, 1, 4, 2, 5}, "puzzle14", "puzzlein5"}},   {16, {{2, 3, 4, 5, 1}, "puzzle16", "puzzlein6"}},
      {19, {{3, 4, 1, 2}, "puzzle19", "puzzlein7"}},      {36, {{5, 9, 1, 3}, "puzzle36", "puzzle51"}},
      {39, {{1, 1, 5}, "puzzle39", "puzzle54"}},
  };
  // Each entry is keyed by the view whose lock needs the clue, and its flag is set once all the
  // listed flags have reached their values. Lock 3 waits for puzzle53, which takes both puzzlein1
  // and puzzlein2; one alone leaves it at 0.
  d.jointClues = {
      {3, {"puzzle53", {{"puzzlein1", 1}, {"puzzlein2", 1}}}},
      {39, {"puzzle54", {{"puzzle38", 1}, {"puzzle52", 1}}}},
  };
  // Button numbers in press order.
  d.sequences = {
      {6, {2, {2, 1, 2, 2, 1, 2, 1, 1, 2, 2, 1, 2, 1, 1}, "puzzle6", "puzzlein3", 300}},
      {9, {2, {1, 2, 1, 2, 1, 2, 1, 2}, "puzzle9", "i8_hit", 300}},
      {23, {2, {1, 2, 2, 1, 2, 1, 2, 1}, "puzzle23", "puzzlein9", 300}},
      {30, {5, {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5}, "puzzle30", "puzzlein10", 300}},
  };

  // Each rule names the label where the drop counts, the item, the flag it sets and the clip it
  // must land on. The flag is named for the item, not the view: zoom17 takes item 18 and sets
  // i18_hit, which is also the flag view 17 is given above.
  d.dropRules = {
      itemUse("zoom8", 8, "i8_hit", "zm8_mc"),    itemUse("zoom12", 12, "i12_hit", "zm12_mc"),
      itemUse("zoom17", 18, "i18_hit", "zm17_mc"), itemUse("zoom18", 19, "i19_hit", "zm18_mc"),
      itemUse("zoom21", 44, "i44_hit", "zm21_mc"), itemUse("zoom40", 38, "i38_hit", "zm40_mc"),
      itemUse("iner8", 21, "i21_hit", "in8_mc"),
  };
  // The item order decides which part of the clip appears: in zoom22 item 16 shows i1 and item 24
  // shows i4. Each list must stay the same as the fillParts list of its view, and the last
  // argument is the flag raised once every item is in.
  fillRules(d, "zoom5", "zm5_mc", {3, 5}, "puzzle5");
  fillRules(d, "zoom15", "zm15_mc", {4, 7, 9, 11, 14}, "puzzle15");
  fillRules(d, "zoom22", "zm22_mc", {16, 17, 22, 24}, "puzzle22");
  fillRules(d, "zoom27", "zm27_mc", {28, 29}, "puzzle27");
  fillRules(d, "zoom29", "zm29_mc", {26, 27, 30, 31}, "puzzle29");
  fillRules(d, "zoom37", "zm37_mc", {32, 34, 35, 36}, "puzzle37");
  // The Hammer handle goes once the Hammer made from it has been taken.
  d.usedItemRule = {{{{"puzzlein8", 1}}, {23}}};

  using level_runtime::InnerForm;
  // A Wiring window sets its flag after its clip is tapped, a Clue window as soon as it is opened.
  // Windows 8, 9, 11 and 12 are left out here because the tables below handle them.
  d.innerWindows = {{1, InnerForm::Wiring}, {2, InnerForm::Clue}, {3, InnerForm::Clue},  {4, InnerForm::Wiring},
                    {5, InnerForm::Wiring}, {6, InnerForm::Clue}, {7, InnerForm::Wiring}, {10, InnerForm::Clue}};
  // The last paper's own handler sets half of the joint clue of zoom view 39.
  d.windowFlags[12] = "puzzle52";
  // The two clue pieces, and the four Symbols, each seen once picked up.
  d.piecesWindows = {{9, {"puzzlein9", {{"i1", {"puzzle15", 2}}, {"i2", {"puzzle22", 2}}}}},
                     {11,
                      {"puzzle51",
                       {{"i1", {"puzzle32", 1}}, {"i2", {"puzzle33", 1}}, {"i3", {"puzzle34", 1}}, {"i4", {"puzzle35", 1}}}}}};
  // The Hammer handle's window takes the Hammer head and gives the Hammer.
  d.combineWindows = {{8, {"i21_hit", take(44, "puzzlein8")}}};

  // Hotspots and pictures a scene hides once the work behind them is done.
  d.hideRules = {
      {1, {{"puzzle62", 1}}, {"zoom41"}},
      {1, {{"puzzle1", 1}}, {"obj1", "zoom1"}},
      {1, {{"puzzle3", 2}, {"puzzle41", 1}}, {"zoom3"}},
      {1, {{"puzzle6", 2}}, {"zoom6"}},
      {1, {{"puzzle9", 1}}, {"zoom8"}},
      {1, {{"puzzle10", 2}}, {"zoom10"}},
      {1, {{"puzzle14", 2}, {"puzzle45", 1}}, {"zoom14"}},
      {1, {{"puzzle27", 2}}, {"zoom27"}},
      {1, {{"puzzle29", 2}, {"puzzle49", 1}}, {"zoom29"}},
      {2, {{"puzzle5", 2}}, {"zoom5"}},
      {2, {{"puzzle7", 1}}, {"obj8", "zoom7"}},
      {2, {{"puzzle9", 2}}, {"zoom9"}},
      {2, {{"puzzle11", 2}, {"puzzle42", 1}}, {"zoom11"}},
      {2, {{"puzzle12", 1}}, {"zoom12"}},
      {2, {{"puzzle16", 2}, {"puzzle46", 1}}, {"zoom16"}},
      {2, {{"puzzle17", 1}}, {"zoom17"}},
      {2, {{"puzzle18", 1}}, {"zoom18"}},
      {2, {{"puzzle24", 2}}, {"zoom24"}},
      {2, {{"puzzle33", 1}}, {"obj40", "zoom33"}},
      {2, {{"puzzle36", 2}}, {"zoom36"}},
      {3, {{"puzzle2", 1}}, {"obj2", "zoom2"}},
      {3, {{"puzzle15", 2}, {"puzzle44", 1}}, {"zoom15"}},
      {3, {{"puzzle19", 2}, {"puzzle47", 1}}, {"zoom19"}},
      {3, {{"puzzle20", 2}}, {"zoom20"}},
      {3, {{"puzzle21", 1}}, {"zoom21"}},
      {3, {{"puzzle22", 2}}, {"zoom22"}},
      {3, {{"puzzle23", 2}}, {"zoom23"}},
      {3, {{"puzzle28", 1}}, {"obj31", "zoom28"}},
      {3, {{"puzzle34", 1}}, {"obj41", "zoom34"}},
      {4, {{"puzzle4", 2}}, {"zoom4"}},
      {4, {{"puzzle25", 2}}, {"zoom25"}},
      {4, {{"puzzle26", 2}}, {"zoom26"}},
      {4, {{"puzzle30", 2}}, {"zoom30"}},
      {4, {{"puzzle31", 1}}, {"obj35", "zoom31"}},
      {4, {{"puzzle32", 1}}, {"obj39", "zoom32"}},
      {4, {{"puzzle35", 1}}, {"obj42", "zoom35"}},
      {4, {{"puzzle37", 2}}, {"zoom37"}},
      {4, {{"puzzle39", 1}}, {"zoom38"}},
      {4, {{"puzzle39", 2}}, {"zoom39"}},
  };
  // Scene copies of view clips, by scene; 15 and 29 are the mini-game entries.
  d.sceneCopies = {{1, {3, 6, 8, 10, 14, 27, 29, 40}},
                   {2, {5, 9, 11, 12, 16, 17, 18, 24, 36}},
                   {3, {15, 19, 20, 21, 22, 23}},
                   {4, {4, 25, 26, 30, 37, 39}}};
  // These agree with the four scenes, the highest zoom label, zoom48, and the highest inner
  // window, 12.
  d.frames = {4, 48, 12};
  // Once its slots are filled, view 15 leads to board 61 and view 29 to board 62. The named flag
  // is the follow-up set back in the view after the board is solved, so puzzle61 comes first and
  // puzzle43 after it.
  d.entries = {{15, {61, "puzzle43"}}, {29, {62, "puzzle48"}}};
  // Leaving the board early goes back to main3, while solving or skipping it returns to zoom15,
  // where the items are waiting.
  d.miniGame61 = level_runtime::miniGame("main3", "zoom15");
  // Game 62 is laid out from the first visit, but is played only once the
  // clue of zoom view 41 has been seen.
  d.miniGame62 = level_runtime::miniGame("main1", "zoom29", "puzzle63");
  // Art and look are taken from the same tables the board is played from, so a change to the rings
  // or the start layout reaches both.
  d.miniGame61.board = puzz61Tables().artParts();
  d.miniGame61.look = puzz61Tables().look();
  d.miniGame62.board = puzz62Tables().artParts();
  d.miniGame62.look = puzz62Tables().look();
  return d;
}

// Builds the 24-cell board, where turning a ring moves each picture to the next cell listed and
// the last one to the first. With 6, 5, 4, 3 on cells 1 to 4, one turn of ring 1 gives 3, 6, 5, 4.
// The pairs are rings of two, so a turn swaps them and a second turn undoes it. They are the only
// way for a picture to leave its ring of four. Ring numbers follow the list order, which makes {2,
// 21} ring 7.
puzzles::RingRotationTables Vgamecontainer15::puzz61Tables() {
  puzzles::RingRotationTables t;
  // Six rings of four, then nine pairs that each join two rings.
  t.rings = {{1, 2, 3, 4},     {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20},
             {21, 22, 23, 24}, {2, 21},      {23, 10},        {12, 14},         {16, 19},
             {17, 4},          {24, 6},      {9, 7},          {8, 18},          {5, 3}};
  for (int c = 1; c <= 24; ++c) t.order.push_back(c);
  // Entry 0 belongs to cell 1, so cells 1 to 4 start with 6, 5, 4, 3. Each picture from 1 to 6
  // occurs exactly four times; turns only move pictures about, so any other count could never meet
  // the goal.
  t.start = {6, 5, 4, 3, 6, 5, 4, 3, 6, 5, 4, 2, 6, 5, 3, 2, 4, 3, 2, 1, 2, 1, 1, 1};
  // Each ring gathers the four copies of one picture.
  t.goal = {0};
  // The leading 0 fills the unused index, so goal is read by cell number, unlike start. The
  // whole-number division gives cells 1 to 4 picture 1, cell 5 picture (5 - 1) / 4 + 1 = 2 and
  // cell 24 picture 6.
  for (int c = 1; c <= 24; ++c) t.goal.push_back((c - 1) / 4 + 1);
  t.moveMs = 500;
  // Lines reach the cells from every side: each wants the small number in its top corner.
  t.captionGoals = puzzles::CaptionGoal::Corner;
  t.tagX = 9;
  t.tagY = -8;
  return t;
}

// Builds the 16-cell board. Cells 13 to 16 each lie on one outer ring and on the centre ring, so a
// picture can reach another group only by passing through the centre.
puzzles::RingRotationTables Vgamecontainer15::puzz62Tables() {
  puzzles::RingRotationTables t;
  // Four outer rings, each through one cell of the centre ring.
  t.rings = {{1, 2, 3, 13}, {4, 5, 6, 14}, {7, 8, 9, 15}, {10, 11, 12, 16}, {13, 14, 15, 16}};
  for (int c = 1; c <= 16; ++c) t.order.push_back(c);
  // Cells 1 to 12 start with pictures 12 down to 1, so no outer group holds a picture of its own:
  // cells 1 to 3 show 12, 11 and 10, which belong in cells 10 to 12. The centre already shows
  // picture 13 four times and has to show it again at the end.
  t.start = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 13, 13, 13, 13};
  // Each group of three holds its own pictures in any order; the centre
  // shows the centre picture.
  t.goalGroups = {{{1, 2, 3}, {1, 2, 3}},
                  {{4, 5, 6}, {4, 5, 6}},
                  {{7, 8, 9}, {7, 8, 9}},
                  {{10, 11, 12}, {10, 11, 12}},
                  {{13, 14, 15, 16}, {13}}};
  t.moveMs = 500;
  // One solved board's pictures, small in each cell's top corner, clear of the lines.
  t.captionGoals = puzzles::CaptionGoal::Corner;
  t.tagX = 19;
  t.tagY = -14;
  // The first entry captions picture 1, so thirteen entries cover pictures 1 to 13, and the last
  // serves all four copies in the centre.
  t.pictures = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "\u2605"};  // the centre picture a star
  return t;
}

}  // namespace levels
