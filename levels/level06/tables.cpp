// Level 6's tables: items, inspect list, back scenes, view forms, locks,
// sequences, the two dial locks, joint clue, inner windows, drop rules,
// scene tables and the two boards.
#include "levels/level06/vgamecontainer6.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

namespace {

ViewSpec pick(int item, const char* flag) { return pickUpView({take(item, flag)}); }
ViewSpec lock(const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used = {}) {
  return view(Form::Lock, flag, hint, std::move(items), std::move(used));
}
ViewSpec sequence(const char* flag, const char* hint, std::vector<ItemInside> items, std::vector<int> used = {}) {
  return view(Form::Sequence, flag, hint, std::move(items), std::move(used));
}

}  // namespace

LevelData Vgamecontainer6::tables() {
  LevelData d;
  d.number = 6;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=6&game=brackenfold";
  d.strInventoryObject = {"",
                          "Pumpkin", "Blade", "Skull", "Skull", "Scrow Driver", "Clue", "Skull", "CluePaper",
                          "Skull", "Clue", "Broom Stick", "Broom Stick", "Broom Stick", "Puzzle Piece", "Cup",
                          "CluePaper", "Puzzle Piece", "Cloth", "Puzzle Piece", "Puzzle Piece", "Bat", "CluePaper",
                          "Bat", "CluePaper", "Bat", "Bat", "Clue", "Puzzle Piece", "Puzzle Piece", "Shovel", "Box",
                          "Key", "Puzzle Piece"};
  d.inspect = {{1, 1}, {10, 2}, {6, 3}, {8, 4}, {16, 5}, {22, 6}, {24, 7}, {27, 8}, {31, 9}};
  // Each view's hotspot is on the scene its back button returns to; 39 and
  // 40 have no art, their return scenes are the level's all the same.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {2, 3, 4, 5, 6, 9, 10, 12, 20, 23, 39}},
      {"main2", {8, 11, 14, 15, 16, 17, 18, 19, 21, 24}},
      {"main3", {7, 13, 22, 25, 27, 28, 29, 31, 37, 40}},
      {"main4", {1, 26, 30, 32, 33, 34, 35, 36, 38}}};
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  d.views = {
      {1, pick(1, "puzzle1")},
      {2, pick(2, "puzzle2")},
      {3, lock("puzzle3", "puzzlein2", {take(3, "puzzle3", 2)}, {10})},
      {4, clueView("puzzle4")},
      {5, sequence("puzzle5", "puzzle4", {take(4, "puzzle5", 2)})},
      {6, pick(5, "puzzle6")},
      {7, view(Form::ItemUse, "i5_hit", "", {take(6, "puzzle7")})},
      // A dial lock of the level's own (dialLocks()).
      {8, lock("puzzle8", "puzzlein3", {take(7, "puzzle8", 2), take(8, "puzzle55")}, {6})},
      {9, clueView("puzzle9")},
      {10, lock("puzzle10", "puzzle50", {take(9, "puzzle10", 2)}, {8})},
      // Its clip never plays: the fourth Skull only sets the flag.
      {11, slotFillView("puzzle11", fillParts({3, 4, 7, 9}))},
      // No puzzle hint: the view has no hint button.
      {12, lock("puzzle12", "", {take(11, "puzzle12", 2)})},
      {13, view(Form::Tap, "puzzle13", "", {take(12, "puzzle13", 2)})},
      {14, pick(13, "puzzle14")},
      {15, slotFillView("puzzle15", fillParts({11, 12, 13}), {take(14, "puzzle15", 2)})},
      {16, view(Form::Tap, "puzzle16", "", {take(15, "puzzle16", 2)})},
      {17, view(Form::ItemUse, "i15_hit", "", {take(16, "puzzle17")})},
      {18, sequence("puzzle18", "puzzlein5", {take(17, "puzzle18", 2)}, {16})},
      {19, pick(18, "puzzle19")},
      {20, view(Form::ItemUse, "i18_hit")},
      {21, sequence("puzzle21", "i18_hit", {take(19, "puzzle21", 2)})},
      {22, view(Form::Tap, "puzzle22", "", {take(20, "puzzle22", 2)})},
      {23, slotFillView("puzzle23", fillParts({14, 17, 19, 20}), {take(21, "puzzle23", 2)})},
      {24, view(Form::Tap, "puzzle24", "", {take(22, "puzzle24", 2)})},
      {25, lock("puzzle25", "puzzlein6", {take(23, "puzzle25", 2)}, {22})},
      {26, view(Form::Plain, "")},
      {27, view(Form::Tap, "puzzle27", "", {take(24, "puzzle27", 2)})},
      {28, lock("puzzle28", "puzzlein7", {take(25, "puzzle28", 2)}, {24})},
      {29, clueView("puzzle29")},
      {30, sequence("puzzle30", "puzzle29", {take(26, "puzzle30", 2)})},
      {31, slotFillView("puzzle31", fillParts({21, 23, 25, 26}), {take(27, "puzzle31", 2)})},
      {32, lock("puzzle32", "", {take(28, "puzzle32", 2)}, {27})},
      {33, clueView("puzzle33")},
      // The other dial lock: no puzzle hint either.
      {34, lock("puzzle34", "", {take(29, "puzzle34", 2), take(32, "puzzle56")})},
      {35, pick(30, "puzzle35")},
      {36, view(Form::ItemUse, "i30_hit", "", {take(31, "puzzle36")})},
      {37, view(Form::Plain, "")},
      // The last animation, after the silhouette drag, ends the level.
      {38, slotFillView("puzzle38", fillParts({28, 29, 33}))},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {3, {{1, 2, 3, 5, 4}, "puzzle3", "puzzlein2"}},         {10, {{4, 1, 7, 4, 1}, "puzzle10", "puzzle50"}},
      {12, {{1, 5, 6, 2}, "puzzle12", "puzzle11"}},           {25, {{1, 5, 3, 2, 4}, "puzzle25", "puzzlein6"}},
      {28, {{2, 8, 4, 5, 9, 1}, "puzzle28", "puzzlein7"}},    {32, {{3, 1, 6, 5, 4, 8}, "puzzle32", "puzzlein8"}},
  };
  // Buttons q1.., press order.
  d.sequences = {
      {5, {4, {4, 3, 2, 1}, "puzzle5", "puzzle4"}},
      {18, {2, {1, 1, 1, 1, 1, 2, 2, 1, 2, 2, 2, 1, 1, 2, 2, 2, 2}, "puzzle18", "puzzlein5"}},
      {21, {4, {3, 3, 2, 2, 2, 1, 1, 1, 1, 4, 4, 4, 4, 4}, "puzzle21", "i18_hit"}},
      {30, {2, {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}, "puzzle30", "puzzle29"}},
  };
  // The clue view 9 and the paper of window 4 together.
  d.jointClues = {{10, {"puzzle50", {{"puzzle9", 1}, {"puzzlein4", 1}}}}};

  // The Pumpkin and the Box hold an item each, given by the Blade and the Key.
  d.combineWindows = {{1, {"i2_hit", take(10, "puzzlein1")}}, {9, {"i32_hit", take(33, "puzzlein9")}}};
  d.innerWindows = {{2, InnerForm::Wiring}, {3, InnerForm::Clue}, {4, InnerForm::Clue}, {5, InnerForm::Clue},
                    {6, InnerForm::Clue},   {7, InnerForm::Wiring}, {8, InnerForm::Clue}};

  d.dropRules = {
      itemUse("zoom7", 5, "i5_hit", "zm7_mc"),     itemUse("zoom17", 15, "i15_hit", "zm17_mc"),
      itemUse("zoom20", 18, "i18_hit", "zm20_mc"), itemUse("zoom36", 30, "i30_hit", "zm36_mc"),
      itemUse("iner1", 2, "i2_hit", "in1_mc"),     itemUse("iner9", 32, "i32_hit", "in9_mc"),
  };
  // Each Skull lights its letter beside its slot; the fourth plays nothing.
  fillRules(d, "zoom11", "zm11_mc", {3, 4, 7, 9}, "puzzle11");
  const char* letters[] = {"Ansb", "Anso", "Ansn", "Anse"};
  for (size_t k = 0; k < 4; ++k) {
    DropRule& r = d.dropRules[d.dropRules.size() - 4 + k];
    r = marking(flagOnly(r), std::string("zm11_mc2/") + letters[k], 2);
  }
  fillRules(d, "zoom15", "zm15_mc", {11, 12, 13}, "puzzle15");
  fillRules(d, "zoom23", "zm23_mc", {14, 17, 19, 20}, "puzzle23");
  fillRules(d, "zoom31", "zm31_mc", {21, 23, 25, 26}, "puzzle31");
  fillRules(d, "zoom38", "zm38_mc", {28, 29, 33}, "puzzle38");
  // The Pumpkin goes once its Clue is out, the Box once its piece is.
  d.usedItemRule = {{{{"puzzlein1", 1}}, {1}}, {{{"puzzlein9", 1}}, {31}}};
  d.closeSoundsTwice = false;

  // What each scene stops showing once the work behind it is done.
  d.hideRules = {
      {1, {{"puzzle2", 1}}, {"obj2", "zoom2"}},
      {1, {{"puzzle3", 2}}, {"zoom3"}},
      {1, {{"puzzle5", 2}}, {"zoom4", "zoom5"}},
      {1, {{"puzzle6", 1}}, {"obj5", "zoom6"}},
      {1, {{"puzzle10", 1}}, {"zoom9"}},
      {1, {{"puzzle10", 2}}, {"zoom10"}},
      {1, {{"puzzle12", 2}}, {"zoom12"}},
      {1, {{"puzzle21", 1}}, {"zoom20"}},
      {1, {{"puzzle23", 2}}, {"zoom23"}},
      {2, {{"puzzle8", 2}, {"puzzle55", 1}}, {"zoom8"}},
      {2, {{"puzzle12", 1}}, {"zoom11"}},
      {2, {{"puzzle14", 1}}, {"obj13", "zoom14"}},
      {2, {{"puzzle15", 2}}, {"zoom15"}},
      {2, {{"puzzle16", 2}}, {"zoom16"}},
      {2, {{"puzzle17", 1}}, {"zoom17"}},
      {2, {{"puzzle18", 2}}, {"zoom18"}},
      {2, {{"puzzle19", 1}}, {"obj18", "zoom19"}},
      {2, {{"puzzle21", 2}}, {"zoom21"}},
      {2, {{"puzzle24", 2}}, {"zoom24"}},
      {3, {{"puzzle7", 1}}, {"zoom7"}},
      {3, {{"puzzle13", 2}}, {"zoom13"}},
      {3, {{"puzzle22", 2}}, {"zoom22"}},
      {3, {{"puzzle25", 2}}, {"zoom25"}},
      {3, {{"puzzle27", 2}}, {"zoom27"}},
      {3, {{"puzzle28", 2}}, {"zoom28"}},
      {3, {{"puzzle30", 1}}, {"zoom29"}},
      {3, {{"puzzle31", 2}}, {"zoom31"}},
      {4, {{"puzzle1", 1}}, {"obj1", "zoom1"}},
      {4, {{"puzzle30", 2}}, {"zoom30"}},
      {4, {{"puzzle32", 2}}, {"zoom32"}},
      {4, {{"puzzle34", 1}}, {"zoom33"}},
      {4, {{"puzzle34", 2}, {"puzzle56", 1}}, {"zoom34"}},
      {4, {{"puzzle35", 1}}, {"obj30", "zoom35"}},
      {4, {{"puzzle36", 1}}, {"zoom36"}},
  };
  // The view clips each scene shows a copy of; 23 and 38 are the mini-game
  // entries, 38 also the level's end.
  d.sceneCopies = {{1, {3, 5, 10, 12, 20, 23}},
                   {2, {8, 11, 15, 16, 17, 18, 21, 24}},
                   {3, {7, 13, 22, 25, 27, 28, 31}},
                   {4, {30, 32, 34, 36, 38}}};
  d.frames = {4, 38, 9};
  d.entries = {{23, {61, "puzzle51"}}, {38, {62, "puzzle52"}}};
  d.miniGame61 = miniGame("main1", "zoom23");
  d.miniGame62 = miniGame("main4", "zoom38");
  d.miniGame61.board = totalsTables().artParts();
  d.miniGame61.look = totalsTables().look();
  d.miniGame62.board = silhouetteTables().artParts();
  d.miniGame62.look = silhouetteTables().look();
  return d;
}

