// Clients that are slow, idle, greedy, malformed or that never read, while
// a normal client still gets its answers.
#include <fcntl.h>
#include <netinet/tcp.h>

#include <thread>

#include "server/listener.h"
#include "tests/server/clients_fixture.h"
#include "tests/server/log_lines.h"

namespace tests {
namespace {

// Hundreds of clients that trickle a head or say nothing cost no worker:
// the normal client is answered at once, not when their deadlines pass.
TEST_F(ClientsTest, SlowAndIdleClientsDoNotKeepOthersWaiting) {
  constexpr int kSlow = 150;
  constexpr int kIdle = 150;
  // Their deadlines far off: an answer that waited for them would come
  // only once they passed.
  constexpr auto kDeadline = 60s;
  server::Config far = both();
  far.limits.headTime = kDeadline;
  far.limits.idleTime = kDeadline;
  start(far);
  for (const Port& port : kPorts) {
    SCOPED_TRACE(port.name);
    std::vector<std::unique_ptr<RawClient>> slow;
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < kSlow; ++i) {
      slow.push_back(std::make_unique<RawClient>());
      ASSERT_TRUE(open(*slow.back(), port.tls, {otherLoopback(i)}));
      ASSERT_TRUE(slow.back()->send("GET /games/GetDate1.php HTTP/1.1\r\n"));
    }
    for (int i = 0; i < kIdle; ++i) {
      idle.push_back(std::make_unique<RawClient>());
      // Over TLS not even a hello.
      ASSERT_TRUE(idle.back()->connectTcp(portOf(port.tls), {otherLoopback(kSlow + i)}));
    }
    for (int round = 0; round < 3; ++round) {
      for (auto& c : slow) EXPECT_TRUE(c->send("X"));
      EXPECT_LT(timedClock(port.tls), kDeadline) << "round " << round;
    }
    dropClient();
  }
}

// Clients that ask for a large file and never read it hold their own
// connection only: a normal client is answered at once, while they wait.
TEST_F(ClientsTest, ClientsThatNeverReadDoNotStallOthers) {
  constexpr int kStuck = 64;
  // Their idle time far off: an answer that waited for them would come
  // only once it passed.
  constexpr auto kIdle = 60s;
  writeBig();
  server::Config c = both();
  c.limits.idleTime = kIdle;
  start(c);
  for (const Port& port : kPorts) {
    SCOPED_TRACE(port.name);
    const auto stuck = neverReading(port.tls, kStuck);
    for (int round = 0; round < 3; ++round) EXPECT_LT(timedClock(port.tls), kIdle) << "round " << round;
    const auto before = Clock::now();
    const Result pkg = download((port.tls ? maker.baseUrl() : maker.plainBaseUrl()) + packagePath(2));
    EXPECT_LT(Clock::now() - before, kIdle);
    ASSERT_TRUE(pkg.bytes) << pkg.message;
    EXPECT_EQ(*pkg.bytes, package2);
    dropClient();
  }
}

// Once such clients have gone, nothing of them stays behind: many large
// answers at once still arrive whole, every byte of each.
TEST_F(ClientsTest, AfterClientsThatNeverReadLargeAnswersStayWhole) {
  constexpr int kStuck = 64;
  constexpr int kReaders = 24;
  writeBig();
  const auto big = patternBytes(kBigSize, 5);
  start(both());
  for (const Port& port : kPorts) {
    SCOPED_TRACE(port.name);
    neverReading(port.tls, kStuck);  // they go away without reading
    std::vector<std::unique_ptr<RawClient>> readers;
    for (int i = 0; i < kReaders; ++i) {
      readers.push_back(std::make_unique<RawClient>());
      ASSERT_TRUE(open(*readers.back(), port.tls, {otherLoopback(100 + i)}));
      ASSERT_TRUE(readers.back()->send(kBigRequest));
    }
    std::atomic<int> whole{0};
    std::vector<std::thread> threads;
    for (auto& r : readers) threads.emplace_back([&, c = r.get()] { whole += wholeBig(*c, big) ? 1 : 0; });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(whole.load(), kReaders);
  }
}

// An answer is cut only once its client takes nothing of it: a reader that
// keeps taking bytes, however slowly, keeps its answer, also one that pauses
// past the idle time between reads. The kernel lets the server write again
// only once a good part of what the socket holds has drained, so such a
// reader can go many idle times without the server writing a byte. One that
// stops is cut at the send time, and the cut is logged.
TEST_F(ClientsTest, ASlowReaderKeepsItsAnswerAndAStoppedOneIsCut) {
  struct Case {
    const char* what;
    std::chrono::seconds send;
    std::size_t bytes;  // read at a time; 0 = none
    std::chrono::milliseconds every;
    std::chrono::milliseconds span;  // how long it reads
    bool cut;
  };
  const Case cases[] = {
      {"40 KB/s", 60s, 4 * 1024, 100ms, 3s, false},
      {"4 KB each pause past the idle time", 60s, 4 * 1024, 1500ms, 7500ms, false},
      {"stopped", 1s, 0, 0ms, 0ms, true},
  };
  writeBig();
  for (const Case& k : cases) {
    LogLines out;
    server::Config c = both();
    c.limits.idleTime = 1s;
    c.limits.sendTime = k.send;
    c.log = out.sink();
    maker.stop();
    start(c);
    for (const Port& port : kPorts) {
      SCOPED_TRACE(std::string(port.name) + ": " + k.what);
      RawClient reader;
      ASSERT_TRUE(open(reader, port.tls, {nullptr, 8192}));
      ASSERT_TRUE(reader.send(kBigRequest));
      if (k.cut) {
        // Nothing read until the server has let it go, since reading is
        // progress.
        ASSERT_TRUE(answerBegun(reader));
        EXPECT_TRUE(eventually([&] { return maker.openConnections() == 0; }));
        const RawClient::Reply rest = reader.read(30s);
        EXPECT_TRUE(rest.closed);
        EXPECT_LT(rest.bytes.size(), kBigSize) << "a stalled answer is cut short";
        EXPECT_TRUE(out.waitFor([](const std::vector<std::string>& lines, int) {
          return std::any_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("answers nobody took a byte of") != std::string::npos; });
        })) << "the cut is logged";
        continue;
      }
      ASSERT_TRUE(answerBegun(reader));
      std::string got;
      for (const auto end = Clock::now() + k.span; Clock::now() < end;) {
        std::this_thread::sleep_for(k.every);
        got += reader.read(100ms, k.bytes).bytes;
      }
      // What the server wrote before a close still arrives, so a cut shows
      // on its side at once and on the client's only at the end.
      EXPECT_EQ(maker.openConnections(), 1u) << "cut after " << got.size() << " bytes read";
      while (RawClient::wholeAnswers(got) == 0) {
        const RawClient::Reply rest = reader.read(20s, 1024 * 1024);
        got += rest.bytes;
        if (rest.closed || rest.bytes.empty()) break;
      }
      EXPECT_EQ(RawClient::wholeAnswers(got), 1) << "the answer ended after " << got.size() << " bytes";
    }
  }
}

