// The level's title screen ("add", "start") and play screen ("game").
#include "level_runtime/vgamecontainer.h"
#include "platform/core/log.h"
#include "platform/links/links.h"
#include "platform/platform.h"

namespace level_runtime {

using platform::Event;
using platform::EventType;
using platform::Part;

// Moves the level from its opening frame to the title screen and on to play, wiring each screen's
// buttons as it is shown. addHandler goes on to "start", where startHandler builds the choice
// between a new game and a saved one according to save_->saved(). The play and continue handlers
// lead to "game", and gameHandler attaches the HUD there before it calls startgame(). The language
// and the coin total come from shell_, and links open through openLink.
void Vgamecontainer::addHandler() {
  addRan_ = true;
  gameMc.gotoAndStop("start");
}

void Vgamecontainer::startHandler() {
  addRan_ = true;
  updateCoins();
  gameMc.find("Home_btn").on(EventType::Press, "Homeclickfun", [this](Event&) { Homeclickfun(); });
  gameMc.find("android").on(EventType::Click, "androidfun", [this](Event&) { shell_->Moregamesfun(); });
  // One box per showing; the one of an earlier showing goes.
  indication_.removeFromParent();
  indication_ = gameMc.addChild(shell_->appLibrary().instantiate("fgameIndicationUI"));
  indication_.setPosition(404, 213);
  // The box stays hidden until btnPlayclickfun finds a saved game and has to ask which one to
  // play.
  indication_.setVisible(false);
  gameMc.setProp("mc_Indication", platform::PartRef(indication_.ref()));
  Part play = gameMc.find("btnPlay");
  play.stop();
  play.setMouseChildren(false);
  // The name passed to on() is the one btnPlayclickfun later hands to off(), so the two strings
  // must stay the same.
  play.on(EventType::Press, "btnPlayclickfun", [this](Event&) { btnPlayclickfun(); });
  Part cont = gameMc.find("btnContinue");
  if (!save_->saved()) {
    LanguageFun();
    resets();
    cont.setVisible(false);
  } else {
    // LanguageFun follows sharedfun and assigns languge from the shell, so the shell's language is
    // the one that stands.
    sharedfun();
    LanguageFun();
    cont.setVisible(true);
    cont.on(EventType::Press, "btnContinueclickfun", [this](Event&) { btnContinueclickfun(); });
  }
  for (const char* n : {"orvenplaybtn", "mcMoreGames"})
    gameMc.find(n).on(EventType::Press, "moregameclickfun", [this](Event&) { shell_->Moregamesfun(); });
  wireShareButtons([this](const char* n) { return gameMc.find(n); });
}

// Without a save the press goes straight into a fresh game. With one it changes no progress yet:
// it shows the box, whose two buttons lead to btnPlayclickfun1 or btnContinueclickfun.
void Vgamecontainer::btnPlayclickfun() {
  indication_.setVisible(false);
  gameMc.find("btnPlay").off(EventType::Press, "btnPlayclickfun");
  if (!save_->saved()) {
    resets();
    clean();
    gameMc.gotoAndStop("game");
    return;
  }
  indication_.setVisible(true);
  indication_.find("btnPlay").on(EventType::Press, "btnPlayclickfun1", [this](Event&) { btnPlayclickfun1(); });
  indication_.find("btnContinue").on(EventType::Press, "btnContinueclickfun",
                                     [this](Event&) { btnContinueclickfun(); });
}

// The player chose a new game although a save exists, so this runs the same resets(), clean() and
// jump to "game" as the branch without a save.
void Vgamecontainer::btnPlayclickfun1() {
  indication_.find("btnPlay").off(EventType::Press, "btnPlayclickfun1");
  indication_.setVisible(false);
  resets();
  clean();
  gameMc.gotoAndStop("game");
}

// Serves both the title's own button and the one in the box. Unlike the two new-game routes it
// calls neither resets() nor clean() before entering "game".
void Vgamecontainer::btnContinueclickfun() {
  gameMc.find("btnContinue").off(EventType::Press, "btnContinueclickfun");
  indication_.setVisible(false);
  gameMc.gotoAndStop("game");
}

// The language doubles as the frame to show in each translated clip. It is stored on every call,
// but clips change only on "start" and "cong"; on "game", for example, wireHud sets the help
// button's frame itself.
void Vgamecontainer::LanguageFun() {
  languge = shell_->languge();
  save_->put("languge", languge);
  const std::string label = gameMc.currentLabel();
  if (label == "start") {
    for (const char* n : {"lang1", "btnContinue", "btnPlay"}) indication_.find(n).gotoAndStop(languge);
    for (const char* n : {"btnContinue", "btnPlay", "mcMoreGames"}) gameMc.find(n).gotoAndStop(languge);
  } else if (label == "cong") {
    for (const char* n : {"achivetxt1", "achivetxt2", "achivetxt3", "msgtext"}) hud(n).gotoAndStop(languge);
  }
}

void Vgamecontainer::updateCoins() {
  const std::string coins = std::to_string(shell_->totalCoins());
  hud("txtCoins").setText(coins);
  const std::string label = gameMc.currentLabel();
  if (label == "zoom61" || label == "zoom62") gameMc.find("txtCoins1").setText(coins);
}

void Vgamecontainer::Homeclickfun() {
  // Set before the call to the host, so the mark is already there when rootcallfunction runs.
  gameMc.setProp("removegame", true);
  host_->rootcallfunction();
}

void Vgamecontainer::openLink(const std::string& address) {
  // A page that no browser takes is not reported.
  shell_->platform().links().open(address);
}

void Vgamecontainer::gameHandler() {
  gameMc.find("Home_btn").on(EventType::Press, "Homeclickfun", [this](Event&) { Homeclickfun(); });
  gameMc.setProp("sount", true);
  // From here on `txtCoins` is the play frame's own text again.
  gameMc.clearProp("txtCoins");
  updateCoins();
  gameScreenExtras();
  gameMc.find("mcGamePlayUiContainer").addChild(mcGamePlayUI);
  mcGamePlayUI.setPosition(318.25, 136);
  gameMc.find("pauseMc").gotoAndStop(1);
  Part zoomUi = gameMc.find("zoomUI");
  // The old zoom part goes first and the new one takes over its name, so a lookup of "fgameZoom"
  // finds the fresh copy. If the library yields none, zoomUI is left without one.
  zoomUi.removeChild(zoomUi.find("fgameZoom"));
  if (auto z = shell_->appLibrary().instantiate("fgameZoom")) {
    z->name = "fgameZoom";
    zoomUi.addChild(z).setPosition(434.75, 249.4);
  }
  // Play starts last, once the HUD parts are published and their buttons wired.
  publishHud();
  wireHud();
  startgame();
}

// Each part is looked up inside mcGamePlayUI and stored on gameMc as a reference under the same
// name, so the "btnMute" property of gameMc leads to the button in the HUD.
void Vgamecontainer::publishHud() {
  for (const char* n : {"orvenplaybtn", "mcNewGameInfo", "mcNewGameInfotxt", "timeText", "btnMute", "pausebut",
                        "android", "ios", "WalkThroughMc", "commentMc", "google_btn", "facebook_btn", "twitter_btn",
                        "_mcScrollbar", "txtObject"})
    gameMc.setProp(n, platform::PartRef(mcGamePlayUI.find(n).ref()));
}

void Vgamecontainer::wireHud() {
  hud("btnMute").gotoAndStop(1);
  hud("pausebut").gotoAndStop(1);
  hud("android").on(EventType::Click, "androidfun", [this](Event&) { shell_->Moregamesfun(); });
  hud("ios").on(EventType::Click, "iosfun", [this](Event&) { openLink(links.iosDeveloperPage); });
  gameMc.find("Wyrle").on(EventType::Press, "moregameclickfun1", [this](Event&) { shell_->Moregamesfun(); });
  hud("orvenplaybtn").on(EventType::Press, "moregameclickfun", [this](Event&) { shell_->Moregamesfun(); });
  Part help = gameMc.find("helpbtn");
  help.gotoAndStop(languge);
  help.on(EventType::Press, "helpfun", [this](Event&) { openLink(links.helpPage); });
  Part info = gameMc.find("infrm_btn");
  info.gotoAndStop(1);
  info.on(EventType::Click, "infrmfun", [this](Event&) { infrmfun(); });
  hud("WalkThroughMc").gotoAndStop(1);
  // The address is read at the click, not here, so a later change to data still takes effect.
  hud("WalkThroughMc").on(EventType::Click, "WalkThroughfun", [this](Event&) { openLink(data.WalkThrough_url); });
  hud("commentMc").gotoAndStop(1);
  hud("commentMc").on(EventType::Click, "commentfun", [this](Event&) { shell_->rateusFunFor(data.number); });
  hud("mcNewGameInfo").gotoAndStop(1);
  wireShareButtons([this](const char* n) { return hud(n); });
}

// The three share pages, on the title screen's buttons and on the HUD's.
void Vgamecontainer::wireShareButtons(const std::function<Part(const char*)>& button) {
  // The lambda may hold button by reference because it runs only within this call. The press
  // handler outlives the call and so captures just this and the number.
  auto share = [this, &button](const char* n, int which) {
    button(n).on(EventType::Press, "share", [this, which](Event&) {
      const std::string& u = links.Game_url;
      if (which == 0) openLink(links.googleShare + "?url=" + u);
      // Encoding keeps the game's address and name from breaking up the query: an "&" inside them
      // becomes "%26" and does not start a new parameter.
      if (which == 1)
        openLink(links.facebookShare + "?u=" + platform::percentEncode(u) + "&t=" +
                 platform::percentEncode(links.Game_Name));
      if (which == 2) openLink(links.twitterShare + "?status=" + platform::percentEncode(u));
    });
  };
  share("google_btn", 0);
  share("facebook_btn", 1);
  share("twitter_btn", 2);
}

// Taps open and close the info panel in turn.
void Vgamecontainer::infrmfun() {
  Part info = gameMc.find("infrm_btn");
  // The clip's frame is the only record of the panel's state: 1 is closed, 2 is open. wireHud
  // leaves it on 1, so the first tap opens it.
  if (info.currentFrame() == 1) {
    info.gotoAndStop(2);
    info.find("inform1").gotoAndStop(languge);
  } else {
    info.gotoAndStop(1);
  }
}

}  // namespace level_runtime
