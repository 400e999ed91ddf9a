#include "server/connections.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t kReadPiece = 16 * 1024;
constexpr int kAcceptsPerWake = 64;
// How long accepting rests when the process is out of descriptors and no
// waiting client can make room.
constexpr milliseconds kAcceptRest{100};

enum class State { Handshake, Waiting, Working };

struct Conn {
  int fd = -1;
  SSL* ssl = nullptr;
  bool sslClean = true;  // no fatal TLS error: a close_notify may be sent
  std::string peer;
  int peerPort = 0;
  std::string in;  // received, not yet consumed from `pos` on
  std::size_t pos = 0;
  State state = State::Waiting;
  bool started = false;  // a byte of the current request has arrived
  bool ended = false;    // the client sends no more; what it sent is still answered
  Clock::time_point deadline;
  std::uint32_t events = 0;  // what epoll waits for; 0 = not registered
  int served = 0;
  bool keep = false;  // the worker's verdict: wait for another request

  Conn() = default;
  Conn(const Conn&) = delete;
  Conn& operator=(const Conn&) = delete;
  ~Conn() {
    if (ssl) {
      if (sslClean && state != State::Handshake) SSL_shutdown(ssl);  // one try: the socket never blocks
      SSL_free(ssl);
    }
    if (fd >= 0) ::close(fd);
  }

  std::string_view pending() const { return std::string_view(in).substr(pos); }
  void compact() {
    in.erase(0, pos);
    pos = 0;
    if (in.capacity() > 2 * kReadPiece && in.size() < kReadPiece) in.shrink_to_fit();
  }
};

// Waits for `events` on `fd` until the sooner of `stall` from now and
// `deadline`. False when the time ran out.
bool waitFor(int fd, short events, milliseconds stall, Clock::time_point deadline) {
  for (;;) {
    const auto now = Clock::now();
    if (now >= deadline) return false;
    const auto left = std::chrono::ceil<milliseconds>(deadline - now);
    const int ms = static_cast<int>(std::min(stall, left).count());
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, std::max(ms, 1));
    if (r > 0) return true;  // hang-ups too: the next read or write reports them
    if (r == 0) return false;
    if (errno != EINTR) return false;
  }
}

int clampInt(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT_MAX)); }

// The stream a worker answers one request on: the buffered head first, then
// the socket, each wait bounded by the stall time and the answer's deadline.
class ConnStream final : public httplib::Stream {
 public:
  ConnStream(Conn& c, milliseconds stall, Clock::time_point deadline) : c_(c), stall_(stall), deadline_(deadline) {}

  bool is_readable() const override {
    return !c_.pending().empty() || (c_.ssl && SSL_pending(c_.ssl) > 0) || wait(POLLIN);
  }
  bool is_writable() const override { return wait(POLLOUT); }

  ssize_t read(char* ptr, size_t size) override {
    if (size == 0) return 0;
    if (const std::string_view p = c_.pending(); !p.empty()) {
      const std::size_t n = std::min(size, p.size());
      std::memcpy(ptr, p.data(), n);
      c_.pos += n;
      return static_cast<ssize_t>(n);
    }
    for (;;) {
      if (c_.ssl) {
        const int r = SSL_read(c_.ssl, ptr, clampInt(size));
        if (r > 0) return r;
        const int e = SSL_get_error(c_.ssl, r);
        if (e == SSL_ERROR_ZERO_RETURN) return 0;
        if (!retryTls(e)) return -1;
        continue;
      }
      const ssize_t r = ::recv(c_.fd, ptr, size, 0);
      if (r >= 0) return r;
      if (errno == EINTR) continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !wait(POLLIN)) return -1;
    }
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (size == 0) return 0;
    for (;;) {
      if (c_.ssl) {
        // A retry after WANT_* repeats the same arguments, as TLS requires.
        const int r = SSL_write(c_.ssl, ptr, clampInt(size));
        if (r > 0) return r;
        if (!retryTls(SSL_get_error(c_.ssl, r))) return -1;
        continue;
      }
      const ssize_t r = ::send(c_.fd, ptr, size, MSG_NOSIGNAL);
      if (r >= 0) return r;
      if (errno == EINTR) continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !wait(POLLOUT)) return -1;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = c_.peer;
    port = c_.peerPort;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    ip.clear();
    port = 0;
    if (::getsockname(c_.fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) return;
    char host[NI_MAXHOST];
    char serv[NI_MAXSERV];
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&a), len, host, sizeof host, serv, sizeof serv,
                      NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
      ip = host;
      port = std::atoi(serv);
    }
  }
  socket_t socket() const override { return c_.fd; }

 private:
  bool wait(short events) const { return waitFor(c_.fd, events, stall_, deadline_); }
  bool retryTls(int error) {
    if (error == SSL_ERROR_WANT_READ) return wait(POLLIN);
    if (error == SSL_ERROR_WANT_WRITE) return wait(POLLOUT);
    c_.sslClean = false;
    return false;
  }

  Conn& c_;
  milliseconds stall_;
  Clock::time_point deadline_;
};

