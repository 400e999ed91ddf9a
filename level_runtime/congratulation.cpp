// The congratulation screen ("cong").
#include "level_runtime/congratulation.h"

#include "level_runtime/vgamecontainer.h"
#include "platform/audio/audio.h"
#include "platform/platform.h"

namespace level_runtime {

int starsFor(std::int64_t s) {
  if (s <= 900) return 5;
  if (s <= 960) return 4;
  if (s <= 1020) return 3;
  if (s <= 1080) return 2;
  return 1;
}

void Vgamecontainer::congHandler() {
  auto congPanel = shell_->appLibrary().instantiate("fgameCong");
  // Named so scripts can reach the stars and coins (level/congUI/fgameCong/...).
  if (congPanel && congPanel->name.empty()) congPanel->name = "fgameCong";
  platform::Part panel = gameMc.find("congUI").addChild(congPanel);
  for (const char* n : {"txtLCoins", "txtCoins"}) gameMc.setProp(n, platform::PartRef(panel.find(n).ref()));
  gameMc.setProp("sount", false);
  gameEnterFin = host_->checkThisLevelAlreadyPlayed();
  const std::int64_t seconds = field("timeCount");
  host_->getCoinsFromTime(seconds, shell_->VELMORAS_MIN_WAIT_TIME(), gameEnterFin);
  const std::int64_t award = gameEnterFin ? host_->nAlreadyPlayedCoins() : host_->thiscoinlevel();
  shell_->setTotalCoins(shell_->totalCoins() + award);
  hud("txtLCoins").setText(std::to_string(award));
  shell_->updateCoins();
  updateCoins();
  gameEnterFin = true;
  panel.setPosition(392.35, 242.4);
  for (const char* n : {"playagnbtn", "achivetxt1", "achivetxt2", "achivetxt3", "msgtext", "starMc", "Homebtn"})
    gameMc.setProp(n, platform::PartRef(panel.find(n).ref()));
  platform::Part stars = hud("starMc");
  stars.stop();
  stars.gotoAndStop(starsFor(seconds));
  LanguageFun();
  enabletrue();
  shell_->platform().audio().stopAll();
  resets();
  clean();
  hud("playagnbtn").on(platform::EventType::Click, "playagnfn", [this](platform::Event&) { playagnfn(); });
  hud("Homebtn").on(platform::EventType::Click, "Homeclickfun", [this](platform::Event&) { Homeclickfun(); });
}

void Vgamecontainer::playagnfn() {
  resets();
  clean();
  // The title's own coin text again, not the panel's.
  gameMc.clearProp("txtCoins");
  gameMc.gotoAndStop("start");
}

}  // namespace level_runtime