std::map<int, DialLock> Vgamecontainer6::dialLocks() {
  return {
      // The buttons wait for the Clue of window 3, and so does the check.
      {8, {{1, 4, 3, 2}, "puzzle8", "puzzlein3", "puzzlein3"}},
      // The buttons always turn; the check waits for the clue view 33.
      {34, {{8, 8}, "puzzle34", "", "puzzle33"}},
  };
}

puzzles::TokenSlideTables Vgamecontainer6::totalsTables() {
  puzzles::TokenSlideTables t;
  // puzz61arr1: counters (frame 1) in the first three rows, the rest empty.
  t.start.assign(49, 2);
  t.start[0] = 0;
  for (int n = 1; n <= 24; ++n) t.start[n] = 1;
  t.counts = {0, 1, 0};  // Qarray
  t.marks = {"Bat"};
  t.rowTotals = {2, 3, 4, 5, 3, 7};
  t.columnTotals = {2, 4, 3, 2, 3, 3, 4, 3};
  // The hint's layout: the one TokenSlide::solve reaches from the start in
  // the fewest moves (15), found once.
  t.hintLayout = {0, 2, 1, 2, 2, 2, 2, 1, 2,
                  1, 2, 2, 2, 2, 2, 1, 1,
                  2, 1, 1, 2, 1, 2, 2, 1,
                  2, 1, 1, 1, 1, 1, 2, 2,
                  2, 2, 2, 2, 1, 1, 1, 2,
                  1, 1, 1, 1, 2, 1, 1, 1};
  t.emptyFrame = 2;
  t.anyEmpty = true;
  t.useLaterForm();
  // A reset keeps the pick; pressed again once emptied by it, it drops after
  // a tenth with input off.
  t.resetKeepsPick = true;
  t.emptiedPickMs = 100;
  return t;
}

puzzles::SilhouetteDragTables Vgamecontainer6::silhouetteTables() {
  puzzles::SilhouetteDragTables t;
  t.pieces = 8;
  t.names = {"Bat", "Cat", "Owl", "Hat", "Moon", "Web", "Skull", "Broom"};  // as the art captions them
  t.dropArea = "hit";
  t.faintAlpha = 0;
  return t;
}

}  // namespace levels
