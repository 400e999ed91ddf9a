/*
 * Runs HTTP requests through libcurl on a worker thread and returns their answers through the
 * MainQueue. A request is fully set up on the calling thread, handed over under a mutex, and from
 * then on belongs to the worker's loop, which gathers its bytes and posts the outcome. A flag per
 * request marks it cancelled or answered, and one per client marks it open; queued callbacks test
 * both before running. The address parser at the end also steers certificate choice and redirect
 * rules.
 */
#include "platform/net/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/log.h"
#include "platform/net/progress.h"

namespace platform {

// finish() passes a CURLcode to onError as a plain int, so these constants must equal libcurl's
// own values or callers comparing against them would misread a failure.
static_assert(http_error::kBadScheme == CURLE_UNSUPPORTED_PROTOCOL);
static_assert(http_error::kBadUrl == CURLE_URL_MALFORMAT);
static_assert(http_error::kCantResolve == CURLE_COULDNT_RESOLVE_HOST);
static_assert(http_error::kCantConnect == CURLE_COULDNT_CONNECT);
static_assert(http_error::kTimedOut == CURLE_OPERATION_TIMEDOUT);
static_assert(http_error::kTooManyRedirects == CURLE_TOO_MANY_REDIRECTS);
static_assert(http_error::kBadCertificate == CURLE_PEER_FAILED_VERIFICATION);
static_assert(http_error::kTooLarge == CURLE_FILESIZE_EXCEEDED);

namespace {

using Flag = std::shared_ptr<std::atomic<bool>>;

// The user's callbacks. They may hold game objects, so only the game thread
// may drop the last reference: the worker hands its reference back through
// the queue instead of releasing it.
struct Callbacks {
  TextCallbacks text;
  DownloadCallbacks download;
};

// One request with all it gathers. libcurl holds raw pointers to this object and to errorText, so
// it lives behind a unique_ptr and is never copied or moved; only the pointer changes hands.
struct Transfer {
  CURL* easy = nullptr;
  std::string url;
  bool isText = true;
  std::size_t limit = 0;
  std::shared_ptr<Callbacks> callbacks;
  Flag cancelled;  // also set once the request has answered
  std::shared_ptr<ProgressFeed> progress = std::make_shared<ProgressFeed>();

  std::string text;
  std::vector<std::uint8_t> bytes;
  std::size_t received = 0;
  // Stays empty when the server names no length; then only the running count in onWrite enforces
  // the limit.
  std::optional<std::uint64_t> total;
  bool started = false;
  // onWrite can only abort with a general write error, so this flag and the next tell finish() the
  // real reason.
  bool tooLarge = false;
  bool badStatus = false;
  char errorText[CURL_ERROR_SIZE] = {};
  // onWrite is static, as a C callback must be, and finds its way back to report() through this.
  CurlHttp::Worker* worker = nullptr;

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The handle must already be out of the multi handle here. The body runs before the members
    // are destroyed, so errorText is still there while curl cleans up.
    if (easy) curl_easy_cleanup(easy);
  }
};

bool isSuccess(long status) { return status >= 200 && status < 300; }

// The four-iterator std::equal also compares lengths, so a host that is merely a prefix of the
// other does not match. The casts matter because tolower is undefined for negative char values.
bool sameHost(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) ==
                                                std::tolower(static_cast<unsigned char>(y)); });
}

#if LIBCURL_VERSION_NUM < 0x074d00
#error "libcurl 7.77.0 or later is needed: the embedded server's certificate is handed over in memory"
#endif

}  // namespace

// The mutex guards incoming and stopping alone. While the thread runs, other threads touch multi
// only through curl_multi_wakeup, which libcurl allows from any thread.
struct CurlHttp::Worker {
  MainQueue& queue;
  CurlHttpSettings settings;
  Flag open = std::make_shared<std::atomic<bool>>(true);  // false once we are being destroyed
  CURLM* multi = nullptr;

  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> incoming;
  bool stopping = false;

  std::map<CURL*, std::unique_ptr<Transfer>> active;  // worker thread only
  std::thread thread;

