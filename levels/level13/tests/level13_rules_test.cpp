// Level 13's rules from saved states: what each scene, view, window and board
// shows, and what a tap, press or drop there does.
#include <algorithm>

#include "art/loader.h"
#include "levels/level13/tests/level13_fixture.h"
#include "level_art/package.h"
#include "levels/tests/screen_texts.h"
#include "platform/display/stage.h"

namespace {

using namespace level13_test;
using platform::Object;
using platform::Value;

// Builds one line of the test script. The path is taken under level/ and the line ends in a
// newline, so calls can be joined with +: frame("hint_btn", 2) gives "expect frame level/hint_btn
// 2".
std::string frame(const std::string& path, int f) {
  return "expect frame level/" + path + " " + std::to_string(f) + "\n";
}
TEST_F(Level13, ANewGameShowsEveryHotspotAndPictureWithMarkersHidden) {
  startNewGame();
  // The four lists together hold 1 to 41, each number once, so a zoom number belongs to a single
  // scene.
  const std::map<int, std::vector<int>> hotspots = {{1, {1, 7, 10, 12, 19, 20, 21, 29, 37, 41}},
                                                    {2, {5, 6, 8, 14, 15, 22, 32, 36, 38, 39}},
                                                    {3, {2, 3, 16, 23, 26, 28, 31, 33, 34, 40}},
                                                    {4, {4, 9, 11, 13, 17, 18, 24, 25, 27, 30, 35}}};
  // A picture's number need not be its hotspot's: obj11 goes with zoom39, obj13 with zoom11 and
  // obj18 with zoom17, as the hiding rows further down pair them.
  const std::map<int, std::vector<int>> pictures = {{2, {5, 8, 32, 36, 11}}, {3, {33}}, {4, {4, 13, 18}}};
  for (const auto& [n, zooms] : hotspots) {
    // The map runs in ascending order and a new game already stands on main1, so the first round
    // takes no step to a scene.
    play((n == 1 ? "" : scene(n)) + labelIs("main" + std::to_string(n)));
    for (int z : zooms) {
      EXPECT_TRUE(gameMc.find("zoom" + std::to_string(z)).visible()) << "main" << n << " zoom" << z;
      EXPECT_FALSE(gameMc.find("hzoom" + std::to_string(z) + "/mc").visible()) << "marker " << z;
    }
    // main1 has no entry in pictures, and at() would throw for it.
    if (!pictures.count(n)) continue;
    for (int k : pictures.at(n)) EXPECT_TRUE(gameMc.find("obj" + std::to_string(k)).visible()) << "obj" << k;
  }
}

// One row: saved progress, the scene shown, what it hides and what it keeps.
struct HideCase {
  const char* name;
  // These are written over a fresh save, so a row inherits nothing from the row before it and has
  // to list every flag its case depends on.
  std::vector<std::pair<const char*, std::int64_t>> fields;
  int scene;
  // Paths are looked up from gameMc, so an entry may be a hotspot or a part inside a copy, such as
  // zm22_mc/obj23.
  std::vector<const char*> hidden, shown;
};

TEST_F(Level13, ScenesHideWhatIsDone) {
  // Where a flag goes up to 2, 1 means opened with the item still there and 2 means that item
  // taken. A second item of the same view has its own flag: zoom2 with puzzle2 at 2 keeps its
  // hotspot until puzzle40 is 1 as well.
  const std::vector<HideCase> cases = {
      {"zoom1's clue stays until the lock it serves is open", {{"puzzle1", 1}}, 1, {}, {"zoom1"}},
      {"and goes then", {{"puzzle1", 1}, {"puzzle2", 1}}, 1, {"zoom1"}, {}},
      {"zoom12 after the Cloth stays until the buttons are solved", {{"i13_hit", 1}}, 1, {}, {"zoom12"}},
      {"and goes then", {{"i13_hit", 1}, {"puzzle13", 1}}, 1, {"zoom12"}, {}},
      {"zoom13 itself stays until its Pumpkin is taken", {{"i13_hit", 1}, {"puzzle13", 1}}, 4, {}, {"zoom13"}},
      {"zoom16 stays until zoom18's lock is open", {{"puzzle16", 1}, {"puzzlein3", 1}, {"puzzle45", 1}}, 3, {},
       {"zoom16"}},
      {"and goes then", {{"puzzle18", 1}}, 3, {"zoom16"}, {}},
      {"zoom28 after the Screwdriver stays until zoom29 opens", {{"i28_hit", 1}}, 3, {}, {"zoom28"}},
      {"and goes then", {{"i28_hit", 1}, {"puzzle29", 1}}, 3, {"zoom28"}, {}},
      {"zoom30 goes once zoom31's lock is open", {{"puzzle30", 1}, {"puzzle31", 1}}, 4, {"zoom30"}, {}},
      {"zoom2 keeps its hotspot while its Symbol is left", {{"puzzle2", 2}}, 3, {}, {"zoom2"}},
      {"both of zoom2's items taken", {{"puzzle2", 2}, {"puzzle40", 1}}, 3, {"zoom2"}, {}},
      {"zoom9 with its Pumpkin left", {{"puzzle9", 2}}, 4, {}, {"zoom9"}},
      {"both of zoom9's", {{"puzzle9", 2}, {"puzzle41", 1}}, 4, {"zoom9"}, {}},
      {"zoom14 with its Puzzle piece left", {{"puzzle14", 2}}, 2, {}, {"zoom14"}},
      {"both of zoom14's", {{"puzzle14", 2}, {"puzzle44", 1}}, 2, {"zoom14"}, {}},
      {"zoom31 with its Magnet left", {{"puzzle31", 2}}, 3, {}, {"zoom31"}},
      {"both of zoom31's", {{"puzzle31", 2}, {"puzzle42", 1}}, 3, {"zoom31"}, {}},
      {"pictures go with their hotspots", {{"puzzle5", 1}, {"puzzle8", 1}, {"puzzle32", 1}, {"puzzle36", 1},
                                          {"puzzle39", 1}}, 2,
       {"obj5", "zoom5", "obj8", "zoom8", "obj32", "zoom32", "obj36", "zoom36", "obj11", "zoom39"}, {"zoom38"}},
      {"on main4 too", {{"puzzle4", 1}, {"puzzle11", 1}, {"puzzle17", 1}}, 4,
       {"obj4", "zoom4", "obj13", "zoom11", "obj18", "zoom17"}, {"zoom9"}},
      {"the Clue on the Stone's copy goes with the hotspot", {{"i22_hit", 1}, {"puzzle22", 1}}, 2,
       {"zm22_mc/obj23", "zoom22"}, {}},
      {"the views of the door, the window and the clock stay", {{"puzzle34", 1}, {"puzzle33", 1}, {"puzzle21", 2},
                                                               {"puzzle37", 2}, {"puzzle29", 2}}, 3,
       {"zoom34", "obj33", "zoom33"}, {"zoom40"}},
      {"and on main1", {{"puzzle21", 2}, {"puzzle37", 2}, {"puzzle29", 2}, {"puzzle20", 2}}, 1,
       {"zoom21", "zoom37", "zoom29", "zoom20"}, {"zoom41"}},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    Object o = savedProgress({}, ("main" + std::to_string(c.scene)).c_str());
    // Written after savedProgress has filled the object, so a row's value replaces one already
    // there.
    for (auto [k, v] : c.fields) o[k] = Value(v);
    resume(o);
    // The label is checked first, so that a save resumed in the wrong place shows up as such and
    // not as a list of wrong visibilities.
    play(labelIs("main" + std::to_string(c.scene)));
    for (const char* h : c.hidden) EXPECT_FALSE(gameMc.find(h).visible()) << h;
    for (const char* s : c.shown) EXPECT_TRUE(gameMc.find(s).visible()) << s;
  }
}

TEST_F(Level13, TheSceneHintNoLongerMarksAFinishedHotspot) {
  resume(savedProgress({{"puzzle4", 1}}, "main4"));
  platform::Part hint = gameMc.find("hint_btn");
  // Dispatched directly, with no time passing, so that the markers are looked at while they are
  // still on.
  platform::Stage::dispatch(hint, platform::EventType::Click, hint.centreOnStage());
  EXPECT_FALSE(gameMc.find("hzoom4/mc").visible()) << "zoom4 is done";
  EXPECT_TRUE(gameMc.find("hzoom9/mc").visible());
  // The markers are timed: by 1.1 s after the click the one on zoom9 has to be gone again.
  p.frames().advance(1100);
  EXPECT_FALSE(gameMc.find("hzoom9/mc").visible());
}

// One row: the progress a lock view is entered with, whether its hint shows,
// and whether its answer opens it.
struct LockCase {
  const char* name;
  std::vector<std::pair<const char*, std::int64_t>> fields;
  // Gives both the label to resume at, zoom2 for 2, and the lock that openLock works.
  int view;
  // The right answer in every row, including those that must stay shut, so the saved progress
  // alone decides the outcome.
  std::vector<int> answer;
  const char* flag;
  bool opens;
};

TEST_F(Level13, LocksOpenOnlyOnceTheirCluesAreSeen) {
  // Most views come as a pair of rows with one answer, without and with the clue. zoom9's first
  // row has all four Symbols' flags but not puzzlein2, which innerHandler sets when the pieces
  // window opens; owning the pieces is not enough. zoom18 needs two clues, so either one alone is
  // tried too.
  const std::vector<LockCase> cases = {
      {"zoom2 before zoom1", {}, 2, {3, 2, 1, 4}, "puzzle2", false},
      {"zoom2 after zoom1", {{"puzzle1", 1}}, 2, {3, 2, 1, 4}, "puzzle2", true},
      {"zoom7 before the Clue's window", {}, 7, {3, 2, 5, 8, 7, 1, 4}, "puzzle7", false},
      {"zoom7 after it", {{"puzzlein1", 1}}, 7, {3, 2, 5, 8, 7, 1, 4}, "puzzle7", true},
      {"zoom9 without the pieces window", {{"puzzle40", 1}, {"puzzle3", 2}, {"puzzle7", 2}, {"puzzle8", 1}}, 9,
       {5, 2, 4, 3}, "puzzle9", false},
      {"zoom9 with it", {{"puzzlein2", 1}}, 9, {5, 2, 4, 3}, "puzzle9", true},
      {"zoom20 after the Book", {{"puzzlein4", 1}}, 20, {4, 2, 3, 5, 6}, "puzzle20", true},
      {"zoom23 before its Clue", {}, 23, {4, 3, 1, 2}, "puzzle23", false},
      {"zoom23 after", {{"puzzlein5", 1}}, 23, {4, 3, 1, 2}, "puzzle23", true},
      {"zoom24 before its Clue's window", {}, 24, {3, 6}, "puzzle24", false},
      {"zoom24 after", {{"puzzlein6", 1}}, 24, {3, 6}, "puzzle24", true},
      {"zoom25 shares zoom20's answer behind its own Book", {{"puzzlein4", 1}}, 25, {4, 2, 3, 5, 6}, "puzzle25",
       false},
      {"zoom25 after its Book", {{"puzzlein7", 1}}, 25, {4, 2, 3, 5, 6}, "puzzle25", true},
      {"zoom29 before the Screwdriver", {}, 29, {3, 1, 4, 2}, "puzzle29", false},
      {"zoom29 after", {{"i28_hit", 1}}, 29, {3, 1, 4, 2}, "puzzle29", true},
      {"zoom31 with zoom30 never seen", {}, 31, {4, 2, 4, 2, 2, 4, 4, 2}, "puzzle31", false},
      {"zoom31 after zoom30", {{"puzzle30", 1}}, 31, {4, 2, 4, 2, 2, 4, 4, 2}, "puzzle31", true},
      {"zoom18 with zoom16 seen only", {{"puzzle16", 1}}, 18, {2, 7, 8, 6, 5}, "puzzle18", false},
      {"zoom18 with the Clue paper tapped only", {{"puzzlein3", 1}}, 18, {2, 7, 8, 6, 5}, "puzzle18", false},
      {"zoom18 with both", {{"puzzle16", 1}, {"puzzlein3", 1}}, 18, {2, 7, 8, 6, 5}, "puzzle18", true},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    Object o = savedProgress({}, ("zoom" + std::to_string(c.view)).c_str());
    for (auto [k, v] : c.fields) o[k] = Value(v);
    resume(o);
    // The view's label comes before the lock is worked, and the flag is read last, after the whole
    // answer has been set.
    play(labelIs("zoom" + std::to_string(c.view)) + openLock(c.view, c.answer) + fieldIs(c.flag, c.opens ? 1 : 0));
    // The lock's picture must agree with the flag: frame 2 is open, frame 1 shut.
    EXPECT_EQ(gameMc.find("lock1").currentFrame(), c.opens ? 2 : 1);
  }
  // A wrong setting with every clue seen does nothing either.
  resume(savedProgress({{"puzzle1", 1}}, "zoom2"));
  // One off in the last place only, 5 for 4, so a lock that ignored its last setting would be
  // caught here.
  play(openLock(2, {3, 2, 1, 5}) + fieldIs("puzzle2", 0));
}

TEST_F(Level13, PuzzleHintsShowOnceTheirCluesAreSeen) {
  // zoom18 is listed with the joint flag puzzle45 and not with the two clues behind it, because
  // the hint is tested before that flag forms and would still be hidden on the first showing.
  const std::vector<std::pair<int, const char*>> views = {
      {2, "puzzle1"},    {7, "puzzlein1"},  {9, "puzzlein2"},  {13, "i13_hit"}, {18, "puzzle45"}, {20, "puzzlein4"},
      {23, "puzzlein5"}, {24, "puzzlein6"}, {25, "puzzlein7"}, {27, "puzzlein8"}, {29, "i28_hit"}, {31, "puzzle30"}};
  for (const auto& [n, flag] : views) {
    SCOPED_TRACE(n);
    const std::string at = "zoom" + std::to_string(n);
    // Each view is resumed twice, first with no clue and then with its one flag, so the flag is
    // the sole difference between the hidden and the visible hint.
    resume(savedProgress({}, at.c_str()));
    play("expect hidden level/hint_btn\n");
    resume(savedProgress({{flag, 1}}, at.c_str()));
    // The button is a toggle: the first tap shows the hint on frame 2 and the second puts it back
    // to frame 1.
    play("expect visible level/hint_btn\ntap level/hint_btn\n" + frame("hint_btn", 2) + "tap level/hint_btn\n" +
         frame("hint_btn", 1));
  }
}

// The joint clue of zoom18 forms on the showing of its clip (the view's or
// main4's copy); the hint, tested before, shows from the next showing on.
TEST_F(Level13, TheJointClueFormsOnTheShowingAndItsHintShowsOnTheNext) {
  // puzzle16 is saved and item 18 is in the bag, so the tap in its window supplies the missing
  // half, puzzlein3. Closing the window shows zoom18 again, and that showing sets puzzle45.
  resume(savedProgress({{"puzzle16", 1}}, "zoom18", {18}));
  play(window(18, "tap level/in3_mc\n") + labelIs("zoom18") + fieldIs("puzzle45", 1) +
       "expect hidden level/hint_btn\n" + back + fieldIs("puzzle18", 0) + zoom(18) + "expect visible level/hint_btn\n" +
       openLock(18, {2, 7, 8, 6, 5}) + fieldIs("puzzle18", 1));
  // On the way through main4, its copy forms it.
  resume(savedProgress({{"puzzle16", 1}, {"puzzlein3", 1}}, "main4"));
  // No tap and no visit to zoom18 is needed, since both halves are already saved.
  play(fieldIs("puzzle45", 1));
}

// The buttons want 2, 4, 3, 1. loadMc1 shows how far the player has got: frame 1 at rest, then 2,
// 4, 6 and 8 after each right press.
TEST_F(Level13, TheButtonsOfZoom13) {
  // Without the Cloth used at zoom12: no hint, and the buttons ignore presses.
  resume(savedProgress({}, "zoom13"));
  play("expect hidden level/hint_btn\n" + press(13, {2, 4, 3, 1}) + frame("loadMc1", 1) + fieldIs("puzzle13", 0));
  EXPECT_EQ(gameMc.find("zm13_mc/q2").currentFrame(), 1);
  // 2, 4, 2: the third press starts again; 4, 3, 1 then is no solution.
  resume(savedProgress({{"i13_hit", 1}}, "zoom13"));
  // The wrong third press, 2, clears the count and is not taken as the first press of a new try:
  // the meter goes to 1, not 2. That is why 4, 3, 1 after it leaves the meter at 1.
  play(press(13, {2}) + frame("loadMc1", 2) + press(13, {4}) + frame("loadMc1", 4) + press(13, {2}) +
       frame("loadMc1", 1) + press(13, {4, 3, 1}) + frame("loadMc1", 1) + fieldIs("puzzle13", 0));
  // Stops one press short, at frame 6, so that the last press can be made by hand and watched
  // before the clock moves.
  play(press(13, {2}) + frame("loadMc1", 2) + press(13, {4}) + frame("loadMc1", 4) + press(13, {3}) +
       frame("loadMc1", 6));
  // The last press: the flag at once, input off, the clip plays 300 ms later.
  platform::Part last = gameMc.find("zm13_mc/q1");
  platform::Stage::dispatch(last, platform::EventType::Press, last.centreOnStage());
  // The flag is saved before the clip plays, so a game left during the wait or the clip counts as
  // solved when it is resumed.
  EXPECT_EQ(field("puzzle13"), 1);
  EXPECT_EQ(gameMc.find("loadMc1").currentFrame(), 8);
  // Input has to be off through the wait, or the player could press on or leave before the clip
  // has run.
  EXPECT_TRUE(level->inputLocked());
  p.frames().advance(250);
  // 250 ms is still inside the 300 ms wait, so the clip must not have moved past frame 2.
  EXPECT_LE(gameMc.find("zm13_mc").currentFrame(), 2);
  // By now the wait and the clip are over and input is back. Taking item 14 raises the flag from
  // 1, solved, to 2, emptied.
  play("wait 1000\n" + take(13, 14) + fieldIs("puzzle13", 2));
  // A game continued at zoom13 once solved shows it done.
  resume(savedProgress({{"i13_hit", 1}, {"puzzle13", 1}}, "zoom13"));
  // Both clips stand on their last frame without any time having passed, so the solved state is
  // set and not played again.
  EXPECT_EQ(gameMc.find("zm13_mc").currentFrame(), gameMc.find("zm13_mc").totalFrames());
  EXPECT_EQ(gameMc.find("loadMc1").currentFrame(), gameMc.find("loadMc1").totalFrames());
  play("expect visible level/zm13_mc/obj14\n");
}

// The two presses overlap on purpose. With one timer shared by all the buttons, the press of q4
// would put off or cut short the return of q2.
TEST_F(Level13, EachButtonReturnsAHundredMillisecondsAfterItsOwnPress) {
  resume(savedProgress({{"i13_hit", 1}}, "zoom13"));
  platform::Part q2 = gameMc.find("zm13_mc/q2"), q4 = gameMc.find("zm13_mc/q4");
  platform::Stage::dispatch(q2, platform::EventType::Press, q2.centreOnStage());
  p.frames().advance(60);
  platform::Stage::dispatch(q4, platform::EventType::Press, q4.centreOnStage());
  EXPECT_EQ(q2.currentFrame(), 2);
  EXPECT_EQ(q4.currentFrame(), 2);
  // The clock is now 140 ms after the press of q2, past its 100, but just 80 ms after that of q4,
  // which has to stay down.
  p.frames().advance(80);
  EXPECT_EQ(q2.currentFrame(), 1);
  EXPECT_EQ(q4.currentFrame(), 2);
  // 200 ms after the first press and 140 after the second, so q4 is up as well.
  p.frames().advance(60);
  EXPECT_EQ(q4.currentFrame(), 1);
}

TEST_F(Level13, TheTwelveSwitchesOfZoom27) {
  // Each switch from 1 to 12 comes once, and the meter rises by two frames a press, from 2 to 24.
  const std::vector<int> order{1, 2, 7, 3, 4, 8, 12, 11, 6, 5, 9, 10};
  resume(savedProgress({{"puzzlein8", 1}}, "zoom27", {27}));
  std::string s;
  // The first eleven presses only, which bring the meter to frame 22. The bound is written i + 1 <
  // size so that nothing is subtracted from an unsigned size.
  for (size_t i = 0; i + 1 < order.size(); ++i) s += press(27, {order[i]}) + frame("loadMc1", 2 * (i + 1));
  // The twelfth press should be 10. Pressing 9 a second time loses all eleven steps, and the flag
  // stays 0.
  play(s + press(27, {9}) + frame("loadMc1", 1) + fieldIs("puzzle27", 0));
  s.clear();
  // The second run starts in the same view without leaving it, which works only if the mistake
  // cleared the count along with the meter.
  for (size_t i = 0; i < order.size(); ++i) s += press(27, {order[i]}) + frame("loadMc1", 2 * (i + 1));
  // Solving uses up item 27, which leaves the bag before item 28 is taken from the clip.
  play(s + fieldIs("puzzle27", 1) + "wait 1000\n" + "expect hidden inv/27\n" + take(27, 28) +
       fieldIs("puzzle27", 2));
}

// Drops that miss: the wrong item, the wrong stage, the wrong place.
TEST_F(Level13, DropsOnlyTakeTheirItemOnTheirTargetAtItsFrame) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, std::int64_t>> fields;
    // Either a view to resume at or an inner window, told apart by the prefix "iner".
    const char* at;
    // What the bag holds, in slot order. The item dropped must be among them.
    std::vector<int> items;
    int item;
    const char* target;
  };
  // In the Rope's row i32_hit is already saved, so startin puts in9_mc on its last frame. The Rope
  // is the right item on the right clip there, and it is the frame that turns it away.
  const std::vector<Case> cases = {
      {"the first Key on the Case, whose key is the second", {}, "zoom19", {11, 19}, 11, "zm19_mc"},
      {"the second Magnet before the Crowbar", {}, "zoom34", {33, 38}, 38, "zm34_mc"},
      {"a Pumpkin on the Skull", {}, "zoom6", {1, 4}, 1, "zm6_mc"},
      {"the Key beside the door", {}, "zoom38", {37}, 37, "downbtn"},
      {"the Rope on the Magnet's window once it has played", {{"i32_hit", 1}}, "iner9", {32}, 32, "in9_mc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // rfind with position 0 can match only at the very start, which makes it a test for the
    // prefix.
    const bool window = std::string(c.at).rfind("iner", 0) == 0;
    Object o = savedProgress({}, window ? "main1" : c.at, c.items);
    for (auto [k, v] : c.fields) o[k] = Value(v);
    resume(o);
    // A window is shown over main1 after the resume and is not itself the place resumed at.
    if (window) show(c.at);
    const std::string hitFlag = std::string("i").append(std::to_string(c.item)) + "_hit";
    // Compared with its earlier value and not with 0, since in the Rope's row the flag is 1 from
    // the start.
    const std::int64_t before = field(hitFlag);
    const auto texts = levels_test::screenTexts(*p.display().root().raw());
    play(drop(c.item, c.target) + "expect visible inv/" + std::to_string(c.item) + "\n" +
         "expect field inputLocked false\n");
    EXPECT_EQ(field(hitFlag), before);
    // A used item makes the later ones move up and frees the last slot, so every slot still filled
    // means that nothing was used.
    for (int k = 1; k <= static_cast<int>(c.items.size()); ++k) EXPECT_TRUE(level->placed(k)) << "slot " << k;
    EXPECT_EQ(levels_test::screenTexts(*p.display().root().raw()), texts) << "nothing is said";
  }
}

