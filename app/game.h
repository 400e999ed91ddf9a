#pragma once
// The game on a platform: what every front end (window, headless runner,
// demo) starts the same way.
#include <filesystem>
#include <memory>
#include <string>

#include "app/options.h"
#include "app/runner.h"
#include "app/server_link.h"
#include "platform/display/symbol.h"
#include "platform/platform.h"
#include "platform/storage/folder_lock.h"
#include "shell/app_shell.h"

namespace app {

class Game {
 public:
  Game(platform::Platform& platform, const Options& options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Loads the app's own movie and shows its first frame. False (logged)
  // when the movie cannot be loaded.
  bool start();
  // Verbs of the game for the headless runner.
  void addRunnerVerbs(Runner& runner);

  const std::shared_ptr<platform::SymbolLibrary>& appLibrary() const { return appLibrary_; }
  // The app shell once start() succeeded.
  shell::AppShell* shell() const { return shell_.get(); }

 private:
  platform::Platform& platform_;
  Options options_;
  std::shared_ptr<platform::SymbolLibrary> appLibrary_;
  std::unique_ptr<shell::AppShell> shell_;
};

// Exit code of a start that found its data folder in use by another game.
inline constexpr int kExitFolderInUse = 3;

// The run's hold on its data folder (see platform::DataFolderLock). When
// another game holds it, `inUse` is set and `message` says so in plain
// words; the folder was not touched, and this start must touch nothing.
struct FolderClaim {
  std::unique_ptr<platform::DataFolderLock> lock;
  bool inUse = false;
  std::string message;
};
// A lock that cannot even be tried is logged and the run goes on unlocked.
FolderClaim claimDataFolder(const std::filesystem::path& dir);

// Starts the maker's server (or takes the one --server names) and puts its
// address and certificate in the options. False (logged) when it cannot.
bool linkServer(ServerLink& link, Options& options, bool followVirtualTime);

// Where the app's own files ("Asset/") are: the --assets option, then
// $BRACKENFOLD_ASSETS, then "Asset" beside or above the executable.
std::filesystem::path findAssetDir(const Options& options);

}  // namespace app