  Worker(MainQueue& q, CurlHttpSettings s) : queue(q), settings(std::move(s)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // Started last, since run() uses multi and the members above at once.
    thread = std::thread([this] { run(); });
  }

  ~Worker() {
    // Closed before anything else, so answers already queued, or posted while the worker winds
    // down, find the flag false and skip their callbacks.
    open->store(false);
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    // Past the join nobody else uses active or multi. Easy handles then leave the multi handle
    // before they are freed, and the multi handle goes before the global cleanup.
    thread.join();
    // Transfers (and their callbacks) die here, on the owner's thread.
    for (auto& [easy, t] : active) curl_multi_remove_handle(multi, easy);
    active.clear();
    incoming.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  // Runs fn on the game thread unless the request was cancelled by then.
  void post(const Transfer& t, std::function<void(Callbacks&)> fn) {
    // Captures shared flags and callbacks, not this, because the closure may run after the Worker
    // is gone.
    queue.post([open = open, cancelled = t.cancelled, cb = t.callbacks, fn = std::move(fn)] {
      if (!open->load() || cancelled->load()) return;
      fn(*cb);
    });
  }

  // Moves the callbacks out of the transfer, so the worker holds no reference when it frees the
  // transfer, and nothing more may be posted for it afterwards.
  void finishWithError(Transfer& t, int number, std::string message) {
    std::string url = t.url;
    queue.postAnswer([open = open, cancelled = t.cancelled, cb = std::move(t.callbacks), number,
                      message = std::move(message), url = std::move(url)]() mutable {
      if (!open->load() || cancelled->load()) return;
      // Marks the request answered before calling out, so a progress report still queued behind
      // this answer does nothing.
      cancelled->store(true);
      logLine("http: " + url + " failed: " + std::to_string(number) + " " + message);
      // get() fills only the text half and download() only the other, so at most one onError is
      // set.
      auto& onError = cb->text.onError ? cb->text.onError : cb->download.onError;
      if (onError) onError(number, std::move(message));
    });
  }

  void finishWithBody(Transfer& t) {
    queue.postAnswer([open = open, cancelled = t.cancelled, cb = std::move(t.callbacks), text = std::move(t.text),
                      bytes = std::move(t.bytes), isText = t.isText, feed = t.progress, total = t.total]() mutable {
      if (!open->load() || cancelled->load()) return;
      cancelled->store(true);
      if (isText) {
        if (cb->text.onDone) cb->text.onDone(std::move(text));
        return;
      }
      // The whole file, unless a report this frame already said so.
      if (const auto loaded = feed->last(bytes.size()); loaded && cb->download.onProgress) {
        cb->download.onProgress(*loaded, total);
      }
      if (cb->download.onDone) cb->download.onDone(std::move(bytes));
    });
  }

  // A cancelled request: no callback, but its callbacks still die on the game thread.
  void drop(Transfer& t) { queue.postAnswer([cb = std::move(t.callbacks)] {}); }

  // Bytes came in: one report waits in the queue at a time, and says what
  // has come by the time the game thread runs it.
  void report(Transfer& t) {
    // False while an earlier report is still waiting; that one will pick up the new count itself.
    if (!t.progress->arrived(t.received)) return;
    post(t, [feed = t.progress, total = t.total](Callbacks& cb) {
      const auto loaded = feed->take();
      if (loaded && cb.download.onProgress) cb.download.onProgress(*loaded, total);
    });
  }

  // libcurl calls this on the worker thread as body bytes arrive. Returning anything but len
  // aborts the transfer, which then comes to finish() with a write error.
  static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t len = size * count;
    if (t.cancelled->load()) return 0;
    // Status and length are looked at once, on the first bytes, before anything is stored.
    if (!t.started) {
      t.started = true;
      long status = 0;
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
      if (!isSuccess(status)) {
        t.badStatus = true;  // the error page is of no use
        return 0;
      }
      curl_off_t length = -1;
      curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      if (length >= 0) {
        t.total = static_cast<std::uint64_t>(length);
        // Checked before reserve, so a huge announced length is refused without allocating for it.
        if (*t.total > t.limit) {
          t.tooLarge = true;
          return 0;
        }
        if (t.isText) t.text.reserve(static_cast<std::size_t>(length));
        else t.bytes.reserve(static_cast<std::size_t>(length));
      }
    }
    // received never exceeds limit, so the subtraction cannot wrap, whereas received + len might.
    // With a limit of 65536 and 65000 received, 536 bytes still fit and a chunk of 600 is refused.
    if (len > t.limit - t.received) {
      t.tooLarge = true;
      return 0;
    }
    if (t.isText) t.text.append(data, len);
    else t.bytes.insert(t.bytes.end(), data, data + len);
    t.received += len;
    if (!t.isText) t.worker->report(t);
    return len;
  }

