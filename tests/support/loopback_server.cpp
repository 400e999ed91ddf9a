#include "tests/support/loopback_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tests {
namespace {

using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

struct X509Free {
  void operator()(X509* x) const { X509_free(x); }
};
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using CertPtr = std::unique_ptr<X509, X509Free>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

void addExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is both issuer and subject here, as it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) throw std::runtime_error("loopback: bad certificate extension");
  // X509_add_ext stores a copy (-1 appends it), so the extension made here still has to be freed.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A fresh key and a self-signed certificate for 127.0.0.1, valid for a day.
std::pair<CertPtr, KeyPtr> makeCertificate() {
  KeyPtr key(EVP_EC_gen("P-256"));
  CertPtr cert(X509_new());
  if (!key || !cert) throw std::runtime_error("loopback: cannot make a key");
  // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), static_cast<long>(::getpid()) + 1);
  // Starts an hour in the past, so a small clock difference does not make the certificate "not yet
  // valid".
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
  // The hash is taken from the certificate's public key, so X509_set_pubkey has to come first.
  addExtension(cert.get(), NID_subject_key_identifier, "hash");
  addExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  // The signature covers all the fields above, so a change made after this line would invalidate
  // it.
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) {
    throw std::runtime_error("loopback: cannot sign the certificate");
  }
  return {std::move(cert), std::move(key)};
}

std::string writeCertificate(X509* cert) {
  std::string path = (std::filesystem::temp_directory_path() / "bf-loopback-XXXXXX.pem").string();
  // The 4 is the length of ".pem", which mkstemps leaves alone while it replaces the X's in `path`
  // itself.
  const int fd = ::mkstemps(path.data(), 4);
  if (fd < 0) throw std::runtime_error("loopback: cannot create " + path);
  FILE* f = ::fdopen(fd, "w");
  const bool ok = f && PEM_write_X509(f, cert) == 1;
  if (f) std::fclose(f);
  if (!ok) throw std::runtime_error("loopback: cannot write " + path);
  return path;
}

}  // namespace

struct LoopbackServer::Impl {
  bool https = false;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  int port = 0;
  std::string caFile;
  std::atomic<bool> stopped{false};

  // Guards stallEpoch, routes and hits; `stopped` is atomic because huge() reads it without the
  // lock.
  mutable std::mutex mutex;
  std::condition_variable stallWake;
  unsigned stallEpoch = 0;  // bumped by releaseStalls
  std::map<std::string, Handler> routes;
  std::map<std::string, int> hits;

  // Blocks a server thread until released or stopping (bounded, so a broken
  // test cannot hang the run).
  void waitForRelease() {
    std::unique_lock lock(mutex);
    // Remembers the epoch on entry, so a release frees just the requests already waiting. One that
    // enters at epoch 0 leaves when it becomes 1; one that enters after that waits for 2.
    const unsigned epoch = stallEpoch;
    stallWake.wait_for(lock, std::chrono::seconds(30),
                       [&] { return stallEpoch != epoch || stopped.load(); });
  }

  // True when the full time has passed, false as soon as the server is stopping. releaseStalls()
  // also wakes this wait, but the predicate ignores the epoch, so the pause carries on.
  bool pause(std::chrono::milliseconds d) {
    std::unique_lock lock(mutex);
    return !stallWake.wait_for(lock, d, [&] { return stopped.load(); });
  }

  void dispatch(const httplib::Request& req, httplib::Response& res) {
    // The handler is copied under the lock and run outside it. waitForRelease() and pause() take
    // the same non-recursive mutex, so calling them with it held would deadlock, and a replaced
    // route cannot destroy a handler in mid-call.
    Handler h;
    {
      std::lock_guard lock(mutex);
      // Counted before the lookup, so paths that end in a 404 have hits too.
      ++hits[req.path];
      auto it = routes.find(req.path);
      if (it != routes.end()) h = it->second;
    }
    if (!h) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    h(req, res);
  }

  void add(const std::string& path, Handler h) {
    std::lock_guard lock(mutex);
    routes[path] = std::move(h);
  }
};

