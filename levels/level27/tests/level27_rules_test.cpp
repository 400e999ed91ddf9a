// Level 27's rules from saved states: what each scene, view and window shows,
// and what a tap, press or drop there does; the door of the first room, the
// Key's return, the used-up Boxes and the level end. The boards and their
// entries are level27_boards_test.
#include "levels/level27/tests/level27_fixture.h"

namespace {

using namespace level27_test;
using levels::Vgamecontainer27;
using platform::EventType;
using Fields = std::map<std::string, std::int64_t>;

const std::map<int, std::vector<int>> kHotspots = {
    {1, {1, 2, 3, 4, 6, 10, 11, 12, 17, 18}},
    {2, {5, 8, 9, 13, 16, 20, 25, 37, 42}},
    {3, {7, 14, 19, 21, 22, 23, 24, 26, 27, 28, 33, 35, 36, 41}},
    {4, {15, 29, 30, 31, 32, 34, 38, 39}}};

TEST_F(Level27, ANewGameShowsEveryHotspotAndTheFirstRoomHasNoWayOutButTheDoor) {
  startNewGame();
  play("expect label level main1\n");
  EXPECT_FALSE(gameMc.find("main2")) << "no arrow out of the first room";
  EXPECT_FALSE(gameMc.find("main3"));
  EXPECT_EQ(frameOf("zm4_mc"), 1) << "the door is shut";
  EXPECT_EQ(frameOf("zm17_mc"), 1);
  // The other rooms are reached by their arrows once the door is open.
  resume("main2", {{"i1_hit", 1}});
  expectScenesShow({{2, kHotspots.at(2), {31}}, {3, kHotspots.at(3), {19}}, {4, kHotspots.at(4), {}},
                    {1, {1, 2, 4, 6, 10, 11, 12, 17, 18}, {}}});
  EXPECT_TRUE(held().empty());
}

TEST_F(Level27, ScenesHideWhatIsDone) {
  expectScenesHide({
      {"main1's views", {{"puzzle2", 2}, {"puzzle43", 1}, {"i1_hit", 1}, {"puzzle6", 2}, {"puzzle10", 2},
                         {"puzzle11", 1}, {"puzzle16", 1}, {"puzzle17", 2}, {"puzzle18", 2}}, 1,
       {"zoom1", "zoom2", "zoom3", "zm3_mc", "zoom6", "zoom10", "zoom11", "zoom12", "zoom17", "zoom18"}, {"zoom4"}},
      {"view 2 with only its Key taken", {{"puzzle2", 2}}, 1, {"zoom1"}, {"zoom2"}},
      {"view 2 with only its Puzzle Piece taken", {{"puzzle2", 1}, {"puzzle43", 1}}, 1, {"zoom1"}, {"zoom2"}},
      {"locks and sequences open, their items still there", {{"puzzle6", 1}, {"puzzle10", 1}, {"puzzle18", 1}}, 1, {},
       {"zoom6", "zoom10", "zoom18", "zoom3"}},
      {"main2's views and the Box", {{"puzzle5", 2}, {"puzzle8", 2}, {"puzzle10", 1}, {"puzzle16", 2},
                                     {"puzzle20", 2}, {"puzzle44", 1}, {"puzzle25", 1}, {"puzzle42", 1},
                                     {"puzzle37", 2}}, 2,
       {"zoom5", "zoom8", "zoom9", "zoom13", "zoom16", "zoom20", "zoom25", "zoom42", "obj31", "zoom37"}, {}},
      {"view 9 goes with view 10's sequence, before the Hammer is taken", {{"puzzle10", 1}, {"i5_hit", 1}}, 2,
       {"zoom9"}, {"zoom8"}},
      {"view 20 with one of its two items", {{"puzzle20", 2}}, 2, {}, {"zoom20"}},
      {"the four scratches go with view 16's lock", {{"puzzle16", 1}}, 2, {"zoom13"}, {"zoom16"}},
      {"main3's views and the Cloth", {{"puzzle7", 2}, {"puzzle16", 1}, {"puzzle20", 1}, {"puzzle21", 2},
                                       {"puzzle22", 2}, {"puzzle23", 2}, {"puzzle24", 2}, {"puzzle27", 2},
                                       {"puzzle28", 1}, {"puzzle33", 1}, {"puzzle35", 2}, {"puzzle45", 1},
                                       {"puzzle36", 2}, {"puzzle41", 2}}, 3,
       {"zoom7", "zoom14", "zoom19", "zoom21", "zoom22", "zoom23", "zoom24", "zoom26", "zoom27", "zoom28", "obj19",
        "zoom33", "zoom35", "zoom36", "zoom41"}, {}},
      {"view 26 goes with view 27's lock, view 27 with its Puzzle Piece", {{"puzzle27", 1}}, 3, {"zoom26"},
       {"zoom27"}},
      {"view 35 with one of its two items", {{"puzzle35", 1}, {"puzzle45", 1}}, 3, {}, {"zoom35"}},
      {"main4's views", {{"puzzle16", 1}, {"puzzle30", 2}, {"puzzle31", 2}, {"puzzle32", 2}, {"puzzle34", 2},
                         {"puzzle38", 2}}, 4,
       {"zoom15", "zoom29", "zoom30", "zoom31", "zoom32", "zoom34", "zoom38"}, {"zoom39"}},
      {"view 29 goes with view 30's sequence", {{"puzzle30", 1}}, 4, {"zoom29"}, {"zoom30"}},
  });
}

TEST_F(Level27, TheSceneHintMarksOnlyTheHotspotsShown) {
  resume("main4", {{"puzzle16", 1}, {"puzzle30", 2}});
  touch("hint_btn");
  EXPECT_FALSE(shown("hzoom15/mc"));
  EXPECT_FALSE(shown("hzoom29/mc"));
  EXPECT_TRUE(shown("hzoom31/mc"));
  EXPECT_TRUE(shown("hzoom39/mc"));
  wait(1050);
  EXPECT_FALSE(shown("hzoom31/mc"));
}

TEST_F(Level27, HotspotsOpenTheirViewsAndReportThemToTheShell) {
  resume("main2", {{"i1_hit", 1}});
  play(zoom(5) + "expect label level zoom5\n");
  EXPECT_EQ(shell->reports.back(), "game27zoom5");
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  play(back + "expect label level main2\n");
  EXPECT_TRUE(level->mcGamePlayUI.find("bar").visible());
}

TEST_F(Level27, ItemNamesShowWhileTheirSlotIsPressed) {
  resume("main1", {}, {9, 2, 16, 23, 32});
  for (auto [item, name] : {std::pair{9, "Symbol"}, std::pair{2, "Puzzle Piece"}, std::pair{16, "Knife"}}) {
    play("press inv/" + std::to_string(item) + "\nexpect text level/txtObject " + name + "\nrelease level/zoom1\n");
    EXPECT_EQ(gameMc.find("txtObject").text(), "");
  }
  play("press inv/23\nexpect text level/txtObject CluePaper\nrelease level/closeBtn\nexpect label level iner7\n"
       "tap level/closeBtn\npress inv/32\nexpect text level/txtObject Book\nrelease level/closeBtn\n"
       "expect label level iner1\n");
}

// The Boxes leave once the Symbol inside was taken, at the start of play,
// the first Box first, and the later items close the gap.
struct BoxCase {
  const char* name;
  Fields fields;
  std::vector<int> saved, kept;
};

TEST_F(Level27, EmptiedBoxesLeaveAtTheStartOfPlay) {
  const std::vector<BoxCase> cases = {
      {"the first Box emptied", {{"puzzlein3", 2}}, {5, 10, 6, 14, 7}, {5, 6, 14, 7}},
      {"the first Box only opened", {{"puzzlein3", 1}}, {5, 10, 6}, {5, 10, 6}},
      {"both emptied", {{"puzzlein3", 2}, {"puzzlein5", 2}}, {14, 10, 6}, {6}},
      {"an emptied Box no longer held", {{"puzzlein5", 2}}, {5, 6}, {5, 6}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    resume("main3", c.fields, c.saved);
    EXPECT_EQ(held(), c.kept);
  }
}

// Each lock: the right dials do nothing without its prerequisite; with it
// the hint shows, the lock opens, the clue item is used up and the rewards
// are offered; every later entry shows it open.
struct LockCase {
  int view;
  std::vector<int> answer;
  const char* prerequisite;
  int clue;                                          // used up by the opening; 0: none
  std::vector<std::pair<int, const char*>> items;  // item and the flag its pick-up raises
};

TEST_F(Level27, LocksOpenOnlyWithTheirPrerequisitesAndHandOutTheirItems) {
  const std::vector<LockCase> cases = {
      {6, {1, 5, 4, 2, 6, 3}, "puzzlein2", 33, {{32, "puzzle6"}}},
      {16, {1, 3, 5, 6}, "puzzle46", 0, {{8, "puzzle16"}}},
      {27, {8, 5, 4, 7, 6, 2}, "puzzle47", 17, {{18, "puzzle27"}}},
      {35, {1, 6, 3, 4}, "puzzlein7", 23, {{24, "puzzle35"}, {25, "puzzle45"}}},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view);
    const std::vector<int> clue = c.clue ? std::vector<int>{c.clue, 5} : std::vector<int>{5};
    resume(v, {}, clue);
    play("expect hidden level/hint_btn\n" + openLock(c.view, c.answer) + "expect field " + flag +
         " 0\nexpect frame level/lock1 1\nexpect field inputLocked false\n");
    resume(v, {{c.prerequisite, 1}}, clue);
    play("expect visible level/hint_btn\ntap level/hint_btn\nexpect frame level/hint_btn 2\n" +
         openLock(c.view, c.answer) + "expect field " + flag + " 1\nexpect frame level/lock1 2\n");
    EXPECT_EQ(held(), (std::vector<int>{5})) << "the clue item is used up";
    for (auto [item, itemFlag] : c.items)
      play(take(c.view, item) + "expect visible inv/" + std::to_string(item) + "\nexpect field " + itemFlag +
           (std::string(itemFlag) == flag ? " 2\n" : " 1\n"));
    play(back);
    show(v);
    play("expect frame level/lock1 2\n");
    for (auto [item, itemFlag] : c.items)
      EXPECT_FALSE(shown("zm" + std::to_string(c.view) + "_mc/obj" + std::to_string(item)));
  }
}

TEST_F(Level27, AWrongCombinationChangesNothingAndTheDialsTurnOn) {
  resume("zoom35", {{"puzzlein7", 1}});
  play(openLock(35, {1, 6, 3, 5}) + "expect field puzzle35 0\nexpect frame level/lock1 1\n");
  // The fourth dial turned past its last frame comes round to its answer.
  const int frames = lastFrameOf("zm35_mc/q4");
  play("tap level/zm35_mc/q4 x" + std::to_string(frames - 2) + "\nexpect frame level/zm35_mc/q4 4\n" +
       "tap level/lock1\nexpect field puzzle35 1\n");
}

TEST_F(Level27, TheDialsHaveAFramePastTheirLargestAnswer) {
  for (auto [view, dials, least] : {std::tuple{6, 6, 7}, std::tuple{16, 4, 7}, std::tuple{27, 6, 9},
                                    std::tuple{35, 4, 7}}) {
    resume("zoom" + std::to_string(view));
    for (int q = 1; q <= dials; ++q)
      EXPECT_GE(lastFrameOf("zm" + std::to_string(view) + "_mc/q" + std::to_string(q)), least) << view << " q" << q;
  }
}

// The joint clues form on the entry that finds every part of them, in the
// view; that entry's hint was decided before, so it shows from the next one.
struct JointCase {
  int view;
  const char* flag;
  std::vector<const char*> parts;
  std::vector<int> answer;
};

TEST_F(Level27, JointCluesFormOnTheEntryThatFindsAllTheirParts) {
  const std::vector<JointCase> cases = {
      {16, "puzzle46", {"puzzle12", "puzzle13", "puzzle14", "puzzle15"}, {1, 3, 5, 6}},
      {27, "puzzle47", {"puzzle26", "puzzlein6"}, {8, 5, 4, 7, 6, 2}},
  };
  for (const JointCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view);
    // All parts but one: nothing forms and the lock stays shut.
    for (size_t missing = 0; missing < c.parts.size(); ++missing) {
      Fields f;
      for (size_t i = 0; i < c.parts.size(); ++i)
        if (i != missing) f[c.parts[i]] = 1;
      resume(v, f);
      play(openLock(c.view, c.answer) + "expect field " + c.flag + " 0\nexpect field " + flag + " 0\n");
    }
    Fields all;
    for (const char* part : c.parts) all[part] = 1;
    resume(v, all);
    play("expect field " + std::string(c.flag) + " 1\nexpect hidden level/hint_btn\n" + openLock(c.view, c.answer) +
         "expect field " + flag + " 1\n" + back + zoom(c.view) + "expect visible level/hint_btn\n");
  }
}