  // The order of the tests matters: cancellation silences everything, and our own aborts must be
  // recognised before rc, which would only say that writing failed.
  void finish(Transfer& t, CURLcode rc) {
    if (t.cancelled->load()) return drop(t);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (t.tooLarge) {
      return finishWithError(t, http_error::kTooLarge,
                             "answer is larger than the " + std::to_string(t.limit) + "-byte limit");
    }
    // An error answer without a body never reaches onWrite, so the status is tested here too: an
    // empty 404 arrives with CURLE_OK and becomes error 404, while an empty 204 is a success with
    // an empty body.
    if (rc == CURLE_OK || t.badStatus) {
      if (isSuccess(status)) return finishWithBody(t);
      return finishWithError(t, static_cast<int>(status), "HTTP status " + std::to_string(status));
    }
    // The buffer holds curl's detailed message when there is one; otherwise the general text for
    // the code is used.
    std::string message = t.errorText[0] ? t.errorText : curl_easy_strerror(rc);
    finishWithError(t, static_cast<int>(rc), std::move(message));
  }

  // The certificates given are for the server named, not for every host.
  bool usesOwnCertificates(const std::optional<UrlParts>& to) const {
    if (settings.caPem.empty() && settings.caFile.empty()) return false;
    if (settings.trustedServer.empty()) return true;
    const std::optional<UrlParts> trusted = parseUrl(settings.trustedServer);
    return to && trusted && to->scheme == trusted->scheme && to->port == trusted->port &&
           sameHost(to->host, trusted->host);
  }

