#include "server/server.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "server/certificate.h"
#include "server/listener.h"
#include "server/log_queue.h"
#include "server/paths.h"
#include "platform/core/log_text.h"
#include "server/request_text.h"
#include "server/sockets.h"
#include "server/ranges.h"

namespace server {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

std::int64_t systemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

namespace {

constexpr std::size_t kBlock = 64 * 1024;  // what a file answer reads at a time
constexpr std::size_t kLoggedPath = 200;   // longer paths are cut in the log
// Room in each connection's memory besides the head: parsed headers, the
// answer's head and MHD's own bookkeeping.
constexpr std::size_t kConnectionRoom = 16 * 1024;
constexpr int kSendBuffer = 256 * 1024;  // what one connection's socket may hold unsent
constexpr std::chrono::milliseconds kSweep{100};  // how often head deadlines are checked

std::uint64_t pieceLength(const BodyPiece& p) { return p.span.length > 0 ? p.span.length : p.text.size(); }

std::string urlHost(const std::string& bind) {
  if (bind.empty() || bind == "0.0.0.0") return "127.0.0.1";
  if (bind == "::") return "[::1]";
  if (bind.find(':') != std::string::npos) return "[" + bind + "]";
  return bind;
}

bool readWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

std::size_t unescape(void*, MHD_Connection*, char* s) { return decodePath(s); }

const sockaddr* peerAddress(MHD_Connection* c) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  return info ? info->client_addr : nullptr;
}

struct HeaderCount {
  int contentLength = 0;
  bool body = false;  // a length other than 0
  bool transferEncoding = false;
  bool badName = false;
  std::size_t bytes = 0;  // of the header lines, as "name: value\r\n"
};

MHD_Result countHeader(void* cls, MHD_ValueKind, const char* key, const char* value) {
  auto& n = *static_cast<HeaderCount*>(cls);
  const std::string_view name = key ? key : "";
  n.bytes += name.size() + (value ? std::strlen(value) : 0) + 4;
  if (badHeaderName(name)) {
    n.badName = true;
  } else if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
    ++n.contentLength;
    // MHD itself refuses a length that is not a number.
    const std::string_view v = value ? value : "";
    if (v.find_first_not_of('0') != std::string_view::npos) n.body = true;
  } else if (strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) {
    n.transferEncoding = true;
  }
  return MHD_YES;
}

}  // namespace

struct MakerServer::Impl {
  struct Port;

  // One connection, for its head deadline and its request count.
  struct Conn {
    int fd = -1;
    std::string address;               // the peer's address bytes, without the port
    SteadyClock::time_point waiting;   // since when it owes us a head
    std::atomic<SteadyClock::rep> moved{0};  // an answer's last block taken, as steady ticks
    bool answering = false;
    bool cut = false;
    int served = 0;
    void* tls = nullptr;  // the GnuTLS session
  };

  // One request, from its head to its answer's end.
  struct Request {
    Port* port = nullptr;
    bool resumed = false;  // past the delay
  };

  // A file answer's body.
  struct Body {
    Impl* im = nullptr;
    MHD_Connection* connection = nullptr;
    int fd = -1;
    std::vector<BodyPiece> pieces;
    Throttle pace;
    std::uint64_t nextPause = 0;
    std::optional<std::uint64_t> cut;
    ~Body() {
      if (fd >= 0) ::close(fd);
    }
  };

  struct Port {
    Impl* im = nullptr;
    MHD_Daemon* daemon = nullptr;
    int listenFd = -1;
    int port = 0;
    std::string tag;  // in log lines
    std::string certPem, keyPem;
  };

  // Control state; kept across stop and start.
  mutable std::mutex mutex;
  ClockSource clock = systemSeconds;
  std::int64_t clockOffset = 0;
  std::atomic<bool> online{true};
  std::map<std::string, int> hits;  // served paths only: at most 33 keys
  int totalHits = 0;
  std::chrono::milliseconds delay{0};
  Throttle throttle;
  bool truncateNext = false;

