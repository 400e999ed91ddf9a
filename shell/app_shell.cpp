// Start-up, life cycle, keys, pause and resume, the app save object and the
// title screen.
#include "shell/app_shell.h"

#include <random>

#include "level_runtime/congratulation.h"
#include "level_runtime/level_object.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/display/stage.h"
#include "shell/sound_panel.h"

namespace shell {

const std::array<const char*, 21> LanguageArray = {
    "",        "english", "arabic",     "danish",  "french",  "german",  "greek",
    "italian", "japanese", "korean",    "malay",   "polish",  "portuguese", "russian",
    "spanish", "swedish", "turkish",    "vietnamese", "chineses", "chineseT", "dutch"};

AppShell::AppShell(platform::Platform& platform, platform::Part root,
                   std::shared_ptr<const platform::SymbolLibrary> appLibrary, ShellSettings settings)
    : platform_(platform), root_(std::move(root)), appLibrary_(std::move(appLibrary)), settings_(std::move(settings)) {
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  random_ = [engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(*engine); };
  startUp();
}

AppShell::~AppShell() {
  platform_.storage().onTrouble(nullptr);
  for (auto id : lifecycleIds_) platform_.lifecycle().removeListener(id);
  for (auto& t : timers_) t.cancel();
}

bool AppShell::levelRunning() const { return currentGameMc_ && currentGameMc_.onStage(); }

level_runtime::LevelObject* AppShell::runningLevel() const {
  if (!levelRunning()) return nullptr;
  return level_runtime::LevelObject::of(currentGameMc_);
}

// The main clip's frame 1. The front end already stretches the stage to the
// window on both axes, so there is nothing to set for that here.
void AppShell::startUp() {
  auto& life = platform_.lifecycle();
  android_ = true;
  languge_ = "english";
  sndAD_ = appLibrary_;
  backclicked_ = false;

  life.setIdleThresholdMs(60'000);
  lifecycleIds_.push_back(life.onUserIdle(live([this] { userIdele(); })));
  lifecycleIds_.push_back(life.onExiting(live([this] { userIdele(); })));

  popupObj_ = appLibrary_->instantiate("popupMc1");
  popupmc_ = platform::Part(popupObj_);
  popupmc_.setVisible(false);
  lifecycleIds_.push_back(life.onDeactivate(live([this] { deActivate(); })));
  popupmc_.find("continu").on(platform::EventType::Press, "continueFun",
                              live([this](platform::Event&) { continueFun(); }));

  timers_.push_back(platform_.clock().every(kSaveIntervalMs, live([this] { saveTimerProcess(); })));

  // Keys count only on ARM processors. The architecture is asked at each key
  // rather than once, so the runner can set it after start.
  lifecycleIds_.push_back(life.onKeyDown(live([this](platform::KeyEvent& e) {
    if (platform_.lifecycle().onArm()) handleKeys(e);
  })));

  // The exit dialog: the root's own wiring and the dialog's frame 1.
  platform::Part exit = part("exit_Mc");
  exit.find("quit").on(platform::EventType::Press, "quitFun1", live([this](platform::Event&) { quitFun1(); }));
  exit.find("continu").on(platform::EventType::Press, "continueFun", live([this](platform::Event&) { continueFun(); }));
  exit.find("continu").on(platform::EventType::Press, "continueFun1", live([this, exit](platform::Event&) {
    exit.setVisible(false);
    continueFun();
  }));
  exit.find("closebtn").on(platform::EventType::Click, "closebtnfun", live([this, exit](platform::Event&) {
    continueFun();
    exit.setVisible(false);
  }));
  exit.find("commentMc").on(platform::EventType::Click, "commentfun", live([this](platform::Event&) { rateusFun(); }));

  // The message box's own frame 1, for a box wherever the art places one:
  // a press on its closeBtn hides it.
  root_.on(platform::EventType::Press, "messageBoxClose", [](platform::Event& e) {
    for (platform::Part at = platform::targetOf(e); at; at = at.parent()) {
      platform::Part box = at.parent();
      const platform::Symbol* cls = box ? box.raw()->symbol() : nullptr;
      if (at.name() == "closeBtn" && cls && cls->className == "Symbol2copy33_372") {
        box.setVisible(false);
        return;
      }
    }
  });

  root_.bindFrame(2, [] {});
  root_.bindFrame(3, live([this] { homeSetUp(); }));
  root_.bindFrame(4, live([this] { titleSetUp(); }));
  root_.stop();
  part("LoaderAnim").setVisible(false);

  // The intro hands over to the title screen at its frame 101.
  platform::Part intro = part("intro");
  intro.bindFrame(101, live([this, intro] {
    intro.stop();
    root_.gotoAndStop(4);
  }));

  f_ = ShellFields{};
  selectedState_ = 0;
  nSelectedGame_ = 0;
  platform_.storage().onTrouble(
      live([this](const std::string& name, platform::StorageTrouble what) { saveTrouble(name, what); }));
  loadSave();
}

void AppShell::saveTrouble(const std::string& name, platform::StorageTrouble what) {
  switch (what) {
    case platform::StorageTrouble::ReadRefused: refusedSaves_.insert(name); break;
    case platform::StorageTrouble::WriteFailed: failingSaves_.insert(name); break;
    case platform::StorageTrouble::Saved: failingSaves_.erase(name); break;
  }
  if (!troubleLine_) {
    platform::TextSpec line;
    line.box = {8, 440, 784, 18};
    line.size = 11;
    line.color = 0xffffd166;
    troubleObj_ = platform::TextField::create(line);
    troubleObj_->name = "txtSaveTrouble";
    troubleLine_ = platform::Part(troubleObj_);
    troubleLine_.setMouseEnabled(false);  // a line to read, never in the way of a tap
  }
  const bool refused = !refusedSaves_.empty();
  if (!refused && failingSaves_.empty()) {
    troubleLine_.setVisible(false);
    return;
  }
  // Says what a restart would keep, not only that something went wrong.
  troubleLine_.setText(refused ? "A save could not be read. It is kept as it was, and this game's progress "
                                 "is not saved until the game is started again"
                               : "The game could not be saved: progress since the last save is kept only "
                                 "while the game stays open");
  troubleLine_.setVisible(true);
  root_.addChild(troubleLine_);  // on top of every screen, the level's too
}

void AppShell::loadSave() {
  if (!save_.load(platform_.storage())) return;  // missing or unreadable: defaults, nothing written
  // Each key is read on its own: an older game's file without a balance
  // keeps every other field it holds. The coin refresh writes the file, so
  // the balance is on file from now on.
  retriveDatas1();
  // A stop after a level's payment and before its save was cleared: clear it now.
  if (level_runtime::clearMarkedLevelSaves(save_.obj(), platform_.storage())) save_.write(platform_.storage());
}

void AppShell::retriveDatas1() {
  // A value the game cannot use would be gone with the next write: the file
  // as it was is kept aside first.
  if (auto unusable = save_.retrieve(f_); !unusable.empty()) save_.keepUnusable(platform_.storage(), unusable, f_);
  updateCoins();
}

void AppShell::storeData1() {
  save_.put("tcoin", f_.totalCoins);
  if (savesHeld_ > 0) {
    saveWaiting_ = true;
    return;
  }
  save_.write(platform_.storage());
}

bool AppShell::releaseSaves() {
  if (savesHeld_ > 0) --savesHeld_;
  if (savesHeld_ > 0 || !saveWaiting_) return true;
  saveWaiting_ = false;
  return save_.write(platform_.storage());
}

void AppShell::popMcFun() {
  auto* level = runningLevel();
  if (!levelRunning()) return;
  platform_.audio().stopAll();
  popupmc_.setVisible(true);
  popupmc_.gotoAndStop(1);
  popupmc_.find("continu").on(platform::EventType::Press, "continueFun",
                              live([this](platform::Event&) { continueFun(); }));
  if (level) level->saveData();
  currentGameMc_.setProp("pausevar", true);  // the level's clock skips its ticks while set
}

void AppShell::continueFun() {
  part("LoaderAnim").setVisible(false);
  popupmc_.setVisible(false);
  part("exit_Mc").setVisible(false);
  if (!currentGameMc_) return;
  currentGameMc_.setProp("pausevar", false);
  if (currentGameMc_.onStage()) {
    if (auto screen = packScreen()) screen->soundreset();
  }
}

void AppShell::saveTimerProcess() {
  platform_.lifecycle().reclaimMemory();
  if (auto* level = runningLevel()) level->saveData();
}

void AppShell::handleKeys(platform::KeyEvent& e) {
  // Any key saves and stops the clock. After a key other than the back key
  // it stays stopped until continueFun (the pause button's pop-up leads
  // there) or until the level is entered anew.
  if (auto* level = runningLevel()) level->saveData();
  if (levelRunning()) currentGameMc_.setProp("pausevar", true);
  if (!e.isBack()) return;
  e.cancelDefault();
  e.stopPropagation();
  if (!backclicked_) {
    backclicked_ = true;
    platform_.audio().stopAll();
    part("exit_Mc").setVisible(true);
  } else {
    backclicked_ = false;
    part("exit_Mc").setVisible(false);
    continueFun();
  }
}

void AppShell::quitFun1() {
  part("exit_Mc").setVisible(false);
  if (auto* level = runningLevel()) level->saveData();
  platform_.lifecycle().requestExit();
}

std::unique_ptr<level_runtime::SoundPanelDriver> AppShell::makeSoundPanelDriver() {
  return std::make_unique<SoundMc>(*this);
}

// --- title screen ---

void AppShell::titleSetUp() {
  platform::Part cont = part("Titlecontinue");
  cont.gotoAndStop(1);
  cont.on(platform::EventType::Click, "Titlecontinuefun", live([this](platform::Event&) { Titlecontinuefun(); }));
  root_.stop();
  // The picker's own frame 1: English selected.
  platform::Part picker = part("mcLanguage");
  picker.bindFrame(1, live([this, picker] {
    picker.find("Lam").gotoAndStop(1);
    for (int n = 1; n <= 20; ++n) {
      platform::Part b = picker.find(std::string("l").append(std::to_string(n)));
      b.stop();
      b.on(platform::EventType::Click, "selectLanguageFun", live([this, n](platform::Event&) { selectLanguageFun(n); }));
    }
    picker.find("l1").gotoAndStop(2);
  }));
}

void AppShell::selectLanguageFun(int n) {
  if (n < 1 || n > 20) return;
  languge_ = LanguageArray[n];
  platform::Part picker = part("mcLanguage");
  for (int i = 1; i <= 20; ++i) picker.find(std::string("l").append(std::to_string(i))).gotoAndStop(1);
  picker.find(std::string("l").append(std::to_string(n))).gotoAndStop(2);
  picker.find("Lam").gotoAndStop(n);
  part("Titlecontinue").gotoAndStop(n);
}

void AppShell::Titlecontinuefun() { root_.gotoAndStop("Levels"); }

}  // namespace shell
