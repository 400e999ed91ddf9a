// Level 31's tables: items, inspect list, back scenes, view forms, locks,
// sequences, inner windows, drop rules, the used-item rule, scene tables and
// the two boards.
#include "levels/level31/vgamecontainer31.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

namespace {

// Buttons q1..qn pressed in this order, each showing pressed for 300 ms;
// solved, the clip plays on from frame 2.
SequenceSpec presses(int buttons, std::vector<int> order, const char* flag, const char* gate) {
  SequenceSpec s;
  s.pressedMs = 300;
  s.buttons = buttons;
  s.order = std::move(order);
  s.stateVar = flag;
  s.prerequisite = gate;
  s.playFrom = 2;
  return s;
}

}  // namespace

LevelData Vgamecontainer31::tables() {
  LevelData d;
  d.number = 31;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=31&game=brackenfold";
  d.strInventoryObject = {"",       "Hammer", "Hammer",       "Scroll", "Hammer",    "Hammer", "ScrewDriver",
                          "Symbol", "Axe",    "Symbol",       "Shovel", "Symbol",    "Symbol", "Key",
                          "Scroll", "Crown",  "HacksawBlade", "Crown",  "CluePiece", "CluePiece",
                          "Crown",  "Symbol", "Crown",        "Symbol", "Scissor",   "Fruit",  "Fruit",
                          "Fruit",  "Fruit",  "Stone",        "Stone",  "Scroll",    "Stone",  "Stone",
                          "Symbol", "Scale",  "Symbol",       "Scroll"};
  d.inspect = {{3, 1}, {14, 2}, {18, 3}, {19, 3}, {31, 4}, {35, 5}, {37, 6}};
  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 12, 13, 15, 19, 25, 29, 33, 36}},
      {"main2", {2, 6, 7, 8, 16, 26, 28, 31, 35}},
      {"main3", {4, 10, 11, 17, 18, 20, 22, 30, 34, 37}},
      {"main4", {3, 5, 9, 14, 21, 23, 24, 27, 32, 38, 39}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  ViewSpec secondCut = view(Form::ItemUse, "i24_hit1", "", {take(27, "puzzle27"), take(28, "puzzle28")});
  d.views = {
      {1, pickUpView(1, "puzzle1")},
      {2, tapView("puzzle2", {take(2, "puzzle2", 2)})},
      {3, slotFillView("puzzle3", fillParts({1, 2, 4, 5}), {take(3, "puzzle3", 2)})},
      {4, pickUpView(4, "puzzle4")},
      {5, pickUpView(5, "puzzle5")},
      {6, lockView("puzzle6", "", {take(6, "puzzle6", 2)}, {3})},
      {7, itemUseView(6, {take(7, "puzzle7")})},
      {8, pickUpView(8, "puzzle8")},
      {9, itemUseView(8)},
      {10, lockView("puzzle9", "i8_hit", {take(9, "puzzle9", 2), take(10, "puzzle10")})},
      {11, itemUseView(10, {take(11, "puzzle11")})},
      {12, pickUpView(12, "puzzle12")},
      {13, slotFillView("puzzle13", fillParts({7, 9, 11, 12}), {take(13, "puzzle13", 2)})},
      {14, itemUseView(13, {take(14, "puzzle14")})},
      {15, sequenceView("puzzle15", "puzzle50", {take(15, "puzzle15", 2)}, {14})},
      {16, pickUpView(16, "puzzle16")},
      {17, itemUseView(16, {take(17, "puzzle17")})},
      {18, pickUpView(18, "puzzle18")},
      {19, pickUpView(19, "puzzle19")},
      {20, lockView("puzzle20", "puzzle51", {take(20, "puzzle20", 2), take(21, "puzzle21")}, {18, 19})},
      {21, clueView("puzzle43")},
      {22, lockView("puzzle22", "puzzle43", {take(22, "puzzle22", 2)})},
      {23, slotFillView("puzzle23", fillParts({15, 17, 20, 22}), {take(23, "puzzle23", 2)})},
      {24, clueView("puzzle44")},
      {25, lockView("puzzle24", "puzzle44", {take(24, "puzzle24", 2)})},
      // The Scissor's two cuts, each with its own hit flag.
      {26, itemUseView(kScissor, {take(25, "puzzle25"), take(26, "puzzle26")})},
      {27, secondCut},
      {28, slotFillView("puzzle41", fillParts({25, 26, 27, 28}))},
      {29, sequenceView("puzzle29", "puzzle41", {take(29, "puzzle29", 2)})},
      {30, clueView("puzzle45")},
      {31, lockView("puzzle30", "puzzle45", {take(30, "puzzle30", 2), take(31, "puzzle31")})},
      {32, sequenceView("puzzle32", "puzzle52", {take(32, "puzzle32", 2)}, {31})},
      {33, pickUpView(33, "puzzle33")},
      {34, slotFillView("puzzle34", fillParts({29, 30, 32, 33}), {take(34, "puzzle34", 2), take(35, "puzzle35")})},
      {35, sequenceView("puzzle60", "puzzle53", {}, {35})},
      {36, lockView("puzzle36", "puzzle60", {take(36, "puzzle36", 2)})},
      {37, slotFillView("puzzle37", fillParts({21, 23, 34, 36}), {take(37, "puzzle37", 2)})},
      // The last lock: its opened clip ends the level (the handlers).
      {38, lockView("puzzle47", "", {}, {37})},
      {39, clueView("puzzle48")},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {6, {{4, 1, 2, 3}, "puzzle6", "puzzle49"}},
      {10, {{3, 1, 4, 2}, "puzzle9", "i8_hit"}},
      {20, {{2, 2, 10}, "puzzle20", "puzzle51"}},
      {22, {{1, 4, 2, 3, 5, 6, 8, 7}, "puzzle22", "puzzle43"}},
      {25, {{5, 3, 2, 4}, "puzzle24", "puzzle44"}},
      {31, {{5, 1, 6, 4, 2}, "puzzle30", "puzzle45"}},
      {36, {{1, 2, 3, 4}, "puzzle36", "puzzle60"}},
      {38, {{3, 4, 2, 5}, "puzzle47", "puzzle54"}},
  };
  // An opened lock's check button is back on frame 1 when its view is seen again.
  d.openLockShowsOpen = false;
  d.sequences = {
      {15, presses(16, {6, 15, 5, 10, 4, 13, 6, 11, 4, 11}, "puzzle15", "puzzle50")},
      {29, presses(3, {3, 1, 2, 1, 3, 1, 2, 3}, "puzzle29", "puzzle41")},
      {32, presses(8, {1, 4, 7, 2, 6, 3, 8, 5}, "puzzle32", "puzzle52")},
      {35, presses(3, {3, 2, 1, 3, 1, 1, 2, 3, 2}, "puzzle60", "puzzle53")},
  };

  d.innerWindows = {{1, InnerForm::Wiring}, {2, InnerForm::Wiring}, {4, InnerForm::Wiring},
                    {5, InnerForm::Clue},   {6, InnerForm::Wiring}};
  d.windowFlags = {{1, "puzzle49"}, {2, "puzzle50"}, {3, "puzzle51"}, {4, "puzzle52"}, {5, "puzzle53"}, {6, "puzzle54"}};
  // The two clue pieces stand on the window's frame; both picked up, the
  // window sets its flag.
  PiecesWindow pieces;
  pieces.flag = "puzzle51";
  pieces.pieces = {{"i1", {"puzzle18", 1}}, {"i2", {"puzzle19", 1}}};
  pieces.onFrame = true;
  d.piecesWindows = {{3, pieces}};

  d.dropRules = {
      itemUse("zoom7", 6, "i6_hit", "zm7_mc"),
      itemUse("zoom9", 8, "i8_hit", "zm9_mc"),
      itemUse("zoom11", 10, "i10_hit", "zm11_mc"),
      itemUse("zoom14", 13, "i13_hit", "zm14_mc"),
      itemUse("zoom17", 16, "i16_hit", "zm17_mc"),
      // The Scissor cuts hidden in its own slot, which stays held.
      keepSlot(itemUse("zoom26", kScissor, "i24_hit", "zm26_mc")),
      keepSlot(itemUse("zoom27", kScissor, "i24_hit1", "zm27_mc")),
  };
  // The six slot fills: hammers, symbols before mini-game 61, crowns,
  // fruits, stones, symbols before mini-game 62.
  fillRules(d, "zoom3", "zm3_mc", {1, 2, 4, 5}, "puzzle3");
  fillRules(d, "zoom13", "zm13_mc", {7, 9, 11, 12}, "puzzle13");
  fillRules(d, "zoom23", "zm23_mc", {15, 17, 20, 22}, "puzzle23");
  fillRules(d, "zoom28", "zm28_mc", {25, 26, 27, 28}, "puzzle41");
  fillRules(d, "zoom34", "zm34_mc", {29, 30, 32, 33}, "puzzle34");
  fillRules(d, "zoom37", "zm37_mc", {21, 23, 34, 36}, "puzzle37");
  // The clue items go once the puzzle they clue is solved: at the start of
  // play and as an inner window closes, not on a view's back button.
  d.usedItemRule = {{{{"puzzle6", 1}}, {3}},   {{{"puzzle15", 1}}, {14}}, {{{"puzzle20", 1}}, {18, 19}},
                    {{{"puzzle32", 1}}, {31}}, {{{"puzzle60", 1}}, {35}}, {{{"puzzle47", 1}}, {37}}};
  d.ruleBranches = RuleBranches::CloseOnly;

  // What each scene stops showing once the work behind it is done; the
  // hotspot of zoom view 38 stays, and so does zoom view 5's.
  d.hideRules = {
      {1, {{"puzzle29", 2}}, {"zoom29"}},
      {1, {{"puzzle19", 1}}, {"obj19", "zoom19"}},
      {1, {{"puzzle15", 2}}, {"zoom15"}},
      {1, {{"puzzle33", 1}}, {"obj33", "zoom33"}},
      {1, {{"puzzle24", 2}}, {"zoom25"}},
      {1, {{"puzzle12", 1}}, {"obj12", "zoom12"}},
      {1, {{"puzzle13", 2}}, {"zoom13"}},
      {1, {{"puzzle36", 2}}, {"zoom36"}},
      {1, {{"puzzle1", 1}}, {"obj1", "zoom1"}},
      {2, {{"puzzle36", 1}}, {"zoom35"}},
      {2, {{"puzzle6", 2}}, {"zoom6"}},
      {2, {{"puzzle7", 1}}, {"zoom7"}},
      {2, {{"puzzle29", 1}}, {"zoom28"}},
      {2, {{"puzzle8", 1}}, {"obj8", "zoom8"}},
      {2, {{"puzzle2", 2}}, {"zoom2"}},
      {2, {{"puzzle25", 1}, {"puzzle26", 1}}, {"zoom26"}},
      {2, {{"puzzle30", 2}, {"puzzle31", 1}}, {"zoom31"}},
      {2, {{"puzzle16", 1}}, {"obj16", "zoom16"}},
      {3, {{"puzzle17", 1}}, {"zoom17"}},
      {3, {{"puzzle34", 2}, {"puzzle35", 1}}, {"zoom34"}},
      {3, {{"puzzle9", 2}, {"puzzle10", 1}}, {"zoom10"}},
      {3, {{"puzzle11", 1}}, {"zoom11"}},
      {3, {{"puzzle37", 2}}, {"zoom37"}},
      {3, {{"puzzle4", 1}}, {"obj4", "zoom4"}},
      {3, {{"puzzle18", 1}}, {"obj18", "zoom18"}},
      {3, {{"puzzle20", 2}, {"puzzle21", 1}}, {"zoom20"}},
      {3, {{"puzzle30", 1}}, {"zoom30"}},
      {3, {{"puzzle22", 2}}, {"zoom22"}},
      {4, {{"puzzle22", 1}}, {"zoom21"}},
      {4, {{"puzzle3", 2}}, {"zoom3"}},
      {4, {{"puzzle14", 1}}, {"zoom14"}},
      {4, {{"puzzle5", 1}}, {"obj5"}},
      {4, {{"puzzle27", 1}, {"puzzle28", 1}}, {"zoom27"}},
      {4, {{"puzzle9", 1}}, {"zoom9"}},
      {4, {{"puzzle32", 2}}, {"zoom32"}},
      {4, {{"puzzle23", 2}}, {"zoom23"}},
      {4, {{"puzzle62", 1}}, {"zoom39"}},
      {4, {{"puzzle24", 1}}, {"zoom24"}},
  };
  // The view clips each scene shows a copy of; 13 and 37 are the mini-game
  // entries, 38 the level's end.
  d.sceneCopies = {{1, {29, 15, 25, 13, 36}},
                   {2, {35, 6, 7, 28, 2, 26, 31}},
                   {3, {17, 34, 10, 11, 37, 20, 22}},
                   {4, {3, 14, 27, 38, 9, 32, 23}}};
  d.frames = {4, 48, 16};
  // A scene's copy of an entry clip only shows the end; the view opens the window.
  d.entries = {{13, {61, "puzzle42", false, true}}, {37, {62, "puzzle46", false, true}}};
  d.miniGame61 = miniGame("main1", "zoom13");
  d.miniGame62 = miniGame("main3", "zoom37", "puzzle48");
  d.miniGame61.board = kindsTables().artParts();
  d.miniGame61.look = kindsTables().look();
  d.miniGame62.board = treeTables().artParts();
  d.miniGame62.look = treeTables().look();
  d.extraKeys = {"i24_hit1"};
  return d;
}