  // Suspended connections (a delay, a throttle's pause) and when they go on.
  // Never locked inside a callback MHD may run under its own locks.
  std::mutex timerMutex;
  std::condition_variable timerWake;
  std::multimap<SteadyClock::time_point, MHD_Connection*> resumes;
  bool stopping = false;
  std::thread timer;

  // Live connections, for the head deadline; locked in MHD's callbacks only
  // around our own data.
  std::mutex connMutex;
  std::set<Conn*> conns;
  std::map<std::string, std::size_t> perAddress;  // live connections by address
  std::size_t cap = 0;                            // connections at once

  bool nearFull() const { return conns.size() * 4 >= cap * 3; }

  void cut(Conn& c, const char* why) {
    c.cut = true;
    ::shutdown(c.fd, SHUT_RDWR);
    log(std::string("(") + why + ") closed");
  }

  // Run state; written only while no port runs.
  Config config;
  fs::path root;     // canonical package folder, empty = none
  fs::path picture;  // canonical configured picture, empty = default
  Port main;
  Port plain;
  std::string caFile;
  std::string caPem;
  bool generatedCa = false;
  std::string error;
  bool running = false;
  std::unique_ptr<LogQueue> logQueue;  // while running, with Config::log

  void log(std::string line) {
    if (logQueue) logQueue->push(std::move(line));
  }

  std::int64_t now() const {
    const std::int64_t base = clock();
    std::lock_guard lock(mutex);
    return base + clockOffset;
  }

  // --- suspending and resuming --------------------------------------------

  // Suspends `c` for `d`; false (not suspended) once stopping.
  bool suspendFor(MHD_Connection* c, std::chrono::milliseconds d) {
    std::lock_guard lock(timerMutex);
    if (stopping) return false;
    MHD_suspend_connection(c);
    resumes.emplace(SteadyClock::now() + d, c);
    timerWake.notify_one();
    return true;
  }

  bool isStopping() {
    std::lock_guard lock(timerMutex);
    return stopping;
  }

  // Resumes what is due and closes connections past their head deadline.
  void runTimer() {
    std::unique_lock lock(timerMutex);
    auto nextSweep = SteadyClock::now();
    while (!stopping) {
      const auto now = SteadyClock::now();
      while (!resumes.empty() && resumes.begin()->first <= now) {
        MHD_resume_connection(resumes.begin()->second);
        resumes.erase(resumes.begin());
      }
      if (now >= nextSweep) {
        cutLateHeads(now);
        nextSweep = now + kSweep;
      }
      auto wakeAt = nextSweep;
      if (!resumes.empty()) wakeAt = std::min(wakeAt, resumes.begin()->first);
      timerWake.wait_until(lock, wakeAt);
    }
    for (auto& [at, c] : resumes) MHD_resume_connection(c);
    resumes.clear();
  }

  // MHD's timeout restarts with every byte, so a head sent a byte at a time
  // would never end: past its deadline the socket is shut, which MHD sees
  // as the client gone. The descriptor is still MHD's: a connection leaves
  // `conns` (under the lock) before MHD closes it.
  // Near the cap the deadlines shorten, so the slowest go first.
  void cutLateHeads(SteadyClock::time_point now) {
    std::lock_guard lock(connMutex);
    const bool pressed = nearFull();
    const Limits& l = config.limits;
    const auto headTime = pressed ? std::min<SteadyClock::duration>(l.headTime, l.pressedTime) : l.headTime;
    for (Conn* c : conns) {
      if (c->cut) continue;
      if (!c->answering) {
        if (c->waiting + headTime <= now) cut(*c, pressed ? "a head or an idle connection near the cap" : "a head took too long");
      } else if (pressed && c->moved.load() != 0 && SteadyClock::time_point(SteadyClock::duration(c->moved.load())) + l.pressedTime <= now) {
        cut(*c, "an answer nobody reads near the cap");
      }
    }
  }

