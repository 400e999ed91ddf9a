// The congratulation screen ("cong") and the paying of a level once.
#include "level_runtime/congratulation.h"

#include <set>

#include "level_runtime/level_save.h"
#include "level_runtime/vgamecontainer.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/platform.h"
#include "platform/storage/storage.h"

namespace level_runtime {

namespace {

// Level numbers are small; anything else in the mark is not ours.
constexpr std::int64_t kHighestLevelNumber = 999;

// The marked levels, each once; `wellFormed` false when an entry was no level.
std::set<int> markedLevels(const platform::Object& appSave, bool* wellFormed = nullptr) {
  std::set<int> out;
  bool ok = true;
  if (auto it = appSave.find(kLevelSavesToClear); it != appSave.end()) {
    ok = it->second.isList();
    for (const platform::Value& v : it->second.asList()) {
      std::optional<std::int64_t> n = v.isInt() ? v.toInt() : std::nullopt;
      if (n && *n >= 0 && *n <= kHighestLevelNumber)
        out.insert(static_cast<int>(*n));
      else
        ok = false;
    }
  }
  if (wellFormed) *wellFormed = ok;
  return out;
}

void putMarks(platform::Object& appSave, const std::set<int>& levels) {
  if (levels.empty()) {
    appSave.erase(kLevelSavesToClear);
    return;
  }
  platform::List list;
  for (int n : levels) list.emplace_back(n);
  appSave[kLevelSavesToClear] = std::move(list);
}

// The save that was played out goes once its payment is on file. Until
// then the finished play stays on file, so a stop before the payment is
// written loses nothing (finishing it again pays), and the level's save
// writes wait for the payment (levelSaveHeldForPayment).
void clearPlayedSave(ShellServices& shell, LevelHost& host, LevelSave& save, int level, bool paidOnFile) {
  platform::Object* appSave = shell.sharedobj3();
  if (appSave && !paidOnFile) {
    const bool playKept = save.saveData();
    save.data = platform::Object{};
    platform::logLine("level: the payment of level " + std::to_string(level) + " is not on file; " +
                      (playKept ? save.fileName() + " keeps the finished play until it is"
                                : "nor is the finished play: both last only while the game runs"));
    host.gameNotSaved(playKept);
    return;
  }
  if (!save.clean() || !appSave) return;
  std::set<int> levels = markedLevels(*appSave);
  levels.erase(level);
  putMarks(*appSave, levels);
  shell.storeData1();
}

}  // namespace

void markLevelSaveToClear(platform::Object& appSave, int level) {
  std::set<int> levels = markedLevels(appSave);
  levels.insert(level);
  putMarks(appSave, levels);
}

bool levelSaveToClear(const platform::Object& appSave, int level) { return markedLevels(appSave).count(level) > 0; }

bool levelSaveMarksUsable(const platform::Object& appSave) {
  bool wellFormed = true;
  markedLevels(appSave, &wellFormed);
  return wellFormed;
}

bool clearMarkedLevelSaves(platform::Object& appSave, platform::Storage& storage) {
  bool wellFormed = true;
  std::set<int> levels = markedLevels(appSave, &wellFormed);
  if (!wellFormed)
    platform::logLine("level: the app save's " + std::string(kLevelSavesToClear) + " holds what is no level; dropped");
  if (levels.empty() && wellFormed) return false;
  std::set<int> left;
  for (int n : levels)
    if (!LevelSave(storage, LevelSave::fileNameFor(n)).clean()) left.insert(n);
  putMarks(appSave, left);
  return !wellFormed || left.size() != levels.size();
}

bool levelSaveHeldForPayment(ShellServices& shell, int level) {
  platform::Object* appSave = shell.sharedobj3();
  if (!appSave || !levelSaveToClear(*appSave, level) || !shell.appSaveWritePending()) return false;
  shell.storeData1();  // the retry
  if (shell.appSaveWritePending()) return true;
  // On file now: the finished play can go.
  if (clearMarkedLevelSaves(*appSave, shell.platform().storage())) shell.storeData1();
  return false;
}

void readLevelSave(LevelSave& save, int level, ShellServices& shell) {
  platform::Object* appSave = shell.sharedobj3();
  if (!appSave) {
    save.read();
    return;
  }
  // A payment that did not reach the file is tried again first; the saves
  // it marks are cleared only once it is there.
  if (shell.appSaveWritePending()) shell.storeData1();
  const bool paidOnFile = !shell.appSaveWritePending();
  if (paidOnFile && clearMarkedLevelSaves(*appSave, shell.platform().storage())) shell.storeData1();
  if (levelSaveToClear(*appSave, level)) {
    platform::logLine("level: " + save.fileName() +
                      (paidOnFile ? " was paid for but could not be cleared; a new game"
                                  : " keeps a finished play whose payment is not on file yet; a new game"));
    save.data = platform::Object{};
    return;
  }
  save.read();
}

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
  // The completion, the coins and the mark to clear this save: one write.
  shell_->holdSaves();
  gameEnterFin = host_->checkThisLevelAlreadyPlayed();
  const std::int64_t seconds = field("timeCount");
  host_->getCoinsFromTime(seconds, shell_->VELMORAS_MIN_WAIT_TIME(), gameEnterFin);
  const std::int64_t award = gameEnterFin ? host_->nAlreadyPlayedCoins() : host_->thiscoinlevel();
  shell_->addCoins(award);
  if (platform::Object* appSave = shell_->sharedobj3()) markLevelSaveToClear(*appSave, data.number);
  hud("txtLCoins").setText(std::to_string(award));
  shell_->updateCoins();
  const bool paidOnFile = shell_->releaseSaves();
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
  clearPlayedSave(*shell_, *host_, *save_, data.number, paidOnFile);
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
