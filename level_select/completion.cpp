// The completion record of pack 1, the coins of a completion, and the start
// time of a level from the maker's clock.
#include <chrono>
#include <optional>

#include "level_select/coins.h"
#include "level_select/level_select_screen.h"
#include "level_select/list_keys.h"
#include "level_select/server_clock.h"
#include "platform/core/log.h"
#include "platform/net/http.h"

namespace level_select {

using platform::Part;
using platform::Value;

// Ask this before getCoinsFromTime runs: that call marks the selected level completed, and from
// then on the answer is true even for a first completion.
bool LevelSelectScreen::checkThisLevelAlreadyPlayed() { return isCompleted(selectedLevel_); }

// completedBefore comes from the caller because the flag is already overwritten by the time the
// coins are worked out. With no level in range nothing is recorded, yet the totals are still
// refreshed and the award still computed.
void LevelSelectScreen::getCoinsFromTime(std::int64_t secondsPlayed, std::int64_t parTime, bool completedBefore) {
  const int n = selectedLevel_;
  if (inRange(n)) {
    getGameEndTime(n);
    completed_[n] = true;
    putKey(completedKey(n), Value(true));
    shell_.storeData1();
  } else {
    platform::logLine("level_select: a completion with no level selected records nothing");
  }
  // getGameEndTime may have refreshed the count already, but before completed_[n] was set; this
  // call is the one that counts a newly completed level.
  updateCoins();
  shell_.updateCoins();
  // With a par of 60, 90 seconds give (12000 + 90) / 180 = 67 coins.
  thiscoinlevel_ = coinsForTime(secondsPlayed, parTime);
  if (completedBefore) nAlreadyPlayedCoins_ = thiscoinlevel_;
}

// SnumLevelCompleted_ is a high-water mark: replaying that level or a lower one changes nothing
// here. It is raised first because startWaitingTimeListner works out the next level from it.
void LevelSelectScreen::getGameEndTime(int level) {
  if (SnumLevelCompleted_ >= level) return;
  SnumLevelCompleted_ = level;
  putKey("SnumLevelCompleted", Value(level));
  shell_.storeData1();
  updateCoins();
  startWaitingTimeListner();
  initGameSelectionMenu();
}

void LevelSelectScreen::updateCoins() {
  game1_.find("txtCoins").setText(std::to_string(shell_.totalCoins()));
  int count = 0;
  for (int n = 1; n <= SnumTotalLevels; ++n) count += completed_[n] ? 1 : 0;
  // With nothing completed, the stored gCount1 is left as it is rather than overwritten with 0.
  if (count < 1) return;
  shell_.setGCount(1, count);
  putKey("gCount1", Value(count));
  shell_.storeData1();
  // Holds on each refresh once all levels are completed, including those from rootcallfunction.
  if (count == SnumTotalLevels) shell_.VelmoraFin();
}

void LevelSelectScreen::startWaitingTimeListner() {
  // After the last level there is no next one; this also keeps open_[next] from being read for a
  // level past the total.
  if (SnumLevelCompleted_ == SnumTotalLevels) return;
  const int next = SnumLevelCompleted_ + 1;
  if (!isSAllWaitingTimeRemoved_ && !open_[next]) return;
  SnumLevelPlaying_ = next;
  putKey("SnumLevelPlaying", Value(SnumLevelPlaying_));
  putKey("SnumLevelCompleted", Value(SnumLevelCompleted_));
  shell_.storeData1();
}

// Levels up to the high-water mark need no start time. The answer arrives through callbacks, so
// graphicsLoaded goes on to initLevel without waiting for it.
void LevelSelectScreen::getGameLoadTime(int level) {
  if (SnumLevelCompleted_ >= level) return;
  const std::string& base = settings_.serverBaseUrl;
  if (!platform::isHttpsUrl(base)) {
    // The clock is asked over the same checked TLS as the shell's.
    platform::logLine("level_select: the server clock needs an https address");
    internetRequired();
    return;
  }
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch()).count();
  // Counted up only past the https check; each callback counts it down again, before anything that
  // can return early.
  ++clockInFlight_;
  platform::TextCallbacks cb;
  cb.onDone = live([](LevelSelectScreen& s, std::string body) {
    --s.clockInFlight_;
    auto seconds = parseServerSeconds(body);
    if (!seconds) {
      platform::logLine("level_select: the server clock answered something that is not a number of seconds");
      s.internetRequired();
      return;
    }
    // Server and device time are stored as a pair, both in seconds, when the answer arrives; an
    // unreadable answer leaves both untouched.
    s.SnumStartWaitingTime_ = *seconds;
    s.SnumStartDeviceWaitTime_ =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  });
  cb.onError = live([](LevelSelectScreen& s, int number, std::string message) {
    --s.clockInFlight_;
    platform::logLine("level_select: the start-time request failed: " + std::to_string(number) + " " + message);
    s.internetRequired();
  });
  // Fire and forget: the answer may come after the player left the level.
  shell_.services().platform().http().get(base + settings_.clockPath + "?id=" + std::to_string(ms), std::move(cb));
}

void LevelSelectScreen::gameNotSaved(bool playKept) {
  // Remembered so that levelComplete can show the same message again while the save is still
  // pending.
  finishedPlayKept_ = playKept;
  game1_.find("txtInfo").setText(
      playKept ? "The game could not be saved: this level's progress is kept until saving works again"
               : "The game could not be saved: this level's coins and completion are lost if the game closes "
                 "before saving works again");
}

// Shares txtInfo with gameNotSaved and levelComplete, so whichever writes last is what the player
// sees.
void LevelSelectScreen::internetRequired() {
  game1_.find("txtInfo").setText(
      "internet required to retrive data from server so please enable mobile data or Wifi");
}

}  // namespace level_select