LoopbackServer::LoopbackServer(Scheme scheme) : impl_(std::make_unique<Impl>()) {
  Impl& im = *impl_;
  im.https = scheme == Scheme::kHttps;
  if (im.https) {
    auto [cert, key] = makeCertificate();
    im.caFile = writeCertificate(cert.get());
    im.server = std::make_unique<httplib::SSLServer>(cert.get(), key.get());
  } else {
    im.server = std::make_unique<httplib::Server>();
  }
  if (!im.server->is_valid()) throw std::runtime_error("loopback: server set-up failed");
  // Short keep-alive so stop() is not held up by an idle client connection.
  im.server->set_keep_alive_timeout(1);
  im.server->set_read_timeout(5);
  Handler all = [&im](const httplib::Request& req, httplib::Response& res) { im.dispatch(req, res); };
  im.server->Get(".*", all);
  im.server->Post(".*", all);
  // Binding happens before the thread starts, so port() and url() are valid once the constructor
  // returns.
  im.port = im.server->bind_to_any_port("127.0.0.1");
  if (im.port <= 0) throw std::runtime_error("loopback: cannot bind 127.0.0.1");
  im.thread = std::thread([&im] { im.server->listen_after_bind(); });
  // stop() is a no-op until the accept loop runs, so wait for it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!im.server->is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

LoopbackServer::~LoopbackServer() {
  stop();
  if (!impl_->caFile.empty()) std::filesystem::remove(impl_->caFile);
}

void LoopbackServer::stop() {
  Impl& im = *impl_;
  // Later calls return here, which lets a test stop the server itself and the destructor call
  // stop() again.
  if (im.stopped.exchange(true)) return;
  {
    // `stopped` was set without the lock. Taking it now means a waiter has either seen the flag or
    // is already asleep, so the notify below cannot fall between its check and its sleep.
    std::lock_guard lock(im.mutex);
    ++im.stallEpoch;
  }
  // Waiters are woken before the join, which would otherwise last until their handlers timed out.
  im.stallWake.notify_all();
  im.server->stop();
  if (im.thread.joinable()) im.thread.join();
}

void LoopbackServer::releaseStalls() {
  {
    std::lock_guard lock(impl_->mutex);
    ++impl_->stallEpoch;
  }
  impl_->stallWake.notify_all();
}

void LoopbackServer::handle(const std::string& path,
                            std::function<LoopbackReply(const LoopbackRequest&)> handler) {
  // The handler runs on a server thread without the mutex held, so it may call hits() or add
  // routes, but state it shares with the test needs its own locking.
  impl_->add(path, [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
    LoopbackRequest r;
    r.method = req.method;
    r.path = req.path;
    for (const auto& [k, v] : req.params) r.params.emplace(k, v);
    for (const auto& [k, v] : req.headers) r.headers.emplace(k, v);
    LoopbackReply reply = handler(r);
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType);
  });
}

void LoopbackServer::text(const std::string& path, std::string body, int status) {
  impl_->add(path, [body = std::move(body), status](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    res.set_content(body, "text/plain");
  });
}

void LoopbackServer::chunked(const std::string& path, std::vector<std::string> chunks) {
  impl_->add(path, [chunks = std::move(chunks)](const httplib::Request&, httplib::Response& res) {
    // Each request gets its own copy of the chunks and of `next`, so each starts from the first
    // chunk. {"ab", "", "c"} goes out as "ab", then "c", and the third call ends the stream.
    res.set_chunked_content_provider(
        "application/octet-stream", [chunks, next = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
          // An empty chunk would end the stream, so skip those.
          while (next < chunks.size() && chunks[next].empty()) ++next;
          if (next < chunks.size()) {
            const std::string& c = chunks[next++];
            return sink.write(c.data(), c.size());
          }
          sink.done();
          return true;
        });
  });
}

