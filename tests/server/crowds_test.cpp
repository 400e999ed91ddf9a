// Many connections at once: the cap follows what the process may open, an
// address is limited only near the cap, and there the slowest go first.
// Also a log output that stalls while requests keep coming.
#include <sys/resource.h>

#include <algorithm>
#include <thread>

#include "server/log_queue.h"
#include "tests/server/clients_fixture.h"
#include "tests/server/log_lines.h"

namespace tests {
namespace {

using CrowdsTest = ClientsTest;

// This process's descriptors open on `file` (it open elsewhere under the
// same name: the kernel says "(deleted)" once it is replaced); all of them
// when `file` is empty.
std::size_t descriptorsTo(const std::string& file) {
  std::size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const std::string target = std::filesystem::read_symlink(e.path(), ec).string();
    if (file.empty() || target == file) ++n;
  }
  return n;
}

TEST_F(CrowdsTest, TheFileLimitIsRaisedAndTheCapFollowsIt) {
  struct Case {
    const char* what;
    std::size_t asked;
    bool fromFiles;
  };
  const Case cases[] = {
      {"no cap given", 0, true},
      {"a cap of 20", 20, false},
  };
  for (const Case& k : cases) {
    server::Config c = config();
    c.limits.maxConnections = k.asked;
    maker.stop();
    start(c);
    rlimit files{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    EXPECT_EQ(files.rlim_cur, files.rlim_max) << k.what;
    if (k.fromFiles) {
      // A descriptor a connection, beside what the process holds already
      // and room for every file it serves.
      EXPECT_LE(maker.connectionCap() + descriptorsTo({}) + 33, files.rlim_cur) << k.what;
      EXPECT_GT(maker.connectionCap(), files.rlim_cur / 2) << k.what << ": a file answered costs no descriptor a connection";
    } else {
      EXPECT_EQ(maker.connectionCap(), k.asked) << k.what;
    }
  }
}

// Players behind one NAT share an address: far from the cap, it is never
// refused, however many it opens.
TEST_F(CrowdsTest, ManyDownloadsFromOneAddressAllArriveWhole) {
  constexpr int kDownloads = 500;
  constexpr int kReaders = 16;
  server::Config c = config();
  c.limits.headTime = 60s;  // opening them all takes a while on a busy machine
  c.limits.idleTime = 60s;
  start(c);
  // Both ends of each connection and a file are in this one process.
  rlimit files{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
  if (files.rlim_cur < 3 * kDownloads + 100) GTEST_SKIP() << "the file limit is too low: " << files.rlim_cur;
  std::vector<std::unique_ptr<RawClient>> clients;
  for (int i = 0; i < kDownloads; ++i) {
    clients.push_back(std::make_unique<RawClient>());
    ASSERT_TRUE(open(*clients.back(), true)) << i;
  }
  const std::string request = "GET " + packagePath(2) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  const std::string want(package2.begin(), package2.end());
  std::atomic<int> whole{0};
  std::vector<std::thread> readers;
  for (int r = 0; r < kReaders; ++r) {
    readers.emplace_back([&, r] {
      for (int i = r; i < kDownloads; i += kReaders) {
        RawClient& client = *clients[static_cast<std::size_t>(i)];
        if (!client.send(request)) continue;
        const RawClient::Reply answer = client.readAnswers(30s);
        const std::size_t body = answer.bytes.find("\r\n\r\n");
        if (RawClient::status(answer.bytes) == 200 && body != std::string::npos &&
            answer.bytes.compare(body + 4, std::string::npos, want) == 0) {
          ++whole;
        }
      }
    });
  }
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(whole.load(), kDownloads);
}

// However many download a package at once, it is open once, so a crowd's
// connections cost a descriptor each. Replaced meanwhile, it goes to a
// newcomer new, and to those under way old and whole.
TEST_F(CrowdsTest, APackageAnsweredToManyIsOpenOnce) {
  constexpr int kReaders = 20;
  constexpr std::size_t kSize = 2'000'000;  // more than the kernel holds for a connection
  const std::filesystem::path file = folder() / "velmora6.bfart";
  write(file, std::string(kSize, 'a'));
  const std::string request = "GET /games/velmora/velmora6.bfart HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  server::Config c = config();
  c.tls = false;
  c.limits.idleTime = 60s;  // they wait, reading nothing, until the end
  start(c);
  std::vector<std::unique_ptr<RawClient>> readers;
  for (int i = 0; i < kReaders; ++i) {
    readers.push_back(std::make_unique<RawClient>());
    ASSERT_TRUE(readers.back()->connectTcp(maker.port(), {otherLoopback(i), 4096}));
    ASSERT_TRUE(readers.back()->send(request));
  }
  std::vector<std::string> got;
  for (auto& r : readers) {
    got.push_back(r->read(30s, 12).bytes);
    ASSERT_EQ(RawClient::status(got.back()), 200) << "client " << got.size() - 1;
  }
  const std::string name = std::filesystem::canonical(file).string();
  EXPECT_EQ(descriptorsTo(name), 1u) << "every answer under way reads the one descriptor";

  const std::filesystem::path next = folder() / "next.tmp";
  write(next, std::string(kSize, 'b'));
  std::filesystem::rename(next, file);
  RawClient newcomer;
  ASSERT_TRUE(newcomer.connectTcp(maker.port()));
  ASSERT_TRUE(newcomer.send(request));
  const std::string fresh = newcomer.readAnswers(30s).bytes;
  EXPECT_TRUE(fresh.substr(fresh.find("\r\n\r\n") + 4) == std::string(kSize, 'b')) << "a newcomer gets the new one";
  EXPECT_EQ(descriptorsTo(name + " (deleted)"), 1u) << "the old one stays open for those under way";

  // Through so small a window one is slow enough to read: the first will do.
  std::string& bytes = got.front();
  while (RawClient::wholeAnswers(bytes) < 1) {
    const RawClient::Reply more = readers.front()->read(30s, 256 * 1024);
    if (more.bytes.empty()) break;
    bytes += more.bytes;
  }
  EXPECT_TRUE(bytes.substr(bytes.find("\r\n\r\n") + 4) == std::string(kSize, 'a')) << "got " << bytes.size();
}

// Near the cap, heads and idle connections get the pressed time instead of
// their own, and answers nobody reads go too, oldest first; below it they
// keep theirs.
TEST_F(CrowdsTest, NearTheCapTheSlowestGoFirst) {
  constexpr std::size_t kCap = 40;
  enum class Kind { SlowHead, NeverReads };
  struct Case {
    const char* what;
    Kind kind;
    int clients;
    bool cut;
  };
  const Case cases[] = {
      {"slow heads below three quarters", Kind::SlowHead, 10, false},
      {"slow heads near the cap", Kind::SlowHead, 32, true},
      {"answers nobody reads below three quarters", Kind::NeverReads, 10, false},
      {"answers nobody reads near the cap", Kind::NeverReads, 32, true},
  };
  // More than the kernel holds for a connection, so the answer stays the
  // server's to send.
  constexpr std::size_t kHuge = 16'000'000;
  write(folder() / "velmora6.bfart", std::string(kHuge, 'h'));
  const std::string hugeRequest = "GET /games/velmora/velmora6.bfart HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  const std::string slowHead = "GET /games/GetDate1.php HTTP/1.1\r\n";
  constexpr auto kOwnHeadTime = 2s;  // ten pressed times
  server::Config c = config();
  c.tls = false;
  c.limits.maxConnections = kCap;
  c.limits.idleTime = 60s;
  c.limits.pressedTime = 200ms;
  // One thread takes the connections in the order they come, so the first
  // is the oldest.
  c.limits.workers = 1;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.limits.headTime = k.cut ? 60s : kOwnHeadTime;
    LogLines out;
    c.log = out.sink();
    maker.stop();
    start(c);
    const auto began = Clock::now();
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < k.clients; ++i) {
      slow.push_back(std::make_unique<RawClient>());
      const bool reads = k.kind == Kind::SlowHead;
      ASSERT_TRUE(slow.back()->connectTcp(maker.port(), {otherLoopback(i), reads ? 0 : 4096}));
      ASSERT_TRUE(slow.back()->send(reads ? slowHead : hugeRequest));
    }
    if (k.cut) {
      // Reading is progress, and an answer nobody reads shows its end only
      // once read: the server's log tells of the cut.
      const std::string told = k.kind == Kind::SlowHead ? "idle connections near the cap" : "answers nobody reads near the cap";
      EXPECT_TRUE(out.waitFor([&](const std::vector<std::string>& lines, int) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(told) != std::string::npos; });
      })) << "no cut near the cap";
      const RawClient::Reply r = slow.front()->read(30s);
      EXPECT_TRUE(r.closed) << "the oldest went first";
      EXPECT_LT(r.bytes.size(), kHuge);
    } else {
      // A slow head opened after them goes at its own deadline, by which
      // the pressed time has passed many times over.
      RawClient fence;
      ASSERT_TRUE(fence.connectTcp(maker.port(), {otherLoopback(k.clients)}));
      ASSERT_TRUE(fence.send(slowHead));
      EXPECT_TRUE(fence.read(30s).closed);
      EXPECT_GE(Clock::now() - began, kOwnHeadTime);
      if (k.kind == Kind::SlowHead) {
        EXPECT_TRUE(slow.front()->read(30s).closed) << "a head older than the fence is past its deadline too";
      } else {
        EXPECT_EQ(maker.openConnections(), static_cast<std::size_t>(k.clients)) << "every answer is kept";
        EXPECT_FALSE(slow.front()->read(300ms).closed);
      }
    }
    RawClient normal;
    ASSERT_TRUE(normal.connectTcp(maker.port()));
    ASSERT_TRUE(normal.send(kClockRequest));
    EXPECT_EQ(RawClient::status(normal.readAnswers(30s).bytes), 200);
  }
}