TEST_F(ClientsTest, AHeadTooSlowOrAnIdleConnectionIsClosedAtItsDeadline) {
  server::Config c = both();
  c.limits.headTime = 400ms;
  c.limits.idleTime = 1s;
  start(c);
  for (const Port& port : kPorts) {
    SCOPED_TRACE(port.name);
    // A byte every 50 ms would keep a per-read timeout happy forever.
    RawClient slow;
    const auto began = Clock::now();
    ASSERT_TRUE(open(slow, port.tls));
    const std::string head = std::string("GET /games/GetDate1.php HTTP/1.1\r\nX-Slow: ") + std::string(200, 'a');
    std::string answer;
    bool closed = false;
    std::size_t sent = 0;
    for (char ch : head) {
      if (!slow.send(std::string(1, ch))) break;
      ++sent;
      const RawClient::Reply r = slow.read(50ms);
      answer += r.bytes;
      if ((closed = r.closed)) break;
    }
    if (!closed) {
      const RawClient::Reply r = slow.read(30s);
      answer += r.bytes;
      closed = r.closed;
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(RawClient::status(answer), 0) << "closed without an answer: " << answer;
    EXPECT_GE(Clock::now() - began, 400ms);
    EXPECT_LT(sent, head.size()) << "closed at the head's deadline, not when its bytes ran out";

    RawClient idle;
    ASSERT_TRUE(open(idle, port.tls));
    const RawClient::Reply quiet = idle.read(30s);
    EXPECT_TRUE(quiet.closed);
    EXPECT_TRUE(quiet.bytes.empty()) << "an idle connection just closes";

    // Between requests a kept connection is idle too.
    RawClient kept;
    ASSERT_TRUE(open(kept, port.tls));
    ASSERT_TRUE(kept.send(kClockRequest));
    const RawClient::Reply first = kept.readAnswers(10s);
    EXPECT_EQ(RawClient::status(first.bytes), 200) << first.bytes;
    EXPECT_FALSE(first.closed);
    EXPECT_TRUE(kept.read(30s).closed);
  }
}

TEST_F(ClientsTest, HeadsAreBoundedInSize) {
  const std::size_t max = server::Limits{}.maxHead;
  // A request of exactly `size` bytes, padded with long header lines.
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
      {"twice the limit", head(2 * max), 431, true},
      {"many short lines, never ending", lines(2 * max), 431, true},
      {"a request line just past the head's limit", longLine(max + 100), 414, true},
      {"a request line twice the head's limit", longLine(2 * max), 414, true},
  };
  start(both());
  for (const Port& port : kPorts) {
    for (const Case& k : cases) {
      RawClient c;
      ASSERT_TRUE(open(c, port.tls));
      ASSERT_TRUE(c.send(k.request)) << k.what;
      // A refusal closes: wait for that. A fetch keeps the connection,
      // which a second request on it shows.
      const RawClient::Reply r = k.closed ? c.read(10s) : c.readAnswers(10s);
      EXPECT_EQ(RawClient::status(r.bytes), k.status) << port.name << ": " << k.what;
      EXPECT_EQ(r.closed, k.closed) << port.name << ": " << k.what;
      if (!k.closed && !r.closed) {
        ASSERT_TRUE(c.send(kClockRequest));
        EXPECT_EQ(RawClient::status(c.readAnswers(10s).bytes), 200) << port.name << ": " << k.what << ", then";
      }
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
      const RawClient::Reply r = c.read(30s);
      if (sent < kLines || r.closed) ++cut;
    });
  }
  for (std::thread& t : floods) t.join();
  const std::size_t after = residentBytes();
  EXPECT_EQ(cut.load(), kClients) << "every flooding connection is cut";
  EXPECT_LT(after, before + 64 * 1024 * 1024) << "resident memory grew from " << before << " to " << after;
  EXPECT_LT(timedClock(true), 30s) << "still answering";
}

