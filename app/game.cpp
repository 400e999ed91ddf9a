#include "app/game.h"

#include <cstdlib>
#include <system_error>

#include "art/loader.h"
#include "platform/core/log.h"
#include "platform/display/stage.h"

namespace app {

namespace fs = std::filesystem;

fs::path findAssetDir(const Options& options) {
  if (!options.assetDir.empty()) return options.assetDir;
  if (const char* env = std::getenv("BRACKENFOLD_ASSETS"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (fs::exists(dir / "Asset" / "appshell.bfart", ec)) return dir / "Asset";
      if (dir == dir.root_path()) break;
    }
  }
  return "Asset";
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
  if (!clip) {
    platform::logLine("game: the app movie has no AppShell clip");
    return false;
  }
  platform_.display().setRoot(clip);
  return true;
}

void Game::addRunnerVerbs(Runner&) {}

}  // namespace app
