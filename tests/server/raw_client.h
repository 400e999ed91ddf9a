#pragma once
// A client that sends exactly the bytes it is given, as slowly or as much as
// a test wants, over plain TCP or TLS verified against the server's
// certificate: for what no well-behaved client does.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

// Where a client comes from and how much it takes in before it must read.
struct ClientFrom {
  const char* address = nullptr;  // a loopback address, 127.0.0.1 unless given
  int receiveBuffer = 0;          // bytes; 0 = the system's
  bool noDelay = true;            // TCP_NODELAY, as curl sets it
};

class RawClient {
 public:
  RawClient() = default;
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;
  ~RawClient() { close(); }

  using From = ClientFrom;

  // TCP only: for TLS, a client that never says hello.
  bool connectTcp(int port, From from = {}) {
    close();
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    if (from.receiveBuffer > 0) {
      ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &from.receiveBuffer, sizeof from.receiveBuffer);
    }
    if (from.address) {
      sockaddr_in local{};
      local.sin_family = AF_INET;
      ::inet_pton(AF_INET, from.address, &local.sin_addr);
      if (::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) return false;
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
    // As curl does: a request must not wait for the server's delayed ACK.
    const int noDelay = from.noDelay ? 1 : 0;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    timeval t{10, 0};  // a send the server never takes fails instead of hanging the test
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
    return true;
  }

  // Connects and, with a CA file, completes a verified TLS handshake, one
  // that offers to resume `resume` when given.
  bool connect(int port, const std::string& caFile = {}, From from = {}, SSL_SESSION* resume = nullptr) {
    if (!connectTcp(port, from)) return false;
    if (caFile.empty()) return true;
    ctx_.reset(SSL_CTX_new(TLS_client_method()));
    if (!ctx_ || SSL_CTX_load_verify_locations(ctx_.get(), caFile.c_str(), nullptr) != 1) return false;
    SSL_CTX_set_verify(ctx_.get(), SSL_VERIFY_PEER, nullptr);
    ssl_.reset(SSL_new(ctx_.get()));
    SSL_set_fd(ssl_.get(), fd_);
    SSL_set1_host(ssl_.get(), "127.0.0.1");
    if (resume) SSL_set_session(ssl_.get(), resume);
    return SSL_connect(ssl_.get()) == 1;
  }

  // Whether the handshake resumed a session; a copy of the session to
  // resume, the caller's to free (null without TLS). A copy, as a
  // connection closed without close_notify marks its own as spent.
  bool reused() const { return ssl_ && SSL_session_reused(ssl_.get()) == 1; }
  SSL_SESSION* session() const {
    SSL_SESSION* s = ssl_ ? SSL_get0_session(ssl_.get()) : nullptr;
    return s ? SSL_SESSION_dup(s) : nullptr;
  }

  // False once the server has closed or reset the connection.
  bool send(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t n = 0;
      if (ssl_) {
        n = SSL_write(ssl_.get(), bytes.data(), static_cast<int>(bytes.size()));
      } else {
        n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      }
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  // Sends no more (TLS: close_notify), still reading.
  void finish() {
    if (ssl_) SSL_shutdown(ssl_.get());
    ::shutdown(fd_, SHUT_WR);
  }

  struct Reply {
    std::string bytes;
    bool closed = false;  // the server closed (or reset) the connection
  };
  // What arrives until the server closes, or until `limit` has passed, or
  // until `most` bytes have come.
  Reply read(std::chrono::milliseconds limit, std::size_t most = SIZE_MAX) {
    Reply r;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (r.bytes.size() < most && readSome(deadline, r, most - r.bytes.size())) {
    }
    return r;
  }

  // What arrives until `answers` whole answers (heads with their
  // Content-Length of body) are in, the server closes, or `limit` passes:
  // a test waits for the answer, not for a time a busy machine overruns.
  Reply readAnswers(std::chrono::milliseconds limit, int answers = 1) {
    Reply r;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (wholeAnswers(r.bytes) < answers && readSome(deadline, r)) {
    }
    return r;
  }

  // Whole answers at the start of `bytes`.
  static int wholeAnswers(const std::string& bytes) {
    int n = 0;
    std::size_t at = 0;
    for (;;) {
      const std::size_t end = bytes.find("\r\n\r\n", at);
      if (end == std::string::npos) return n;
      std::size_t length = 0;
      std::string head = bytes.substr(at, end - at);
      std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
      if (const std::size_t l = head.find("\r\ncontent-length:"); l != std::string::npos) {
        length = std::strtoull(head.c_str() + l + 17, nullptr, 10);
      }
      if (bytes.size() < end + 4 + length) return n;
      ++n;
      at = end + 4 + length;
    }
  }

  // The status of the first answer in `bytes`; 0 when there is none.
  static int status(const std::string& bytes) {
    if (bytes.rfind("HTTP/1.1 ", 0) != 0 || bytes.size() < 12) return 0;
    return std::atoi(bytes.substr(9, 3).c_str());
  }

  int fd() const { return fd_; }
  // Whether TLS holds bytes already read from the socket: a poll of it
  // would not show them.
  bool pending() const { return ssl_ && SSL_pending(ssl_.get()) > 0; }

  void close() {
    ssl_.reset();
    ctx_.reset();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  struct SslFree {
    void operator()(SSL* s) const { SSL_free(s); }
  };
  struct CtxFree {
    void operator()(SSL_CTX* c) const { SSL_CTX_free(c); }
  };
  // One read of at most `most` bytes into `r`; false once closed or past
  // the deadline.
  bool readSome(std::chrono::steady_clock::time_point deadline, Reply& r, std::size_t most = SIZE_MAX) {
    char buf[16 * 1024];
    if (!ssl_ || SSL_pending(ssl_.get()) == 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    }
    const int want = static_cast<int>(std::min(sizeof buf, most));
    const ssize_t n = ssl_ ? SSL_read(ssl_.get(), buf, want) : ::recv(fd_, buf, static_cast<std::size_t>(want), 0);
    if (n <= 0) {
      r.closed = true;
      return false;
    }
    r.bytes.append(buf, static_cast<std::size_t>(n));
    return true;
  }

  int fd_ = -1;
  std::unique_ptr<SSL_CTX, CtxFree> ctx_;
  std::unique_ptr<SSL, SslFree> ssl_;
};

// A loopback address other than the game's 127.0.0.1 for the i-th of many
// clients, 32 to an address: within the server's per-client limit.
inline const char* otherLoopback(int i) {
  static const std::vector<std::string> addresses = [] {
    std::vector<std::string> a;
    for (int n = 2; n < 250; ++n) a.push_back("127.0.0." + std::to_string(n));
    return a;
  }();
  return addresses[static_cast<std::size_t>(i / 32) % addresses.size()].c_str();
}

// Heap bytes in use by this process, across every thread's arena. Under
// AddressSanitizer freed blocks sit in quarantine, so only its own count
// tells what is still held.
inline std::size_t liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Resident memory of this process.
inline std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace tests
