// Answering: what a request's head decides, the clock, and file answers
// with their ranges, pacing and cuts.
#include <fcntl.h>
#include <gnutls/gnutls.h>
#include <sys/socket.h>
#include <strings.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/core/log_text.h"
#include "server/maker_impl.h"
#include "server/paths.h"
#include "server/request_text.h"
#include "server/sockets.h"

namespace server {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlock = 64 * 1024;  // what a file answer reads at a time

std::uint64_t pieceLength(const BodyPiece& p) { return p.span.length > 0 ? p.span.length : p.text.size(); }

}  // namespace

struct HeaderCount {
  int contentLength = 0;
  bool body = false;  // a length other than 0
  bool transferEncoding = false;
  bool badName = false;
  bool badValue = false;
  bool badTarget = false;
  std::size_t bytes = 0;  // of the header lines, as "name: value\r\n"
  // The head as MHD keeps it, its line ends overwritten with NULs, and the
  // end of the last value seen in it.
  const char* headStart = nullptr;
  const char* headEnd = nullptr;
  const char* valueEnd = nullptr;

  // MHD ends a value at a NUL and drops the rest of its line: what lies
  // between a value's end and the next line must be line ends alone.
  void checkGap(const char* next) {
    if (!valueEnd || !headStart || valueEnd < headStart || next > headEnd || valueEnd > next) return;
    if (std::any_of(valueEnd, next, [](char ch) { return ch != '\0'; })) badValue = true;
  }
};

namespace {

// The sizes, not strlen: a NUL inside a value must not hide what follows it.
MHD_Result countHeader(void* cls, MHD_ValueKind, const char* key, std::size_t keySize, const char* value,
                       std::size_t valueSize) {
  auto& n = *static_cast<HeaderCount*>(cls);
  const std::string_view name(key ? key : "", key ? keySize : 0);
  const std::string_view v(value ? value : "", value ? valueSize : 0);
  n.bytes += name.size() + v.size() + 4;
  n.checkGap(key);
  n.valueEnd = value ? value + valueSize : nullptr;
  if (badHeaderName(name)) {
    n.badName = true;
  } else if (badHeaderValue(v)) {
    n.badValue = true;
  } else if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
    ++n.contentLength;
    // A length that is not a number, or too large, never gets here: see onMhdLog.
    if (v.find_first_not_of('0') != std::string_view::npos) n.body = true;
  } else if (strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) {
    n.transferEncoding = true;
  }
  return MHD_YES;
}

}  // namespace

MakerServer::Impl::OpenFile::~OpenFile() {
  if (fd >= 0) ::close(fd);
}