// Paths the server does not serve are counted, not kept: 8 KB each, they
// would otherwise pile up for good.
TEST_F(ClientsTest, UnknownPathsAreNotKept) {
  constexpr int kPaths = 10'000;
  constexpr int kPerConnection = 50;
  start(both());
  const std::size_t before = liveHeapBytes();
  for (int i = 0; i < kPaths / kPerConnection; ++i) {
    RawClient c;
    ASSERT_TRUE(open(c, false));
    std::string batch;
    for (int j = 0; j < kPerConnection; ++j) {
      batch += "GET /" + std::to_string(i * kPerConnection + j) + std::string(8 * 1024, 'u') +
               " HTTP/1.1\r\nHost: x\r\n\r\n";
    }
    ASSERT_TRUE(c.send(batch + "GET /games/GetDate1.php HTTP/1.1\r\nConnection: close\r\n\r\n"));
    const RawClient::Reply r = c.read(5s);
    ASSERT_TRUE(r.closed);
    ASSERT_NE(r.bytes.find("\r\n\r\n1700000000"), std::string::npos);
  }
  const std::size_t after = liveHeapBytes();
  EXPECT_EQ(maker.totalHits(), kPaths + kPaths / kPerConnection);
  EXPECT_EQ(maker.hits(std::string(server::kClockPath)), kPaths / kPerConnection);
  EXPECT_LT(after, before + 16 * 1024 * 1024) << "the heap grew from " << before << " to " << after;
}

