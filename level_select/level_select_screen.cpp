/*
 * Drives the level list on one art clip: it takes locks and completion from the save, shows the
 * icons page by page, and decides whether a pressed level loads or is offered for purchase.
 * create() runs creation(), which fills the fields and binds the frame scripts; frame 3 then runs
 * showing(), which wires the buttons. A press on an icon sets gameno_, and icon and preview
 * presses both end in entryDecision(). That leads to loadGame(), or to the unlock panel, whose
 * answer comes back through callBackFun(). The open_ flags decide about locks, and the save keys
 * are written beside them.
 */
#include "level_select/level_select_screen.h"

#include "level_select/list_keys.h"
#include "platform/core/log.h"
#include "platform/links/links.h"

namespace level_select {

using platform::EventType;
using platform::Part;
using platform::Value;

std::shared_ptr<LevelSelectScreen> LevelSelectScreen::create(Part game1, SelectionShell& shell, LevelFactory factory,
                                                             LevelSelectSettings settings) {
  // The constructor is private, so make_shared cannot call it. A struct local to a member function
  // may, and its own public constructor gives make_shared a way in.
  struct Made : LevelSelectScreen {
    Made(Part g, SelectionShell& s, LevelFactory f, LevelSelectSettings st)
        : LevelSelectScreen(std::move(g), s, std::move(f), std::move(st)) {}
  };
  auto screen = std::make_shared<Made>(std::move(game1), shell, std::move(factory), std::move(settings));
  // Kept out of the constructor because live() takes weak_from_this(), which stays empty until a
  // shared_ptr owns the screen. Handlers bound any earlier would do nothing.
  screen->creation();
  return screen;
}

LevelSelectScreen::LevelSelectScreen(Part game1, SelectionShell& shell, LevelFactory factory,
                                     LevelSelectSettings settings)
    : game1_(std::move(game1)),
      shell_(shell),
      factory_(std::move(factory)),
      settings_(std::move(settings)),
      loader_(shell.services().platform()) {}

LevelSelectScreen::~LevelSelectScreen() {
  loader_.unload();
  // The art outlives the screen in tests: leave no script that points here.
  for (int f : {2, 3, 4}) game1_.bindFrame(f, {});
}

// The shell is asked on each call, so a write goes to the object it holds at that moment. noSave_
// is a member, so the returned reference stays valid as long as the screen.
platform::Object& LevelSelectScreen::save() {
  if (platform::Object* o = shell_.sharedobj3()) return *o;
  return noSave_;  // a shell without a save object: keep going, keep nothing
}

void LevelSelectScreen::putKey(const std::string& key, Value v) { save()[key] = std::move(v); }

// --- creation (frame 1) --------------------------------------------------

void LevelSelectScreen::creation() {
  game1_.stop();
  gameno_ = 0;
  iconfrm_ = 0;

  const platform::Object& o = save();
  // A value the list cannot use (a number out of the pack's range
  // included) is not ours to trust: its default stands.
  ListFields list;
  readListKeys(o, list);
  // Written after the read, because the presence of this key is what tells readListKeys() that the
  // save holds a list.
  if (!o.count("SnumLevelPlaying")) putKey("SnumLevelPlaying", Value(1));
  SnumLevelPlaying_ = static_cast<int>(list.SnumLevelPlaying);
  SnumLevelCompleted_ = static_cast<int>(list.SnumLevelCompleted);
  isSAllWaitingTimeRemoved_ = list.isSAllWaitingTimeRemoved;
  open_ = list.open;
  completed_ = list.completed;
  isRandFin_ = shell_.isRandomLevel();

  // Frames 2 and 4 pass straight on to the list.
  for (int f : {2, 4}) game1_.bindFrame(f, live([](LevelSelectScreen& s) { s.game1_.gotoAndStop(3); }));
  game1_.bindFrame(3, live([](LevelSelectScreen& s) { s.showing(); }));
}

// --- showing (frame 3) ---------------------------------------------------

void LevelSelectScreen::showing() {
  Part g = game1_;
  g.find("earnbtn").on(EventType::Press, "onEarnFun",
                       live([](LevelSelectScreen& s, platform::Event&) { s.shell_.earnCoins(0); }));
  shell_.gettime3();
  Part random = g.find("mc_ranDom");
  // The flag still has its value from creation() or the previous showing here; it is read from the
  // shell again further down, after randomLevelFun().
  if (isRandFin_) {
    random.setVisible(false);
  } else {
    random.on(EventType::Press, "onmcRandom", live([](LevelSelectScreen& s, platform::Event&) {
                s.setRandomMode();
                s.initGameSelectionMenu();
                s.checkLevelStatus();
                Part r = s.game1_.find("mc_ranDom");
                // Random mode is only switched on here, so one press is enough: the handler
                // removes itself and hides its button.
                r.off(EventType::Press, "onmcRandom");
                r.setVisible(false);
              }));
  }
  Part mute = g.find("muteBtn");
  mute.stop();
  mute.on(EventType::Press, "muteBtnfun", live([](LevelSelectScreen& s, platform::Event&) { s.muteBtnfun(); }));
  // Frame 1 stands for sound on and frame 2 for sound off. muteBtnfun() reads the state back from
  // this frame, so the two must agree.
  mute.gotoAndStop(shell_.bgsoundon() ? 1 : 2);
  g.find("commentMc").on(EventType::Click, "commentfun",
                         live([](LevelSelectScreen& s, platform::Event&) { s.shell_.Ratingfun1(); }));
  g.find("bEmail").on(EventType::Click, "fEmailClick",
                      live([](LevelSelectScreen& s, platform::Event&) { s.fEmailClick(); }));
  randomLevelFun();

  resetLevelCaches();
  g.find("loadimg").setVisible(false);
  g.find("bpanel").gotoAndStop(1);

  Part pages = page();
  pages.stop();
  // funNavigate() leaves its page in iconfrm_, so a list shown again after a visit to page 3
  // reopens there. 0 means that no page has been turned since creation(), and page 1 shows.
  pages.gotoAndStop(iconfrm_ > 0 ? iconfrm_ : 1);
  isRandFin_ = shell_.isRandomLevel();

  Part preview = g.find("icon_clip2");
  preview.stop();
  preview.find("mc").stop();
  checkLevelStatus();

  Part l1 = g.find("L1"), l2 = g.find("L2");
  l1.on(EventType::Press, "funNavigate", live([](LevelSelectScreen& s, platform::Event&) { s.funNavigate(-1); }));
  l2.on(EventType::Press, "funNavigate", live([](LevelSelectScreen& s, platform::Event&) { s.funNavigate(+1); }));
  // Both arrows depend on the page's frame, so they are set after the page has been chosen. A clip
  // with a single page shows neither.
  l1.setVisible(pages.currentFrame() != 1);
  l2.setVisible(!onLastPage());
  preview.on(EventType::Press, "checkGameEntryStatus",
             live([](LevelSelectScreen& s, platform::Event&) { s.checkGameEntryStatus(); }));

  selectGame();
  checkstatus();
  startWaitingTimeListner();
  updateCoins();
  g.find("Homebtn").on(EventType::Press, "onclickHome",
                       live([](LevelSelectScreen& s, platform::Event&) { s.shell_.VisFun(); }));
}

// Sets the mode in the screen, the shell and the save together. The shell must be told as well,
// because showing() reads isRandFin_ back from it.
void LevelSelectScreen::setRandomMode() {
  isRandFin_ = true;
  putKey("randomPlaying", Value(true));
  shell_.storeData1();
  shell_.setIsRandomLevel(true);
  putKey("isRandomLevel", Value(true));
  shell_.storeData1();
}

void LevelSelectScreen::randomLevelFun() {
  setRandomMode();
  // A level host call can come while another frame is up, so the icons are touched only on the
  // list's frame. When showing() is the caller, selectGame() goes over the locks again once the
  // page is set.
  if (game1_.currentFrame() == 3) {
    initGameSelectionMenu();
    checkLevelStatus();
  }
  shell_.mcLevelSectionContainer().setVisible(false);
}

// --- icons and preview ---------------------------------------------------

Part LevelSelectScreen::page() const { return game1_.find("icon_clip1"); }
// Level 7's icon is the clip "a7" on the page. The loops below test what they find, since a
// level's icon may not be on the page that is up.
Part LevelSelectScreen::icon(int level) const { return page().find(std::string("a").append(std::to_string(level))); }
bool LevelSelectScreen::onLastPage() const {
  Part p = page();
  return p.currentFrame() >= p.totalFrames();
}

// An open level's lock is hidden. A closed one is put on frame 2 without being made visible, so
// this does not bring back a lock hidden earlier.
void LevelSelectScreen::initGameSelectionMenu() {
  for (int n = 1; n <= SnumTotalLevels; ++n) {
    Part lock = icon(n).find("mcLock");
    if (!lock) continue;
    lock.stop();
    if (open_[n]) lock.setVisible(false);
    else lock.gotoAndStop(2);
  }
}

// Frame 2 marks an open level and frame 3 one that is also completed. A closed level's mark is
// left as it is, even if its completed flag is set.
void LevelSelectScreen::checkstatus() {
  for (int n = 1; n <= SnumTotalLevels; ++n) {
    Part mark = icon(n).find("mc");
    if (!mark || !open_[n]) continue;
    mark.gotoAndStop(2);
    if (completed_[n]) mark.gotoAndStop(3);
  }
}

void LevelSelectScreen::selectGame() {
  for (int n = 1; n <= SnumTotalLevels; ++n) {
    Part a = icon(n);
    if (!a) continue;
    // n is captured by value, so each icon's handler keeps its own level number after the loop has
    // moved on.
    a.on(EventType::Press, "gameSelected", live([n](LevelSelectScreen& s, platform::Event&) { s.gameSelected(n); }));
    a.stop();
    a.find("mc").stop();
    a.find("mcLock").stop();
    a.setProp("id", Value(n));
  }
  initGameSelectionMenu();
  // Page 5's more-games button, armed whenever that page shows.
  page().find("android").on(EventType::Click, "androidfun",
                            live([](LevelSelectScreen& s, platform::Event&) { s.shell_.androidfun(); }));
}

void LevelSelectScreen::checkLevelStatus() {
  Part lock = game1_.find("icon_clip2/mc/mcLock");
  // gameno_ is 0 until a level is chosen. The test hides the lock in that case and also guards the
  // index into open_.
  if (!inRange(gameno_)) {
    lock.setVisible(false);
    return;
  }
  if (open_[gameno_]) {
    lock.gotoAndStop(1);
    lock.setVisible(false);
  } else {
    // One preview lock serves all levels in turn, so it must be made visible again here after an
    // open level has hidden it.
    lock.gotoAndStop(2);
    lock.setVisible(true);
  }
}

// Steps stop at both ends. With five pages, +1 on page 4 shows page 5 and hides L2, and another +1
// stays there but still refreshes the icons and the stored page.
void LevelSelectScreen::funNavigate(int step) {
  Part p = page();
  if (step < 0) {
    if (p.currentFrame() > 1) p.gotoAndStop(p.currentFrame() - 1);
  } else if (!onLastPage()) {
    p.gotoAndStop(p.currentFrame() + 1);
  }
  game1_.find("L1").setVisible(p.currentFrame() != 1);
  game1_.find("L2").setVisible(!onLastPage());
  // The icons found depend on the page, so handlers, locks and marks are set again after each
  // turn.
  selectGame();
  checkstatus();
  iconfrm_ = p.currentFrame();
  putKey("iconfrm", Value(iconfrm_));
}

// --- entering a level ----------------------------------------------------

void LevelSelectScreen::gameSelected(int level) {
  if (!inRange(level)) return;
  Part a = icon(level);
  checkMc_ = a;
  // Must come before checkLevelStatus() and entryDecision(), because the preview lock and
  // loadGame() go by gameno_.
  gameno_ = level;
  frm_ = a.find("mcLock").currentFrame();
  Part preview = game1_.find("icon_clip2");
  // The level number is also the preview's frame number.
  preview.gotoAndStop(level);
  preview.find("mc").stop();
  shell_.setCurrentGameMc1(level);
  checkLevelStatus();
  entryDecision(level, a.find("mcLock"));
}

void LevelSelectScreen::checkGameEntryStatus() {
  // A press on the preview before any level was chosen finds gameno_ at 0 and does nothing.
  if (!inRange(gameno_)) return;
  entryDecision(gameno_, game1_.find("icon_clip2/mc/mcLock"));
}

// Indexes open_ without a range check of its own, so callers must pass 1 to 31, as both do.
void LevelSelectScreen::entryDecision(int level, const Part& lock) {
  // The lock rule keeps the lock hidden exactly while the level is open; the
  // flag decides, so art without a lock clip cannot open a level for free.
  (void)lock;
  Part info = game1_.find("txtInfo");
  if (open_[level]) {
    info.setText("load game");
    // The flag may come from the default alone, as level 1's does on a new list, so the key is
    // written here too.
    putKey(openKey(level), Value(true));
    shell_.storeData1();
    loadGame();
    return;
  }
  // The panel's purchase is this level, whatever icon is pressed before it is paid.
  shell_.levelUnlockFun(true, live([level](LevelSelectScreen& s, bool paid) { s.callBackFun(level, paid); }));
  info.setText("please wait 1 minute from previous level completed time to entire game here");
}

void LevelSelectScreen::callBackFun(int level, bool paid) {
  if (paid && inRange(level)) {
    // If level 4 was offered and icon 6 pressed before the payment, gameno_ is 6 by now. It goes
    // back to 4, because loadGame() loads whatever gameno_ names.
    gameno_ = level;
    putKey("SnumLevelPlaying", Value(gameno_));
    open_[gameno_] = true;
    putKey(openKey(gameno_), Value(true));
    shell_.storeData1();
    initGameSelectionMenu();
    checkLevelStatus();
    loadGame();
  }
  updateCoins();
}

void LevelSelectScreen::loadGame() {
  game1_.find("mcHider").setVisible(true);
  // loadHandler() takes no argument, so the choice is put into the fields first: gameno_ 12 gives
  // selectedLevel_ 12 and str_ "12".
  selectedLevel_ = gameno_;
  str_ = std::to_string(gameno_);
  loadHandler();
}

// --- buttons -------------------------------------------------------------

void LevelSelectScreen::muteBtnfun() {
  Part mute = game1_.find("muteBtn");
  // The frame shown is the old state and the press turns it round: on frame 1 the sound is on, so
  // on becomes false and the button goes to frame 2.
  bool on = mute.currentFrame() != 1;
  shell_.setBgsoundon(on);
  putKey("bgsoundon", Value(on));
  mute.gotoAndStop(on ? 1 : 2);
}

void LevelSelectScreen::fEmailClick() {
  shell_.services().platform().links().open(platform::mailtoAddress(
      settings_.feedbackAddress, "Regarding Issue/Feedback", "Write Your Issue With Game Name:Tarnwick And Level:"));
}

}  // namespace level_select
