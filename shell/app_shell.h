#pragma once
// AppShell: drives the app's main clip (the root of the display tree) and
// holds the services every screen below it uses: the app save object, the
// coin balance and its panels, the daily gift on the server clock, rewarded
// videos, pause and the exit dialog, the network indicator, the download
// panel and the outside links.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "level_runtime/host.h"
#include "platform/display/part.h"
#include "platform/display/symbol.h"
#include "platform/input/lifecycle.h"
#include "platform/platform.h"
#include "platform/time/clock.h"
#include "shell/app_save.h"
#include "shell/settings.h"

namespace platform {
class RewardedVideo;
}

namespace shell {

// Index 1..20: the language names, also the frame labels of per-language clips.
extern const std::array<const char*, 21> LanguageArray;

class AppShell : public level_runtime::ShellServices, public level_select::SelectionShell {
 public:
  static constexpr int JUST_EARN_COINS = 0;
  static constexpr int LEVEL_ENTRY_EARN_COINS = 2;
  static constexpr std::int64_t REQUIRED_LEVEL_UNLOCK_COINS = 100;
  static constexpr std::int64_t TWITTER_SHARE_COINS = 50;
  static constexpr std::int64_t WATCH_VIDEO_COINS = 20;
  static constexpr std::int64_t kSaveIntervalMs = 59'000;
  static constexpr std::int64_t kLoaderShowMs = 3'000;

  // Runs the main clip's frame-1 start-up: root is the app movie's AppShell
  // clip, already the stage's root.
  AppShell(platform::Platform& platform, platform::Part root, std::shared_ptr<const platform::SymbolLibrary> appLibrary,
           ShellSettings settings);
  ~AppShell() override;
  AppShell(const AppShell&) = delete;
  AppShell& operator=(const AppShell&) = delete;

  // The level-selection screen, for the calls the shell makes on it.
  void setPackScreen(std::weak_ptr<level_runtime::LevelHost> screen) { packScreen_ = std::move(screen); }
  // Whole numbers lo..hi for the gift draw and the random picture (tests fix it).
  void setRandom(std::function<int(int lo, int hi)> random) { random_ = std::move(random); }

  platform::Part root() const { return root_; }
  const ShellSettings& settings() const { return settings_; }
  ShellFields& fields() { return f_; }
  AppSaveData& saveData() { return save_; }
  // Server-clock requests and the promotional picture still awaited.
  // Server requests of the shell and of pack 1's screen still on their way.
  int requestsInFlight() const;

  // What pack 1's level-selection screen needs beyond the shell's services.
  level_runtime::ShellServices& services() override { return *this; }
  platform::Part mcLoadMC() const override { return part("mcLoadMC"); }
  platform::Part mcLevelSectionContainer() const override { return part("mcLevelSectionContainer"); }
  level_select::LevelSelectScreen* levelScreen() const { return levelScreen_.get(); }
  bool levelRunning() const;

  // --- ShellServices ---
  platform::Platform& platform() override { return platform_; }
  const platform::SymbolLibrary& appLibrary() const override { return *appLibrary_; }
  std::int64_t totalCoins() const override { return f_.totalCoins; }
  void setTotalCoins(std::int64_t coins) override { f_.totalCoins = coinsAfter(0, coins); }
  void addCoins(std::int64_t change) override { f_.totalCoins = coinsAfter(f_.totalCoins, change); }
  void updateCoins() override;
  std::string languge() const override { return languge_; }
  bool bgsoundon() const override { return f_.bgsoundon; }
  std::shared_ptr<const platform::SymbolLibrary> sndAD() const override { return sndAD_; }
  void getlabelval(const std::string& gameLabel) override;
  void anacurrentscreen() override {}
  void Moregamesfun() override;
  void rateusFun() override { Ratingfun1(); }
  void popMcFun() override;
  void continueFun() override;
  std::unique_ptr<level_runtime::SoundPanelDriver> makeSoundPanelDriver() override;

  void levelUnlockFun(bool flag, std::function<void(bool)> callback) override;
  void earnCoins(int reason) override;
  void gettime3() override;
  void gettime2() override;
  void Mcloadvis() override;
  void mcloadfun() override;
  void game1VisFalse() override { packChrome(false); }
  void game1VisTrue() override { packChrome(true); }
  void VisFun() override;
  void Ratingfun1() override;
  void androidfun() override;
  platform::Object* sharedobj3() override { return &save_.obj(); }
  void storeData1() override;
  void holdSaves() override { ++savesHeld_; }
  bool releaseSaves() override;
  bool appSaveWritePending() const override { return save_.writePending(); }
  bool isRandomLevel() const override { return f_.isRandomLevel; }
  void setIsRandomLevel(bool v) override { f_.isRandomLevel = v; }
  void setBgsoundon(bool v) override { f_.bgsoundon = v; }
  void setGCount(int pack, std::int64_t count) override;
  void VelmoraFin() override;
  platform::Part currentGameMc() const override { return currentGameMc_; }
  void setCurrentGameMc(platform::Part clip) override { currentGameMc_ = std::move(clip); }
  void setCurrentGameMc1(int n) override { currentGameMc1_ = n; }
  void setSndAD(std::shared_ptr<const platform::SymbolLibrary> lib) override { sndAD_ = std::move(lib); }
  platform::Part popupmc() const override { return popupmc_; }

