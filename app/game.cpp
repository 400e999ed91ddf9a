/*
 * Holds the start-up steps shared by the windowed and headless runs: claiming the data folder,
 * linking the server, finding the assets and bringing up the app shell. The order matters: the
 * claim comes before anything touches the folder, and linkServer fills in the options before
 * httpSettings and Game copy them. Game then loads the movie, makes its clip the display's root
 * and builds the shell on that root.
 */
#include "app/game.h"

#include <cstdlib>
#include <system_error>

#include "app/level_verbs.h"
#include "art/loader.h"
#include "level_runtime/vgamecontainer.h"
#include "levels/registry.h"
#include "platform/core/log.h"
#include "platform/core/main_queue.h"
#include "platform/display/stage.h"

namespace app {

namespace fs = std::filesystem;

fs::path findAssetDir(const Options& options) {
  // The option and the variable are taken as given, without checking that the folder exists; an
  // empty variable counts as unset.
  if (!options.assetDir.empty()) return options.assetDir;
  if (const char* env = std::getenv("BRACKENFOLD_ASSETS"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // For /opt/game/bin/brackenfold this tries /opt/game/bin/Asset, /opt/game/Asset, /opt/Asset
    // and /Asset. The root test ends the walk, since the parent of "/" is "/" again and never
    // empty.
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (fs::exists(dir / "Asset" / "appshell.bfart", ec)) return dir / "Asset";
      if (dir == dir.root_path()) break;
    }
  }
  // Relative to the working directory; if the movie isn't there, Game::start logs the path it
  // tried.
  return "Asset";
}

FolderClaim claimDataFolder(const fs::path& dir) {
  FolderClaim claim;
  platform::DataFolderLock::Attempt a = platform::DataFolderLock::take(dir);
  switch (a.outcome) {
    case platform::DataFolderLock::Outcome::Taken:
      // The caller must keep the claim alive while the platform runs, as the platform settings get
      // only a raw pointer to this lock.
      claim.lock = std::move(a.lock);
      break;
    case platform::DataFolderLock::Outcome::HeldElsewhere:
      claim.refused = true;
      claim.exitCode = kExitFolderInUse;
      claim.message = "Brackenfold is already running on the data folder " + dir.string() +
                      ". Only one game at a time can use a data folder: close the other one first. "
                      "Nothing was changed.";
      break;
    case platform::DataFolderLock::Outcome::Failed:
      claim.refused = true;
      claim.exitCode = kExitFolderNotLocked;
      claim.message = "Brackenfold cannot lock its data folder (" + a.problem +
                      "), so it does not start: without the lock another game could write over its saves. "
                      "Nothing was changed.";
      break;
  }
  return claim;
}

platform::CurlHttpSettings httpSettings(const Options& options) {
  platform::CurlHttpSettings http;
  http.caFile = options.serverCaFile;
  http.caPem = options.serverCaPem;
  http.trustedServer = options.server;
  return http;
}

bool linkServer(ServerLink& link, Options& options, bool followVirtualTime) {
  if (!link.open(options, followVirtualTime)) return false;
  // Written back so that later readers of the options see the server really in use; on failure
  // neither field is assigned here.
  options.server = link.baseUrl();
  options.serverCaPem = link.caPem();
  return true;
}

Game::Game(platform::Platform& platform, const Options& options) : platform_(platform), options_(options) {}
Game::~Game() = default;

bool Game::start() {
  fs::path movie = findAssetDir(options_) / "appshell.bfart";
  auto loaded = art::loadPackage(movie);
  if (!loaded.ok()) {
    platform::logLine("game: cannot load " + movie.string() + ": " + loaded.error->message);
    return false;
  }
  appLibrary_ = loaded.library;
  auto root = appLibrary_->instantiate("AppShell");
  auto clip = std::dynamic_pointer_cast<platform::Clip>(root);
  // The cast gives null both for a missing symbol and for one that isn't a Clip, so one test
  // covers both.
  if (!clip) {
    platform::logLine("game: the app movie has no AppShell clip");
    return false;
  }
  // Has to come before the shell is made, which is handed display().root().
  platform_.display().setRoot(clip);
  shell::ShellSettings settings;
  settings.serverBaseUrl = options_.server;
  settings.assetDir = findAssetDir(options_);
  settings.levelFactory = [](int n) -> std::shared_ptr<level_runtime::LevelObject> { return levels::makeLevel(n); };
  shell_ = std::make_unique<shell::AppShell>(platform_, platform_.display().root(), appLibrary_, std::move(settings));
  return true;
}

void Game::addRunnerVerbs(Runner& runner) {
  using Result = std::optional<std::string>;
  // Looks the level up afresh on each call, so the verbs can be added before any level runs, or
  // even after a failed start. Null means no shell, no art on stage, or art that belongs to
  // another kind of object.
  addLevelVerbs(runner, [this]() -> level_runtime::Vgamecontainer* {
    if (!shell_) return nullptr;
    platform::Part art = shell_->currentGameMc();
    if (!art.onStage()) return nullptr;
    return dynamic_cast<level_runtime::Vgamecontainer*>(level_runtime::LevelObject::of(art));
  });
  runner.addExpectation("coins", -1, [this](const Runner::Args& a) -> Result {
    if (a.size() != 1) return "expect coins N";
    if (!shell_) return "the game did not start";
    // Compared as text, so "07" doesn't match 7.
    if (std::to_string(shell_->totalCoins()) != a[0]) return "coins are " + std::to_string(shell_->totalCoins());
    return std::nullopt;
  });
  // The shell's server requests go over a real socket: each answer lands in
  // the first frame step after its request, however long the socket takes.
  runner.addAwaitedAnswers([this] { return shell_ && shell_->requestsInFlight() > 0; });
}

}  // namespace app
