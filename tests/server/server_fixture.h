/*
 * Runs a real server and a real client in one test process. SetUp lays out the files in a fresh
 * temporary folder but starts nothing: a test calls start(), with a changed config() if it needs
 * one, and only then makes requests, as the port and the certificate come from the running server.
 * getText and download go through CurlHttp, whose callbacks fill a Result while the test thread
 * drains queue. rawGet uses neither that client nor the queue and blocks until httplib returns.
 */
#pragma once
// The maker's server on 127.0.0.1 over HTTPS with its own certificate, a
// package folder with a file outside it that must never be served, a clock
// the test moves by hand, and the game's real HTTP client.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/main_queue.h"
#include "platform/net/curl_http.h"
#include "server/paths.h"
#include "server/server.h"
#include "tests/support/wait_until.h"

namespace tests {

using namespace std::chrono_literals;

// What one request led to. finals counts done and error callbacks together, so a test can tell one
// ending from two; body, bytes and error stay empty unless their callback ran.
struct Result {
  std::optional<std::string> body;
  std::optional<std::vector<std::uint8_t>> bytes;
  std::optional<int> error;
  std::string message;
  std::vector<std::pair<std::uint64_t, std::optional<std::uint64_t>>> progress;
  int finals = 0;
  bool finished() const { return finals > 0; }
};

inline std::vector<std::uint8_t> patternBytes(std::size_t size, unsigned seed) {
  std::vector<std::uint8_t> v(size);
  // The second term shifts each block of 256 bytes: with seed 1, byte 0 is 1 and byte 256 is 8,
  // where i * 131 alone would repeat. A slice taken 256 bytes off thus shows; the pattern repeats
  // only after 65536 bytes.
  for (std::size_t i = 0; i < size; ++i) v[i] = static_cast<std::uint8_t>((i * 131 + (i >> 8) * 7 + seed) & 0xff);
  return v;
}

class ServerTest : public ::testing::Test {
 protected:
  static constexpr std::size_t kPackageSize = 300'007;
  static constexpr std::int64_t kStartClock = 1'700'000'000;
  inline static const std::string kSecret = "outside the folder";

  void SetUp() override {
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/bf-server-test-XXXXXX";
    // mkdtemp writes the final name into tmpl, so it must be a writable array.
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    top_ = tmpl;
    folder_ = top_ / "packages";
    fs::create_directories(folder_);
    // Decoys next to the folder, under names the server does serve.
    write(top_ / "velmora3.bfart", kSecret);
    write(top_ / "x", kSecret);
    package2 = patternBytes(kPackageSize, 1);
    write(folder_ / "velmora2.bfart", package2);
    package31 = patternBytes(1000, 31);
    write(folder_ / "velmora31.bfart", package31);
    picture = patternBytes(5000, 9);
    write(folder_ / "ingame1.png", picture);
    write(folder_ / "velmora2.bfart.bak", kSecret);
    // Names of valid form that are not plain files: level 7 is a folder, level 4 links out of the
    // package folder to a decoy, and level 30 links to a file inside it.
    fs::create_directories(folder_ / "velmora7.bfart");
    fs::create_symlink(top_ / "velmora3.bfart", folder_ / "velmora4.bfart");
    fs::create_symlink(folder_ / "velmora31.bfart", folder_ / "velmora30.bfart");
  }

  void TearDown() override {
    // The client goes before the server it talks to, and the files go last. The error code keeps a
    // failed removal from throwing.
    http_.reset();
    maker.stop();
    std::error_code ec;
    std::filesystem::remove_all(top_, ec);
  }

  server::Config config() {
    server::Config c;
    c.packageFolder = folder_.string();
    // Reads fakeNow at each call, so a test moves the server's time by storing to it. The lambda
    // holds this, so it must not be called once the fixture is gone.
    c.clock = [this] { return fakeNow.load(); };
    return c;
  }
  void start(server::Config c) { ASSERT_TRUE(maker.start(std::move(c))) << maker.lastError(); }
  void start() { start(config()); }

