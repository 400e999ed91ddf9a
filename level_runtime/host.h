#pragma once
// What a running level needs of the screens above it. The level runtime
// declares these; the app shell and the level-selection screen implement
// them, so nothing here includes upwards.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/value.h"
#include "platform/display/part.h"
#include "platform/display/symbol.h"
#include "platform/platform.h"

namespace level_runtime {

class LevelObject;

// The sound panel's driver (`soundMc`); the shell makes one for each start of
// play and the level-selection screen calls Soundinit after a pause.
class SoundPanelDriver {
 public:
  virtual ~SoundPanelDriver() = default;
  // Binds the panel clip (`fgamesoundUI`) to the level's sound settings; the
  // panel is hidden and the music starts if the level's `bgsoundon` is set.
  virtual void init(platform::Part panel, LevelObject& level) = 0;
  virtual void Soundinit() = 0;
  // Opens or closes the panel (the HUD's mute button).
  virtual void toggle() = 0;
  // Ends every per-frame callback and listener of the panel.
  virtual void dispose() = 0;
};

// The app shell (`AppShell`, the root of the display tree).
class ShellServices {
 public:
  virtual ~ShellServices() = default;
  virtual platform::Platform& platform() = 0;
  // The app's own library: `fGamePlayUI`, `fgameZoom`, `fgamesoundUI`,
  // `fgameIndicationUI`, `fgameCong`, `popupMc1`.
  virtual const platform::SymbolLibrary& appLibrary() const = 0;

  virtual std::int64_t totalCoins() const = 0;
  virtual void setTotalCoins(std::int64_t coins) = 0;
  // A gain (or, negative, a payment); the shell keeps the balance in its bounds.
  virtual void addCoins(std::int64_t change) = 0;
  // Refreshes the shell's coin texts and writes the app save file.
  virtual void updateCoins() = 0;
  virtual std::string languge() const = 0;
  virtual bool bgsoundon() const = 0;
  // Where sounds come from: the running level's art package once loaded.
  virtual std::shared_ptr<const platform::SymbolLibrary> sndAD() const = 0;
  virtual std::int64_t VELMORAS_MIN_WAIT_TIME() const { return 1800; }

  // A zoom view entered through a hot spot: `getlabelval` runs the network
  // check behind the no-connection indicator, `anacurrentscreen` records it.
  virtual void getlabelval(const std::string& gameLabel) = 0;
  virtual void anacurrentscreen() = 0;
  virtual void Moregamesfun() = 0;
  virtual void rateusFun() = 0;
  // The rating page asked for from a level, with its number.
  virtual void rateusFunFor(int levelNumber) {
    (void)levelNumber;
    rateusFun();
  }
  virtual void popMcFun() = 0;
  virtual void continueFun() = 0;
  virtual std::unique_ptr<SoundPanelDriver> makeSoundPanelDriver() = 0;

  // What the level-selection screen asks of the shell.
  // The 100-coin unlock panel; the callback gets true once paid, false when closed.
  virtual void levelUnlockFun(bool, std::function<void(bool)>) {}
  virtual void earnCoins(int /*reason*/) {}
  // Gift-box clock request; network check of a download; the download
  // panel's retry and home controls hidden / shown.
  virtual void gettime3() {}
  virtual void gettime2() {}
  virtual void Mcloadvis() {}
  virtual void mcloadfun() {}
  virtual void game1VisFalse() {}
  virtual void game1VisTrue() {}
  virtual void VisFun() {}
  virtual void Ratingfun1() {}
  virtual void androidfun() {}  // shows the more-games dialog
  // The app save object (shared with pack 1's progress) and its write.
  virtual platform::Object* sharedobj3() { return nullptr; }
  virtual void storeData1() {}
  // While held, app save writes wait; the release makes them one write and
  // says whether it reached the file (true when nothing waited). A level's
  // end holds them so that its payment, its completion and the mark to clear
  // its save land together.
  virtual void holdSaves() {}
  virtual bool releaseSaves() { return true; }
  // The last write of the app save failed: what it carries (a level's
  // payment among it) is in memory only, and the next write retries it.
  virtual bool appSaveWritePending() const { return false; }
  virtual bool isRandomLevel() const { return false; }
  virtual void setIsRandomLevel(bool) {}
  virtual void setBgsoundon(bool) {}
  virtual void setGCount(int /*pack*/, std::int64_t /*count*/) {}
  virtual void VelmoraFin() {}
  virtual platform::Part currentGameMc() const { return {}; }
  virtual void setCurrentGameMc(platform::Part) {}
  virtual void setCurrentGameMc1(int) {}
  virtual void setSndAD(std::shared_ptr<const platform::SymbolLibrary>) {}
  // The pause pop-up (`popupMc1`), made hidden at start.
  virtual platform::Part popupmc() const { return {}; }
};

// The screen that hosts the level (the level-selection screen `game1`).
class LevelHost {
 public:
  virtual ~LevelHost() = default;
  // The player left with Home: the screen saves the level, removes it and
  // rebuilds its list.
  virtual void rootcallfunction() = 0;
  virtual bool checkThisLevelAlreadyPlayed() = 0;
  // Records the completion and sets thiscoinlevel / nAlreadyPlayedCoins.
  virtual void getCoinsFromTime(std::int64_t secondsPlayed, std::int64_t parTime, bool completedBefore) = 0;
  virtual std::int64_t thiscoinlevel() const = 0;
  virtual std::int64_t nAlreadyPlayedCoins() const = 0;
  virtual void soundreset() = 0;
  virtual void popMcFun() = 0;
  // A level's end could not be saved: tells the player in the status line
  // what is kept (playKept: the finished play is on file, to finish again).
  virtual void gameNotSaved(bool playKept) { (void)playKept; }
  // Called by the shell's download panel and pack-unlock panel.
  virtual void loadHandler() {}
  virtual void removeloader() {}
  virtual void randomLevelFun() {}
};

}  // namespace level_runtime
