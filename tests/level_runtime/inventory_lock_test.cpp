// Inventory, pick-ups, symbol locks, tap-to-open, sequences and the input
// lock, through the stand-in level.
#include "level_runtime/inventory.h"
#include "tests/level_runtime/standin_fixture.h"

namespace {

using level_runtime::SlotState;
using platform::List;
using platform::Object;
using testing_support::StandinFixture;

// ---- Compaction, on plain slot states. Letters are items; lower case is an
// item hidden while its inner window is open; "." is a free slot.
std::vector<SlotState> slotsOf(const std::string& row) {
  std::vector<SlotState> s;
  for (char c : row) {
    SlotState st;
    st.placed = c != '.';
    st.visible = c != '.' && std::isupper(static_cast<unsigned char>(c));
    st.frame = c == '.' ? 1 : std::toupper(static_cast<unsigned char>(c)) - 'A' + 1;
    st.strName = c == '.' ? "" : std::string(1, static_cast<char>(std::toupper(c)));
    s.push_back(st);
  }
  return s;
}
std::string rowOf(const std::vector<SlotState>& s) {
  std::string out;
  for (const auto& st : s)
    out += !st.placed ? '.' : static_cast<char>(st.visible ? st.strName[0] : std::tolower(st.strName[0]));
  return out;
}

TEST(Compaction, Table) {
  struct Case {
    const char* before;  // after the used item's slot was freed
    const char* after;
    const char* lastobjBefore;
    const char* lastobjAfter;
  };
  const Case cases[] = {
      {"A.C..", "AC...", "", ""},                 // B used from A B C
      {"AB...", "AB...", "", ""},                 // the last item used: nothing moves
      {"A.c..", "Ac...", "i3", "i2"},             // C's window open: it moves hidden, lastobj follows
      {".cb..", "cb...", "i2", "i1"},             // C's window open, B hidden mid-use behind it: lastobj stays C's
      {"A.c..", "Ac...", "", ""},                 // a tool hidden mid-use is no inspected slot
      {"A.c.e", "Ac..e", "i5", "i5"},             // a window open on a slot that stays
      {".BCD.", "BCD..", "", ""},                 // the first item used
      {"....", "....", "", ""},                   // empty
  };
  for (const Case& c : cases) {
    auto s = slotsOf(c.before);
    std::string lastobj = c.lastobjBefore;
    level_runtime::compactSlots(s, lastobj);
    EXPECT_EQ(rowOf(s), c.after) << c.before;
    EXPECT_EQ(lastobj, c.lastobjAfter) << c.before;
  }
  // All 34 held, slot 5 used: 6..34 move up one, 34 is freed.
  std::string full(34, 'A');
  for (int i = 0; i < 34; ++i) full[i] = static_cast<char>('A' + i % 26);
  std::string used = full;
  used[4] = '.';
  auto s = slotsOf(used);
  std::string lastobj;
  level_runtime::compactSlots(s, lastobj);
  EXPECT_EQ(rowOf(s), full.substr(0, 4) + full.substr(5) + ".");
}

// A save holding items 1..n in slots 1..n.
Object saveWithItems(int n) {
  Object o{{"saved", "saved"}, {"labelname", "main2"}};
  for (int k = 1; k <= n; ++k) o["inven" + std::to_string(k)] = List{true, true, 1 + k % 3, "i" + std::to_string(1 + k % 3)};
  return o;
}

using Inventory = StandinFixture;

TEST_F(Inventory, ResumeRestoresRecordsAndTreatsShortOnesAsFree) {
  Object o = saveWithItems(2);
  o["inven3"] = List{true, true};  // too short: a free slot
  writeSave(o);
  enter();
  play("tap level/btnContinue\n");
  EXPECT_TRUE(level->placed(1) && level->placed(2));
  EXPECT_FALSE(level->placed(3));
  EXPECT_FALSE(slot(3).visible());
  EXPECT_EQ(slot(3).currentFrame(), 1);
  EXPECT_EQ(slot(2).prop("strName").asText(), "i3");
  EXPECT_EQ(level->posXarray[5], slot(5).x());
}

TEST_F(Inventory, EachArmedPartFliesItsOwnItemOnce) {
  startNewGame();
  show("main2");
  platform::Part a = gameMc.find("objA"), b = gameMc.find("objB");
  level->object_takenfun(a, 1, "puzzle5", 0);
  level->object_takenfun(b, 3, "puzzle6", 0);  // same operation: must not take A's values
  level->object_takenfun2(a, 2, "puzzle7", 4);  // A armed again: only A's values change
  play("tap level/objA\n");
  EXPECT_EQ(slot(1).currentFrame(), 2);
  EXPECT_EQ(level->field("puzzle7"), 5);
  EXPECT_EQ(level->field("puzzle5"), 0);
  EXPECT_FALSE(a.visible());
  play("tap level/objB\n");
  EXPECT_EQ(slot(2).currentFrame(), 3);
  EXPECT_EQ(level->field("puzzle6"), 1);
  EXPECT_EQ(level->checkEmpyplace(), 3);
  EXPECT_FALSE(level->inputLocked());
  EXPECT_TRUE(saveFile()->empty());  // the new game's wipe; the pick-ups wait for a save
  EXPECT_EQ(level->sharedobj().data.at("inven2"), platform::Value(List{true, true, 3, "i3"}));
}

TEST_F(Inventory, APickUpWithEverySlotFullKeepsTheObjectAndTheInput) {
  writeSave(saveWithItems(34));
  enter();
  play("tap level/btnContinue\nexpect label level main2\n");
  platform::Part a = gameMc.find("objA");
  level->object_takenfun(a, 1, "puzzle5", 0);
  play("tap level/objA\nexpect visible level/objA\nexpect field inputLocked false\n");
  EXPECT_EQ(level->field("puzzle5"), 0);
  level->visiblefalse(2);  // room again: the same object still works
  play("tap level/objA\nexpect field puzzle5 1\n");
  EXPECT_EQ(slot(34).currentFrame(), 1);
  EXPECT_TRUE(level->placed(34));
}

TEST_F(Inventory, UsingUpAndGivingBackFindTheFirstSlotShowingTheItem) {
  writeSave(saveWithItems(3));  // items 2, 3, 1
  enter();
  play("tap level/btnContinue\n");
  level->visiblefalse(3);
  EXPECT_EQ(slot(2).currentFrame(), 1);
  EXPECT_FALSE(level->placed(3));
  EXPECT_TRUE(level->sharedobj().data.at("inven3").asList().empty());
  level->visiblefalse(3);  // no longer held: nothing changes
  EXPECT_TRUE(level->placed(2));
  // A tool kept for a second use: hidden and freed, then given back where it was.
  level->visiblefalse(1);
  EXPECT_FALSE(level->placed(2));
  level->visibletrue(1);
  EXPECT_TRUE(level->placed(2));
  EXPECT_TRUE(slot(2).visible());
}

// ---- Symbol lock, tap-to-open, sequences, input lock

using Locks = StandinFixture;

TEST_F(Locks, RightDialsNeedThePrerequisiteAndTheButtonOpensOnce) {
  startNewGame();
  play(
      "tap level/zoom2\n"
      "tap level/zm2_mc/q1\n"
      "tap level/zm2_mc/q2\n"
      "tap level/zm2_mc/q2\n"
      "tap level/lock1\n"
      "expect frame level/lock1 1\n"
      "expect field puzzle2 0\n");
  level->setField("puzzlein1", 1);
  play("tap level/lock1\nexpect frame level/lock1 2\nexpect field puzzle2 1\n");
  play("tap level/lock1\nexpect field puzzle2 1\n");
}

TEST_F(Locks, DialsCycleAndNeverRestOnTheirLastFrame) {
  startNewGame();
  show("zoom2");
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    play("tap level/zm2_mc/q1\n");
    seen.push_back(gameMc.find("zm2_mc/q1").currentFrame());
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
}

TEST_F(Locks, ASceneCopyWithoutCheckButtonTurnsButNeverOpens) {
  startNewGame();
  level->setField("puzzlein1", 1);
  // main1 shows a copy of zoom2's clip, armed by its start script, no lock1.
  play("tap level/zm2_mc/q1\ntap level/zm2_mc/q2\ntap level/zm2_mc/q2\n");
  EXPECT_EQ(gameMc.find("zm2_mc/q1").currentFrame(), 2);
  EXPECT_EQ(level->field("puzzle2"), 0);
  EXPECT_FALSE(level->inputLocked());
}

TEST_F(Locks, TapToOpenReactsOnce) {
  startNewGame();
  show("zoom4");
  platform::Part clip = gameMc.find("zm4_mc");
  level->Click_Movefun(clip, "puzzle9", "a1", "slide", 0);
  play("tap level/zm4_mc\n");
  EXPECT_EQ(level->field("puzzle9"), 1);
  level->enabletrue();
  play("tap level/zm4_mc\n");
  EXPECT_EQ(level->field("puzzle9"), 1);
}

TEST_F(Locks, SequenceRestartsOnAWrongPressAndNeedsItsProgressClip) {
  startNewGame();
  play(
      "tap level/zoom3\n"
      "tap level/zm3_mc/q2\n"
      "expect frame level/loadMc1 2\n"
      "tap level/zm3_mc/q3\n"
      "expect frame level/loadMc1 1\n"
      "tap level/zm3_mc/q2\ntap level/zm3_mc/q1\ntap level/zm3_mc/q3\n"
      "expect field puzzle3 1\n");
  // The same buttons on a frame without loadMc1 move but count nothing.
  startNewGame();
  show("zoom3");
  gameMc.find("loadMc1").removeFromParent();
  level_runtime::SequenceSpec params{3, {2, 1, 3}, "puzzle4", "", 300};
  level->armSequence(gameMc.find("zm3_mc"), params);
  play("tap level/zm3_mc/q2\ntap level/zm3_mc/q1\ntap level/zm3_mc/q3\nexpect field puzzle4 0\n");
  EXPECT_FALSE(level->inputLocked());
}

TEST_F(Locks, ASequenceGateOfTwoFlagsNeedsBoth) {
  startNewGame();
  show("zoom3");
  level_runtime::SequenceSpec params{3, {2, 1, 3}, "puzzle4", "puzzle5", 300, {{"puzzle6", 1}}};
  struct Case {
    std::int64_t prerequisite, also;
    bool opens;
  };
  for (const Case c : {Case{1, 0, false}, Case{0, 1, false}, Case{1, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.prerequisite) + std::to_string(c.also));
    level->setField("puzzle5", c.prerequisite);
    level->setField("puzzle6", c.also);
    level->armSequence(gameMc.find("zm3_mc"), params);
    play("tap level/zm3_mc/q2\ntap level/zm3_mc/q1\ntap level/zm3_mc/q3\n");
    EXPECT_EQ(level->field("puzzle4"), c.opens ? 1 : 0);
  }
}

TEST_F(Locks, OneEnableTrueUndoesAnyNumberOfEnableFalse) {
  startNewGame();
  for (int i = 0; i < 3; ++i) level->enablefalse();
  EXPECT_FALSE(gameMc.inputEnabled());
  level->enabletrue();
  EXPECT_TRUE(gameMc.inputEnabled());
}

TEST_F(Locks, NoSoundWithEffectsOff) {
  shell->music = false;
  startNewGame();
  level->setField("puzzlein1", 1);
  play("tap level/zoom2\ntap level/zm2_mc/q1\ntap level/zm2_mc/q2\ntap level/zm2_mc/q2\ntap level/lock1\n");
  EXPECT_EQ(level->field("puzzle2"), 1);
  EXPECT_TRUE(p.recordingAudio().played().empty());
}

}  // namespace
