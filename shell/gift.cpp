// Rewarded videos, the daily gift box on the maker's server clock, the
// no-connection indicator and the download panel's controls.
#include <chrono>
#include <cstdlib>
#include <limits>

#include "platform/ads/ads.h"
#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/net/reachability.h"
#include "platform/time/clock.h"
#include "level_select/server_clock.h"
#include "shell/app_shell.h"

namespace shell {

// --- adverts ---

void AppShell::info(const std::string& text) { part("txtInfo").setText(text); }

// Nothing is loaded until the SDK reports back: setupComplete_ stays false until then, and
// createrewardedVideoAd returns early while it is. Where adverts or AdMob are unsupported,
// rewardedVideoAd_ is not created here and txtInfo shows why.
void AppShell::adSetup() {
  setupComplete_ = false;
  auto& ads = platform_.ads();
  if (!ads.isSupported()) {
    info("Ads not supported on this platform");
    return;
  }
  if (!ads.isNetworkSupported(platform::kAdMobNetwork)) {
    info("AdMob not supported");
    return;
  }
  ads.setup(platform::kAdMobNetwork);
  ads.initialise(live([this] {
    info("setup complete");
    // Must be set before the call below, which does nothing without it.
    setupComplete_ = true;
    createrewardedVideoAd();
  }));
}

void AppShell::createrewardedVideoAd() {
  if (!platform_.ads().isSupported() || !setupComplete_) return;
  rewardedVideoAd_ = platform_.ads().createRewardedVideo();
  rewardedVideoAd_->setUnitId(settings_.rewardedVideoAdUnitId);
  rewardedVideoAd_->onLoaded = live([this] {
    info("RewardedVideoAdEvent");
    // The handlers below call load() on this same object, so onLoaded can run again; the flag
    // keeps them from being assigned anew while one may be running.
    if (videoHandlersArmed_) return;
    videoHandlersArmed_ = true;
    rewardedVideoAd_->onDismissed = live([this] {
      // Fetches the next video, then continueFun hides the pop-up and clears the pause that a
      // deactivation during the video may have set.
      rewardedVideoAd_->load();
      continueFun();
    });
    rewardedVideoAd_->onReward = live([this](const platform::AdReward&) {
      rewardedVideoAd_->load();
      watchVideoSuccess();
      info("reward your user");
    });
  });
  rewardedVideoAd_->onLoadError = [](int code) {
    platform::logLine("shell: rewarded video failed to load: " + std::to_string(code));
  };
  rewardedVideoAd_->load();
}

void AppShell::showPendingRewardedVideo() {
  platform::Part loader = part("LoaderAnim");
  loader.setVisible(true);
  // The loader goes after three seconds whether or not a video came up. The handle is kept in
  // timers_ so the destructor can cancel it.
  timers_.push_back(platform_.clock().after(kLoaderShowMs, live([loader] { loader.setVisible(false); })));
  if (rewardedVideoAd_) rewardedVideoAd_->show();
}

// With 80 coins the 20 earned reach the price of 100, so checkframenum turns a waiting unlock
// panel from frame 2 to its paying frame 1. The balance is written only by
// checkYouHaveEnoughCoins, through updateCoins, so that call has to come after addCoins.
void AppShell::watchVideoSuccess() {
  addCoins(WATCH_VIDEO_COINS);
  checkframenum();
  checkYouHaveEnoughCoins();
}

// --- server clock ---


void AppShell::clockRequest(bool panel) {
  const std::string& base = settings_.serverBaseUrl;
  if (!platform::isHttpsUrl(base)) {
    // No server, or one we would reach without TLS: the clock cannot be trusted.
    if (!base.empty()) platform::logLine("shell: the server clock needs an https address");
    timeloadingError();
    return;
  }
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch()).count();
  // Raised before the request goes out, so a callback that ran before get returned would still
  // have a count to take down.
  ++inFlight_;
  platform::TextCallbacks cb;
  cb.onDone = live([this, panel](std::string body) {
    --inFlight_;
    auto seconds = level_select::parseServerSeconds(body);
    if (!seconds) {
      platform::logLine("shell: the server clock answered something that is not a number of seconds");
      timeloadingError();
      return;
    }
    if (panel) htmlLoaded(*seconds);
    else htmlLoaded3(*seconds);
  });
  cb.onError = live([this](int number, std::string message) {
    --inFlight_;
    platform::logLine("shell: server clock request failed: " + std::to_string(number) + " " + message);
    timeloadingError();
  });
  // The id is the device's time in milliseconds, which varies the address so that a cached answer
  // to an earlier request does not match. The gift wait itself uses only the server's seconds.
  platform_.http().get(base + level_select::kServerClockPath + "?id=" + std::to_string(ms), std::move(cb));
}

void AppShell::gettime() { clockRequest(true); }
void AppShell::gettime3() { clockRequest(false); }

void AppShell::timeloadingError() { part("Internet").setVisible(true); }

// Answer to gettime3, away from the earn-coins panel. While a wait runs it only shows gift_Mc once
// the wait is over; otherwise it starts a wait from this moment.
void AppShell::htmlLoaded3(std::int32_t seconds) {
  numCurrentTime_ = seconds;
  if (f_.isCheckingTime) {
    // checkDailygift
    if (std::int64_t{numCurrentTime_} - f_.numLastGiftOpenTime >= std::int64_t{totalWaitTime_} * 60)
      part("gift_Mc").setVisible(true);
    return;
  }
  f_.numLastGiftOpenTime = seconds;
  save_.put("numLastGiftOpenTime", std::int64_t{seconds});
  storeData1();
}

