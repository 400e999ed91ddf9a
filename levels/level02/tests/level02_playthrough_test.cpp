// Level 2 from its title screen to its congratulation screen through the
// script runner: every item, lock, sequence, window and both mini-games
// played, with the coins, the stars and the wiped save checked at the end.
#include "levels/level02/tests/level02_fixture.h"

namespace {

using Level2Playthrough = level02_test::Level2Fixture;

// The whole solution, as a player taps it (the app-start play-through runs
// the same lines after the level list and the download).
const char* const kSolution = R"(expect label level main1
tap level/main2
tap level/zoom1
expect label level zoom1
expect field puzzle1 1
tap level/downbtn
tap level/zoom2
tap level/zm2_mc/q1 x6
tap level/zm2_mc/q2 x5
tap level/zm2_mc/q3 x4
tap level/zm2_mc/q4 x4
tap level/zm2_mc/q6 x1
tap level/zm2_mc/q7 x2
tap level/zm2_mc/q8 x3
tap level/zm2_mc/q9 x4
tap level/zm2_mc/q10 x5
tap level/lock1
expect field puzzle2 1
tap level/zm2_mc/obj1
expect visible inv/1
tap level/downbtn
expect hidden level/zoom1
expect hidden level/zoom2
tap level/main1
tap level/zoom3
expect label level zoom3
drag inv/1 level/zm3_mc
expect field i1_hit 1
tap level/downbtn
tap level/main4
tap level/zoom4
tap level/zm4_mc/q1 x1
tap level/zm4_mc/q2 x6
tap level/zm4_mc/q3 x5
tap level/zm4_mc/q4 x2
tap level/zm4_mc/q5 x3
tap level/lock1
expect field puzzle4 1
tap level/zm4_mc/obj2
expect visible inv/2
tap level/downbtn
tap level/main1
tap level/zoom7
expect label level zoom7
tap level/obj6
expect visible inv/6
tap level/downbtn
tap level/main2
tap level/zoom8
expect label level zoom8
drag inv/6 level/zm8_mc
tap level/zm8_mc/obj7
expect visible inv/7
tap level/downbtn
tap level/main3
tap level/zoom9
expect label level zoom9
tap level/obj8
expect visible inv/8
tap level/downbtn
tap level/main4
tap level/zoom10
expect label level zoom10
drag inv/8 level/zm10_mc
tap level/zm10_mc/obj9
expect visible inv/9
tap level/zm10_mc/obj10
expect visible inv/10
tap level/downbtn
expect hidden level/zoom10
press inv/10
expect label level iner2
release level/closeBtn
tap level/in2_mc
expect field puzzlein2 1
tap level/closeBtn
tap level/main3
tap level/zoom11
tap level/zm11_mc/q1 x3
tap level/zm11_mc/q2 x5
tap level/zm11_mc/q3 x2
tap level/zm11_mc/q4 x1
tap level/zm11_mc/q5 x4
tap level/lock1
expect field puzzle11 1
tap level/zm11_mc/obj11
expect visible inv/11
expect hidden inv/10
tap level/downbtn
tap level/main4
tap level/zoom12
expect label level zoom12
drag inv/11 level/zm12_mc
tap level/zm12_mc/obj12
expect visible inv/12
tap level/downbtn
tap level/zoom13
expect label level zoom13
tap level/obj13
expect visible inv/13
tap level/downbtn
tap level/zoom27
expect label level zoom27
tap level/zm27_mc
expect field puzzle27 1
tap level/downbtn
tap level/main1
tap level/zoom28
tap level/zm28_mc/q1 x1
tap level/zm28_mc/q2 x4
tap level/zm28_mc/q3 x2
tap level/zm28_mc/q4 x3
tap level/zm28_mc/q5 x5
tap level/lock1
expect field puzzle28 1
tap level/zm28_mc/obj25
expect visible inv/25
tap level/downbtn
tap level/main3
tap level/zoom29
expect label level zoom29
tap level/zm29_mc/obj26
expect visible inv/26
tap level/zm29_mc/obj27
expect visible inv/27
tap level/downbtn
expect hidden level/zoom29
press inv/25
expect label level iner6
release level/closeBtn
drag inv/26 level/in6_mc
expect field puzzle56 0
drag inv/27 level/in6_mc
expect field puzzle56 1
tap level/in6_mc/obj28
expect visible inv/28
expect field puzzle56 2
tap level/closeBtn
expect hidden inv/25
tap level/main2
tap level/zoom30
expect label level zoom30
drag inv/28 level/zm30_mc
tap level/zm30_mc/obj29
expect visible inv/29
tap level/downbtn
tap level/main4
tap level/zoom31
expect label level zoom31
drag inv/29 level/zm31_mc
tap level/zm31_mc/obj30
expect visible inv/30
tap level/downbtn
press inv/30
expect label level iner7
release level/closeBtn
tap level/in7_mc
expect field puzzlein7 1
tap level/closeBtn
tap level/main3
tap level/zoom32
expect label level zoom32
tap level/zm32_mc/q1
tap level/zm32_mc/q2
tap level/zm32_mc/q1
tap level/zm32_mc/q2
tap level/zm32_mc/q1
tap level/zm32_mc/q2
expect field puzzle32 1
tap level/zm32_mc/obj3
expect visible inv/3
tap level/downbtn
tap level/main1
tap level/zoom5
expect label level zoom5
drag inv/3 level/zm5_mc
tap level/zm5_mc/obj4
expect visible inv/4
tap level/downbtn
press inv/4
expect label level iner1
release level/closeBtn
tap level/in1_mc
expect field puzzlein1 1
tap level/closeBtn
tap level/main4
tap level/zoom6
tap level/zm6_mc/q1 x3
tap level/zm6_mc/q3 x1
tap level/zm6_mc/q4 x2
tap level/lock1
expect field puzzle6 1
tap level/zm6_mc/obj5
expect visible inv/5
expect hidden inv/4
tap level/downbtn
tap level/main1
tap level/zoom14
expect label level zoom14
drag inv/2 level/zm14_mc
drag inv/5 level/zm14_mc
drag inv/7 level/zm14_mc
drag inv/9 level/zm14_mc
drag inv/12 level/zm14_mc
drag inv/13 level/zm14_mc
expect field puzzle14 1
expect label level zoom61
tap level/puzz61/n1
tap level/puzz61/n1
tap level/puzz61/n2
tap level/puzz61/n2
tap level/puzz61/n2
tap level/puzz61/n1
tap level/puzz61/n2
tap level/puzz61/n3
tap level/puzz61/n2
tap level/puzz61/n3
tap level/puzz61/n3
tap level/puzz61/n1
expect field puzzle61 1
expect label level zoom14
expect field puzzle51 1
tap level/zm14_mc/obj14
expect visible inv/14
tap level/zm14_mc/obj15
expect visible inv/15
expect field puzzle14 2
tap level/downbtn
expect hidden level/zoom14
tap level/main2
tap level/zoom15
expect label level zoom15
drag inv/15 level/zm15_mc
tap level/zm15_mc/obj16
expect visible inv/16
tap level/downbtn
press inv/14
expect label level iner3
release level/closeBtn
expect field puzzle55 1
tap level/closeBtn
tap level/main3
tap level/zoom16
tap level/zm16_mc/q1 x3
tap level/zm16_mc/q2 x8
tap level/zm16_mc/q3 x5
tap level/lock1
expect field puzzle16 1
tap level/zm16_mc/obj17
expect visible inv/17
tap level/downbtn
press inv/17
expect label level iner4
release level/closeBtn
tap level/in4_mc
expect field puzzlein4 1
tap level/closeBtn
tap level/main1
tap level/zoom17
tap level/zm17_mc/q1 x2
tap level/zm17_mc/q2 x3
tap level/zm17_mc/q3 x4
tap level/zm17_mc/q4 x1
tap level/lock1
expect field puzzle17 1
tap level/zm17_mc/obj18
expect visible inv/18
tap level/zm17_mc/obj19
expect visible inv/19
tap level/downbtn
tap level/main2
tap level/zoom18
expect label level zoom18
tap level/downbtn
tap level/zoom19
tap level/zm19_mc/q1 x3
tap level/zm19_mc/q3 x1
tap level/zm19_mc/q4 x2
tap level/lock1
expect field puzzle19 1
tap level/zm19_mc/obj20
expect visible inv/20
tap level/downbtn
tap level/main1
tap level/zoom20
expect label level zoom20
tap level/zm20_mc/obj21
expect visible inv/21
tap level/downbtn
tap level/main3
tap level/zoom21
expect label level zoom21
drag inv/18 level/zm21_mc
drag inv/19 level/zm21_mc
drag inv/20 level/zm21_mc
drag inv/21 level/zm21_mc
expect field puzzle21 1
tap level/zm21_mc/obj22
expect visible inv/22
tap level/zoom21A
expect label level zoom22
expect field puzzle22 1
tap level/downbtn
tap level/main2
tap level/zoom23
expect label level zoom23
tap level/zm23_mc/q1
tap level/zm23_mc/q4
tap level/zm23_mc/q3
tap level/zm23_mc/q2
tap level/zm23_mc/q3
tap level/zm23_mc/q4
tap level/zm23_mc/q1
tap level/zm23_mc/obj34
expect visible inv/34
tap level/downbtn
tap level/main4
tap level/zoom24
expect label level zoom24
drag inv/34 level/zm24_mc
expect field i34_hit 1
tap level/downbtn
tap level/main3
tap level/zoom25
expect label level zoom25
tap level/zm25_mc/q1
tap level/zm25_mc/q2
tap level/zm25_mc/q1
tap level/zm25_mc/q2
tap level/zm25_mc/q2
tap level/zm25_mc/q1
tap level/zm25_mc/q1
tap level/zm25_mc/obj23
expect visible inv/23
tap level/downbtn
press inv/22
expect label level iner5
release level/closeBtn
drag inv/23 level/in5_mc
tap level/in5_mc/obj33
expect visible inv/33
expect field puzzlein5 1
tap level/closeBtn
expect hidden inv/22
tap level/main2
tap level/zoom26
expect label level zoom26
drag inv/33 level/zm26_mc
tap level/zm26_mc/obj24
expect visible inv/24
tap level/downbtn
press inv/24
expect label level iner8
release level/closeBtn
tap level/in8_mc
expect field puzzlein8 1
tap level/closeBtn
tap level/main1
tap level/zoom33
tap level/zm33_mc/q1 x1
tap level/zm33_mc/q2 x1
tap level/zm33_mc/q5 x1
tap level/zm33_mc/q6 x1
tap level/zm33_mc/q7 x1
tap level/lock1
expect field puzzle33 1
tap level/zm33_mc/obj32
expect visible inv/32
tap level/downbtn
tap level/main4
tap level/zoom34
expect label level zoom34
drag inv/32 level/zm34_mc
expect field puzzle34 1
expect label level zoom62
tap level/puzz62/i1
tap level/puzz62/n2
tap level/puzz62/i1
tap level/puzz62/n1
tap level/puzz62/i6
tap level/puzz62/n1
tap level/puzz62/i4
tap level/puzz62/n1
tap level/puzz62/i4
tap level/puzz62/n2
tap level/puzz62/i7
tap level/puzz62/n2
tap level/puzz62/i4
tap level/puzz62/n3
tap level/puzz62/i4
tap level/puzz62/n2
expect label level cong
expect field puzzle62 0
)";