  // Near the cap an address past its share gives up its oldest idle
  // connection for the new one, which is never refused.
  void shedForNewcomer(const Conn& newcomer) {
    if (!nearFull() || perAddress[newcomer.address] <= config.limits.maxPerClient) return;
    Conn* oldest = nullptr;
    for (Conn* c : conns) {
      if (c == &newcomer || c->cut || c->answering || c->address != newcomer.address) continue;
      if (!oldest || c->waiting < oldest->waiting) oldest = c;
    }
    if (oldest) cut(*oldest, "an address past its share near the cap");
  }

  static void onConnection(void* cls, MHD_Connection* c, void** socketContext, MHD_ConnectionNotificationCode code) {
    auto& im = *static_cast<Impl*>(cls);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
      // MHD keeps the pointer; the closing notice takes it back.
      Conn* conn = std::make_unique<Conn>().release();
      const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
      conn->fd = info ? info->connect_fd : -1;
      // MHD sets it only as a body goes out: over TLS the answer's head,
      // sent after the session ticket, would wait for the client's ACK.
      const int yes = 1;
      if (conn->fd >= 0) ::setsockopt(conn->fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      // Left to grow, each answer nobody reads would queue megabytes in the
      // kernel; a thousand of them use up the system's TCP memory, and the
      // kernel then resets other connections, normal fetches among them.
      if (conn->fd >= 0) ::setsockopt(conn->fd, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
      const MHD_ConnectionInfo* tls = MHD_get_connection_info(c, MHD_CONNECTION_INFO_GNUTLS_SESSION);
      if (tls && tls->tls_session && conn->fd >= 0) {
        conn->tls = tls->tls_session;
        ackFinishedAtOnce(conn->tls, conn->fd);
      }
      conn->waiting = SteadyClock::now();
      conn->address = addressBytes(peerAddress(c));
      *socketContext = conn;
      std::lock_guard lock(im.connMutex);
      if (conn->fd >= 0) {
        im.conns.insert(conn);
        ++im.perAddress[conn->address];
        im.shedForNewcomer(*conn);
      }
    } else if (auto* conn = static_cast<Conn*>(*socketContext)) {
      {
        std::lock_guard lock(im.connMutex);
        if (conn->tls) forgetSession(conn->tls);
        if (im.conns.erase(conn) > 0) {
          const auto it = im.perAddress.find(conn->address);
          if (it != im.perAddress.end() && --it->second == 0) im.perAddress.erase(it);
        }
      }
      std::unique_ptr<Conn>{conn}.reset();
      *socketContext = nullptr;
    }
  }

  static Conn* connOf(MHD_Connection* c) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<Conn*>(info->socket_context) : nullptr;
  }

  static void onCompleted(void* cls, MHD_Connection* c, void** reqCls, MHD_RequestTerminationCode) {
    auto& im = *static_cast<Impl*>(cls);
    std::unique_ptr<Request>{static_cast<Request*>(*reqCls)}.reset();
    *reqCls = nullptr;
    if (Conn* conn = connOf(c)) {
      std::lock_guard lock(im.connMutex);
      conn->answering = false;
      conn->waiting = SteadyClock::now();
      conn->moved = 0;
    }
  }

  static void onMhdLog(void* cls, const char* format, va_list args) {
    auto& im = *static_cast<Impl*>(cls);
    std::array<char, 512> text;
    std::vsnprintf(text.data(), text.size(), format, args);
    if (!im.logQueue) return;
    std::string line = text.data();
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
    im.log(std::string("(").append(platform::safeLogText(line, kLoggedPath)) + ")");
  }

  // --- answers --------------------------------------------------------------

  struct Answer {
    unsigned status = 200;
    MHD_Response* response = nullptr;
    bool close = false;
  };