// Near the cap an address past its share gives up its oldest idle
// connection to its newcomer, which is served; at the cap itself a newcomer
// takes the place of the connection that has owed its head longest.
TEST_F(CrowdsTest, NearTheCapAnAddressPastItsShareGivesUpItsOldestIdle) {
  constexpr std::size_t kPerClient = 8;
  constexpr std::size_t kCap = 20;
  server::Config c = config();
  c.limits.maxPerClient = kPerClient;
  c.limits.maxConnections = kCap;
  // One thread takes the connections in the order they come, so the
  // oldest is the first one here.
  c.limits.workers = 1;
  c.limits.headTime = 60s;
  c.limits.idleTime = 60s;
  c.limits.pressedTime = 60s;  // only the share and the cap act here
  start(c);
  std::vector<std::unique_ptr<RawClient>> greedy;
  std::vector<std::unique_ptr<RawClient>> others;
  for (std::size_t i = 0; i < kPerClient; ++i) {
    greedy.push_back(std::make_unique<RawClient>());
    ASSERT_TRUE(greedy.back()->connectTcp(maker.port(), {"127.0.0.2"}));
    others.push_back(std::make_unique<RawClient>());
    ASSERT_TRUE(others.back()->connectTcp(maker.port(), {"127.0.0.3"}));
  }
  // 16 of 20: near the cap, and 127.0.0.2 at its share.
  RawClient newcomer;
  ASSERT_TRUE(open(newcomer, true, {"127.0.0.2"})) << "the newcomer is not refused";
  ASSERT_TRUE(newcomer.send(kClockRequest));
  EXPECT_EQ(RawClient::status(newcomer.readAnswers(30s).bytes), 200);
  EXPECT_TRUE(greedy.front()->read(30s).closed) << "its oldest idle connection made room";
  EXPECT_FALSE(others.front()->read(300ms).closed) << "another address keeps its own";
  EXPECT_LT(timedClock(true), 30s);
  dropClient();

  // Up to the cap: 15 held here and 4 more. A newcomer does not wait in the
  // backlog behind them: the connection that has owed its head longest, of
  // any address, makes room for it.
  newcomer.close();
  std::vector<std::unique_ptr<RawClient>> filling;
  for (int i = 0; i < 4; ++i) {
    filling.push_back(std::make_unique<RawClient>());
    ASSERT_TRUE(filling.back()->connectTcp(maker.port(), {"127.0.0.4"}));
  }
  RawClient late;
  std::atomic<bool> in{false};
  std::thread joining([&] { in = open(late, true, {"127.0.0.5"}); });
  for (const auto until = std::chrono::steady_clock::now() + 30s; !in.load() && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(10ms);
  }
  const bool inAtOnce = in.load();
  if (!inAtOnce) filling.front()->close();  // lets it in, so the thread ends
  joining.join();
  ASSERT_TRUE(inAtOnce) << "at the cap a newcomer waited in the backlog";
  ASSERT_TRUE(late.send(kClockRequest));
  EXPECT_EQ(RawClient::status(late.readAnswers(30s).bytes), 200) << "at the cap a newcomer is served";
  EXPECT_TRUE(others.front()->read(30s).closed) << "the longest owing its head made room";
  EXPECT_FALSE(greedy[1]->read(300ms).closed) << "the next one keeps its place";
  EXPECT_FALSE(filling.back()->read(300ms).closed);
}

