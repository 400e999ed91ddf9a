#pragma once
// The listening socket of one port, bound here rather than by the HTTP
// library so that the backlog is ours and a busy port fails plainly.
#include <string>

namespace server {

// Binds `host`:`port` (0 = a free port) and listens with `backlog`; the
// socket, or -1 with the reason (naming the port) in `error`. `boundPort`
// is the port it got.
int openListener(const std::string& host, int port, int backlog, int& boundPort, std::string& error);

}  // namespace server