puzzles::TokenSlideTables Vgamecontainer31::kindsTables() {
  puzzles::TokenSlideTables t;
  t.start = {0, 3, 3, 3, 3, 4, 4, 4, 4, 1, 1, 1, 1, 2, 2, 2, 2, 5, 5, 5, 5};  // puzz61arr1
  t.goal = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};   // puzz61array
  // Four groups of four, each joined by its second node; 17..20 lie
  // between them. Nodes 4 and 8 name 19, which names neither (one way), and
  // 12 and 16 name 19 twice: kept as the game has them.
  t.neighbours = {{},           {2, 17},         {1, 3, 4},       {2, 18},          {2, 19, 17, 18},
                  {6, 17},      {5, 7, 8},       {6, 20},         {6, 19, 17, 20},  {10, 19},
                  {12, 9, 11},  {10, 18},        {10, 19, 18, 19}, {20, 14},        {13, 15, 16},
                  {14, 19},     {19, 14, 20, 19}, {1, 8, 5, 4},   {3, 12, 11, 4},   {12, 15, 16, 9},
                  {8, 13, 7, 16}};  // puzz61adjarr
  t.oneWayLinks = true;
  t.emptyFrame = 5;
  t.marks = {"Moon", "Sun", "Star", "Leaf"};
  t.useLaterForm();
  return t;
}

puzzles::TokenSlideTables Vgamecontainer31::treeTables() {
  puzzles::TokenSlideTables t;
  t.start = {0, 8, 7, 6, 5, 4, 3, 2, 1, 9, 9, 9, 9};  // puzz62arr1
  t.goal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9};   // puzz62array
  // A line 1, 2, 3, 9, 11, 12, 7, 6, 5 with 4 beside 3, 10 beside 11 and 8
  // beside 7.
  t.neighbours = {{}, {2}, {1, 3}, {2, 4, 9}, {3}, {6}, {5, 7}, {6, 8, 12}, {7}, {3, 11}, {11}, {9, 12, 10}, {11, 7}};
  t.emptyFrame = 9;
  t.marks = {"1", "2", "3", "4", "5", "6", "7", "8"};
  t.useLaterForm();
  return t;
}

}  // namespace levels