  static Answer text(unsigned status, const std::string& body) {
    Answer a;
    a.status = status;
    a.response = MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(a.response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain");
    return a;
  }

  MHD_Result send(MHD_Connection* c, Request& req, const char* method, const char* url, Answer a) {
    if (!a.response) return MHD_NO;
    Conn* conn = connOf(c);
    if (conn && ++conn->served >= config.limits.maxRequestsPerConnection) a.close = true;
    if (a.close) MHD_add_response_header(a.response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result r = MHD_queue_response(c, a.status, a.response);
    MHD_destroy_response(a.response);
    if (logQueue) {
      log(peerText(peerAddress(c)) + " " + req.port->tag + platform::safeLogText(method, 16) + " " +
          platform::safeLogText(url, kLoggedPath) + " " + std::to_string(a.status));
    }
    return r;
  }

  // MHD calls this at a request's head, then again once the request is in
  // whole. An answer at the head makes MHD drop what is left and close, so
  // refusals go out then and a fetch at the second call.
  static MHD_Result onRequest(void* cls, MHD_Connection* c, const char* url, const char* method, const char*,
                              const char*, std::size_t* uploadSize, void** reqCls) {
    auto& port = *static_cast<Port*>(cls);
    Impl& im = *port.im;
    auto* req = static_cast<Request*>(*reqCls);
    const std::string_view path = url;
    if (!req) {
      req = std::make_unique<Request>().release();  // taken back when the request completes
      req->port = &port;
      *reqCls = req;
      if (Conn* conn = connOf(c)) {
        std::lock_guard lock(im.connMutex);
        conn->answering = true;
        conn->moved = SteadyClock::now().time_since_epoch().count();
      }
      {
        std::lock_guard lock(im.mutex);
        if (path == kClockPath || path == kPicturePath || packageLevelOfPath(path)) ++im.hits[std::string(path)];
        ++im.totalHits;
      }
      HeaderCount h;
      MHD_get_connection_values(c, MHD_HEADER_KIND, &countHeader, &h);
      if (std::optional<Answer> a = im.refusal(c, method, h)) return im.send(c, *req, method, url, *a);
      if (h.transferEncoding || h.body) {
        // The body is never read: it must not pass for the next request.
        Answer a = im.route(c, path, method);
        a.close = true;
        return im.send(c, *req, method, url, a);
      }
      return MHD_YES;
    }
    if (*uploadSize > 0) {
      *uploadSize = 0;  // not reached: a request with a body is answered at its head
      return MHD_YES;
    }
    if (!req->resumed) {
      req->resumed = true;
      std::chrono::milliseconds wait;
      {
        std::lock_guard lock(im.mutex);
        wait = im.delay;
      }
      if (wait.count() > 0 && im.suspendFor(c, wait)) return MHD_YES;
    }
    if (im.isStopping()) return im.send(c, *req, method, url, text(503, "stopping"));
    return im.send(c, *req, method, url, im.route(c, path, method));
  }

  // What the head alone decides; nothing for a fetch.
  std::optional<Answer> refusal(MHD_Connection* c, std::string_view method, const HeaderCount& h) {
    const MHD_ConnectionInfo* size = MHD_get_connection_info(c, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    if (size && size->header_size > config.limits.maxHead) {
      // What the header lines do not account for is the request line.
      const bool lineAlone = size->header_size - std::min(h.bytes, size->header_size) > config.limits.maxHead;
      Answer a = lineAlone ? text(MHD_HTTP_URI_TOO_LONG, "request line too long")
                           : text(MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "request head too large");
      a.close = true;
      return a;
    }
    if (h.badName) {
      Answer a = text(MHD_HTTP_BAD_REQUEST, "malformed header name");
      a.close = true;
      return a;
    }
    // Two framings disagree on where this request ends, and so on where the
    // next begins: nothing after it can be trusted.
    if (h.contentLength > 1 || (h.contentLength > 0 && h.transferEncoding)) {
      Answer a = text(MHD_HTTP_BAD_REQUEST, "conflicting framing");
      a.close = true;
      return a;
    }
    if (!online.load()) {
      Answer a = text(MHD_HTTP_SERVICE_UNAVAILABLE, "offline");
      a.close = true;
      return a;
    }
    if (method != MHD_HTTP_METHOD_GET && method != MHD_HTTP_METHOD_HEAD) {
      Answer a = text(MHD_HTTP_METHOD_NOT_ALLOWED, "method not allowed");
      MHD_add_response_header(a.response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
      a.close = true;
      return a;
    }
    return std::nullopt;
  }

  Answer route(MHD_Connection* c, std::string_view path, std::string_view method) {
    if (path == kClockPath) return answerClock();
    if (packageLevelOfPath(path)) {
      if (!root.empty()) {
        const bool truncate = method == MHD_HTTP_METHOD_GET && takeTruncate();
        Answer a = serveFile(c, folderFile(std::string(path.substr(kPackagesPath.size()))), truncate);
        if (a.response) return a;
        if (truncate) restoreTruncate();
      }
      return text(MHD_HTTP_NOT_FOUND, "not found");
    }
    if (path == kPicturePath) {
      const fs::path file = picture.empty() ? folderFile(std::string(kPictureFileName)) : picture;
      Answer a = serveFile(c, file, false);
      if (a.response) return a;
    }
    return text(MHD_HTTP_NOT_FOUND, "not found");
  }

  Answer answerClock() {
    Answer a = text(MHD_HTTP_OK, std::to_string(now()));
    MHD_add_response_header(a.response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-cache, no-store, must-revalidate");
    MHD_add_response_header(a.response, MHD_HTTP_HEADER_PRAGMA, "no-cache");
    MHD_add_response_header(a.response, MHD_HTTP_HEADER_EXPIRES, "0");
    return a;
  }

  bool takeTruncate() {
    std::lock_guard lock(mutex);
    return std::exchange(truncateNext, false);
  }
  void restoreTruncate() {
    std::lock_guard lock(mutex);
    truncateNext = true;
  }

  // The name is already one of the allowed ones; this still refuses a link
  // that leads out of the folder. Empty when there is no such file here.
  fs::path folderFile(const std::string& name) const {
    if (root.empty()) return {};
    std::error_code ec;
    fs::path real = fs::canonical(root / name, ec);
    if (ec || real.parent_path() != root) return {};
    return real;
  }

  // No response when there is no such file.
  Answer serveFile(MHD_Connection* c, const fs::path& file, bool truncate) {
    if (file.empty()) return {};
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return {};
    auto body = std::make_unique<Body>();
    body->fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (body->fd < 0) return {};
    struct stat st {};
    if (::fstat(body->fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    const auto size = static_cast<std::uint64_t>(st.st_size);

    const std::string type = contentTypeOf(file);
    // If-Range names a version this server never gave out: send it whole.
    const char* ifRange = MHD_lookup_connection_value(c, MHD_HEADER_KIND, MHD_HTTP_HEADER_IF_RANGE);
    const char* range = MHD_lookup_connection_value(c, MHD_HEADER_KIND, MHD_HTTP_HEADER_RANGE);
    const RangePlan plan = ifRange ? RangePlan{} : planRanges(range ? range : "", size, config.limits.maxRanges);
    if (plan.kind == RangePlan::Kind::Unsatisfiable) {
      Answer a = text(MHD_HTTP_RANGE_NOT_SATISFIABLE, "range not satisfiable");
      MHD_add_response_header(a.response, MHD_HTTP_HEADER_CONTENT_RANGE, ("bytes */" + std::to_string(size)).c_str());
      return a;
    }
    RangedBody ranged;
    Answer a;
    if (plan.kind == RangePlan::Kind::Parts) {
      ranged = rangedBody(plan.parts, size, type, randomBoundary());
      a.status = MHD_HTTP_PARTIAL_CONTENT;
    } else {
      ranged.pieces = {BodyPiece{{}, ByteSpan{0, size}}};
      ranged.length = size;
      ranged.contentType = type;
    }
    {
      std::lock_guard lock(mutex);
      body->pace = throttle;
    }
    if (truncate) body->cut = ranged.length / 2;
    body->nextPause = body->pace.chunk;
    body->pieces = std::move(ranged.pieces);
    body->im = this;
    body->connection = c;
    a.response = MHD_create_response_from_callback(ranged.length, kBlock, &Impl::readBody, body.get(),
                                                   [](void* b) { std::unique_ptr<Body>{static_cast<Body*>(b)}.reset(); });
    if (!a.response) return {};
    body.release();
    MHD_add_response_header(a.response, MHD_HTTP_HEADER_CONTENT_TYPE, ranged.contentType.c_str());
    if (!ranged.contentRange.empty()) {
      MHD_add_response_header(a.response, MHD_HTTP_HEADER_CONTENT_RANGE, ranged.contentRange.c_str());
    }
    return a;
  }

  static ssize_t readBody(void* cls, std::uint64_t offset, char* buf, std::size_t max) {
    Body& b = *static_cast<Body*>(cls);
    if (b.im->isStopping()) return MHD_CONTENT_READER_END_WITH_ERROR;
    if (Conn* conn = connOf(b.connection)) conn->moved = SteadyClock::now().time_since_epoch().count();
    if (b.cut && offset >= *b.cut) return MHD_CONTENT_READER_END_WITH_ERROR;  // short of the length
    std::uint64_t n = max;
    if (b.pace.chunk > 0) {
      if (offset >= b.nextPause) {
        b.nextPause = offset + b.pace.chunk;
        if (!b.im->suspendFor(b.connection, b.pace.pause)) return MHD_CONTENT_READER_END_WITH_ERROR;
        return 0;  // asked again once resumed
      }
      n = std::min<std::uint64_t>(n, b.nextPause - offset);
    }
    if (b.cut) n = std::min<std::uint64_t>(n, *b.cut - offset);
    std::uint64_t start = 0;
    std::size_t filled = 0;
    for (const BodyPiece& p : b.pieces) {
      const std::uint64_t len = pieceLength(p);
      if (offset + filled >= start + len) {
        start += len;
        continue;
      }
      if (filled == n) break;
      const std::uint64_t into = offset + filled - start;
      const auto take = static_cast<std::size_t>(std::min<std::uint64_t>(n - filled, len - into));
      if (p.span.length == 0) {
        std::memcpy(buf + filled, p.text.data() + into, take);
      } else {
        const ssize_t got = ::pread(b.fd, buf + filled, take, static_cast<off_t>(p.span.first + into));
        if (got != static_cast<ssize_t>(take)) return MHD_CONTENT_READER_END_WITH_ERROR;  // the file shrank
      }
      filled += take;
      start += len;
    }
    if (filled == 0) return MHD_CONTENT_READER_END_WITH_ERROR;
    return static_cast<ssize_t>(filled);
  }

  // --- ports ----------------------------------------------------------------

  bool open(Port& p, bool tls, const SelfSigned* own, const std::string& tag, int wanted) {
    p.im = this;
    p.tag = tag;
    if (tls) {
      if (own) {
        p.certPem = certificatePem(own->cert.get());
        p.keyPem = privateKeyPem(own->key.get());
      } else if (!readWhole(config.certFile, p.certPem) || !readWhole(config.keyFile, p.keyPem)) {
        error = "cannot read the certificate or its key";
        return false;
      }
      if (p.certPem.empty() || p.keyPem.empty()) {
        error = "TLS set-up failed (certificate or key unusable)";
        return false;
      }
    }
    const Limits& limits = config.limits;
    p.listenFd = openListener(config.bindAddress, wanted, limits.backlog, p.port, error);
    if (p.listenFd < 0) return false;

    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
    if (tls) flags |= MHD_USE_TLS;
    const auto idle = static_cast<unsigned>(std::max<std::int64_t>(1, limits.idleTime.count()));
    std::vector<MHD_OptionItem> options = {
        {MHD_OPTION_LISTEN_SOCKET, p.listenFd, nullptr},
        {MHD_OPTION_THREAD_POOL_SIZE, std::max(1, limits.workers), nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, static_cast<intptr_t>(config.plainPort ? std::max<std::size_t>(1, cap / 2) : cap), nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, idle, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(limits.maxHead + kConnectionRoom), nullptr},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Impl::onConnection), this},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Impl::onCompleted), this},
        {MHD_OPTION_UNESCAPE_CALLBACK, reinterpret_cast<intptr_t>(&unescape), nullptr},
        {MHD_OPTION_SIGPIPE_HANDLED_BY_APP, 1, nullptr},
    };
    if (tls) {
      options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char*>(p.certPem.c_str())});
      options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char*>(p.keyPem.c_str())});
    }
    options.push_back({MHD_OPTION_END, 0, nullptr});
    p.daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &Impl::onRequest, &p, MHD_OPTION_EXTERNAL_LOGGER,
                                &Impl::onMhdLog, this, MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
    p.listenFd = -1;  // MHD's from here on: it closes it when it stops, or fails to start
    if (!p.daemon) {
      error = tls ? "TLS set-up failed (certificate or key unusable)" : "server set-up failed";
      return false;
    }
    return true;
  }

  static void halt(Port& p) {
    if (p.daemon) MHD_stop_daemon(p.daemon);
    p.daemon = nullptr;
    if (p.listenFd >= 0) ::close(p.listenFd);  // never handed to MHD
    p.listenFd = -1;
    p.port = 0;
    p.certPem.clear();
    p.keyPem.clear();
  }

  void dropCa() {
    if (generatedCa && !caFile.empty()) {
      std::error_code ec;
      fs::remove(caFile, ec);
    }
    caFile.clear();
    caPem.clear();
    generatedCa = false;
  }

  bool prepareFiles() {
    root.clear();
    picture.clear();
    std::error_code ec;
    if (!config.packageFolder.empty()) {
      root = fs::canonical(config.packageFolder, ec);
      if (ec || !fs::is_directory(root, ec)) {
        error = "package folder " + config.packageFolder + " is not a folder";
        root.clear();
        return false;
      }
    }
    if (!config.pictureFile.empty()) {
      picture = fs::canonical(config.pictureFile, ec);
      if (ec || !fs::is_regular_file(picture, ec)) {
        error = "picture " + config.pictureFile + " is not a file";
        picture.clear();
        return false;
      }
    }
    return true;
  }

  bool startAll() {
    if (!prepareFiles()) return false;
    std::optional<SelfSigned> own;
    if (config.tls) {
      if (config.certFile.empty() != config.keyFile.empty()) {
        error = "a certificate needs its key and a key its certificate";
        return false;
      }
      if (config.certFile.empty()) {
        std::vector<std::string> hosts{"127.0.0.1", "localhost"};
        const std::string& b = config.bindAddress;
        if (!b.empty() && b != "0.0.0.0" && b != "::" && std::find(hosts.begin(), hosts.end(), b) == hosts.end()) {
          hosts.insert(hosts.begin(), b);
        }
        own = makeSelfSigned(hosts, 30, error);
        if (!own) return false;
        caPem = certificatePem(own->cert.get());
        if (caPem.empty()) {
          error = "cannot write the certificate as PEM";
          return false;
        }
        if (config.caFileForClients) {
          caFile = writeCertificatePem(own->cert.get(), error);
          if (caFile.empty()) return false;
          generatedCa = true;
        }
      } else {
        caFile = config.certFile;
      }
    }
    if (config.log) logQueue = std::make_unique<LogQueue>(config.log);
    cap = connectionsThatFit(config.limits.maxConnections);
    {
      std::lock_guard lock(timerMutex);
      stopping = false;
    }
    timer = std::thread([this] { runTimer(); });
    if (!open(main, config.tls, own ? &*own : nullptr, "", config.port)) return false;
    if (config.plainPort && !open(plain, false, nullptr, "(plain) ", *config.plainPort)) return false;
    return true;
  }

  void haltAll() {
    {
      std::lock_guard lock(timerMutex);
      stopping = true;
    }
    timerWake.notify_all();
    // Every suspended connection is resumed before its daemon stops.
    if (timer.joinable()) timer.join();
    halt(main);
    halt(plain);
    logQueue.reset();  // after the daemons, whose last lines it still writes
  }
};

