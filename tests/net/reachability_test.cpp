/*
 * Checks a hand-set connectivity flag, a single timed TCP connect and a repeating prober, using a
 * loopback server inside the test process. The prober answers from its latest stored result, so
 * these tests poll its probe count or its answer instead of expecting a change at once.
 */
#include "platform/net/reachability.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/loopback_server.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using platform::ManualReachability;
using platform::ProbeReachability;
using platform::ProbeSettings;

// The return value is read before the server is destroyed, so the caller gets a port that was just
// in use and has no listener left.
int closedPort() {
  LoopbackServer gone;
  return gone.port();
}

bool eventually(const std::function<bool()>& done) {
  // The steady clock ignores wall-clock changes, and the limit turns a condition that never comes
  // true into a failed test, not a hang.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

TEST(ManualReachability, FollowsTheFlagFromOnline) {
  ManualReachability r;
  EXPECT_TRUE(r.connected());
  r.setConnected(false);
  EXPECT_FALSE(r.connected());
  r.setConnected(true);
  EXPECT_TRUE(r.connected());
  EXPECT_FALSE(ManualReachability(false).connected());
}

TEST(TcpConnects, AnswersForListeningClosedAndBadTargets) {
  LoopbackServer server;
  struct Case {
    std::string host;
    int port;
    bool expected;
  };
  const Case cases[] = {
      {"127.0.0.1", server.port(), true}, {"localhost", server.port(), true},
      {"127.0.0.1", closedPort(), false}, {"", server.port(), false},
      {"127.0.0.1", 0, false},            {"127.0.0.1", 70000, false},
      {"no such host!", 80, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host + ":" + std::to_string(c.port));
    EXPECT_EQ(platform::tcpConnects(c.host, c.port, 2s), c.expected);
  }
}

TEST(ProbeReachability, CachedAnswerFollowsTheServer) {
  auto server = std::make_unique<LoopbackServer>();
  ProbeSettings s;
  s.host = "127.0.0.1";
  s.port = server->port();
  s.interval = 20ms;
  s.timeout = 500ms;
  s.initial = false;
  ProbeReachability r(s);
  ASSERT_TRUE(eventually([&] { return r.connected(); })) << "never saw the server";
  server.reset();  // the port now refuses
  const unsigned before = r.probes();
  // Two more results are awaited because a probe already under way at the reset may still have
  // connected. With before = 4 the wait ends at 6, when the older answer has been replaced.
  ASSERT_TRUE(eventually([&] { return r.probes() > before + 1; }));
  EXPECT_FALSE(r.connected());
}

TEST(ProbeReachability, LongIntervalDoesNotHoldUpDestruction) {
  ProbeSettings s;
  s.host = "127.0.0.1";
  s.port = closedPort();
  s.interval = 1h;  // one probe, then quiet
  s.initial = true;
  ProbeReachability r(s);
  // Starting from true, the false below can only come from the finished probe.
  ASSERT_TRUE(eventually([&] { return r.probes() == 1; }));
  EXPECT_FALSE(r.connected());
  // Leaving scope with an hour left in the wait must not block.
}

}  // namespace
}  // namespace tests
