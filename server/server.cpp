#include "server/server.h"

#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "server/certificate.h"
#include "server/connections.h"
#include "server/paths.h"
#include "server/ranges.h"

namespace server {

namespace fs = std::filesystem;

std::int64_t systemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

namespace {

constexpr std::size_t kReadPiece = 64 * 1024;

// httplib routes and writes the answers; accepting, reading heads and
// keeping connections are ours (server/connections.h), so it only ever sees
// a request whose head has arrived whole.
template <class Base>
class Router final : public Base {
 public:
  using Base::Base;
  bool answer(httplib::Stream& stream, bool last, bool& closed,
              const std::function<void(httplib::Request&)>& prepare) {
    return this->process_request(stream, last, closed, prepare);
  }
  // httplib writes a body only while it takes itself to be listening, which
  // it tells by its own listening socket: hand it ours (it never closes it
  // unless its own accept loop ran), and take it back to cut answers short.
  void serving(int listeningSocket) { this->svr_sock_ = listeningSocket; }
};

struct Listener {
  std::unique_ptr<httplib::Server> router;
  std::function<void(int)> serving;  // Router::serving
  std::unique_ptr<Connections> connections;
  int port = 0;
};

std::uint64_t pieceLength(const BodyPiece& p) { return p.span.length > 0 ? p.span.length : p.text.size(); }

std::string randomBoundary() {
  std::random_device rd;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string b = "bf-";
  for (int i = 0; i < 24; ++i) b += "0123456789abcdef"[hex(rd)];
  return b;
}

std::string contentTypeOf(const fs::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  return "application/octet-stream";
}

std::string urlHost(const std::string& bind) {
  if (bind.empty() || bind == "0.0.0.0") return "127.0.0.1";
  if (bind == "::") return "[::1]";
  if (bind.find(':') != std::string::npos) return "[" + bind + "]";
  return bind;
}

// A server thread writing to a client that went away must not kill the game.
void ignoreSigpipe() {
  struct sigaction old {};
  if (sigaction(SIGPIPE, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) {
    struct sigaction ign {};
    ign.sa_handler = SIG_IGN;
    sigemptyset(&ign.sa_mask);
    sigaction(SIGPIPE, &ign, nullptr);
  }
}

}  // namespace

struct MakerServer::Impl {
  // Control state; kept across stop and start.
  mutable std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  ClockSource clock = systemSeconds;
  std::int64_t clockOffset = 0;
  std::atomic<bool> online{true};
  std::map<std::string, int> hits;
  int totalHits = 0;
  std::chrono::milliseconds delay{0};
  Throttle throttle;
  bool truncateNext = false;

  // Run state; written only while no listener runs.
  Config config;
  fs::path root;     // canonical package folder, empty = none
  fs::path picture;  // canonical configured picture, empty = default
  Listener main;
  Listener plain;
  std::string caFile;
  bool generatedCa = false;
  std::string error;
  bool running = false;

  std::int64_t now() const {
    const std::int64_t base = clock();
    std::lock_guard lock(mutex);
    return base + clockOffset;
  }

  // False when stopping cut the wait short.
  bool pause(std::chrono::milliseconds d) {
    if (d.count() <= 0) return true;
    std::unique_lock lock(mutex);
    return !wake.wait_for(lock, d, [&] { return stopping; });
  }

  bool isStopping() const {
    std::lock_guard lock(mutex);
    return stopping;
  }

