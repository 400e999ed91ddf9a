/*
 * Stands between GnuTLS and a connection's socket, joining small writes and reading ahead. attach
 * registers the callbacks with the object itself as their argument, so it must stay at the same
 * address while the session can call them. Bytes waiting in held_ or in_ go before newer ones,
 * which keeps the record stream in order.
 */
#include "server/tls_transport.h"

#include <gnutls/gnutls.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace server {

namespace {

// MSG_NOSIGNAL makes a write to a departed peer fail with EPIPE instead of raising SIGPIPE.
ssize_t sendVec(int fd, iovec* iov, std::size_t count) {
  msghdr m{};
  m.msg_iov = iov;
  m.msg_iovlen = count;
  return ::sendmsg(fd, &m, MSG_NOSIGNAL);
}

}  // namespace

void TlsTransport::attach(void* tlsSession, int fd) {
  fd_ = fd;
  auto* s = static_cast<gnutls_session_t>(tlsSession);
  gnutls_transport_set_ptr(s, this);
  gnutls_transport_set_vec_push_function(s, &TlsTransport::push);
  gnutls_transport_set_pull_function(s, &TlsTransport::pull);
  gnutls_transport_set_pull_timeout_function(s, &TlsTransport::pullTimeout);
}

ssize_t TlsTransport::push(void* self, const iovec* iov, int count) {
  auto& t = *static_cast<TlsTransport*>(self);
  std::size_t total = 0;
  for (int i = 0; i < count; ++i) total += iov[i].iov_len;
  if (t.holdLeft_ > 0) {
    // GnuTLS is told the record was written in full though nothing has reached the socket; from
    // here on held_ has the only copy that will be sent.
    --t.holdLeft_;
    for (int i = 0; i < count; ++i) t.held_.append(static_cast<const char*>(iov[i].iov_base), iov[i].iov_len);
    return static_cast<ssize_t>(total);
  }
  if (t.held_.empty()) return sendVec(t.fd_, const_cast<iovec*>(iov), static_cast<std::size_t>(count));
  constexpr int kMost = 32;
  iovec all[kMost + 1];
  all[0] = {t.held_.data(), t.held_.size()};
  const int taken = std::min(count, kMost);
  std::copy(iov, iov + taken, all + 1);
  const ssize_t sent = sendVec(t.fd_, all, static_cast<std::size_t>(taken) + 1);
  if (sent < 0) return -1;
  const auto n = static_cast<std::size_t>(sent);
  // The kernel's count includes held bytes that GnuTLS already counts as sent. With 200 held and a
  // 1000-byte record, 700 taken returns 500; 150 taken keeps 50 and reports EAGAIN, as nothing of
  // the new record went out.
  if (n <= t.held_.size()) {
    // The socket is full: GnuTLS offers this record again once it drains.
    t.held_.erase(0, n);
    errno = EAGAIN;
    return -1;
  }
  const std::size_t of = n - t.held_.size();
  // What held a body's records is not kept for every idle connection.
  if (t.held_.capacity() > kReadRoom) {
    std::string().swap(t.held_);
  } else {
    t.held_.clear();
  }
  return static_cast<ssize_t>(of);
}

ssize_t TlsTransport::pull(void* self, void* data, std::size_t size) {
  auto& t = *static_cast<TlsTransport*>(self);
  if (t.inStart_ < t.inEnd_) {
    const std::size_t n = std::min(size, t.inEnd_ - t.inStart_);
    std::memcpy(data, t.in_.get() + t.inStart_, n);
    t.inStart_ += n;
    return static_cast<ssize_t>(n);
  }
  // An empty buffer always asks the kernel: a short read is no sign that
  // nothing came since, as the event that woke MHD may cover both.
  if (size >= kReadRoom) return ::recv(t.fd_, data, size, 0);
  if (!t.in_) t.in_ = std::make_unique<char[]>(kReadRoom);
  // A 5-byte header read that finds 300 bytes in the socket returns 5 and leaves 295 to be served
  // from memory.
  const ssize_t got = ::recv(t.fd_, t.in_.get(), kReadRoom, 0);
  if (got <= 0) return got;
  const std::size_t n = std::min(size, static_cast<std::size_t>(got));
  std::memcpy(data, t.in_.get(), n);
  t.inStart_ = n;
  t.inEnd_ = static_cast<std::size_t>(got);
  return static_cast<ssize_t>(n);
}

int TlsTransport::pullTimeout(void* self, unsigned ms) {
  auto& t = *static_cast<TlsTransport*>(self);
  // poll cannot see bytes already moved into in_, so waiting on the socket could stall with data
  // at hand.
  if (t.inStart_ < t.inEnd_) return 1;
  pollfd w{t.fd_, POLLIN, 0};
  return ::poll(&w, 1, ms == GNUTLS_INDEFINITE_TIMEOUT ? -1 : static_cast<int>(ms));
}

}  // namespace server
