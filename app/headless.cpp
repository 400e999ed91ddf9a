/*
 * Builds a windowless game in dependency order: folder claim, server link, platform, game, then
 * the runner with its verbs.
 */
#include "app/headless.h"

#include "app/platform_verbs.h"
#include "app/process.h"

namespace app {

HeadlessSession::HeadlessSession(Options options) : options_(std::move(options)) {
  // As main does, for the runs that start here (benchmarks, tests).
  prepareProcess();
  if (!options_.dataDir.empty()) {
    claim_ = claimDataFolder(options_.dataDir);
    // Leaves platform_, game_ and runner_ null, so callers must test folderRefused() before using
    // their accessors.
    if (claim_.refused) return;
  }
  linkServer(link_, options_, true);
  platform::HeadlessSettings settings;
  settings.dataDir = options_.dataDir;
  settings.dataLock = claim_.lock.get();
  settings.http = httpSettings(options_);
  platform_ = std::make_unique<platform::HeadlessPlatform>(settings);
  link_.followClock(platform_->frames());
  game_ = std::make_unique<Game>(*platform_, options_);
  // A failed start is only recorded; the runner is still built, and runHeadless lets a script go
  // ahead on it.
  started_ = game_->start();
  runner_ = std::make_unique<Runner>(platform_->display(), platform_->frames(), platform_->clock());
  addPlatformVerbs(*runner_, *platform_, [this](bool online) { link_.setOnline(online); });
  link_.addRunnerVerbs(*runner_);
  game_->addRunnerVerbs(*runner_);
}

HeadlessSession::~HeadlessSession() = default;

}  // namespace app