TEST_F(Level13, SlotFillsPlayOnlyWithTheirLastPiece) {
  // The pieces are dropped out of bag order, 16, 9 and 21, and fill places 2, 1 and 4. Place 3 is
  // left for 17, so the clip has to stay on frame 1 with input on.
  resume(savedProgress({}, "zoom21", {9, 16, 17, 21}));
  play(drop(16, "zm21_mc") + drop(9, "zm21_mc") + drop(21, "zm21_mc") + "expect field inputLocked false\n" +
       "expect visible level/zm21_mc/i1\nexpect visible level/zm21_mc/i2\nexpect hidden level/zm21_mc/i3\n" +
       "expect visible level/zm21_mc/i4\n" + frame("zm21_mc", 1) + fieldIs("puzzle21", 0));
  // The inventory closed up toward slot 1 after each use.
  EXPECT_EQ(level->slot(1).currentFrame(), 17);
  // A slot's frame is the number of the item in it. Three of four items are used, so 17 has moved
  // from slot 3 to slot 1 and slot 2 is empty.
  EXPECT_FALSE(level->placed(2));
  // The last piece sets the flag, plays the clip and leads on to the board's window, zoom61,
  // without another tap.
  play(drop(17, "zm21_mc") + fieldIs("puzzle21", 1) + labelIs("zoom61"));
}

