// The coin balance, its texts, the earn-coins panel and the level-unlock
// panel with its boolean callback.
#include "shell/app_shell.h"

namespace shell {

namespace {
bool onHome(const platform::Part& root) { return root.currentFrame() == 3; }
}  // namespace

void AppShell::updateCoins() {
  const std::string coins = std::to_string(f_.totalCoins);
  if (onHome(root_) && mcEarnCoins_) mcEarnCoins_.find("txtCoins").setText(coins);
  platform::Part game1 = part("game1");
  if (game1.currentFrame() == 3) game1.find("txtCoins").setText(coins);
  storeData1();
  CoinFun();
}

void AppShell::CoinFun() {
  if (!onHome(root_)) return;
  platform::Part txt = part("txtCoins");
  if (!txt) return;
  part("gNo1").setText(std::to_string(f_.gCount[1]));
  txt.setText(std::to_string(f_.totalCoins));
}

// The parts of the panel on the container's current frame; the notices hide
// when they come on screen.
void AppShell::bindEarnCoinsPanel() {
  mcEarnCoins_ = part("mcEarnCoinsContainer").find("mcEarnCoins");
  platform::Part notice = mcEarnCoins_.find("mcGiftNotFound");
  notice.setVisible(false);
  notice.find("btnClose").on(platform::EventType::Click, "closeNotice",
                             [notice](platform::Event&) { notice.setVisible(false); });
  mcEarnCoins_.find("mcSeverNotConnect").setVisible(false);
}

void AppShell::earnCoins(int reason) {
  selectedState_ = reason;
  showCoinsPanel(true);
  checkALLOffers();
  mcEarnCoins_.on(platform::EventType::Press, "earnCoinsActivity",
                  live([this](platform::Event& e) { earnCoinsActivity(platform::targetOf(e).name()); }));
  updateCoins();
}

void AppShell::showCoinsPanel(bool show) {
  platform::Part box = part("mcEarnCoinsContainer");
  const bool fresh = box.currentFrame() != nSelectedGame_;
  box.gotoAndStop(std::max(1, nSelectedGame_));
  if (fresh || !mcEarnCoins_) bindEarnCoinsPanel();
  mcEarnCoins_ = box.find("mcEarnCoins");
  box.setVisible(show);
  if (!show) mcEarnCoins_.off(platform::EventType::Press, "earnCoinsActivity");
}

void AppShell::earnCoinsActivity(const std::string& name) {
  if (name == "btnClose") {
    showCoinsPanel(false);
    checkYouHaveEnoughCoins();
  } else if (name == "btnGiftBox") {
    if (f_.isGiftBoxAvaiable) doGiftBoxAction();
    else mcEarnCoins_.find("mcGiftNotFound").setVisible(true);
  } else if (name == "btnTwitterShare") {
    if (f_.isTwitterAvaiable) doTwitterAction();
  } else if (name == "mcWatchVideo") {
    showPendingRewardedVideo();
  } else if (name == "btnGetPromoCode") {
    doPromoCodeAction();
  }
  // btnFBShare, btnGoogleShare (doFacebookAction, doGoogleAction) do nothing.
}

void AppShell::setOfferTile(const std::string& tile, bool open) {
  platform::Part t = mcEarnCoins_.find(tile);
  t.gotoAndStop(open ? 1 : 2);
  t.setMouseEnabled(open);
  t.setMouseChildren(open);
}

void AppShell::checkALLOffers() {
  if (f_.isGiftBoxAvaiable) {
    // A gift still opening is not ready again: sent back to its first frame
    // the animation would end unpaid, the coins it showed lost.
    if (mcEarnCoins_.find("mcGiftBox").currentFrame() != kGiftOpening) setGiftTile(1);
  } else {
    setGiftTile(2);
    checkGiftBoxEnable();
  }
  setOfferTile("mcTwitterShare", f_.isTwitterAvaiable);
  setOfferTile("mcFBShare", f_.isFacebookAvaiable);
  setOfferTile("mcGoogleShare", f_.isGoogleAvaiable);
}

void AppShell::setGiftTile(int frame) {
  platform::Part tile = mcEarnCoins_.find("mcGiftBox");
  tile.gotoAndStop(frame);
  tile.setMouseEnabled(true);
  tile.setMouseChildren(true);
}

void AppShell::checkYouHaveEnoughCoins() {
  updateCoins();
  // Back to the unlock panel only while its purchase still waits: once that
  // showing was closed or paid there is nothing left to buy there.
  if (selectedState_ == LEVEL_ENTRY_EARN_COINS && funSuccess_mcLevelSection_ &&
      f_.totalCoins >= REQUIRED_LEVEL_UNLOCK_COINS) {
    levelUnlockFun(true, funSuccess_mcLevelSection_);
    showCoinsPanel(false);
  }
}

void AppShell::doTwitterAction() {
  // The offer opens no share page: taking it pays once. The used offer and
  // its coins reach the file in one write, so a stop between two writes
  // cannot keep the one without the other.
  f_.isTwitterAvaiable = false;
  save_.put("isTwitterAvaiable", false);
  addCoins(TWITTER_SHARE_COINS);
  storeData1();
  checkALLOffers();
  checkYouHaveEnoughCoins();
}

void AppShell::levelUnlockFun(bool, std::function<void(bool)> callback) {
  platform::Part box = part("mcLevelSectionContainer");
  box.setVisible(true);
  box.gotoAndStop(1);
  mcLevelSection_ = box.find("mcLevelSection");
  mcLevelSection_.setVisible(true);
  funSuccess_mcLevelSection_ = std::move(callback);
  platform::Part panel = mcLevelSection_;
  panel.bindFrame(2, live([this, panel] {
    panel.stop();
    panel.find("mcWatchVideo").on(platform::EventType::Click, "showPendingRewardedVideo",
                                  live([this](platform::Event&) { showPendingRewardedVideo(); }));
  }));
  isEnoughCoinAvaiable_levelSelection_ = f_.totalCoins >= REQUIRED_LEVEL_UNLOCK_COINS;
  panel.gotoAndStop(isEnoughCoinAvaiable_levelSelection_ ? 1 : 2);
  panel.on(platform::EventType::Press, "mcLevelSectionAction",
           live([this](platform::Event& e) { mcLevelSectionAction(platform::targetOf(e).name()); }));
  updateCoinsLevelSection();
}

void AppShell::updateCoinsLevelSection() { mcLevelSection_.find("txtCoins").setText(std::to_string(f_.totalCoins)); }

void AppShell::mcLevelSectionAction(const std::string& name) {
  platform::Part box = part("mcLevelSectionContainer");
  if (name == "btnConfirm") {
    // The enough-coins frame pays; the balance is checked again so it can
    // never go below zero.
    if (mcLevelSection_.currentFrame() == 1 && f_.totalCoins >= REQUIRED_LEVEL_UNLOCK_COINS) {
      deductCoins_LevelSection();
    } else {
      box.setVisible(false);
      earnCoins(LEVEL_ENTRY_EARN_COINS);
    }
  } else if (name == "btnClose") {
    box.setVisible(false);
    auto cb = std::move(funSuccess_mcLevelSection_);
    funSuccess_mcLevelSection_ = nullptr;
    if (cb) cb(false);
  }
}

void AppShell::deductCoins_LevelSection() {
  // Called once per showing: the panel has to be shown again to pay again.
  auto cb = std::move(funSuccess_mcLevelSection_);
  funSuccess_mcLevelSection_ = nullptr;
  if (!cb) {
    // Nothing to buy: no coins go.
    part("mcLevelSectionContainer").setVisible(false);
    return;
  }
  // The payment and what it buys (the level the callback opens) reach the
  // file in one write: a stop between two writes would keep the coins paid
  // and the level locked.
  holdSaves();
  addCoins(-REQUIRED_LEVEL_UNLOCK_COINS);
  storeData1();
  updateCoinsLevelSection();
  part("mcLevelSectionContainer").setVisible(false);
  cb(true);
  releaseSaves();
}

void AppShell::checkframenum() {
  if (mcLevelSection_.currentFrame() != 2) return;
  updateCoinsLevelSection();
  if (f_.totalCoins >= REQUIRED_LEVEL_UNLOCK_COINS) {
    mcLevelSection_.gotoAndStop(1);
    updateCoinsLevelSection();
    isEnoughCoinAvaiable_levelSelection_ = true;
  }
}

}  // namespace shell
