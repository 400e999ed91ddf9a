#pragma once
// The shared level base `Vgamecontainer`. A level class derives from it,
// fills `data` (level_data.h) in its constructor and overrides the hooks for
// the frames that have content of their own; the base does everything the 31
// levels do alike. The implementation is split by topic: vgamecontainer.cpp
// (life cycle, binding, save), title_screen.cpp, play_clock.cpp,
// congratulation.cpp, inventory.cpp, symbol_lock.cpp, input_lock.cpp,
// hints.cpp, minigame.cpp, navigation.cpp, view_forms.cpp.
//
//   class Vgamecontainer7 : public Vgamecontainer {
//    public:
//     Vgamecontainer7() : Vgamecontainer(tables()) {}
//    protected:
//     void sceneHandler(int n) override;   // what scene n shows
//     void strt61() override;              // deal mini-game 61
//   };
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level_runtime/host.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_object.h"
#include "level_runtime/level_save.h"
#include "level_runtime/progress.h"
#include "platform/display/part.h"
#include "platform/time/clock.h"

namespace platform {
class ScrollBar;
}
namespace puzzles {
struct FreeSwapHooks;
}

namespace level_runtime {

// Addresses shared by every level; settings, not code.
struct LevelLinks {
  std::string Game_Name = "Brackenfold";
  std::string Game_url = "https://games.brackenfold.example/play.php?games&id=1&game=brackenfold";
  std::string helpPage = "https://walkthrough.brackenfold.example/help";
  std::string iosDeveloperPage = "https://apps.apple.com/developer/brackenfold-games/id000000000";
  std::string googleShare = "https://plus.google.com/share";
  std::string facebookShare = "https://www.facebook.com/sharer.php";
  std::string twitterShare = "https://twitter.com/home";
};

class Vgamecontainer : public LevelObject {
 public:
  explicit Vgamecontainer(LevelData levelData, LevelLinks links = {});
  ~Vgamecontainer() override;

  // ---- LevelObject
  void init(platform::Part art, ShellServices& shell, LevelHost& host) override;
  SoundPanelDriver* soundmc() override { return soundmc_.get(); }
  void saveData() override;
  void stopClock() override;
  void startClock() override;
  platform::Part artClip() const override { return gameMc; }
  // What the level's tables drive (level_art.h), checked when its package loads.
  art::Contract artContract() const override;

  // ---- Life cycle and binding
  void addFrameScriptsToLabels();
  void startgame();
  void removel();
  // The level's last animation has ended: input off, then after the delay
  // `removel`, input on and "cong". Once per play, whoever asks: later
  // calls do nothing until the next start of play.
  void levelEnd(std::int64_t delayMs = 1000);

  // ---- Save and progress
  LevelSave& sharedobj() { return *save_; }
  Progress& progress() { return *progress_; }
  std::int64_t field(std::string_view key) const { return progress_->get(key); }
  // A view to take from is done once every item it holds is taken.
  bool allTaken(const std::vector<ItemInside>& items) const {
    return !items.empty() && std::all_of(items.begin(), items.end(),
                                         [this](const ItemInside& i) { return field(i.stateVar) >= i.doneValue; });
  }
  // Every need of the condition holds (an empty one does).
  bool holds(const Condition& c) const;
  bool setField(std::string_view key, std::int64_t v) { return progress_->set(key, v); }
  void clean();
  void resets();
  void sharedfun();
  // The scene / view / window label record: `currentlabel`, `labelname`, `saved`.
  void recordLabel();
  // A base or progress field by its text name, as the runner reads it.
  std::optional<std::string> fieldText(const std::string& key) const;

  // ---- Title, play screen, clock
  void addHandler();
  void startHandler();
  void gameHandler();
  void instHandler() {}
  void updateCoins();
  void LanguageFun();
  void Homeclickfun();
  void interaction();
  void timerfun();
  void pauseGame();
  void soundActions();
  std::string clockShown() const;

  // ---- Congratulation
  void congHandler();
  void playagnfn();