TEST_F(Level13, ThePlanksTakeTheCrowbarThenTheMagnet) {
  // The band asks for the item the next stage wants, each in turn.
  auto band = [&] { return gameMc.find("screenTitle").text(); };
  // The Magnet lies in the bag before the Crowbar, so the text can only follow the stage of the
  // planks and not the order of the slots.
  resume(savedProgress({}, "zoom34", {38, 33}));
  EXPECT_EQ(band(), "Use the Crowbar here: drag it from your bag");
  // Frame 51 is a stop between the two stages, where input must be free again for the second drop.
  play(drop(33, "zm34_mc") + frame("zm34_mc", 51) + "expect field inputLocked false\n");
  EXPECT_EQ(band(), "Use the Magnet here: drag it from your bag");
  // Both the scene's copy and the view shown anew have to stand at 51, so the stage comes from the
  // saved progress and not from where the clip was left.
  play(back + "expect frame level/zm34_mc 51\n" + zoom(34) + frame("zm34_mc", 51));
  EXPECT_EQ(band(), "Use the Magnet here: drag it from your bag") << "seen again";
  play(drop(38, "zm34_mc"));
  // Read from the clip and not written as a number, and used again below for the scene's copy.
  const int last = gameMc.find("zm34_mc").totalFrames();
  play(frame("zm34_mc", last));
  EXPECT_EQ(band(), "Tap a thing to take it") << "what the planks hid is still to take";
  play(take(34, 34) + fieldIs("puzzle34", 1));
  EXPECT_EQ(band(), "Done here: nothing more to use");
  // With item 34 taken, the copy keeps the finished picture while the hotspot over it goes.
  play(back + frame("zm34_mc", last) + "expect hidden level/zoom34\n");
  // The hotspot is hidden and cannot be tapped, so the view is shown directly.
  show("zoom34");
  play("expect hidden level/zm34_mc/obj34\n");
  // The scene's copy shows each stage, and the spot names the item it wants
  // next, and no more once both are in.
  struct Stage {
    std::vector<std::pair<const char*, std::int64_t>> fields;
    int copyFrame;
    int spotFrame;
  };
  // Nothing is played here: each stage is resumed from its flags alone. The spot's frame counts
  // the stages, 1 for the Crowbar, 2 for the Magnet and 3 for neither.
  for (const Stage& st : std::vector<Stage>{{{}, 1, 1}, {{{"i33_hit", 1}}, 51, 2}, {{{"i33_hit", 1}, {"i38_hit", 1}}, last, 3}}) {
    Object o = savedProgress({}, "main3");
    for (auto [k, v] : st.fields) o[k] = Value(v);
    resume(o);
    play(frame("zm34_mc", st.copyFrame) + "expect field inputLocked false\n");
    EXPECT_EQ(gameMc.find("zoom34").currentFrame(), st.spotFrame) << "stage frame " << st.copyFrame;
  }
}