TEST_F(Level27, TheNotesOfTheFourRoomsEachSetTheirFlag) {
  for (auto [view, scene] : {std::pair{1, 1}, std::pair{12, 1}, std::pair{13, 2}, std::pair{14, 3},
                             std::pair{15, 4}, std::pair{19, 3}, std::pair{26, 3}}) {
    SCOPED_TRACE(view);
    resume("main" + std::to_string(scene), {{"i1_hit", 1}});
    play(zoom(view) + "expect field puzzle" + std::to_string(view) + " 1\n" + back + "expect label level main" +
         std::to_string(scene) + "\n");
  }
}

// One row per sequence view: its order, its prerequisite, its items and the
// inspect item its opening uses up.
struct SequenceCase {
  int view;
  std::vector<int> order;
  const char* prerequisite;
  std::vector<std::pair<int, const char*>> items;
  int used;
};

TEST_F(Level27, SequencesCountRightPressesAndOpenAfterTheLast) {
  const std::vector<SequenceCase> cases = {
      {2, {9, 8, 7, 3, 2, 1, 4, 5, 6}, "puzzle1", {{1, "puzzle2"}, {2, "puzzle43"}}, 0},
      {5, {3, 1, 3, 4, 2, 3, 4, 2, 3, 1, 3, 4, 2, 3, 2, 3}, "puzzlein1", {{3, "puzzle5"}}, 32},
      {10, {2, 1, 1, 2, 2, 1, 2, 1}, "i5_hit", {{6, "puzzle10"}}, 0},
      {18, {1, 3, 2, 4, 5}, "puzzlein4", {{10, "puzzle18"}}, 31},
      {20, {1, 2, 1, 1, 2, 1, 2, 2, 2, 2, 1, 1, 2, 1}, "puzzle19", {{11, "puzzle20"}, {12, "puzzle44"}}, 0},
      {30, {1, 4, 2, 3}, "i19_hit", {{20, "puzzle30"}}, 0},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string v = "zoom" + std::to_string(c.view), flag = "puzzle" + std::to_string(c.view);
    const std::string clip = "zm" + std::to_string(c.view) + "_mc";
    const int n = static_cast<int>(c.order.size());
    const std::vector<int> held0 = c.used ? std::vector<int>{c.used} : std::vector<int>{};
    // Without the prerequisite: the buttons ignore every press, no hint.
    resume(v, {}, held0);
    touch(clip + "/q1", EventType::Press);
    EXPECT_EQ(frameOf(clip + "/q1"), 1);
    play("expect hidden level/hint_btn\n" + pressAll(c.view, c.order) + "expect field " + flag +
         " 0\nexpect frame level/loadMc1 1\n");
    resume(v, {{c.prerequisite, 1}}, held0);
    play("expect visible level/hint_btn\n");
    // Half the order, then a wrong press: back to the start.
    std::vector<int> half(c.order.begin(), c.order.begin() + n / 2);
    const int wrong = c.order[n / 2] == 1 ? 2 : 1;
    play(pressAll(c.view, half) + "expect frame level/loadMc1 " + std::to_string(2 * (n / 2)) + "\n" +
         pressAll(c.view, {wrong}) + "expect frame level/loadMc1 1\n");
    // Left in the middle: the next entry starts again.
    play(pressAll(c.view, half) + back + zoom(c.view) + "expect frame level/loadMc1 1\n" + pressAll(c.view, c.order) +
         "expect field " + flag + " 1\nexpect frame level/loadMc1 " + std::to_string(2 * n) + "\n");
    EXPECT_TRUE(held().empty()) << "the inspect item is used up";
    for (auto [item, itemFlag] : c.items)
      play(take(c.view, item) + "expect field " + itemFlag + (std::string(itemFlag) == flag ? " 2\n" : " 1\n"));
    // Done: the progress full and the clip at its end on every entry.
    resume(v, {{flag, 2}});
    EXPECT_EQ(frameOf("loadMc1"), lastFrameOf("loadMc1"));
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip));
  }
}

