#pragma once
// The desktop HTTP client: libcurl's multi interface on one worker thread, so
// a clock request is not held up behind a package download.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/main_queue.h"
#include "platform/net/http.h"

namespace platform {

struct CurlHttpSettings {
  std::chrono::milliseconds connectTimeout{10'000};
  // Whole request, text answers only: a clock answer that takes longer is useless.
  std::chrono::milliseconds textTimeout{15'000};
  // Downloads have no total limit (slow lines are fine) but fail when fewer
  // than lowSpeedBytesPerSecond arrive for lowSpeedTime. curl samples the speed
  // about once a second, so keep lowSpeedTime at 2 s or more.
  std::chrono::seconds lowSpeedTime{30};
  long lowSpeedBytesPerSecond = 1;
  std::size_t textLimit = 64 * 1024;
  std::size_t downloadLimit = 64 * 1024 * 1024;
  // PEM file of trusted certificates; empty = the system's store.
  std::string caFile;
  long maxRedirects = 5;
  // Bytes between two progress reports of a download.
  std::uint64_t progressStep = 64 * 1024;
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

}  // namespace platform