TEST_F(Level13, ThePiecesWindowNeedsAllFourSymbolsAtItsOpening) {
  // puzzle8 is absent, so innerHandler finds three pieces of four: it shows i1 to i3, hides i4 and
  // leaves puzzlein2 alone. puzzle3 and puzzle7 count from 2 and the other two from 1.
  resume(savedProgress({{"puzzle40", 1}, {"puzzle3", 2}, {"puzzle7", 2}}, "main1", {2, 3, 7}));
  play(window(2, "expect visible level/in2_mc/i1\nexpect visible level/in2_mc/i2\nexpect visible level/in2_mc/i3\n"
                 "expect hidden level/in2_mc/i4\n") +
       fieldIs("puzzlein2", 0));
  // Holding the fourth does nothing until the window is opened again.
  resume(savedProgress({{"puzzle40", 1}, {"puzzle3", 2}, {"puzzle7", 2}, {"puzzle8", 1}}, "main1", {2, 3, 7, 8}));
  // The flag is still 0 right after the resume, because innerHandler sets it at an opening. Item 8
  // opens the same window as item 2 did above.
  play(fieldIs("puzzlein2", 0) + window(8, "expect visible level/in2_mc/i4\n") + fieldIs("puzzlein2", 1));
}

TEST_F(Level13, TapWindowsOpenOnceAndStayOpen) {
  // Pairs of bag item and window number: item 6 opens in1_mc, whose tap sets puzzlein1.
  for (auto [item, k] : {std::pair{6, 1}, {18, 3}, {20, 4}, {23, 5}, {25, 7}}) {
    SCOPED_TRACE(k);
    const std::string clip = "in" + std::to_string(k) + "_mc", flag = "puzzlein" + std::to_string(k);
    resume(savedProgress({}, "main1", {item}));
    // Closed before its tap: the flag stays 0 and the tap is armed again.
    play(window(item) + fieldIs(flag, 0) + window(item, "tap level/" + clip + "\n") + fieldIs(flag, 1));
    play("press inv/" + std::to_string(item) + "\nrelease level/closeBtn\n");
    // Once the flag is set the window opens with its clip on the last frame, so the clue can be
    // read again without a tap.
    EXPECT_EQ(gameMc.find(clip).currentFrame(), gameMc.find(clip).totalFrames());
    // The tap's listener must not be added again, or another tap could start the finished clip
    // once more.
    EXPECT_FALSE(gameMc.find(clip).hasListener(platform::EventType::Click, "Tapclip_clk_fun"));
    play("expect field inputLocked false\ntap level/closeBtn\n" + labelIs("main1"));
  }
  // The clue windows set their flags on sight.
  resume(savedProgress({}, "main1", {24, 27}));
  // Items 24 and 27 open windows 6 and 8. No tap is passed to window() here, and the flags are set
  // all the same.
  play(window(24) + fieldIs("puzzlein6", 1) + window(27) + fieldIs("puzzlein8", 1));
}

