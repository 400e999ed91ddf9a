// The coin panels, the pack tiles, rewarded videos and the sound panel.
#include <functional>

#include "platform/ads/local_ads.h"
#include "shell/sound_panel.h"
#include "tests/shell/shell_fixture.h"

namespace shelltest {
namespace {

using shell::AppShell;

// The balance is brought into 0..kMaxCoins first, then the change is added and the sum held to the
// same range. INT64_MIN with +20 therefore gives 20, as the balance becomes 0 before the gain, and
// 60 less 100 gives 0, not -40. In the rows 50 + INT64_MAX and INT64_MAX + 20 a plain signed
// addition would overflow, which is undefined behaviour, so bounding only the finished sum is not
// enough.
TEST(CoinsAfter, EveryChangeStaysWithinTheBound) {
  constexpr std::int64_t kMax = shell::kMaxCoins;
  struct Case {
    std::int64_t balance, change, after;
  } cases[] = {
      {0, 20, 20},
      {kMax - 5, 20, kMax},
      {kMax, 1, kMax},
      {50, INT64_MAX, kMax},
      {100, -100, 0},
      {60, -100, 0},
      {50, INT64_MIN, 0},
      // A balance from before the bound is brought into it first.
      {INT64_MAX, 20, kMax},
      {INT64_MIN, 20, 20},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shell::coinsAfter(c.balance, c.change), c.after) << c.balance << " + " << c.change;
}

class Coins : public ShellTest {
 protected:
  void SetUp() override {
    start();
    toHome();
    part("gift_Mc").setVisible(false);
  }
  // The balance goes in before the panel opens, because the panel picks its frame by it: 1 when
  // the price is covered, 2 when it is not. Clearing calls leaves in it only what is reported from
  // here on.
  void openUnlock(std::int64_t coins) {
    shell->setTotalCoins(coins);
    calls.clear();
    shell->levelUnlockFun(true, [this](bool paid) { calls.push_back(paid); });
  }
  platform::Part unlockPanel() { return part("mcLevelSectionContainer/mcLevelSection"); }
  std::string earn(const std::string& path) { return "mcEarnCoinsContainer/mcEarnCoins/" + path; }
  std::vector<bool> calls;
};

// The price is 100, so a balance of exactly 100 is enough and drops to 0. Comparing the whole
// vector checks the count too: a second callback would leave {true, true}.
TEST_F(Coins, ExactlyEnoughPaysOnceAndSaves) {
  openUnlock(100);
  EXPECT_EQ(unlockPanel().currentFrame(), 1);
  EXPECT_EQ(unlockPanel().find("txtCoins").text(), "100");
  tap("mcLevelSectionContainer/mcLevelSection/btnConfirm");
  EXPECT_EQ(shell->totalCoins(), 0);
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_FALSE(shown("mcLevelSectionContainer"));
  EXPECT_EQ(p.storage().read(shell::kAppSaveFile)->at("tcoin"), platform::Value(std::int64_t{0}));
}

// One coin short, the same btnConfirm leads to the earn panel instead of paying. Closing that
// panel does not bring the unlock panel back, and the callback hears neither true nor false, so a
// caller cannot count on an answer.
TEST_F(Coins, TooFewDetoursToTheEarnPanelWithoutACallback) {
  openUnlock(99);
  EXPECT_EQ(unlockPanel().currentFrame(), 2);
  tap("mcLevelSectionContainer/mcLevelSection/btnConfirm");
  EXPECT_FALSE(shown("mcLevelSectionContainer"));
  EXPECT_TRUE(shown("mcEarnCoinsContainer"));
  EXPECT_EQ(shell->selectedState(), AppShell::LEVEL_ENTRY_EARN_COINS);
  tap(earn("btnClose"));
  EXPECT_FALSE(shown("mcEarnCoinsContainer"));
  EXPECT_FALSE(shown("mcLevelSectionContainer"));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(shell->totalCoins(), 99);
}

// The share adds 50 to the 60, and at 110 the earn panel gives way by itself to the unlock panel.
// The callback has to be kept across the detour, since it is not passed again; confirming leaves
// 10.
TEST_F(Coins, AGainThatCoversThePriceReturnsToTheUnlockPanel) {
  openUnlock(60);
  tap("mcLevelSectionContainer/mcLevelSection/btnConfirm");
  tap(earn("mcTwitterShare/btnTwitterShare"));
  EXPECT_EQ(shell->totalCoins(), 110);
  EXPECT_FALSE(shown("mcEarnCoinsContainer"));
  EXPECT_TRUE(shown("mcLevelSectionContainer"));
  EXPECT_EQ(unlockPanel().currentFrame(), 1);
  tap("mcLevelSectionContainer/mcLevelSection/btnConfirm");
  EXPECT_EQ(calls, std::vector<bool>{true}) << "the same callback, called once";
  EXPECT_EQ(shell->totalCoins(), 10);
}

TEST_F(Coins, CloseCallsBackFalse) {
  openUnlock(500);
  tap("mcLevelSectionContainer/mcLevelSection/btnClose");
  EXPECT_EQ(calls, std::vector<bool>{false});
  EXPECT_EQ(shell->totalCoins(), 500);
}

// Of the four taps only the first pays, hence 50 and not 100. The offer's state is saved, so the
// restart further down, on the same storage, finds the tile still on frame 2.
TEST_F(Coins, TwitterOfferPaysOnceAndOtherTilesDoNothing) {
  shell->earnCoins(AppShell::JUST_EARN_COINS);
  tap(earn("mcTwitterShare/btnTwitterShare"));
  tap(earn("mcTwitterShare/btnTwitterShare"));  // the used tile takes no presses
  tap(earn("mcFBShare/btnFBShare"));
  tap(earn("mcGoogleShare/btnGoogleShare"));
  EXPECT_EQ(shell->totalCoins(), 50);
  EXPECT_EQ(part(earn("mcTwitterShare")).currentFrame(), 2);
  EXPECT_TRUE(shown("mcEarnCoinsContainer")) << "reason 0 leaves the panel open";
  EXPECT_EQ(p.storage().read(shell::kAppSaveFile)->at("isTwitterAvaiable"), platform::Value(false));
  // After a restart the offer stays used.
  start();
  toHome();
  shell->earnCoins(AppShell::JUST_EARN_COINS);
  EXPECT_EQ(part(earn("mcTwitterShare")).currentFrame(), 2);
  EXPECT_EQ(shell->totalCoins(), 50);
}

TEST_F(Coins, EarnPanelShowsThePressedPacksFrame) {
  tap("mcGame3");
  tap("mcGameSelectionContainer/mcGameSelection/btnClose");
  shell->earnCoins(AppShell::JUST_EARN_COINS);
  EXPECT_EQ(part("mcEarnCoinsContainer").currentFrame(), 3);
  EXPECT_EQ(part(earn("txtCoins")).text(), "0");
  EXPECT_EQ(part(earn("mcGiftBox")).currentFrame(), 1);
}

// Each row presses a tile, then one thing on its panel. btnConfirm opens the pressed tile alone;
// btnConfirm1 and btnConfirm2 both open 2 to 6, but only btnConfirm2 raises the host's randoms
// count. btnClose opens nothing, and txtCoins leaves the panel up.
TEST_F(Coins, PackUnlockPanel) {
  struct Case {
    int tile;
    const char* button;
    std::vector<int> open;
    int randoms;
  } cases[] = {{4, "btnConfirm", {4}, 0}, {2, "btnConfirm1", {2, 3, 4, 5, 6}, 0}, {5, "btnConfirm2", {2, 3, 4, 5, 6}, 1},
               {6, "btnClose", {}, 0}, {3, "txtCoins", {}, 0}};
  for (const auto& c : cases) {
    // Removed before start(), so that each row begins with locked tiles and the unlocks of one row
    // cannot count for the next.
    p.storage().remove(shell::kAppSaveFile);
    start();
    toHome();
    part("gift_Mc").setVisible(false);
    host->randoms = 0;
    tap("mcGame" + std::to_string(c.tile));
    EXPECT_TRUE(shown("game" + std::to_string(c.tile)));
    EXPECT_EQ(part("mcGameSelectionContainer").currentFrame(), c.tile - 1);
    tap(std::string("mcGameSelectionContainer/mcGameSelection/") + c.button);
    EXPECT_EQ(shown("mcGameSelectionContainer"), std::string(c.button) == "txtCoins") << c.button;
    for (int n = 2; n <= 6; ++n) {
      bool open = std::find(c.open.begin(), c.open.end(), n) != c.open.end();
      EXPECT_EQ(part("mcGame" + std::to_string(n) + "/lock1").currentFrame(), open ? 2 : 1) << c.button << n;
    }
    EXPECT_EQ(host->randoms, c.randoms);
  }
}

TEST_F(Coins, PackOneCompletedOpensOnlyTileTwo) {
  shell->VelmoraFin();
  EXPECT_EQ(part("mcGame2/lock1").currentFrame(), 2);
  EXPECT_EQ(part("mcGame3/lock1").currentFrame(), 1);
  EXPECT_EQ(p.storage().read(shell::kAppSaveFile)->at("isVelmoraCompleted"), platform::Value(true));
}

// Six actions open five links: androidbtn itself opens none but brings up Emc, whose android
// button opens the same page as iosbtn and hides Emc again.
TEST_F(Coins, OutsideLinks) {
  tap("commentMc");
  tap("iosbtn");
  tap("bEmail");
  tap("androidbtn");
  EXPECT_TRUE(shown("Emc"));
  tap("Emc/android");
  EXPECT_FALSE(shown("Emc"));
  shell->doPromoCodeAction();
  const auto& o = p.recordingLinks().opened();
  ASSERT_EQ(o.size(), 5u) << (p.recordingLinks().refused().empty() ? "" : p.recordingLinks().refused()[0]);
  EXPECT_EQ(o[0], "https://play.google.com/store/apps/details?id=com.brackenfold.escape");
  EXPECT_EQ(o[1], "https://play.google.com/store/search?q=pub%3A%20Brackenfold%20Games&c=apps&hl=en");
  EXPECT_EQ(o[2].rfind("mailto:feedback@brackenfold.example?subject=Regarding%20Issue%2FFeedback&body=", 0), 0u) << o[2];
  EXPECT_EQ(o[3], o[1]);
  EXPECT_EQ(o[4], "https://games.brackenfold.example/page/Tarnwick%20Manor%20Escape");
}

// The message box, wherever the art places it: its closeBtn hides it, a
// press elsewhere on it does not, and a box of another class keeps its own.
TEST_F(Coins, MessageBoxClosesOnItsCloseButton) {
  struct Case {
    const char* where;
    const char* cls;
    bool closes;
  } cases[] = {{"", "Symbol2copy33_372", true}, {"game1", "Symbol2copy33_372", true},
               {"", "Symbol69copy2_295", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.where) + " " + c.cls);
    platform::Part at = *c.where ? part(c.where) : root();
    at.setVisible(true);
    platform::Part box = at.addChild(appMovie()->instantiate(c.cls));
    tapPart(box.find("txt1") ? box.find("txt1") : box);
    EXPECT_TRUE(box.visible());
    // A box without a closeBtn is pressed on its btnClose instead. In the third row that press
    // must leave the box visible, since the closing under test is not meant for its class.
    platform::Part close = box.find("closeBtn") ? box.find("closeBtn") : box.find("btnClose");
    tapPart(close);
    EXPECT_EQ(box.visible(), !c.closes);
    box.removeFromParent();
  }
}

// --- rewarded videos ---

struct AdsCase {
  const char* name;
  platform::AdsSettings ads;
};

// The ad settings have to be known when ShellTest is constructed, so they travel through the
// constructor. with() is static because it makes the base's argument, before there is a base
// object to call it on.
class Videos : public ShellTest {
 protected:
  static platform::HeadlessSettings with(platform::AdsSettings a) {
    platform::HeadlessSettings s;
    s.ads = std::move(a);
    return s;
  }
  explicit Videos(platform::AdsSettings a = {}) : ShellTest(with(std::move(a))) {}
  void SetUp() override {
    start();
    toHome();
    part("gift_Mc").setVisible(false);
  }
};

// The first 1000 ms bring the ad service up with a video loaded, the 6000 ms carry the video to
// its end. The reward of 20 lifts 80 to exactly the price of 100, so the open panel turns from
// frame 2 to 1 and the next confirm pays.
TEST_F(Videos, WatchedToTheEndPaysTwentyAndTurnsTheUnlockPanel) {
  p.frames().advance(1000);  // initialised and loaded
  EXPECT_EQ(part("txtInfo").text(), "RewardedVideoAdEvent");
  shell->setTotalCoins(80);
  std::vector<bool> calls;
  shell->levelUnlockFun(true, [&](bool paid) { calls.push_back(paid); });
  ASSERT_EQ(part("mcLevelSectionContainer/mcLevelSection").currentFrame(), 2);
  tap("mcLevelSectionContainer/mcLevelSection/mcWatchVideo");
  EXPECT_TRUE(shown("LoaderAnim"));
  p.frames().advance(6000);
  EXPECT_EQ(shell->totalCoins(), 100);
  EXPECT_EQ(part("mcLevelSectionContainer/mcLevelSection").currentFrame(), 1);
  EXPECT_EQ(part("mcLevelSectionContainer/mcLevelSection/txtCoins").text(), "100");
  EXPECT_FALSE(shown("LoaderAnim"));
  EXPECT_EQ(p.storage().read(shell::kAppSaveFile)->at("tcoin"), platform::Value(std::int64_t{100}));
  tap("mcLevelSectionContainer/mcLevelSection/btnConfirm");
  EXPECT_EQ(calls, std::vector<bool>{true});
}

// At the bound every gain leaves the balance there, on screen and on file.
TEST_F(Videos, GainsAtTheBoundKeepTheBalanceThere) {
  p.frames().advance(1000);
  struct Case {
    const char* gain;
    std::function<void()> take;
  } cases[] = {
      {"a rewarded video", [this] {
         shell->showPendingRewardedVideo();
         p.frames().advance(6000);
       }},
      {"the share offer", [this] { shell->doTwitterAction(); }},
      {"the gift box", [this] { shell->getCoinFromGiftBox(200); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gain);
    // Five short of the bound is less than the smallest gain, 20, so each row would go over if
    // added unchecked. Set again per row, because a balance already at the bound would hide a gain
    // that did nothing.
    shell->setTotalCoins(shell::kMaxCoins - 5);
    shell->earnCoins(AppShell::JUST_EARN_COINS);
    c.take();
    EXPECT_EQ(shell->totalCoins(), shell::kMaxCoins);
    EXPECT_EQ(part("mcEarnCoinsContainer/mcEarnCoins/txtCoins").text(), std::to_string(shell::kMaxCoins));
    EXPECT_EQ(p.storage().read(shell::kAppSaveFile)->at("tcoin"), platform::Value(shell::kMaxCoins));
  }
}

// Unlike the tests around it, this one does not advance the frames before asking for a video. The
// loader is still up at 2900 ms and gone by 3100, and the wait pays nothing.
TEST_F(Videos, BeforeInitialisationOnlyTheLoaderShows) {
  shell->showPendingRewardedVideo();
  EXPECT_TRUE(shown("LoaderAnim"));
  p.frames().advance(2900);
  EXPECT_TRUE(shown("LoaderAnim"));
  p.frames().advance(200);
  EXPECT_FALSE(shown("LoaderAnim"));
  EXPECT_EQ(shell->totalCoins(), 0);
}

class EarlyClose : public Videos {
 protected:
  static platform::AdsSettings early() {
    platform::AdsSettings a;
    a.dismissEarlyAtMs = 1000;
    return a;
  }
  EarlyClose() : Videos(early()) {}
};

// The dismissal comes at 1000 ms and the frames run for 1200, past it but well short of the 6000
// given to a video watched to its end.
TEST_F(EarlyClose, ClosedEarlyPaysNothingAndHidesTheLoader) {
  p.frames().advance(1000);
  shell->earnCoins(AppShell::JUST_EARN_COINS);
  shell->showPendingRewardedVideo();
  p.frames().advance(1200);
  EXPECT_EQ(shell->totalCoins(), 0);
  EXPECT_FALSE(shown("LoaderAnim"));
}

// Platform and shell are built by hand because each row needs its own ad settings. sh is built on
// hp, so it is declared later and destroyed first. An unavailable service gives the first text
// even with AdMob listed.
TEST(AdsStatus, UnsupportedServiceAndNetwork) {
  struct Case {
    bool available;
    std::vector<std::string> networks;
    const char* text;
  } cases[] = {{false, {"AdMob"}, "Ads not supported on this platform"}, {true, {"Other"}, "AdMob not supported"}};
  for (const auto& c : cases) {
    platform::HeadlessSettings s;
    s.ads.available = c.available;
    s.ads.networks = c.networks;
    platform::HeadlessPlatform hp(s);
    auto root = std::dynamic_pointer_cast<platform::Clip>(appMovie()->instantiate("AppShell"));
    hp.display().setRoot(root);
    AppShell sh(hp, hp.display().root(), appMovie(), {});
    hp.frames().advance(4300);
    sh.Titlecontinuefun();
    hp.frames().advance(2000);
    EXPECT_EQ(hp.display().root().find("txtInfo").text(), c.text);
  }
}

// --- sound panel ---

class SoundPanel : public Coins {
 protected:
  // The flags are set before init(), which goes by them: on, soundBg starts; off, both buttons go
  // to frame 2. runLevel() comes first because the panel is added to that level's art.
  void make(bool music) {
    runLevel();
    level->bgsoundon = level->effctsound = music;
    panel = level->art.addChild(appMovie()->instantiate("fgamesoundUI"));
    panel.setPosition(399.95, 473.95);  // where a level puts it
    driver = shell->makeSoundPanelDriver();
    driver->init(panel, *level);
  }
  platform::Part panel;
  std::unique_ptr<level_runtime::SoundPanelDriver> driver;
};

TEST_F(SoundPanel, MusicOffAtStart) {
  make(false);
  EXPECT_FALSE(p.recordingAudio().isPlaying("soundBg"));
  EXPECT_EQ(panel.find("bgsoundBtn").currentFrame(), 2);
  EXPECT_EQ(panel.find("effectsoundBtn").currentFrame(), 2);
  EXPECT_FALSE(panel.visible());
}

TEST_F(SoundPanel, MusicButtonStopsEverythingAndRestarts) {
  make(true);
  EXPECT_TRUE(p.recordingAudio().isPlaying("soundBg"));
  driver->toggle();
  tapPart(panel.find("bgsoundBtn"));
  EXPECT_FALSE(p.recordingAudio().isPlaying("soundBg"));
  EXPECT_GE(p.recordingAudio().stopAllCount(), 1);
  tapPart(panel.find("bgsoundBtn"));
  EXPECT_TRUE(p.recordingAudio().isPlaying("soundBg"));
  EXPECT_EQ(p.recordingAudio().played().size(), 2u);
  int before = static_cast<int>(p.recordingAudio().events().size());
  tapPart(panel.find("effectsoundBtn"));
  EXPECT_FALSE(level->effctsound);
  EXPECT_EQ(static_cast<int>(p.recordingAudio().events().size()), before) << "no sound changes";
}

TEST_F(SoundPanel, KnobSetsTheVolume) {
  make(true);
  driver->toggle();
  platform::Part knob = panel.find("volumeslider/mc");
  // The track's left end is worked out once, before the loop, because both the knob's place and
  // volumse change with every row.
  const double left = knob.x() - level->volumse * shell::SoundMc::kTrackLength;
  // 200 is the full track. Taken as it stands, 100.4 would give 0.502, yet 0.5 is expected, so the
  // fraction must not reach the volume.
  for (auto [offset, volume] : {std::pair{0.0, 0.0}, {100.0, 0.5}, {200.0, 1.0}, {100.4, 0.5}}) {
    knob.setX(left + offset);
    p.frames().step();
    EXPECT_DOUBLE_EQ(level->volumse, volume) << offset;
  }
}

}  // namespace
}  // namespace shelltest