TEST_F(Level27, AWrongPressIsNotTheFirstOfANewTry) {
  resume("zoom5", {{"puzzlein1", 1}});
  // The order starts 3, 1: the second 3 ends the try and starts none, so a
  // 1 after it is wrong again and the order starts with 3.
  play(pressAll(5, {3, 3}) + "expect frame level/loadMc1 1\n" + pressAll(5, {1}) +
       "expect frame level/loadMc1 1\n" + pressAll(5, {3, 1, 3}) + "expect frame level/loadMc1 6\n");
}

TEST_F(Level27, TheLastPressPlaysTheClipThreeHundredMillisecondsLater) {
  resume("zoom30", {{"i19_hit", 1}});
  play(pressAll(30, {1, 4, 2}));
  touch("zm30_mc/q3", EventType::Press);
  EXPECT_EQ(field("puzzle30"), 1);
  EXPECT_EQ(frameOf("loadMc1"), 8);
  EXPECT_TRUE(level->inputLocked());
  wait(250);
  EXPECT_EQ(frameOf("zm30_mc"), 1);
  wait(100);
  EXPECT_GE(frameOf("zm30_mc"), 3) << "plays from frame 3";
  wait(2000);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_TRUE(shown("zm30_mc/obj20"));
}

// The tap-to-open views: one tap opens, the item inside raises the flag to 2.
TEST_F(Level27, TapsOpenOnceAndHandOutWhatIsInside) {
  const std::vector<std::pair<int, int>> taps = {{7, 4},   {8, 5},   {21, 13}, {24, 16}, {31, 21},
                                                 {34, 23}, {36, 26}, {38, 28}, {41, 33}};
  for (auto [view, item] : taps) {
    SCOPED_TRACE(view);
    const std::string v = "zoom" + std::to_string(view), flag = "puzzle" + std::to_string(view);
    const std::string clip = "zm" + std::to_string(view) + "_mc";
    resume(v);
    play("tap level/" + clip + "\nexpect field " + flag + " 1\nexpect visible level/" + clip + "/obj" +
         std::to_string(item) + "\n");
    // Left before the item was taken: it waits on the open clip.
    play(back + zoom(view) + "expect field " + flag + " 1\n" + take(view, item) + "expect field " + flag + " 2\n");
    EXPECT_EQ(held(), (std::vector<int>{item}));
  }
}

