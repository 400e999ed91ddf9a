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

// Exit codes of a start that found its data folder in use by another game,
// and of one that could not lock it at all.
inline constexpr int kExitFolderInUse = 3;
inline constexpr int kExitFolderNotLocked = 4;

// The run's hold on its data folder (see platform::DataFolderLock). Without
// it, `refused` is set, `message` says why in plain words and `exitCode` is
// one of the two above; the folder was not touched, and this start must
// touch nothing: a game without the lock could write over another's saves.
struct FolderClaim {
  std::unique_ptr<platform::DataFolderLock> lock;
  bool refused = false;
  int exitCode = 0;
  std::string message;
};
FolderClaim claimDataFolder(const std::filesystem::path& dir);

// The HTTP client's settings for the server the options name: its own
// certificate (--server-ca, or the embedded server's) for it alone.
platform::CurlHttpSettings httpSettings(const Options& options);

// Starts the maker's server (or takes the one --server names) and puts its
// address and certificate in the options. False (logged) when it cannot.
bool linkServer(ServerLink& link, Options& options, bool followVirtualTime);

// Where the app's own files ("Asset/") are: the --assets option, then
// $BRACKENFOLD_ASSETS, then "Asset" beside or above the executable.
std::filesystem::path findAssetDir(const Options& options);

}  // namespace app
