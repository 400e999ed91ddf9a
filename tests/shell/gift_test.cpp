// The daily gift box on the server clock (a loopback HTTPS server), and the
// network indicator and download-panel controls.
#include <functional>

#include "level_select/server_clock.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/loopback_server.h"

namespace shelltest {
namespace {

using shell::AppShell;

// Whitespace around the number, a plus sign and a fraction are accepted, the fraction being cut
// off: 1800000000.9 gives 1800000000. A dot with no digit after it is refused. Both ends of the
// range are inclusive, so 1577836800 counts and 1577836799 does not. The longest row would not fit
// 64 bits and must come back empty, not wrapped.
TEST(ServerClock, OnlyPlainDecimalSecondsOfAPlausibleTimeCount) {
  struct Case {
    const char* body;
    std::optional<std::int32_t> want;
  } cases[] = {{"1800000000", 1800000000},
               {" 1800000000\n", 1800000000},
               {"1800000000.9", 1800000000},
               {"+1800000000", 1800000000},
               {"1577836800", 1577836800},  // 2020-01-01, the first second taken
               {"2147483647", 2147483647},  // the last second the game can keep
               {"", std::nullopt},
               {"abc", std::nullopt},
               {"12abc", std::nullopt},
               {"1e9", std::nullopt},
               {"1800000000.", std::nullopt},
               {"<html>0</html>", std::nullopt},
               // Numbers that are no time of ours: the gift would be due at once.
               {"0", std::nullopt},
               {"0.5", std::nullopt},
               {"-5", std::nullopt},
               {"-1800000000", std::nullopt},
               {" 42\n", std::nullopt},
               {"1577836799", std::nullopt},
               {"2147483648", std::nullopt},
               {"99999999999", std::nullopt},
               {"9999999999999999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(level_select::parseServerSeconds(c.body), c.want) << c.body;
}

// The rows sit at the edges of the bands: up to 93 gives 100 coins, 94 and 95 give 150, 96 to 98
// give 175, 99 and 100 give 200. The tests below set draw to 96 and so expect 175 and picture 4.
TEST(GiftDraw, CoinsAndPicturePerDraw) {
  struct Case {
    int draw;
    std::int64_t coins;
    int frame;
  } cases[] = {{1, 100, 1}, {93, 100, 1}, {94, 150, 3}, {95, 150, 3}, {96, 175, 4}, {98, 175, 4}, {99, 200, 5}, {100, 200, 5}};
  for (const auto& c : cases) EXPECT_EQ(AppShell::giftForDraw(c.draw), std::make_pair(c.coins, c.frame)) << c.draw;
}

// A base of Gift and not a member, because bases are built in the order listed and before members:
// as a member, the server would not exist yet when ShellTest's constructor needs caFile().
struct HttpsServer {
  tests::LoopbackServer server{tests::LoopbackServer::Scheme::kHttps};
};

// The server comes first, so the platform can trust its certificate.
class Gift : public HttpsServer, public ShellTest {
 protected:
  Gift() : ShellTest(trusting(server.caFile())) {
    // The handler reads answer when a request arrives, so a test can change the time between two
    // starts without registering again. A request without an id gets a 400 and so no time.
    server.handle("/games/GetDate1.php", [this](const tests::LoopbackRequest& r) {
      if (!r.params.count("id")) return tests::LoopbackReply{400, "no id"};
      return tests::LoopbackReply{200, answer};
    });
  }
  shell::ShellSettings settings() {
    shell::ShellSettings s;
    s.serverBaseUrl = "https://127.0.0.1:" + std::to_string(server.port());
    s.caFile = server.caFile();
    return s;
  }
  void home() {
    start(settings());
    toHome();
  }
  platform::Part tile() { return part("mcEarnCoinsContainer/mcEarnCoins/mcGiftBox"); }
  void openPanel() {
    shell->earnCoins(AppShell::JUST_EARN_COINS);
    awaitRequests();
  }
  // From the home screen, the pop-up put away: the gift tile pressed.
  void openTheGift() {
    part("gift_Mc").setVisible(false);
    openPanel();
    tap("mcEarnCoinsContainer/mcEarnCoins/mcGiftBox/btnGiftBox");
    awaitRequests();
  }

  std::string answer = "1800000000";
};

TEST_F(Gift, FreshInstallStoresTheFirstAnswer) {
  home();
  EXPECT_TRUE(shown("gift_Mc"));
  EXPECT_FALSE(shown("Internet"));
  EXPECT_EQ(shell->fields().numLastGiftOpenTime, 1800000000);
  EXPECT_EQ(p.storage().read(shell::kAppSaveFile)->at("numLastGiftOpenTime"), platform::Value(std::int64_t{1800000000}));
}

// With draw 96 the tile stays on frame 3 while the box opens. 200 ms in, the picture is chosen but
// the balance is still 0; the 175 coins arrive within the next 3500 ms, and the tile goes to frame
// 2 with the gift used up.
TEST_F(Gift, OpeningPaysAtTheEndOfTheAnimation) {
  home();
  draw = 96;
  openTheGift();
  EXPECT_EQ(tile().currentFrame(), 3);
  // Closing the panel lets the animation finish hidden; it still pays.
  tap("mcEarnCoinsContainer/mcEarnCoins/btnClose");
  p.frames().advance(200);
  EXPECT_EQ(tile().find("mcGiftBox/coinNo").currentFrame(), 4);
  EXPECT_EQ(shell->totalCoins(), 0);
  p.frames().advance(3500);
  awaitRequests();
  EXPECT_EQ(shell->totalCoins(), 175);
  EXPECT_EQ(tile().currentFrame(), 2);
  EXPECT_FALSE(shell->fields().isGiftBoxAvaiable);
  EXPECT_TRUE(shell->fields().isCheckingTime);
}

// What sets the panel's tiles again while the gift opens (the Twitter
// offer taken, the panel opened again) leaves the opening to finish and pay.
TEST_F(Gift, AnOpeningInterruptedByTheOtherOffersStillPays) {
  struct Case {
    const char* what;
    std::function<void()> meanwhile;
    std::int64_t coins;
  };
  const Case cases[] = {
      {"the Twitter offer taken", [&] { tap("mcEarnCoinsContainer/mcEarnCoins/mcTwitterShare/btnTwitterShare"); },
       175 + AppShell::TWITTER_SHARE_COINS},
      {"the panel closed and opened again",
       [&] {
         tap("mcEarnCoinsContainer/mcEarnCoins/btnClose");
         openPanel();
       },
       175},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The save of the row before has the gift opened and the Twitter offer taken; removing it
    // makes both available again. The first row then ends at 175 + 50 = 225.
    p.storage().remove(shell::kAppSaveFile);
    home();
    draw = 96;
    openTheGift();
    p.frames().advance(200);
    c.meanwhile();
    EXPECT_EQ(tile().currentFrame(), 3) << "still opening";
    p.frames().advance(3500);
    awaitRequests();
    EXPECT_EQ(shell->totalCoins(), c.coins);
    EXPECT_EQ(tile().currentFrame(), 2);
    EXPECT_FALSE(shell->fields().isGiftBoxAvaiable);
  }
}

TEST_F(Gift, DueAtExactly24Hours) {
  for (auto [later, due] : {std::pair{86'399, false}, {86'400, true}}) {
    // Written before home(), as the shell takes up the save when it starts. The gift was last
    // opened at 1800000000, so an answer of 1800086399 is one second early and 1800086400 is due,
    // the boundary included.
    p.storage().write(shell::kAppSaveFile, {{"tcoin", std::int64_t{0}}, {"isGiftBoxAvaiable", false},
                                            {"isCheckingTime", true}, {"numLastGiftOpenTime", std::int64_t{1800000000}}});
    answer = std::to_string(1800000000 + later);
    home();
    EXPECT_EQ(shown("gift_Mc"), due) << later;
    openPanel();
    EXPECT_EQ(tile().currentFrame(), due ? 1 : 2) << later;
    EXPECT_EQ(shell->fields().isGiftBoxAvaiable, due);
  }
}

// Text, or a number that is no plausible time (0 would make the gift due
// again at once), is a failed request.
TEST_F(Gift, AnAnswerThatIsNotATimeIsAFailedRequest) {
  // Each answer is tried against two saves: one with the gift already taken, which must not become
  // available, and a fresh one, whose gift must survive the failed opening.
  for (const char* bad : {"<html>busy</html>", "0", "-5", "86400"}) {
    SCOPED_TRACE(bad);
    p.storage().write(shell::kAppSaveFile, {{"tcoin", std::int64_t{0}}, {"isGiftBoxAvaiable", false},
                                            {"isCheckingTime", true}, {"numLastGiftOpenTime", std::int64_t{1800000000}}});
    answer = bad;
    home();
    EXPECT_TRUE(shown("Internet"));
    openPanel();
    EXPECT_EQ(tile().currentFrame(), 2);
    EXPECT_FALSE(shell->fields().isGiftBoxAvaiable);
    // An opening that fails gives nothing and keeps the gift.
    p.storage().remove(shell::kAppSaveFile);
    home();
    openTheGift();
    // Longer than the 3700 ms in which the paying tests have their coins, so a payment that was
    // merely late would show here.
    p.frames().advance(4000);
    EXPECT_EQ(shell->totalCoins(), 0);
    EXPECT_TRUE(shell->fields().isGiftBoxAvaiable);
    EXPECT_EQ(shell->fields().numLastGiftOpenTime, 0);
  }
}

TEST_F(Gift, OfflineFreshInstallShowsThePopUpButCannotOpen) {
  server.stop();
  home();
  EXPECT_TRUE(shown("gift_Mc"));
  EXPECT_TRUE(shown("Internet"));
}

class Network : public ShellTest {
 protected:
  void SetUp() override {
    start();
    toHome();
    part("gift_Mc").setVisible(false);
  }
};

// The indicator is first up because of the failed clock request, not the network, which is still
// connected; getlabelval() then clears it. Once the connection is off, the later calls bring it
// back.
TEST_F(Network, IndicatorFollowsReachability) {
  EXPECT_TRUE(shown("Internet")) << "no server: the clock request failed";
  shell->getlabelval("game1zoom3");
  EXPECT_FALSE(shown("Internet"));
  p.manualReachability().setConnected(false);
  shell->getlabelval("game1zoom4");
  shell->anacurrentscreen();
  EXPECT_TRUE(shown("Internet"));
}

// gettime2() shows the three controls while the network is off and leaves reset_btn hidden once it
// is back. reset_btn removes and loads again, Homebtn removes and restores game1/L1. The host's
// counts run on through the test, hence 2 removes at the end. Both buttons hide the panel, so it
// is made visible by hand before each further step.
TEST_F(Network, DownloadPanelControls) {
  tap("mcGame1");
  part("game1").gotoAndStop(3);
  part("mcLoadMC").setVisible(true);
  p.manualReachability().setConnected(false);
  shell->gettime2();
  for (const char* c : {"Stxt", "Homebtn", "reset_btn"}) EXPECT_TRUE(shown(std::string("mcLoadMC/") + c)) << c;
  tap("mcLoadMC/reset_btn");
  EXPECT_EQ(host->removes, 1);
  EXPECT_EQ(host->loads, 1);
  EXPECT_FALSE(shown("mcLoadMC"));
  part("mcLoadMC").setVisible(true);
  shell->mcloadfun();
  shell->game1VisFalse();
  EXPECT_FALSE(shown("game1/L1"));
  tap("mcLoadMC/Homebtn");
  EXPECT_EQ(host->removes, 2);
  EXPECT_FALSE(shown("mcLoadMC"));
  EXPECT_TRUE(shown("game1/L1"));
  p.manualReachability().setConnected(true);
  part("mcLoadMC").setVisible(true);
  shell->gettime2();
  EXPECT_FALSE(shown("mcLoadMC/reset_btn"));
}

}  // namespace
}  // namespace shelltest