  // --- start-up, life cycle, keys ---
  void userIdele() { popMcFun(); }
  void deActivate() { popMcFun(); }
  void saveTimerProcess();
  void handleKeys(platform::KeyEvent& e);
  void quitFun1();
  bool backclicked() const { return backclicked_; }
  int currentGameMc1() const { return currentGameMc1_; }

  // --- title ---
  void selectLanguageFun(int n);
  void Titlecontinuefun();

  // --- home ---
  void selectGame(int pack);
  void visFalseFun1();
  void visTrueFun1();
  void updateGameState();
  void gameUnlockFun();
  void upLock(int pack);  // upLockOstrel .. upLockCaddrel
  void gamerandom();
  void fEmailClick();
  void iosbtnfun() { Moregamesfun(); }
  void onEarnFun() { earnCoins(JUST_EARN_COINS); }
  int selectedGameId() const { return selectedGameId_; }

  // --- coins ---
  void CoinFun();
  void showCoinsPanel(bool show);
  void checkALLOffers();
  void checkYouHaveEnoughCoins();
  void checkframenum();
  void doTwitterAction();
  void doPromoCodeAction();
  int selectedState() const { return selectedState_; }
  bool isEnoughCoinAvaiable_levelSelection() const { return isEnoughCoinAvaiable_levelSelection_; }

  // --- adverts ---
  void showPendingRewardedVideo();

  // --- gift box and server clock ---
  void doGiftBoxAction();
  void checkGiftBoxEnable();
  void openGift();
  void FinboxFun();
  void getCoinFromGiftBox(std::int64_t coins);
  std::int32_t numCurrentTime() const { return numCurrentTime_; }
  // The coins and `coinNo` frame of a draw 1..100.
  static std::pair<std::int64_t, int> giftForDraw(int draw);

  // --- network indicator, download panel ---
  void gettime1();
  void mchomefun();
  void reloadfun();

 private:
  // Wraps a handler so it does nothing once the shell is gone (the art
  // outlives it in tests).
  template <typename F>
  auto live(F fn) {
    return [w = std::weak_ptr<int>(life_), fn](auto&&... a) {
      if (!w.expired()) fn(std::forward<decltype(a)>(a)...);
    };
  }
  platform::Part part(const std::string& path) const { return root_.find(path); }
  level_runtime::LevelObject* runningLevel() const;
  std::shared_ptr<level_runtime::LevelHost> packScreen() const { return packScreen_.lock(); }

  void startUp();
  void loadSave();
  void retriveDatas1();
  void titleSetUp();
  void homeSetUp();
  void wireLinks();
  void loadGraphics();
  void packChrome(bool show);
  void bindEarnCoinsPanel();
  void earnCoinsActivity(const std::string& name);
  void mcLevelSectionAction(const std::string& name);
  void deductCoins_LevelSection();
  void updateCoinsLevelSection();
  void adSetup();
  void createrewardedVideoAd();
  void watchVideoSuccess();
  void info(const std::string& text);
  void getGiftOpenTime();
  void gettime();  // the earn-coins panel's request
  void clockRequest(bool panel);
  void htmlLoaded(std::int32_t seconds);
  void htmlLoaded3(std::int32_t seconds);
  void timeloadingError();
  void giftAvailable();
  // The gift tile's frames: 1 ready, 2 taken, 3 its opening animation.
  static constexpr int kGiftOpening = 3;
  void setGiftTile(int frame);
  void setOfferTile(const std::string& tile, bool open);
  // The line on top of every screen while a name of the player's progress
  // cannot be kept on file.
  void saveTrouble(const std::string& name, platform::StorageTrouble what);

  platform::Platform& platform_;
  platform::Part root_;
  std::shared_ptr<const platform::SymbolLibrary> appLibrary_;
  ShellSettings settings_;
  // Pack 1's level-selection screen on `game1`, made with the home screen.
  std::shared_ptr<level_select::LevelSelectScreen> levelScreen_;
  void makeLevelScreen();
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  std::weak_ptr<level_runtime::LevelHost> packScreen_;
  std::function<int(int, int)> random_;

  AppSaveData save_;
  ShellFields f_;
  int savesHeld_ = 0;
  bool saveWaiting_ = false;
  std::string languge_ = "english";
  std::shared_ptr<const platform::SymbolLibrary> sndAD_;
  platform::Part currentGameMc_;
  int currentGameMc1_ = 0;
  bool android_ = true;
  bool backclicked_ = false;
  int selectedGameId_ = 0, nSelectedGame_ = 0;
  int selectedState_ = 0;
  bool isEnoughCoinAvaiable_levelSelection_ = false;
  std::function<void(bool)> funSuccess_mcLevelSection_;

  std::shared_ptr<platform::DisplayObject> popupObj_;  // kept while off the tree
  platform::Part popupmc_;
  platform::Part mcEarnCoins_, mcLevelSection_;
  std::vector<platform::ListenerId> lifecycleIds_;
  std::shared_ptr<platform::DisplayObject> troubleObj_;  // kept while off the tree
  platform::Part troubleLine_;
  std::set<std::string> failingSaves_, refusedSaves_;
  std::vector<platform::TimerHandle> timers_;
  int inFlight_ = 0;

  bool setupComplete_ = false;
  std::shared_ptr<platform::RewardedVideo> rewardedVideoAd_;
  bool videoHandlersArmed_ = false;

  int totalWaitTime_ = 1440;
  std::int32_t numCurrentTime_ = 0;
  std::int64_t randNo1_ = 0;
  int GetId_ = 0;
};

}  // namespace shell
