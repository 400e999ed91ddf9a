#pragma once
// What the server sets on its process and sockets beyond what MHD does,
// and the peer's address in the forms it keeps.
#include <sys/socket.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace server {

// A server thread writing to a client that went away must not kill the
// process: SIGPIPE is ignored unless someone handles it already.
void ignoreSigpipe();

// Raises the soft file limit to the hard one; how many connections fit in
// it, a descriptor each, beside `held` of the server's own and a few dozen
// kept for the files answered and the rest of the process; no more than
// `wanted` unless that is 0.
std::size_t connectionsThatFit(std::size_t wanted, std::size_t held);

// How many bytes of what was sent on `fd` the peer has acknowledged; none
// when the kernel does not say. A client that reads, however slowly, opens
// its window and so moves this on, even while the socket stays too full to
// take more from the server.
std::optional<std::uint64_t> bytesAcked(int fd);

// Closing `fd` resets the connection and frees what it still holds unsent.
// Without it, a cut answer nobody reads stays queued in the kernel for
// minutes after its close, trying a window that never opens.
void dropUnsentAtClose(int fd);

// A TLS 1.3 client's request goes out right behind its handshake Finished.
// One that leaves Nagle on holds the request until that Finished is
// acknowledged, and the server, having nothing to send before it has the
// request, let its delayed-ACK timer run (some 40 ms). So once a session's
// Finished is in, its socket acknowledges at once. `tlsSession` is MHD's
// GnuTLS session for the connection on `fd`; forget it before it closes.
void ackFinishedAtOnce(void* tlsSession, int fd);
void forgetSession(void* tlsSession);

// The address without the port: its bytes, to count connections by, and
// its text, for the log ("?" when there is none).
std::string addressBytes(const sockaddr* a);
std::string peerText(const sockaddr* a);

}  // namespace server