  // Built at the first call and then kept: trustServer has no effect on an existing client until
  // dropClient is called.
  platform::CurlHttp& http(bool trustServer = true) {
    if (!http_) {
      platform::CurlHttpSettings s;
      if (trustServer) s.caFile = maker.caFile();
      s.connectTimeout = 5s;
      http_ = std::make_unique<platform::CurlHttp>(queue, s);
    }
    return *http_;
  }
  // After a restart the server has a new certificate.
  void dropClient() { http_.reset(); }
  std::string url(std::string_view path) const { return maker.baseUrl() + std::string(path); }
  static std::string packagePath(int level) {
    return std::string(server::kPackagesPath) + server::packageFileName(level);
  }

  // Real sockets: pump the game queue in short steps, with a generous bound.
  bool pumpUntilFinished(const Result& r, std::chrono::milliseconds limit = 15s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      queue.drain();
      // Checked before the deadline, so a result that arrives in the last step still counts.
      if (r.finished()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(2ms);
    }
  }

  // Polls `done` in short steps until it holds, with a generous bound.
  static bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
    return test_support::waitUntil(done, limit);
  }

  Result getText(const std::string& u) {
    Result r;
    platform::TextCallbacks cb;
    cb.onDone = [&r](std::string body) {
      ++r.finals;
      r.body = std::move(body);
    };
    cb.onError = [&r](int n, std::string m) {
      ++r.finals;
      r.error = n;
      r.message = std::move(m);
    };
    http().get(u, std::move(cb));
    EXPECT_TRUE(pumpUntilFinished(r)) << u;
    return r;
  }

  Result download(const std::string& u) {
    Result r;
    platform::DownloadCallbacks cb;
    cb.onProgress = [&r](std::uint64_t loaded, std::optional<std::uint64_t> total) {
      r.progress.emplace_back(loaded, total);
    };
    cb.onDone = [&r](std::vector<std::uint8_t> bytes) {
      ++r.finals;
      r.bytes = std::move(bytes);
    };
    cb.onError = [&r](int n, std::string m) {
      ++r.finals;
      r.error = n;
      r.message = std::move(m);
    };
    http().download(u, std::move(cb));
    EXPECT_TRUE(pumpUntilFinished(r)) << u;
    return r;
  }

  // A request sent byte for byte as given (curl would tidy "../" away),
  // still over verified TLS.
  struct RawAnswer {
    int status = 0;  // 0 = no answer
    std::string body;
    httplib::Headers headers;
  };
  RawAnswer rawGet(const std::string& target) {
    httplib::SSLClient cli("127.0.0.1", maker.port());
    cli.set_ca_cert_path(maker.caFile());
    cli.enable_server_certificate_verification(true);
    cli.set_url_encode(false);
    cli.set_connection_timeout(5);
    cli.set_read_timeout(5);
    auto res = cli.Get(target.c_str());
    if (!res) return {};
    return {res->status, res->body, res->headers};
  }

  std::filesystem::path folder() const { return folder_; }
  std::filesystem::path top() const { return top_; }

  static void write(const std::filesystem::path& p, const std::string& s) {
    std::ofstream(p, std::ios::binary) << s;
  }
  static void write(const std::filesystem::path& p, const std::vector<std::uint8_t>& v) {
    // The temporary stream closes at the end of the statement, so the file is written out before
    // the next step.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(v.data()),
                                             static_cast<std::streamsize>(v.size()));
  }

  std::atomic<std::int64_t> fakeNow{kStartClock};
  std::vector<std::uint8_t> package2;
  std::vector<std::uint8_t> package31;
  std::vector<std::uint8_t> picture;
  // Declared before http_, which is built with it, so it is destroyed later.
  platform::MainQueue queue;
  server::MakerServer maker;  // outlives the client: declared before it

 private:
  std::filesystem::path top_;
  std::filesystem::path folder_;
  std::unique_ptr<platform::CurlHttp> http_;
};

}  // namespace tests
