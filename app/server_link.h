#pragma once
// Where the game finds the maker's server: the address given with --server,
// or the game's own server started on loopback over the built packages.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "app/runner.h"
#include "platform/net/curl_http.h"

namespace server {
class MakerServer;
}
namespace platform {
class FrameLoop;
}  // namespace platform

namespace app {

class ServerLink {
 public:
  ServerLink();
  ~ServerLink();
  ServerLink(const ServerLink&) = delete;
  ServerLink& operator=(const ServerLink&) = delete;

  // Starts the embedded server unless options name another; false (logged)
  // when it cannot start. The embedded clock follows the game's virtual
  // clock when followVirtualTime is set (headless), real time otherwise.
  bool open(const Options& options, bool followVirtualTime);

  const std::string& baseUrl() const { return baseUrl_; }
  // The embedded server's certificate as PEM text, to trust for it alone;
  // it is never written to a file. Empty for another server, which the
  // system's store (or --server-ca) vouches for.
  const std::string& caPem() const { return caPem_; }
  // Where the reachability probe knocks: the host and port of the server in
  // use. Nothing without a usable server address.
  std::optional<platform::UrlParts> probeTarget() const { return platform::parseUrl(baseUrl_); }
  server::MakerServer* embedded() const { return server_.get(); }

  // Feeds the virtual clock to the embedded server's clock, at every frame.
  void followClock(platform::FrameLoop& frames);
  // servertime S | servertime +S.
  void addRunnerVerbs(Runner& runner);
  // Offline: the embedded server answers nothing but 503 until online again.
  void setOnline(bool online);

 private:
  std::unique_ptr<server::MakerServer> server_;
  std::string baseUrl_, caPem_;
  std::shared_ptr<std::atomic<std::int64_t>> virtualMs_;
};

// The folder the built level packages are in: --packages, then
// "packages" next to the asset folder.
std::filesystem::path findPackageDir(const Options& options);

}  // namespace app
