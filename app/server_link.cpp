/*
 * Gives the game one base address to talk to: the one from the options, or that of a server
 * started inside the process over the package folder. open() makes that choice and has to come
 * first, since followClock() and setOnline() do nothing without the state it creates. Virtual time
 * is a shared atomic counter, stored by the frame loop's callback and read by the server's clock.
 */
#include "app/server_link.h"

#include <chrono>
#include <cstdlib>

#include "app/game.h"
#include "platform/core/log.h"
#include "platform/time/frame_loop.h"
#include "server/server.h"

namespace app {

namespace fs = std::filesystem;

fs::path findPackageDir(const Options& options) {
  if (!options.packageDir.empty()) return options.packageDir;
  return findAssetDir(options).parent_path() / "packages";
}

ServerLink::ServerLink() = default;
ServerLink::~ServerLink() {
  if (server_) server_->stop();
}

bool ServerLink::open(const Options& options, bool followVirtualTime) {
  if (!options.server.empty()) {
    baseUrl_ = options.server;
    return true;
  }
  server::Config config;
  config.packageFolder = findPackageDir(options).string();
  if (followVirtualTime) {
    // Headless runs are reproducible: the server's clock starts at a fixed
    // day and moves with the game's virtual clock.
    virtualMs_ = std::make_shared<std::atomic<std::int64_t>>(0);
    // The clock function shares ownership of the counter instead of capturing this, so the counter
    // lasts as long as either side uses it. At 2500 ms it reads two seconds past the start.
    auto ms = virtualMs_;
    config.clock = [ms] { return std::int64_t{1'800'000'000} + ms->load() / 1000; };
  }
  config.caFileForClients = false;  // handed over in memory: a killed game leaves no file
  server_ = std::make_unique<server::MakerServer>();
  if (!server_->start(config)) {
    platform::logLine("server: the embedded server did not start: " + server_->lastError());
    server_.reset();
    return false;
  }
  baseUrl_ = server_->baseUrl();
  caPem_ = server_->caPem();
  return true;
}

void ServerLink::followClock(platform::FrameLoop& frames) {
  if (!virtualMs_) return;
  auto ms = virtualMs_;
  frames.onFrameTime([ms](std::int64_t now) { ms->store(now); });
}

void ServerLink::addRunnerVerbs(Runner& runner) {
  using Args = Runner::Args;
  using Result = std::optional<std::string>;
  runner.addVerb("servertime", -1, [this](const Args& a) -> Result {
    if (!server_) return "servertime needs the embedded server";
    if (a.size() != 1 || a[0].empty()) return "servertime S | servertime +S";
    char* end = nullptr;
    // The sign picks the meaning: "+60" moves the clock on by a minute, "60" sets it to that
    // second.
    bool relative = a[0][0] == '+' || a[0][0] == '-';
    long long v = std::strtoll(a[0].c_str(), &end, 10);
    // Anything left after the number is refused, as in "10s" or a lone "+".
    if (!end || *end) return "servertime needs whole seconds";
    if (relative) server_->advanceClock(v);
    else server_->setClock(v);
    return std::nullopt;
  });
}

void ServerLink::setOnline(bool online) {
  if (server_) server_->setOnline(online);
}

}  // namespace app
