/*
 * Runs the HTTP client over real sockets against a loopback server and checks what reaches the
 * caller. A test sets up paths on the server, starts requests whose callbacks write into an
 * Outcome, and pumps the queue until that outcome is final. Callbacks are expected to run only
 * inside a drain on the test's thread, so a test that waits without draining can look at answers
 * that have arrived but haven't been delivered. Tests that need other limits must change settings_
 * before their first client() call. The TLS tests build their own clients, and the last test
 * checks URL parsing without a server.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "platform/core/log.h"
#include "tests/net/net_fixture.h"

namespace tests {
namespace {

using platform::CurlHttp;
using platform::CurlHttpSettings;
namespace http_error = platform::http_error;

// Takes every byte from the server's own function of the offset, so a large download can be
// compared in full, with position as well as size checked.
std::vector<std::uint8_t> pattern(std::uint64_t size) {
  std::vector<std::uint8_t> v(size);
  for (std::uint64_t i = 0; i < size; ++i) v[i] = LoopbackServer::patternByte(i);
  return v;
}

class CurlHttpTest : public NetTest {
 protected:
  CurlHttp& http(CurlHttpSettings settings = {}) {
    http_ = std::make_unique<CurlHttp>(queue, std::move(settings));
    return *http_;
  }
  // Builds the client on first use from a copy of settings_ and then keeps it, so a change to
  // settings_ after the first call in a test has no effect.
  CurlHttp& client() {
    if (!http_) http(settings_);
    return *http_;
  }
  // Counts may repeat but not fall, and each report must carry the same total, or none if total is
  // empty. An empty progress list passes, so callers check for that separately.
  void expectProgressSane(const Outcome& o, std::optional<std::uint64_t> total) {
    std::uint64_t last = 0;
    for (const auto& [loaded, t] : o.progress) {
      EXPECT_GE(loaded, last) << "progress went backwards";
      EXPECT_EQ(t, total);
      if (total) {
        EXPECT_LE(loaded, *total);
      }
      last = loaded;
    }
  }

  LoopbackServer server;  // outlives the client
  CurlHttpSettings settings_;
  // Declared last and so destroyed first, while the server and the queue in the base class still
  // exist.
  std::unique_ptr<CurlHttp> http_;
};

TEST_F(CurlHttpTest, TextAnswerArrivesOnTheGameThreadWithTheQuery) {
  std::string seenId;
  server.handle("/games/GetDate1.php", [&](const LoopbackRequest& r) {
    auto it = r.params.find("id");
    // A missing id becomes an empty string, so the test fails on the comparison at the end and
    // doesn't dereference end().
    seenId = it == r.params.end() ? "" : it->second;
    return LoopbackReply{200, " 1700000000\n"};
  });
  Outcome o;
  auto handle = client().get(server.url("/games/GetDate1.php?id=1699999999123"), into(o));
  EXPECT_TRUE(handle.valid());
  ASSERT_TRUE(pumpUntilFinished(o));
  EXPECT_EQ(o.finals, 1);
  ASSERT_TRUE(o.body);
  // The leading space and the line break must survive: the client hands over the body untrimmed
  // and leaves any parsing to the caller.
  EXPECT_EQ(*o.body, " 1700000000\n");
  EXPECT_EQ(seenId, "1699999999123");
}

TEST_F(CurlHttpTest, EmptyBodyIsAnAnswer) {
  server.text("/empty", "");
  Outcome o;
  client().get(server.url("/empty"), into(o));
  ASSERT_TRUE(pumpUntilFinished(o));
  // The optional tells an empty answer from no answer, so this check has to pass before the body
  // is compared with an empty string.
  ASSERT_TRUE(o.body) << o.message;
  EXPECT_EQ(*o.body, "");
}

TEST_F(CurlHttpTest, DownloadWithLengthReportsMonotonicProgressOncePerFrameAtMost) {
  constexpr std::uint64_t kSize = 1'000'003;  // not a multiple of any step
  server.huge("/velmora2.pkg", kSize, true);
  Outcome o;
  client().download(server.url("/velmora2.pkg"), downloadInto(o));
  ASSERT_TRUE(pumpUntilFinished(o));
  ASSERT_TRUE(o.bytes) << o.message;
  EXPECT_EQ(*o.bytes, pattern(kSize));
  ASSERT_FALSE(o.progress.empty());
  expectProgressSane(o, kSize);
  EXPECT_EQ(o.progress.back().first, kSize) << "last report before onDone is the whole file";
  // The set drops repeated drain numbers, so sizes differ if a frame got two reports: drains 4, 5,
  // 5 give a set of 2 against a list of 3.
  EXPECT_EQ(std::set<int>(o.progressDrains.begin(), o.progressDrains.end()).size(), o.progressDrains.size())
      << "two reports in one frame";
}

// Progress is what has arrived when the frame shows it: bytes that come
// while the game is busy make one report, not one per write, and a package
// that arrives over several frames moves the bar in each of them, in
// whatever pieces the server sends it, with or without a length.
TEST_F(CurlHttpTest, ProgressShowsWhatHasArrivedOncePerFrame) {
  constexpr std::uint64_t kSize = 23 * 1024;  // a level package
  const std::string body(kSize, 'p');
  {
    SCOPED_TRACE("all of it before the next frame");
    server.text("/fast.bfart", body);
    Outcome o;
    client().download(server.url("/fast.bfart"), downloadInto(o));
    // Waits without draining, so all 23552 bytes are in before the first frame. The single drain
    // that follows must then deliver both the one report and the completed file.
    ASSERT_TRUE(queue.waitForAnswers(10s));
    drain();
    ASSERT_TRUE(o.bytes) << o.message;
    ASSERT_EQ(o.progress.size(), 1u) << "the first of " << o.progress.size() << " said " << o.progress.front().first;
    EXPECT_EQ(o.progress.front().first, kSize);
  }
  // withLength also decides which total is expected in the reports: the full size when the server
  // announces it, otherwise none.
  struct Case {
    const char* what;
    std::size_t piece;
    bool withLength;
  };
  const Case cases[] = {
      {"small pieces with a length", 512, true},
      {"small pieces without a length", 512, false},
      {"pieces larger than a per cent", 4096, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The server pauses 10 ms between pieces while the pump sleeps about 2 ms between drains, so
    // most pieces get a frame of their own.
    server.paced("/slow.bfart", body, k.piece, 10ms, k.withLength);
    Outcome o;
    client().download(server.url("/slow.bfart"), downloadInto(o));
    ASSERT_TRUE(pumpUntilFinished(o));
    ASSERT_TRUE(o.bytes) << o.message;
    expectProgressSane(o, k.withLength ? std::optional<std::uint64_t>(kSize) : std::nullopt);
    // Integer division: 23552 / 512 is 46, so at least 23 reports are wanted, while 23552 / 4096
    // gives 5 and asks for at least 2. Half leaves room for pieces that share a frame on a busy
    // machine.
    const std::size_t pieces = kSize / k.piece;
    // The pump's frames are shorter than the pauses: nearly every piece is seen.
    EXPECT_GE(o.progress.size(), pieces / 2) << "the bar moved " << o.progress.size() << " times for " << pieces;
    EXPECT_EQ(std::set<int>(o.progressDrains.begin(), o.progressDrains.end()).size(), o.progressDrains.size())
        << "two reports in one frame";
    ASSERT_FALSE(o.progress.empty());
    EXPECT_EQ(o.progress.back().first, kSize);
  }
}

TEST_F(CurlHttpTest, DownloadWithoutLengthHasNoTotalAndStillCompletes) {
  constexpr std::uint64_t kSize = 300'000;
  server.huge("/chunked.pkg", kSize, false);
  Outcome o;
  client().download(server.url("/chunked.pkg"), downloadInto(o));
  ASSERT_TRUE(pumpUntilFinished(o));
  ASSERT_TRUE(o.bytes) << o.message;
  EXPECT_EQ(*o.bytes, pattern(kSize));
  // Without an announced length the total must stay empty in every report, including the last,
  // even though the size is known by then.
  expectProgressSane(o, std::nullopt);
  ASSERT_FALSE(o.progress.empty());
  EXPECT_EQ(o.progress.back().first, kSize);
}

TEST_F(CurlHttpTest, SmallChunkedDownload) {
  // An empty piece sits in the middle of the body. What comes after it must still arrive, and the
  // pieces must join with nothing between them.
  server.chunked("/pic.png", {"ab", "", "cd", "e"});
  Outcome o;
  client().download(server.url("/pic.png"), downloadInto(o));
  ASSERT_TRUE(pumpUntilFinished(o));
  ASSERT_TRUE(o.bytes) << o.message;
  EXPECT_EQ(std::string(o.bytes->begin(), o.bytes->end()), "abcde");
}

TEST_F(CurlHttpTest, HttpStatusIsTheErrorNumberAndIsLoggedOnce) {
  server.text("/boom", "server fell over", 500);
  struct Case {
    std::string path;
    int expected;
  };
  for (const Case& c : {Case{"/missing", 404}, Case{"/boom", 500}}) {
    SCOPED_TRACE(c.path);
    // Made anew for each path, so the count below covers just this path's two requests.
    platform::LogCapture log;
    Outcome text;
    Outcome file;
    client().get(server.url(c.path), into(text));
    client().download(server.url(c.path), downloadInto(file));
    // Text and download run side by side, so the pump has to wait for both outcomes before either
    // is checked.
    ASSERT_TRUE(pumpUntil([&] { return text.finished() && file.finished(); }));
    EXPECT_EQ(text.error, c.expected);
    EXPECT_EQ(file.error, c.expected);
    EXPECT_NE(text.message.find(std::to_string(c.expected)), std::string::npos) << text.message;
    EXPECT_TRUE(file.progress.empty()) << "an error page is not progress";
    EXPECT_EQ(text.finals, 1);
    EXPECT_EQ(file.finals, 1);
    // One log line per failed request: the text and the download share a URL, which makes two.
    EXPECT_EQ(log.count(server.url(c.path)), 2) << log.text();
  }
}

TEST_F(CurlHttpTest, TransportFailuresHaveCurlNumbersAndMessages) {
  int closedPort = 0;
  {
    // This server lives just long enough to be given a free port. Once it is gone, a connection to
    // that port should be refused.
    LoopbackServer gone;
    closedPort = gone.port();
  }
  // The scheme has to be checked on redirect targets too, not only on the URL the caller passes
  // in.
  server.redirect("/to-file", "file:///etc/passwd");
  // Redirects to itself, so the request can end only through the client's limit on redirects.
  server.redirect("/loop", "/loop");
  struct Case {
    std::string url;
    int expected;
  };
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", http_error::kCantConnect},
      {"file:///etc/passwd", http_error::kBadScheme},
      {"ftp://127.0.0.1/x", http_error::kBadScheme},
      {"gopher://127.0.0.1/x", http_error::kBadScheme},
      {server.url("/to-file"), http_error::kBadScheme},
      {server.url("/loop"), http_error::kTooManyRedirects},
      {"http://", http_error::kBadUrl},
      {"", http_error::kBadUrl},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Outcome text;
    Outcome file;
    client().get(c.url, into(text));
    client().download(c.url, downloadInto(file));
    // Even a URL refused without a connection must answer through the queue. The callbacks expect
    // to run inside a drain, so an error raised directly from get() would fail the test.
    ASSERT_TRUE(pumpUntil([&] { return text.finished() && file.finished(); }));
    EXPECT_EQ(text.error, c.expected) << text.message;
    EXPECT_EQ(file.error, c.expected) << file.message;
    EXPECT_FALSE(text.message.empty());
    EXPECT_FALSE(text.body);
    EXPECT_FALSE(file.bytes);
  }
}

TEST_F(CurlHttpTest, RedirectWithinHttpIsFollowed) {
  server.text("/real", "42");
  server.redirect("/moved", "/real", 301);
  Outcome o;
  client().get(server.url("/moved"), into(o));
  ASSERT_TRUE(pumpUntilFinished(o));
  // Compares the optional itself, so a missing body counts as unequal and needs no check
  // beforehand.
  EXPECT_EQ(o.body, "42") << o.message;
}

TEST_F(CurlHttpTest, CancelDropsAnAnswerAlreadyQueued) {
  server.text("/t", "1700000000");
  server.huge("/d", 200'000, true);
  Outcome text;
  auto handle = client().get(server.url("/t"), into(text));
  // Nothing has been drained yet, so the answer is already in the queue when cancel() is called.
  // Cancelling must therefore also take effect on delivery, not just stop the transfer.
  ASSERT_TRUE(waitQueued()) << "the answer never reached the queue";
  handle.cancel();
  drain();
  EXPECT_FALSE(text.touched());

  // Same for a download whose progress and completion are both waiting.
  Outcome file;
  auto dl = client().download(server.url("/d"), downloadInto(file));
  Outcome marker;  // answered after the download's tasks are queued
  ASSERT_TRUE(waitQueued());
  dl.cancel();
  client().get(server.url("/t"), into(marker));
  // Pumping until the marker answers gives the cancelled download's queued tasks their chance to
  // run. touched() counts progress as well, so a single stray report would show.
  ASSERT_TRUE(pumpUntilFinished(marker));
  EXPECT_FALSE(file.touched());
}

TEST_F(CurlHttpTest, CancelOfAStalledRequestFreesItAndCallsNothing) {
  server.stall("/stuck");
  server.text("/t", "ok");
  Outcome stuck;
  auto handle = client().get(server.url("/stuck"), into(stuck));
  // Waits until the server has seen the request, so that cancel() meets a transfer under way and
  // not one that is yet to start.
  ASSERT_TRUE(pumpUntil([&] { return server.hits("/stuck") == 1; }));
  handle.cancel();
  handle.cancel();  // twice is harmless
  // Lets the server go on with the stalled path, so a late answer could come if the cancelled
  // request were still being listened to.
  server.releaseStalls();
  Outcome after;
  client().get(server.url("/t"), into(after));
  ASSERT_TRUE(pumpUntilFinished(after));
  pumpFor(300ms);  // give a late answer the chance to show up
  EXPECT_FALSE(stuck.touched());
}

// Each request's last word settles what the worker owes the queue, so a
// frame step that waits for owed answers (headless runs) does not wait out
// its limit: answered, failed, downloaded and cancelled alike.
TEST_F(CurlHttpTest, EveryRequestSettlesWhatItOwesTheQueue) {
  server.text("/t", "ok");
  server.chunked("/pic.png", {"ab", "cd"});
  server.stall("/stuck");
  Outcome text, missing, file, stuck;
  client().get(server.url("/t"), into(text));
  client().get(server.url("/missing"), into(missing));
  client().download(server.url("/pic.png"), downloadInto(file));
  auto handle = client().get(server.url("/stuck"), into(stuck));
  ASSERT_TRUE(pumpUntil([&] { return server.hits("/stuck") == 1; }));
  // With a zero limit this only asks whether anything is owed. The stalled request still is, so
  // the result is false whether or not the other three have answered.
  EXPECT_FALSE(queue.waitForAnswers(0s));
  handle.cancel();
  // Cancelling must settle the debt although no callback will ever run for it; otherwise this
  // would wait out the full 10 s and fail.
  EXPECT_TRUE(queue.waitForAnswers(10s));
  server.releaseStalls();
  // One drain is enough, because all the answers that will come are known to be in the queue by
  // now.
  drain();
  EXPECT_EQ(text.body, "ok");
  EXPECT_EQ(missing.error, 404);
  EXPECT_TRUE(file.bytes);
  EXPECT_FALSE(stuck.touched());
}

TEST_F(CurlHttpTest, DroppedHandleDoesNotCancel) {
  server.text("/t", "kept");
  Outcome o;
  {
    // The handle is destroyed at the end of this block, most likely before the answer arrives, and
    // the request must carry on without it.
    auto handle = client().get(server.url("/t"), into(o));
  }
  // Both functions are empty, and calling an empty std::function throws, so the client has to
  // check before it calls.
  client().get(server.url("/t"), platform::TextCallbacks{});  // no callbacks at all
  ASSERT_TRUE(pumpUntilFinished(o));
  EXPECT_EQ(o.body, "kept");
}

TEST_F(CurlHttpTest, TextTimeoutEndsAStalledRequest) {
  settings_.textTimeout = 300ms;
  server.stall("/stuck");
  Outcome o;
  client().get(server.url("/stuck"), into(o));
  // The pump's 10 s bound is far above the 300 ms timeout, so a request that fails to time out
  // shows up as a failed assertion and not as a hang.
  ASSERT_TRUE(pumpUntilFinished(o, 10s));
  EXPECT_EQ(o.error, http_error::kTimedOut) << o.message;
}

TEST_F(CurlHttpTest, DownloadThatGoesQuietTimesOut) {
  // curl samples speed once a second and averages a few samples; a high floor
  // makes the silence count at once, 2 s keeps clear of the sampling.
  settings_.lowSpeedTime = 2s;
  // The server sends 1000 bytes and goes silent. Even if they all fall within one second, that is
  // below 5000 a second, so the transfer counts as too slow from the start.
  settings_.lowSpeedBytesPerSecond = 5000;
  server.stallAfter("/quiet.pkg", std::string(1000, 'x'), 100'000);
  Outcome o;
  client().download(server.url("/quiet.pkg"), downloadInto(o));
  ASSERT_TRUE(pumpUntilFinished(o, 15s));
  EXPECT_EQ(o.error, http_error::kTimedOut) << o.message;
  // The bytes that did arrive before the silence must not be passed off as a finished download.
  EXPECT_FALSE(o.bytes);
}

// 2 bytes a second keeps clear of the stall limit but not of the deadline.
TEST_F(CurlHttpTest, TricklingDownloadEndsAtItsDeadline) {
  // At 2 bytes a second the 20000 bytes would take close to three hours, so only the overall
  // deadline can end this transfer in time.
  settings_.downloadTimeout = 1500ms;
  server.paced("/trickle.pkg", std::string(20'000, 't'), 2, 1000ms);
  server.text("/clock", "1800000000");
  Outcome o;
  // Taken before the request starts, so the measured time includes the whole transfer.
  const auto started = std::chrono::steady_clock::now();
  client().download(server.url("/trickle.pkg"), downloadInto(o));
  ASSERT_TRUE(pumpUntilFinished(o, 15s));
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(o.error, http_error::kTimedOut) << o.message;
  EXPECT_FALSE(o.bytes);
  // The lower bound shows that the deadline ended the transfer and not an earlier failure; it
  // allows 100 ms of slack below the 1500 ms set.
  EXPECT_GE(took, 1400ms);
  EXPECT_LT(took, 10s);
  // The deadline is the download's: a text answer keeps its own.
  Outcome clock;
  client().get(server.url("/clock"), into(clock));
  ASSERT_TRUE(pumpUntilFinished(clock));
  EXPECT_EQ(clock.body, "1800000000") << clock.message;
}

TEST_F(CurlHttpTest, SlowButSteadyDownloadIsNotCutOff) {
  settings_.lowSpeedTime = 2s;
  // Four pieces of 1000 bytes, 400 ms apart: each pause is well below the 2 s of slowness that
  // would end the transfer.
  server.paced("/slow.pkg", std::string(4000, 'y'), 1000, 400ms);
  Outcome o;
  client().download(server.url("/slow.pkg"), downloadInto(o));
  ASSERT_TRUE(pumpUntilFinished(o, 15s));
  ASSERT_TRUE(o.bytes) << o.message;
  EXPECT_EQ(o.bytes->size(), 4000u);
}

TEST_F(CurlHttpTest, AnswersOverTheCapFailCleanly) {
  settings_.textLimit = 1000;
  settings_.downloadLimit = 100'000;
  // The cap is inclusive: 1000 bytes pass at a limit of 1000 and 1001 fail. The downloads test the
  // same edge with 100000 and 100001.
  server.text("/at-cap", std::string(1000, 'a'));
  server.text("/over-cap", std::string(1001, 'a'));
  // No length is announced here, so the client has to count as it receives: the first 600 bytes
  // fit, and the second 600 make 1200 and break the limit.
  server.chunked("/over-cap-chunked", {std::string(600, 'a'), std::string(600, 'a')});
  server.huge("/big", 100'001, true);
  server.huge("/big-chunked", 1'000'000, false);
  server.huge("/fits", 100'000, true);

  struct Case {
    std::string path;
    bool download;
    bool fits;
  };
  const Case cases[] = {
      {"/at-cap", false, true},  {"/over-cap", false, false}, {"/over-cap-chunked", false, false},
      {"/fits", true, true},     {"/big", true, false},       {"/big-chunked", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Outcome o;
    if (c.download) client().download(server.url(c.path), downloadInto(o));
    else client().get(server.url(c.path), into(o));
    ASSERT_TRUE(pumpUntilFinished(o));
    // Breaking off a transfer that is too large must not lead to a second error for the same
    // request.
    EXPECT_EQ(o.finals, 1);
    if (c.fits) {
      EXPECT_FALSE(o.error) << o.message;
    } else {
      EXPECT_EQ(o.error, http_error::kTooLarge);
      EXPECT_NE(o.message.find("limit"), std::string::npos) << o.message;
      EXPECT_FALSE(o.body);
      EXPECT_FALSE(o.bytes);
    }
  }
}

TEST_F(CurlHttpTest, TextIsNotHeldUpBehindASlowDownload) {
  server.paced("/slow.pkg", std::string(20'000, 'z'), 1000, 100ms);  // about 2 s
  server.text("/clock", "5");
  Outcome file;
  Outcome clock;
  client().download(server.url("/slow.pkg"), downloadInto(file));
  // The download has to be under way before the clock is asked for, or the test would say nothing
  // about one holding up the other.
  ASSERT_TRUE(pumpUntil([&] { return server.hits("/slow.pkg") == 1; }));
  client().get(server.url("/clock"), into(clock));
  ASSERT_TRUE(pumpUntilFinished(clock));
  // Holds because the download takes about 2 s (20 pieces, 100 ms apart), while a text answer that
  // runs beside it needs far less.
  EXPECT_FALSE(file.finished()) << "the clock answer waited for the download";
  ASSERT_TRUE(pumpUntilFinished(file, 15s));
  EXPECT_TRUE(file.bytes) << file.message;
}

TEST_F(CurlHttpTest, DestroyingTheClientSilencesQueuedAnswers) {
  server.text("/t", "1");
  server.stall("/stuck");
  Outcome answered;
  Outcome stuck;
  client().get(server.url("/t"), into(answered));
  client().get(server.url("/stuck"), into(stuck));
  // Waits without draining until both states hold at once: one answer in the queue and one request
  // stuck at the server.
  ASSERT_TRUE(waitUntil([&] { return !queue.empty() && server.hits("/stuck") == 1; }));
  // The queue outlives the client, so the answer still waiting in it is drained after the client
  // has gone and must then do nothing.
  http_.reset();  // must not wait for the stalled request
  drain();
  EXPECT_FALSE(answered.touched());
  EXPECT_FALSE(stuck.touched());
}

TEST_F(CurlHttpTest, CallbacksDieOnTheGameThread) {
  // A game object held only by a callback must not be destroyed by the worker.
  struct Probe {
    explicit Probe(bool* w) : wrongThread(w) {}
    // Records which thread dropped the last reference, by comparing it with the thread that made
    // the probe.
    ~Probe() { *wrongThread = std::this_thread::get_id() != owner; }
    std::thread::id owner = std::this_thread::get_id();
    bool* wrongThread;
  };
  server.text("/t", "1");
  server.stall("/stuck");
  bool wrong1 = false;
  bool wrong2 = false;
  bool done = false;
  {
    // The callbacks capture copies of these pointers. When the block ends the test's own
    // references go, so whoever destroys a callback also destroys its probe.
    auto p1 = std::make_shared<Probe>(&wrong1);
    auto p2 = std::make_shared<Probe>(&wrong2);
    client().get(server.url("/t"), {[p1, &done](std::string) { done = true; }, nullptr});
    auto h = client().get(server.url("/stuck"), {[p2](std::string) {}, nullptr});
    // A cancelled request never calls its callback but still has to destroy it, and that must
    // happen on the game thread too.
    h.cancel();
  }
  ASSERT_TRUE(pumpUntil([&] { return done; }));
  pumpFor(300ms);
  EXPECT_FALSE(wrong1);
  EXPECT_FALSE(wrong2);
}

// Holds no client, unlike the plain fixture, because each test needs its own certificate settings
// when the client is built.
class CurlHttpsTest : public NetTest {
 protected:
  LoopbackServer server{LoopbackServer::Scheme::kHttps};
};

TEST_F(CurlHttpsTest, TrustedSelfSignedCertificateWorks) {
  ASSERT_FALSE(server.caFile().empty());
  server.text("/games/GetDate1.php", "1700000000");
  server.huge("/velmora3.pkg", 150'000, true);
  CurlHttpSettings s;
  // The server's certificate is self-signed, so it has to be named here for the handshake to
  // succeed.
  s.caFile = server.caFile();
  CurlHttp http(queue, s);
  Outcome text;
  Outcome file;
  http.get(server.url("/games/GetDate1.php?id=1"), into(text));
  http.download(server.url("/velmora3.pkg"), downloadInto(file));
  ASSERT_TRUE(pumpUntil([&] { return text.finished() && file.finished(); }));
  EXPECT_EQ(text.body, "1700000000") << text.message;
  ASSERT_TRUE(file.bytes) << file.message;
  EXPECT_EQ(*file.bytes, pattern(150'000));
}

// The server's own certificate, from a file or handed over in memory, is
// trusted for that server alone: the same certificate named for another
// address proves nothing, and nothing at all means the system's store.
TEST_F(CurlHttpsTest, AServersOwnCertificateIsTrustedForItAlone) {
  server.text("/games/GetDate1.php", "1700000000");
  std::ifstream in(server.caFile());
  const std::string pem{std::istreambuf_iterator<char>(in), {}};
  ASSERT_NE(pem.find("BEGIN CERTIFICATE"), std::string::npos);
  const std::string here = server.url("");
  // Same host, neighbouring port: 4433 gives 4432. Port 1 uses 2 instead, so that the result is
  // never port 0.
  const std::string otherPort = "https://127.0.0.1:" + std::to_string(server.port() == 1 ? 2 : server.port() - 1);
  // An empty trustedServer lets the certificate count for any host. Otherwise scheme, host and
  // port must all match: the last three refusals with a certificate differ from the real address
  // in one of them each.
  struct Case {
    const char* what;
    std::string caFile, caPem, trustedServer;
    bool trusted;
  } cases[] = {
      {"a file, for every host", server.caFile(), "", "", true},
      {"a file, for this server", server.caFile(), "", here, true},
      {"in memory, for this server", "", pem, here, true},
      {"in memory, for every host", "", pem, "", true},
      {"in memory, for another port", "", pem, otherPort, false},
      {"a file, for another host", server.caFile(), "", "https://localhost:" + std::to_string(server.port()), false},
      {"in memory, for plain http", "", pem, "http://127.0.0.1:" + std::to_string(server.port()), false},
      {"nothing: the system's store", "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurlHttpSettings s;
    s.caFile = c.caFile;
    s.caPem = c.caPem;
    s.trustedServer = c.trustedServer;
    // Each case gets its own client, since the certificate settings are handed over on
    // construction.
    CurlHttp http(queue, s);
    Outcome text;
    http.get(server.url("/games/GetDate1.php?id=1"), into(text));
    ASSERT_TRUE(pumpUntil([&] { return text.finished(); }));
    if (c.trusted) {
      EXPECT_EQ(text.body, "1700000000") << text.message;
    } else {
      EXPECT_EQ(text.error, http_error::kBadCertificate) << text.message;
    }
  }
}

// A clock or a package must not come in the clear because an https server
// said so; moving up from http to https is fine.
TEST_F(CurlHttpsTest, RedirectsNeverLeaveTls) {
  // A second server without TLS, which serves the same kind of content, so a redirect that was
  // followed by mistake would succeed and be noticed.
  LoopbackServer plain;
  plain.text("/games/GetDate1.php", "1800000000");
  plain.huge("/games/velmora/velmora2.bfart", 20'000, true);
  plain.redirect("/up", server.url("/real"));
  server.text("/real", "1800000000");
  server.redirect("/clock-302", plain.url("/games/GetDate1.php"), 302);
  server.redirect("/clock-307", plain.url("/games/GetDate1.php"), 307);
  server.redirect("/package-301", plain.url("/games/velmora/velmora2.bfart"), 301);
  server.redirect("/package-308", plain.url("/games/velmora/velmora2.bfart"), 308);
  server.redirect("/within", server.url("/real"), 302);
  CurlHttpSettings s;
  s.caFile = server.caFile();
  CurlHttp http(queue, s);
  // An empty error means that the request must succeed. That is the case for a redirect that stays
  // on https and for one that goes up from http.
  struct Case {
    std::string url;
    std::optional<int> error;
  };
  const Case cases[] = {
      {server.url("/clock-302"), http_error::kBadScheme},   {server.url("/clock-307"), http_error::kBadScheme},
      {server.url("/package-301"), http_error::kBadScheme}, {server.url("/package-308"), http_error::kBadScheme},
      {server.url("/within"), std::nullopt},                {plain.url("/up"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Outcome text;
    Outcome file;
    http.get(c.url, into(text));
    http.download(c.url, downloadInto(file));
    ASSERT_TRUE(pumpUntil([&] { return text.finished() && file.finished(); }));
    EXPECT_EQ(text.error, c.error) << text.message;
    EXPECT_EQ(file.error, c.error) << file.message;
    // A body must be there exactly when no error is expected, so a refused redirect may not pass
    // on the redirect's own content.
    EXPECT_EQ(text.body.has_value(), !c.error);
    EXPECT_EQ(file.bytes.has_value(), !c.error);
  }
  // The refusal has to come before the plain server is asked at all, not after its answer has been
  // read.
  EXPECT_EQ(plain.hits("/games/GetDate1.php"), 0);
  EXPECT_EQ(plain.hits("/games/velmora/velmora2.bfart"), 0);
}

TEST_F(CurlHttpsTest, UntrustedCertificateIsRefused) {
  server.text("/t", "secret");
  CurlHttp http(queue);  // system store only
  Outcome o;
  http.get(server.url("/t"), into(o));
  ASSERT_TRUE(pumpUntilFinished(o));
  EXPECT_EQ(o.error, http_error::kBadCertificate) << o.message;
  EXPECT_FALSE(o.body);
  // The handshake fails before any HTTP request is sent, so the server never sees the path.
  EXPECT_EQ(server.hits("/t"), 0);
}

// An empty scheme in a case marks a URL that must not parse. The others show the rules: a missing
// port becomes 443 or 80 by scheme, the scheme is lowercased, and an IPv6 host loses its brackets.
// Port 99999 is refused, being above 65535.
TEST(ParseUrl, HostAndPortOfTheServerInUse) {
  struct Case {
    std::string url;
    std::optional<std::string> scheme, host;
    int port;
  };
  const Case cases[] = {
      {"https://127.0.0.1:4433", "https", "127.0.0.1", 4433},
      {"https://127.0.0.1:4433/games/GetDate1.php?id=5", "https", "127.0.0.1", 4433},
      {"https://games.example", "https", "games.example", 443},
      {"HTTPS://games.example/", "https", "games.example", 443},
      {"http://games.example", "http", "games.example", 80},
      {"https://[::1]:8443/x", "https", "::1", 8443},
      {"ftp://games.example", std::nullopt, std::nullopt, 0},
      {"games.example:4433", std::nullopt, std::nullopt, 0},
      {"https://", std::nullopt, std::nullopt, 0},
      {"https://games.example:99999", std::nullopt, std::nullopt, 0},
      {"", std::nullopt, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto parts = platform::parseUrl(c.url);
    ASSERT_EQ(parts.has_value(), c.scheme.has_value());
    // Reached without a value only where a refusal was expected, since the ASSERT above ends the
    // test on a mismatch.
    if (!parts) continue;
    EXPECT_EQ(parts->scheme, *c.scheme);
    EXPECT_EQ(parts->host, *c.host);
    EXPECT_EQ(parts->port, c.port);
  }
}

}  // namespace
}  // namespace tests
