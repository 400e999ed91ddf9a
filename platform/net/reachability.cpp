/*
 * Finds out whether a TCP connection to a host can be opened, once on request or repeatedly from a
 * background thread. The prober connects, stores the outcome in an atomic, sleeps for the interval
 * and starts again, so readers never wait for the network. A stop flag is seen both during a
 * connect and during the sleep.
 */
#include "platform/net/reachability.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Waits for a non-blocking connect in short slices so a stop request is seen.
bool waitConnected(int fd, Clock::time_point deadline, const std::atomic<bool>* stop) {
  for (;;) {
    if (stop && stop->load()) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLOUT, 0};
    // With 120 ms left the waits are 50, 50 and 20 ms, so stop is looked at again within about 50
    // ms. An interrupted poll simply goes round again, with the time left worked out afresh.
    const int slice = static_cast<int>(std::min<long long>(left.count(), 50));
    const int n = ::poll(&p, 1, slice);
    if (n < 0 && errno != EINTR) return false;
    if (n > 0) {
      // A failed connect makes the socket ready as well; only SO_ERROR tells the two apart.
      int err = 0;
      socklen_t len = sizeof err;
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return false;
      return err == 0;
    }
  }
}

bool tryConnect(const std::string& host, int port, std::chrono::milliseconds timeout,
                const std::atomic<bool>* stop) {
  if (host.empty() || port <= 0 || port > 65535) return false;
  // One deadline covers all addresses of the host, so several of them do not multiply the timeout.
  const auto deadline = Clock::now() + timeout;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool ok = false;
  for (addrinfo* a = found; a && !ok; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    // An address family this system lacks is skipped and the next address tried.
    if (fd < 0) continue;
    if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) ok = true;
    else if (errno == EINPROGRESS) ok = waitConnected(fd, deadline, stop);
    ::close(fd);
  }
  ::freeaddrinfo(found);
  return ok;
}

}  // namespace

bool tcpConnects(const std::string& host, int port, std::chrono::milliseconds timeout) {
  return tryConnect(host, port, timeout, nullptr);
}

struct ProbeReachability::Prober {
  ProbeSettings settings;
  std::atomic<bool> connected;
  std::atomic<unsigned> probes{0};
  std::atomic<bool> stopping{false};
  std::mutex mutex;
  std::condition_variable wake;
  std::thread thread;

  // Reads settings, not s, which has been moved from by then; this relies on settings being
  // declared before connected.
  explicit Prober(ProbeSettings s) : settings(std::move(s)), connected(settings.initial) {
    thread = std::thread([this] { run(); });
  }

  ~Prober() {
    {
      std::lock_guard lock(mutex);
      // Set under the mutex so the change cannot fall between the prober's test and its sleep,
      // where the notification would be lost.
      stopping.store(true);
    }
    wake.notify_all();
    thread.join();
  }

  void run() {
    for (;;) {
      const bool up = tryConnect(settings.host, settings.port, settings.timeout, &stopping);
      // A stopped connect also returns false, so its result is dropped and not taken for an
      // outage.
      if (stopping.load()) return;
      connected.store(up);
      // Counted after the store, so whoever sees the number rise also reads that probe's answer or
      // a later one.
      probes.fetch_add(1);
      std::unique_lock lock(mutex);
      if (wake.wait_for(lock, settings.interval, [this] { return stopping.load(); })) return;
    }
  }
};

ProbeReachability::ProbeReachability(ProbeSettings settings)
    : prober_(std::make_unique<Prober>(std::move(settings))) {}

ProbeReachability::~ProbeReachability() = default;

bool ProbeReachability::connected() const { return prober_->connected.load(); }

unsigned ProbeReachability::probes() const { return prober_->probes.load(); }

}  // namespace platform