MakerServer::MakerServer() : impl_(std::make_unique<Impl>()) {}

MakerServer::~MakerServer() { stop(); }

bool MakerServer::start(Config config) {
  Impl& im = *impl_;
  if (im.running) {
    im.error = "already running";
    return false;
  }
  ignoreSigpipe();
  im.error.clear();
  im.config = std::move(config);
  if (im.config.clock) im.clock = im.config.clock;
  if (!im.startAll()) {
    im.haltAll();
    im.dropCa();
    return false;
  }
  im.running = true;
  return true;
}

void MakerServer::stop() {
  Impl& im = *impl_;
  if (!im.running) return;
  im.haltAll();
  im.dropCa();
  im.running = false;
}

bool MakerServer::running() const { return impl_->running; }
const std::string& MakerServer::lastError() const { return impl_->error; }
int MakerServer::port() const { return impl_->main.port; }
int MakerServer::plainPort() const { return impl_->plain.port; }
std::size_t MakerServer::connectionCap() const { return impl_->running ? impl_->cap : 0; }

std::string MakerServer::baseUrl() const {
  if (!impl_->running) return {};
  return std::string(impl_->config.tls ? "https://" : "http://") + urlHost(impl_->config.bindAddress) + ":" +
         std::to_string(impl_->main.port);
}

