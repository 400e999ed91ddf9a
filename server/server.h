#pragma once
// The maker's server: the clock, the folder of level packages and the
// promotional picture (paths in server/paths.h). The game runs one embedded
// on loopback; brackenfold-server runs the same thing for hosting.
//
// Answers (GET, HEAD alike):
//   kClockPath?id=...      200 text/plain, the clock in whole seconds as a bare
//                          decimal number, no-cache headers. "id" only defeats
//                          caches, so a missing or non-numeric id is answered
//                          the same way: refusing it would help no client.
//   kPackagesPath + velmora<N>.bfart, N in 1..31
//                          200 application/octet-stream with Content-Length,
//                          the file of that name in the package folder.
//   kPicturePath           200 image/png: Config::pictureFile, or ingame1.png
//                          in the package folder.
//   anything else          404, also a listed name whose file is missing, is
//                          not a regular file or resolves outside the folder.
//   other methods          405 with Connection: close; a body is never read.
//   while offline          503 with Connection: close, for every path.
//   a request with a body  answered, then the connection closes: the body
//                          is never taken for the next request.
//   conflicting framing    400 with Connection: close (Content-Length given
//                          twice, beside Transfer-Encoding or not as a
//                          number, a header name with whitespace or a
//                          control byte in it, or a value with a control
//                          byte other than HTAB: a bare CR, a NUL).
//   a control byte in the  400 with Connection: close (a NUL would end the
//   request target         path early); what follows is never answered.
//   what the HTTP library  its status (413 for a Content-Length too large,
//   refuses itself         505 for a version it does not speak), one answer,
//                          then the connection closes.
// Over TLS: 1.2 and 1.3 only, AEAD suites only, and sessions resume by
// tickets for 300 s under keys that change as often.
// File answers take a Range header of at most Limits::maxRanges ranges: 206
// with the parts that lie in the file (overlapping ones merged), 416 when none
// does or there are too many; a Range of another unit or broken syntax, or
// one with If-Range, is ignored (200).
//
// The control calls are for tests and the headless runner; any thread may use
// them while the server runs.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace server {

// Seconds since 1970. Called on the server's threads, so it must be safe to
// call from any thread (a game that feeds it virtual time reads an atomic).
using ClockSource = std::function<std::int64_t()>;
std::int64_t systemSeconds();

