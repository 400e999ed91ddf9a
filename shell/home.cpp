// The home screen: its set-up, the six pack tiles and their locks, the
// pack-unlock panel, the outside links, the more-games dialog and the
// promotional picture.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/links/links.h"
#include "platform/net/http.h"
#include "shell/app_shell.h"

namespace shell {

namespace {

// visFalseFun1 and visTrueFun1 walk this same list, so a part named here goes away when a pack
// opens and comes back on the way home. The bulk show ignores earlier state: a part hidden on its
// own in between turns visible again too.
const char* const kHomeParts[] = {"mcgameSelect", "earnbtn",    "mcGame1", "mcGame2", "mcGame3", "mcGame4",
                                  "mcGame5",      "mcGame6",    "sharebtn", "androidbtn", "commentMc", "bEmail",
                                  "iosbtn",       "GameRan",    "trymc",   "mcc"};
// Looked up inside the selected pack's clip, not on the home screen, so the earnbtn here is the
// pack's own child and not the one in kHomeParts.
const char* const kPackChrome[] = {"bpanel", "loadimg", "icon_clip2", "icon_clip1", "Homebtn",
                                   "L1",     "L2",      "earnbtn",    "baseeMc"};

// Compares the signature only; nothing after it is decoded here. The size test must come first,
// since std::equal reads eight bytes from b whatever its length. A body of exactly eight bytes is
// refused as well.
bool isPng(const std::vector<std::uint8_t>& b) {
  static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return b.size() > 8 && std::equal(sig, sig + 8, b.begin());
}

}  // namespace

void AppShell::homeSetUp() {
  part("LoaderAnim").setVisible(false);
  adSetup();
  totalWaitTime_ = 24 * 60;
  gettime1();
  gettime3();
  if (f_.isGiftBoxAvaiable) part("gift_Mc").setVisible(true);
  part("earnbtn").on(platform::EventType::Press, "onEarnFun", live([this](platform::Event&) { onEarnFun(); }));
  selectedGameId_ = nSelectedGame_ = 1;

  // initilizeGame: the locks, then the tiles take presses as a whole.
  updateGameState();
  // The locks had to be set before this loop, because selectGame takes a lock's current frame as
  // the answer to whether the pack is open. Each handler captures its own copy of n.
  for (int n = 1; n <= 6; ++n) {
    platform::Part tile = part("mcGame" + std::to_string(n));
    tile.setMouseChildren(false);
    tile.on(platform::EventType::Press, "selectGame", live([this, n](platform::Event&) { selectGame(n); }));
  }
  CoinFun();
  bindEarnCoinsPanel();
  GetId_ = 0;
  currentGameMc1_ = 1;
  part("mcLevelSectionContainer").setVisible(false);
  part("mcGameSelectionContainer").setVisible(false);
  platform::Part load = part("mcLoadMC");
  load.setVisible(false);
  // Hidden one by one besides their parent, so that showing mcLoadMC later does not bring them up
  // with it.
  for (const char* c : {"Stxt", "Homebtn", "reset_btn"}) load.find(c).setVisible(false);
  gamerandom();
  wireLinks();
  loadGraphics();
  makeLevelScreen();

  // The language label comes on with this frame and shows the chosen language.
  platform::Part label = part("mcLanguageLabel");
  label.bindFrame(1, live([this, label] {
    label.stop();
    label.gotoAndStop(languge_);
    label.setMouseEnabled(false);
    label.setMouseChildren(false);
  }));

  // The pack clips 2..6 show their own frame 2; their Home button leads back.
  for (int n = 2; n <= 6; ++n)
    part("game" + std::to_string(n)).bindFrame(2, live([this, n] {
      // The button is looked up when frame 2 runs, which selectGame brings about with
      // gotoAndStop(2), and not during set-up.
      part("game" + std::to_string(n) + "/Homebtn")
          .on(platform::EventType::Click, "VisFun", live([this](platform::Event&) { VisFun(); }));
    }));

  // The gift pop-up leads to the earn-coins panel; it opens no gift itself.
  platform::Part gift = part("gift_Mc");
  gift.find("closebtn").on(platform::EventType::Click, "closebtn", live([this, gift](platform::Event&) {
    continueFun();
    gift.setVisible(false);
  }));
  gift.find("collect_btn").on(platform::EventType::Click, "collect_btn", live([this, gift](platform::Event&) {
    continueFun();
    earnCoins(JUST_EARN_COINS);
    gift.setVisible(false);
  }));

  // The pack-unlock panel dispatches by the part pressed.
  part("mcGameSelectionContainer").on(platform::EventType::Press, "gameUnlock", live([this](platform::Event& e) {
    // One listener on the container serves all its buttons, so the name of the pressed part picks
    // the action. A press on anything else returns here and leaves the panel open.
    std::string name = platform::targetOf(e).name();
    if (name != "btnConfirm" && name != "btnConfirm1" && name != "btnConfirm2" && name != "btnClose") return;
    part("mcGameSelectionContainer").setVisible(false);
    // btnConfirm opens the selected pack alone. btnConfirm1 and btnConfirm2 both open packs 2 to
    // 6, and btnConfirm2 first calls randomLevelFun when a pack screen exists. btnClose reaches
    // neither branch.
    if (name == "btnConfirm") {
      upLock(selectedGameId_);
    } else if (name != "btnClose") {
      if (name == "btnConfirm2")
        if (auto screen = packScreen()) screen->randomLevelFun();
      for (int n = 2; n <= 6; ++n) upLock(n);
    }
    updateGameState();
  }));
}

// Derives the locks from f_ and leaves the result in the lock clips: frame 2 and hidden for open,
// frame 1 for locked. Call it after any change to opened, completed or isVelmoraCompleted, or
// selectGame goes on acting on the old frames.
void AppShell::updateGameState() {
  bool earlierDone = f_.isVelmoraCompleted;
  for (int n = 2; n <= 6; ++n) {
    bool open = f_.opened[n] || earlierDone;
    platform::Part lock = part("mcGame" + std::to_string(n) + "/lock1");
    if (open) {
      lock.gotoAndStop(2);
      lock.setVisible(false);
    } else {
      lock.gotoAndStop(1);
    }
    // Progress opens packs as an unbroken chain. With isVelmoraCompleted and completed[2] true but
    // completed[3] false, packs 2 and 3 open and the chain ends, so pack 4 needs opened[4], even
    // if completed[4] is true.
    earlierDone = earlierDone && f_.completed[n];
  }
}

void AppShell::selectGame(int n) {
  if (n < 1 || n > 6) return;
  selectedGameId_ = nSelectedGame_ = n;
  platform::Part pack = part("game" + std::to_string(n));
  pack.setVisible(true);
  // Pack 1 has no lock to look at: updateGameState starts at 2, and this branch enters the pack
  // straight away.
  if (n == 1) {
    visFalseFun1();
    pack.gotoAndStop(2);
    return;
  }
  // An open pack replaces the home parts and goes to its frame 2; a locked one leaves the home
  // parts up and brings the unlock panel over them.
  if (part("mcGame" + std::to_string(n) + "/lock1").currentFrame() == 2) {
    visFalseFun1();
    pack.gotoAndStop(2);
  } else {
    gameUnlockFun();
  }
}

void AppShell::visFalseFun1() {
  for (const char* p : kHomeParts) part(p).setVisible(false);
}

void AppShell::visTrueFun1() {
  for (const char* p : kHomeParts) part(p).setVisible(true);
  gamerandom();
  gettime3();
}

// The way back from a pack. It relies on selectedGameId_ still naming the pack that selectGame
// showed, and rewrites the six counters from f_.gCount, since setGCount changes the count without
// touching the text.
void AppShell::VisFun() {
  part("game" + std::to_string(selectedGameId_)).setVisible(false);
  for (int n = 1; n <= 6; ++n) part("gNo" + std::to_string(n)).setText(std::to_string(f_.gCount[n]));
  visTrueFun1();
  CoinFun();
}

void AppShell::packChrome(bool show) {
  platform::Part pack = part("game" + std::to_string(selectedGameId_));
  for (const char* c : kPackChrome) pack.find(c).setVisible(show);
}

void AppShell::gamerandom() {
  platform::Part pic = part("GameRan");
  // The lower bound of 1 keeps the random range valid, as 1 to 1, when the clip reports no frames.
  pic.gotoAndStop(random_(1, std::max(1, pic.totalFrames())));
}

void AppShell::gameUnlockFun() {
  int n = selectedGameId_;
  if (n < 2 || n > 6) return;
  platform::Part box = part("mcGameSelectionContainer");
  // The panel has one frame per lockable pack, starting with pack 2: pack 2 shows frame 1 and pack
  // 6 shows frame 5. The guard above keeps pack 1 from asking for frame 0.
  box.gotoAndStop(n - 1);
  box.setVisible(true);
  box.find("mcGameSelection/txtCoins").setText(std::to_string(f_.totalCoins));
}

// Opens a pack for good, in f_ and in the save. A number for which openedKey gives no key changes
// neither. The flag is set before updateGameState, which reads it to clear the lock.
void AppShell::upLock(int n) {
  std::string key = openedKey(n);
  if (key.empty()) return;
  f_.opened[n] = true;
  CoinFun();
  save_.put(key, true);
  storeData1();
  updateGameState();
}

// Setting this flag starts the chain in updateGameState, so pack 2 opens at once, along with each
// later pack whose predecessors are all completed.
void AppShell::VelmoraFin() {
  f_.isVelmoraCompleted = true;
  save_.put("isVelmoraCompleted", true);
  storeData1();
  updateGameState();
}

// The range check protects the array index as well as the key; pack 3, for example, is saved as
// gCount3. The number on the home screen follows at the next VisFun.
void AppShell::setGCount(int pack, std::int64_t count) {
  if (pack < 1 || pack > 6) return;
  f_.gCount[pack] = count;
  save_.put("gCount" + std::to_string(pack), count);
  storeData1();
}

// --- outside links ---

namespace {
// The prefix is already encoded, so only the publisher goes through percentEncode; encoding the
// whole query would turn each % into %25.
std::string storeSearch(const std::string& store, const std::string& publisher) {
  // q = "pub%3A%20" + the publisher, spaces (and anything else unsafe) encoded.
  return store + "/store/search?q=pub%3A%20" + platform::percentEncode(publisher) + "&c=apps&hl=en";
}
}  // namespace

void AppShell::Ratingfun1() {
  platform_.links().open(settings_.storeBaseUrl + "/store/apps/details?id=" + platform::percentEncode(settings_.storeId));
}

void AppShell::Moregamesfun() {
  if (android_) platform_.links().open(storeSearch(settings_.storeBaseUrl, settings_.publisherName));
}

// Opens no link itself: it shows the dialog whose buttons wireLinks binds, and the store search
// follows from the android button there.
void AppShell::androidfun() { part("Emc").setVisible(true); }

void AppShell::fEmailClick() {
  platform_.links().open(platform::mailtoAddress(settings_.feedbackAddress, "Regarding Issue/Feedback",
                                                 "Write Your Issue With Game Name:EscapeTarnwick And Level:"));
}

void AppShell::doPromoCodeAction() {
  platform_.links().open(settings_.promoSiteUrl + "/page/" + platform::percentEncode(settings_.promoGameTitle));
}

void AppShell::wireLinks() {
  using platform::EventType;
  part("androidbtn").on(EventType::Click, "androidfun", live([this](platform::Event&) { androidfun(); }));
  part("commentMc").on(EventType::Click, "commentfun", live([this](platform::Event&) { Ratingfun1(); }));
  part("iosbtn").on(EventType::Click, "iosbtnfun", live([this](platform::Event&) { iosbtnfun(); }));
  part("bEmail").on(EventType::Click, "fEmailClick", live([this](platform::Event&) { fEmailClick(); }));

  // The more-games dialog's own frame 1.
  platform::Part emc = part("Emc");
  auto quitfun = live([this, emc](platform::Event&) {
    continueFun();
    emc.setVisible(false);
  });
  emc.find("quit").on(EventType::Press, "quitfun", quitfun);
  emc.find("closebtn").on(EventType::Click, "quitfun", quitfun);
  emc.find("android").on(EventType::Click, "androidfun", live([this, emc](platform::Event&) {
    emc.setVisible(false);
    platform_.links().open(storeSearch(settings_.storeBaseUrl, settings_.moreGamesPublisherName));
  }));
}

void AppShell::loadGraphics() {
  if (settings_.serverBaseUrl.empty()) return;
  if (!platform::isHttpsUrl(settings_.serverBaseUrl)) {
    platform::logLine("shell: the promotional picture needs an https address");
    return;
  }
  ++inFlight_;
  platform::DownloadCallbacks cb;
  cb.onDone = live([this](std::vector<std::uint8_t> bytes) {
    // Counted down before the checks below, so a picture that is refused still ends its request.
    // onError does the same, and requestsInFlight depends on both.
    --inFlight_;
    if (!isPng(bytes)) {
      platform::logLine("shell: the promotional picture is not a PNG picture");
      return;
    }
    // A one-symbol library of its own holds the picture.
    auto lib = std::make_shared<platform::SymbolLibrary>();
    lib->addPicture("ingame1", std::move(bytes));
    platform::Symbol s;
    s.className = "ingame1";
    s.look.picture = "ingame1";
    s.look.box = {0, 0, 120, 60};
    lib->add(std::move(s));
    // The symbol must be linked before it can be instantiated; a non-empty result from link drops
    // the picture and leaves mcc as it was.
    if (!lib->link().empty()) return;
    platform::Part mcc = part("mcc");
    mcc.addChild(lib->instantiate("ingame1"));
    mcc.setPosition(140, -60);
    mcc.setMouseEnabled(false);  // only shown: it takes no touches
    mcc.setMouseChildren(false);
  });
  cb.onError = live([this](int number, std::string message) {
    --inFlight_;
    platform::logLine("shell: promotional picture failed: " + std::to_string(number) + " " + message);
  });
  platform_.http().download(settings_.serverBaseUrl + "/Android/Ads/ingame1.png", std::move(cb));
}

void AppShell::makeLevelScreen() {
  // Without level classes there is no pack 1 screen to make (shell tests
  // give their own stand-in through setPackScreen).
  if (!settings_.levelFactory) return;
  platform::Part game1 = part("game1");
  // A repeated set-up keeps the present screen as long as game1 is still the same clip; a new clip
  // gets a new screen.
  if (levelScreen_ && levelScreen_->game1().is(game1)) return;
  level_select::LevelSelectSettings screen;
  screen.serverBaseUrl = settings_.serverBaseUrl;
  screen.assetDir = settings_.assetDir;
  screen.feedbackAddress = settings_.feedbackAddress;
  levelScreen_ = level_select::LevelSelectScreen::create(game1, *this, settings_.levelFactory, std::move(screen));
  setPackScreen(levelScreen_);
}

// Adds the level screen's own requests to the shell's, counting none for it while no screen has
// been made.
int AppShell::requestsInFlight() const { return inFlight_ + (levelScreen_ ? levelScreen_->requestsInFlight() : 0); }

}  // namespace shell