TEST_F(Level27, ItemsLyingInTheirViewsAreTakenOnce) {
  for (auto [view, item, scene] : {std::tuple{28, 19, 3}, std::tuple{42, 31, 2}}) {
    SCOPED_TRACE(view);
    const std::string flag = "puzzle" + std::to_string(view);
    resume("main" + std::to_string(scene), {{"i1_hit", 1}});
    play(zoom(view) + pick(item) + "expect field " + flag + " 1\n" + back + "expect hidden level/obj" +
         std::to_string(item) + "\nexpect hidden level/zoom" + std::to_string(view) + "\n");
    EXPECT_EQ(held(), (std::vector<int>{item}));
  }
}

// One row: the view, the items held, the drop and whether it acts.
struct DropCase {
  const char* name;
  const char* label;
  std::vector<int> held;
  int item;
  const char* target;
  const char* flag;  // the hit flag that must (not) be set
  bool acts;
};

TEST_F(Level27, DropsActOnlyOnTheirTargetsInTheirViews) {
  const std::vector<DropCase> cases = {
      {"the Key in its lock", "zoom3", {1}, 1, "zm3_mc", "i1_hit", true},
      {"the Key beside it", "zoom3", {1}, 1, "downbtn", "i1_hit", false},
      {"the Cloth on the window", "zoom9", {5}, 5, "zm9_mc", "i5_hit", true},
      {"the other Cloth on the first window", "zoom9", {19}, 19, "zm9_mc", "i19_hit", false},
      {"the Hammer on the wall", "zoom11", {6}, 6, "zm11_mc", "i6_hit", true},
      {"the Knife on the sack", "zoom25", {16}, 16, "zm25_mc", "i16_hit", true},
      {"the second Cloth on its window", "zoom29", {19}, 19, "zm29_mc", "i19_hit", true},
      {"the Symbol in its hole", "zoom33", {34}, 34, "zm33_mc", "i34_hit", true},
      {"a Symbol of view 23 in the hole", "zoom33", {9}, 9, "zm33_mc", "i9_hit", false},
      {"a Puzzle Piece on the frame", "zoom17", {2}, 2, "zm17_mc", "i2_hit", true},
      {"the same Puzzle Piece on the candlesticks", "zoom22", {2}, 2, "zm22_mc", "i2_hit", false},
      {"a Puzzle Piece of view 32 on view 17's frame", "zoom17", {15}, 15, "zm17_mc", "i15_hit", false},
      {"a Candle on its candlestick", "zoom22", {13}, 13, "zm22_mc", "i13_hit", true},
      {"a Symbol of a Box in its slot", "zoom23", {30}, 30, "zm23_mc", "i30_hit", true},
      {"a Hammer on its rack", "zoom37", {26}, 26, "zm37_mc", "i26_hit", true},
      {"the Hammer of view 10 on the rack", "zoom37", {6}, 6, "zm37_mc", "i6_hit", false},
      {"a Candy in the bowl", "zoom39", {27}, 27, "zm39_mc", "i27_hit", true},
      {"an item dropped on a scene", "main1", {1}, 1, "zm3_mc", "i1_hit", false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    resume(c.label, {}, c.held);
    const int slot = static_cast<int>(c.held.size());
    play(drop(c.item, c.target) + "expect field " + c.flag + (c.acts ? " 1\n" : " 0\n"));
    EXPECT_EQ(level->placed(slot), !c.acts);
    if (!c.acts) {
      EXPECT_EQ(level->slot(slot).x(), level->posXarray[slot]) << "the slot went home";
      EXPECT_TRUE(level->slot(slot).visible());
      EXPECT_EQ(gameMc.find("txtObject").text(), "");
    }
  }
}

TEST_F(Level27, AnItemUseActsOnceAndItsViewShowsItsEndAfterwards) {
  // The Cloth used: the window shows its end and gives nothing, the
  // sequence of view 10 reacts from the next entry.
  resume("zoom9", {{"i1_hit", 1}}, {5, 19});
  play(drop(5, "zm9_mc") + "wait 2000\nexpect field inputLocked false\n" + back + zoom(9));
  EXPECT_EQ(frameOf("zm9_mc"), lastFrameOf("zm9_mc"));
  play(drop(19, "zm9_mc") + "expect field i19_hit 0\n");
  EXPECT_EQ(held(), (std::vector<int>{19}));
  // A used Hammer's wall offers its Puzzle Piece until it is taken.
  resume("zoom11", {{"i6_hit", 1}});
  play(take(11, 7) + "expect field puzzle11 1\n" + back + "expect hidden level/zoom11\n");
  show("zoom11");
  EXPECT_FALSE(shown("zm11_mc/obj7"));
}

TEST_F(Level27, SlotFillsTakeTheirItemsInAnyOrderOverSeveralVisits) {
  resume("zoom22", {{"i1_hit", 1}}, {13, 12});
  play(drop(13, "zm22_mc") + "expect visible level/zm22_mc/i2\nexpect hidden level/zm22_mc/i1\n" +
       "expect field puzzle22 0\nexpect field inputLocked false\n");
  // Left, and the app started again: the placed Candle still shows.
  resume("zoom22", {{"i1_hit", 1}, {"i13_hit", 1}}, {12});
  play("expect visible level/zm22_mc/i2\nexpect hidden level/zm22_mc/i1\n");
  // The last one completes the fill, input off until the clip has played.
  dropNow(12, "zm22_mc");
  EXPECT_EQ(field("puzzle22"), 1);
  EXPECT_TRUE(level->inputLocked());
  EXPECT_EQ(frameOf("zm22_mc"), 1) << "it plays 10 ms later";
  wait(50);
  EXPECT_GT(frameOf("zm22_mc"), 1);
  play("wait 1000\n" + take(22, 14) + "expect field puzzle22 2\n");
  EXPECT_EQ(held(), (std::vector<int>{14}));
}

TEST_F(Level27, FourPiecesOfFiveLeaveViewSeventeensFillOpen) {
  resume("zoom17", {{"i1_hit", 1}}, {2, 3, 4, 7, 8});
  play(drop(8, "zm17_mc") + drop(2, "zm17_mc") + drop(7, "zm17_mc") + drop(4, "zm17_mc") +
       "expect field puzzle17 0\nexpect field inputLocked false\nexpect hidden level/zm17_mc/i2\n");
  for (const char* sub : {"i1", "i3", "i4", "i5"}) EXPECT_TRUE(shown(std::string("zm17_mc/") + sub)) << sub;
  EXPECT_EQ(held(), (std::vector<int>{3}));
}

// The door of the first room: shut until the Key was used; then a tap on its
// part `main2`, in the view or on the room's copy, is one move to the second
// room, one entry of that room.
TEST_F(Level27, TheDoorIsOneMoveToTheSecondRoom) {
  resume("zoom4");
  EXPECT_EQ(gameMc.find("zm4_mc").currentFrame(), 1);
  EXPECT_FALSE(gameMc.find("zm4_mc/main2").visible()) << "no link before the Key";
  for (const char* from : {"zoom4", "main1"}) {
    SCOPED_TRACE(from);
    resume(from, {{"i1_hit", 1}});
    const auto before = p.recordingAudio().played().size();
    level->sceneEntries.clear();
    play("expect frame level/zm4_mc 2\ntap level/zm4_mc/main2\nexpect label level main2\nwait 500\n");
    EXPECT_EQ(level->sceneEntries, (std::vector<int>{2}));
    int sounds = 0;
    for (size_t i = before; i < p.recordingAudio().played().size(); ++i)
      sounds += p.recordingAudio().played()[i].className == "arrowsnd";
    EXPECT_EQ(sounds, 1);
  }
}

// After the Key the clip of view 3 shows its end on every entry; only the
// view itself sends the level back to the first room, 300 ms later, and a
// move away in the meantime keeps the level where it went.
TEST_F(Level27, TheKeyReturnsToTheFirstRoomFromItsViewOnly) {
  resume("zoom3", {}, {1});
  play(drop(1, "zm3_mc") + "expect field i1_hit 1\n");
  for (int i = 0; i < 100 && gameMc.currentLabel() == "zoom3"; ++i) wait(20);
  EXPECT_EQ(gameMc.currentLabel(), "main1");
  EXPECT_FALSE(level->inputLocked());
  EXPECT_FALSE(shown("zm3_mc"));
  EXPECT_FALSE(shown("zoom3"));
  EXPECT_EQ(frameOf("zm4_mc"), lastFrameOf("zm4_mc"));
  // Resumed in the view: its end at once, the first room 300 ms later.
  continueAt("zoom3", {{"i1_hit", 1}});
  EXPECT_EQ(frameOf("zm3_mc"), lastFrameOf("zm3_mc"));
  wait(250);
  EXPECT_EQ(gameMc.currentLabel(), "zoom3");
  wait(100);
  EXPECT_EQ(gameMc.currentLabel(), "main1");
  // The room's hidden copy asks for nothing: a view opened at once stays.
  level->sceneEntries.clear();
  touch("zoom1");
  wait(1000);
  EXPECT_EQ(gameMc.currentLabel(), "zoom1");
  EXPECT_TRUE(level->sceneEntries.empty());
  // Leaving the view within the 300 ms (into an inner window) drops the return.
  continueAt("zoom3", {{"i1_hit", 1}}, {32});
  // Closed, the window returns to the view, whose clip asks again.
  play("press inv/32\nrelease level/closeBtn\nexpect label level iner1\nwait 1000\nexpect label level iner1\n"
       "tap level/closeBtn\nexpect label level main1\n");
}

// The inner windows: tap-to-open once, the two Boxes with a Symbol inside,
// the CluePaper a clue on entry; none records a label.
TEST_F(Level27, InnerWindowsOpenOnceAndTheBoxesGiveTheirSymbols) {
  for (auto [item, k] : {std::pair{32, 1}, std::pair{33, 2}, std::pair{31, 4}, std::pair{17, 6}}) {
    SCOPED_TRACE(k);
    const std::string clip = "in" + std::to_string(k) + "_mc", flag = "puzzlein" + std::to_string(k);
    resume("main1", {}, {item});
    play(window(item, "expect frame level/" + clip + " 1\ntap level/" + clip + "\nexpect field " + flag + " 1\n") +
         "expect label level main1\n");
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\nexpect field inputLocked false\n");
    EXPECT_EQ(frameOf(clip), lastFrameOf(clip)) << "open at once";
    play("tap level/closeBtn\nexpect visible inv/" + std::to_string(item) + "\n");
  }
  for (auto [box, k, symbol] : {std::tuple{10, 3, 29}, std::tuple{14, 5, 30}}) {
    SCOPED_TRACE(k);
    const std::string clip = "in" + std::to_string(k) + "_mc", flag = "puzzlein" + std::to_string(k);
    resume("main3", {}, {box, 5});
    // Opened and closed before the Symbol is taken: the Box stays.
    play(window(box, "tap level/" + clip + "\nexpect field " + flag + " 1\n") + "expect visible inv/" +
         std::to_string(box) + "\n");
    // Reopened: the Symbol waits; taken, the Box leaves as the window closes.
    play("press inv/" + std::to_string(box) + "\nrelease level/closeBtn\ntap level/" + clip + "/obj" +
         std::to_string(symbol) + "\nexpect field " + flag + " 2\ntap level/closeBtn\nexpect label level main3\n");
    EXPECT_EQ(held(), (std::vector<int>{5, symbol}));
  }
  resume("main4", {}, {23});
  play(window(23) + "expect field puzzlein7 1\n" + window(23) + "expect field puzzlein7 1\n");
  // A window saves no label: the level resumes at the view it was opened from.
  resume("zoom18", {}, {31});
  play("press inv/31\nrelease level/closeBtn\nexpect label level iner4\ntap level/in4_mc\n");
  enter();
  play("tap level/btnContinue\nexpect label level zoom18\nexpect field puzzlein4 1\nexpect visible inv/31\n");
}

TEST_F(Level27, AnInspectItemPressedInAWindowOpensNothing) {
  resume("zoom23", {}, {10, 14});
  play("press inv/10\nrelease level/closeBtn\nexpect label level iner3\npress inv/14\nexpect text level/txtObject Box\n"
       "release level/closeBtn\nexpect label level iner3\ntap level/closeBtn\nexpect label level zoom23\n");
  EXPECT_EQ(held(), (std::vector<int>{10, 14}));
}

// The level end: a second after the last Candy's clip; a game continued
// after the fourth Candy ends again at once.
TEST_F(Level27, TheFourthCandyEndsTheLevelASecondAfterItsClip) {
  resume("zoom39", {{"i22_hit", 1}, {"i25_hit", 1}, {"i27_hit", 1}}, {28});
  play("expect visible level/zm39_mc/i3\nexpect hidden level/zm39_mc/i4\n" + drop(28, "zm39_mc") +
       "expect label level cong\n");
  EXPECT_EQ(host.completions, 1);
  continueAt("zoom39", {{"puzzle39", 1}});
  EXPECT_EQ(frameOf("zm39_mc"), lastFrameOf("zm39_mc"));
  EXPECT_TRUE(level->inputLocked());
  wait(900);
  EXPECT_EQ(gameMc.currentLabel(), "zoom39");
  wait(150);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 2);
  auto file = saveFile();
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->empty());
}

}  // namespace
