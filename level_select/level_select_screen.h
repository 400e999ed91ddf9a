#pragma once
// Pack 1's level-selection screen (`deadendcopy17_71`, the home frame's
// `game1`): the level list with its locks, opening a level for coins, loading
// a level's package with the shell's download panel, the level's life on the
// screen, and the completion record with its coins. The code is split by
// topic: level_select_screen.cpp (the list), level_loading.cpp (loading and
// the level's lifetime), completion.cpp (completion record and coins).
//
// Wiring: make the screen once the home frame exists, hand it to the shell
// as the pack screen (it is the LevelHost levels and the download panel call
// back), and let tile 1 do what it does in the art: show game1 and send it
// to frame 2. Frames 2 and 4 pass on to 3, whose showing builds the list.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level_runtime/host.h"
#include "level_runtime/level_object.h"
#include "level_select/list_keys.h"
#include "level_select/package_loader.h"
#include "level_select/selection_shell.h"
#include "level_select/server_clock.h"
#include "platform/display/part.h"

namespace level_select {

struct LevelSelectSettings {
  // The maker's server, "https://host:port": the packages of levels 2..31
  // and the clock of a level's start time.
  std::string serverBaseUrl;
  std::string packagePath = "/games/velmora/";
  std::string clockPath = kServerClockPath;
  // The app's own folder ("Asset/"), which holds level 1's package.
  std::filesystem::path assetDir = "Asset";
  std::string feedbackAddress = "feedback@brackenfold.example";
  // How much of level 1's package one frame reads, so the panel can count.
  std::uint64_t fileSliceBytes = 256 * 1024;
  std::uint64_t maxPackageBytes = 64ull << 20;
};

// Makes the level object of level N (1..31); null when there is none.
using LevelFactory = std::function<std::shared_ptr<level_runtime::LevelObject>(int level)>;

class LevelSelectScreen : public level_runtime::LevelHost, public std::enable_shared_from_this<LevelSelectScreen> {
 public:
  static constexpr int SnumTotalLevels = kPackOneLevels;
  static constexpr std::int64_t REQUIRED_LEVEL_UNLOCK_COINS = 100;

  // Runs the screen's creation (frame 1) on the art clip `game1`.
  static std::shared_ptr<LevelSelectScreen> create(platform::Part game1, SelectionShell& shell, LevelFactory factory,
                                                   LevelSelectSettings settings);
  ~LevelSelectScreen() override;
  LevelSelectScreen(const LevelSelectScreen&) = delete;
  LevelSelectScreen& operator=(const LevelSelectScreen&) = delete;

  // --- LevelHost (levels, the download panel, the pack-unlock panel)
  void rootcallfunction() override;
  bool checkThisLevelAlreadyPlayed() override;
  void getCoinsFromTime(std::int64_t secondsPlayed, std::int64_t parTime, bool completedBefore) override;
  std::int64_t thiscoinlevel() const override { return thiscoinlevel_; }
  std::int64_t nAlreadyPlayedCoins() const override { return nAlreadyPlayedCoins_; }
  void soundreset() override;
  void popMcFun() override { shell_.popMcFun(); }
  void gameNotSaved(bool playKept) override;
  void loadHandler() override;
  void removeloader() override;
  void randomLevelFun() override;

  // --- the list
  void showing();
  void updateCoins();  // the screen's own: coin text and pack 1's count
  void startWaitingTimeListner();
  void gameSelected(int level);
  void checkGameEntryStatus();
  void funNavigate(int step);  // -1: L1, +1: L2
  void muteBtnfun();
  void fEmailClick();

  // Server requests still awaited, the package download included: the runner
  // waits on them in real time. Level 1's file read runs on the clock.
  int requestsInFlight() const { return clockInFlight_ + (loader_.downloading() ? 1 : 0); }

  platform::Part game1() const { return game1_; }
  bool isOpen(int level) const { return inRange(level) && open_[level]; }
  bool isCompleted(int level) const { return inRange(level) && completed_[level]; }
  int SnumLevelCompleted() const { return SnumLevelCompleted_; }
  int SnumLevelPlaying() const { return SnumLevelPlaying_; }
  int gameno() const { return gameno_; }
  int selectedLevel() const { return selectedLevel_; }
  const std::string& str() const { return str_; }
  std::int64_t SnumStartWaitingTime() const { return SnumStartWaitingTime_; }
  // The level object of level N made last, if it is still on the screen.
  level_runtime::LevelObject* levelObject(int level) const;

 private:
  LevelSelectScreen(platform::Part game1, SelectionShell& shell, LevelFactory factory, LevelSelectSettings settings);
  static bool inRange(int level) { return level >= 1 && level <= SnumTotalLevels; }
  platform::Object& save();
  void putKey(const std::string& key, platform::Value v);
  // Wraps a handler so it does nothing once the screen is gone.
  template <typename F>
  auto live(F fn) {
    return [w = weak_from_this(), fn](auto&&... a) {
      if (auto self = w.lock()) fn(*self, std::forward<decltype(a)>(a)...);
    };
  }

  // list (level_select_screen.cpp)
  void creation();
  void setRandomMode();
  void initGameSelectionMenu();
  void checkstatus();
  void selectGame();
  void checkLevelStatus();
  void entryDecision(int level, const platform::Part& lock);
  // The unlock panel's answer for the level it was shown for.
  void callBackFun(int level, bool paid);
  void loadGame();
  platform::Part page() const;
  platform::Part icon(int level) const;
  bool onLastPage() const;

  // loading and lifetime (level_loading.cpp)
  void loadGraphics(int level);
  void loaderOnProgress(std::uint64_t loaded, std::optional<std::uint64_t> total);
  void progressDone();
  void graphicsLoaded(std::vector<std::uint8_t> bytes);
  void ErrorOnLoading(int number);
  void initLevel(std::shared_ptr<level_runtime::LevelObject> level, std::shared_ptr<platform::DisplayObject> gameMc,
                 std::shared_ptr<const platform::SymbolLibrary> library);
  void removeLevel();
  void levelComplete();
  void resetLevelCaches();

  // completion (completion.cpp)
  void getGameEndTime(int level);
  void getGameLoadTime(int level);
  void internetRequired();

  platform::Part game1_;
  SelectionShell& shell_;
  LevelFactory factory_;
  LevelSelectSettings settings_;

  std::array<bool, SnumTotalLevels + 1> open_{};       // isSWaitingTimeRemove_level_N
  std::array<bool, SnumTotalLevels + 1> completed_{};  // isSAllreadyEnter_level_N
  int SnumLevelCompleted_ = 0;
  int SnumLevelPlaying_ = 1;
  bool isSAllWaitingTimeRemoved_ = false;
  bool isRandFin_ = false;
  int gameno_ = 0;
  // The last level end that could not be saved kept its finished play on file.
  bool finishedPlayKept_ = true;
  platform::Part checkMc_;
  int frm_ = 0;
  int iconfrm_ = 0;
  int selectedLevel_ = 0;
  std::string str_;
  std::int64_t thiscoinlevel_ = 0;
  std::int64_t nAlreadyPlayedCoins_ = 0;
  std::int64_t SnumStartWaitingTime_ = 0;
  double SnumStartDeviceWaitTime_ = 0;

  PackageLoader loader_;
  bool listeningProgress_ = false;
  bool panelDone_ = false;  // the 100 % step ran for this load
  int clockInFlight_ = 0;
  std::array<platform::Part, SnumTotalLevels + 1> gameMc_{};  // _gameMc<N>
  std::vector<platform::Part> Temp_gamearr_;
  platform::Object noSave_;
};

}  // namespace level_select