const char* reason(int status) {
  switch (status) {
    case 408: return "Request Timeout";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    default: return "Bad Request";
  }
}

// Where the head ends (just past its blank line) in `p`, or npos.
std::size_t headEnd(std::string_view p) {
  if (p.starts_with("\r\n")) return 2;
  const std::size_t at = p.find("\n\r\n");
  return at == std::string_view::npos ? at : at + 3;
}

void peerOf(const sockaddr_storage& a, socklen_t len, Conn& c) {
  char host[NI_MAXHOST];
  char serv[NI_MAXSERV];
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&a), len, host, sizeof host, serv, sizeof serv,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    c.peer = host;
    c.peerPort = std::atoi(serv);
  }
}

}  // namespace

struct Connections::Impl {
  Limits limits;
  SSL_CTX* tls = nullptr;
  Answer answer;
  Refused refused;

  int listenFd = -1;
  int port = 0;
  int epollFd = -1;
  int wakeFd = -1;
  bool listening = false;  // the listening socket is registered with epoll
  Clock::time_point acceptRestUntil{};

  std::thread reader;
  std::vector<std::thread> workers;
  std::atomic<bool> quit{false};
  // The reading thread's alone while it runs (a working connection stays
  // here too; its worker only touches the Conn itself).
  std::unordered_map<int, std::unique_ptr<Conn>> conns;

  // Hand-offs between the reading thread and the workers.
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Conn*> jobs;
  std::vector<Conn*> done;
  bool stopping = false;

  ~Impl() { closeAll(); }

  void closeAll() {
    conns.clear();
    for (int* fd : {&listenFd, &epollFd, &wakeFd}) {
      if (*fd >= 0) ::close(*fd);
      *fd = -1;
    }
  }

  // --- the reading thread -------------------------------------------------

  void watch(Conn& c, std::uint32_t events) {
    if (c.events == events) return;
    epoll_event ev{};
    ev.events = events;
    ev.data.fd = c.fd;
    const int op = c.events == 0 ? EPOLL_CTL_ADD : (events == 0 ? EPOLL_CTL_DEL : EPOLL_CTL_MOD);
    ::epoll_ctl(epollFd, op, c.fd, &ev);
    c.events = events;
  }

  void watchListener(bool on) {
    if (on == listening) return;
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = listenFd;
    ::epoll_ctl(epollFd, on ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, listenFd, &ev);
    listening = on;
  }

  void drop(Conn& c) { conns.erase(c.fd); }

