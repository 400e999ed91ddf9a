#include "server/listener.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace server {

namespace {

int portOf(int fd) {
  sockaddr_storage bound{};
  socklen_t len = sizeof bound;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len) != 0) return 0;
  return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                           : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

void setPort(sockaddr* a, int port) {
  const auto p = htons(static_cast<std::uint16_t>(port));
  if (a->sa_family == AF_INET6) {
    reinterpret_cast<sockaddr_in6*>(a)->sin6_port = p;
  } else {
    reinterpret_cast<sockaddr_in*>(a)->sin_port = p;
  }
}

// A listening socket on `a`, or -1 with errno set.
int listenOn(const addrinfo& a, bool sharePort, int backlog) {
  const int fd = ::socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
  if (fd < 0) return -1;
  const int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (sharePort) ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
  if (::bind(fd, a.ai_addr, a.ai_addrlen) != 0 || (backlog > 0 && ::listen(fd, backlog) != 0)) {
    const int why = errno;
    ::close(fd);
    errno = why;
    return -1;
  }
  return fd;
}

}  // namespace

std::vector<int> openListeners(const std::string& host, int port, int backlog, int count, int& boundPort,
                               std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (::getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found) != 0) {
    error = "cannot listen on " + host + ":" + service + " (unknown address)";
    return {};
  }
  std::vector<int> fds;
  int why = 0;
  for (addrinfo* a = found; a && fds.empty(); a = a->ai_next) {
    // Sockets that share a port take any other that asks to share it too,
    // another server of the same user's among them: one that may not share
    // it first makes sure the port is free, and finds it when port is 0.
    // Only a second server started in the same instant could slip in
    // between the two.
    const int probe = listenOn(*a, false, 0);
    if (probe < 0) {
      why = errno;
      continue;
    }
    const int got = portOf(probe);
    ::close(probe);
    setPort(a->ai_addr, got);
    for (int i = 0; i < count; ++i) {
      const int fd = listenOn(*a, count > 1, backlog);
      if (fd < 0) {
        why = errno;
        for (const int open : fds) ::close(open);
        fds.clear();
        break;
      }
      fds.push_back(fd);
    }
    if (!fds.empty()) boundPort = got;
  }
  ::freeaddrinfo(found);
  if (fds.empty()) error = "cannot listen on " + host + ":" + service + " (" + std::strerror(why) + ")";
  return fds;
}

}  // namespace server
