#pragma once
// The game without a window: the maker's server embedded on loopback (or the
// one named), the headless platform, the game started on it and a script
// runner with every verb. The runner, the demo and the play-through
// benchmark all start it the same way.
#include <memory>

#include "app/game.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/server_link.h"
#include "platform/headless/headless_platform.h"

namespace app {

class HeadlessSession {
 public:
  // An empty options.dataDir keeps the saves in memory.
  explicit HeadlessSession(Options options);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // False (logged) when the game could not start.
  bool started() const { return started_; }
  // The data folder could not be locked (another game holds it, or no lock
  // can be had): nothing was made or touched, and only the claim's message
  // and exit code may be used.
  bool folderRefused() const { return claim_.refused; }
  const FolderClaim& folderClaim() const { return claim_; }
  const Options& options() const { return options_; }
  platform::HeadlessPlatform& platform() { return *platform_; }
  Game& game() { return *game_; }
  Runner& runner() { return *runner_; }

 private:
  Options options_;
  FolderClaim claim_;
  // Declared first, so the server outlives the platform's HTTP client.
  ServerLink link_;
  std::unique_ptr<platform::HeadlessPlatform> platform_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Runner> runner_;
  bool started_ = false;
};

}  // namespace app
