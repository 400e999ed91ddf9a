// Level 10's rules from saved states: what each scene, view, window and board
// shows, and what a tap, press or drop there does; the two boards' timing and
// what they do with picks and tests still pending when they are dealt again.
#include <algorithm>
#include <functional>
#include <map>

#include "levels/level10/tests/level10_fixture.h"
#include "platform/display/stage.h"

namespace {

using namespace level10_test;
using levels::Vgamecontainer10;
using platform::Object;
using platform::Value;

class Level10Saved : public Level10 {
 protected:
  // A saved game at `label` with these fields and items (slot 1 first), continued.
  void at(const char* label, std::vector<std::pair<const char*, std::int64_t>> fields = {},
          std::vector<int> items = {}) {
    resumeWith(fields, label, items);
  }
  // View n shown again, as its hotspot would (which may be hidden by now).
  void reshow(int n) {
    show("main1");
    show("zoom" + std::to_string(n));
  }
  // Nine pairs found by play, the tenth picked without waiting for its test.
  void tenthPairPicked() {
    const auto sets = puzzles::SetMatch::solve(Vgamecontainer10::matchTables());
    std::string s;
    for (size_t i = 0; i + 1 < sets.size(); ++i) s += tile(sets[i][0]) + tile(sets[i][1]);
    play(s);
    tapNow("puzz62/" + sets.back()[0]);
    tapNow("puzz62/" + sets.back()[1]);
  }
  size_t glowing() {
    size_t g = 0;
    for (int n = 1; n <= 34; ++n) g += gameMc.find("puzz61/i" + std::to_string(n)).filterCount();
    return g;
  }
};

// ---- Tables

TEST(Level10Tables, ItemsAndBoards) {
  const auto d = Vgamecontainer10::tables();
  ASSERT_EQ(d.strInventoryObject.size(), 39u);
  EXPECT_EQ(d.strInventoryObject[2], "Clue Paper");
  for (int id : {6, 15, 21, 27, 32}) EXPECT_EQ(d.strInventoryObject[id], "Clue paper") << id;
  EXPECT_EQ(d.strInventoryObject[25], "") << "no part gives item 25";
  for (int id : {3, 7, 9, 10, 12}) EXPECT_EQ(d.strInventoryObject[id], "Bat") << id;
  for (int id : {28, 29, 30, 31, 33}) EXPECT_EQ(d.strInventoryObject[id], "Spider") << id;
  for (int id : {13, 24, 37}) EXPECT_EQ(d.strInventoryObject[id], "Pumpkin") << id;
  EXPECT_EQ(d.strInventoryObject[38], "Key");
  EXPECT_TRUE(Vgamecontainer10::tokenTables().problem().empty());
  EXPECT_TRUE(Vgamecontainer10::matchTables().problem().empty());
}

// The token slide's three groups: thirteen cells with kinds 1, 2 and 4, the
// nineteen with the rest, and cells 17 and 24, empty at the start and in the
// goal. The search finds as few moves as the recorded ones, which reach the
// goal along the rows as listed; the first group needs 44 of them.
TEST(Level10Tables, TheTokenSlideIsSolvedGroupByGroup) {
  const auto t = Vgamecontainer10::tokenTables();
  const auto found = puzzles::TokenSlide::solve(t);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->size(), 100u);
  EXPECT_EQ(kTokenMoves.size(), 100u);
  const std::vector<int> first{1, 2, 3, 4, 5, 7, 8, 11, 12, 13, 14, 15, 20};
  size_t inFirst = 0;
  std::vector<int> board = t.start;
  for (auto [from, to] : kTokenMoves) {
    EXPECT_NE(from, 17);
    EXPECT_NE(from, 24);
    inFirst += std::find(first.begin(), first.end(), from) != first.end();
    ASSERT_NE(std::find(t.neighbours[from].begin(), t.neighbours[from].end(), to), t.neighbours[from].end())
        << from << " -> " << to << " follows the row of the cell left";
    ASSERT_NE(board[from], 9);
    ASSERT_EQ(board[to], 9);
    std::swap(board[from], board[to]);
  }
  EXPECT_EQ(inFirst, 44u);
  EXPECT_EQ(board, t.goal);
}

// ---- Scenes

TEST_F(Level10Saved, ANewGameShowsEveryHotspotAndPictureWithMarkersHidden) {
  startNewGame();
  expectScenesShow({{1, {2, 3, 6, 16, 22, 28, 37, 41, 42}, {15}},
                    {2, {4, 5, 13, 18, 21, 24, 26, 27, 32, 39}, {11, 26, 36}},
                    {3, {9, 11, 14, 15, 19, 20, 23, 25, 29, 31, 33, 35, 38}, {19, 20}},
                    {4, {1, 7, 8, 10, 12, 17, 30, 34, 36, 40}, {1, 32}}});
  for (const char* copy : {"zm7_mc", "zm8_mc", "zm36_mc", "zm40_mc"}) EXPECT_EQ(frameOf(copy), 1) << copy;
}

// One row: saved progress, the scene, what it hides and what it keeps.
struct HideCase {
  const char* name;
  std::vector<std::pair<const char*, std::int64_t>> fields;
  int scene;
  std::vector<const char*> hidden, shown;
};

