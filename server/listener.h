#pragma once
// The listening sockets of one port, bound here rather than by the HTTP
// library so that the backlog is ours and a busy port fails plainly.
#include <string>
#include <vector>

namespace server {

// Binds `host`:`port` (0 = a free port) `count` times and listens on each
// with `backlog`: with more than one they share the port, and the kernel
// hands each new connection to one of them, so each worker waits on a
// socket of its own instead of all waking for every connection. The
// sockets, or none with the reason (naming the port) in `error`, also when
// anyone else listens there already. `boundPort` is the port they got.
std::vector<int> openListeners(const std::string& host, int port, int backlog, int count, int& boundPort,
                               std::string& error);

}  // namespace server
