// Clients that are slow, idle, greedy or malformed, while a normal client
// still gets its answers.
#include <fcntl.h>

#include <thread>

#include "server/connections.h"
#include "tests/server/raw_client.h"
#include "tests/server/server_fixture.h"

namespace tests {
namespace {

using Clock = std::chrono::steady_clock;

const std::string kClockRequest = "GET /games/GetDate1.php?id=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

class ClientsTest : public ServerTest {
 protected:
  struct Port {
    const char* name;
    bool tls;
  };
  static constexpr Port kPorts[] = {{"tls", true}, {"plain", false}};

  server::Config both() {
    server::Config c = config();
    c.plainPort = 0;
    return c;
  }
  int portOf(bool tls) const { return tls ? maker.port() : maker.plainPort(); }
  bool open(RawClient& c, bool tls) { return c.connect(portOf(tls), tls ? maker.caFile() : std::string()); }
  std::string clockUrl(bool tls) const {
    return (tls ? maker.baseUrl() : maker.plainBaseUrl()) + std::string(server::kClockPath) + "?id=1";
  }

  // The game's own client asks the clock; how long the answer took.
  Clock::duration timedClock(bool tls) {
    const auto before = Clock::now();
    const Result r = getText(clockUrl(tls));
    EXPECT_TRUE(r.body) << r.message;
    return Clock::now() - before;
  }
};

// Hundreds of clients that trickle a head or say nothing cost no worker:
// the normal client is answered at once, not when their deadlines pass.
TEST_F(ClientsTest, SlowAndIdleClientsDoNotKeepOthersWaiting) {
  constexpr int kSlow = 150;
  constexpr int kIdle = 150;
  start(both());
  for (const Port& port : kPorts) {
    SCOPED_TRACE(port.name);
    std::vector<std::unique_ptr<RawClient>> slow;
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < kSlow; ++i) {
      slow.push_back(std::make_unique<RawClient>());
      ASSERT_TRUE(open(*slow.back(), port.tls));
      ASSERT_TRUE(slow.back()->send("GET /games/GetDate1.php HTTP/1.1\r\n"));
    }
    for (int i = 0; i < kIdle; ++i) {
      idle.push_back(std::make_unique<RawClient>());
      // Over TLS not even a hello.
      ASSERT_TRUE(idle.back()->connectTcp(portOf(port.tls)));
    }
    for (int round = 0; round < 3; ++round) {
      for (auto& c : slow) EXPECT_TRUE(c->send("X"));
      EXPECT_LT(timedClock(port.tls), 3s) << "round " << round;
    }
    dropClient();
  }
}

TEST_F(ClientsTest, AHeadTooSlowOrAnIdleConnectionIsCutAtItsDeadline) {
  server::Config c = both();
  c.limits.headTime = 400ms;
  c.limits.idleTime = 300ms;
  start(c);
  for (const Port& port : kPorts) {
    SCOPED_TRACE(port.name);
    // A byte every 50 ms would keep a per-read timeout happy forever.
    RawClient slow;
    const auto began = Clock::now();
    ASSERT_TRUE(open(slow, port.tls));
    std::string answer;
    bool closed = false;
    for (char ch : std::string("GET /games/GetDate1.php HTTP/1.1\r\nX-Slow: ") + std::string(200, 'a')) {
      if (!slow.send(std::string(1, ch))) break;
      const RawClient::Reply r = slow.read(50ms);
      answer += r.bytes;
      if ((closed = r.closed)) break;
    }
    if (!closed) {
      const RawClient::Reply r = slow.read(3s);
      answer += r.bytes;
      closed = r.closed;
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(RawClient::status(answer), 408) << answer;
    EXPECT_GE(Clock::now() - began, 400ms);
    EXPECT_LT(Clock::now() - began, 3s);

    RawClient idle;
    ASSERT_TRUE(open(idle, port.tls));
    const RawClient::Reply quiet = idle.read(3s);
    EXPECT_TRUE(quiet.closed);
    EXPECT_TRUE(quiet.bytes.empty()) << "an idle connection just closes";

    // Between requests a kept connection is idle too.
    RawClient kept;
    ASSERT_TRUE(open(kept, port.tls));
    ASSERT_TRUE(kept.send(kClockRequest));
    const RawClient::Reply first = kept.read(200ms);
    EXPECT_EQ(RawClient::status(first.bytes), 200) << first.bytes;
    EXPECT_FALSE(first.closed);
    EXPECT_TRUE(kept.read(3s).closed);
  }
}

TEST_F(ClientsTest, HeadsAreBoundedInSize) {
  const std::size_t max = server::Limits{}.maxHead;
  // A request of exactly `size` bytes, padded with header lines shorter
  // than httplib's limit for one line.
  auto head = [](std::size_t size) {
    std::string h = "GET /games/GetDate1.php HTTP/1.1\r\n";
    const std::string pad = "X-Pad: ";
    while (h.size() + 4000 + 2 < size) h += pad + std::string(4000 - pad.size() - 2, 'p') + "\r\n";
    return h + pad + std::string(size - h.size() - pad.size() - 4, 'p') + "\r\n\r\n";
  };
  auto lines = [](std::size_t size) {
    std::string h = "GET / HTTP/1.1\r\n";
    while (h.size() + 5 <= size) h += "a:b\r\n";
    return h + std::string(size - h.size(), 'a');
  };
  auto longLine = [](std::size_t size) { return "GET /" + std::string(size, 'a') + " HTTP/1.1\r\n\r\n"; };
  struct Case {
    const char* what;
    std::string request;
    int status;
    bool closed;
  };
  const Case cases[] = {
      {"a head at the limit", head(max), 200, false},
      {"one byte over", head(max + 1), 431, true},
      {"many short lines, never ending", lines(max + 1), 431, true},
      {"a request line past httplib's own limit", longLine(9000), 414, true},
      {"a request line past the head's", longLine(max + 10), 414, true},
  };
  start(both());
  for (const Port& port : kPorts) {
    for (const Case& k : cases) {
      RawClient c;
      ASSERT_TRUE(open(c, port.tls));
      ASSERT_TRUE(c.send(k.request)) << k.what;
      const RawClient::Reply r = c.read(k.closed ? 3s : 300ms);
      EXPECT_EQ(RawClient::status(r.bytes), k.status) << port.name << ": " << k.what;
      EXPECT_EQ(r.closed, k.closed) << port.name << ": " << k.what;
    }
  }
}

// Millions of header lines once took the server to gigabytes, kept after.
TEST_F(ClientsTest, AFloodOfHeaderLinesIsCutAndMemoryStaysBounded) {
  constexpr int kClients = 14;
  constexpr std::size_t kLines = 200'000;  // 1.6 MB of head each
  start();
  std::string piece;
  for (int i = 0; i < 8'000; ++i) piece += "X-A: b\r\n";
  const std::size_t before = residentBytes();
  std::vector<std::thread> floods;
  std::atomic<int> cut{0};
  for (int i = 0; i < kClients; ++i) {
    floods.emplace_back([&] {
      RawClient c;
      if (!open(c, true) || !c.send("GET / HTTP/1.1\r\n")) return;
      std::size_t sent = 0;
      while (sent < kLines && c.send(piece)) sent += 8'000;
      // Ended, the head would be parsed whole, line by line.
      if (sent == kLines && !c.send("\r\n")) sent = 0;
      const RawClient::Reply r = c.read(5s);
      if (sent < kLines || r.closed) ++cut;
    });
  }
  for (std::thread& t : floods) t.join();
  const std::size_t after = residentBytes();
  EXPECT_EQ(cut.load(), kClients) << "every flooding connection is cut";
  EXPECT_LT(after, before + 64 * 1024 * 1024) << "resident memory grew from " << before << " to " << after;
  EXPECT_LT(timedClock(true), 3s);
}

TEST_F(ClientsTest, OtherMethodsAndUnreadBodiesCloseTheConnection) {
  struct Case {
    std::string request;
    int status;
  };
  const std::string body = "Content-Length: 11\r\n\r\nhello world";
  const Case cases[] = {
      {"POST /games/GetDate1.php HTTP/1.1\r\n" + body, 405},
      {"PUT /games/velmora/velmora2.bfart HTTP/1.1\r\n" + body, 405},
      {"DELETE /games/velmora/velmora2.bfart HTTP/1.1\r\n\r\n", 405},
      {"PATCH /games/velmora/velmora2.bfart HTTP/1.1\r\n" + body, 405},
      {"OPTIONS * HTTP/1.1\r\n\r\n", 405},
      {"TRACE /games/velmora/velmora2.bfart HTTP/1.1\r\n\r\n", 405},
      {"CONNECT 127.0.0.1:1 HTTP/1.1\r\n\r\n", 405},
      {"FETCH /games/velmora/velmora2.bfart HTTP/1.1\r\n\r\n", 400},
      {"GET /games/velmora/../../velmora3.bfart\r\n\r\n", 400},
      // Answered, but the body must not pass for the next request.
      {"GET /games/GetDate1.php HTTP/1.1\r\n" + body, 200},
      {"GET /games/GetDate1.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 200},
  };
  start();
  for (const Case& k : cases) {
    const std::string what = k.request.substr(0, k.request.find(' ', 8));
    RawClient c;
    ASSERT_TRUE(open(c, true));
    ASSERT_TRUE(c.send(k.request));
    const RawClient::Reply r = c.read(3s);
    EXPECT_EQ(RawClient::status(r.bytes), k.status) << what << "\n" << r.bytes;
    EXPECT_TRUE(r.closed) << what;
    EXPECT_EQ(r.bytes.find("HTTP/1.1", 1), std::string::npos) << what << ": answered twice";
    EXPECT_EQ(r.bytes.find(kSecret), std::string::npos) << what;
    if (k.status == 405) {
      EXPECT_NE(r.bytes.find("Allow: GET, HEAD\r\n"), std::string::npos) << what;
    }
  }
}

TEST_F(ClientsTest, PipelinedRequestsAreAnsweredInOrderOnOneConnection) {
  start(both());
  for (const Port& port : kPorts) {
    RawClient c;
    ASSERT_TRUE(open(c, port.tls));
    ASSERT_TRUE(c.send(kClockRequest + "GET /games/velmora/velmora31.bfart HTTP/1.1\r\n\r\n" + kClockRequest));
    const RawClient::Reply r = c.read(500ms);
    EXPECT_FALSE(r.closed) << port.name;
    const std::size_t first = r.bytes.find("\r\n\r\n1700000000");
    const std::size_t package = r.bytes.find(std::string(package31.begin(), package31.end()));
    const std::size_t last = r.bytes.rfind("\r\n\r\n1700000000");
    ASSERT_NE(package, std::string::npos) << port.name;
    EXPECT_LT(first, package) << port.name;
    EXPECT_LT(package, last) << port.name;
    EXPECT_NE(last, std::string::npos) << port.name;
  }
}

TEST_F(ClientsTest, AClientThatSendsNoMoreAfterItsRequestsIsStillAnswered) {
  start(both());
  for (const Port& port : kPorts) {
    RawClient c;
    ASSERT_TRUE(open(c, port.tls));
    ASSERT_TRUE(c.send(kClockRequest + kClockRequest));
    c.finish();
    const RawClient::Reply r = c.read(3s);
    EXPECT_TRUE(r.closed) << port.name;
    EXPECT_EQ(RawClient::status(r.bytes), 200) << port.name;
    EXPECT_NE(r.bytes.find("1700000000"), r.bytes.rfind("1700000000")) << port.name << ": both answered";

    // Half a head, then nothing: closed without an answer.
    RawClient half;
    ASSERT_TRUE(open(half, port.tls));
    ASSERT_TRUE(half.send("GET /games/GetDate1.php HTTP/1.1\r\n"));
    half.finish();
    const RawClient::Reply h = half.read(3s);
    EXPECT_TRUE(h.closed) << port.name;
    EXPECT_TRUE(h.bytes.empty()) << port.name;
  }
}

TEST_F(ClientsTest, PastTheConnectionCapTheClientNearestItsDeadlineMakesRoom) {
  constexpr int kCap = 20;
  server::Config c = config();
  c.limits.maxConnections = kCap;
  start(c);
  std::vector<std::unique_ptr<RawClient>> idle;
  for (int i = 0; i < kCap; ++i) {
    idle.push_back(std::make_unique<RawClient>());
    ASSERT_TRUE(idle.back()->connectTcp(maker.port()));
  }
  EXPECT_LT(timedClock(true), 3s);
  EXPECT_TRUE(idle.front()->read(1s).closed) << "the oldest idle connection made room";
}

TEST_F(ClientsTest, StopCutsSlowClientsAndAnswersUnderWay) {
  start();
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 50; ++i) {
    slow.push_back(std::make_unique<RawClient>());
    ASSERT_TRUE(open(*slow.back(), true));
    ASSERT_TRUE(slow.back()->send("GET / HTTP/1.1\r\n"));
  }
  maker.setThrottle({1024, 1s});
  RawClient reader;
  ASSERT_TRUE(open(reader, true));
  ASSERT_TRUE(reader.send("GET /games/velmora/velmora2.bfart HTTP/1.1\r\n\r\n"));
  EXPECT_EQ(RawClient::status(reader.read(300ms).bytes), 200);
  const auto before = Clock::now();
  maker.stop();
  EXPECT_LT(Clock::now() - before, 5s);
  EXPECT_TRUE(reader.read(1s).closed);
  EXPECT_TRUE(slow.front()->read(1s).closed);
}

// A burst of connections waits in the listen queue while the server is busy
// (here: not yet accepting), instead of being dropped past the fifth.
TEST(Connections, ABurstOfConnectionsQueuesInTheBacklog) {
  constexpr int kBurst = 100;
  server::Connections c(server::Limits{}, nullptr, [](httplib::Stream&, bool, bool&) { return false; }, nullptr);
  std::string error;
  ASSERT_TRUE(c.listen("127.0.0.1", 0, error)) << error;
  std::vector<int> fds;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(c.port()));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (int i = 0; i < kBurst; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    fds.push_back(fd);
    ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  }
  // A dropped attempt is retried only after a second: wait less than that.
  std::vector<pollfd> waits;
  for (int fd : fds) waits.push_back({fd, POLLOUT, 0});
  const auto deadline = Clock::now() + 500ms;
  int connected = 0;
  while (connected < kBurst && Clock::now() < deadline) {
    ::poll(waits.data(), waits.size(), 50);
    connected = 0;
    for (const pollfd& p : waits) {
      int err = -1;
      socklen_t len = sizeof err;
      if ((p.revents & POLLOUT) && ::getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0) ++connected;
    }
  }
  for (int fd : fds) ::close(fd);
  EXPECT_EQ(connected, kBurst);
}

}  // namespace
}  // namespace tests