TEST_F(Level10Saved, ScenesHideWhatIsDone) {
  const std::vector<HideCase> cases = {
      {"zoom2 open with one of its two items taken", {{"puzzle2", 2}}, 1, {}, {"zoom2"}},
      {"and with both", {{"puzzle2", 2}, {"puzzle50", 1}}, 1, {"zoom2"}, {}},
      {"clue views go with the locks they serve", {{"puzzle4", 1}, {"puzzle7", 1}, {"puzzle23", 1}, {"puzzle38", 1}},
       1, {"zoom3", "zoom6", "zoom22", "zoom37"}, {"zoom41", "zoom42"}},
      {"the Knife's view goes once the panel it opens is solved", {{"i26_hit", 1}}, 1, {}, {"zoom28"}},
      {"and then", {{"i26_hit", 1}, {"puzzle29", 1}}, 1, {"zoom28"}, {}},
      {"the Key taken: zoom41 goes, the exit stays", {{"puzzle41", 2}, {"puzzle16", 1}}, 1,
       {"zoom41", "zoom16", "obj15"}, {"zoom42"}},
      {"zoom5 goes with its Book", {{"i4_hit", 1}, {"puzzle5", 1}, {"puzzle4", 2}}, 2, {"zoom5", "zoom4"}, {}},
      {"zoom18 with one of its two items", {{"puzzle18", 1}}, 2, {}, {"zoom18"}},
      {"zoom18 with both", {{"puzzle18", 1}, {"puzzle52", 1}}, 2, {"zoom18"}, {}},
      {"zoom24 after the token slide, its Pumpkin left", {{"puzzle24", 2}}, 2, {}, {"zoom24"}},
      {"and taken", {{"puzzle24", 2}, {"puzzle54", 1}}, 2, {"zoom24"}, {}},
      {"pictures go with their hotspots", {{"puzzle13", 1}, {"puzzle27", 1}, {"puzzle39", 1}}, 2,
       {"obj11", "zoom13", "obj26", "zoom27", "obj36", "zoom39"}, {"zoom26", "zoom32"}},
      {"zoom25 stays after the Liquid", {{"i23_hit", 1}}, 3, {}, {"zoom25"}},
      {"until zoom26's lock opens", {{"i23_hit", 1}, {"puzzle26", 1}}, 3, {"zoom25"}, {}},
      {"zoom9 stays after the Brush until the switches", {{"i8_hit", 1}}, 3, {}, {"zoom9"}},
      {"zoom15 with its Puzzle piece left", {{"puzzle15", 2}}, 3, {}, {"zoom15"}},
      {"zoom15 emptied, zoom29 with one item left", {{"puzzle15", 2}, {"puzzle60", 1}, {"puzzle29", 2}}, 3,
       {"zoom15"}, {"zoom29", "zoom33"}},
      {"main3's pictures and clue views", {{"puzzle19", 1}, {"puzzle20", 1}, {"puzzle12", 1}, {"puzzle32", 1}}, 3,
       {"obj19", "zoom19", "obj20", "zoom20", "zoom11", "zoom31"}, {"zoom33"}},
      {"zoom7 with one of its two items", {{"puzzle7", 2}}, 4, {}, {"zoom7"}},
      {"main4 emptied", {{"puzzle1", 1}, {"puzzle7", 2}, {"puzzle51", 1}, {"puzzle8", 2}, {"puzzle10", 2},
                        {"puzzle12", 2}, {"puzzle17", 2}, {"puzzle30", 2}, {"puzzle34", 1}, {"puzzle36", 2},
                        {"puzzle40", 2}},
       4, {"obj1", "zoom1", "zoom7", "zoom8", "zoom10", "zoom12", "zoom17", "zoom30", "obj32", "zoom34", "zoom36",
           "zoom40"}, {}},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    at(("main" + std::to_string(c.scene)).c_str(), c.fields);
    play(labelIs("main" + std::to_string(c.scene)));
    for (const char* h : c.hidden) EXPECT_FALSE(gameMc.find(h).visible()) << h;
    for (const char* s : c.shown) EXPECT_TRUE(gameMc.find(s).visible()) << s;
  }
}

TEST_F(Level10Saved, ASceneHintFlashesTheMarkersOfTheHotspotsStillShown) {
  at("main4", {{"puzzle1", 1}});
  tapNow("hint_btn");
  EXPECT_FALSE(gameMc.find("hzoom1/mc").visible()) << "zoom1 is done";
  EXPECT_TRUE(gameMc.find("hzoom40/mc").visible());
  wait(1100);
  EXPECT_FALSE(gameMc.find("hzoom40/mc").visible());
}

// ---- Locks, sequences, joint clues