// A log output that takes nothing (a pipe nobody reads) holds no request:
// every one is answered, the lines past the queue's room are dropped, and
// once the output flows again it is told how many.
TEST_F(CrowdsTest, AStalledLogHoldsNoRequest) {
  constexpr int kConnections = 60;
  constexpr int kPerConnection = 100;  // the most one connection is served
  constexpr std::size_t kAll = kConnections * kPerConnection;
  LogLines out;
  out.shut();
  server::Config c = config();
  c.tls = false;
  c.log = out.sink();
  start(c);
  std::string batch;
  for (int i = 0; i < kPerConnection; ++i) batch += kClockRequest;
  std::vector<std::unique_ptr<RawClient>> clients;
  for (int i = 0; i < kConnections; ++i) {
    clients.push_back(std::make_unique<RawClient>());
    ASSERT_TRUE(clients.back()->connectTcp(maker.port()));
    ASSERT_TRUE(clients.back()->send(batch));
  }
  std::size_t answered = 0;
  const auto deadline = Clock::now() + 60s;
  for (auto& client : clients) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    answered += static_cast<std::size_t>(RawClient::wholeAnswers(client->readAnswers(std::max(left, 1ms), kPerConnection).bytes));
  }
  out.open();
  EXPECT_EQ(answered, kAll);
  // Lines answered after the output flowed again may follow the notice.
  const std::string notice = "log lines dropped";
  std::size_t dropped = 0;
  std::size_t beforeNotice = 0;
  std::size_t written = 0;
  const bool told = out.waitFor([&](const std::vector<std::string>& lines, int) {
    dropped = written = beforeNotice = 0;
    for (const std::string& line : lines) {
      if (line.find(notice) == std::string::npos) {
        ++written;
        if (dropped == 0) ++beforeNotice;
      } else {
        dropped += std::stoul(line.substr(1));
      }
    }
    return written + dropped == kAll;
  });
  ASSERT_TRUE(told) << written << " lines written, " << dropped << " told dropped";
  EXPECT_GT(dropped, 0u);
  EXPECT_LE(beforeNotice, server::LogQueue::kRoom + 1) << "the queue holds no more than its room";
}

}  // namespace
}  // namespace tests