  // ---- Inventory
  static constexpr int kSlots = 34;
  void hideinventary();
  platform::Part slot(int k) const;  // `i<k>`, 1..34
  bool placed(int k) const { return k >= 1 && k <= kSlots && placed_[k]; }
  int checkEmpyplace() const;
  // Pick-ups. The three names act alike: each armed part keeps its own item,
  // variable and value, so copies of a view clip never trade values.
  void object_takenfun(platform::Part obj, int item, const std::string& vstr, std::int64_t value);
  void object_takenfun2(platform::Part obj, int item, const std::string& vstr, std::int64_t value) {
    object_takenfun(obj, item, vstr, value);
  }
  void object_takenfun3(platform::Part obj, int item, const std::string& vstr, std::int64_t value) {
    object_takenfun(obj, item, vstr, value);
  }
  void visiblefalse(int item);
  void visibletrue(int item);
  void rearrange();
  void restore();
  // Frees slot k (a used item), then compacts.
  void useSlot(int k);

  // ---- Locks, taps, sequences, input, sound
  void openLock(platform::Part mc, int num, const std::string& vstr, const std::vector<int>& answers,
                const std::string& cluestr, const std::string& curLabel, const std::string& curname,
                const std::string& soundname, platform::Part checkButton, std::int64_t value);
  void Click_Movefun(platform::Part clip, const std::string& vstr, const std::string& curLabel,
                     const std::string& sound, std::int64_t value);
  // Buttons q1..qn of the clip pressed in order; progress on the frame's
  // `loadMc1`. Closed, the buttons look live but count nothing.
  void armSequence(platform::Part clip, const SequenceSpec& params);
  void enablefalse();
  void enabletrue();
  bool inputLocked() const { return inputLocked_; }
  void playsound(const std::string& sound);

  // ---- Hints
  void checkzmbtn();
  void checkhintfal();
  // A view's puzzle hint: wired when `ready`, hidden otherwise.
  void armPuzzleHint(bool ready);
  static void hintToggle(platform::Part hintBtn);

  // ---- Mini-game windows (w = 61 or 62)
  void miniGameWindow(int w);
  void startpuzz(int w);
  virtual void resetfun(int w);
  void skipfun(int w);
  virtual void puzzle1Solved61(bool ok = true);
  virtual void puzzle1Solved62(bool ok = true);
  // A level's own win: the solved flag, then after the delay the return view
  // (61 only while "zoom61" shows, with input off; 62 whatever shows). One
  // win per showing of the window, this or the skip, whichever is first; a
  // skip inside the delay returns at once instead.
  void miniGameWon(int w, std::int64_t delayMs = 0);
  // A board mechanic's hooks for window w: tweens and delays that end with the
  // window's showing, the input lock, and the win as miniGameWon(w, winDelayMs).
  puzzles::BoardHooks boardHooks(int w, std::int64_t winDelayMs = 0);
  puzzles::FreeSwapHooks freeSwapHooks(int w, std::int64_t winDelayMs = 0);
  // Delays that belong to the level rather than the window's showing (a
  // board's `after`): a step due when the window is left still runs.
  std::function<platform::TimerHandle(std::int64_t, std::function<void()>)> levelAfter();
  platform::Part puzz61, puzz62;

  // ---- Navigation
  void zoomFun(platform::Event& e);
  void downFun(platform::Event& e);
  void upFun(platform::Event& e);
  void applyUsedItemRule();
  void setHudParts(bool shown);
  // Goes to a view from wherever the level stands: an open inner window is
  // closed first (its slot and the HUD parts shown again), a drag dropped.
  void goToViewSafely(const std::string& label);

  // ---- Callbacks tied to the showing of the current view: leaving the view
  // (any labelled frame of the art) ends them without running.
  platform::TimerHandle viewAfter(std::int64_t ms, std::function<void()> fn);
  platform::TimerHandle viewTween(const platform::Part& target, platform::TweenSpec params);
  platform::TimerHandle viewEnterFrame(std::function<void()> fn);
  platform::Part viewOwner() const { return viewToken_; }
  // Binds a view clip's first- and last-frame scripts.
  static void bindClip(const platform::Part& clip, std::function<void()> start, std::function<void()> stop);
  // Binds a copy of zoom view n's clip (on a scene) to the view's data form.
  void bindViewClip(int n, platform::Part clip);

  // ---- Fields read and written by level code (names as the game has them)
  LevelData data;
  LevelLinks links;
  platform::Part gameMc;
  platform::Part mcGamePlayUI;
  std::string currentlabel = "main1";
  std::string backFrame, lastFrame, lastobj;
  std::string languge = "english";
  int inventaryitemcount = 0;
  bool gameEnterFin = false;
  bool clicked = false;
  platform::Part globalMc;
  std::vector<double> posXarray, posYarray;  // index = slot; entry 0 unused
  std::int64_t obj1 = 0;