// One row: a lock view, its answer, the gate it waits for and what it offers.
struct LockCase {
  int view;
  std::vector<int> answer;
  std::vector<std::pair<const char*, std::int64_t>> gate;
  int item;
};
const std::vector<LockCase> kLocks = {
    {2, {2, 3, 5, 7, 6, 1}, {{"puzzlein1", 1}}, 2},    {4, {3, 4, 6, 7, 8, 9}, {{"puzzle57", 1}}, 4},
    {7, {2, 5, 8, 6, 4, 3}, {{"puzzle58", 1}}, 6},     {14, {4, 2, 3, 1}, {{"puzzlein5", 1}}, 12},
    {17, {6, 2, 5, 3, 4}, {{"puzzlein6", 1}}, 16},     {23, {2, 3, 4, 6, 7, 9}, {{"puzzle59", 1}}, 22},
    {26, {4, 3, 5, 2, 1}, {{"i23_hit", 1}}, 31},       {32, {1, 4, 2, 5, 3}, {{"puzzle31", 1}}, 30},
    {35, {5, 4, 8, 2}, {{"puzzlein9", 1}}, 33},        {38, {3, 4, 6, 7, 8}, {{"puzzle37", 1}}, 35},
};

TEST_F(Level10Saved, EachLockOpensOnItsAnswerOnlyOnceItsGateHoldsAndShowsItsHintThen) {
  for (const LockCase& c : kLocks) {
    const std::string v = std::to_string(c.view), flag = "puzzle" + v;
    SCOPED_TRACE("zoom" + v);
    at(("zoom" + v).c_str());
    play("expect hidden level/hint_btn\n" + openLock(c.view, c.answer) + fieldIs(flag, 0) +
         "expect frame level/lock1 1\n");
    at(("zoom" + v).c_str(), c.gate);
    // One dial short of the answer opens nothing.
    std::vector<int> wrong = c.answer;
    wrong.back() = wrong.back() == 1 ? 2 : 1;
    play("expect visible level/hint_btn\ntap level/hint_btn\nexpect frame level/hint_btn 2\n" +
         openLock(c.view, wrong) + fieldIs(flag, 0));
    at(("zoom" + v).c_str(), c.gate);
    play(openLock(c.view, c.answer) + fieldIs(flag, 1) + "expect frame level/lock1 2\n" + take(c.view, c.item) +
         fieldIs(flag, 2));
    // Opened, every entry shows the open clip, its item gone.
    reshow(c.view);
    play("expect frame level/lock1 2\nexpect hidden level/zm" + v + "_mc/obj" + std::to_string(c.item) + "\n");
    EXPECT_EQ(frameOf("zm" + v + "_mc"), gameMc.find("zm" + v + "_mc").totalFrames());
  }
}

// The dials of a lock have one frame more than its largest answer, so a
// dial turned past it wraps to 1.
TEST_F(Level10Saved, ADialWrapsOneFramePastItsLocksLargestAnswer) {
  const std::vector<std::pair<int, int>> dials = {{2, 8}, {4, 10}, {14, 5}, {35, 9}, {38, 9}};
  for (auto [view, frames] : dials) {
    SCOPED_TRACE(view);
    at(("zoom" + std::to_string(view)).c_str());
    const std::string q = "zm" + std::to_string(view) + "_mc/q1";
    EXPECT_EQ(gameMc.find(q).totalFrames(), frames);
    play("tap level/" + q + " x" + std::to_string(frames - 2) + "\n");
    EXPECT_EQ(frameOf(q), frames - 1);
    play("tap level/" + q + "\n");
    EXPECT_EQ(frameOf(q), 1);
  }
}

// The clue items the locks and panels spend at the end of their opening.
TEST_F(Level10Saved, AnOpeningUsesUpTheItemWhoseClueItNeeded) {
  const std::vector<std::tuple<int, int, const char*>> spent = {
      {2, 1, "puzzlein1"}, {4, 2, "puzzle57"}, {7, 5, "puzzle58"}, {8, 6, "puzzlein4"}, {14, 11, "puzzlein5"},
      {17, 15, "puzzlein6"}, {23, 21, "puzzle59"}, {30, 27, "puzzlein8"}, {35, 32, "puzzlein9"}};
  for (auto [view, item, gate] : spent) {
    SCOPED_TRACE("zoom" + std::to_string(view));
    at(("zoom" + std::to_string(view)).c_str(), {{gate, 1}, {("puzzle" + std::to_string(view)).c_str(), 1}},
       {item, 3});
    EXPECT_FALSE(level->placed(2)) << "item " << item << " used up";
    EXPECT_EQ(level->slot(1).currentFrame(), 3) << "the Bat moved up";
  }
  // The locks of views 26, 32 and 38 spend nothing.
  at("zoom26", {{"i23_hit", 1}, {"puzzle26", 1}}, {23, 3});
  EXPECT_TRUE(level->placed(2));
}

