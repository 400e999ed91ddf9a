/*
 * Adjusts the process and single sockets for the server, and turns peer addresses into keys and
 * log text. Its one piece of shared state is a table from TLS session to socket, guarded by
 * sessionMutex: ackFinishedAtOnce fills it and installs a GnuTLS hook, the hook looks the socket
 * up during the handshake, and forgetSession removes the entry.
 */
#include "server/sockets.h"

#include <gnutls/gnutls.h>
#include <netdb.h>
#include <netinet/in.h>
#include <linux/tcp.h>  // the kernel's tcp_info, with the bytes acknowledged
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <unordered_map>

namespace server {

namespace {

// GnuTLS's hook knows only the session, hence the table of their sockets.
std::mutex sessionMutex;
std::unordered_map<void*, int> sessionFds;

int ackOnFinished(gnutls_session_t session, unsigned type, unsigned, unsigned incoming, const gnutls_datum_t*) {
  // Only the peer's Finished matters here, not the server's own. Returning 0 lets the handshake go
  // on, also when the session is not in the table.
  if (type != GNUTLS_HANDSHAKE_FINISHED || !incoming) return 0;
  std::lock_guard lock(sessionMutex);
  if (const auto it = sessionFds.find(session); it != sessionFds.end()) {
    const int yes = 1;
    ::setsockopt(it->second, IPPROTO_TCP, TCP_QUICKACK, &yes, sizeof yes);
  }
  return 0;
}

}  // namespace

void ignoreSigpipe() {
  struct sigaction old {};
  if (sigaction(SIGPIPE, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) {
    struct sigaction ign {};
    ign.sa_handler = SIG_IGN;
    sigemptyset(&ign.sa_mask);
    sigaction(SIGPIPE, &ign, nullptr);
  }
}

std::size_t connectionsThatFit(std::size_t wanted, std::size_t held) {
  // Listeners, the log, the game's own files, and the files answered: one
  // per version of each of the few dozen names served.
  constexpr rlim_t kKept = 128;
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0) files.rlim_cur = 1024;
  if (files.rlim_cur < files.rlim_max) {
    rlimit raised = files;
    raised.rlim_cur = files.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
  }
  const rlim_t open = files.rlim_cur == RLIM_INFINITY ? rlim_t{1} << 20 : files.rlim_cur;
  const rlim_t kept = kKept + held;
  // More must be left for connections than is kept back, else the answer is a flat 16. With held
  // at 96, kept is 224: a limit of 1024 gives 800, while 400 is not above 448 and gives 16.
  const std::size_t fit = open > 2 * kept ? static_cast<std::size_t>(open - kept) : 16;
  return wanted == 0 ? fit : std::min(wanted, fit);
}

std::optional<std::uint64_t> bytesAcked(int fd) {
  tcp_info info{};
  socklen_t len = sizeof info;
  if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &len) != 0) return std::nullopt;
  // A kernel with a shorter tcp_info leaves the field at the zero set above, which would pass for
  // a real count.
  if (len < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked) return std::nullopt;
  return info.tcpi_bytes_acked;
}

void dropUnsentAtClose(int fd) {
  const linger now{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
}

void ackFinishedAtOnce(void* tlsSession, int fd) {
  {
    std::lock_guard lock(sessionMutex);
    sessionFds[tlsSession] = fd;
  }
  gnutls_handshake_set_hook_function(static_cast<gnutls_session_t>(tlsSession), GNUTLS_HANDSHAKE_FINISHED,
                                     GNUTLS_HOOK_POST, &ackOnFinished);
}

void forgetSession(void* tlsSession) {
  std::lock_guard lock(sessionMutex);
  sessionFds.erase(tlsSession);
}

std::string addressBytes(const sockaddr* a) {
  if (!a) return {};
  if (a->sa_family == AF_INET6) {
    const auto& in6 = reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr;
    return std::string(reinterpret_cast<const char*>(&in6), sizeof in6);
  }
  // Four raw bytes here against sixteen above, so keys of the two families never coincide. The
  // length is passed because the bytes may include zeros.
  const auto& in4 = reinterpret_cast<const sockaddr_in*>(a)->sin_addr;
  return std::string(reinterpret_cast<const char*>(&in4), sizeof in4);
}

std::string peerText(const sockaddr* a) {
  if (!a) return "?";
  const socklen_t len = a->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
  char host[NI_MAXHOST];
  // NI_NUMERICHOST keeps this from waiting on a name lookup.
  if (::getnameinfo(a, len, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0) return "?";
  return host;
}

}  // namespace server