  ShellServices& shell() const { return *shell_; }
  LevelHost& host() const { return *host_; }
  platform::Part hud(const std::string& partName) const;  // a part published on the art clip

 protected:
  // Hands an outside page to the phone.
  void openLink(const std::string& address);
  // ---- Hooks: the frames a level fills. The base has already made the
  // label record (and for scenes 1..4 the markers and the scene hint; for
  // views the back scene of data.backScene).
  virtual void sceneHandler(int n) { (void)n; }
  // A scene's copy of zoom view n's clip (data.sceneCopies); default: the
  // view's data form.
  virtual void bindSceneCopy(int n, platform::Part clip) { bindViewClip(n, clip); }
  // Default: the view's data form (data.views), if any.
  virtual void viewHandler(int n);
  // The shown view's band, brought up to what is left to do there;
  // `opened`: a view opened with a tap has just been opened.
  void showViewBand(bool opened = false);
  // Default: the window's plain form (data.innerWindows).
  virtual void innerHandler(int k);
  virtual void startin(int k);
  virtual void stopin(int k);
  // After the base's skeleton of a mini-game window.
  virtual void miniGameHandler(int w) { (void)w; }
  virtual void strt61() {}
  virtual void strt62() {}
  // Start of play, after the inventory restore; default: the used-item rule.
  virtual void inerwindowfun() { applyUsedItemRule(); }
  // Extra set-up of the play screen, right after its coin refresh.
  virtual void gameScreenExtras() {}
  // Last-frame steps of a data-form view clip, after the base's.
  virtual void viewClipDone(int n) { (void)n; }

 private:
  void runLabel(const std::string& label);
  void renewViewToken();
  void sceneSteps(int n);
  void sceneTables(int n);
  void runViewForm(int n, const ViewSpec& params);
  void viewClipStart(int n, platform::Part clip);
  void viewClipStop(int n, platform::Part clip);
  void entryFrame3(int n, platform::Part clip);
  // An item inside a view or window: hidden once taken, else its pick-up armed.
  void offerItem(platform::Part obj, const ItemInside& it);
  // Stage i of a staged view's clip: rest there, or move on once its drop is done.
  void stageRest(const std::vector<std::pair<int, std::string>>& stages, size_t i, platform::Part clip);
  void publishHud();
  void wireHud();
  void btnPlayclickfun();
  void btnPlayclickfun1();
  void btnContinueclickfun();
  void infrmfun();
  void wireShareButtons(const std::function<platform::Part(const char*)>& button);
  void startFlight(int item, const std::string& vstr, std::int64_t value, platform::Point from);
  void landFlight(int k, int item, const std::string& vstr, std::int64_t value);
  void mouseOver(const platform::Part& s);
  void dropTests(const platform::Part& s);
  void closeInnerWindow(bool withSound);
  bool wonThisShowing(int w) const;
  bool claimWin(int w);
  bool skipWins(int w);
  platform::Stage& stage() const;
  platform::Clock& clock() const;

  ShellServices* shell_ = nullptr;
  LevelHost* host_ = nullptr;
  std::unique_ptr<LevelSave> save_;
  std::unique_ptr<Progress> progress_;
  std::shared_ptr<platform::DisplayObject> hudObject_;
  std::unique_ptr<SoundPanelDriver> soundmc_;
  std::unique_ptr<platform::ScrollBar> mcScrollbar_;
  platform::TimerHandle id_;
  platform::TimerHandle scrollTween_;
  platform::TimerHandle pressWatch_;  // ends a press whose release upFun never hears
  platform::Part viewToken_;
  platform::Part indication_;
  bool placed_[kSlots + 1] = {};
  bool inputLocked_ = false;
  bool addRan_ = false;
  bool levelEnded_ = false;  // in this play
  // Mini-game windows 61 and 62: showings so far, and the one won in.
  int miniShowing_[2] = {0, 0};
  int miniWonIn_[2] = {-1, -1};
  // A won game's delayed return, while pending.
  platform::TimerHandle winLeave_[2];
};

}  // namespace level_runtime