// Every refusal, the HTTP library's own among them, is one answer and the
// connection's end: what follows it is never taken for a request.
TEST_F(ClientsTest, RefusalsAndUnreadBodiesAreOneAnswerThenTheConnectionCloses) {
  struct Case {
    std::string request;
    int status;
  };
  const std::string body = "Content-Length: 11\r\n\r\nhello world";
  // A body that is a request of its own: it must never be answered.
  const std::string smuggled = "GET /games/velmora/velmora31.bfart HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: aaaaa\r\n\r\n";
  const std::string smuggledLength = std::to_string(smuggled.size());
  const Case cases[] = {
      {"POST /games/GetDate1.php HTTP/1.1\r\n" + body, 405},
      {"PUT /games/velmora/velmora2.bfart HTTP/1.1\r\n" + body, 405},
      {"DELETE /games/velmora/velmora2.bfart HTTP/1.1\r\n\r\n", 405},
      {"PATCH /games/velmora/velmora2.bfart HTTP/1.1\r\n" + body, 405},
      {"OPTIONS * HTTP/1.1\r\n\r\n", 405},
      {"TRACE /games/velmora/velmora2.bfart HTTP/1.1\r\n\r\n", 405},
      {"CONNECT 127.0.0.1:1 HTTP/1.1\r\n\r\n", 405},
      {"FETCH /games/velmora/velmora2.bfart HTTP/1.1\r\n\r\n", 405},
      {"GET /games/velmora/../../velmora3.bfart\r\n\r\n", 400},
      // Answered, but the body must not pass for the next request.
      {"GET /games/GetDate1.php HTTP/1.1\r\n" + body, 200},
      {"GET /games/GetDate1.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 200},
      // Two framings that disagree: no answer but the refusal.
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent-Length: 0\r\nContent-Length: " + smuggledLength + "\r\n\r\n" +
           smuggled,
       400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent-Length: " + smuggledLength + "\r\nContent-Length: 0\r\n\r\n" +
           smuggled,
       400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" +
           smuggled,
       400},
      // A length that is no number: one refusal, whatever the library makes of it.
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent-Length: 0x10\r\n\r\n" + smuggled, 400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent-Length: +" + smuggledLength + "\r\n\r\n" + smuggled, 400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent-Length: " + smuggledLength + ", " + smuggledLength + "\r\n\r\n" +
           smuggled,
       400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent-Length: -1\r\n\r\n" + smuggled, 400},
      // Past what the library can hold: once sent with its head twice over.
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent-Length: 18446744073709551616\r\n\r\n" + smuggled, 413},
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent-Length: 99999999999999999999999999\r\n\r\n" + smuggled, 413},
      // The library's other refusals.
      {"GET /games/GetDate1.php HTTP/2.0\r\n\r\n" + smuggled, 505},
      {"GET /games/GetDate1.php HTTP/0.9\r\n\r\n" + smuggled, 505},
      {"GET /games/GetDate1.php HTTPX\r\n\r\n" + smuggled, 400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nNoColonHere\r\n\r\n" + smuggled, 400},
      // A control byte in the target: a NUL once routed the part before it.
      {"GET /games/GetDate1.php" + std::string(1, '\0') + "x HTTP/1.1\r\n\r\n" + smuggled, 400},
      {"GET /games/velmora/velmora31.bfart" + std::string(1, '\0') + ".bak HTTP/1.1\r\n\r\n", 400},
      {"GET /games/GetDate1.php" + std::string(1, '\0') + " HTTP/1.1\r\n\r\n" + smuggled, 400},
      {"GET /games/GetDate1.php?id=1\x01 HTTP/1.1\r\n\r\n" + smuggled, 400},
      {"GET /games/Get\x1b[2JDate1.php HTTP/1.1\r\n\r\n" + smuggled, 400},
      {"GET /games/GetDate1.php\t HTTP/1.1\r\n\r\n" + smuggled, 400},
      {"GET /games/GetDate1.php\x7f HTTP/1.1\r\n\r\n" + smuggled, 400},
      // A control byte in a value: a front end that ends lines at a bare CR
      // sees a second header, and a NUL hides the rest of the line.
      {"GET /games/GetDate1.php HTTP/1.1\r\nX-A: b\rContent-Length: " + smuggledLength + "\r\n\r\n" + smuggled, 400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nX-A: b" + std::string(1, '\0') + "Content-Length: " + smuggledLength +
           "\r\n\r\n" + smuggled,
       400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nX-A: b" + std::string(1, '\0') + "c\r\nX-B: d\r\n\r\n", 400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nX-A: b\x01c\r\n\r\n", 400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nX-A: \x1b[2J\r\n\r\n", 400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nX-A: b\x7f\r\n\r\n", 400},
      // A name with whitespace or a control byte in it: a proxy in front may
      // read "Content-Length : N" as a length where the server sees none.
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent-Length : " + smuggledLength + "\r\n\r\n" + smuggled, 400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent-Length\t: " + smuggledLength + "\r\n\r\n" + smuggled, 400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nTransfer-Encoding : chunked\r\n\r\n0\r\n\r\n" + smuggled, 400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent Length: " + smuggledLength + "\r\n\r\n" + smuggled, 400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nContent-Length\x01: " + smuggledLength + "\r\n\r\n" + smuggled, 400},
      {"GET /games/GetDate1.php HTTP/1.1\r\nX-\x7fPad: a\r\n\r\n", 400},
  };
  start(both());
  for (const Port& port : kPorts) {
    for (const Case& k : cases) {
      const std::string what = std::string(port.name) + ": " + k.request.substr(0, k.request.find("\r\n\r\n"));
      RawClient c;
      ASSERT_TRUE(open(c, port.tls));
      ASSERT_TRUE(c.send(k.request));
      const RawClient::Reply r = c.read(10s);
      EXPECT_EQ(RawClient::status(r.bytes), k.status) << what << "\n" << r.bytes;
      EXPECT_TRUE(r.closed) << what;
      EXPECT_EQ(r.bytes.find("HTTP/1.1", 1), std::string::npos) << what << ": answered twice";
      EXPECT_EQ(RawClient::wholeAnswers(r.bytes), 1) << what << "\n" << r.bytes;
      EXPECT_EQ(r.bytes.find(kSecret), std::string::npos) << what;
      EXPECT_EQ(r.bytes.find(std::string(package31.begin(), package31.end())), std::string::npos)
          << what << ": the body was run as a request";
      if (k.status == 405) {
        EXPECT_NE(r.bytes.find("Allow: GET, HEAD\r\n"), std::string::npos) << what;
      }
    }
  }
}

TEST_F(ClientsTest, PipelinedRequestsAreAnsweredInOrderOnOneConnection) {
  start(both());
  for (const Port& port : kPorts) {
    RawClient c;
    ASSERT_TRUE(open(c, port.tls));
    ASSERT_TRUE(c.send(kClockRequest + "GET /games/velmora/velmora31.bfart HTTP/1.1\r\n\r\n" + kClockRequest));
    const RawClient::Reply r = c.readAnswers(10s, 3);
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

// Over plain TCP MHD sees the end of what such a client sends only at the
// idle time, so that is when it closes.
TEST_F(ClientsTest, AClientThatSendsNoMoreAfterItsRequestsIsStillAnswered) {
  server::Config config = both();
  config.limits.idleTime = 1s;
  start(config);
  for (const Port& port : kPorts) {
    RawClient c;
    ASSERT_TRUE(open(c, port.tls));
    ASSERT_TRUE(c.send(kClockRequest + kClockRequest));
    c.finish();
    const RawClient::Reply r = c.read(10s);
    EXPECT_TRUE(r.closed) << port.name;
    EXPECT_EQ(RawClient::status(r.bytes), 200) << port.name;
    EXPECT_NE(r.bytes.find("1700000000"), r.bytes.rfind("1700000000")) << port.name << ": both answered";

    // Half a head, then nothing: closed without an answer.
    RawClient half;
    ASSERT_TRUE(open(half, port.tls));
    ASSERT_TRUE(half.send("GET /games/GetDate1.php HTTP/1.1\r\n"));
    half.finish();
    const RawClient::Reply h = half.read(10s);
    EXPECT_TRUE(h.closed) << port.name;
    EXPECT_EQ(RawClient::status(h.bytes), 0) << port.name << ": " << h.bytes;
  }
}

TEST_F(ClientsTest, StopCutsSlowClientsAndAnswersUnderWay) {
  start();
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 50; ++i) {
    slow.push_back(std::make_unique<RawClient>());
    ASSERT_TRUE(open(*slow.back(), true, {otherLoopback(i)}));
    ASSERT_TRUE(slow.back()->send("GET / HTTP/1.1\r\n"));
  }
  maker.setThrottle({1024, 1s});
  RawClient reader;
  ASSERT_TRUE(open(reader, true));
  ASSERT_TRUE(reader.send("GET /games/velmora/velmora2.bfart HTTP/1.1\r\n\r\n"));
  EXPECT_EQ(RawClient::status(reader.read(10s, 12).bytes), 200);
  const auto before = Clock::now();
  maker.stop();
  EXPECT_LT(Clock::now() - before, 5s);
  EXPECT_TRUE(reader.read(10s).closed);
  EXPECT_TRUE(slow.front()->read(10s).closed);
}

// The request log shows the decoded path, so what a client encodes there
// must not pass for lines or terminal commands of the server's own.
TEST_F(ClientsTest, TheRequestLogEscapesWhatTheClientSent) {
  LogLines out;
  server::Config c = config();
  c.log = out.sink();
  start(c);
  RawClient raw;
  ASSERT_TRUE(open(raw, true));
  ASSERT_TRUE(raw.send("GET /a%1b[2J%0d%0a127.0.0.1%20GET%20/games/GetDate1.php%20200%07\\x HTTP/1.1\r\n"
                       "Connection: close\r\n\r\n"));
  EXPECT_EQ(RawClient::status(raw.read(10s).bytes), 404);
  maker.stop();  // the log is written on a thread of its own: stopping writes what is queued
  const std::vector<std::string> lines = out.lines();
  ASSERT_FALSE(lines.empty());
  const std::string& line = lines.back();
  for (char bad : {'\x1b', '\r', '\n', '\x07'}) EXPECT_EQ(line.find(bad), std::string::npos) << line;
  EXPECT_NE(line.find("/a\\x1b[2J\\x0d\\x0a127.0.0.1 GET /games/GetDate1.php 200\\x07\\x5cx 404"), std::string::npos)
      << line;
}

// An answer goes out as its head and its body: without TCP_NODELAY the
// second would wait for the client's delayed acknowledgement. The server
// runs in this process, so its side of the connection can be asked.
TEST_F(ClientsTest, TheServersSideOfAConnectionSendsWithoutDelay) {
  start(both());
  for (const Port& port : kPorts) {
    RawClient c;
    ASSERT_TRUE(open(c, port.tls));
    ASSERT_TRUE(c.send(kClockRequest));
    ASSERT_EQ(RawClient::status(c.readAnswers(10s).bytes), 200) << port.name;
    int accepted = 0;
    int noDelay = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      const int fd = std::atoi(entry.path().filename().c_str());
      sockaddr_in local{};
      socklen_t len = sizeof local;
      int listening = 0;
      socklen_t size = sizeof listening;
      if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0 || local.sin_family != AF_INET ||
          ntohs(local.sin_port) != portOf(port.tls) ||
          ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening) {
        continue;
      }
      ++accepted;
      int on = 0;
      size = sizeof on;
      if (::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &size) == 0 && on) ++noDelay;
    }
    EXPECT_EQ(accepted, 1) << port.name;
    EXPECT_EQ(noDelay, accepted) << port.name;
  }
}

