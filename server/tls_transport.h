#pragma once
// GnuTLS's reads and writes on one connection's socket, in place of its own.
// Its own read a record's five-byte header and then its rest, two system
// calls or more for each request; these take what the socket holds at once
// into a small buffer. And MHD sends an answer's head and its body with two
// calls into GnuTLS, a record and a packet each: a head whose body follows
// at once is held back and goes out in the body's first write.
#include <sys/types.h>
#include <sys/uio.h>

#include <cstddef>
#include <memory>
#include <string>

namespace server {

class TlsTransport {
 public:
  // Takes over the session's reads and writes on `fd`, before its handshake,
  // for the session's life. MHD's closing notice comes after its last read
  // or write and, in some versions, after the session is freed: nothing
  // here touches the session then.
  void attach(void* tlsSession, int fd);
  // The next `records` records written are an answer's head and the first
  // parts of its body, and MHD writes at least one more right after them:
  // they go out with that one, in one write.
  void holdNextRecords(int records) { holdLeft_ = records; }
  void dropHold() { holdLeft_ = 0; }

  static constexpr std::size_t kReadRoom = 4096;

 private:
  static ssize_t push(void* self, const iovec* iov, int count);
  static ssize_t pull(void* self, void* data, std::size_t size);
  static int pullTimeout(void* self, unsigned ms);

  int fd_ = -1;
  int holdLeft_ = 0;
  std::string held_;  // taken from GnuTLS, not yet by the kernel
  std::unique_ptr<char[]> in_;
  std::size_t inStart_ = 0;
  std::size_t inEnd_ = 0;
};

}  // namespace server