TEST_F(Level13, TheMagnetsWindowMakesTheSecondMagnet) {
  resume(savedProgress({{"puzzle42", 1}, {"puzzle32", 1}}, "zoom31", {31, 32}));
  // The new Magnet is left lying in the window on purpose. Closing it returns to zoom31, where the
  // window was opened, and item 31 stays in the bag until the new one is taken.
  play("press inv/31\nrelease level/closeBtn\n" + labelIs("iner9") + frame("in9_mc", 1) + drop(32, "in9_mc") +
       "expect visible level/in9_mc/obj38\ntap level/closeBtn\n" + labelIs("zoom31") + "expect visible inv/31\n");
  // Opened again before the new Magnet is taken: offered again.
  play("press inv/31\nrelease level/closeBtn\n");
  // i32_hit is saved by now, so startin jumps to the last frame, and stopin offers obj38 again
  // because puzzlein9 is still 0.
  EXPECT_EQ(gameMc.find("in9_mc").currentFrame(), gameMc.find("in9_mc").totalFrames());
  // Taking the Magnet sets puzzlein9, and item 31 goes from the bag when the window closes.
  play("tap level/in9_mc/obj38\n" + fieldIs("puzzlein9", 1) + "expect visible inv/38\ntap level/closeBtn\n" +
       "expect hidden inv/31\n");
  // Items 31 and 32 are both gone, so 38 has moved up to the first slot.
  EXPECT_EQ(level->slot(1).currentFrame(), 38);
  // Shown again later, the window keeps the Magnet it gave hidden.
  show("iner9");
  // With puzzlein9 set, stopin hides obj38 and does not arm it, so a second Magnet cannot be
  // taken.
  play("expect hidden level/in9_mc/obj38\n");
}