// A burst of connections waits in the listen queue while the server is busy
// (here: not accepting at all), instead of being dropped past the fifth,
// also when each worker has a socket of its own on the port.
TEST(Listener, ABurstOfConnectionsQueuesInTheBacklog) {
  constexpr int kBurst = 100;
  for (const int sockets : {1, 4}) {
    SCOPED_TRACE(std::to_string(sockets) + " sockets");
    int port = 0;
    std::string error;
    const std::vector<int> listening = server::openListeners("127.0.0.1", 0, server::Limits{}.backlog, sockets, port, error);
    ASSERT_EQ(listening.size(), static_cast<std::size_t>(sockets)) << error;
    std::vector<int> fds;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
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
    for (int fd : listening) ::close(fd);
    EXPECT_EQ(connected, kBurst);
  }
}

// Sockets that share a port take any other socket that asks to share it:
// a second server on a busy port must still fail, however many sockets
// either opens, and leave the first one's port as it was.
TEST(Listener, ASecondListenerOnABusyPortFails) {
  for (const int first : {1, 4}) {
    for (const int second : {1, 4}) {
      SCOPED_TRACE(std::to_string(first) + " sockets, then " + std::to_string(second));
      int port = 0;
      std::string error;
      const std::vector<int> held = server::openListeners("127.0.0.1", 0, 16, first, port, error);
      ASSERT_EQ(held.size(), static_cast<std::size_t>(first)) << error;
      int again = 0;
      const std::vector<int> more = server::openListeners("127.0.0.1", port, 16, second, again, error);
      EXPECT_TRUE(more.empty());
      EXPECT_NE(error.find(std::to_string(port)), std::string::npos) << error;
      for (int fd : more) ::close(fd);
      RawClient c;
      EXPECT_TRUE(c.connectTcp(port)) << "the first still listens";
      for (int fd : held) ::close(fd);
    }
  }
}

}  // namespace
}  // namespace tests