// The script is one long dependency chain, so a line can't be moved without checking what it
// feeds. Opening zoom1 sets puzzle1, which the lock in view 2 needs as its clue; that lock gives
// item 1, which is then used in view 3. View 18 is entered and left at once for the same reason:
// lock 19 stays shut until puzzle18 is set. The expect lines between the taps show which link
// broke.
TEST_F(Level2Playthrough, NewGameSolvedByPlayToCongratulation) {
  // A fresh game is a precondition for the tap counts, because they are relative to dials that
  // start at 1. Lock 2 has the answer 7 6 5 5 1 2 3 4 5 6, so q1 gets 6 taps, q2 gets 5, and q5 is
  // left out because it already shows 1. A save with dials already turned would make the same
  // counts end on wrong digits.
  startNewGame();
  // In the zoom62 window the taps come in pairs: an i part selects a block, then an n part moves
  // it, eight pairs in all. No wait line follows the last press although the jump out of the
  // window is delayed, since the runner waits that delay out before it goes on. The script ends by
  // expecting puzzle62 at 0: the win sets it to 1, so by the time the cong label shows the
  // progress has been cleared.
  play(kSolution);
  // An exact count, because the ending is reached through several delayed steps, from the blocks
  // window to zoom34 and on to cong. If the final step ran twice, the label would still be right
  // but this would read 2.
  EXPECT_EQ(host.completions, 1);
  // This compares the shell's whole balance, not a gain. The route taps neither hint_btn nor
  // skip_btn, so the figure belongs to a run without either; adding such a tap to the script could
  // change what is being measured.
  EXPECT_EQ(shell->coins, 100);
  // Fetched before the star and Homebtn steps below, so the result reflects what finishing the
  // level left behind and not something written on the way out.
  auto file = saveFile();
  // Fatal on purpose: the next line dereferences the result, which is only valid if a save was
  // found. It also tells an emptied save, which is expected here, from one that does not exist.
  ASSERT_TRUE(file);
  // A save in progress carries at least the saved marker, the label name and the inventory slots,
  // besides the puzzle flags. None of these keys may remain, so resetting the values while keeping
  // the keys would fail here.
  EXPECT_TRUE(file->empty());
  // A second play call carries on from where the first one stopped, so this looks at the
  // congratulation screen. It checks that the star clip shows, not how many stars were earned.
  play("expect visible level/starMc\n");
  // Kept out of the solution script and placed last, so that the completion, coin and save checks
  // run while the level is still on its final screen.
  play("tap level/Homebtn\n");
  // The counter covers the whole test, so 1 also means that nothing earlier on the route asked the
  // host to go home; an extra request at completion would make it 2.
  EXPECT_EQ(host.homes, 1);
}

}  // namespace
