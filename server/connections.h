#pragma once
// The client connections of one listening port (see Limits in server.h):
// one thread accepts and reads every client without blocking until a
// request's head is in whole, within its size and time; a pool of workers
// then answers it through httplib, on a stream that keeps the answer's own
// deadline. Between requests the connection goes back to the reading thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/server.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace httplib {
class Stream;
}

namespace server {

class Connections {
 public:
  // Answers the one request whose head is buffered in `stream`. `last` asks
  // the answer to close the connection; the answer sets `closed` to have it
  // closed afterwards. False drops the connection.
  using Answer = std::function<bool(httplib::Stream& stream, bool last, bool& closed)>;
  // A request refused before it reached Answer (too large, too slow).
  using Refused = std::function<void(const std::string& peer, std::string_view why, int status)>;

  // `tls` (may be null) must outlive this.
  Connections(const Limits& limits, SSL_CTX* tls, Answer answer, Refused refused);
  ~Connections();  // stops
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

  // Binds `host`:`port` (0 = a free port) and listens; false with the
  // reason in `error`. Clients queue from here on, before start().
  bool listen(const std::string& host, int port, std::string& error);
  int port() const;
  int listeningSocket() const;  // -1 before listen()
  void start();
  // Closes every connection, answers under way included, and joins the threads.
  void stop();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace server