const std::string* MakerServer::Impl::OpenFile::contents() {
  constexpr std::time_t kSettled = 2;  // seconds, well past any file system's tick
  if (const int s = state_.load(std::memory_order_acquire); s != kNotRead) return s == kRead ? &bytes_ : nullptr;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  if (now.tv_sec - modified.tv_sec < kSettled) return nullptr;
  std::lock_guard lock(loadMutex_);
  if (const int s = state_.load(); s != kNotRead) return s == kRead ? &bytes_ : nullptr;
  bytes_.resize(static_cast<std::size_t>(size));
  std::size_t got = 0;
  while (got < bytes_.size()) {
    const ssize_t n = ::pread(fd, bytes_.data() + got, bytes_.size() - got, static_cast<off_t>(got));
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  state_.store(got == bytes_.size() ? kRead : kUnreadable, std::memory_order_release);
  return got == bytes_.size() ? &bytes_ : nullptr;
}

MakerServer::Impl::Answer MakerServer::Impl::text(unsigned status, const std::string& body) {
  Answer a;
  a.status = status;
  a.response = MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
  MHD_add_response_header(a.response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain");
  return a;
}

MHD_Result MakerServer::Impl::send(MHD_Connection* c, Request& req, const char* method, const char* url, Answer a) {
  if (!a.response) return MHD_NO;
  Conn* conn = connOf(c);
  if (conn && ++conn->served >= config.limits.maxRequestsPerConnection) a.close = true;
  if (a.close) MHD_add_response_header(a.response, MHD_HTTP_HEADER_CONNECTION, "close");
  // Before the head can go out: see TlsTransport. Only where a body is
  // sure to follow it, or the head would wait for nothing.
  const bool hold = conn && conn->tls && a.body && std::strcmp(method, MHD_HTTP_METHOD_GET) == 0;
  // A body in memory goes out in records of at most 16 KB, one after the
  // other: all but its last can wait for that one. Smaller records (a
  // client's size limit) only mean the write comes a record early.
  constexpr std::uint64_t kMostRecord = 16 * 1024;
  const int records = a.inMemory > 0 ? static_cast<int>((a.inMemory + kMostRecord - 1) / kMostRecord) : 1;
  if (hold) conn->transport.holdNextRecords(records);
  const MHD_Result r = MHD_queue_response(c, a.status, a.response);
  if (hold && r != MHD_YES) conn->transport.dropHold();
  MHD_destroy_response(a.response);
  if (logQueue) {
    log(peerText(peerAddress(c)) + " " + req.port->tag + platform::safeLogText(method, 16) + " " +
        platform::safeLogText(url, kLoggedPath) + " " + std::to_string(a.status));
  }
  return r;
}

// MHD calls this at a request's head, then again once the request is in
// whole. An answer at the head makes MHD drop what is left and close, so
// refusals go out then and a fetch at the second call.
MHD_Result MakerServer::Impl::onRequest(void* cls, MHD_Connection* c, const char* url, const char* method,
                                         const char* version, const char*, std::size_t* uploadSize, void** reqCls) {
  auto& port = *static_cast<Port*>(cls);
  Impl& im = *port.im;
  auto* req = static_cast<Request*>(*reqCls);
  const std::string_view path = url;
  if (!req) {
    req = std::make_unique<Request>().release();  // taken back when the request completes
    req->port = &port;
    *reqCls = req;
    // Until the answer ends its stall is judged by what the client takes
    // (cutStalledAnswers), not by MHD's timeout.
    MHD_set_connection_option(c, MHD_CONNECTION_OPTION_TIMEOUT, 0u);
    if (Conn* conn = connOf(c)) {
      std::lock_guard lock(im.connMutex);
      conn->answering = true;
      im.headIn(*conn);
      conn->moved = SteadyClock::now().time_since_epoch().count();
    }
    if (const std::optional<std::size_t> slot = hitSlot(path)) im.hits[*slot].fetch_add(1, std::memory_order_relaxed);
    im.totalHits.fetch_add(1, std::memory_order_relaxed);
    HeaderCount h;
    if (Conn* conn = connOf(c)) {
      // MHD ends the target at the space before the version and reads it as
      // C text: a NUL in it would route it as the part before.
      h.badTarget = conn->target && (conn->targetControl || version != conn->target + conn->targetText + 1);
      conn->target = nullptr;
    }
    // The method is where MHD's copy of the head begins.
    if (const MHD_ConnectionInfo* size = MHD_get_connection_info(c, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE)) {
      h.headStart = method;
      h.headEnd = method + size->header_size;
    }
    MHD_get_connection_values_n(c, MHD_HEADER_KIND, &countHeader, &h);
    h.checkGap(h.headEnd);
    if (std::optional<Answer> a = im.refusal(c, method, h)) return im.send(c, *req, method, url, *a);
    if (h.transferEncoding || h.body) {
      // The body is never read: it must not pass for the next request.
      Answer a = im.route(c, path, method);
      a.close = true;
      return im.send(c, *req, method, url, a);
    }
    return MHD_YES;
  }
  if (*uploadSize > 0) {
    *uploadSize = 0;  // not reached: a request with a body is answered at its head
    return MHD_YES;
  }
  if (!req->resumed) {
    req->resumed = true;
    const std::chrono::milliseconds wait{im.delayMs.load()};
    if (wait.count() > 0 && im.suspendFor(c, wait)) return MHD_YES;
  }
  if (im.isStopping()) return im.send(c, *req, method, url, text(503, "stopping"));
  return im.send(c, *req, method, url, im.route(c, path, method));
}

// Called with the target as sent, before MHD decodes it in place.
void* MakerServer::Impl::onTarget(void*, const char* uri, MHD_Connection* c) {
  if (Conn* conn = connOf(c)) {
    conn->target = uri;
    conn->targetText = std::strlen(uri);
    conn->targetControl = std::any_of(uri, uri + conn->targetText, [](char ch) {
      const auto u = static_cast<unsigned char>(ch);
      return u < 0x20 || u == 0x7f;
    });
  }
  return nullptr;  // no request state yet: onRequest makes it
}

// What the head alone decides; nothing for a fetch.
std::optional<MakerServer::Impl::Answer> MakerServer::Impl::refusal(MHD_Connection* c, std::string_view method, const HeaderCount& h) {
  const MHD_ConnectionInfo* size = MHD_get_connection_info(c, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
  if (size && size->header_size > config.limits.maxHead) {
    // What the header lines do not account for is the request line.
    const bool lineAlone = size->header_size - std::min(h.bytes, size->header_size) > config.limits.maxHead;
    Answer a = lineAlone ? text(MHD_HTTP_URI_TOO_LONG, "request line too long")
                         : text(MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "request head too large");
    a.close = true;
    return a;
  }
  if (h.badTarget) {
    Answer a = text(MHD_HTTP_BAD_REQUEST, "malformed request target");
    a.close = true;
    return a;
  }
  if (h.badName || h.badValue) {
    Answer a = text(MHD_HTTP_BAD_REQUEST, h.badName ? "malformed header name" : "malformed header value");
    a.close = true;
    return a;
  }
  // Two framings disagree on where this request ends, and so on where the
  // next begins: nothing after it can be trusted.
  if (h.contentLength > 1 || (h.contentLength > 0 && h.transferEncoding)) {
    Answer a = text(MHD_HTTP_BAD_REQUEST, "conflicting framing");
    a.close = true;
    return a;
  }
  if (!online.load()) {
    Answer a = text(MHD_HTTP_SERVICE_UNAVAILABLE, "offline");
    a.close = true;
    return a;
  }
  if (method != MHD_HTTP_METHOD_GET && method != MHD_HTTP_METHOD_HEAD) {
    Answer a = text(MHD_HTTP_METHOD_NOT_ALLOWED, "method not allowed");
    MHD_add_response_header(a.response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
    a.close = true;
    return a;
  }
  return std::nullopt;
}

MakerServer::Impl::Answer MakerServer::Impl::route(MHD_Connection* c, std::string_view path, std::string_view method) {
  if (path == kClockPath) return answerClock();
  if (packageLevelOfPath(path)) {
    if (!root.empty()) {
      const bool truncate = method == MHD_HTTP_METHOD_GET && takeTruncate();
      struct stat seen {};
      const fs::path file = folderFile(std::string(path.substr(kPackagesPath.size())), &seen);
      Answer a = serveFile(c, file, truncate, &seen);
      if (a.response) return a;
      if (truncate) restoreTruncate();
    }
    return text(MHD_HTTP_NOT_FOUND, "not found");
  }
  if (path == kPicturePath) {
    const fs::path file = picture.empty() ? folderFile(std::string(kPictureFileName)) : picture;
    Answer a = serveFile(c, file, false);
    if (a.response) return a;
  }
  return text(MHD_HTTP_NOT_FOUND, "not found");
}

MakerServer::Impl::Answer MakerServer::Impl::answerClock() {
  Answer a = text(MHD_HTTP_OK, std::to_string(now()));
  MHD_add_response_header(a.response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-cache, no-store, must-revalidate");
  MHD_add_response_header(a.response, MHD_HTTP_HEADER_PRAGMA, "no-cache");
  MHD_add_response_header(a.response, MHD_HTTP_HEADER_EXPIRES, "0");
  return a;
}

bool MakerServer::Impl::takeTruncate() { return truncateNext.load() && truncateNext.exchange(false); }

void MakerServer::Impl::restoreTruncate() { truncateNext = true; }

std::optional<std::size_t> MakerServer::Impl::hitSlot(std::string_view path) {
  if (path == kClockPath) return 0;
  if (path == kPicturePath) return 1;
  if (const std::optional<int> level = packageLevelOfPath(path)) return 2 + static_cast<std::size_t>(*level);
  return std::nullopt;
}

// The name is already one of the allowed ones; this still refuses a link
// that leads out of the folder. Empty when there is no such file here.
fs::path MakerServer::Impl::folderFile(const std::string& name, struct stat* seen) const {
  if (root.empty()) return {};
  fs::path named = root / name;
  // A plain file here is its own real path: only a link is resolved, which
  // takes a look at every folder on the way.
  struct stat st {};
  if (::lstat(named.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    if (seen) *seen = st;
    return named;
  }
  std::error_code ec;
  fs::path real = fs::canonical(named, ec);
  if (ec || real.parent_path() != root) return {};
  return real;
}

// No response when there is no such file.
MakerServer::Impl::Answer MakerServer::Impl::serveFile(MHD_Connection* c, const fs::path& file, bool truncate,
                                                       const struct stat* seen) {
  if (file.empty()) return {};
  auto body = std::make_unique<Body>();
  std::uint64_t size = 0;
  body->file = openShared(file, size, seen);
  if (!body->file) return {};

  const std::string type = contentTypeOf(file);
  // If-Range names a version this server never gave out: send it whole.
  const char* ifRange = MHD_lookup_connection_value(c, MHD_HEADER_KIND, MHD_HTTP_HEADER_IF_RANGE);
  const char* range = MHD_lookup_connection_value(c, MHD_HEADER_KIND, MHD_HTTP_HEADER_RANGE);
  const RangePlan plan = ifRange ? RangePlan{} : planRanges(range ? range : "", size, config.limits.maxRanges);
  if (plan.kind == RangePlan::Kind::Unsatisfiable) {
    Answer a = text(MHD_HTTP_RANGE_NOT_SATISFIABLE, "range not satisfiable");
    MHD_add_response_header(a.response, MHD_HTTP_HEADER_CONTENT_RANGE, ("bytes */" + std::to_string(size)).c_str());
    return a;
  }
  RangedBody ranged;
  Answer a;
  if (plan.kind == RangePlan::Kind::Parts) {
    ranged = rangedBody(plan.parts, size, type, randomBoundary());
    a.status = MHD_HTTP_PARTIAL_CONTENT;
  } else {
    ranged.pieces = {BodyPiece{{}, ByteSpan{0, size}}};
    ranged.length = size;
    ranged.contentType = type;
  }
  body->pace = {throttleChunk.load(), std::chrono::milliseconds(throttlePauseMs.load())};
  if (plan.kind != RangePlan::Kind::Parts && !truncate && body->pace.chunk == 0 && size > 0 && size <= kInMemory) {
    if (const std::string* bytes = body->file->contents()) {
      // The answer holds the file, and so its bytes, until MHD lets it go.
      auto* keep = new std::shared_ptr<OpenFile>(std::move(body->file));
      a.response = MHD_create_response_from_buffer_with_free_callback_cls(
          bytes->size(), const_cast<char*>(bytes->data()),
          [](void* k) { delete static_cast<std::shared_ptr<OpenFile>*>(k); }, keep);
      if (!a.response) {
        delete keep;
        return {};
      }
      MHD_add_response_header(a.response, MHD_HTTP_HEADER_CONTENT_TYPE, ranged.contentType.c_str());
      a.inMemory = bytes->size();
      return a;
    }
  }
  if (truncate) body->cut = ranged.length / 2;
  a.body = ranged.length > 0 && body->cut != std::uint64_t{0};
  body->nextPause = body->pace.chunk;
  body->pieces = std::move(ranged.pieces);
  body->im = this;
  body->connection = c;
  // MHD allocates the block with each answer: no more than the body needs.
  const auto block = static_cast<std::size_t>(std::clamp<std::uint64_t>(ranged.length, 1, kBlock));
  a.response = MHD_create_response_from_callback(ranged.length, block, &Impl::readBody, body.get(),
                                                 [](void* b) { std::unique_ptr<Body>{static_cast<Body*>(b)}.reset(); });
  if (!a.response) return {};
  body.release();
  MHD_add_response_header(a.response, MHD_HTTP_HEADER_CONTENT_TYPE, ranged.contentType.c_str());
  if (!ranged.contentRange.empty()) {
    MHD_add_response_header(a.response, MHD_HTTP_HEADER_CONTENT_RANGE, ranged.contentRange.c_str());
  }
  return a;
}

// The version of `file` its path names now, a regular file, and its size:
// the one already open when it is still that one, else opened anew.
std::shared_ptr<MakerServer::Impl::OpenFile> MakerServer::Impl::openShared(const fs::path& file, std::uint64_t& size,
                                                                          const struct stat* seen) {
  struct stat named {};
  if (seen && S_ISREG(seen->st_mode)) {
    named = *seen;
  } else if (::stat(file.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
    return nullptr;
  }
  const std::string key = file.string();
  auto current = [&](const std::shared_ptr<OpenFile>& held) {
    return held && held->device == named.st_dev && held->inode == named.st_ino && held->size == named.st_size &&
           held->modified.tv_sec == named.st_mtim.tv_sec && held->modified.tv_nsec == named.st_mtim.tv_nsec;
  };
  {
    // Every answer looks here, and all but the first of each version find it.
    std::shared_lock look(filesMutex);
    if (const auto it = openFiles.find(key); it != openFiles.end()) {
      if (auto held = it->second.lock(); current(held)) {
        size = static_cast<std::uint64_t>(named.st_size);
        return held;
      }
    }
  }
  std::lock_guard lock(filesMutex);
  std::weak_ptr<OpenFile>& slot = openFiles[key];
  if (auto held = slot.lock(); current(held)) {
    size = static_cast<std::uint64_t>(named.st_size);
    return held;
  }
  auto opened = std::make_shared<OpenFile>();
  opened->fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (opened->fd < 0 || ::fstat(opened->fd, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  opened->device = st.st_dev;
  opened->inode = st.st_ino;
  opened->size = st.st_size;
  opened->modified = st.st_mtim;
  slot = opened;
  size = static_cast<std::uint64_t>(st.st_size);
  return opened;
}

ssize_t MakerServer::Impl::readBody(void* cls, std::uint64_t offset, char* buf, std::size_t max) {
  Body& b = *static_cast<Body*>(cls);
  if (b.im->isStopping()) return MHD_CONTENT_READER_END_WITH_ERROR;
  if (Conn* conn = connOf(b.connection)) conn->moved = SteadyClock::now().time_since_epoch().count();
  if (b.cut && offset >= *b.cut) return MHD_CONTENT_READER_END_WITH_ERROR;  // short of the length
  std::uint64_t n = max;
  if (b.pace.chunk > 0) {
    if (offset >= b.nextPause) {
      b.nextPause = offset + b.pace.chunk;
      if (!b.im->suspendFor(b.connection, b.pace.pause)) return MHD_CONTENT_READER_END_WITH_ERROR;
      return 0;  // asked again once resumed
    }
    n = std::min<std::uint64_t>(n, b.nextPause - offset);
  }
  if (b.cut) n = std::min<std::uint64_t>(n, *b.cut - offset);
  std::uint64_t start = 0;
  std::size_t filled = 0;
  for (const BodyPiece& p : b.pieces) {
    const std::uint64_t len = pieceLength(p);
    if (offset + filled >= start + len) {
      start += len;
      continue;
    }
    if (filled == n) break;
    const std::uint64_t into = offset + filled - start;
    const auto take = static_cast<std::size_t>(std::min<std::uint64_t>(n - filled, len - into));
    if (p.span.length == 0) {
      std::memcpy(buf + filled, p.text.data() + into, take);
    } else {
      const ssize_t got = ::pread(b.file->fd, buf + filled, take, static_cast<off_t>(p.span.first + into));
      if (got != static_cast<ssize_t>(take)) return MHD_CONTENT_READER_END_WITH_ERROR;  // the file shrank
    }
    filled += take;
    start += len;
  }
  if (filled == 0) return MHD_CONTENT_READER_END_WITH_ERROR;
  return static_cast<ssize_t>(filled);
}

// Called on the worker thread that is parsing the head, from MHD's log line
// about the answer it is about to make: of that thread's connections, the
// one with a whole head and no answer begun is the one. Nothing of MHD's
// answer is out yet.
void MakerServer::Impl::refuseForMhd(unsigned status) {
  const char* reason = MHD_get_reason_phrase_for(status);
  const std::string phrase = reason && *reason ? reason : "Refused";
  const std::string body = phrase + "\n";
  const std::string refusal = "HTTP/1.1 " + std::to_string(status) + " " + phrase +
                              "\r\nConnection: close\r\nContent-Type: text/plain\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body;
  const auto self = std::this_thread::get_id();
  std::lock_guard lock(connMutex);
  for (Conn* conn : conns) {
    if (conn->worker != self || conn->answering || conn->cut) continue;
    if (!MHD_get_connection_info(conn->mhd, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE)) continue;
    if (conn->tls) {
      gnutls_record_send(static_cast<gnutls_session_t>(conn->tls), refusal.data(), refusal.size());
    } else {
      ::send(conn->fd, refusal.data(), refusal.size(), MSG_NOSIGNAL);
    }
    log(peerText(peerAddress(conn->mhd)) + " (refused by the parser) " + std::to_string(status));
    cut(*conn, "after the parser's refusal");
    return;
  }
}

}  // namespace server
