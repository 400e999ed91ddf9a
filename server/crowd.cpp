// Crowd control and deadlines: the live connections, the head deadline MHD
// cannot keep, the shorter ones near the cap, and the timer that resumes
// suspended connections.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <malloc.h>

#include <algorithm>
#include <vector>

#include "server/maker_impl.h"
#include "server/sockets.h"

namespace server {

namespace {

constexpr int kSendBuffer = 256 * 1024;  // what one connection's socket may hold unsent
constexpr std::chrono::milliseconds kSweep{25};  // how often head deadlines are checked
// What one sweep closes at most, and how often it looks at answers nobody
// reads: it holds the lock that accepts and answers wait for, and near the
// cap thousands may be due at once. Newcomers do not wait for it.
constexpr int kMostPerSweep = 128;
constexpr int kAnswersEvery = 4;
// This many connections gone since the last time, the allocator is asked to
// give back what they held: MHD's and GnuTLS's buffers are freed into each
// worker thread's arena, which otherwise keeps them for good.
constexpr std::size_t kTrimAfter = 256;
// And no more often: trimming takes each arena's lock in turn, so a worker
// that allocates meanwhile waits, and in a storm of closes the threshold
// would be passed every few sweeps.
constexpr std::chrono::seconds kTrimEvery{1};

}  // namespace

std::size_t MakerServer::Impl::portCap() const { return config.plainPort ? std::max<std::size_t>(1, cap / 2) : cap; }

// A sixteenth of each port's room stays free: MHD takes no one past its
// limit, so a newcomer must get in before it, and then makes room itself.
std::size_t MakerServer::Impl::portFull() const {
  const std::size_t room = portCap();
  return room - std::max<std::size_t>(1, room / 16);
}

void MakerServer::Impl::owesHead(Conn& c) {
  c.waiting = SteadyClock::now();
  if (c.owing || c.cut) return;
  auto& list = owingHeads[static_cast<std::size_t>(c.side)];
  c.place = list.insert(list.end(), &c);
  c.owing = true;
}

void MakerServer::Impl::headIn(Conn& c) {
  if (!c.owing) return;
  owingHeads[static_cast<std::size_t>(c.side)].erase(c.place);
  c.owing = false;
}

bool MakerServer::Impl::markCut(Conn& c) {
  if (c.cut) return false;
  c.cut = true;
  --live[static_cast<std::size_t>(c.side)];
  headIn(c);
  return true;
}

void MakerServer::Impl::cut(Conn& c) {
  if (markCut(c)) ::shutdown(c.fd, SHUT_RDWR);
}

void MakerServer::Impl::cut(Conn& c, const char* why) {
  cut(c);
  log(std::string("(") + why + ") closed");
}

// At the full mark a newcomer takes the place of the connection that has
// owed its head longest, an idle one included: it never waits in the
// backlog behind the slowest. Only while every other connection is busy
// answering does it count against MHD's limit.
void MakerServer::Impl::makeRoom(const Conn& newcomer) {
  auto& list = owingHeads[static_cast<std::size_t>(newcomer.side)];
  while (live[static_cast<std::size_t>(newcomer.side)] > portFull() && !list.empty() && list.front() != &newcomer) {
    cut(*list.front(), "the longest owing a head, for a newcomer at the cap");
  }
}

void MakerServer::Impl::giveMemoryBack(SteadyClock::time_point at) {
  std::size_t now = 0;
  {
    std::lock_guard lock(connMutex);
    now = live[0] + live[1];
    liveAtTrim = std::max(liveAtTrim, now);
    if (liveAtTrim < now + kTrimAfter || at < lastTrim + kTrimEvery) return;
    liveAtTrim = now;
  }
  lastTrim = at;
  ::malloc_trim(0);
}

// Suspends `c` for `d`; false (not suspended) once stopping.
bool MakerServer::Impl::suspendFor(MHD_Connection* c, std::chrono::milliseconds d) {
  std::lock_guard lock(timerMutex);
  if (stopping) return false;
  // A pause of ours is no stall of the client's.
  if (Conn* conn = connOf(c)) conn->moved = (SteadyClock::now() + d).time_since_epoch().count();
  MHD_suspend_connection(c);
  resumes.emplace(SteadyClock::now() + d, c);
  timerWake.notify_one();
  return true;
}

bool MakerServer::Impl::isStopping() { return halting.load(); }

// Resumes what is due and closes connections past their head deadline.
void MakerServer::Impl::runTimer() {
  std::unique_lock lock(timerMutex);
  auto nextSweep = SteadyClock::now();
  while (!stopping) {
    const auto now = SteadyClock::now();
    while (!resumes.empty() && resumes.begin()->first <= now) {
      MHD_resume_connection(resumes.begin()->second);
      resumes.erase(resumes.begin());
    }
    if (now >= nextSweep) {
      lock.unlock();
      cutLateHeads(now);
      giveMemoryBack(now);
      lock.lock();
      nextSweep = now + kSweep;
      continue;  // resumes may have come due meanwhile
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
void MakerServer::Impl::cutLateHeads(SteadyClock::time_point now) {
  // The sockets are shut after the lock that accepts and answers wait for
  // is let go; a connection closing meanwhile waits for it in its closing
  // notice, so none of these descriptors is closed (and reused) before.
  std::vector<int> shut;
  std::unique_lock shutting(shutMutex, std::defer_lock);
  {
    std::lock_guard lock(connMutex);
    cutLateHeadsLocked(now, shut);
    if (!shut.empty()) shutting.lock();
  }
  for (const int fd : shut) ::shutdown(fd, SHUT_RDWR);
}

void MakerServer::Impl::cutLateHeadsLocked(SteadyClock::time_point now, std::vector<int>& shut) {
  const bool pressed = nearFull();
  const Limits& l = config.limits;
  const auto headTime = pressed ? std::min<SteadyClock::duration>(l.headTime, l.pressedTime) : l.headTime;
  int heads = 0;
  int answers = 0;
  // Longest waiting first: the sweep stops at the first still in time.
  for (auto& list : owingHeads) {
    while (heads < kMostPerSweep && !list.empty() && list.front()->waiting + headTime <= now) {
      Conn& c = *list.front();
      if (markCut(c)) shut.push_back(c.fd);
      ++heads;
    }
  }
  if (++sweeps % kAnswersEvery == 0) answers = cutStalledAnswers(now, kMostPerSweep - heads, shut);
  if (heads > 0) {
    log(std::string("(").append(std::to_string(heads))
            .append(pressed ? " heads or idle connections near the cap" : " heads took too long")
            .append(") closed"));
  }
  if (answers > 0) {
    log(std::string("(").append(std::to_string(answers))
            .append(pressed ? " answers nobody reads near the cap" : " answers nobody took a byte of")
            .append(") closed"));
  }
}

// MHD's own timeout counts from its last write, and the kernel lets it
// write again only once a third or so of the socket has drained: a client
// that reads a little at a time moves its answer on for many seconds
// between two writes. So during an answer MHD's timeout is off and the
// bytes the client acknowledges tell whether it moves.
int MakerServer::Impl::cutStalledAnswers(SteadyClock::time_point now, int room, std::vector<int>& shut) {
  const Limits& l = config.limits;
  const SteadyClock::duration limit =
      nearFull() ? std::min<SteadyClock::duration>(l.sendTime, l.pressedTime) : SteadyClock::duration(l.sendTime);
  int answers = 0;
  for (Conn* c : conns) {
    if (answers >= room) break;
    if (c->cut || !c->answering || c->moved.load() == 0) continue;
    const SteadyClock::time_point moved{SteadyClock::duration(c->moved.load())};
    if (moved + limit / 2 > now) continue;  // moved lately: not worth asking the kernel
    if (const std::optional<std::uint64_t> acked = bytesAcked(c->fd); acked && *acked != c->acked) {
      c->acked = *acked;
      c->moved = now.time_since_epoch().count();
      continue;
    }
    if (moved + limit > now) continue;
    // What it holds unsent would otherwise stay queued long after the close.
    dropUnsentAtClose(c->fd);
    if (markCut(*c)) shut.push_back(c->fd);
    ++answers;
  }
  return answers;
}

// Near the cap an address past its share gives up its oldest idle
// connection for the new one, which is never refused.
void MakerServer::Impl::shedForNewcomer(const Conn& newcomer) {
  if (!nearFull() || perAddress[newcomer.address] <= config.limits.maxPerClient) return;
  Conn* oldest = nullptr;
  for (Conn* c : conns) {
    if (c == &newcomer || c->cut || c->answering || c->address != newcomer.address) continue;
    if (!oldest || c->waiting < oldest->waiting) oldest = c;
  }
  if (oldest) cut(*oldest, "an address past its share near the cap");
}

void MakerServer::Impl::onConnection(void* cls, MHD_Connection* c, void** socketContext, MHD_ConnectionNotificationCode code) {
  auto& port = *static_cast<Port*>(cls);
  auto& im = *port.im;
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
      conn->transport.attach(conn->tls, conn->fd);
      ackFinishedAtOnce(conn->tls, conn->fd);
      im.enableTickets(conn->tls);
    }
    conn->mhd = c;
    conn->worker = std::this_thread::get_id();
    conn->side = &port == &im.plain ? 1 : 0;
    conn->address = addressBytes(peerAddress(c));
    *socketContext = conn;
    std::lock_guard lock(im.connMutex);
    conn->waiting = SteadyClock::now();
    if (conn->fd >= 0) {
      im.conns.insert(conn);
      ++im.live[static_cast<std::size_t>(conn->side)];
      im.owesHead(*conn);
      ++im.perAddress[conn->address];
      im.shedForNewcomer(*conn);
      im.makeRoom(*conn);
    }
  } else if (auto* conn = static_cast<Conn*>(*socketContext)) {
    bool wasCut = false;
    {
      std::lock_guard lock(im.connMutex);
      if (conn->tls) forgetSession(conn->tls);
      if (im.conns.erase(conn) > 0) {
        im.headIn(*conn);
        wasCut = conn->cut;
        if (!conn->cut) --im.live[static_cast<std::size_t>(conn->side)];
        const auto it = im.perAddress.find(conn->address);
        if (it != im.perAddress.end() && --it->second == 0) im.perAddress.erase(it);
      }
    }
    // MHD closes the socket once this returns: not while a sweep may
    // still be shutting it.
    if (wasCut) {
      std::lock_guard shutting(im.shutMutex);
    }
    std::unique_ptr<Conn>{conn}.reset();
    *socketContext = nullptr;
  }
}

MakerServer::Impl::Conn* MakerServer::Impl::connOf(MHD_Connection* c) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
  return info ? static_cast<Conn*>(info->socket_context) : nullptr;
}

void MakerServer::Impl::onCompleted(void* cls, MHD_Connection* c, void** reqCls, MHD_RequestTerminationCode code) {
  auto& im = *static_cast<Impl*>(cls);
  std::unique_ptr<Request>{static_cast<Request*>(*reqCls)}.reset();
  *reqCls = nullptr;
  // The connection goes on to its next head, idle until it comes: MHD's
  // timeout again, counted from here.
  if (code == MHD_REQUEST_TERMINATED_COMPLETED_OK) {
    MHD_set_connection_option(c, MHD_CONNECTION_OPTION_TIMEOUT, im.idleSeconds());
  } else if (code == MHD_REQUEST_TERMINATED_TIMEOUT_REACHED) {
    im.log(peerText(peerAddress(c)) + " (a request past MHD's timeout) closed");
  }
  if (Conn* conn = connOf(c)) {
    std::lock_guard lock(im.connMutex);
    conn->answering = false;
    conn->moved = 0;
    im.owesHead(*conn);
  }
}

}  // namespace server