TEST_F(Level13, UsedUpItemsLeaveOnLeavingAndAtTheStart) {
  // The four Symbols go as the player leaves zoom9 with its lock open.
  resume(savedProgress({{"puzzlein2", 1}, {"puzzle40", 1}, {"puzzle3", 2}, {"puzzle7", 2}, {"puzzle8", 1}}, "zoom9",
                       {2, 3, 7, 8, 1}));
  // Opening the lock does not yet empty the bag: item 2 is still there in the view and goes with
  // the step back to the scene.
  play(openLock(9, {5, 2, 4, 3}) + "expect visible inv/2\n" + back + "expect hidden inv/2\nexpect hidden inv/8\n");
  // Item 1 was in the fifth slot and moves to the first once the four before it are gone.
  EXPECT_EQ(level->slot(1).currentFrame(), 1);
  EXPECT_FALSE(level->placed(2));
  // A save that still holds them loses them at the start.
  resume(savedProgress({{"puzzle9", 1}, {"puzzlein9", 1}}, "main1", {31, 2, 9, 3, 7, 8, 38}));
  // puzzle9 takes out 2, 3, 7 and 8, and puzzlein9 takes out 31. What is left, 9 and 38, closes up
  // in its old order.
  EXPECT_EQ(level->slot(1).currentFrame(), 9);
  EXPECT_EQ(level->slot(2).currentFrame(), 38);
  EXPECT_FALSE(level->placed(3));
  // Held items the rule does not name stay on every leaving.
  play(zoom(1) + back + "expect visible inv/9\nexpect visible inv/38\n");
}

TEST_F(Level13, AnInnerWindowLeftResumesWhereItWasOpened) {
  resume(savedProgress({}, "zoom7", {6}));
  play("press inv/6\nrelease level/closeBtn\n" + labelIs("iner1"));
  enter();
  // The game continues at zoom7, the view under the window, and not at iner1. The step back then
  // leads to main1 as usual.
  play("tap level/btnContinue\n" + labelIs("zoom7") + "expect visible inv/6\n" + back + labelIs("main1"));
}

TEST_F(Level13, APressOnAnInspectItemInsideAWindowOnlyHidesTheHudParts) {
  resume(savedProgress({}, "main1", {6, 18}));
  play("press inv/6\nrelease level/closeBtn\n" + labelIs("iner1"));
  // Turned on by hand, so that the press has something to hide.
  level->mcGamePlayUI.find("bar").setVisible(true);
  play("press inv/18\n" + labelIs("iner1"));
  // The press does this much and no more: the window stays, no drag starts, and the release below
  // neither opens the window of item 18 nor uses the item up.
  EXPECT_FALSE(level->mcGamePlayUI.find("bar").visible());
  EXPECT_TRUE(level->clicked);
  EXPECT_FALSE(p.display().dragging()) << "no drag";
  play("release level/closeBtn\nexpect visible inv/18\n" + labelIs("iner1"));
}

TEST_F(Level13, MiniGameEntriesOpenTheirWindowsFromTheirViewsOnly) {
  // The scene's copies of the entries wait on frame 3.
  resume(savedProgress({{"puzzle21", 1}, {"puzzle37", 1}}, "main1"));
  // Both boards are still unsolved, so going back from either leads to main1, and the entry can be
  // used again.
  play(labelIs("main1") + frame("zm21_mc", 3) + frame("zm37_mc", 3) + zoom(21) + labelIs("zoom61") + back +
       labelIs("main1") + zoom(37) + labelIs("zoom62") + back + zoom(21) + labelIs("zoom61"));
  // Skipped: back in the view, which plays on and hands out its item.
  play("tap level/skip_btn\n" + labelIs("zoom21") + fieldIs("puzzle61", 1) + fieldIs("puzzle50", 1) +
       take(21, 22) + fieldIs("puzzle21", 2) + back + zoom(37) + "tap level/skip_btn\n" + labelIs("zoom37") +
       fieldIs("puzzle62", 1) + fieldIs("puzzle51", 1) + "wait 500\n" + take(37, 37));
  // Later entries show the end at once.
  resume(savedProgress({{"puzzle21", 1}, {"puzzle61", 1}, {"puzzle50", 1}}, "zoom21"));
  // puzzle50 records that the clip has already played on, so it stands at its end from the start.
  EXPECT_EQ(gameMc.find("zm21_mc").currentFrame(), gameMc.find("zm21_mc").totalFrames());
  // A scene's copy plays on too once the game is solved, and offers its item.
  resume(savedProgress({{"puzzle37", 1}, {"puzzle62", 1}}, "main1"));
  // Here puzzle62 is saved but puzzle51 is not: the board was solved and the clip never played on.
  // The copy on main1 does that itself, sets puzzle51 and gives out item 37.
  play("wait 500\n" + fieldIs("puzzle51", 1) + take(37, 37) + fieldIs("puzzle37", 2));
}