  // Answers what the head alone decides, then closes. One try, never waiting:
  // a client that does not take it loses it.
  void refuse(Conn& c, int status, std::string_view why) {
    const std::string text = std::to_string(status) + " " + reason(status);
    const std::string reply = "HTTP/1.1 " + text + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                              std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
    if (c.ssl) {
      if (SSL_write(c.ssl, reply.data(), clampInt(reply.size())) <= 0) c.sslClean = false;
    } else {
      [[maybe_unused]] const ssize_t sent = ::send(c.fd, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    if (refused) refused(c.peer, why, status);
    drop(c);
  }

  void acceptAll() {
    for (int i = 0; i < kAcceptsPerWake; ++i) {
      sockaddr_storage a{};
      socklen_t len = sizeof a;
      const int fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&a), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
          if (makeRoom()) continue;
          watchListener(false);
          acceptRestUntil = Clock::now() + kAcceptRest;
        }
        return;
      }
      if (conns.size() >= limits.maxConnections && !makeRoom()) {
        ::close(fd);
        continue;
      }
      auto c = std::make_unique<Conn>();
      c->fd = fd;
      peerOf(a, len, *c);
      const int yes = 1;
      // Answers go out as the head and the body, two writes: without this
      // the second waits for the client's delayed acknowledgement.
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      const auto now = Clock::now();
      if (tls) {
        // The handshake is the start of the first request: its time counts.
        c->state = State::Handshake;
        c->started = true;
        c->ssl = SSL_new(tls);
        if (!c->ssl || SSL_set_fd(c->ssl, fd) != 1) continue;  // c closes the socket
        SSL_set_accept_state(c->ssl);
        c->deadline = now + limits.headTime;
      } else {
        c->deadline = now + limits.idleTime;
      }
      Conn& ref = *c;
      conns.emplace(fd, std::move(c));
      watch(ref, EPOLLIN);
    }
  }

  // Closes the waiting connection nearest its deadline, to make room.
  bool makeRoom() {
    Conn* victim = nullptr;
    for (auto& [fd, c] : conns) {
      if (c->state != State::Working && (!victim || c->deadline < victim->deadline)) victim = c.get();
    }
    if (!victim) return false;
    drop(*victim);
    return true;
  }

  // Reads what has arrived. False when the connection broke.
  bool fill(Conn& c) {
    std::array<char, kReadPiece> buf;
    // Past one byte over the limit nothing more is needed to judge the head.
    while (!c.ended && c.pending().size() <= limits.maxHead) {
      ssize_t n = 0;
      if (c.ssl) {
        const int r = SSL_read(c.ssl, buf.data(), static_cast<int>(buf.size()));
        if (r <= 0) {
          const int e = SSL_get_error(c.ssl, r);
          if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) {
            watch(c, e == SSL_ERROR_WANT_READ ? EPOLLIN : EPOLLOUT);
            return true;
          }
          // Its close_notify, or a plain end of the stream.
          c.sslClean = e == SSL_ERROR_ZERO_RETURN;
          c.ended = true;
          return true;
        }
        n = r;
      } else {
        n = ::recv(c.fd, buf.data(), buf.size(), 0);
        if (n < 0) {
          if (errno == EINTR) continue;
          return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        if (n == 0) {
          c.ended = true;
          return true;
        }
      }
      if (!c.started) {
        c.started = true;
        c.deadline = Clock::now() + limits.headTime;
      }
      c.in.append(buf.data(), static_cast<std::size_t>(n));
      watch(c, EPOLLIN);
    }
    return true;
  }

  // Moves a waiting connection on with what it has sent.
  void progress(Conn& c) {
    if (c.state == State::Handshake) {
      const int r = SSL_accept(c.ssl);
      if (r != 1) {
        const int e = SSL_get_error(c.ssl, r);
        if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) {
          watch(c, e == SSL_ERROR_WANT_READ ? EPOLLIN : EPOLLOUT);
          return;
        }
        c.sslClean = false;
        drop(c);
        return;
      }
      c.state = State::Waiting;
      watch(c, EPOLLIN);
    }
    if (!fill(c)) {
      drop(c);
      return;
    }
    const std::string_view p = c.pending();
    const std::size_t end = headEnd(p);
    if (end == std::string_view::npos ? p.size() <= limits.maxHead : end <= limits.maxHead) {
      if (end != std::string_view::npos) {
        dispatch(c);
      } else if (c.ended) {
        drop(c);  // the rest of this head will never come
      }
      return;
    }
    const bool lineAlone = p.substr(0, limits.maxHead).find('\n') == std::string_view::npos;
    refuse(c, lineAlone ? 414 : 431, lineAlone ? "request line too long" : "request head too large");
  }

  void dispatch(Conn& c) {
    c.state = State::Working;
    watch(c, 0);
    {
      std::lock_guard lock(mutex);
      jobs.push_back(&c);
    }
    wake.notify_one();
  }

  // Connections the workers are done with: closed, or waiting again.
  void takeBack() {
    std::vector<Conn*> back;
    {
      std::lock_guard lock(mutex);
      back.swap(done);
    }
    const auto now = Clock::now();
    for (Conn* c : back) {
      if (!c->keep) {
        drop(*c);
        continue;
      }
      c->state = State::Waiting;
      c->compact();
      c->started = !c->in.empty();
      c->deadline = now + (c->started ? limits.headTime : limits.idleTime);
      watch(*c, EPOLLIN);
      progress(*c);  // the next head may be here already, or inside TLS
    }
  }

  // Ends the waits that ran out; returns how long until the next one does.
  int sweep() {
    const auto now = Clock::now();
    auto next = now + milliseconds(1000);
    std::vector<Conn*> late;
    for (auto& [fd, c] : conns) {
      if (c->state == State::Working) continue;
      if (c->deadline <= now) {
        late.push_back(c.get());
      } else {
        next = std::min(next, c->deadline);
      }
    }
    for (Conn* c : late) {
      // A request under way hears why; an idle connection just closes.
      if (c->state == State::Waiting && !c->pending().empty()) {
        refuse(*c, 408, "request head too slow");
      } else {
        drop(*c);
      }
    }
    if (!listening) {
      if (now >= acceptRestUntil) {
        watchListener(true);
      } else {
        next = std::min(next, acceptRestUntil);
      }
    }
    return static_cast<int>(std::chrono::ceil<milliseconds>(next - now).count());
  }

  void read() {
    std::array<epoll_event, 64> events;
    int timeout = 0;
    while (!quit.load()) {
      const int n = ::epoll_wait(epollFd, events.data(), static_cast<int>(events.size()), timeout);
      if (n < 0 && errno != EINTR) break;
      for (int i = 0; i < n; ++i) {
        const int fd = events[static_cast<std::size_t>(i)].data.fd;
        if (fd == wakeFd) {
          std::uint64_t count = 0;
          [[maybe_unused]] const ssize_t got = ::read(wakeFd, &count, sizeof count);
        } else if (fd == listenFd) {
          acceptAll();
        } else if (auto it = conns.find(fd); it != conns.end() && it->second->state != State::Working) {
          progress(*it->second);
        }
      }
      takeBack();
      timeout = sweep();
    }
  }

  // --- the workers ----------------------------------------------------------

  void work() {
    for (;;) {
      Conn* c = nullptr;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (stopping) return;
        c = jobs.front();
        jobs.pop_front();
      }
      ConnStream stream(*c, limits.stallTime, Clock::now() + limits.answerTime);
      ++c->served;
      const bool last = c->served >= limits.maxRequestsPerConnection;
      bool closed = false;
      const bool ok = answer(stream, last, closed);
      c->keep = ok && !closed && !last;
      {
        std::lock_guard lock(mutex);
        done.push_back(c);
      }
      const std::uint64_t one = 1;
      [[maybe_unused]] const ssize_t put = ::write(wakeFd, &one, sizeof one);
    }
  }
};

