// The completion record of pack 1, the coins of a completion and the start
// time of a level.
#include "level_select/coins.h"
#include "select_fixture.h"
#include "server/paths.h"

namespace selecttest {

TEST(CoinsForTime, FollowTheParTime) {
  struct Case {
    std::int64_t seconds, coins;
  };
  for (Case c : {Case{0, 0}, Case{1, 100}, Case{900, 100}, Case{1800, 100}, Case{1809, 100}, Case{1810, 99},
                 Case{2000, 90}, Case{2400, 75}, Case{3600, 50}, Case{7200, 25}, Case{72000, 3}, Case{360000, 1},
                 Case{360001, 0}, Case{-5, 0}, Case{INT64_MAX, 0}})
    EXPECT_EQ(level_select::coinsForTime(c.seconds, 1800), c.coins) << c.seconds << " s";
}

TEST(PercentOf, RoundsHalvesUpAndNeedsATotal) {
  EXPECT_EQ(level_select::percentOf(0, 200), 0);
  EXPECT_EQ(level_select::percentOf(1, 200), 1);  // 0.5 %
  EXPECT_EQ(level_select::percentOf(199, 200), 100);  // 99.5 %
  EXPECT_EQ(level_select::percentOf(300, 200), 100);
  EXPECT_EQ(level_select::percentOf(5, std::nullopt), std::nullopt);
  EXPECT_EQ(level_select::percentOf(5, 0), std::nullopt);
}

class CompletionTest : public SelectTest {
 protected:
  // Enters level n of the first page (open in the save) and waits until it runs.
  void enter(int n) {
    ASSERT_LE(n, 7);
    run("tap game1/icon_clip1/a" + std::to_string(n) + "\n");
    settleRequests();
    ASSERT_NE(running(), nullptr) << "level " << n;
  }
  void complete(std::int64_t seconds) {
    bool before = screen->checkThisLevelAlreadyPlayed();
    screen->getCoinsFromTime(seconds, 1800, before);
  }
  void leave() {
    Part clip = running()->art;
    clip.gotoAndStop("cong");
    clip.setProp("removegame", Value(true));
    screen->rootcallfunction();
    p->frames().step();
  }
};

// First completions pay by the time and replays pay again by the same rule.
TEST_F(CompletionTest, CompletionsAreRecordedWithTheirCoins) {
  start([](StandInShell& s) { openLevels(s, {2, 3, 4, 5}); });
  openList();
  struct Case {
    int level;
    std::int64_t seconds, coins;
  };
  for (Case c : {Case{1, 1, 100}, Case{2, 900, 100}, Case{3, 1800, 100}, Case{4, 3600, 50}}) {
    SCOPED_TRACE(c.level);
    enter(c.level);
    EXPECT_FALSE(screen->checkThisLevelAlreadyPlayed());
    complete(c.seconds);
    EXPECT_EQ(screen->thiscoinlevel(), c.coins);
    EXPECT_TRUE(shell->file.at("isSAllreadyEnter_level_" + std::to_string(c.level)).asBool());
    EXPECT_EQ(shell->file.at("SnumLevelCompleted").asInt(), c.level);
    EXPECT_EQ(shell->gCount1, c.level);
    EXPECT_EQ(shell->file.at("gCount1").asInt(), c.level);
    leave();
    EXPECT_EQ(status(), "levelComplete");
    EXPECT_EQ(icon(c.level).find("mc").currentFrame(), 3);
  }
  // Level 5 is open after 4: the next level to play.
  EXPECT_EQ(shell->file.at("SnumLevelPlaying").asInt(), 5);

  // A replay of level 4 in an hour: the coins, nothing else.
  enter(4);
  EXPECT_TRUE(screen->checkThisLevelAlreadyPlayed());
  complete(3600);
  EXPECT_EQ(screen->thiscoinlevel(), 50);
  EXPECT_EQ(screen->nAlreadyPlayedCoins(), 50);
  EXPECT_EQ(shell->gCount1, 4);
  EXPECT_EQ(screen->SnumLevelCompleted(), 4);
  leave();
  EXPECT_EQ(shell->velmoraFins, 0);
}

TEST_F(CompletionTest, ALowerLevelAfterAHigherOneCountsButKeepsTheHighest) {
  start([](StandInShell& s) { openLevels(s, {3, 5}); });
  openList();
  enter(5);
  complete(1200);
  EXPECT_EQ(screen->SnumLevelCompleted(), 5);
  EXPECT_EQ(screen->thiscoinlevel(), 100);
  leave();
  int clockHits = server.hits("/games/GetDate1.php");
  enter(3);  // below the highest completed: no start-time request
  EXPECT_EQ(server.hits("/games/GetDate1.php"), clockHits);
  complete(2400);
  EXPECT_EQ(screen->SnumLevelCompleted(), 5);
  EXPECT_EQ(shell->gCount1, 2);
  EXPECT_EQ(screen->thiscoinlevel(), 75);
}

TEST_F(CompletionTest, TheLastOfThirtyOneFinishesThePack) {
  start([](StandInShell& s) {
    openLevels(s, {2});
    for (int n = 2; n <= 31; ++n) s.obj["isSAllreadyEnter_level_" + std::to_string(n)] = Value(true);
    s.obj["SnumLevelCompleted"] = Value(31);
  });
  openList();
  EXPECT_EQ(shell->gCount1, 30);
  EXPECT_EQ(shell->velmoraFins, 0);
  enter(1);
  complete(500);
  EXPECT_EQ(shell->gCount1, 31);
  EXPECT_GE(shell->velmoraFins, 1);
}

TEST_F(CompletionTest, StartTimeWithoutTheServerSaysInternetRequired) {
  start();
  openList();
  run("offline\n");
  enter(1);  // level 1 needs no server; its start time does
  settleRequests();
  EXPECT_EQ(status(), "internet required to retrive data from server so please enable mobile data or Wifi");
  EXPECT_EQ(running()->art.currentLabel(), "start");
  // Home from the title screen keeps that text on the list.
  running()->art.setProp("removegame", Value(true));
  screen->rootcallfunction();
  p->frames().step();
  EXPECT_EQ(status(), "internet required to retrive data from server so please enable mobile data or Wifi");
}

TEST_F(CompletionTest, ServerPathsAreTheServersOwn) {
  level_select::LevelSelectSettings s;
  EXPECT_EQ(s.packagePath, server::kPackagesPath);
  EXPECT_EQ(s.clockPath, server::kClockPath);
}

}  // namespace selecttest