TEST_F(Level13, TheGapSlideWindow) {
  resume(savedProgress({{"puzzle21", 1}}, "zoom61"));
  play("expect hidden level/mcSkip\nexpect visible level/skip_btn\n" + frame("skip_btn", 1) +
       slide(9) + "expect field inputLocked false\n");  // the gap itself
  // The board is dealt by strt61 when the window is shown. Without it the steps below would have
  // nothing to work on, so the test stops here if it is missing.
  ASSERT_TRUE(level->gapSlide());
  // A ring tile slides into the centre: an inner glow of blur 6, input off for 0.5 s.
  platform::Part n6 = gameMc.find("puzz61/n6");
  // Dispatched by hand, because the glow and the input lock are gone again half a second later.
  platform::Stage::dispatch(n6, platform::EventType::Click, n6.centreOnStage());
  // Has to stop the test on failure, since the next lines read filters[0].
  ASSERT_EQ(n6.filterCount(), 1u);
  EXPECT_TRUE(n6.raw()->filters[0].inner);
  EXPECT_EQ(n6.raw()->filters[0].blurX, 6);
  EXPECT_TRUE(level->inputLocked());
  // 450 ms is just inside the half second and the 100 ms after it just outside, which pins the end
  // of the lock between 450 and 550 ms.
  p.frames().advance(450);
  EXPECT_TRUE(level->inputLocked());
  p.frames().advance(100);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(n6.filterCount(), 0u);
  // The cells stay put and a slide exchanges their frames, with frame 9 as the gap. n6 gave its 1
  // to the centre and became the gap. n8 is not next to it and keeps its 8, while n5 is, and hands
  // its 7 to n6.
  play(frame("puzz61/n9", 1) + frame("puzz61/n6", 9) +
       slide(8) + frame("puzz61/n8", 8) + frame("puzz61/n6", 9) +  // two along the ring: no
       slide(5) + frame("puzz61/n6", 7) + "tap level/reset_btn\n");
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(gameMc.find("puzz61/n" + std::to_string(n)).currentFrame(),
                                         levels::Vgamecontainer13::gapSlideTables().start[n]);
  // Solved by play: the window is left with input off, until zoom21's clip ends.
  play(gapSlideByPlay() + labelIs("zoom21") + fieldIs("puzzle61", 1) + fieldIs("puzzle50", 1));
  // The same window with the board already solved: there is nothing to skip, reset or hint at.
  resume(savedProgress({{"puzzle21", 2}, {"puzzle61", 1}, {"puzzle50", 1}}, "zoom61"));
  play("expect hidden level/skip_btn\nexpect hidden level/reset_btn\nexpect hidden level/hint_btn\n");
  // strt61 would have made a board, so the null shows that it did not run, and that the board from
  // earlier in this test was not carried over.
  EXPECT_EQ(level->gapSlide(), nullptr) << "not dealt";
}

// Cells 1 to 3 are arm 1, with 3 next to the hub, and 13 to 15 are the hub. A ball goes as deep as
// it can, so 3, 2 and 1, moved in that order, end up in cells 15, 14 and 13. A ball behind another
// cannot move, and neither can one on an arm the hub does not face, such as cell 4.
TEST_F(Level13, TheHubSortWindow) {
  resume(savedProgress({{"puzzle37", 1}}, "zoom62"));
  ASSERT_TRUE(level->hubSort());
  EXPECT_EQ(gameMc.find("puzz62/cir").rotation(), -90) << "the art's hub faces arm 1";
  EXPECT_EQ(level->hubSort()->facing(), 1);
  // n1 and n2 wait behind n3; then they follow it into the hub.
  play(hubAction(1) + hubAction(2) + frame("puzz62/n1", 1) + frame("puzz62/n2", 2) + hubAction(3) + hubAction(2) +
       hubAction(1) + frame("puzz62/cir/n15", 3) + frame("puzz62/cir/n14", 2) + frame("puzz62/cir/n13", 1) +
       hubAction(4) + frame("puzz62/n4", 4) + "expect field inputLocked false\n");
  // A turn holds input for 0.8 s and faces arm 2.
  platform::Part ball = gameMc.find("puzz62/cir/ball");
  // Dispatched by hand, so that the lock can be looked at in the middle of the turn.
  platform::Stage::dispatch(ball, platform::EventType::Click, ball.centreOnStage());
  EXPECT_TRUE(level->inputLocked());
  // 750 ms and then 850 ms lie on either side of the 0.8 s that a turn takes.
  p.frames().advance(750);
  EXPECT_TRUE(level->inputLocked());
  p.frames().advance(100);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_EQ(level->hubSort()->facing(), 2);
  // A full hub and a full arm: nothing moves either way.
  play(hubAction(4) + frame("puzz62/n4", 4) + hubAction(13) + frame("puzz62/cir/n13", 1) + "tap level/reset_btn\n");
  // All fifteen cells, arms and hub alike, return to the start table, which is indexed from 1.
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(level->hubSort()->cell(n).currentFrame(),
                                          levels::Vgamecontainer13::hubSortTables().start[n]) << n;
  // One turn is a quarter circle, from -90 with arm 1 faced to 0 with arm 2, and the reset does
  // not take it back.
  EXPECT_EQ(gameMc.find("puzz62/cir").rotation(), 0) << "the reset keeps the hub's angle";
  // Left and entered again: a new hub at the art's angle.
  play(back + zoom(37) + labelIs("zoom62"));
  // Entering the window anew does take the turn back, unlike the reset: the angle goes from 0 to
  // -90.
  EXPECT_EQ(level->hubSort()->facing(), 1);
  EXPECT_EQ(gameMc.find("puzz62/cir").rotation(), -90);
}