Connections::Connections(const Limits& limits, SSL_CTX* tls, Answer answer, Refused refused)
    : impl_(std::make_unique<Impl>()) {
  impl_->limits = limits;
  impl_->tls = tls;
  impl_->answer = std::move(answer);
  impl_->refused = std::move(refused);
}

Connections::~Connections() { stop(); }

bool Connections::listen(const std::string& host, int port, std::string& error) {
  Impl& im = *impl_;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (::getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found) != 0) {
    error = "cannot listen on " + host + ":" + service + " (unknown address)";
    return false;
  }
  int fd = -1;
  for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
    fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    // Not SO_REUSEPORT: a second server on a busy port must fail, not share it.
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, im.limits.backlog) != 0) {
      ::close(fd);
      fd = -1;
    }
  }
  ::freeaddrinfo(found);
  if (fd < 0) {
    error = "cannot listen on " + host + ":" + service + " (" + std::strerror(errno) + ")";
    return false;
  }
  sockaddr_storage bound{};
  socklen_t len = sizeof bound;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len);
  im.port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                               : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
  im.listenFd = fd;
  im.epollFd = ::epoll_create1(EPOLL_CLOEXEC);
  im.wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (im.epollFd < 0 || im.wakeFd < 0) {
    error = std::string("cannot wait on sockets: ") + std::strerror(errno);
    im.closeAll();
    return false;
  }
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.fd = im.wakeFd;
  ::epoll_ctl(im.epollFd, EPOLL_CTL_ADD, im.wakeFd, &ev);
  im.watchListener(true);
  return true;
}

int Connections::port() const { return impl_->port; }
int Connections::listeningSocket() const { return impl_->listenFd; }

void Connections::start() {
  Impl& im = *impl_;
  if (im.reader.joinable() || im.listenFd < 0) return;
  im.quit = false;
  im.stopping = false;
  for (int i = 0; i < std::max(1, im.limits.workers); ++i) im.workers.emplace_back([&im] { im.work(); });
  im.reader = std::thread([&im] { im.read(); });
}

void Connections::stop() {
  Impl& im = *impl_;
  if (im.reader.joinable()) {
    im.quit = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t put = ::write(im.wakeFd, &one, sizeof one);
    im.reader.join();
  }
  {
    std::lock_guard lock(im.mutex);
    im.stopping = true;
    im.jobs.clear();
  }
  im.wake.notify_all();
  // Answers under way end at their next wait.
  for (auto& [fd, c] : im.conns) ::shutdown(fd, SHUT_RDWR);
  for (std::thread& t : im.workers) t.join();
  im.workers.clear();
  im.done.clear();
  im.closeAll();
}

}  // namespace server