TEST_F(Level10Saved, JointCluesFormOnTheShowingOfTheirClipAndTheirHintShowsOnTheNext) {
  struct Case {
    int view;
    const char* scene;
    std::vector<std::pair<const char*, std::int64_t>> clues;
    const char* flag;
  };
  const std::vector<Case> cases = {{4, "main2", {{"puzzle3", 1}, {"puzzlein2", 1}}, "puzzle57"},
                                   {7, "main4", {{"puzzle6", 1}, {"puzzlein3", 1}}, "puzzle58"},
                                   {23, "main3", {{"puzzle22", 1}, {"puzzlein7", 1}}, "puzzle59"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    // One clue alone forms nothing, in the view or on the scene.
    at(c.scene, {c.clues[0]});
    play(zoom(c.view) + fieldIs(c.flag, 0));
    at(c.scene, {c.clues[1]});
    play(zoom(c.view) + fieldIs(c.flag, 0));
    // Both: the scene's copy forms it, and the view shows its hint at once.
    at(c.scene, c.clues);
    play(fieldIs(c.flag, 1) + zoom(c.view) + "expect visible level/hint_btn\n");
  }
  // View 3 seen, then item 2's window read from view 4 itself: back in the
  // view the hint was tested before the flag formed, so it stays hidden for
  // this entry, while the lock already opens.
  at("zoom4", {{"puzzle3", 1}}, {2});
  play(window(2) + labelIs("zoom4") + fieldIs("puzzle57", 1) + "expect hidden level/hint_btn\n" +
       openLock(4, {3, 4, 6, 7, 8, 9}) + fieldIs("puzzle4", 1));
  at("zoom4", {{"puzzle3", 1}, {"puzzle57", 1}});
  play("expect visible level/hint_btn\n");
}

// One row: a sequence view, its order, its gate, what it offers.
struct SequenceCase {
  int view;
  std::vector<int> order;
  const char* gate;
  int item;
};
const std::vector<SequenceCase> kSequences = {{8, {3, 7, 8, 9, 6, 5, 4, 1, 2}, "puzzlein4", 8},
                                              {10, {2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1}, "i8_hit", 9},
                                              {12, {3, 5, 1, 2, 4}, "puzzle11", 10},
                                              {29, {1, 2, 2, 1, 2, 1, 1, 2, 1}, "i26_hit", 27},
                                              {30, {2, 3, 8, 9, 10, 7, 6, 5, 4, 1}, "puzzlein8", 29}};

// Two frames of progress a press: the order complete shows the last frame,
// the flag is set at once with input off, and the opening starts 300 ms later.
TEST_F(Level10Saved, EachSequenceSolvesOnItsOrderOnceItsGateHolds) {
  for (const SequenceCase& c : kSequences) {
    const std::string v = std::to_string(c.view), flag = "puzzle" + v;
    SCOPED_TRACE("zoom" + v);
    at(("zoom" + v).c_str());
    play("expect hidden level/hint_btn\n" + pressAll(c.view, c.order) + "expect frame level/loadMc1 1\n" +
         fieldIs(flag, 0));
    at(("zoom" + v).c_str(), {{c.gate, 1}});
    EXPECT_EQ(gameMc.find("loadMc1").totalFrames(), 2 * static_cast<int>(c.order.size()));
    std::vector<int> most(c.order.begin(), c.order.end() - 1);
    play("expect visible level/hint_btn\n" + pressAll(c.view, most));
    EXPECT_EQ(frameOf("loadMc1"), 2 * static_cast<int>(most.size()));
    tapNow("zm" + v + "_mc/q" + std::to_string(c.order.back()));
    EXPECT_EQ(field(flag), 1);
    EXPECT_EQ(frameOf("loadMc1"), 2 * static_cast<int>(c.order.size()));
    EXPECT_TRUE(level->inputLocked());
    wait(250);
    EXPECT_LE(frameOf("zm" + v + "_mc"), 2) << "the opening waits 300 ms";
    play("wait 1000\n" + take(c.view, c.item) + fieldIs(flag, 2));
    reshow(c.view);
    play("expect frame level/loadMc1 " + std::to_string(2 * c.order.size()) + "\n" + pressAll(c.view, {c.order[0]}) +
         "expect frame level/loadMc1 " + std::to_string(2 * c.order.size()) + "\n");
  }
}

// View 10: 2, 1, 2, 1 are right, the fifth press (2) is wrong and starts
// again without counting; the next press must be the first of the order.
TEST_F(Level10Saved, AWrongPressStartsTheOrderAgainWithoutCountingAsItsFirst) {
  at("zoom10", {{"i8_hit", 1}});
  play(pressAll(10, {2, 1, 2, 1}) + "expect frame level/loadMc1 8\n" + pressAll(10, {2}) +
       "expect frame level/loadMc1 1\n" + pressAll(10, {1}) + "expect frame level/loadMc1 1\n" + pressAll(10, {2}) +
       "expect frame level/loadMc1 2\n");
  // View 30's tenth button is the fifth press.
  at("zoom30", {{"puzzlein8", 1}});
  play(pressAll(30, {2, 3, 8, 9}) + "expect frame level/loadMc1 8\n" + pressAll(30, {10}) +
       "expect frame level/loadMc1 10\n" + pressAll(30, {1}) + "expect frame level/loadMc1 1\n");
  // Leaving loses an attempt.
  at("zoom12", {{"puzzle11", 1}});
  play(pressAll(12, {3, 5}) + back + zoom(12) + "expect frame level/loadMc1 1\n" + pressAll(12, {3}) +
       "expect frame level/loadMc1 2\n");
}

// ---- Drops

TEST_F(Level10Saved, ItemsWorkOnlyOnTheirOwnTargets) {
  struct Case {
    const char* name;
    const char* view;
    int item;
    const char* target;
    const char* flag;
    bool used;
  };
  const std::vector<Case> cases = {
      {"the Key on zoom5's box", "zoom5", 4, "zm5_mc", "i4_hit", true},
      {"the Key on zoom9's painting", "zoom9", 4, "zm9_mc", "i4_hit", false},
      {"the Key in zoom5 off the box", "zoom5", 4, "downbtn", "i4_hit", false},
      {"the Brush on the painting", "zoom9", 8, "zm9_mc", "i8_hit", true},
      {"the Hammer on the crate", "zoom18", 16, "zm18_mc", "i16_hit", true},
      {"the Liquid in the bowl", "zoom25", 23, "zm25_mc", "i23_hit", true},
      {"the Knife on the sack", "zoom28", 26, "zm28_mc", "i26_hit", true},
      {"the first Key on the door", "zoom42", 4, "zm42_mc", "i4_hit", false},
      {"a Bat on the web", "zoom36", 3, "zm36_mc", "i3_hit", false},
      {"a Spider on the bat perch", "zoom15", 28, "zm15_mc", "i28_hit", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    at(c.view, {}, {c.item, 13});
    play(drop(c.item, c.target) + fieldIs(c.flag, c.used ? 1 : 0));
    EXPECT_EQ(level->placed(2), !c.used) << "the Pumpkin behind it moves up when the item is used";
    EXPECT_EQ(level->slot(1).currentFrame(), c.used ? 13 : c.item);
  }
}

// The parts of a slot fill show the items placed on any visit; the last one
// sets the fill's flag, locks input and starts the clip 10 ms later.
TEST_F(Level10Saved, SlotFillsShowWhatWasPlacedAndOpenWithTheLast) {
  struct Case {
    int view;
    std::vector<int> items;
    const char* flag;
    std::vector<int> offered;
  };
  const std::vector<Case> cases = {{15, {3, 7, 9, 10, 12}, "puzzle15", {13, 14}},
                                   {21, {17, 20}, "puzzle21", {21}},
                                   {36, {28, 29, 30, 31, 33}, "puzzle36", {34}},
                                   {41, {13, 24, 37}, "puzzle41", {38}}};
  for (const Case& c : cases) {
    const std::string v = std::to_string(c.view), clip = "zm" + v + "_mc";
    SCOPED_TRACE(clip);
    // All but the first placed earlier: shown from the hit flags.
    std::vector<std::pair<const char*, std::int64_t>> placed;
    std::vector<std::string> hits;
    for (size_t i = 1; i < c.items.size(); ++i) hits.push_back(std::string("i").append(std::to_string(c.items[i])) + "_hit");
    for (const std::string& h : hits) placed.emplace_back(h.c_str(), 1);
    at(("zoom" + v).c_str(), placed, {c.items[0]});
    EXPECT_FALSE(gameMc.find(clip + "/i1").visible());
    for (size_t i = 2; i <= c.items.size(); ++i) EXPECT_TRUE(gameMc.find(clip + "/i" + std::to_string(i)).visible());
    play("press inv/" + std::to_string(c.items[0]) + "\n");
    p.display().pointerMove(gameMc.find(clip).centreOnStage());
    p.display().pointerUp(gameMc.find(clip).centreOnStage());
    EXPECT_EQ(field(c.flag), 1);
    EXPECT_TRUE(gameMc.find(clip + "/i1").visible());
    EXPECT_TRUE(level->inputLocked());
    EXPECT_EQ(frameOf(clip), 1) << "the clip starts 10 ms later";
    play("wait 1000\n");
    for (int item : c.offered) play(take(c.view, item));
    play(fieldIs(c.flag, 2));
  }
}

// ---- Inner windows

TEST_F(Level10Saved, ClueWindowsSetTheirFlagAndTapWindowsOpenOnATap) {
  for (auto [item, k] : std::vector<std::pair<int, int>>{{2, 2}, {6, 4}, {15, 6}, {21, 7}, {27, 8}}) {
    SCOPED_TRACE(k);
    at("main1", {}, {item});
    play(window(item) + fieldIs("puzzlein" + std::to_string(k), 1) + labelIs("main1"));
    EXPECT_TRUE(level->placed(1)) << "reading a clue uses nothing up";
  }
  for (auto [item, k] : std::vector<std::pair<int, int>>{{1, 1}, {5, 3}, {11, 5}, {32, 9}}) {
    const std::string flag = "puzzlein" + std::to_string(k), clip = "in" + std::to_string(k) + "_mc";
    SCOPED_TRACE(clip);
    at("main2", {}, {item});
    // Closed before the tap: nothing set, the next visit shows it shut again.
    play(window(item) + fieldIs(flag, 0));
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\nexpect frame level/" + clip + " 1\n");
    tapNow("" + clip);
    EXPECT_EQ(field(flag), 1) << "set at the tap";
    EXPECT_TRUE(level->inputLocked()) << "until the clip's last frame";
    play("wait 1000\n");
    EXPECT_FALSE(level->inputLocked());
    play("tap level/closeBtn\npress inv/" + std::to_string(item) + "\nrelease level/closeBtn\nexpect frame level/" +
         clip + " 4\ntap level/closeBtn\n");
  }
}

TEST_F(Level10Saved, AGameSavedInAnInnerWindowResumesWhereTheWindowWasOpened) {
  at("zoom2", {}, {1});
  play("press inv/1\nrelease level/closeBtn\n" + labelIs("iner1"));
  leave();
  enter();
  play("tap level/btnContinue\n" + labelIs("zoom2"));
  EXPECT_TRUE(level->slot(1).visible());
}

TEST_F(Level10Saved, ItemNamesShowOnAPress) {
  at("main1", {}, {2, 6});
  for (auto [item, name] : std::vector<std::pair<int, const char*>>{{2, "Clue Paper"}, {6, "Clue paper"}}) {
    play("press inv/" + std::to_string(item) + "\n");
    EXPECT_EQ(level->hud("txtObject").text(), name);
    play("release level/closeBtn\ntap level/closeBtn\n");
  }
}

// ---- Resume

TEST_F(Level10Saved, TheHatStaysHeldUntilItsLockOpensAndThenStaysGone) {
  at("main1", {{"puzzlein1", 1}}, {1});
  EXPECT_TRUE(level->placed(1));
  play(zoom(2) + openLock(2, {2, 3, 5, 7, 6, 1}) + "expect hidden inv/1\n" + back);
  leave();
  enter();
  play("tap level/btnContinue\n" + labelIs("main1"));
  EXPECT_FALSE(level->placed(1));
  EXPECT_EQ(field("puzzle2"), 1);
  EXPECT_EQ(field("puzzle50"), 0) << "a key the save lacks is 0";
}

// ---- Mini-game entries

// The fourth puzzle piece sends the player into the token slide without a
// further touch; while it is unsolved every entry into view 24 leads there,
// and main2's copy of the box rests on its entry frame.
TEST_F(Level10Saved, ViewTwentyFourLeadsIntoTheTokenSlideUntilItIsSolved) {
  at("zoom24", {{"i14_hit", 1}, {"i18_hit", 1}, {"i19_hit", 1}}, {22});
  play(drop(22, "zm24_mc") + fieldIs("puzzle24", 1) + labelIs("zoom61"));
  EXPECT_FALSE(level->inputLocked()) << "the board turns input on";
  play(back + labelIs("main2") + "expect frame level/zm24_mc 3\n" + zoom(24) + labelIs("zoom61"));
  EXPECT_EQ(frameOf("puzz61/i4"), 1) << "laid out afresh";
  // Skipped: back to view 24 with input off until its reveal ends, then
  // its two items.
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom24");
  EXPECT_EQ(field("puzzle61"), 1);
  EXPECT_EQ(field("puzzle53"), 1);
  EXPECT_TRUE(level->inputLocked());
  waitUntil([&] { return !level->inputLocked(); });
  EXPECT_EQ(frameOf("zm24_mc"), gameMc.find("zm24_mc").totalFrames());
  play(take(24, 23) + back + zoom(24) + "expect hidden level/zm24_mc/obj23\nexpect visible level/zm24_mc/obj24\n");
}

// The third puzzle piece sends the player into the set match; leaving it
// shows main4, and view 40 leads back into it, laid out anew. The skip
// returns to view 40 with input on, which plays its reveal once.
TEST_F(Level10Saved, ViewFortyLeadsIntoTheSetMatchUntilItIsSolved) {
  at("zoom40", {{"i34_hit", 1}, {"i35_hit", 1}}, {36});
  play(drop(36, "zm40_mc") + fieldIs("puzzle40", 1) + labelIs("zoom62") + tile("N1"));
  play(back + labelIs("main4") + "expect frame level/zm40_mc 3\n" + zoom(40) + labelIs("zoom62") +
       "expect frame level/puzz62/N1 1\n");
  tapNow("skip_btn");
  EXPECT_EQ(gameMc.currentLabel(), "zoom40");
  EXPECT_EQ(field("puzzle62"), 1);
  EXPECT_EQ(field("puzzle56"), 1);
  EXPECT_FALSE(level->inputLocked());
  play("wait 1000\n" + take(40, 37) + fieldIs("puzzle40", 2) + back + "expect hidden level/zoom40\n");
  // A later entry shows the last frame at once.
  at("zoom40", {{"puzzle40", 1}, {"puzzle62", 1}, {"puzzle56", 1}});
  EXPECT_EQ(frameOf("zm40_mc"), gameMc.find("zm40_mc").totalFrames());
}

// ---- The token slide

TEST_F(Level10Saved, TokensFollowTheRowOfTheCellTheyLeave) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> before;  // moves made first
    int from, to;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"4 to 1, listed", {}, 4, 1, true},
      {"4 to 5, not listed", {}, 4, 5, false},
      {"19 to 26, listed for 19 only", {{16, 19}, {26, 27}}, 19, 26, true},
      {"26 to 19 the other way", {}, 26, 19, false},
      {"26 to 18, listed for 26 only", {{18, 9}}, 26, 18, true},
      {"18 to 26 the other way", {{26, 27}}, 18, 26, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    at("zoom61", {{"puzzle24", 1}});
    std::string s;
    for (auto [f, t] : c.before) s += slide(f, t);
    play(s);
    const int token = frameOf("puzz61/i" + std::to_string(c.from));
    ASSERT_NE(token, 9);
    ASSERT_EQ(frameOf("puzz61/i" + std::to_string(c.to)), 9);
    play(slide(c.from, c.to));
    EXPECT_EQ(frameOf("puzz61/i" + std::to_string(c.to)), c.moves ? token : 9);
    EXPECT_EQ(frameOf("puzz61/i" + std::to_string(c.from)), c.moves ? 9 : token);
    EXPECT_EQ(level->tokens().selected(), 0);
    EXPECT_EQ(glowing(), 0u);
  }
}

