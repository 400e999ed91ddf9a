/*
 * Switches a running server through its controls (offline, delay, stop, restart) and starts others
 * with settings that must fail, then checks what a client sees and what the server reports about
 * itself. Requests end in callbacks that fill a Result; tests that build their own client or
 * callbacks wait with pumpUntilFinished before they read it. Results and callbacks share the
 * test's stack, so a Result has to outlive its request.
 */
#include "tests/server/server_fixture.h"

namespace tests {
namespace {

namespace http_error = platform::http_error;

class ControlTest : public ServerTest {};

TEST_F(ControlTest, OfflineRefusesEverythingUntilOnlineAgain) {
  start();
  const std::string clock = url(std::string(server::kClockPath) + "?id=1");
  maker.setOnline(false);
  EXPECT_FALSE(maker.online());
  const Result t = getText(clock);
  EXPECT_FALSE(t.body);
  // A refusal reaches the client as an error carrying the HTTP status, with no body beside it.
  EXPECT_EQ(t.error, std::optional<int>(503));
  const Result d = download(url(packagePath(2)));
  EXPECT_FALSE(d.bytes);
  EXPECT_EQ(d.error, std::optional<int>(503));
  EXPECT_FALSE(download(url(server::kPicturePath)).bytes);
  // Refused requests still count: tests check what the game asked.
  EXPECT_EQ(maker.hits(std::string(server::kClockPath)), 1);
  EXPECT_EQ(maker.hits(packagePath(2)), 1);

  maker.setOnline(true);
  const Result back = getText(clock);
  ASSERT_TRUE(back.body) << back.message;
  EXPECT_EQ(*back.body, "1700000000");
  EXPECT_TRUE(download(url(packagePath(2))).bytes);
  // Three requests while offline (clock, package, picture) and two after it (clock, package) make
  // five.
  EXPECT_EQ(maker.totalHits(), 5);
  maker.resetCounters();
  EXPECT_EQ(maker.totalHits(), 0);
  EXPECT_EQ(maker.hits(std::string(server::kClockPath)), 0);
}

TEST_F(ControlTest, ClientWithoutTheCertificateRefusesTheServer) {
  start();
  // Trusting the server's certificate works...
  ASSERT_TRUE(getText(url(std::string(server::kClockPath) + "?id=1")).body);
  // ...and a client with only the system's store refuses it.
  platform::CurlHttp strict(queue, {});
  Result refused;
  platform::TextCallbacks cb;
  cb.onDone = [&](std::string body) {
    ++refused.finals;
    refused.body = std::move(body);
  };
  cb.onError = [&](int n, std::string m) {
    ++refused.finals;
    refused.error = n;
    refused.message = std::move(m);
  };
  // The same URL has just been answered to the trusting client, so only the trust differs between
  // the two.
  strict.get(url(std::string(server::kClockPath) + "?id=1"), std::move(cb));
  ASSERT_TRUE(pumpUntilFinished(refused));
  EXPECT_FALSE(refused.body);
  // The exact number matters: a refused connection or a timeout would also leave the body empty,
  // but would prove nothing about the certificate.
  EXPECT_EQ(refused.error, std::optional<int>(http_error::kBadCertificate)) << refused.message;
}

TEST_F(ControlTest, DelayHoldsEachAnswerBack) {
  start();
  maker.setDelay(300ms);
  const auto before = std::chrono::steady_clock::now();
  const Result r = getText(url(std::string(server::kClockPath) + "?id=1"));
  EXPECT_TRUE(r.body) << r.message;
  // Only a lower bound is checked, since a busy machine may take longer than the 300 ms.
  EXPECT_GE(std::chrono::steady_clock::now() - before, 300ms);
}

TEST_F(ControlTest, StopEndsADelayedAnswerAndRemovesTheCertificate) {
  start();
  // The path is copied while the server runs, so the file can still be looked for after stop().
  const std::string ca = maker.caFile();
  ASSERT_TRUE(std::filesystem::exists(ca));
  // Twice the 30 s allowed for stop() below: a stop that sat through the delay would take about 60
  // s and fail that check.
  maker.setDelay(60s);
  Result r;
  platform::TextCallbacks cb;
  cb.onDone = [&](std::string) { ++r.finals; };
  cb.onError = [&](int n, std::string) {
    ++r.finals;
    r.error = n;
  };
  http().get(url(std::string(server::kClockPath)), std::move(cb));
  // Once the request has reached the server, stop under it.
  ASSERT_TRUE(eventually([&] { return maker.totalHits() > 0; }));
  ASSERT_EQ(maker.totalHits(), 1);
  const auto before = std::chrono::steady_clock::now();
  maker.stop();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 30s) << "stop waited out the delay";
  EXPECT_FALSE(maker.running());
  EXPECT_FALSE(std::filesystem::exists(ca));
  EXPECT_TRUE(maker.baseUrl().empty());
  // The client must still be told of the end. Which error it gets is left open, as that depends on
  // how the connection broke.
  ASSERT_TRUE(pumpUntilFinished(r));
  EXPECT_TRUE(r.error.has_value());
}

TEST_F(ControlTest, RestartsWithAFreshCertificateAndKeepsItsCounters) {
  start();
  ASSERT_TRUE(getText(url(std::string(server::kClockPath))).body);
  maker.stop();
  start();
  // This client is built after the restart because it needs the CA file of the second run; stop()
  // removed the first one.
  platform::CurlHttpSettings s;
  s.caFile = maker.caFile();
  platform::CurlHttp fresh(queue, s);
  Result r;
  platform::TextCallbacks cb;
  cb.onDone = [&](std::string body) {
    ++r.finals;
    r.body = std::move(body);
  };
  cb.onError = [&](int n, std::string m) {
    ++r.finals;
    r.error = n;
    r.message = std::move(m);
  };
  fresh.get(url(std::string(server::kClockPath)), std::move(cb));
  ASSERT_TRUE(pumpUntilFinished(r));
  EXPECT_TRUE(r.body) << r.message;
  // One request before the stop and one after it: a restart does not set the counters back to
  // zero.
  EXPECT_EQ(maker.hits(std::string(server::kClockPath)), 2);
}

TEST_F(ControlTest, BadSettingsFailToStartWithAReason) {
  // Each case spoils one good configuration through change; what names the case in a failure
  // message.
  struct Case {
    const char* what;
    std::function<void(server::Config&)> change;
  };
  const std::string missing = (top() / "nope").string();
  // An ordinary package file serves twice: as a path that is no folder, and as a certificate and
  // key that cannot be loaded.
  const std::string file = (folder() / "velmora2.bfart").string();
  const std::vector<Case> cases = {
      {"missing folder", [&](server::Config& c) { c.packageFolder = missing; }},
      {"folder is a file", [&](server::Config& c) { c.packageFolder = file; }},
      {"missing picture", [&](server::Config& c) { c.pictureFile = missing; }},
      {"certificate without key", [&](server::Config& c) { c.certFile = file; }},
      {"unusable certificate", [&](server::Config& c) { c.certFile = file; c.keyFile = file; }},
      {"bad bind address", [&](server::Config& c) { c.bindAddress = "300.1.1.1"; }},
  };
  for (const Case& k : cases) {
    // A new server for each case, so an error text or state left by one failure cannot satisfy the
    // checks of the next.
    server::MakerServer m;
    server::Config c = config();
    k.change(c);
    EXPECT_FALSE(m.start(c)) << k.what;
    EXPECT_FALSE(m.lastError().empty()) << k.what;
    EXPECT_FALSE(m.running()) << k.what;
    EXPECT_TRUE(m.caFile().empty()) << k.what << ": left a certificate behind";
  }
}

// Each worker listens on a socket of its own, and such sockets would take
// a second server's in beside them: it must fail on either port, and the
// first goes on answering.
TEST_F(ControlTest, PortInUseFailsToStart) {
  server::Config first = config();
  // Opens the plain listener as well, so the first server holds two ports to collide with.
  first.plainPort = 0;
  start(first);
  for (const int busy : {maker.port(), maker.plainPort()}) {
    server::MakerServer second;
    server::Config c = config();
    // The second server asks for the busy port as its main one, even when the first holds it as
    // its plain port.
    c.port = busy;
    EXPECT_FALSE(second.start(c)) << busy;
    // The reason has to name the port, so that whoever reads it knows which one is taken.
    EXPECT_NE(second.lastError().find(std::to_string(busy)), std::string::npos) << second.lastError();
  }
  const Result r = getText(url(server::kClockPath));
  EXPECT_EQ(r.body, std::to_string(kStartClock)) << r.message;
}

TEST_F(ControlTest, PlainModeServesWithoutCertificate) {
  server::Config c = config();
  // Here the main port itself speaks plain HTTP, unlike plainPort, which adds a second listener
  // beside it. No certificate is made, so caFile() stays empty.
  c.tls = false;
  start(c);
  EXPECT_TRUE(maker.caFile().empty());
  EXPECT_EQ(maker.baseUrl().rfind("http://127.0.0.1:", 0), 0u);
  const Result r = download(url(packagePath(31)));
  ASSERT_TRUE(r.bytes) << r.message;
  EXPECT_EQ(*r.bytes, package31);
}

}  // namespace
}  // namespace tests