// What one client can hold of the server. Connections are served by an
// event loop on each of `workers` threads that never blocks on a client: a
// client that reads nothing, or sends its head a byte at a time, holds only
// its own connection and its memory. Each thread listens on a socket of its
// own on the port, and the kernel spreads new connections over them; a
// port that anyone else listens on already still fails the start.
struct Limits {
  // Request line and headers; past it 431 (414 for a line alone). Each
  // connection's memory is bounded from it, which is what bounds a head
  // that never ends.
  std::size_t maxHead = 16 * 1024;
  // From a connection's start (over TLS the handshake counts) or its last
  // answer to the end of the next head, else the connection is closed.
  std::chrono::milliseconds headTime{10'000};
  // A connection on which no byte moves either way this long is closed
  // while it owes a head: an idle one, a stalled head. Whole seconds.
  std::chrono::seconds idleTime{5};
  // An answer of which the client takes no byte this long is closed, as
  // nginx's send timeout. A byte the client acknowledges restarts it, so a
  // phone on a slow network keeps its download however long the kernel
  // holds the socket too full for the server to write. Whole seconds.
  std::chrono::seconds sendTime{60};
  std::size_t maxRanges = 4;  // more ranges in one request are refused (416)
  int workers = 16;
  int backlog = 1024;
  // With this many (less a sixteenth kept for newcomers), a new client
  // takes the place of the connection that has owed its head longest, an
  // idle one included; only while all are busy answering does it wait in
  // the backlog until one closes.
  // 0 = as many as the process may open: start raises its file limit to
  // the hard one, and keeps what its own threads and the files it serves
  // need; a file being answered is open once however many read it.
  std::size_t maxConnections = 0;
  // Near the cap (three quarters of it) the slowest go first: a head or an
  // idle connection gets only this long, an answer the client takes nothing
  // of this long is closed, and an address past its share of maxPerClient loses
  // its oldest idle connection to each new one. Players behind one NAT
  // share an address, so below that point an address is never limited.
  std::chrono::milliseconds pressedTime{1'000};
  std::size_t maxPerClient = 64;
  int maxRequestsPerConnection = 100;
};

struct Config {
  std::string bindAddress = "127.0.0.1";
  int port = 0;  // 0 = a free port
  // Also listen without TLS (0 = a free port): the level-selection screen
  // asks the clock over plain HTTP. Same routes, state and counters.
  std::optional<int> plainPort;
  // Folder of the level packages and the default picture; empty = serve none.
  std::string packageFolder;
  // Overrides ingame1.png in the package folder.
  std::string pictureFile;
  bool tls = true;
  // Both empty with tls = a self-signed certificate for bindAddress,
  // 127.0.0.1 and localhost, made at start; its PEM is caPem(), and also
  // the file caFile() while caFileForClients is set.
  std::string certFile;
  std::string keyFile;
  // Off for a server inside the game, whose client takes caPem() in memory:
  // no file is left behind when the game is killed.
  bool caFileForClients = true;
  ClockSource clock;  // empty = systemSeconds
  // One line per answered request ("PEER GET /path 200"), on a thread of
  // the log's own: a log that stalls loses lines (and says how many once it
  // takes lines again), never holds a request. The path is escaped, so no
  // request can write a line of its own.
  std::function<void(const std::string&)> log;
  // Called on the log's thread each time it has written all it was given:
  // `log` may buffer lines and write them out here.
  std::function<void()> logFlush;
  Limits limits;
};

// Pacing of file answers: `chunk` bytes, then `pause`, and so on.
struct Throttle {
  std::size_t chunk = 0;  // 0 = no throttle
  std::chrono::milliseconds pause{0};
};

class MakerServer {
 public:
  MakerServer();
  ~MakerServer();  // stops
  MakerServer(const MakerServer&) = delete;
  MakerServer& operator=(const MakerServer&) = delete;

  // Binds and starts serving; false (reason in lastError()) when the folder,
  // certificate or port is unusable. The ports are bound when it returns.
  bool start(Config config);
  // Idempotent. Removes a generated certificate file.
  void stop();
  bool running() const;
  const std::string& lastError() const;

  int port() const;
  // "https://127.0.0.1:PORT" (http:// without TLS); empty when not running.
  std::string baseUrl() const;
  int plainPort() const;  // 0 without the plain listener
  // The connections it takes at once (Limits::maxConnections, or what the
  // file limit allows); 0 when not running.
  std::size_t connectionCap() const;
  // Connections it holds now, less those it has cut: also a close the
  // client cannot see without reading, as of an answer nobody reads.
  std::size_t openConnections() const;
  std::string plainBaseUrl() const;
  // PEM the client should trust: the generated certificate, or certFile.
  // Empty without TLS, and for a generated one without caFileForClients.
  std::string caFile() const;
  // The generated certificate's PEM text; empty with certFile or without TLS.
  std::string caPem() const;

  // Clock. The answer is the source's time plus an offset: setClock makes it
  // answer `seconds` now and move on with the source from there; advanceClock
  // moves it on by `seconds` (may be negative). start() installs
  // Config::clock, so set the clock after start when a source is given.
  void setClock(std::int64_t seconds);
  void advanceClock(std::int64_t seconds);
  std::int64_t clockNow() const;

  // Offline refuses every request with 503 until online again.
  void setOnline(bool online);
  bool online() const;

  // Requests that arrived for a path the server serves (decoded, without
  // the query), refused ones included; any other path counts only in
  // totalHits, so strangers' paths cost no memory. Counters survive stop
  // and start.
  int hits(const std::string& path) const;
  int totalHits() const;
  void resetCounters();

  // Waits this long before each answer (0 = none).
  void setDelay(std::chrono::milliseconds delay);
  void setThrottle(Throttle throttle);
  // The next package answer claims the full length, sends half the bytes and
  // drops the connection. Cleared once used.
  void truncateNextPackage();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace server