  void configure(Transfer& t) {
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    // A redirect may take http up to https but never https down to http: a
    // clock or a package fetched in the clear could be anyone's.
    const std::optional<UrlParts> parts = parseUrl(t.url);
    // An address that does not parse gets the stricter redirect list; the request still goes to
    // libcurl, which reports the error.
    const bool plain = parts && parts->scheme == "http";
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, plain ? "http,https" : "https");
#else
    curl_easy_setopt(e, CURLOPT_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS,
                     plain ? long{CURLPROTO_HTTP | CURLPROTO_HTTPS} : long{CURLPROTO_HTTPS});
#endif
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, settings.maxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (usesOwnCertificates(parts)) {
      // Those alone: with the system's CA folder still in use, any
      // publicly certified host could stand in for our own server.
      if (!settings.caPem.empty()) {
        // CURL_BLOB_COPY makes curl keep its own copy, so the local blob may go out of scope.
        curl_blob blob{const_cast<char*>(settings.caPem.data()), settings.caPem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
      } else {
        curl_easy_setopt(e, CURLOPT_CAINFO, settings.caFile.c_str());
      }
      curl_easy_setopt(e, CURLOPT_CAPATH, static_cast<char*>(nullptr));
    }
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    if (t.isText) {
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.textTimeout.count()));
    } else {
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.downloadTimeout.count()));
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, settings.lowSpeedBytesPerSecond);
      // libcurl takes 0 as no speed check at all, hence the floor of one second.
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME,
                       std::max(1L, static_cast<long>(settings.lowSpeedTime.count())));
    }
    // Keeps libcurl from using signals for timeouts, which is not sound in a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, settings.userAgent.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
  }

  RequestHandle start(const std::string& url, bool isText, std::shared_ptr<Callbacks> cb) {
    auto t = std::make_unique<Transfer>();
    t->url = url;
    t->isText = isText;
    t->limit = isText ? settings.textLimit : settings.downloadLimit;
    t->callbacks = std::move(cb);
    t->cancelled = std::make_shared<std::atomic<bool>>(false);
    t->worker = this;
    RequestHandle handle(t->cancelled);
    // Comes before the first path that can post an answer, including the failure just below.
    queue.owe();  // every request ends with one postAnswer
    t->easy = curl_easy_init();
    if (!t->easy) {
      finishWithError(*t, CURLE_OUT_OF_MEMORY, "could not start a request");
      return handle;
    }
    configure(*t);
    {
      std::lock_guard lock(mutex);
      // From here the worker owns the transfer, so configuration has to be finished and t must not
      // be used again.
      incoming.push_back(std::move(t));
    }
    // A wake-up sent while the worker is not polling is kept, and its next poll returns at once.
    curl_multi_wakeup(multi);
    return handle;
  }

  void run() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> fresh;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        // Swapping keeps the lock short: no curl call is made while start() might be waiting for
        // it.
        fresh.swap(incoming);
      }
      for (auto& t : fresh) {
        CURL* easy = t->easy;
        curl_multi_add_handle(multi, easy);
        active.emplace(easy, std::move(t));
      }
      // A cancelled request leaves now, not at its next byte (it may be stalled).
      for (auto it = active.begin(); it != active.end();) {
        if (it->second->cancelled->load()) {
          // Removal comes first because erasing the entry frees the easy handle.
          curl_multi_remove_handle(multi, it->first);
          drop(*it->second);
          it = active.erase(it);
        } else {
          ++it;
        }
      }
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = active.find(msg->easy_handle);
        if (it == active.end()) continue;
        // Copied out now, since msg is no longer valid once its handle is removed.
        const CURLcode rc = msg->data.result;
        curl_multi_remove_handle(multi, it->first);
        finish(*it->second, rc);
        active.erase(it);
      }
      // Wakes early for new requests and shutdown; the timeout bounds how long
      // a cancelled, stalled request keeps its socket.
      curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
  }
};

CurlHttp::CurlHttp(MainQueue& queue, CurlHttpSettings settings)
    : worker_(std::make_unique<Worker>(queue, std::move(settings))) {}

CurlHttp::~CurlHttp() = default;

RequestHandle CurlHttp::get(const std::string& url, TextCallbacks cb) {
  auto callbacks = std::make_shared<Callbacks>();
  callbacks->text = std::move(cb);
  return worker_->start(url, true, std::move(callbacks));
}

RequestHandle CurlHttp::download(const std::string& url, DownloadCallbacks cb) {
  auto callbacks = std::make_shared<Callbacks>();
  callbacks->download = std::move(cb);
  return worker_->start(url, false, std::move(callbacks));
}

// Lets libcurl split the address, then accepts only http and https with a host and a port from 1
// to 65535.
std::optional<UrlParts> parseUrl(const std::string& url) {
  struct UrlFree {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
  };
  std::unique_ptr<CURLU, UrlFree> u(curl_url());
  // With no flags curl does not guess a scheme, so an address such as a.test/x is refused.
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  auto part = [&u](CURLUPart which, unsigned flags) -> std::optional<std::string> {
    char* text = nullptr;
    if (curl_url_get(u.get(), which, &text, flags) != CURLUE_OK || !text) return std::nullopt;
    std::string out(text);
    // curl allocated the string, so it is copied and released with curl_free.
    curl_free(text);
    return out;
  };
  UrlParts parts;
  auto scheme = part(CURLUPART_SCHEME, 0);
  auto host = part(CURLUPART_HOST, 0);
  auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !host || !port || host->empty()) return std::nullopt;
  if (*scheme != "http" && *scheme != "https") return std::nullopt;
  parts.scheme = *scheme;
  parts.host = *host;
  // Turns [::1] into ::1.
  if (parts.host.size() > 2 && parts.host.front() == '[' && parts.host.back() == ']')
    parts.host = parts.host.substr(1, parts.host.size() - 2);
  parts.port = std::atoi(port->c_str());
  if (parts.port <= 0 || parts.port > 65535) return std::nullopt;
  return parts;
}

}  // namespace platform
