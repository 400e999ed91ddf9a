// Where the game finds its server, and where the reachability probe knocks:
// a window started with --server must ask that server, not the embedded one.
#include "app/server_link.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <thread>

#include "app/game.h"
#include "platform/net/reachability.h"
#include "server/server.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The port comes from the address, or is 443 when an https address names none, and a path after it
// is left out. An address without a scheme still opens the link but yields no probe target.
TEST(ServerLink, ProbeTargetIsTheServerNamed) {
  struct Case {
    std::string server;
    std::optional<std::string> host;
    int port;
  };
  const Case cases[] = {
      {"https://games.example:8443", "games.example", 8443},
      {"https://games.example", "games.example", 443},
      {"https://10.0.0.7:4433/base", "10.0.0.7", 4433},
      // Not an address at all: no probe, so never "connected".
      {"games.example", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server);
    app::Options options;
    options.server = c.server;
    app::ServerLink link;
    ASSERT_TRUE(link.open(options, true));
    EXPECT_EQ(link.embedded(), nullptr);
    EXPECT_TRUE(link.caPem().empty()) << "another server is vouched for by the system's store";
    auto target = link.probeTarget();
    // Stops here on a mismatch, so that after the continue both target and c.host are known to
    // hold a value.
    ASSERT_EQ(target.has_value(), c.host.has_value());
    if (!target) continue;
    EXPECT_EQ(target->host, *c.host);
    EXPECT_EQ(target->port, c.port);
  }
}

// The certificates in the temporary folder: a file there outlives a
// killed game.
std::vector<fs::path> certificateFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("brackenfold-server-", 0) == 0) out.push_back(e.path());
  return out;
}

TEST(ServerLink, EmbeddedServerIsProbedWhereItListensAndOnlyOverTls) {
  // The process id keeps runs side by side apart, and the private tmp folder below means that only
  // files of this test's servers are counted.
  const fs::path dir = fs::temp_directory_path() / ("bf_link_" + std::to_string(::getpid()));
  fs::create_directories(dir / "tmp");
  const char* oldTmp = std::getenv("TMPDIR");
  // Copied at once, because the text behind the getenv pointer may not survive the setenv that
  // follows. Afterwards oldTmp is only tested for null.
  const std::string keptTmp = oldTmp ? oldTmp : "";
  ::setenv("TMPDIR", (dir / "tmp").c_str(), 1);
  {
    // This block ends before TMPDIR is put back and the folder removed, so both servers and the
    // probe are gone by then.
    app::Options options;
    options.packageDir = dir.string();
    app::ServerLink link;
    ASSERT_TRUE(link.open(options, true));
    ASSERT_NE(link.embedded(), nullptr);
    EXPECT_EQ(link.baseUrl().rfind("https://", 0), 0u) << link.baseUrl();
    EXPECT_NE(link.caPem().find("-----BEGIN CERTIFICATE-----"), std::string::npos);
    EXPECT_TRUE(link.embedded()->caFile().empty());
    EXPECT_TRUE(certificateFiles(dir / "tmp").empty()) << "the certificate goes to the client in memory";
    // And the client takes it from there, for this server alone.
    app::Options linked = options;
    // A second link beside the first: linkServer opens it and fills linked with what httpSettings
    // needs, so the values are compared with started and not with link.
    app::ServerLink started;
    ASSERT_TRUE(app::linkServer(started, linked, true));
    const platform::CurlHttpSettings http = app::httpSettings(linked);
    EXPECT_EQ(http.caPem, started.caPem());
    EXPECT_TRUE(http.caFile.empty());
    EXPECT_EQ(http.trustedServer, started.baseUrl());
    EXPECT_TRUE(certificateFiles(dir / "tmp").empty());
    EXPECT_EQ(link.embedded()->plainPort(), 0) << "nothing of the game asks over plain HTTP";
    auto target = link.probeTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->port, link.embedded()->port());

    platform::ProbeSettings probe;
    probe.host = target->host;
    probe.port = target->port;
    probe.interval = 20ms;
    // Starts out as not connected, so a true from connected() can come only from a probe that got
    // through.
    probe.initial = false;
    platform::ProbeReachability reach(probe);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (reach.probes() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(reach.connected());
  }
  // An unset TMPDIR is unset again and not left as an empty string.
  if (oldTmp) ::setenv("TMPDIR", keptTmp.c_str(), 1);
  else ::unsetenv("TMPDIR");
  fs::remove_all(dir);
}

}  // namespace
