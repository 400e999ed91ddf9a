// The level list: locks and marks, paging, opening a level for coins, the
// screen's own buttons.
#include "platform/core/log.h"
#include "select_fixture.h"

namespace selecttest {

// With nothing prepared in the save, the list has to build its own defaults. The frames of an
// icon's mc tell its state: 1 is locked, 2 is open and not completed, 3 is completed.
TEST_F(SelectTest, FreshInstallOpensOnlyLevelOne) {
  start();
  openList();
  EXPECT_EQ(game1().currentFrame(), 3);
  EXPECT_FALSE(icon(1).find("mcLock").visible());
  EXPECT_EQ(icon(1).find("mc").currentFrame(), 2);
  for (int n = 2; n <= 7; ++n) {
    EXPECT_TRUE(icon(n).find("mcLock").visible()) << n;
    EXPECT_EQ(icon(n).find("mcLock").currentFrame(), 2) << n;
    EXPECT_EQ(icon(n).find("mc").currentFrame(), 1) << n;
  }
  // Free-order mode: the button shows this once, and the mode is on file.
  EXPECT_TRUE(shown("game1/mc_ranDom"));
  EXPECT_TRUE(shell->file.at("randomPlaying").asBool());
  EXPECT_TRUE(shell->file.at("isRandomLevel").asBool());
  // obj is the save object in memory and file is what has been written, so a value can be in the
  // first and not yet in the second.
  EXPECT_EQ(shell->obj.at("SnumLevelPlaying").asInt(), 1);
  EXPECT_FALSE(shown("game1/icon_clip2/mc/mcLock"));  // nothing chosen yet
  EXPECT_FALSE(shown("game1/L1"));
  EXPECT_TRUE(shown("game1/L2"));
  // Each showing of the list checks for the gift once, so the second showing below takes the count
  // from 1 to 2.
  EXPECT_EQ(shell->giftChecks, 1);
  // The next showing finds the mode on and keeps the button away.
  game1().gotoAndStop(4);
  p->frames().step();
  EXPECT_FALSE(shown("game1/mc_ranDom"));
  EXPECT_EQ(shell->giftChecks, 2);
}

TEST_F(SelectTest, ProgressComesBackFromTheSaveObject) {
  start([](StandInShell& s) {
    openLevels(s, {2, 3});
    s.obj["isSAllreadyEnter_level_2"] = Value(true);
    s.obj["SnumLevelCompleted"] = Value(2);
    s.obj["isSWaitingTimeRemove_level_4"] = Value("yes");  // wrong kind: default kept
    s.randomLevel = true;
  });
  // The balance is set before the list opens, because the opening is what fills txtCoins.
  shell->coins = 240;
  openList();
  EXPECT_EQ(icon(2).find("mc").currentFrame(), 3);
  EXPECT_EQ(icon(3).find("mc").currentFrame(), 2);
  EXPECT_FALSE(icon(3).find("mcLock").visible());
  EXPECT_TRUE(icon(4).find("mcLock").visible());
  EXPECT_FALSE(shown("game1/mc_ranDom"));
  EXPECT_EQ(game1().find("txtCoins").text(), "240");
  // Level 3 is open after the completed level 2: it is the one being played.
  EXPECT_EQ(screen->SnumLevelPlaying(), 3);
  EXPECT_EQ(shell->file.at("SnumLevelPlaying").asInt(), 3);
  // gCount1 counts completion marks, not the highest level: only level 2 has a mark here, so it is
  // 1 while SnumLevelCompleted is 2.
  EXPECT_EQ(shell->gCount1, 1);
}

// A number no level has is a bad value: the default stays, one line each.
TEST_F(SelectTest, NumbersOutOfRangeInTheSaveAreIgnored) {
  // The capture has to exist before the list opens, or the lines logged while the save is read
  // would be missed.
  platform::LogCapture log;
  start([](StandInShell& s) {
    // No integer type holds 1e300, and C++ leaves converting such a double undefined, so the range
    // must be checked before the conversion.
    s.obj["SnumLevelPlaying"] = Value(1e300);
    s.obj["SnumLevelCompleted"] = Value(-1e300);
  });
  openList();
  EXPECT_EQ(screen->SnumLevelPlaying(), 1);
  EXPECT_EQ(screen->SnumLevelCompleted(), 0);
  EXPECT_EQ(log.count("SnumLevelPlaying is out of range"), 1) << log.text();
  EXPECT_EQ(log.count("SnumLevelCompleted is out of range"), 1) << log.text();
}

TEST_F(SelectTest, PagesHideTheirEndButtonsAndArmTheirIcons) {
  start();
  openList();
  // Four taps lead from page 1 to page 5, the last one. L2 is hidden there just as L1 is hidden on
  // page 1.
  run("tap game1/L2 x4\n"
      "expect frame game1/icon_clip1 5\n"
      "expect hidden game1/L2\n"
      "expect visible game1/L1\n"
      "tap game1/icon_clip1/android\n");
  EXPECT_EQ(shell->moreGames, 1);
  EXPECT_EQ(shell->obj.at("iconfrm").asInt(), 5);
  EXPECT_FALSE(shell->file.count("iconfrm"));  // set, not written
  EXPECT_TRUE(icon(29).find("mcLock").visible());
  // The preview clip's frame is the number of the chosen level, not its place on the page.
  run("tap game1/icon_clip1/a29\n"
      "expect frame game1/icon_clip2 29\n"
      "tap mcLevelSectionContainer/mcLevelSection/btnClose\n"
      "tap game1/L1\n"
      "expect frame game1/icon_clip1 4\n"
      "expect visible game1/L2\n");
  // The page is kept across showings.
  game1().gotoAndStop(4);
  p->frames().step();
  EXPECT_EQ(game1().find("icon_clip1").currentFrame(), 4);
}

// Unlocking a level: the panel's frame follows the balance.
TEST_F(SelectTest, UnlockForOneHundredCoins) {
  struct Case {
    std::int64_t coins;
    bool pays;
  };
  // The price is 100: a balance of exactly 100 pays and ends at 0, and 99 is the highest balance
  // that does not.
  for (Case c : {Case{100, true}, Case{250, true}, Case{99, false}}) {
    SCOPED_TRACE(c.coins);
    // GoogleTest runs SetUp once per test, not per loop pass. Rebuilding the fixture by hand keeps
    // one case's coins and opened level out of the next.
    TearDown();
    SetUp();
    start();
    shell->coins = c.coins;
    openList();
    run("tap game1/icon_clip1/a2\n"
        "expect visible mcLevelSectionContainer/mcLevelSection\n"
        "expect frame game1/icon_clip2 2\n"
        "expect visible game1/icon_clip2/mc/mcLock\n");
    EXPECT_EQ(status(), "please wait 1 minute from previous level completed time to entire game here");
    EXPECT_EQ(part("mcLevelSectionContainer/mcLevelSection").currentFrame(), c.pays ? 1 : 2);
    // The same button serves both frames: on frame 1 it pays and enters the level, on frame 2 it
    // closes the panel and leads to earning coins.
    run("tap mcLevelSectionContainer/mcLevelSection/btnConfirm\n");
    settleRequests();
    if (c.pays) {
      EXPECT_EQ(shell->coins, c.coins - 100);
      EXPECT_TRUE(screen->isOpen(2));
      EXPECT_TRUE(shell->file.at("isSWaitingTimeRemove_level_2").asBool());
      EXPECT_EQ(shell->file.at("SnumLevelPlaying").asInt(), 2);
      EXPECT_EQ(screen->SnumLevelPlaying(), 1);  // the field keeps its value
      // An assert, not an expect, since the next line dereferences the pointer.
      ASSERT_NE(running(), nullptr);
      EXPECT_EQ(running()->number, 2);
      // The payment leaves the status line alone.
      EXPECT_EQ(status(), "please wait 1 minute from previous level completed time to entire game here");
    } else {
      EXPECT_EQ(shell->coins, 99);
      // Reason 2 marks a balance too low for a level; the list's own earn button passes 0.
      EXPECT_EQ(shell->earnReasons, std::vector<int>{2});
      EXPECT_FALSE(shown("mcLevelSectionContainer"));
      EXPECT_FALSE(screen->isOpen(2));
      EXPECT_TRUE(made.empty());
    }
  }
}

TEST_F(SelectTest, ClosedUnlockPanelOpensAgainFromThePreview) {
  start();
  shell->coins = 150;
  openList();
  // 150 coins would cover the price, so the unchanged balance shows that opening and closing the
  // panel charges nothing.
  run("tap game1/icon_clip1/a3\n"
      "tap mcLevelSectionContainer/mcLevelSection/btnClose\n"
      "expect hidden mcLevelSectionContainer\n"
      "expect visible game1/icon_clip1/a3/mcLock\n"
      "expect visible game1/icon_clip2/mc/mcLock\n");
  EXPECT_FALSE(screen->isOpen(3));
  EXPECT_EQ(shell->coins, 150);
  EXPECT_EQ(game1().find("txtCoins").text(), "150");
  // Closing the panel keeps level 3 chosen, so a tap on the preview offers it again.
  run("tap game1/icon_clip2\n"
      "expect visible mcLevelSectionContainer/mcLevelSection\n");
  EXPECT_TRUE(made.empty());
}

TEST_F(SelectTest, PreviewBeforeAnyChoiceDoesNothing) {
  start();
  openList();
  // No level is chosen yet, so the tap must open no panel, start no loading and leave the status
  // line empty.
  run("tap game1/icon_clip2\n");
  EXPECT_FALSE(shown("mcLevelSectionContainer"));
  EXPECT_FALSE(shown("mcLoadMC"));
  EXPECT_EQ(status(), "");
}

TEST_F(SelectTest, ScreenButtons) {
  start();
  openList();
  // Opening the list already writes the save, so the mute check compares with the count from here,
  // not with zero.
  int writes = shell->writes;
  run("tap game1/muteBtn\n"
      "expect frame game1/muteBtn 2\n");
  EXPECT_FALSE(shell->music);
  EXPECT_FALSE(shell->obj.at("bgsoundon").asBool());
  EXPECT_EQ(shell->writes, writes);  // reaches the file with the next write
  run("tap game1/muteBtn\n"
      "expect frame game1/muteBtn 1\n"
      "tap game1/earnbtn\n"
      "tap game1/commentMc\n"
      "tap game1/bEmail\n"
      "tap game1/Homebtn\n");
  EXPECT_TRUE(shell->music);
  EXPECT_EQ(shell->earnReasons, std::vector<int>{0});
  EXPECT_EQ(shell->ratings, 1);
  EXPECT_EQ(shell->homes, 1);
  // The size is asserted first because indexing an empty vector is undefined.
  ASSERT_EQ(p->recordingLinks().opened().size(), 1u);
  const std::string& mail = p->recordingLinks().opened()[0];
  // rfind with position 0 matches only at the start of the string, so this is a prefix test. The
  // subject is percent-encoded: %20 is a space and %2F a slash.
  EXPECT_EQ(mail.rfind("mailto:feedback@brackenfold.example?subject=Regarding%20Issue%2FFeedback&body=", 0), 0u) << mail;
  EXPECT_NE(mail.find("Tarnwick"), std::string::npos);
}

}  // namespace selecttest