// A refused target holds input off for 100 ms, a move for 0.4 s; a second
// token or the selected one again only cancels.
TEST_F(Level10Saved, ATokenSlidesInFourTenthsOfASecondAndAnotherTokenOnlyCancels) {
  at("zoom61", {{"puzzle24", 1}});
  tapNow("puzz61/i4");
  tapNow("puzz61/i5");
  EXPECT_TRUE(level->inputLocked());
  EXPECT_LE(waitUntil([&] { return !level->inputLocked(); }), 150);
  tapNow("puzz61/i4");
  tapNow("puzz61/i1");
  EXPECT_EQ(glowing(), 2u) << "the token and its target";
  EXPECT_GE(waitUntil([&] { return !level->inputLocked(); }), 400);
  EXPECT_EQ(frameOf("puzz61/i1"), 1);
  wait(150);
  play(cell(2) + cell(3));
  EXPECT_EQ(level->tokens().selected(), 0) << "another token only cancels";
  play(cell(2) + cell(2));
  EXPECT_EQ(level->tokens().selected(), 0) << "and so does the selected one";
  EXPECT_EQ(glowing(), 0u);
}

// The point settled for the token slide: a selection pending when the board
// is laid out again goes with its glow, so an empty cell of the old cell's
// row receives nothing and no token is copied.
TEST_F(Level10Saved, ASelectionPendingAtTheSetUpIsDroppedWithItsGlow) {
  for (bool reenter : {false, true}) {
    SCOPED_TRACE(reenter ? "the window left and entered again" : "the reset button");
    at("zoom61", {{"puzzle24", 1}});
    play(cell(4));
    ASSERT_EQ(level->tokens().selected(), 4);
    if (reenter)
      play(back + zoom(24) + labelIs("zoom61"));
    else
      play("tap level/reset_btn\n");
    EXPECT_EQ(level->tokens().selected(), 0);
    EXPECT_EQ(glowing(), 0u);
    play(cell(1));
    EXPECT_EQ(frameOf("puzz61/i1"), 9) << "cell 1 lies in row 4, but nothing is selected";
    EXPECT_EQ(frameOf("puzz61/i4"), 1);
  }
}

