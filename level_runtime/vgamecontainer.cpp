#include "level_runtime/vgamecontainer.h"

#include "level_runtime/level_art_contract.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "level_runtime/congratulation.h"
#include "level_runtime/inventory.h"
#include "level_runtime/level_save.h"
#include "level_runtime/progress.h"
#include "platform/core/log.h"
#include "platform/display/scrollbar.h"
#include "platform/display/stage.h"
#include "platform/audio/audio.h"
#include "platform/core/main_queue.h"
#include "platform/platform.h"
#include "platform/storage/storage.h"

namespace level_runtime {

namespace {

// "zoom12" -> 12 when the name is prefix + a number in 1..max.
int numberAfter(const std::string& label, std::string_view prefix, int max) {
  if (label.size() <= prefix.size() || label.compare(0, prefix.size(), prefix) != 0) return 0;
  int n = 0;
  const char* b = label.data() + prefix.size();
  const char* e = label.data() + label.size();
  auto [ptr, ec] = std::from_chars(b, e, n);
  if (ec != std::errc{} || ptr != e || *b == '0' || n < 1 || n > max) return 0;
  return n;
}

// The keys of the level's save that the game cannot use as stored, each
// logged. Asked before anything is written, while the file is as it was.
std::vector<std::string> unusableSaveKeys(const LevelSave& save, const Progress& progress) {
  std::vector<std::string> keys = progress.unusable();
  for (int k = 1; k <= Vgamecontainer::kSlots; ++k) {
    const std::string key = "inven" + std::to_string(k);
    if (const platform::Value* rec = save.get(key); rec && !usableSlotRecord(key, *rec)) keys.push_back(key);
  }
  if (!save.resumeLabelUsable()) keys.push_back("labelname");
  return keys;
}

bool inBindingTable(const std::string& l) {
  static const char* fixed[] = {"add", "start", "inst", "game", "cong", "zoom61", "zoom62"};
  for (const char* f : fixed)
    if (l == f) return true;
  return numberAfter(l, "main", 5) || numberAfter(l, "zoom", 48) || numberAfter(l, "iner", 16);
}

}  // namespace

Vgamecontainer::Vgamecontainer(LevelData levelData, LevelLinks levelLinks)
    : data(std::move(levelData)), links(std::move(levelLinks)) {}

Vgamecontainer::~Vgamecontainer() {
  if (soundmc_) soundmc_->dispose();
  id_.cancel();
}

platform::Stage& Vgamecontainer::stage() const { return shell_->platform().display(); }
platform::Clock& Vgamecontainer::clock() const { return shell_->platform().clock(); }

void Vgamecontainer::init(platform::Part art, ShellServices& shell, LevelHost& host) {
  shell_ = &shell;
  host_ = &host;
  // initsharedobj
  save_ = std::make_unique<LevelSave>(shell.platform().storage(), LevelSave::fileNameFor(data.number));
  readLevelSave(*save_, data.number, shell);
  progress_ = std::make_unique<Progress>(*save_, data.extraKeys);
  // A value the game cannot use would be gone with the first write over its
  // key: the file as it was is kept aside first.
  save_->keepUnusable(unusableSaveKeys(*save_, *progress_));
  gameMc = art;
  gameMc.stop();
  // The HUD is made once, with the level object, and reused for its life.
  hudObject_ = shell.appLibrary().instantiate("fGamePlayUI");
  if (hudObject_) hudObject_->name = "mcGamePlayUI";
  mcGamePlayUI = platform::Part(hudObject_);
  // Bound here rather than from the first frame's script: a go-to onto the
  // frame already shown runs nothing, so "add" on frame 1 would never run.
  addFrameScriptsToLabels();
  // The screen sends the art to "add" right after init; when the art already
  // stands there that go-to does nothing, so the handler is run once here.
  std::weak_ptr<platform::DisplayObject> self = weak_from_this();
  shell.platform().mainQueue().post([this, self] {
    if (self.expired() || addRan_ || !gameMc.exists()) return;
    if (gameMc.currentLabel() == "add") runLabel("add");
  });
}

art::Contract Vgamecontainer::artContract() const { return levelArtContract(data); }

void Vgamecontainer::addFrameScriptsToLabels() {
  platform::Clip* c = gameMc.clip();
  if (!c || !c->symbol()) return;
  for (const auto& l : c->symbol()->labels) {
    const std::string label = l.name;
    // Labels outside the table run no handler but still end the view before.
    gameMc.bindFrame(l.frame, [this, label] {
      if (inBindingTable(label))
        runLabel(label);
      else
        renewViewToken();
    });
  }
}

void Vgamecontainer::renewViewToken() {
  viewToken_.removeFromParent();
  auto token = platform::Container::create();
  token->name = "";
  token->visible = false;
  token->mouseEnabled = false;
  token->mouseChildren = false;
  viewToken_ = gameMc.addChild(token);
}

void Vgamecontainer::runLabel(const std::string& label) {
  renewViewToken();
  if (label == "add") return addHandler();
  if (label == "start") return startHandler();
  if (label == "inst") return instHandler();
  if (label == "game") return gameHandler();
  if (label == "cong") return congHandler();
  if (label == "zoom61") return miniGameWindow(61);
  if (label == "zoom62") return miniGameWindow(62);
  if (int n = numberAfter(label, "main", 5)) {
    recordLabel();
    if (n <= 4) sceneSteps(n);
    sceneTables(n);
    return sceneHandler(n);
  }
  if (int n = numberAfter(label, "zoom", 48)) {
    recordLabel();
    // Later levels also count on a default for view 41.
    static const std::map<int, std::string> defaults{{41, "main1"}, {42, "main3"}, {43, "main4"}, {44, "main3"},
                                                     {45, "main1"}, {46, "main2"}, {47, "main4"}, {48, "main4"}};
    auto it = data.backScene.find(label);
    if (it != data.backScene.end())
      backFrame = it->second;
    else if (auto d = defaults.find(n); d != defaults.end())
      backFrame = d->second;
    return viewHandler(n);
  }
  if (int k = numberAfter(label, "iner", 16)) return innerHandler(k);
}

void Vgamecontainer::recordLabel() {
  currentlabel = gameMc.currentLabel();
  save_->put("labelname", currentlabel);
  save_->put("saved", "saved");
}

platform::TimerHandle Vgamecontainer::viewAfter(std::int64_t ms, std::function<void()> fn) {
  if (!viewToken_) return {};
  return clock().after(ms, std::move(fn), viewToken_);
}
platform::TimerHandle Vgamecontainer::viewTween(const platform::Part& target, platform::TweenSpec params) {
  if (!viewToken_) return {};
  return clock().tween(target, std::move(params), viewToken_);
}
platform::TimerHandle Vgamecontainer::viewEnterFrame(std::function<void()> fn) {
  if (!viewToken_) return {};
  return clock().onEnterFrame(std::move(fn), viewToken_);
}

void Vgamecontainer::bindClip(const platform::Part& clip, std::function<void()> start, std::function<void()> stop) {
  if (!clip) return;
  if (start) clip.bindFrame(1, std::move(start));
  if (stop) clip.bindFrame(clip.totalFrames(), std::move(stop));
}

platform::Part Vgamecontainer::hud(const std::string& partName) const {
  platform::Value v = gameMc.prop(partName);
  if (v.isPart()) {
    platform::Part p(std::get<platform::PartRef>(v.v));
    if (p) return p;
  }
  return gameMc.find(partName);
}

void Vgamecontainer::startgame() {
  // The inventory scroll bar on the HUD's track.
  mcScrollbar_ = std::make_unique<platform::ScrollBar>(stage(), clock());
  if (mcScrollbar_->bind(hud("_mcScrollbar"), "", "thumb")) {
    mcScrollbar_->setCallback([this](double p) {
      platform::Part box = gameMc.find("mcContent/mcContainer");
      const double overflow = box.bounds(box.parent()).height - 800;
      const double target = -std::floor(overflow * p + 0.5);
      scrollTween_.cancel();
      platform::TweenSpec t;
      t.y = target;
      t.durationMs = 500;
      t.ease = platform::Ease::ExpoOut;
      scrollTween_ = clock().tween(box, t, gameMc);
    });
  }
  backFrame.clear();
  lastFrame.clear();
  lastobj.clear();
  levelEnded_ = false;  // a new play may end again
  bgsoundon = effctsound = shell_->bgsoundon();
  if (soundmc_) soundmc_->dispose();
  auto panel = shell_->appLibrary().instantiate("fgamesoundUI");
  platform::Part panelPart = gameMc.addChild(panel);
  panelPart.setPosition(399.95, 473.95);
  gameMc.setProp("_soundmc", platform::PartRef(panelPart.ref()));
  soundmc_ = shell_->makeSoundPanelDriver();
  if (soundmc_) soundmc_->init(panelPart, *this);
  inventaryitemcount = kSlots;
  interaction();
  hideinventary();
  inerwindowfun();
  gameMc.on(platform::EventType::Click, "zoomFun", [this](platform::Event& e) { zoomFun(e); });
  gameMc.setButtonMode(false);
  if (!gameMc.hasLabel(currentlabel)) {
    // A resume label the art lacks (an older or damaged save) resumes at the
    // first scene rather than on the play frame with nothing bound.
    platform::logLine("level: no label " + currentlabel + " to resume at; main1 instead");
    currentlabel = "main1";
  }
  gameMc.gotoAndStop(currentlabel);
}

void Vgamecontainer::removel() {
  shell_->platform().audio().stopAll();
  stopClock();
  for (int k = 1; k <= kSlots; ++k) slot(k).off(platform::EventType::Press, "downFun");
  hud("btnMute").off(platform::EventType::Click, "soundActions");
  hud("pausebut").off(platform::EventType::Press, "pauseGame");
  gameMc.off(platform::EventType::Release, "upFun");
  gameMc.off(platform::EventType::Click, "zoomFun");
  pressWatch_.cancel();
}

void Vgamecontainer::levelEnd(std::int64_t delayMs) {
  // Two paths to the last animation (a win's delayed jump and a skip) must
  // not pay the level twice or show "cong" again after Play again.
  if (levelEnded_) return;
  levelEnded_ = true;
  enablefalse();
  clock().after(
      delayMs,
      [this] {
        removel();
        enabletrue();
        gameMc.gotoAndStop("cong");
      },
      gameMc);
}

void Vgamecontainer::saveData() {
  if (!save_ || levelSaveHeldForPayment(*shell_, data.number)) return;
  save_->saveData();
}

void Vgamecontainer::clean() {
  if (levelSaveHeldForPayment(*shell_, data.number)) {
    save_->data = platform::Object{};
    return;
  }
  save_->clean();
}

void Vgamecontainer::resets() {
  volumse = 1;
  bgsoundon = false;
  effctsound = false;
  currentlabel = "main1";
  progress_->resets();
}

void Vgamecontainer::sharedfun() {
  progress_->sharedfun();
  currentlabel = save_->resumeLabel();
}

std::optional<std::string> Vgamecontainer::fieldText(const std::string& key) const {
  if (progress_ && progress_->known(key)) return std::to_string(progress_->get(key));
  if (key == "currentlabel") return currentlabel;
  if (key == "backFrame") return backFrame;
  if (key == "lastFrame") return lastFrame;
  if (key == "lastobj") return lastobj;
  if (key == "languge") return languge;
  if (key == "inventaryitemcount") return std::to_string(inventaryitemcount);
  if (key == "gameEnterFin") return gameEnterFin ? "true" : "false";
  if (key == "clicked") return clicked ? "true" : "false";
  if (key == "bgsoundon") return bgsoundon ? "true" : "false";
  if (key == "effctsound") return effctsound ? "true" : "false";
  if (key == "inputLocked") return inputLocked_ ? "true" : "false";
  if (key == "obj1") return std::to_string(obj1);
  if (int k = numberAfter(key, "placed", kSlots)) return placed_[k] ? "true" : "false";
  return std::nullopt;
}

}  // keyspace level_runtime
