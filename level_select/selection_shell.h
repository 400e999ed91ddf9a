#pragma once
// What the level-selection screen needs of the app shell. The signatures are
// those of level_runtime::ShellServices where the names meet, so a shell that
// implements both interfaces overrides each name once for both.
#include <cstdint>
#include <functional>
#include <memory>

#include "level_runtime/host.h"
#include "platform/core/value.h"
#include "platform/display/part.h"
#include "platform/display/symbol.h"

namespace level_select {

class SelectionShell {
 public:
  virtual ~SelectionShell() = default;

  // What a level's init is handed as the shell.
  virtual level_runtime::ShellServices& services() = 0;

  // The app save object (pack 1's progress lives in it) and its write.
  virtual platform::Object* sharedobj3() = 0;
  virtual void storeData1() = 0;

  // Coins.
  virtual std::int64_t totalCoins() const = 0;
  virtual void updateCoins() = 0;
  // The 100-coin level-unlock panel: the callback gets true once paid, false on close.
  virtual void levelUnlockFun(bool flag, std::function<void(bool)> callback) = 0;
  virtual void earnCoins(int reason) = 0;
  virtual void setGCount(int pack, std::int64_t count) = 0;
  virtual void VelmoraFin() = 0;

  // Shell fields mirrored in the save object.
  virtual bool isRandomLevel() const = 0;
  virtual void setIsRandomLevel(bool v) = 0;
  virtual bool bgsoundon() const = 0;
  virtual void setBgsoundon(bool v) = 0;

  // Server clock for the gift box; the download panel's network check and
  // its retry / home controls hidden or shown.
  virtual void gettime3() = 0;
  virtual void gettime2() = 0;
  virtual void Mcloadvis() = 0;
  virtual void mcloadfun() = 0;
  // The download panel `mcLoadMC` and the level-unlock panel's container.
  virtual platform::Part mcLoadMC() const = 0;
  virtual platform::Part mcLevelSectionContainer() const = 0;

  // Home screen and outside links.
  virtual void game1VisFalse() = 0;
  virtual void game1VisTrue() = 0;
  virtual void VisFun() = 0;
  virtual void Ratingfun1() = 0;
  virtual void androidfun() = 0;

  // Pause and the running level.
  virtual void popMcFun() = 0;
  virtual platform::Part popupmc() const = 0;
  virtual platform::Part currentGameMc() const = 0;
  virtual void setCurrentGameMc(platform::Part clip) = 0;
  virtual void setCurrentGameMc1(int level) = 0;
  virtual void setSndAD(std::shared_ptr<const platform::SymbolLibrary> library) = 0;
};

}  // namespace level_select