void LoopbackServer::paced(const std::string& path, std::string body, std::size_t chunk,
                           std::chrono::milliseconds pause, bool withLength) {
  Impl* im = impl_.get();
  // A zero chunk would never move the offset forward.
  if (chunk == 0) chunk = 1;
  impl_->add(path, [im, body = std::move(body), chunk, pause, withLength](const httplib::Request&,
                                                                          httplib::Response& res) {
    // The provider runs after the route handler has returned, so it holds its own copy of the
    // body. Ten bytes in chunks of 4 go out as 4, 4 and 2, with a pause before each.
    auto provide = [im, body, chunk, pause](std::size_t offset, httplib::DataSink& sink) {
      if (!im->pause(pause)) return false;
      if (offset >= body.size()) {
        sink.done();
        return true;
      }
      const std::size_t n = std::min(chunk, body.size() - offset);
      return sink.write(body.data() + offset, n);
    };
    if (withLength) {
      res.set_content_provider(body.size(), "application/octet-stream",
                               [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 return provide(offset, sink);
                               });
    } else {
      res.set_chunked_content_provider("application/octet-stream", provide);
    }
  });
}

void LoopbackServer::huge(const std::string& path, std::uint64_t size, bool withLength) {
  Impl* im = impl_.get();
  impl_->add(path, [im, size, withLength](const httplib::Request&, httplib::Response& res) {
    auto provide = [im, size](std::size_t offset, httplib::DataSink& sink) {
      // Checked for each piece, so stop() need not wait for the whole transfer; returning false
      // aborts it.
      if (im->stopped.load()) return false;
      if (offset >= size) {
        sink.done();
        return true;
      }
      char buf[16 * 1024];
      // The minimum is taken in 64 bits and narrowed afterwards. A size of 20000 gives pieces of
      // 16384 and 3616 bytes.
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buf, size - offset));
      for (std::size_t i = 0; i < n; ++i) buf[i] = static_cast<char>(patternByte(offset + i));
      return sink.write(buf, n);
    };
    if (withLength) {
      res.set_content_provider(static_cast<std::size_t>(size), "application/octet-stream",
                               [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 return provide(offset, sink);
                               });
    } else {
      res.set_chunked_content_provider("application/octet-stream", provide);
    }
  });
}

void LoopbackServer::stall(const std::string& path) {
  Impl* im = impl_.get();
  impl_->add(path, [im](const httplib::Request&, httplib::Response& res) {
    // No part of the response is sent before this returns, so the client waits even for the status
    // line.
    im->waitForRelease();
    res.set_content("late", "text/plain");
  });
}

// claimedLength must exceed the prefix length for the stall to be reached. With a 3-byte prefix
// and a claim of 10, the client gets 3 bytes, waits, and then loses the connection with 7 missing.
void LoopbackServer::stallAfter(const std::string& path, std::string prefix, std::size_t claimedLength) {
  Impl* im = impl_.get();
  impl_->add(path, [im, prefix = std::move(prefix), claimedLength](const httplib::Request&,
                                                                   httplib::Response& res) {
    res.set_content_provider(claimedLength, "application/octet-stream",
                             [im, prefix](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               if (offset < prefix.size()) {
                                 return sink.write(prefix.data() + offset, prefix.size() - offset);
                               }
                               im->waitForRelease();
                               return false;  // drop the connection short of the claimed length
                             });
  });
}

void LoopbackServer::redirect(const std::string& path, std::string location, int status) {
  impl_->add(path, [location = std::move(location), status](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(location, status);
  });
}

int LoopbackServer::port() const { return impl_->port; }

bool LoopbackServer::https() const { return impl_->https; }

std::string LoopbackServer::url(std::string_view path) const {
  // The path is appended as it is, so it should begin with a slash.
  return std::string(impl_->https ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port) +
         std::string(path);
}

// Empty for plain HTTP; otherwise the file exists until the destructor removes it.
const std::string& LoopbackServer::caFile() const { return impl_->caFile; }

int LoopbackServer::hits(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->hits.find(path);
  return it == impl_->hits.end() ? 0 : it->second;
}

// Depends on the absolute index alone, so a client can check a byte however the body was split.
// Index 1 gives 131 and index 2 gives 262 & 255 = 6. The shifted term makes neighbouring 256-byte
// blocks differ: index 256 gives 7, not 0 again.
std::uint8_t LoopbackServer::patternByte(std::uint64_t index) {
  return static_cast<std::uint8_t>((index * 131 + (index >> 8) * 7) & 0xff);
}

}  // namespace tests