// Answer to the panel's request, with two uses told apart by isCheckingTime: checkGiftBoxEnable
// sets it to test the wait, getGiftOpenTime clears it to open a gift. The wait is 1440 minutes, or
// 86,400 seconds: a gift stamped 1,000 is ready at 87,400, not at 87,399. The 64-bit arithmetic
// keeps the difference from overflowing.
void AppShell::htmlLoaded(std::int32_t seconds) {
  numCurrentTime_ = seconds;
  if (f_.isCheckingTime) {
    // checkWaitTimeEnded
    if (std::int64_t{numCurrentTime_} - f_.numLastGiftOpenTime >= std::int64_t{totalWaitTime_} * 60) giftAvailable();
    return;
  }
  // The wait counts from the opening, not from the payment at the animation's end. This write also
  // carries the two flags getGiftOpenTime had only put in the object.
  f_.numLastGiftOpenTime = seconds;
  save_.put("numLastGiftOpenTime", std::int64_t{seconds});
  storeData1();
  openGift();
}

void AppShell::giftAvailable() {
  f_.isGiftBoxAvaiable = true;
  save_.put("isGiftBoxAvaiable", true);
  storeData1();
  setGiftTile(1);
}

// --- gift box ---

std::pair<std::int64_t, int> AppShell::giftForDraw(int draw) {
  // Of 100 equally likely draws, 93 give 100 coins, two (94 and 95) give 150, three (96 to 98)
  // give 175 and two give 200.
  if (draw <= 93) return {100, 1};
  if (draw <= 95) return {150, 3};
  if (draw <= 98) return {175, 4};
  return {200, 5};
}

void AppShell::doGiftBoxAction() { getGiftOpenTime(); }

// Opening needs the server's time first. If the request fails, isGiftBoxAvaiable is still true, so
// the gift is not used up and can be pressed again.
void AppShell::getGiftOpenTime() {
  f_.isGiftOpenTime = true;
  f_.isCheckingTime = false;
  save_.put("isGiftOpenTime", true);
  save_.put("isCheckingTime", false);
  gettime();
}

// Reached from checkALLOffers whenever the gift is already taken, so each such refresh of the
// panel asks the server again.
void AppShell::checkGiftBoxEnable() {
  f_.isGiftOpenTime = false;
  f_.isCheckingTime = true;
  save_.put("isGiftOpenTime", false);
  save_.put("isCheckingTime", true);
  gettime();
}

void AppShell::openGift() {
  auto [coins, frame] = giftForDraw(random_(1, 100));
  // Kept in members because the animation's callbacks use them later: frame 2 shows the amount and
  // frame 84 pays it.
  randNo1_ = coins;
  GetId_ = frame;
  setGiftTile(kGiftOpening);
  // The opening animation plays by itself; its frames 2 and 84 call back.
  platform::Part anim = mcEarnCoins_.find("mcGiftBox/mcGiftBox");
  anim.bindFrame(2, live([this, anim] { anim.find("coinNo").gotoAndStop(GetId_); }));  // boxcoiFin
  anim.bindFrame(84, live([this, anim] {
    anim.stop();
    FinboxFun();
  }));
}

void AppShell::FinboxFun() {
  setGiftTile(2);
  getCoinFromGiftBox(randNo1_);
}

void AppShell::getCoinFromGiftBox(std::int64_t coins) {
  addCoins(coins);
  // Cleared before checkALLOffers, which would otherwise show the tile as ready again. The coins
  // and the used gift go to the file in one write, so a stop cannot keep one without the other.
  f_.isGiftBoxAvaiable = false;
  save_.put("isGiftBoxAvaiable", false);
  storeData1();
  checkALLOffers();
  checkYouHaveEnoughCoins();
}

// --- network indicator and download panel ---

void AppShell::gettime1() { part("Internet").setVisible(!platform_.reachability().connected()); }

void AppShell::getlabelval(const std::string&) { gettime1(); }

void AppShell::gettime2() {
  if (platform_.reachability().connected()) Mcloadvis();
  else mcloadfun();
}

// Hides only the message and its two buttons; mcLoadMC itself stays as it is.
void AppShell::Mcloadvis() {
  platform::Part load = part("mcLoadMC");
  for (const char* c : {"Stxt", "Homebtn", "reset_btn"}) load.find(c).setVisible(false);
}

// Offline or after a failure: the message, retry and home. A connected
// download that stalls ends at its own deadline and lands here too.
void AppShell::mcloadfun() {
  platform::Part load = part("mcLoadMC");
  for (const char* c : {"Stxt", "Homebtn", "reset_btn"}) load.find(c).setVisible(true);
  load.find("reset_btn").on(platform::EventType::Press, "reloadfun", live([this](platform::Event&) { reloadfun(); }));
  load.find("Homebtn").on(platform::EventType::Press, "mchomefun", live([this](platform::Event&) { mchomefun(); }));
}

void AppShell::mchomefun() {
  game1VisTrue();
  part("mcLoadMC").setVisible(false);
  part("game" + std::to_string(selectedGameId_)).find("mcHider").setVisible(false);
  // The screen is held weakly, so it may be gone by now; the rest still brings the player back to
  // the pack.
  if (auto screen = packScreen()) screen->removeloader();
}

void AppShell::reloadfun() {
  // A retry counts only while the selected pack's clip is on frame 3.
  if (part("game" + std::to_string(selectedGameId_)).currentFrame() != 3) return;
  // The old loader is removed and the controls hidden before loadHandler starts again, so a new
  // failure can show them afresh.
  if (auto screen = packScreen()) screen->removeloader();
  platform::Part load = part("mcLoadMC");
  for (const char* c : {"Stxt", "Homebtn", "reset_btn"}) load.find(c).setVisible(false);
  load.setVisible(false);
  if (auto screen = packScreen()) screen->loadHandler();
}

}  // namespace shell
