// Level 10's tables: items, inspect list, back scenes, view forms, locks,
// sequences, joint clues, inner windows, drop rules, scene tables and the
// two boards.
#include "levels/level10/vgamecontainer10.h"

namespace levels {

using level_runtime::fillParts;
using level_runtime::InnerForm;
using level_runtime::ItemInside;
using level_runtime::LevelData;
using level_runtime::take;
using level_runtime::view;
using Form = level_runtime::ViewSpec::Form;

namespace {

// Builds the data that level 10 runs on: one large LevelData, plus the tables of its two boards,
// whose art and look are also copied into the mini-game windows. The parts are tied together by
// flag names and by item, view and window numbers, so one puzzle appears in several tables that
// must agree. Solving a view sets its flag to 1, taking its main item raises it to 2, and other
// views, drop rules and hide rules test those values. The small helpers shorten the rows of the
// view table.
std::string hit(int item) { return "i" + std::to_string(item) + "_hit"; }

// A view that opens by dials: its flag, the flag needed first, the items inside and the held items
// it uses up. The dial answer is not here but in d.locks under the same view number, and flag and
// prerequisite are repeated there, so change them in both places.
level_runtime::ViewSpec lock(const char* flag, const char* prerequisite, std::vector<ItemInside> items,
                             std::vector<int> used = {}) {
  return view(Form::Lock, flag, prerequisite, std::move(items), std::move(used));
}
// The same for a view solved by pressing buttons in order. Its button count and press order are in
// d.sequences, again with flag and prerequisite repeated.
level_runtime::ViewSpec buttons(const char* flag, const char* prerequisite, std::vector<ItemInside> items,
                                std::vector<int> used = {}) {
  return view(Form::Sequence, flag, prerequisite, std::move(items), std::move(used));
}
// A view that waits for a dropped item. Its flag comes from the item, so use(4) waits for
// "i4_hit", the flag that the drop rule for item 4 sets. The item list may be empty: views 9, 25
// and 28 give nothing, but their flags are what views 10, 26 and 29 need.
level_runtime::ViewSpec use(int item, std::vector<ItemInside> items = {}) {
  return view(Form::ItemUse, hit(item), "", std::move(items));
}
// A view with a single item lying in it and no puzzle; the flag records that it was taken.
level_runtime::ViewSpec pick(int item, const char* flag) { return level_runtime::pickUpView({take(item, flag)}); }

}  // namespace

// Returns a fresh copy of the whole table at each call. The order of the rows inside a table does
// not matter for the keyed ones, but numbers must match from table to table.
LevelData Vgamecontainer10::tables() {
  LevelData d;
  d.number = 10;
  d.WalkThrough_url = "https://games.brackenfold.example/walkthrough.php?id=10&game=brackenfold";
  // The position in this list is the item number, with entry 0 unused. No view hands out item 25,
  // yet its entry has to stay, or Knife would no longer be item 26 and every later name would
  // shift. Names repeat, as with the five Bats 3, 7, 9, 10 and 12, so rules go by number.
  d.strInventoryObject = {"",
                          "Hat", "Clue Paper", "Bat", "Key", "Book", "Clue paper", "Bat", "Brush", "Bat", "Bat",
                          "Clue", "Bat", "Pumpkin", "Puzzle piece", "Clue paper", "Hammer", "Symbol", "Puzzle piece",
                          "Puzzle piece", "Symbol", "Clue paper", "Puzzle piece", "Liquid", "Pumpkin", "",
                          "Knife", "Clue paper", "Spider", "Spider", "Spider", "Spider", "Clue paper", "Spider",
                          "Puzzle piece", "Puzzle piece", "Puzzle piece", "Pumpkin", "Key"};
  // Pairs of item and the inner window it opens. These nine items are also the ones in the used-up
  // lists of the views below: item 1 opens window 1, whose flag puzzlein1 view 2 needs, and the
  // solved view 2 takes item 1 away.
  d.inspect = {{1, 1}, {2, 2}, {5, 3}, {6, 4}, {11, 5}, {15, 6}, {21, 7}, {27, 8}, {32, 9}};
  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {2, 3, 6, 16, 22, 28, 37, 41, 42}},
      {"main2", {4, 5, 13, 18, 21, 24, 26, 27, 32, 39}},
      {"main3", {9, 11, 14, 15, 19, 20, 23, 25, 29, 31, 33, 35, 38}},
      {"main4", {1, 7, 8, 10, 12, 17, 30, 34, 36, 40}}};
  // Turns the lists round into one entry per view, such as "zoom2" to "main1". Views 1 to 42 each
  // stand in one list; a number put in two would keep the later scene.
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // View 2 as an example: it needs puzzlein1, opening sets puzzle2 to 1, taking item 2 raises
  // puzzle2 to 2, and item 3 has its own flag, puzzle50. A view with two items therefore needs
  // both flags to count as empty, which is how the hide rules below test it.
  d.views = {
      {1, pick(1, "puzzle1")},
      {2, lock("puzzle2", "puzzlein1", {take(2, "puzzle2", 2), take(3, "puzzle50")}, {1})},
      {3, level_runtime::clueView("puzzle3")},
      {4, lock("puzzle4", "puzzle57", {take(4, "puzzle4", 2)}, {2})},
      {5, use(4, {take(5, "puzzle5")})},
      {6, level_runtime::clueView("puzzle6")},
      {7, lock("puzzle7", "puzzle58", {take(6, "puzzle7", 2), take(7, "puzzle51")}, {5})},
      {8, buttons("puzzle8", "puzzlein4", {take(8, "puzzle8", 2)}, {6})},
      {9, use(8)},
      {10, buttons("puzzle10", "i8_hit", {take(9, "puzzle10", 2)})},
      {11, level_runtime::clueView("puzzle11")},
      {12, buttons("puzzle12", "puzzle11", {take(10, "puzzle12", 2)})},
      {13, pick(11, "puzzle13")},
      {14, lock("puzzle14", "puzzlein5", {take(12, "puzzle14", 2)}, {11})},
      {15, level_runtime::slotFillView("puzzle15", fillParts({3, 7, 9, 10, 12}),
                                       {take(13, "puzzle15", 2), take(14, "puzzle60")})},
      {16, pick(15, "puzzle16")},
      {17, lock("puzzle17", "puzzlein6", {take(16, "puzzle17", 2)}, {15})},
      {18, use(16, {take(17, "puzzle18"), take(18, "puzzle52")})},
      {19, pick(19, "puzzle19")},
      {20, pick(20, "puzzle20")},
      {21, level_runtime::slotFillView("puzzle21", fillParts({17, 20}), {take(21, "puzzle21", 2)})},
      {22, level_runtime::clueView("puzzle22")},
      {23, lock("puzzle23", "puzzle59", {take(22, "puzzle23", 2)}, {21})},
      {24, level_runtime::slotFillView("puzzle24", fillParts({14, 18, 19, 22}),
                                       {take(23, "puzzle24", 2), take(24, "puzzle54")})},
      {25, use(23)},
      {26, lock("puzzle26", "i23_hit", {take(31, "puzzle26", 2)})},
      {27, pick(26, "puzzle27")},
      {28, use(26)},
      {29, buttons("puzzle29", "i26_hit", {take(27, "puzzle29", 2), take(28, "puzzle55")})},
      {30, buttons("puzzle30", "puzzlein8", {take(29, "puzzle30", 2)}, {27})},
      {31, level_runtime::clueView("puzzle31")},
      {32, lock("puzzle32", "puzzle31", {take(30, "puzzle32", 2)})},
      {33, view(Form::Plain, "")},
      {34, pick(32, "puzzle34")},
      {35, lock("puzzle35", "puzzlein9", {take(33, "puzzle35", 2)}, {32})},
      {36, level_runtime::slotFillView("puzzle36", fillParts({28, 29, 30, 31, 33}), {take(34, "puzzle36", 2)})},
      {37, level_runtime::clueView("puzzle37")},
      {38, lock("puzzle38", "puzzle37", {take(35, "puzzle38", 2)})},
      {39, pick(36, "puzzle39")},
      {40, level_runtime::slotFillView("puzzle40", fillParts({34, 35, 36}), {take(37, "puzzle40", 2)})},
      {41, level_runtime::slotFillView("puzzle41", fillParts({13, 24, 37}), {take(38, "puzzle41", 2)})},
      {42, use(38)},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {2, {{2, 3, 5, 7, 6, 1}, "puzzle2", "puzzlein1"}},  {4, {{3, 4, 6, 7, 8, 9}, "puzzle4", "puzzle57"}},
      {7, {{2, 5, 8, 6, 4, 3}, "puzzle7", "puzzle58"}},   {14, {{4, 2, 3, 1}, "puzzle14", "puzzlein5"}},
      {17, {{6, 2, 5, 3, 4}, "puzzle17", "puzzlein6"}},   {23, {{2, 3, 4, 6, 7, 9}, "puzzle23", "puzzle59"}},
      {26, {{4, 3, 5, 2, 1}, "puzzle26", "i23_hit"}},     {32, {{1, 4, 2, 5, 3}, "puzzle32", "puzzle31"}},
      {35, {{5, 4, 8, 2}, "puzzle35", "puzzlein9"}},      {38, {{3, 4, 6, 7, 8}, "puzzle38", "puzzle37"}},
  };
  // Buttons q1..qn, press order.
  d.sequences = {
      {8, {9, {3, 7, 8, 9, 6, 5, 4, 1, 2}, "puzzle8", "puzzlein4"}},
      {10, {2, {2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1}, "puzzle10", "i8_hit"}},
      {12, {5, {3, 5, 1, 2, 4}, "puzzle12", "puzzle11"}},
      {29, {2, {1, 2, 2, 1, 2, 1, 1, 2, 1}, "puzzle29", "i26_hit"}},
      {30, {10, {2, 3, 8, 9, 10, 7, 6, 5, 4, 1}, "puzzle30", "puzzlein8"}},
  };
  // A clue view seen and a clue paper's window read.
  d.jointClues = {
      {4, {"puzzle57", {{"puzzle3", 1}, {"puzzlein2", 1}}}},
      {7, {"puzzle58", {{"puzzle6", 1}, {"puzzlein3", 1}}}},
      {23, {"puzzle59", {{"puzzle22", 1}, {"puzzlein7", 1}}}},
  };
  // Keyed by window number. The flags of windows 2, 3 and 7 reach their locks through the joint
  // clues above, the other six directly as the prerequisite of a view.
  d.innerWindows = {{1, InnerForm::Wiring}, {2, InnerForm::Clue}, {3, InnerForm::Wiring},
                    {4, InnerForm::Clue},   {5, InnerForm::Wiring}, {6, InnerForm::Clue},
                    {7, InnerForm::Clue},   {8, InnerForm::Clue},   {9, InnerForm::Wiring}};

  // One drop rule for each view made with use(). The pair 5, 4 gives: in "zoom5", item 4 on
  // "zm5_mc" sets "i4_hit". Both sides build the name with hit(), so the flag set by the drop is
  // the one the view waits for.
  for (auto [n, item] : {std::pair{5, 4}, {9, 8}, {18, 16}, {25, 23}, {28, 26}, {42, 38}})
    d.dropRules.push_back(level_runtime::itemUse("zoom" + std::to_string(n), item, hit(item),
                                                 "zm" + std::to_string(n) + "_mc"));
  // The item lists here repeat those given to fillParts() for the same views, so an item added to
  // one has to be added to the other.
  level_runtime::fillRules(d, "zoom15", "zm15_mc", {3, 7, 9, 10, 12}, "puzzle15");  // five Bats
  level_runtime::fillRules(d, "zoom21", "zm21_mc", {17, 20}, "puzzle21");           // two Symbols
  // Items 34 to 36 are called "Puzzle piece" as well but belong to view 40; the numbers keep the
  // two groups apart.
  level_runtime::fillRules(d, "zoom24", "zm24_mc", {14, 18, 19, 22}, "puzzle24");   // four pieces
  // These come from views 29, 30, 32, 26 and 35, so view 36 cannot be filled before all five of
  // those are done.
  level_runtime::fillRules(d, "zoom36", "zm36_mc", {28, 29, 30, 31, 33}, "puzzle36");  // five Spiders
  level_runtime::fillRules(d, "zoom40", "zm40_mc", {34, 35, 36}, "puzzle40");       // three pieces
  // The three come from views 15, 24 and 40, and the filled view 41 gives item 38, the key that
  // view 42 takes.
  level_runtime::fillRules(d, "zoom41", "zm41_mc", {13, 24, 37}, "puzzle41");       // three Pumpkins

  // What each scene stops showing once the work behind it is done: a view
  // that hands out items once all are taken, a clue once the puzzle that
  // needs it is solved, an item lying there with its picture.
  d.hideRules = {
      {1, {{"puzzle2", 2}, {"puzzle50", 1}}, {"zoom2"}},
      {1, {{"puzzle4", 1}}, {"zoom3"}},
      {1, {{"puzzle7", 1}}, {"zoom6"}},
      {1, {{"puzzle16", 1}}, {"obj15", "zoom16"}},
      {1, {{"puzzle23", 1}}, {"zoom22"}},
      {1, {{"puzzle29", 1}}, {"zoom28"}},
      {1, {{"puzzle38", 1}}, {"zoom37"}},
      {1, {{"puzzle41", 2}}, {"zoom41"}},
      {2, {{"puzzle4", 2}}, {"zoom4"}},
      {2, {{"puzzle5", 1}}, {"zoom5"}},
      {2, {{"puzzle13", 1}}, {"obj11", "zoom13"}},
      {2, {{"puzzle18", 1}, {"puzzle52", 1}}, {"zoom18"}},
      {2, {{"puzzle21", 2}}, {"zoom21"}},
      {2, {{"puzzle24", 2}, {"puzzle54", 1}}, {"zoom24"}},
      {2, {{"puzzle26", 2}}, {"zoom26"}},
      {2, {{"puzzle27", 1}}, {"obj26", "zoom27"}},
      {2, {{"puzzle32", 2}}, {"zoom32"}},
      {2, {{"puzzle39", 1}}, {"obj36", "zoom39"}},
      {3, {{"puzzle10", 1}}, {"zoom9"}},
      {3, {{"puzzle12", 1}}, {"zoom11"}},
      {3, {{"puzzle14", 2}}, {"zoom14"}},
      {3, {{"puzzle15", 2}, {"puzzle60", 1}}, {"zoom15"}},
      {3, {{"puzzle19", 1}}, {"obj19", "zoom19"}},
      {3, {{"puzzle20", 1}}, {"obj20", "zoom20"}},
      {3, {{"puzzle23", 2}}, {"zoom23"}},
      {3, {{"puzzle26", 1}}, {"zoom25"}},
      {3, {{"puzzle29", 2}, {"puzzle55", 1}}, {"zoom29"}},
      {3, {{"puzzle32", 1}}, {"zoom31"}},
      {3, {{"puzzle35", 2}}, {"zoom35"}},
      {3, {{"puzzle38", 2}}, {"zoom38"}},
      {4, {{"puzzle1", 1}}, {"obj1", "zoom1"}},
      {4, {{"puzzle7", 2}, {"puzzle51", 1}}, {"zoom7"}},
      {4, {{"puzzle8", 2}}, {"zoom8"}},
      {4, {{"puzzle10", 2}}, {"zoom10"}},
      {4, {{"puzzle12", 2}}, {"zoom12"}},
      {4, {{"puzzle17", 2}}, {"zoom17"}},
      {4, {{"puzzle30", 2}}, {"zoom30"}},
      {4, {{"puzzle34", 1}}, {"obj32", "zoom34"}},
      {4, {{"puzzle36", 2}}, {"zoom36"}},
      {4, {{"puzzle40", 2}}, {"zoom40"}},
  };
  // The view clips each scene shows a copy of; 24 and 40 are the mini-game
  // entries, 42 the exit.
  d.sceneCopies = {{1, {2, 28, 41, 42}},
                   {2, {4, 5, 18, 21, 24, 26, 32}},
                   {3, {9, 14, 15, 23, 25, 29, 35, 38}},
                   {4, {7, 8, 10, 12, 17, 30, 36, 40}}};
  // Four scenes, 42 zoom views and 9 inner windows, the same counts as in the tables above; a view
  // or window added there changes these too.
  d.frames = {4, 42, 9};
  // View 24 is the way into board 61 and view 40 the way into board 62, each with the flag that
  // goes with that entry.
  d.entries = {{24, {61, "puzzle53"}}, {40, {62, "puzzle56"}}};
  // The scene named here is the one that backScene gives for the same view: main2 for view 24 and
  // main4 for view 40.
  d.miniGame61 = level_runtime::miniGame("main2", "zoom24");
  d.miniGame62 = level_runtime::miniGame("main4", "zoom40");
  // The art and look come after the miniGame() calls because each call assigns the whole window;
  // set earlier, they would be overwritten. They are taken from the same functions that describe
  // the boards, so window and board agree.
  d.miniGame61.board = tokenTables().artParts();
  d.miniGame61.look = tokenTables().look();
  d.miniGame62.board = matchTables().artParts();
  d.miniGame62.look = matchTables().look();
  return d;
}

