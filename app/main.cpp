// brackenfold: the game in a window, or headless (a script, a demo, a
// screenshot).
#define SDL_MAIN_HANDLED  // our own main, no SDL_main wrapper
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/desktop/desktop.h"
#include "app/game.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/process.h"
#include "app/runner.h"
#include "app/server_link.h"
#include "platform/sdl/desktop_platform.h"
#include "platform/sdl/look_check.h"
#include "platform/sdl/screenshot.h"
#include "platform/storage/file_storage.h"
#include "server/server.h"

namespace {

// A side not given on the command line falls back to the stage's own size, with any fraction cut
// off. Returns an exit code, 0 or 1, not a success flag.
int screenshot(platform::Stage& stage, const app::Options& opt) {
  int w = opt.screenshotWidth > 0 ? opt.screenshotWidth : static_cast<int>(stage.width());
  int h = opt.screenshotHeight > 0 ? opt.screenshotHeight : static_cast<int>(stage.height());
  if (!platform::saveScreenshot(stage, opt.screenshot, w, h)) {
    std::fprintf(stderr, "could not write %s\n", opt.screenshot.c_str());
    return 1;
  }
  std::printf("screenshot written to %s\n", opt.screenshot.c_str());
  return 0;
}

// Plays the script if there is one, otherwise the demo. Returns 0 when all went well, 1 for a
// failed step, start or picture, 2 for an unreadable input file, or the claim's own code when the
// data folder was refused.
int runHeadless(const app::Options& options) {
  // Scripts and the demo play through the same runner and verbs.
  app::HeadlessSession session(options);
  // Has to be tested first: after a refusal the session has no platform or runner to hand out.
  if (session.folderRefused()) {
    std::fprintf(stderr, "%s\n", session.folderClaim().message.c_str());
    return session.folderClaim().exitCode;
  }
  // The session's copy, not the argument: linkServer changed it.
  const app::Options& opt = session.options();
  platform::HeadlessPlatform& p = session.platform();
  app::Runner& runner = session.runner();
  bool started = session.started();
  platform::FontCache lookFonts;
  platform::KnownFaults known;
  // Read before anything is played, so a bad list ends the run at once and not at its first fault.
  if (!opt.lookKnown.empty()) {
    auto read = platform::KnownFaults::read(opt.lookKnown);
    if (!read) {
      std::fprintf(stderr, "--look-known: cannot read %s\n", opt.lookKnown.c_str());
      return 2;
    }
    known = std::move(*read);
  }
  if (opt.checkLook)
    runner.addFrameCheck([&p, &lookFonts, &runner, known, rules = platform::LookRules{opt.lookTextRules}]() -> std::optional<std::string> {
      std::vector<std::string> faults = platform::checkLook(p.display(), lookFonts, rules);
      // Known faults are said, once a line, and the run goes on.
      faults.erase(std::remove_if(faults.begin(), faults.end(),
                                  [&](const std::string& f) {
                                    if (!known.has(f)) return false;
                                    std::printf("known look fault, line %d: %s\n", runner.lineNumber(), f.c_str());
                                    return true;
                                  }),
                   faults.end());
      if (faults.empty()) return std::nullopt;
      // Two faults A and B come back as one message: "look:", then each on its own indented line.
      std::string all = "look:";
      for (const auto& f : faults) all += "\n  " + f;
      return all;
    });

  if (!opt.script.empty()) {
    std::ifstream in(opt.script);
    if (!in) {
      std::fprintf(stderr, "cannot read script %s\n", opt.script.c_str());
      return 2;
    }
    // The script runs without a look at started, so a game that failed to start shows up through
    // the script's own steps.
    app::RunResult r = runner.run(in);
    int rc = 0;
    if (!r.ok) {
      std::printf("FAILED %s\n", r.report().c_str());
      rc = 1;
    } else {
      std::printf("script passed\n");
    }
    // A picture asked for and not written is a run that did not do its job.
    if (!opt.screenshot.empty() && screenshot(p.display(), opt) != 0) rc = 1;
    return rc;
  }

  // The demo: the first minutes of a player's visit, played through the
  // same input as real touches, saying what the screen shows.
  if (!started) {
    std::fprintf(stderr, "the game could not start (see the log above)\n");
    return 1;
  }
  std::printf("headless demo (no display found): a short visit, played on the virtual clock\n");
  // Each pair is a runner line and the text printed for it. The order is fixed, because each tap
  // needs the screen the one before it opened.
  const std::pair<const char*, const char*> visit[] = {
      {"wait 5000", "the intro plays"},
      {"tap Titlecontinue", "the title screen: continue in English"},
      {"tap gift_Mc/closebtn", "the home screen: the daily gift is closed"},
      {"tap mcGame1", "pack 1: the level list"},
      {"tap game1/icon_clip1/a1", "level 1 loads from Asset/ and shows its title"},
      {"tap level/btnPlay", "Play: the first scene"},
      {"tap level/zoom1", "a zoom view"},
      {"tap level/obj1", "an item picked up into the inventory"},
      {"tap level/downbtn", "back to the scene"},
  };
  bool allShown = true;
  for (const auto& [line, what] : visit) {
    // A failed step doesn't stop the visit: the remaining ones still run and print, and allShown
    // remembers the failure for the exit code.
    app::RunResult r = runner.runLine(line);
    allShown = allShown && r.ok;
    // Empty until a level is on stage; the app's own frame number is printed instead.
    platform::Part shown = runner.resolve("level");
    std::string where = shown ? "level 1 at \"" + shown.currentLabel() + "\"" :
                                "app frame " + std::to_string(p.display().root().currentFrame());
    std::printf("  %-50s %s%s\n", what, where.c_str(), r.ok ? "" : ("  (" + r.message + ")").c_str());
  }
  if (!opt.screenshot.empty() && screenshot(p.display(), opt) != 0) return 1;
  return allShown ? 0 : 1;
}

// Takes the options by value because linkServer writes the server's address and certificate into
// them. The locals are declared so that destruction runs game, platform, server link, folder
// claim: the server and the lock outlast the platform that uses them.
int runWindow(app::Options opt) {
  // The folder is taken before anything is read or written there.
  const std::filesystem::path dataDir =
      opt.dataDir.empty() ? platform::defaultDataDir() : std::filesystem::path(opt.dataDir);
  app::FolderClaim claim = app::claimDataFolder(dataDir);
  if (claim.refused) {
    std::fprintf(stderr, "%s\n", claim.message.c_str());
    // Shown as well as printed, for a player who started the game without a terminal; SDL allows
    // this call before it is initialised.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Brackenfold", claim.message.c_str(), nullptr);
    return claim.exitCode;
  }
  app::ServerLink link;
  app::linkServer(link, opt, false);
  platform::DesktopSettings settings;
  settings.dataDir = opt.dataDir;
  settings.dataLock = claim.lock.get();
  settings.http = httpSettings(opt);
  // Reachability means the server in use answers, wherever it is.
  if (auto at = link.probeTarget()) {
    settings.probeHost = at->host;
    settings.probePort = at->port;
  } else {
    settings.probeHost.clear();  // no server: never connected
  }
  platform::DesktopPlatform p(settings);
  app::Game game(p, opt);
  if (!game.start()) std::fprintf(stderr, "the game could not start (see the log above)\n");
  app::DesktopHooks hooks;
  // The hooks refer to the platform directly, which is fine as runDesktop returns before p is
  // destroyed.
  hooks.onActivate = [&p] { p.lifecycle().activate(); };
  hooks.onDeactivate = [&p] { p.lifecycle().deactivate(); };
  hooks.onExiting = [&p] { p.lifecycle().exiting(); };
  hooks.onKey = [&p](const platform::KeyPress& k) {
    p.lifecycle().keyDown(k.back ? platform::Key::Back : platform::Key::Other, static_cast<int>(k.code));
  };
  // The game asks to quit through the lifecycle; the loop polls this once per iteration and ends
  // on true.
  hooks.shouldQuit = [&p] { return p.lifecycle().exitRequested(); };
  // Default options mean a window of the stage's size, vsync on and no self-timed quit.
  return app::runDesktop(app::DesktopOptions{}, p.display(), p.frames(), hooks);
}

}  // namespace

// Bad arguments and an unreadable certificate file end with 2 before any folder, server or window
// is touched; the rest is decided by runHeadless or runWindow.
int main(int argc, char** argv) {
  // Before anything can write or allocate much.
  app::prepareProcess();
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options opt;
  if (auto err = app::parseOptions(args, opt)) {
    std::fprintf(stderr, "%s\n%s", err->c_str(), app::usage().c_str());
    return 2;
  }
  // Tested after parsing, so "--help --nonsense" reports the unknown option instead.
  if (opt.help) {
    std::printf("%s", app::usage().c_str());
    return 0;
  }
  // Opens the file only to see that it can be read; the temporary stream closes it again at once.
  if (!opt.serverCaFile.empty() && !std::ifstream(opt.serverCaFile)) {
    std::fprintf(stderr, "--server-ca: cannot read %s\n", opt.serverCaFile.c_str());
    return 2;
  }
  // --script needs no mention here because parseOptions sets headless along with it.
  if (opt.headless || opt.demo || !opt.screenshot.empty()) return runHeadless(opt);
  return runWindow(opt);
}