// The win: the cells stop at once, the flag and the jump come 500 ms after
// the last move's rest; a player who leaves in that time keeps the flag and
// stays where they went.
TEST_F(Level10Saved, TheTokenSlideWonReturnsToViewTwentyFourWithInputOff) {
  for (bool leaves : {false, true}) {
    SCOPED_TRACE(leaves ? "left in the delay" : "stays");
    at("zoom61", {{"puzzle24", 1}});
    const auto& moves = kTokenMoves;
    std::string s;
    for (size_t i = 0; i + 1 < moves.size(); ++i) s += slide(moves[i].first, moves[i].second);
    play(s);
    tapNow("puzz61/i" + std::to_string(moves.back().first));
    tapNow("puzz61/i" + std::to_string(moves.back().second));
    waitUntil([&] { return level->tokens().solved() && !level->inputLocked(); });
    EXPECT_EQ(field("puzzle61"), 0) << "not before the move's rest";
    wait(150);
    EXPECT_EQ(field("puzzle61"), 1);
    ASSERT_EQ(gameMc.currentLabel(), "zoom61");
    if (leaves) {
      tapNow("downbtn");
      wait(600);
      EXPECT_EQ(gameMc.currentLabel(), "main2");
      continue;
    }
    const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "zoom24"; });
    EXPECT_GE(took, 350) << "half a second after the rest";
    EXPECT_TRUE(level->inputLocked()) << "until the reveal ends";
    play("wait 1000\n" + take(24, 24) + fieldIs("puzzle54", 1));
  }
}

