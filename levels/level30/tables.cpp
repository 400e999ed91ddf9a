// Level 30's tables: items, inspect list, back scenes, view forms, locks,
// sequences, mini-game entries, drop rules, windows, scene tables and the
// two boards.
#include "levels/level30/vgamecontainer30.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

LevelData Vgamecontainer30::tables() {
  LevelData d;
  d.number = 30;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=30&game=brackenfold";
  d.strInventoryObject = {"",       "Star",      "Star",   "Scroll", "Star",      "Hammer",     "Star",   "Key",
                          "Book",   "Scroll",    "Symbol", "Rod",    "Symbol",    "CluePaper",  "Symbol", "Symbol",
                          "CluePaper", "Knob",   "Symbol", "Clue",   "Brush",     "Symbol",     "Symbol", "Lighter",
                          "Fire Stick", "Key",   "Scroll", "Knife",  "Clue",      "Bone",       "Bone",   "Symbol",
                          "Symbol", "Scroll",    "Symbol", "Symbol", "Key",       "FireStick"};
  // Inspect items and their windows.
  d.inspect = {{3, 1}, {8, 2}, {9, 3}, {13, 4}, {19, 5}, {26, 6}, {28, 7}, {33, 8}, {23, 9}, {16, 10}};

  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {2, 4, 6, 16, 17, 18, 28, 30, 34, 35}},
      {"main2", {1, 3, 7, 11, 13, 14, 19, 27, 31, 32, 33}},
      {"main3", {5, 9, 10, 15, 20, 21, 23, 24, 25}},
      {"main4", {8, 12, 22, 26, 29, 36}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // Zoom view 2's press on its `hit` is the level's own handler; its row
  // says what the art draws.
  d.views = {
      {1, pickUpView(1, "puzzle1")},
      {2, tapView("puzzle41")},
      {3, lockView("puzzle2", "puzzle41", {take(2, "puzzle2", 2)})},
      {4, pickUpView(3, "puzzle3")},
      {5, lockView("puzzle4", "puzzle48", {take(4, "puzzle4", 2)}, {3})},
      {6, pickUpView(5, "puzzle5")},
      {7, itemUseView(5, {take(6, "puzzle6")})},
      {8, slotFillView("puzzle7", fillParts({1, 2, 4, 6}), {take(7, "puzzle7", 2)})},
      {9, itemUseView(7, {take(8, "puzzle8")})},
      {10, sequenceView("puzzle9", "puzzle49", {take(9, "puzzle9", 2)}, {8})},
      {11, sequenceView("puzzle10", "puzzle50", {take(10, "puzzle10", 2)}, {9})},
      {12, pickUpView(11, "puzzle11")},
      {13, itemUseView(11, {take(12, "puzzle12")})},
      {14, pickUpView(13, "puzzle13")},
      {15, lockView("puzzle14", "puzzle51", {take(14, "puzzle14", 2)}, {13})},
      {16, slotFillView("puzzle15", fillParts({10, 12, 14}), {take(15, "puzzle15", 2)})},
      {17, pickUpView(16, "puzzle16")},
      {18, lockView("puzzle17", "puzzle57", {take(17, "puzzle17", 2), take(18, "puzzle18")}, {16})},
      {19, itemUseView(17, {take(19, "puzzle19")})},
      {20, sequenceView("puzzle21", "puzzle52", {take(21, "puzzle21", 2), take(20, "puzzle20")}, {19})},
      {21, itemUseView(20)},
      {22, lockView("puzzle22", "i20_hit", {take(22, "puzzle22", 2)})},
      {23, slotFillView("puzzle23", fillParts({15, 18, 21, 22}), {take(23, "puzzle23", 2)})},
      {24, pickUpView(24, "puzzle24")},
      {25, view(Form::Plain, "")},
      {26, itemUseView(37)},
      {27, lockView("puzzle25", "i37_hit", {take(25, "puzzle25", 2)})},
      {28, itemUseView(25, {take(26, "puzzle26")})},
      {29, lockView("puzzle27", "puzzle53", {take(27, "puzzle27", 2)}, {26})},
      {30, itemUseView(27, {take(28, "puzzle28")})},
      {31, sequenceView("puzzle29", "puzzle54", {take(29, "puzzle29", 2), take(30, "puzzle30")}, {28})},
      {32, slotFillView("puzzle31", fillParts({29, 30}), {take(31, "puzzle31", 2), take(32, "puzzle32")})},
      {33, pickUpView(33, "puzzle33")},
      {34, lockView("puzzle34", "puzzle56", {take(34, "puzzle34", 2), take(35, "puzzle35")}, {33})},
      {35, slotFillView("puzzle36", fillParts({31, 32, 34, 35}), {take(36, "puzzle36", 2)})},
      {36, itemUseView(36)},
  };
  // Dial answers, dial 1 first, and the flag each lock waits for.
  d.locks = {
      {3, {{1, 2, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 2, 1}, "puzzle2", "puzzle41"}},
      {5, {{4, 1, 6, 2, 5, 3}, "puzzle4", "puzzle48"}},
      {15, {{1, 2, 3, 4, 1, 5, 6}, "puzzle14", "puzzle51"}},
      {18, {{3, 7, 2, 1, 4, 5}, "puzzle17", "puzzle57"}},
      {22, {{2, 2, 4, 1, 7}, "puzzle22", "i20_hit"}},
      {27, {{2, 5, 7, 9}, "puzzle25", "i37_hit"}},
      {29, {{4, 2, 3, 5}, "puzzle27", "puzzle53"}},
      {34, {{2, 1, 4, 3, 3, 1, 4, 2}, "puzzle34", "puzzle56"}},
  };
  // An opened lock's check button is back on frame 1 when its view is seen again.
  d.openLockShowsOpen = false;
  // Buttons q1..qn in press order; solved, the clip plays on from frame 2,
  // and a pressed button shows for its view's own time.
  auto sequence = [](int buttons, std::vector<int> order, const char* flag, const char* gate, int pressedMs) {
    SequenceSpec s{buttons, std::move(order), flag, gate};
    s.playFrom = 2;
    s.pressedMs = pressedMs;
    return s;
  };
  d.sequences = {
      {10, sequence(2, {1, 2, 1, 1, 2, 2, 1, 2}, "puzzle9", "puzzle49", 100)},
      // Zoom view 11's 5 by 5 buttons: a path from the top left to the
      // bottom right that misses 3, 6, 20 and 23.
      {11, sequence(25, {1, 2, 7, 8, 9, 4, 5, 10, 15, 14, 13, 12, 11, 16, 21, 22, 17, 18, 19, 24, 25}, "puzzle10",
                    "puzzle50", 100)},
      {20, sequence(2, {1, 2, 2, 1, 2, 1, 2, 1, 2}, "puzzle21", "puzzle52", 200)},
      {31, sequence(2, {1, 2, 1, 2, 1, 2, 1, 2}, "puzzle29", "puzzle54", 300)},
  };
  // The slot fills of 23 and 35 wait on frame 3 for their mini-games; the
  // scenes' copies only show the end.
  d.entries = {{23, {61, "puzzle47", false, true}}, {35, {62, "puzzle45", false, true}}};

  // Drops, in the order they are tested.
  d.dropRules.push_back(itemUse("zoom7", 5, "i5_hit", "zm7_mc"));
  fillRules(d, "zoom8", "zm8_mc", {1, 2, 4, 6}, "puzzle7");
  d.dropRules.push_back(itemUse("zoom9", 7, "i7_hit", "zm9_mc"));
  d.dropRules.push_back(itemUse("zoom13", 11, "i11_hit", "zm13_mc"));
  fillRules(d, "zoom16", "zm16_mc", {10, 12, 14}, "puzzle15");
  d.dropRules.push_back(itemUse("zoom19", 17, "i17_hit", "zm19_mc"));
  d.dropRules.push_back(itemUse("zoom21", 20, "i20_hit", "zm21_mc"));
  fillRules(d, "zoom23", "zm23_mc", {15, 18, 21, 22}, "puzzle23");
  d.dropRules.push_back(itemUse("zoom26", 37, "i37_hit", "zm26_mc"));
  d.dropRules.push_back(itemUse("zoom28", 25, "i25_hit", "zm28_mc"));
  d.dropRules.push_back(itemUse("zoom30", 27, "i27_hit", "zm30_mc"));
  fillRules(d, "zoom32", "zm32_mc", {29, 30}, "puzzle31");
  fillRules(d, "zoom35", "zm35_mc", {31, 32, 34, 35}, "puzzle36");
  d.dropRules.push_back(itemUse("zoom36", 36, "i36_hit", "zm36_mc"));
  // The Fire Stick lights on the open Lighter, resting on its frame 5.
  d.dropRules.push_back(onFrame(itemUse("iner9", 24, "i24_hit", "in9_mc"), kOpenRest));

  // Each clue item goes once the puzzle it clues is done; the Lighter once
  // the FireStick is taken from its window.
  d.usedItemRule = {{{{"puzzle4", 1}}, {3}},   {{{"puzzle9", 1}}, {8}},   {{{"puzzle10", 1}}, {9}},
                    {{{"puzzle14", 1}}, {13}}, {{{"puzzle21", 1}}, {19}}, {{{"puzzle27", 1}}, {26}},
                    {{{"puzzle29", 1}}, {28}}, {{{"puzzle34", 1}}, {33}}, {{{"puzzle17", 1}}, {16}},
                    {{{"puzzle37", 1}}, {23}}};
  // It runs at the start of play and on closing a window, never on the back button.
  d.ruleBranches = level_runtime::RuleBranches::CloseOnly;

  // Tap windows (8 and 9 rest on frame 5 once open, the handlers') and
  // clue windows, with the flags they set.
  for (int k : {1, 2, 3, 4, 6, 8, 9}) d.innerWindows[k] = InnerForm::Wiring;
  for (int k : {5, 7, 10}) d.innerWindows[k] = InnerForm::Clue;
  d.windowFlags = {{1, "puzzle48"}, {2, "puzzle49"}, {3, "puzzle50"}, {4, "puzzle51"}, {5, "puzzle52"},
                   {6, "puzzle53"}, {7, "puzzle54"}, {8, "puzzle56"}, {9, "puzzle55"}, {10, "puzzle57"}};
  d.windowItems = {{9, take(37, "puzzle37")}};

  // What each scene stops showing once the work behind it is done; zoom
  // view 25 and the door of 36 never go.
  d.hideRules = {
      {1, {{"puzzle36", 2}}, {"zoom35"}},
      {1, {{"puzzle16", 1}}, {"obj16", "zoom17"}},
      {1, {{"puzzle26", 1}}, {"zoom28"}},
      {1, {{"puzzle2", 1}}, {"zoom2"}},
      {1, {{"puzzle34", 2}, {"puzzle35", 1}}, {"zoom34"}},
      {1, {{"puzzle15", 2}}, {"zoom16"}},
      {1, {{"puzzle28", 1}}, {"zoom30"}},
      {1, {{"puzzle17", 2}, {"puzzle18", 1}}, {"zoom18"}},
      {1, {{"puzzle3", 1}}, {"obj3", "zoom4"}},
      {1, {{"puzzle5", 1}}, {"obj5", "zoom6"}},
      {2, {{"puzzle19", 1}}, {"zoom19"}},
      {2, {{"puzzle31", 2}, {"puzzle32", 1}}, {"zoom32"}},
      {2, {{"puzzle33", 1}}, {"obj33", "zoom33"}},
      {2, {{"puzzle13", 1}}, {"obj13", "zoom14"}},
      {2, {{"puzzle2", 2}}, {"zoom3"}},
      {2, {{"puzzle6", 1}}, {"zoom7"}},
      {2, {{"puzzle29", 2}, {"puzzle30", 1}}, {"zoom31"}},
      {2, {{"puzzle25", 2}}, {"zoom27"}},
      {2, {{"puzzle1", 1}}, {"obj1", "zoom1"}},
      {2, {{"puzzle12", 1}}, {"zoom13"}},
      {2, {{"puzzle10", 2}}, {"zoom11"}},
      {3, {{"puzzle22", 1}}, {"zoom21"}},
      {3, {{"puzzle14", 2}}, {"zoom15"}},
      {3, {{"puzzle8", 1}}, {"zoom9"}},
      {3, {{"puzzle23", 2}}, {"zoom23"}},
      {3, {{"puzzle21", 2}, {"puzzle20", 1}}, {"zoom20"}},
      {3, {{"puzzle24", 1}}, {"obj24", "zoom24"}},
      {3, {{"puzzle4", 2}}, {"zoom5"}},
      {3, {{"puzzle9", 2}}, {"zoom10"}},
      {4, {{"puzzle25", 1}}, {"zoom26"}},
      {4, {{"puzzle27", 2}}, {"zoom29"}},
      {4, {{"puzzle7", 2}}, {"zoom8"}},
      {4, {{"puzzle11", 1}}, {"obj11", "zoom12"}},
      {4, {{"puzzle22", 2}}, {"zoom22"}},
  };
  // The view clips each scene shows a copy of, wired as in the view.
  d.sceneCopies = {{1, {35, 28, 2, 34, 16, 30, 18}},
                   {2, {19, 32, 3, 7, 31, 27, 13, 11}},
                   {3, {21, 15, 9, 23, 20, 5, 10}},
                   {4, {26, 36, 29, 8, 22}}};
  d.frames = {4, 48, 16};
  d.miniGame61 = miniGame("main3", "zoom23");
  d.miniGame62 = miniGame("main1", "zoom35");
  d.miniGame61.board = tokenTables().artParts();
  d.miniGame61.look = tokenTables().look();
  d.miniGame62.board = arrowTables().artParts();
  d.miniGame62.look = arrowTables().look();
  // Over the cell: every corner of these touches a neighbour.
  d.miniGame62.look.markAt = {{"n25", {0, -24}}, {"n8", {0, -28}}};
  return d;
}

