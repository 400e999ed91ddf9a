#pragma once
// Raw clients against the server on both its ports, and the large package
// that clients which never read ask for.
#include <sys/ioctl.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "tests/server/raw_client.h"
#include "tests/server/server_fixture.h"

namespace tests {

using Clock = std::chrono::steady_clock;

inline const std::string kClockRequest = "GET /games/GetDate1.php?id=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr std::size_t kBigSize = 5'000'000;  // a large package
inline const std::string kBigPath = "/games/velmora/velmora5.bfart";
inline const std::string kBigRequest = "GET " + kBigPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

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
  bool open(RawClient& c, bool tls, RawClient::From from = {}) {
    return c.connect(portOf(tls), tls ? maker.caFile() : std::string(), from);
  }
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

  // Clients that ask for the large package and read nothing, once their
  // answers are under way: the first bytes wait in each socket.
  std::vector<std::unique_ptr<RawClient>> neverReading(bool tls, int n) {
    std::vector<std::unique_ptr<RawClient>> stuck;
    for (int i = 0; i < n; ++i) {
      stuck.push_back(std::make_unique<RawClient>());
      EXPECT_TRUE(open(*stuck.back(), tls, {otherLoopback(i), 4096}) && stuck.back()->send(kBigRequest)) << i;
    }
    for (const auto& c : stuck) EXPECT_TRUE(answerBegun(*c)) << "no answer began";
    return stuck;
  }

  // Waits (bounded) until the first bytes of an answer wait in `c`'s
  // socket, unread.
  static bool answerBegun(const RawClient& c) {
    return eventually([&] {
      int waiting = 0;
      return ::ioctl(c.fd(), FIONREAD, &waiting) != 0 || waiting > 0;
    });
  }

  void writeBig() { write(folder() / "velmora5.bfart", patternBytes(kBigSize, 5)); }

  // A 5 MB answer read whole on its own connection: its head, then exactly
  // its body, the bytes the file holds.
  static bool wholeBig(RawClient& c, const std::vector<std::uint8_t>& want) {
    const RawClient::Reply r = c.read(20s, 0);
    std::string got = r.bytes;
    for (;;) {
      const std::size_t end = got.find("\r\n\r\n");
      if (end != std::string::npos && got.size() >= end + 4 + want.size()) break;
      const RawClient::Reply more = c.read(20s, 64 * 1024);
      if (more.bytes.empty()) return false;
      got += more.bytes;
    }
    const std::size_t end = got.find("\r\n\r\n");
    if (RawClient::status(got) != 200) return false;
    return got.compare(end + 4, std::string::npos, reinterpret_cast<const char*>(want.data()), want.size()) == 0;
  }
};

}  // namespace tests