// The lists are indexed by cell, 1 to 34, and entry 0 is a filler that keeps cell numbers and
// positions equal. All three lists must keep the same length.
puzzles::TokenSlideTables Vgamecontainer10::tokenTables() {
  puzzles::TokenSlideTables t;
  // Kinds 1 to 8, two tokens each; 9 is an empty cell (puzz61arr1, puzz61array).
  t.start = {0, 9, 4, 4, 1, 9, 8, 9, 1, 9, 8, 9, 9, 9, 9, 2, 7, 9, 5, 9, 2, 5, 9, 7, 9, 9, 3, 9, 9, 9, 3, 9, 6, 9, 6};
  // What each cell must hold in the end, by kind: the two tokens of kind 4 start on cells 2 and 3
  // and belong on 15 and 20. Start and goal fill 16 cells each and differ in just one of them,
  // cell 3 being empty in the goal and cell 7 taken.
  t.goal = {0, 9, 1, 9, 2, 9, 3, 1, 2, 9, 3, 9, 9, 9, 9, 4, 5, 9, 6, 9, 4, 6, 9, 5, 9, 9, 7, 9, 9, 9, 7, 9, 8, 9, 8};
  // puzz61adjarr. Row 19 lists 26 and row 26 lists 18 but not the other way
  // round: those two links go one way, as a move follows the row of the
  // cell the token leaves.
  t.neighbours = {{},       {4},      {7},      {13},         {8, 1},           {8},          {10},
                  {11, 2},  {13, 4, 5}, {18},   {6, 16},      {7, 14},          {14, 15},     {3, 15, 8},
                  {11, 12}, {12, 13, 20}, {10, 19, 23}, {24}, {9, 21, 27},      {16, 22, 26}, {15},
                  {18},     {19, 27}, {16, 28}, {17},         {29},             {30, 33, 27, 18}, {18, 22, 26},
                  {23},     {25, 31}, {26, 31, 32}, {29, 30}, {30, 34},         {26},         {32}};
  // Declares that the links above need not run both ways. A token on 19 may go to 26, but from 26
  // the row offers 30, 33, 27 and 18, with no way straight back.
  t.oneWayLinks = true;
  // The same number that marks an empty cell in start and goal; the three have to change together.
  t.emptyFrame = 9;
  t.useLaterForm();
  // One name per kind, and here the list begins with kind 1, without the filler entry that the
  // cell lists have.
  t.marks = {"1", "2", "3", "4", "5", "6", "7", "8"};  // as the tokens are named
  return t;
}

puzzles::SetMatchTables Vgamecontainer10::matchTables() {
  puzzles::SetMatchTables t;
  // Two families with ten sets make 20 pieces, N1 to N10 and S1 to S10, where N4 matches S4.
  t.families = {"N", "S"};  // N<k> and S<k> are pair k
  t.sets = 10;
  t.testMs = 1000;
  return t;
}

}  // namespace levels