std::string MakerServer::plainBaseUrl() const {
  if (!impl_->running || impl_->plain.port == 0) return {};
  return "http://" + urlHost(impl_->config.bindAddress) + ":" + std::to_string(impl_->plain.port);
}

std::string MakerServer::caFile() const { return impl_->caFile; }
std::string MakerServer::caPem() const { return impl_->caPem; }

void MakerServer::setClock(std::int64_t seconds) {
  const std::int64_t base = impl_->clock();
  std::lock_guard lock(impl_->mutex);
  impl_->clockOffset = seconds - base;
}

void MakerServer::advanceClock(std::int64_t seconds) {
  std::lock_guard lock(impl_->mutex);
  impl_->clockOffset += seconds;
}

std::int64_t MakerServer::clockNow() const { return impl_->now(); }

void MakerServer::setOnline(bool online) { impl_->online.store(online); }
bool MakerServer::online() const { return impl_->online.load(); }

int MakerServer::hits(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->hits.find(path);
  return it == impl_->hits.end() ? 0 : it->second;
}

int MakerServer::totalHits() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->totalHits;
}

void MakerServer::resetCounters() {
  std::lock_guard lock(impl_->mutex);
  impl_->hits.clear();
  impl_->totalHits = 0;
}

void MakerServer::setDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(impl_->mutex);
  impl_->delay = delay;
}

void MakerServer::setThrottle(Throttle throttle) {
  std::lock_guard lock(impl_->mutex);
  impl_->throttle = throttle;
}

void MakerServer::truncateNextPackage() {
  std::lock_guard lock(impl_->mutex);
  impl_->truncateNext = true;
}

}  // namespace server
