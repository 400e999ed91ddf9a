// Level 20's tables: items, inspect list, back scenes, view forms, locks,
// sequences, the joint clue, inner windows, drop rules, scene tables and the
// two boards.
#include "levels/level20/vgamecontainer20.h"

namespace levels {

using namespace level_runtime;
using Form = ViewSpec::Form;

namespace {

// A pick-up view holds one item lying open, so its flag goes straight to 1 when the item is taken;
// there is no solved stage before it.
ViewSpec pick(int item, const char* flag) { return pickUpView({take(item, flag, 1)}); }
// The prerequisite is the flag of the clue that must be found first, and used lists the held clue
// items that go with the lock. Lock 6, for instance, waits for puzzlein2 and takes Clue 4 with it.
ViewSpec lock(const char* flag, const char* prerequisite, std::vector<ItemInside> items, std::vector<int> used = {}) {
  return view(Form::Lock, flag, prerequisite, std::move(items), std::move(used));
}
ViewSpec sequence(const char* flag, const char* prerequisite, std::vector<ItemInside> items,
                  std::vector<int> used = {}) {
  return view(Form::Sequence, flag, prerequisite, std::move(items), std::move(used));
}
// The hit flag takes the place of a puzzle flag here. It has to be the same name as in the view's
// itemUse drop rule, as i7_hit is for zoom view 10, or the item could be dropped without the view
// noticing.
ViewSpec use(const char* hit, ItemInside item) { return view(Form::ItemUse, hit, "", {std::move(item)}); }

// A slot fill's drop rules: item k shows sub-clip i<k's place in the list>.
void fill(std::vector<DropRule>& rules, int n, const std::vector<int>& items, const char* flag) {
  // The hits are gathered first because each rule is given the whole list as well as its own hit.
  // For zoom view 26 with items 16 and 19, item 16 shows i1 and item 19 shows i2 in zm26_mc, and
  // both rules carry i16_hit, i19_hit and puzzle26.
  std::vector<std::string> hits;
  for (int item : items) hits.push_back("i" + std::to_string(item) + "_hit");
  const std::string view = "zoom" + std::to_string(n), target = "zm" + std::to_string(n) + "_mc";
  for (size_t j = 0; j < items.size(); ++j)
    rules.push_back(slotFill(view, items[j], hits[j], target, "i" + std::to_string(j + 1), hits, flag));
}
// Pairs each sub-clip with the hit field that shows it. It must get the same list in the same
// order as fill, or a drop would show one sub-clip and a later entry another: with kPieces38 the
// third pair is i3 with i27_hit.
std::vector<std::pair<std::string, std::string>> fillParts(const std::vector<int>& items) {
  std::vector<std::pair<std::string, std::string>> parts;
  for (size_t j = 0; j < items.size(); ++j)
    parts.emplace_back("i" + std::to_string(j + 1), "i" + std::to_string(items[j]) + "_hit");
  return parts;
}

// The order is that of the slots, not of the item numbers, which is why 27 stands third in
// kPieces38. The views and the drop rules both read these lists, so a change here reaches both.
const std::vector<int> kStars{2, 3, 5, 6, 8}, kPieces21{10, 12, 13, 15}, kSymbols{16, 19},
    kCandles{18, 20, 21, 24, 26}, kPieces38{29, 31, 27, 33};

}  // namespace

// The tables refer to each other by flag names and view numbers held as plain strings and ints,
// which the compiler can't check. A renamed flag has to be changed in the views, locks, sequences,
// drop rules and hide rules alike.
LevelData Vgamecontainer20::tables() {
  LevelData d;
  d.number = 20;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=20&game=brackenfold";
  // The place in the list is the item number, with items running from 1 to 33: 7 is the Key, 11
  // the Hammer and 14 the Stick. Inserting a name would shift the later items away from the
  // numbers used below.
  d.strInventoryObject = {"",          "Clue",         "Star",         "Star",         "Clue",
                          "Star",      "Star",         "Key",          "Star",         "Clue",
                          "Puzzle piece", "Hammer",    "Puzzle piece", "Puzzle piece", "Stick",
                          "Puzzle piece", "Symbol",    "CluePaper",    "Candle",       "Symbol",
                          "Candle",    "Candle",       "Brush",        "Clue",         "Candle",
                          "Bottle",    "Candle",       "Puzzle piece", "CluePaper",    "Puzzle piece",
                          "CluePaper", "Puzzle piece", "Clue",         "Puzzle piece"};
  // Pairs an item with the inner window it opens. The window's flag is what a lock or sequence
  // then waits for: item 17 opens window 4, and zoom view 24 needs puzzlein4.
  d.inspect = {{1, 1}, {4, 2}, {9, 3}, {17, 4}, {23, 5}, {28, 6}, {30, 7}, {32, 8}};
  // Each view's hotspot is on the scene its back button returns to.
  const std::vector<std::pair<const char*, std::vector<int>>> scenes = {
      {"main1", {1, 6, 9, 14, 18, 21, 25, 29, 32, 34}},
      {"main2", {2, 3, 8, 15, 17, 20, 22, 23, 26, 30, 33}},
      {"main3", {5, 11, 13, 16, 19, 27, 28, 31, 35, 37}},
      {"main4", {4, 7, 10, 12, 24, 36, 38, 39}}};
  // Turns the rows into one entry per view, such as zoom21 to main1. Each of the 39 views stands
  // in one row; if a number were in two, the later row would win.
  for (const auto& [scene, zooms] : scenes)
    for (int n : zooms) d.backScene["zoom" + std::to_string(n)] = scene;

  // Built apart from the list because its clue item is set after the call. It holds no item to
  // take, since this view leads to the second board and the level's end.
  ViewSpec end = slotFillView("puzzle38", fillParts(kPieces38));
  end.clueItems = {32};  // the last Clue goes with the level's end
  // The number in take is the value the flag gets when the item is out: a solved lock or sequence
  // stands at 1 and goes to 2. A second item needs a flag of its own, as with zoom view 5, where
  // item 3 moves puzzle5 to 2 and item 4 sets puzzle39. That is why zoom view 39 uses puzzle42.
  d.views = {
      {1, clueView("puzzle1")},
      {2, pick(1, "puzzle2")},
      {3, lock("puzzle3", "puzzle43", {take(2, "puzzle3", 2)}, {1})},
      {4, clueView("puzzle4")},
      {5, sequence("puzzle5", "puzzle4", {take(3, "puzzle5", 2), take(4, "puzzle39", 1)})},
      {6, lock("puzzle6", "puzzlein2", {take(5, "puzzle6", 2)}, {4})},
      {7, clueView("puzzle7")},
      {8, lock("puzzle8", "puzzle7", {take(6, "puzzle8", 2)})},
      {9, pick(7, "puzzle9")},
      {10, use("i7_hit", take(8, "puzzle10", 1))},
      {11, slotFillView("puzzle11", fillParts(kStars), {take(9, "puzzle11", 2)})},
      {12, sequence("puzzle12", "puzzlein3", {take(10, "puzzle12", 2)}, {9})},
      {13, clueView("puzzle13")},
      {14, clueView("puzzle14")},
      {15, sequence("puzzle15", "puzzle13", {take(11, "puzzle15", 2)})},
      {16, use("i11_hit", take(12, "puzzle16", 1))},
      {17, clueView("puzzle17")},
      {18, lock("puzzle18", "puzzle17", {take(13, "puzzle18", 2)})},
      {19, pick(14, "puzzle19")},
      {20, use("i14_hit", take(15, "puzzle20", 1))},
      {21, slotFillView("puzzle21", fillParts(kPieces21), {take(16, "puzzle21", 2)})},
      {22, lock("puzzle22", "puzzle23", {take(17, "puzzle22", 2)})},
      {23, clueView("puzzle23")},
      {24, sequence("puzzle24", "puzzlein4", {take(18, "puzzle24", 2)}, {17})},
      {25, view(Form::Tap, "puzzle25", "", {take(19, "puzzle25", 2)})},
      {26, slotFillView("puzzle26", fillParts(kSymbols), {take(20, "puzzle26", 2)})},
      {27, clueView("puzzle27")},
      {28, sequence("puzzle28", "puzzle27", {take(21, "puzzle28", 2)})},
      {29, pick(22, "puzzle29")},
      {30, use("i22_hit", take(23, "puzzle30", 1))},
      {31, lock("puzzle31", "puzzlein5", {take(24, "puzzle31", 2)}, {23})},
      {32, pick(25, "puzzle32")},
      {33, use("i25_hit", take(26, "puzzle33", 1))},
      {34, slotFillView("puzzle34", fillParts(kCandles), {take(27, "puzzle34", 2), take(28, "puzzle40", 1)})},
      {35, lock("puzzle35", "puzzlein6", {take(29, "puzzle35", 2)}, {28})},
      {36, pick(30, "puzzle36")},
      {37, sequence("puzzle37", "puzzlein7", {take(31, "puzzle37", 2), take(32, "puzzle41", 1)}, {30})},
      {38, end},
      {39, pick(33, "puzzle42")},
  };
  // Dial answers, dial 1 first.
  d.locks = {
      {3, {{8, 2, 4, 7, 6, 3, 5, 1}, "puzzle3", "puzzle43"}}, {6, {{3, 4, 2, 1}, "puzzle6", "puzzlein2"}},
      {8, {{4, 6, 3, 5, 2}, "puzzle8", "puzzle7"}},           {18, {{4, 9, 3, 7}, "puzzle18", "puzzle17"}},
      {22, {{3, 8, 5, 2}, "puzzle22", "puzzle23"}},           {31, {{2, 3, 1, 4}, "puzzle31", "puzzlein5"}},
      {35, {{2, 3, 4, 5}, "puzzle35", "puzzlein6"}},
  };
  // Buttons q1..qn, press order.
  d.sequences = {
      {5, {6, {2, 1, 6, 3, 4, 5}, "puzzle5", "puzzle4"}},
      {12, {8, {5, 6, 2, 1, 7, 8, 3, 4}, "puzzle12", "puzzlein3"}},
      // Zoom view 15 waits for both of its clue views.
      {15, {4, {1, 4, 3, 2}, "puzzle15", "puzzle13", 300, {{"puzzle14", 1}}}},
      {24, {9, {5, 1, 3, 6, 4, 7, 8, 2, 9}, "puzzle24", "puzzlein4"}},
      {28, {2, {1, 2, 1, 1, 2, 1, 2, 2}, "puzzle28", "puzzle27"}},
      {37, {2, {1, 2, 1, 2, 2, 1, 1, 2}, "puzzle37", "puzzlein7"}},
  };
  // The lock of zoom view 3 needs two clues, zoom view 1 and the window of item 1. They are joined
  // into puzzle43, which is the one prerequisite named in its view and its lock.
  d.jointClues = {{3, {"puzzle43", {{"puzzle1", 1}, {"puzzlein1", 1}}}}};
  d.innerWindows = {{1, InnerForm::Wiring}, {2, InnerForm::Wiring}, {3, InnerForm::Wiring}, {4, InnerForm::Wiring},
                    {5, InnerForm::Clue},   {6, InnerForm::Wiring}, {7, InnerForm::Wiring}, {8, InnerForm::Wiring}};

  // This assignment replaces the whole list, so it has to come before the calls that append to it.
  d.dropRules = {itemUse("zoom10", 7, "i7_hit", "zm10_mc")};
  fill(d.dropRules, 11, kStars, "puzzle11");
  d.dropRules.push_back(itemUse("zoom16", 11, "i11_hit", "zm16_mc"));
  d.dropRules.push_back(itemUse("zoom20", 14, "i14_hit", "zm20_mc"));
  // The list given here must be the one passed to fillParts for the same view, and the flag the
  // one its slotFillView names.
  fill(d.dropRules, 21, kPieces21, "puzzle21");
  fill(d.dropRules, 26, kSymbols, "puzzle26");
  d.dropRules.push_back(itemUse("zoom30", 22, "i22_hit", "zm30_mc"));
  d.dropRules.push_back(itemUse("zoom33", 25, "i25_hit", "zm33_mc"));
  fill(d.dropRules, 34, kCandles, "puzzle34");
  fill(d.dropRules, 38, kPieces38, "puzzle38");
  // No used-item rule: the clue items go with the views they clue.
  d.ruleBranches = RuleBranches::None;

  // What each scene stops showing once the work behind it is done; the
  // hotspot of zoom view 38 stays.
  d.hideRules = {
      {1, {{"puzzle3", 1}}, {"zoom1"}},
      {1, {{"puzzle6", 2}}, {"zoom6"}},
      {1, {{"puzzle9", 1}}, {"obj7", "zoom9"}},
      {1, {{"puzzle15", 1}}, {"zoom14"}},
      {1, {{"puzzle18", 2}}, {"zoom18"}},
      {1, {{"puzzle21", 2}}, {"zoom21"}},
      {1, {{"puzzle25", 2}}, {"zoom25"}},
      {1, {{"puzzle29", 1}}, {"obj22", "zoom29"}},
      {1, {{"puzzle32", 1}}, {"obj25", "zoom32"}},
      {1, {{"puzzle34", 2}, {"puzzle40", 1}}, {"zoom34"}},
      {2, {{"puzzle2", 1}}, {"obj1", "zoom2"}},
      {2, {{"puzzle3", 2}}, {"zoom3"}},
      {2, {{"puzzle8", 2}}, {"zoom8"}},
      {2, {{"puzzle15", 2}}, {"zoom15"}},
      {2, {{"puzzle18", 1}}, {"zoom17"}},
      {2, {{"puzzle20", 1}}, {"zoom20"}},
      {2, {{"puzzle22", 2}}, {"zoom22"}},
      {2, {{"puzzle22", 1}}, {"zoom23"}},
      {2, {{"puzzle26", 2}}, {"zoom26"}},
      {2, {{"puzzle30", 1}}, {"zoom30"}},
      {2, {{"puzzle33", 1}}, {"zoom33"}},
      {3, {{"puzzle5", 2}, {"puzzle39", 1}}, {"zoom5"}},
      {3, {{"puzzle11", 2}}, {"zoom11"}},
      {3, {{"puzzle15", 1}}, {"zoom13"}},
      {3, {{"puzzle16", 1}}, {"zoom16"}},
      {3, {{"puzzle19", 1}}, {"obj14", "zoom19"}},
      {3, {{"puzzle28", 1}}, {"zoom27"}},
      {3, {{"puzzle28", 2}}, {"zoom28"}},
      {3, {{"puzzle31", 2}}, {"zoom31"}},
      {3, {{"puzzle35", 2}}, {"zoom35"}},
      {3, {{"puzzle37", 2}, {"puzzle41", 1}}, {"zoom37"}},
      {4, {{"puzzle5", 1}}, {"zoom4"}},
      {4, {{"puzzle8", 1}}, {"zoom7"}},
      {4, {{"puzzle10", 1}}, {"zoom10"}},
      {4, {{"puzzle12", 2}}, {"zoom12"}},
      {4, {{"puzzle24", 2}}, {"zoom24"}},
      {4, {{"puzzle36", 1}}, {"obj30", "zoom36"}},
      {4, {{"puzzle42", 1}}, {"obj33", "zoom39"}},
  };
  // The view clips each scene shows a copy of; 21 and 38 are the mini-game
  // entries, 38 also the level's end.
  d.sceneCopies = {{1, {6, 18, 21, 25, 34}},
                   {2, {3, 8, 15, 20, 22, 26, 30, 33}},
                   {3, {5, 11, 16, 28, 31, 35, 37}},
                   {4, {10, 12, 24, 38}}};
  // The counts are 4 scenes, 39 zoom views and 8 inner windows, and have to grow with the tables
  // above.
  d.frames = {4, 39, 8};
  // The two slot fills that lead on to a board: zoom view 21 to zoom61 and zoom view 38 to zoom62,
  // each with a flag separate from the fill's own puzzle21 or puzzle38.
  d.entries = {{21, {61, "puzzle51"}}, {38, {62, "puzzle52"}}};
  d.miniGame61 = miniGame("main1", "zoom21");
  d.miniGame61.clip = "mc36";
  // The scene and view must agree with backScene for zoom view 38. The extra flag belongs to
  // window 8, which is opened by item 32, the same Clue that goes with the level's end.
  d.miniGame62 = miniGame("main4", "zoom38", "puzzlein8");
  // The part names and the look come from the tables that describe the board, so there is no
  // second list here to keep in step.
  d.miniGame61.board = blockTables().artParts();
  d.miniGame61.look = blockTables().look();
  d.miniGame62.board = tokenTables().artParts();
  d.miniGame62.look = tokenTables().look();
  return d;
}

puzzles::SlidingBlocksTables Vgamecontainer20::blockTables() {
  puzzles::SlidingBlocksTables t;
  t.blocks = 8;
  t.keyBlock = 1;
  t.walls[0] = {"h1"};
  t.walls[1] = {"h2"};
  t.walls[2] = {"h3"};
  t.walls[3] = {"h4"};
  t.exit = "hit";
  t.stepPx = 5;
  t.winEndsSlide = true;
  // The colour is packed as red, green and blue bytes: 46 * 65536 + 218 * 256 + 247 = 3070711.
  t.glow.color = 3070711;  // 46, 218, 247
  t.glow.alpha = 1;
  t.glow.blurX = t.glow.blurY = 10;
  t.glow.inner = false;
  return t;
}

puzzles::TokenSlideTables Vgamecontainer20::tokenTables() {
  puzzles::TokenSlideTables t;
  // The index is the node, with place 0 unused, and the value the token on it, 5 meaning empty.
  // Token 4 starts on node 3, token 1 on node 5, token 2 on node 7 and token 3 on node 8.
  t.start = {0, 5, 5, 4, 5, 1, 5, 2, 3};  // puzz62arr1
  // Token 1 has to reach node 1, token 2 node 4, token 3 node 5 and token 4 node 8. Start and goal
  // must hold the same tokens, here 1 to 4 once each and four empty nodes, or sliding could never
  // turn one into the other.
  t.goal = {0, 1, 5, 5, 2, 3, 5, 5, 4};   // puzz62array
  // A tree: node 3 joins 1, 2 and 4; node 6 joins 2, 5 and 7; 7 joins 8.
  t.neighbours = {{}, {3}, {3, 6}, {1, 2, 4}, {3}, {6}, {2, 5, 7}, {6, 8}, {7}};  // puzz62adjarr
  t.emptyFrame = 5;
  t.marks = {"Moon", "Sun", "Star", "Leaf"};
  // Called before the settings below, so that their values are the ones that stand.
  t.useLaterForm();
  t.refuseMs = 300;  // a refusal rests longer than a move
  t.glowBlur = 7;
  t.pressLights = true;
  // A reset keeps the selection; pressed again once emptied by it, it
  // drops after a tenth with input off.
  t.resetKeepsPick = true;
  t.emptiedPickMs = 100;
  // The set-up leaves every glow lit, a stray one on an empty node's too.
  t.resetKeepsGlows = true;
  return t;
}

}  // namespace levels
