#pragma once
// The desktop HTTP client: libcurl's multi interface on one worker thread, so
// a clock request is not held up behind a package download.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/main_queue.h"
#include "platform/net/http.h"

namespace platform {

struct CurlHttpSettings {
  std::chrono::milliseconds connectTimeout{10'000};
  // Whole request, text answers only: a clock answer that takes longer is useless.
  std::chrono::milliseconds textTimeout{15'000};
  // A download has a deadline: the whole transfer within downloadTimeout
  // (packages are tens of KB, so a minute is only ever a line that trickles),
  // and it is a stall when fewer than lowSpeedBytesPerSecond arrive for
  // lowSpeedTime. Either ends it with kTimedOut. curl samples the speed about
  // once a second, so keep lowSpeedTime at 2 s or more.
  std::chrono::milliseconds downloadTimeout{60'000};
  std::chrono::seconds lowSpeedTime{20};
  long lowSpeedBytesPerSecond = 1;
  std::size_t textLimit = 64 * 1024;
  std::size_t downloadLimit = 64 * 1024 * 1024;
  // The certificates to trust, and nothing else besides: a PEM file, or PEM
  // text held in memory (which wins when both are set); both empty = the
  // system's store. They apply to the requests for trustedServer alone (an
  // address: its scheme, host and port count), or to all when that is empty.
  std::string caFile;
  std::string caPem;
  std::string trustedServer;
  long maxRedirects = 5;
  std::string userAgent = "Brackenfold/1.0";
};

class CurlHttp final : public Http {
 public:
  // The queue must outlive this object.
  explicit CurlHttp(MainQueue& queue, CurlHttpSettings settings = {});
  // Stops the worker and joins it; no callback runs afterwards, not even one
  // already in the queue.
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  RequestHandle get(const std::string& url, TextCallbacks cb) override;
  RequestHandle download(const std::string& url, DownloadCallbacks cb) override;

  struct Worker;

 private:
  std::unique_ptr<Worker> worker_;
};

// An http or https address taken apart by libcurl's parser: the scheme in
// lower case, the host (an IPv6 address without its brackets) and the port,
// the scheme's own when the address names none. Nothing for anything else.
struct UrlParts {
  std::string scheme;
  std::string host;
  int port = 0;
};
std::optional<UrlParts> parseUrl(const std::string& url);

}  // namespace platform
