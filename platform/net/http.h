#pragma once
// HTTP for the game: small text answers (the server clock) and downloads of
// art packages and pictures. Every callback runs on the game thread, out of
// the MainQueue the implementation was given; none runs after cancel().
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Error numbers handed to onError. An answer with a non-2xx status carries
// that status (404, 500, ...). A transport failure carries libcurl's code
// (1..99 in the libcurl we build on), so it never collides with a status.
namespace http_error {
inline constexpr int kBadScheme = 1;        // only http and https are allowed
inline constexpr int kBadUrl = 3;
inline constexpr int kCantResolve = 6;
inline constexpr int kCantConnect = 7;
inline constexpr int kTimedOut = 28;
inline constexpr int kTooManyRedirects = 47;
inline constexpr int kBadCertificate = 60;  // server certificate not trusted
inline constexpr int kTooLarge = 63;        // answer over the size cap
inline constexpr bool isHttpStatus(int n) { return n >= 100 && n <= 999; }
}  // namespace http_error

// The clock, the packages and the promotional picture come over TLS only;
// anything else is refused before a request is made.
inline bool isHttpsUrl(const std::string& url) { return url.rfind("https://", 0) == 0; }

struct TextCallbacks {
  std::function<void(std::string body)> onDone;
  std::function<void(int errorNumber, std::string message)> onError;
};

struct DownloadCallbacks {
  // As bytes arrive, at most once per drain of the queue (once per frame),
  // with what has arrived by then; loaded never goes down. total is empty
  // when the server sent no length. Don't count on a final 100 % report:
  // onDone is the completion.
  std::function<void(std::uint64_t loaded, std::optional<std::uint64_t> total)> onProgress;
  std::function<void(std::vector<std::uint8_t> bytes)> onDone;
  std::function<void(int errorNumber, std::string message)> onError;
};

// One request in flight. Move-only. Dropping the handle does NOT cancel: the
// game fires and forgets some requests and still wants their answers. After
// cancel() (game thread) no callback of the request runs, even one already
// queued. Assigning over a handle drops, not cancels, the old request.
class RequestHandle {
 public:
  RequestHandle() = default;
  explicit RequestHandle(std::shared_ptr<std::atomic<bool>> cancelled)
      : cancelled_(std::move(cancelled)) {}
  RequestHandle(const RequestHandle&) = delete;
  RequestHandle& operator=(const RequestHandle&) = delete;
  RequestHandle(RequestHandle&&) noexcept = default;
  RequestHandle& operator=(RequestHandle&&) noexcept = default;
  ~RequestHandle() = default;

  void cancel() {
    if (cancelled_) cancelled_->store(true);
  }
  // False for a default-made or moved-from handle.
  bool valid() const { return cancelled_ != nullptr; }

 private:
  std::shared_ptr<std::atomic<bool>> cancelled_;
};

class Http {
 public:
  virtual ~Http() = default;
  // GET of a small text answer (capped in size).
  virtual RequestHandle get(const std::string& url, TextCallbacks cb) = 0;
  // GET of a larger binary file with progress (capped in size).
  virtual RequestHandle download(const std::string& url, DownloadCallbacks cb) = 0;
};

}  // namespace platform