  httplib::Server::HandlerResponse preRoute(const httplib::Request& req, httplib::Response& res) {
    std::chrono::milliseconds wait;
    {
      std::lock_guard lock(mutex);
      ++hits[req.path];
      ++totalHits;
      wait = delay;
    }
    if (!online.load()) {
      res.status = 503;
      res.set_content("offline", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (req.method != "GET" && req.method != "HEAD") {
      res.status = 405;
      res.set_header("Allow", "GET, HEAD");
      res.set_content("method not allowed", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (!pause(wait)) {
      res.status = 503;
      res.set_content("stopping", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  }

  // Runs before routing, on the request as parsed.
  void prepare(httplib::Request& req, bool& closed) {
    // serveFile answers ranges from the header itself; left here, httplib
    // would apply them unchecked to every answer, error pages too.
    req.ranges.clear();
    const bool fetch = req.method == "GET" || req.method == "HEAD";
    // No body is ever read: on a kept connection it would pass for the next request.
    const bool body = req.has_header("Transfer-Encoding") ||
                      (req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0");
    if (!fetch || body || !online.load()) {
      closed = true;
      // httplib writes Connection: close into the answer when the request has it.
      req.headers.erase("Connection");
      req.set_header("Connection", "close");
    }
  }

  void route(const httplib::Request& req, httplib::Response& res) {
    if (req.path == kClockPath) {
      answerClock(res);
    } else if (packageLevelOfPath(req.path)) {
      if (!root.empty()) {
        const bool truncate = req.method == "GET" && takeTruncate();
        if (serveFile(req, folderFile(req.path.substr(kPackagesPath.size())), truncate, res)) return;
        if (truncate) restoreTruncate();
      }
      notFound(res);
    } else if (req.path == kPicturePath) {
      const fs::path file = picture.empty() ? folderFile(std::string(kPictureFileName)) : picture;
      if (!serveFile(req, file, false, res)) notFound(res);
    } else {
      notFound(res);
    }
  }

  void answerClock(httplib::Response& res) {
    res.set_header("Cache-Control", "no-cache, no-store, must-revalidate");
    res.set_header("Pragma", "no-cache");
    res.set_header("Expires", "0");
    res.set_content(std::to_string(now()), "text/plain");
  }

  static void notFound(httplib::Response& res) {
    res.status = 404;
    res.set_content("not found", "text/plain");
  }

  bool takeTruncate() {
    std::lock_guard lock(mutex);
    return std::exchange(truncateNext, false);
  }
  void restoreTruncate() {
    std::lock_guard lock(mutex);
    truncateNext = true;
  }

  // The name is already one of the allowed ones; this still refuses a link
  // that leads out of the folder. Empty when there is no such file here.
  fs::path folderFile(const std::string& name) const {
    if (root.empty()) return {};
    std::error_code ec;
    fs::path real = fs::canonical(root / name, ec);
    if (ec || real.parent_path() != root) return {};
    return real;
  }

  bool serveFile(const httplib::Request& req, const fs::path& file, bool truncate, httplib::Response& res) {
    if (file.empty()) return false;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return false;
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    if (!*in) return false;

    const std::string type = contentTypeOf(file);
    // If-Range names a version this server never gave out: send it whole.
    const RangePlan plan = req.has_header("If-Range")
                               ? RangePlan{}
                               : planRanges(req.get_header_value("Range"), size, config.limits.maxRanges);
    if (plan.kind == RangePlan::Kind::Unsatisfiable) {
      res.status = 416;
      res.set_header("Content-Range", "bytes */" + std::to_string(size));
      res.set_content("range not satisfiable", "text/plain");
      return true;
    }
    RangedBody body;
    if (plan.kind == RangePlan::Kind::Parts) {
      body = rangedBody(plan.parts, size, type, randomBoundary());
      res.status = 206;
      if (!body.contentRange.empty()) res.set_header("Content-Range", body.contentRange);
    } else {
      body.pieces = {BodyPiece{{}, ByteSpan{0, size}}};
      body.length = size;
      body.contentType = type;
    }

    Throttle pace;
    {
      std::lock_guard lock(mutex);
      pace = throttle;
    }
    std::optional<std::size_t> cut;
    if (truncate) cut = static_cast<std::size_t>(body.length / 2);
    auto pieces = std::make_shared<const std::vector<BodyPiece>>(std::move(body.pieces));
    res.set_content_provider(
        static_cast<std::size_t>(body.length), body.contentType.c_str(),
        [this, in, pieces, pace, cut](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
          if (isStopping()) return false;
          if (cut && offset >= *cut) return false;  // drops the connection short of the length
          if (pace.chunk > 0 && offset > 0 && !pause(pace.pause)) return false;
          std::uint64_t start = 0;
          const BodyPiece* piece = nullptr;
          for (const BodyPiece& p : *pieces) {
            if (offset < start + pieceLength(p)) {
              piece = &p;
              break;
            }
            start += pieceLength(p);
          }
          if (!piece) return false;
          const std::uint64_t into = offset - start;
          std::size_t n = std::min(length, kReadPiece);
          if (pace.chunk > 0) n = std::min(n, pace.chunk);
          if (cut) n = std::min(n, *cut - offset);
          n = static_cast<std::size_t>(std::min<std::uint64_t>(n, pieceLength(*piece) - into));
          if (piece->span.length == 0) return sink.write(piece->text.data() + into, n);
          std::array<char, kReadPiece> buf;
          in->seekg(static_cast<std::streamoff>(piece->span.first + into));
          in->read(buf.data(), static_cast<std::streamsize>(n));
          if (in->gcount() != static_cast<std::streamsize>(n)) return false;  // the file shrank
          return sink.write(buf.data(), n);
        });
    return true;
  }

  template <class Kind, class... Args>
  std::unique_ptr<httplib::Server> makeRouter(std::function<void(int)>& serving, Connections::Answer& answer,
                                              Args&&... args) {
    auto r = std::make_unique<Router<Kind>>(std::forward<Args>(args)...);
    Router<Kind>* raw = r.get();
    answer = [this, raw](httplib::Stream& stream, bool last, bool& closed) {
      bool parsed = false;
      const bool ok = raw->answer(stream, last, closed, [&](httplib::Request& req) {
        parsed = true;
        prepare(req, closed);
      });
      // httplib refused the head itself (400, 414, 416) and may have left
      // part of it unread: what follows cannot be trusted to be a request.
      if (!parsed) closed = true;
      return ok;
    };
    serving = [raw](int fd) { raw->serving(fd); };
    return r;
  }

  bool open(Listener& l, bool tls, const SelfSigned* own, const std::string& tag, int wanted) {
    Connections::Answer answer;
    std::function<void(int)> serving;
    std::unique_ptr<httplib::Server> s;
    if (!tls) {
      s = makeRouter<httplib::Server>(serving, answer);
    } else if (own) {
      s = makeRouter<httplib::SSLServer>(serving, answer, own->cert.get(), own->key.get());
    } else {
      s = makeRouter<httplib::SSLServer>(serving, answer, config.certFile.c_str(), config.keyFile.c_str());
    }
    if (!s->is_valid()) {
      error = tls ? "TLS set-up failed (certificate or key unusable)" : "server set-up failed";
      return false;
    }
    const Limits& limits = config.limits;
    // Only for the Keep-Alive header httplib writes: the connections keep these.
    s->set_keep_alive_timeout(std::max<time_t>(1, std::chrono::ceil<std::chrono::seconds>(limits.idleTime).count()));
    s->set_keep_alive_max_count(static_cast<std::size_t>(std::max(1, limits.maxRequestsPerConnection)));
    s->set_payload_max_length(64 * 1024);
    s->set_pre_routing_handler(
        [this](const httplib::Request& req, httplib::Response& res) { return preRoute(req, res); });
    s->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { route(req, res); });
    Connections::Refused refused;
    if (config.log) {
      s->set_logger([this, tag](const httplib::Request& req, const httplib::Response& res) {
        config.log(req.remote_addr + " " + tag + req.method + " " + req.path + " " + std::to_string(res.status));
      });
      refused = [this, tag](const std::string& peer, std::string_view why, int status) {
        config.log(peer + " " + tag + "(" + std::string(why) + ") " + std::to_string(status));
      };
    }
    SSL_CTX* ctx = tls ? static_cast<httplib::SSLServer*>(s.get())->ssl_context() : nullptr;
    auto c = std::make_unique<Connections>(limits, ctx, std::move(answer), std::move(refused));
    if (!c->listen(config.bindAddress, wanted, error)) return false;
    serving(c->listeningSocket());
    l.port = c->port();
    l.serving = std::move(serving);
    l.router = std::move(s);
    l.connections = std::move(c);
    return true;
  }

  static void halt(Listener& l) {
    if (l.serving) l.serving(-1);
    if (l.connections) l.connections->stop();
    l.connections.reset();
    l.serving = nullptr;
    l.router.reset();
    l.port = 0;
  }

  void dropCa() {
    if (generatedCa && !caFile.empty()) {
      std::error_code ec;
      fs::remove(caFile, ec);
    }
    caFile.clear();
    generatedCa = false;
  }

  bool prepareFiles() {
    root.clear();
    picture.clear();
    std::error_code ec;
    if (!config.packageFolder.empty()) {
      root = fs::canonical(config.packageFolder, ec);
      if (ec || !fs::is_directory(root, ec)) {
        error = "package folder " + config.packageFolder + " is not a folder";
        root.clear();
        return false;
      }
    }
    if (!config.pictureFile.empty()) {
      picture = fs::canonical(config.pictureFile, ec);
      if (ec || !fs::is_regular_file(picture, ec)) {
        error = "picture " + config.pictureFile + " is not a file";
        picture.clear();
        return false;
      }
    }
    return true;
  }

  bool startAll() {
    if (!prepareFiles()) return false;
    std::optional<SelfSigned> own;
    if (config.tls) {
      if (config.certFile.empty() != config.keyFile.empty()) {
        error = "a certificate needs its key and a key its certificate";
        return false;
      }
      if (config.certFile.empty()) {
        std::vector<std::string> hosts{"127.0.0.1", "localhost"};
        const std::string& b = config.bindAddress;
        if (!b.empty() && b != "0.0.0.0" && b != "::" && std::find(hosts.begin(), hosts.end(), b) == hosts.end()) {
          hosts.insert(hosts.begin(), b);
        }
        own = makeSelfSigned(hosts, 30, error);
        if (!own) return false;
        caFile = writeCertificatePem(own->cert.get(), error);
        if (caFile.empty()) return false;
        generatedCa = true;
      } else {
        caFile = config.certFile;
      }
    }
    if (!open(main, config.tls, own ? &*own : nullptr, "", config.port)) return false;
    if (config.plainPort && !open(plain, false, nullptr, "(plain) ", *config.plainPort)) return false;
    main.connections->start();
    if (plain.connections) plain.connections->start();
    return true;
  }
};

MakerServer::MakerServer() : impl_(std::make_unique<Impl>()) {}

MakerServer::~MakerServer() { stop(); }

bool MakerServer::start(Config config) {
  Impl& im = *impl_;
  if (im.running) {
    im.error = "already running";
    return false;
  }
  ignoreSigpipe();
  im.error.clear();
  im.config = std::move(config);
  if (im.config.clock) im.clock = im.config.clock;
  {
    std::lock_guard lock(im.mutex);
    im.stopping = false;
  }
  if (!im.startAll()) {
    // Nothing was started yet; drop what was bound.
    Impl::halt(im.main);
    Impl::halt(im.plain);
    im.dropCa();
    return false;
  }
  im.running = true;
  return true;
}

void MakerServer::stop() {
  Impl& im = *impl_;
  if (!im.running) return;
  {
    std::lock_guard lock(im.mutex);
    im.stopping = true;
  }
  im.wake.notify_all();
  im.halt(im.main);
  im.halt(im.plain);
  im.dropCa();
  im.running = false;
}

bool MakerServer::running() const { return impl_->running; }
const std::string& MakerServer::lastError() const { return impl_->error; }
int MakerServer::port() const { return impl_->main.port; }
int MakerServer::plainPort() const { return impl_->plain.port; }

std::string MakerServer::baseUrl() const {
  if (!impl_->running) return {};
  return std::string(impl_->config.tls ? "https://" : "http://") + urlHost(impl_->config.bindAddress) + ":" +
         std::to_string(impl_->main.port);
}

std::string MakerServer::plainBaseUrl() const {
  if (!impl_->running || impl_->plain.port == 0) return {};
  return "http://" + urlHost(impl_->config.bindAddress) + ":" + std::to_string(impl_->plain.port);
}

std::string MakerServer::caFile() const { return impl_->caFile; }

void MakerServer::setClock(std::int64_t seconds) {
  const std::int64_t base = impl_->clock();
  std::lock_guard lock(impl_->mutex);
  impl_->clockOffset = seconds - base;
}

void MakerServer::advanceClock(std::int64_t seconds) {
  std::lock_guard lock(impl_->mutex);
  impl_->clockOffset += seconds;
}

std::int64_t MakerServer::clockNow() const { return impl_->now(); }

void MakerServer::setOnline(bool online) { impl_->online.store(online); }
bool MakerServer::online() const { return impl_->online.load(); }

int MakerServer::hits(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->hits.find(path);
  return it == impl_->hits.end() ? 0 : it->second;
}

int MakerServer::totalHits() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->totalHits;
}

void MakerServer::resetCounters() {
  std::lock_guard lock(impl_->mutex);
  impl_->hits.clear();
  impl_->totalHits = 0;
}

void MakerServer::setDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(impl_->mutex);
  impl_->delay = delay;
}

void MakerServer::setThrottle(Throttle throttle) {
  std::lock_guard lock(impl_->mutex);
  impl_->throttle = throttle;
}

void MakerServer::truncateNextPackage() {
  std::lock_guard lock(impl_->mutex);
  impl_->truncateNext = true;
}

}  // namespace server