puzzles::TokenSlideTables Vgamecontainer30::tokenTables() {
  puzzles::TokenSlideTables t;
  // Four arms of four nodes, outer end first, joined at hub 17.
  t.start = {0, 4, 4, 4, 1, 1, 1, 2, 2, 2, 3, 3, 3, 5, 5, 5, 5, 5};  // puzz61arr1
  t.goal = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5};   // puzz61array
  t.neighbours = {{},     {2},     {1, 3},  {2, 13},  {5},      {4, 6},       {5, 16},       {8},   {7, 9},
                  {8, 14}, {11},   {10, 12}, {11, 15}, {3, 17}, {9, 17}, {12, 17}, {6, 17}, {13, 14, 15, 16}};
  t.emptyFrame = 5;
  t.marks = {"Sun", "Moon", "Star", "Leaf"};  // as the art captions them
  t.useLaterForm();
  return t;
}

puzzles::ArrowMoveTables Vgamecontainer30::arrowTables() {
  puzzles::ArrowMoveTables t;
  t.start.assign(33, 5);
  t.start[0] = 0;
  t.start[4] = 3;
  t.start[13] = 4;
  t.start[20] = 2;
  t.start[32] = 1;                                   // puzz62array1
  t.goal = {{7, 2}, {25, 1}, {8, 3}, {26, 4}};  // only these cells count
  // puzz62adj: per cell, where arrows 1 to 4 lead. Cell 19's arrow 1 leads
  // to 16, and 16 has no way back: kept as the board has it.
  t.next = {{},           {0, 6, 0, 2},   {0, 11, 1, 0},   {0, 12, 0, 5},   {0, 5, 0, 0},    {4, 0, 3, 0},
            {1, 10, 0, 7}, {0, 0, 6, 0},  {0, 0, 0, 9},    {0, 16, 8, 0},   {6, 14, 0, 11},  {2, 0, 10, 0},
            {3, 15, 0, 13}, {0, 0, 12, 0}, {10, 17, 0, 15}, {12, 18, 14, 16}, {9, 0, 15, 0},   {14, 24, 0, 18},
            {15, 21, 17, 19}, {16, 23, 18, 0}, {0, 0, 0, 21},  {18, 29, 20, 0},  {0, 30, 0, 23},  {19, 27, 22, 0},
            {17, 0, 0, 25}, {0, 0, 24, 0},  {0, 0, 0, 27},   {23, 31, 26, 0},  {0, 32, 0, 29},  {21, 0, 28, 0},
            {22, 0, 0, 31}, {27, 0, 30, 0}, {28, 0, 0, 0}};
  t.glow = {0xFF0000, 1, 6, 6, 2, false};
  // Cells 2 and 11, and 22 and 30, join past a goal cell between them: their
  // lines go round it, along the gap beside it, and say that Up and Down take them.
  t.routes = {{"n2", "n11", {{110, 19}, {110, 87}}, "", "\u2195"}, {"n22", "n30", {{200, 189}, {200, 257}}, "", "\u2195"},
              // Two cells 4 px apart leave no room for the one-way line's head:
              // it goes round by their free right sides, into 16 from the right.
              {"n19", "n16", {{320, 157}, {320, 123}}, "", "\u2191"}};
  return t;
}

}  // namespace levels