TEST_F(Level13, TheHubSortSolvedByPlayReturnsToZoom37) {
  resume(savedProgress({{"puzzle37", 1}}, "zoom62"));
  // Input is free as soon as zoom37 is back, while its clip needs a little longer to play on, set
  // puzzle51 and offer item 37.
  play(hubSortByPlay() + labelIs("zoom37") + fieldIs("puzzle62", 1) + "expect field inputLocked false\nwait 500\n" +
       fieldIs("puzzle51", 1) + take(37, 37));
}

TEST_F(Level13, TheKeyOnTheDoorEndsTheLevelASecondAfterItOpens) {
  resume(savedProgress({}, "zoom38", {37}));
  // Dropped by hand: the runner would wait the end out.
  play("press inv/37\n");
  platform::Part key = level->slot(1), door = gameMc.find("zm38_mc");
  // Asked for in the space of the key's own parent, as setPosition works in that space; bounds
  // taken in another one could put the key beside the door.
  const platform::Rect at = door.bounds(key.parent());
  key.setPosition(at.x, at.y);
  platform::Event up;
  // The event carries nothing but its defaults. What makes this a drop on the door is the position
  // given to the key above.
  level->upFun(up);
  // Saved at the drop, before the door has opened, which is what lets a game left at this moment
  // end when it is resumed.
  EXPECT_EQ(field("i37_hit"), 1);
  EXPECT_TRUE(level->inputLocked());
  // The end is counted from the last frame of the door's clip, where viewClipDone calls
  // levelEnd(1000), and not from the drop. At 900 ms the clip is done and that second is still
  // running.
  p.frames().advance(900);
  EXPECT_EQ(door.currentFrame(), door.totalFrames()) << "the door is open";
  EXPECT_EQ(gameMc.currentLabel(), "zoom38") << "and the level waits a second";
  EXPECT_TRUE(level->inputLocked());
  p.frames().advance(300);
  // 1200 ms after the drop the second is over, which holds as long as the door's clip takes no
  // more than 200 ms.
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 1);
}

// A game saved while the door opened, continued at zoom38 or at its scene,
// ends again.
TEST_F(Level13, AStoredKeyEndsTheLevelFromTheViewOrTheScene) {
  for (const char* at : {"zoom38", "main2"}) {
    SCOPED_TRACE(at);
    resume(savedProgress({{"i37_hit", 1}}, at));
    play(labelIs("cong"));
    EXPECT_EQ(host.completions, 1);
    // The host is kept from one resume to the next, so its count is cleared or the second round
    // would read 2.
    host.completions = 0;
  }
}

// Copies of view clips on one scene are armed together: each pick-up keeps
// its own item, flag and value.
TEST_F(Level13, EachSceneCopyHandsOutItsOwnItem) {
  // Four clips on main1 have something to give at once. puzzle19 starts at 0 and ends at 1, while
  // the other three go from 1 to 2, so a flag or value taken from a neighbour would show.
  resume(savedProgress({{"puzzle7", 1}, {"puzzle20", 1}, {"puzzle29", 1}, {"i19_hit", 1}}, "main1"));
  play("expect visible level/zm7_mc/obj7\nexpect visible level/zm20_mc/obj21\nexpect visible level/zm19_mc/obj20\n" +
       take(20, 21) + fieldIs("puzzle20", 2) + fieldIs("puzzle7", 1) + fieldIs("puzzle19", 0) + take(19, 20) +
       fieldIs("puzzle19", 1) + fieldIs("puzzle29", 1) + take(7, 7) + fieldIs("puzzle7", 2) + take(29, 29) +
       fieldIs("puzzle29", 2) + "expect visible inv/21\nexpect visible inv/20\nexpect visible inv/7\n" +
       "expect visible inv/29\n");
  // Two items of one copy: each its own flag.
  resume(savedProgress({{"puzzle2", 1}}, "main3"));
  // Item 2 sets puzzle40 and leaves puzzle2 at 1, and item 1 then raises puzzle2 to 2. The scene
  // is left and shown again before its hotspot is checked.
  play(take(2, 2) + fieldIs("puzzle40", 1) + fieldIs("puzzle2", 1) + take(2, 1) + fieldIs("puzzle2", 2) +
       scene(1) + scene(3) + "expect hidden level/zoom2\n");
}

// Level 13's package with main3's copy of zoom2's clip lacking the Symbol.
std::shared_ptr<platform::SymbolLibrary> copyWithoutSymbol() {
  auto pkg = level_art::buildLevelPackage(13, testing_support::sourceRoot() / "assets/level13");
  EXPECT_TRUE(pkg.contents);
  art::SourceDoc doc = pkg.source;
  // The symbol is copied under a new name because the view uses zm2_mc as well; erasing the part
  // there would take the Symbol from both.
  doc["symbols"]["zm2_copy"] = doc["symbols"]["zm2_mc"];
  doc["symbols"]["zm2_copy"]["parts"].erase("obj2");
  // Points main3's part at the copy. The part keeps its name zm2_mc, so paths and rules find it as
  // before.
  doc["symbols"]["gameMc"]["screens"]["main3"]["parts"]["zm2_mc"]["symbol"] = "zm2_copy";
  auto out = art::compileSourceDoc(doc, {});
  EXPECT_TRUE(out.contents) << (out.errors.empty() ? "" : out.errors.front());
  // EXPECT_TRUE does not end the function, and the contents are read just below.
  if (!out.contents) return nullptr;
  auto bytes = art::writePackage(*out.contents);
  return art::loadPackage(std::span<const std::uint8_t>(*bytes)).library;
}

class Level13CopyWithoutAPart : public Level13 {
 protected:
  Level13CopyWithoutAPart() : Level13(copyWithoutSymbol()) {}
};

// A part the copy lacks is passed over; what it holds is armed as usual.
TEST_F(Level13CopyWithoutAPart, IsPassedOver) {
  resume(savedProgress({{"puzzle2", 1}}, "main3"));
  // Proves that the altered package is the one in use: find gives an empty part for obj2.
  EXPECT_FALSE(gameMc.find("zm2_mc/obj2"));
  // Item 1 is still handed out by the copy. The hotspot stays because puzzle40 is 0, and the view,
  // which has its own complete clip, then gives the Symbol.
  play(take(2, 1) + fieldIs("puzzle2", 2) + fieldIs("puzzle40", 0) + "expect visible level/zoom2\n" + zoom(2) +
       take(2, 2) + fieldIs("puzzle40", 1));
}

}  // namespace
