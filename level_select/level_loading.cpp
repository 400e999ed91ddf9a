// Loading a level's package with the shell's download panel, and the level's
// life on the screen: creation, return, removal, resume after a pause.
#include <algorithm>

#include "art/format.h"
#include "art/loader.h"
#include "level_select/coins.h"
#include "level_select/level_select_screen.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/net/http.h"

namespace level_select {

using platform::Part;
using platform::Value;

namespace {
constexpr double kPopupX = 395.35;
constexpr double kPopupY = 246.85;
// A package missing everything would otherwise log a line per slot and label.
constexpr std::size_t kMissingPartsLogged = 12;

// Whether the package holds what the level's code drives; a level started on
// art without its labels or buttons would leave the player on "add" with no
// way out. What is missing is logged.
bool meetsContract(const platform::SymbolLibrary& library, const art::Contract& contract, int level) {
  std::vector<std::string> missing = art::validate(library, contract);
  if (missing.empty()) return true;
  platform::logLine("level_select: the package of level " + std::to_string(level) + " lacks " +
                    std::to_string(missing.size()) + " things its level drives:");
  for (std::size_t i = 0; i < missing.size() && i < kMissingPartsLogged; ++i)
    platform::logLine("level_select:   " + missing[i]);
  if (missing.size() > kMissingPartsLogged)
    platform::logLine("level_select:   and " + std::to_string(missing.size() - kMissingPartsLogged) + " more");
  return false;
}
}  // namespace

level_runtime::LevelObject* LevelSelectScreen::levelObject(int level) const {
  if (!inRange(level)) return nullptr;
  Part p = gameMc_[level];
  if (!p || !game1_.contains(p)) return nullptr;
  return dynamic_cast<level_runtime::LevelObject*>(p.raw());
}

void LevelSelectScreen::resetLevelCaches() {
  Temp_gamearr_.clear();
  loader_.unload();
  listeningProgress_ = false;
}

void LevelSelectScreen::loadHandler() {
  int level = 0;
  for (int n = 1; n <= SnumTotalLevels; ++n)
    if (str_ == std::to_string(n)) level = n;
  if (!level) return;  // no level chosen: nothing to load
  loadGraphics(level);
  game1_.find("loadimg").setVisible(true);
}

void LevelSelectScreen::removeloader() {
  loader_.unload();
  listeningProgress_ = false;
}

void LevelSelectScreen::loadGraphics(int level) {
  if (level >= 2) shell_.gettime2();
  Part panel = shell_.mcLoadMC();
  panel.setVisible(true);
  // A new load starts from nothing, not from the last load's text.
  panel.find("txtInfo").setText("0%");
  panel.find("LoaderBar").gotoAndStop(1);
  listeningProgress_ = true;
  panelDone_ = false;

  LoaderCallbacks cb;
  cb.onProgress = live([](LevelSelectScreen& s, std::uint64_t loaded, std::optional<std::uint64_t> total) {
    s.loaderOnProgress(loaded, total);
  });
  cb.onDone = live([](LevelSelectScreen& s, std::vector<std::uint8_t> bytes) { s.graphicsLoaded(std::move(bytes)); });
  cb.onError = live([](LevelSelectScreen& s, int number, std::string message) {
    platform::logLine("level_select: loading level " + s.str_ + " failed: " + std::to_string(number) + " " + message);
    s.ErrorOnLoading(number);
  });

  const std::string file = art::levelPackageName(level);
  if (level == 1) {
    loader_.loadFile(settings_.assetDir / file, settings_.fileSliceBytes, settings_.maxPackageBytes, std::move(cb));
    return;
  }
  if (!platform::isHttpsUrl(settings_.serverBaseUrl)) {
    // Packages come over TLS only; anything else is refused like a bad address.
    platform::logLine("level_select: the package server needs an https address");
    loader_.loadUrl("unsupported:" + file, std::move(cb));
    return;
  }
  loader_.loadUrl(settings_.serverBaseUrl + settings_.packagePath + file, std::move(cb));
}

void LevelSelectScreen::loaderOnProgress(std::uint64_t loaded, std::optional<std::uint64_t> total) {
  if (!listeningProgress_) return;
  Part panel = shell_.mcLoadMC();
  std::optional<int> p = percentOf(loaded, total);
  if (p) {
    panel.find("txtInfo").setText(std::to_string(*p) + "%");
    panel.find("LoaderBar").gotoAndStop(std::max(1, *p));
  } else {
    // No total from the server: count what has come instead.
    panel.find("txtInfo").setText(std::to_string(loaded / 1024) + " KB");
  }
  if (str_ != "1") shell_.gettime2();
  if (p && *p == 100) progressDone();
}

void LevelSelectScreen::progressDone() {
  listeningProgress_ = false;
  panelDone_ = true;
  Part panel = shell_.mcLoadMC();
  panel.find("LoaderBar").gotoAndStop(1);
  panel.setVisible(false);
  shell_.Mcloadvis();
}

void LevelSelectScreen::graphicsLoaded(std::vector<std::uint8_t> bytes) {
  // A load without a final 100 % report (or without any total) still takes
  // the panel away before the level shows.
  if (!panelDone_) progressDone();
  art::LoadResult loaded = art::loadPackage(std::span<const std::uint8_t>(bytes));
  if (!loaded.ok()) {
    platform::logLine("level_select: the package of level " + str_ + " is not usable: " + loaded.error->message);
    ErrorOnLoading(loaded.error->number);
    return;
  }
  // The level object is made first: it says what its art must hold.
  const int n = selectedLevel_;
  std::shared_ptr<level_runtime::LevelObject> level = inRange(n) && factory_ ? factory_(n) : nullptr;
  if (!level) {
    platform::logLine("level_select: there is no level class for level " + std::to_string(n));
    ErrorOnLoading(art::kUnknownSymbol);
    return;
  }
  if (!meetsContract(*loaded.library, level->artContract(), n)) {
    ErrorOnLoading(art::kMissesContract);
    return;
  }
  auto top = loaded.library->instantiate(loaded.root.empty() ? std::string("gamecontainer") : loaded.root);
  Part topPart(top);
  Part gameMc = topPart.find("gamecontainer/gameMc");
  if (!gameMc) gameMc = topPart.find("gameMc");
  if (!gameMc || !gameMc.clip()) {
    platform::logLine("level_select: the package of level " + str_ + " has no gamecontainer/gameMc clip");
    ErrorOnLoading(art::kUnknownSymbol);
    return;
  }
  std::shared_ptr<platform::DisplayObject> clip = gameMc.get();
  gameMc.removeFromParent();
  getGameLoadTime(selectedLevel_);
  initLevel(std::move(level), std::move(clip), loaded.library);
}

void LevelSelectScreen::ErrorOnLoading(int number) {
  listeningProgress_ = false;
  Part panel = shell_.mcLoadMC();
  panel.setVisible(true);
  panel.find("txtInfo").setText("Error On Loading" + std::to_string(number));
  shell_.mcloadfun();
}

void LevelSelectScreen::initLevel(std::shared_ptr<level_runtime::LevelObject> level,
                                  std::shared_ptr<platform::DisplayObject> clip,
                                  std::shared_ptr<const platform::SymbolLibrary> library) {
  const int n = selectedLevel_;
  gameMc_[n].removeFromParent();
  gameMc_[n] = game1_.addChild(level);
  Part gameMc(clip);
  level->init(gameMc, shell_.services(), *this);
  Temp_gamearr_.push_back(gameMc);
  shell_.setCurrentGameMc(gameMc);
  shell_.setCurrentGameMc1(n);
  // Every sound is made from the shell's library, so the clip needs no copy of it.
  shell_.setSndAD(library);
  gameMc.setProp("classInstance", Value(platform::PartRef(level)));
  game1_.addChild(std::move(clip));
  gameMc.setProp("pausevar", Value(false));
  shell_.game1VisFalse();
  gameMc.gotoAndStop("add");
  Part popup = shell_.popupmc();
  game1_.addChild(popup);
  popup.setPosition(kPopupX, kPopupY);
  game1_.find("loadimg").setVisible(false);
}

void LevelSelectScreen::rootcallfunction() {
  Part clip = shell_.currentGameMc();
  if (auto* level = level_runtime::LevelObject::of(clip)) level->saveData();
  game1_.find("mcHider").setVisible(false);
  updateCoins();
  checkstatus();
  if (clip && clip.currentLabel() == "cong") levelComplete();
  if (clip.prop("removegame").asBool()) {
    clip.setProp("removegame", Value(false));
    removeLevel();
  }
  game1_.gotoAndStop(4);
}

void LevelSelectScreen::removeLevel() {
  Part clip = shell_.currentGameMc();
  if (auto* level = level_runtime::LevelObject::of(clip)) level->stopClock();
  clip.gotoAndStop("start");
  shell_.services().platform().audio().stopAll();
  clip.setProp("pausevar", Value(false));
  clip.setProp("sount", Value(false));
  clip.setInputEnabled(true);
  for (const Part& p : Temp_gamearr_)
    if (game1_.contains(p)) p.removeFromParent();
  Temp_gamearr_.clear();
  str_.clear();
  Part popup = shell_.popupmc();
  if (popup.parent().is(game1_)) game1_.removeChild(popup);
  game1_.find("loadimg").setVisible(false);
  shell_.game1VisTrue();
}

void LevelSelectScreen::levelComplete() {
  // While the level's payment is not on file, the line says so instead.
  if (shell_.services().appSaveWritePending())
    gameNotSaved(finishedPlayKept_);
  else
    game1_.find("txtInfo").setText("levelComplete");
  game1_.find("mcHider").setVisible(false);
}

void LevelSelectScreen::soundreset() {
  Part clip = shell_.currentGameMc();
  if (!clip || !clip.onStage()) return;
  if (!clip.prop("sount").asBool() || clip.find("pauseMc").currentFrame() != 1) return;
  clip.setProp("pausevar", Value(false));
  if (auto* level = level_runtime::LevelObject::of(clip))
    if (auto* driver = level->soundmc()) driver->Soundinit();
}

}  // namespace level_select