// ---- The set match

TEST_F(Level10Saved, APairVanishesASecondAfterItsPickAndAnythingElseTurnsBack) {
  at("zoom62", {{"puzzle40", 1}});
  tapNow("puzz62/N3");
  tapNow("puzz62/S3");
  tapNow("puzz62/N4");
  EXPECT_EQ(frameOf("puzz62/N4"), 1) << "a third tile during the test does nothing";
  wait(950);
  EXPECT_TRUE(gameMc.find("puzz62/N3").visible());
  wait(100);
  EXPECT_FALSE(gameMc.find("puzz62/N3").visible());
  EXPECT_FALSE(gameMc.find("puzz62/S3").visible());
  EXPECT_EQ(level->match().found(), 1);
  play(tile("N1") + tile("S10") + "expect frame level/puzz62/N1 1\nexpect frame level/puzz62/S10 1\n" + tile("N1") +
       tile("N2") + "expect frame level/puzz62/N2 1\n" + tile("N5") + tile("N5") + "expect frame level/puzz62/N5 1\n");
  EXPECT_EQ(level->match().found(), 1);
  EXPECT_FALSE(level->inputLocked()) << "the game never switches input off";
}

// The point settled for the set match: a pick or a test pending when the
// board is laid out again (the reset button, or the window left and entered
// again) is dropped; the test never runs, so it counts no pair and hides no
// tile, and the tenth pair found later is what wins.
TEST_F(Level10Saved, APickOrATestPendingAtTheSetUpIsDropped) {
  struct Case {
    const char* name;
    std::vector<std::string> picks;
    bool reenter;
  };
  const std::vector<Case> cases = {
      {"a matching pick, reset", {"N1", "S1"}, false},
      {"a wrong pick, reset", {"N1", "S2"}, false},
      {"a first pick, reset", {"N1"}, false},
      {"a matching pick, the window left and entered again", {"N1", "S1"}, true},
      {"a wrong pick, the window left and entered again", {"N1", "S2"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    at("zoom62", {{"puzzle40", 1}});
    for (const std::string& t : c.picks) tapNow("puzz62/" + t);
    wait(300);
    if (c.reenter) {
      tapNow("downbtn");
      tapNow("zoom40");
      ASSERT_EQ(gameMc.currentLabel(), "zoom62");
    } else {
      tapNow("reset_btn");
    }
    EXPECT_EQ(level->match().picked(), 0);
    // A new pick is tested a second after its own pick, not when the old
    // test would have been due.
    tapNow("puzz62/N3");
    tapNow("puzz62/S3");
    wait(800);
    EXPECT_EQ(level->match().found(), 0);
    EXPECT_TRUE(gameMc.find("puzz62/N3").visible());
    for (const char* t : {"N1", "S1", "S2"}) {
      EXPECT_TRUE(gameMc.find(std::string("puzz62/") + t).visible()) << t;
      EXPECT_EQ(frameOf(std::string("puzz62/") + t), 1) << t;
    }
    wait(300);
    EXPECT_EQ(level->match().found(), 1);
    // Nine pairs do not win; the tenth does.
    const auto sets = puzzles::SetMatch::solve(Vgamecontainer10::matchTables());
    std::string s;
    for (size_t i = 0; i + 1 < sets.size(); ++i)
      if (sets[i][0] != "N3") s += tile(sets[i][0]) + tile(sets[i][1]);
    play(s + fieldIs("puzzle62", 0) + labelIs("zoom62") + tile(sets.back()[0]) + tile(sets.back()[1]) +
         fieldIs("puzzle62", 1) + labelIs("zoom40"));
  }
}

// The point settled for the tenth pair: its test runs a second after the
// pick wherever the level shows by then, sets the flag and goes to view 40
// by the safe jump: from the scene, or from an inner window, which is
// closed with its slot and the HUD shown again.
TEST_F(Level10Saved, TheTenthPairsTestGoesToViewFortyFromWhereverTheLevelShows) {
  for (const char* meanwhile : {"nothing", "back", "window"}) {
    SCOPED_TRACE(meanwhile);
    at("zoom62", {{"puzzle40", 1}}, {21});
    tenthPairPicked();
    const std::string m = meanwhile;
    if (m != "nothing") tapNow("downbtn");
    if (m == "window") {
      pressNow("inv/21");
      ASSERT_EQ(gameMc.currentLabel(), "iner7");
    }
    wait(600);
    EXPECT_EQ(field("puzzle62"), 0) << "not before a second";
    wait(500);
    EXPECT_EQ(field("puzzle62"), 1);
    EXPECT_EQ(gameMc.currentLabel(), "zoom40");
    EXPECT_FALSE(level->inputLocked());
    EXPECT_TRUE(level->slot(1).visible()) << "the window's item";
    EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
    play("wait 1000\n" + fieldIs("puzzle56", 1) + take(40, 37));
  }
  // Left for good: the level's test goes with the level.
  at("zoom62", {{"puzzle40", 1}});
  tenthPairPicked();
  leave();
  wait(1500);
  enter();
  play("tap level/btnContinue\n" + labelIs("zoom62") + fieldIs("puzzle62", 0));
}

// ---- The exit

TEST_F(Level10Saved, TheKeyOpensTheExitAndTheLevelEndsASecondLater) {
  at("zoom42", {}, {38});
  play(drop(38, "zm42_mc") + labelIs("cong"));
  EXPECT_EQ(host.completions, 1);
  // Saved between the Key's use and the congratulation screen: the view
  // runs the end again, and so does main1's copy of the door.
  for (const char* where : {"zoom42", "main1"}) {
    SCOPED_TRACE(where);
    leave();
    Object o = savedProgress({{"i38_hit", 1}}, where);
    o["saved"] = Value(std::string("saved"));
    writeSave(o);
    enter();
    tapNow("btnContinue");
    EXPECT_TRUE(level->inputLocked());
    const std::int64_t took = waitUntil([&] { return gameMc.currentLabel() == "cong"; });
    EXPECT_GE(took, 1000);
    EXPECT_LE(took, 1100);
  }
}

}  // namespace
