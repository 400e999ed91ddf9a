// The maker's server under a sustained attack, beside nginx on the same
// files and certificate: each runs as a process of its own on loopback, so
// its resident memory is its own. A normal client fetches a 23 KB package
// over a fresh TLS connection while, for the whole run, N clients from many
// loopback addresses trickle their heads, or ask for a 5 MB package and
// never read, or connect and never say hello (each reopened once the server
// lets it go). p50_ms and p99_ms are the normal client's fetches;
// rss_*_mb the server's resident memory before the attack, at its peak
// during it, and a few seconds after its clients have gone.
// Arg 0 = brackenfold-server (or the one BF_SERVER names), 1 = nginx
// (skipped when it is not installed).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/server_folder.h"
#include "server/certificate.h"
#include "server/server.h"
#include "tests/server/raw_client.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

using bench::kPackage;

constexpr const char* kNginx = "/usr/sbin/nginx";

int freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

// Resident kilobytes of `pid` and, for nginx, of its workers.
std::size_t residentKb(pid_t pid) {
  std::size_t kb = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/proc", ec)) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream status(e.path() / "status");
    std::string line;
    pid_t parent = 0;
    std::size_t rss = 0;
    while (std::getline(status, line)) {
      if (line.rfind("PPid:", 0) == 0) parent = std::stoi(line.substr(5));
      if (line.rfind("VmRSS:", 0) == 0) rss = std::stoul(line.substr(6));
    }
    if (std::stoi(name) == pid || parent == pid) kb += rss;
  }
  return kb;
}

// A package folder with a certificate and its key, served by one server
// process on a port of its own; stopped at the end.
class Target {
 public:
  enum Kind { Ours = 0, Nginx = 1 };

  Target(Kind kind, benchmark::State& state) : kind_(kind) {
    ::rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    std::string error;
    std::optional<server::SelfSigned> own = server::makeSelfSigned({"127.0.0.1", "localhost"}, 2, error);
    if (!own) {
      state.SkipWithError(error.c_str());
      return;
    }
    caFile_ = (folder_.path / "cert.pem").string();
    const std::string key = (folder_.path / "key.pem").string();
    std::ofstream(caFile_) << server::certificatePem(own->cert.get());
    std::ofstream(key) << server::privateKeyPem(own->key.get());
    port_ = freePort();
    std::vector<std::string> args;
    if (kind == Ours) {
      // BF_SERVER picks another build of it, to set two side by side.
      const char* binary = std::getenv("BF_SERVER");
      args = {binary && *binary ? binary : BF_SERVER_BINARY, "--root", folder_.path.string(), "--port", std::to_string(port_),
              "--cert", caFile_, "--key", key};
    } else {
      if (::access(kNginx, X_OK) != 0) {
        state.SkipWithError("nginx is not installed");
        return;
      }
      const fs::path conf = folder_.path / "nginx.conf";
      std::ofstream(conf) << "daemon off; user root; worker_processes auto; worker_rlimit_nofile 20000;\n"
                          << "pid " << (folder_.path / "nginx.pid").string() << ";\n"
                          << "error_log " << (folder_.path / "error.log").string() << " crit;\n"
                          << "events { worker_connections 16384; }\n"
                          << "http { access_log off; client_body_temp_path " << folder_.path.string() << ";\n"
                          << " server { listen 127.0.0.1:" << port_ << " ssl;\n"
                          << "  ssl_certificate " << caFile_ << "; ssl_certificate_key " << key << ";\n"
                          << "  ssl_protocols TLSv1.2 TLSv1.3; ssl_session_tickets on; ssl_session_timeout 300s;\n"
                          << "  location = /games/GetDate1.php { default_type text/plain; return 200 '1700000000'; }\n"
                          << "  location /games/velmora/ { alias " << folder_.path.string() << "/; }\n"
                          << " }\n}\n";
      args = {kNginx, "-c", conf.string(), "-e", (folder_.path / "error.log").string()};
    }
    log_ = folder_.path / "server.log";
    pid_ = ::fork();
    if (pid_ == 0) {
      const int out = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(out, 1);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    for (int i = 0; i < 100; ++i) {
      tests::RawClient probe;
      if (probe.connectTcp(port_)) return;
      std::this_thread::sleep_for(50ms);
    }
    state.SkipWithError("the server did not start");
  }
  ~Target() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }

  int port() const { return port_; }
  const std::string& caFile() const { return caFile_; }
  double residentMb() const { return pid_ > 0 ? static_cast<double>(residentKb(pid_)) / 1024 : 0; }
  // Lines of our server's log that say it closed connections of its own
  // accord (nginx logs none at its level).
  int cutLines() const {
    std::ifstream in(log_);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(") closed") != std::string::npos ? 1 : 0;
    return n;
  }

 private:
  Kind kind_;
  bench::Folder folder_;
  fs::path log_;
  std::string caFile_;
  int port_ = 0;
  pid_t pid_ = -1;
};

enum class Attack { SlowHeads, NeverReading, StalledHandshakes };

// The attacking clients, kept at their number on a thread of their own.
class Attacker {
 public:
  Attacker(const Target& target, Attack attack, int n) : target_(target), attack_(attack) {
    clients_.resize(static_cast<std::size_t>(n));
    opened_.resize(clients_.size());
    // Handshakes take a while: the first ones are opened side by side.
    std::vector<std::thread> openers;
    constexpr std::size_t kOpeners = 8;
    for (std::size_t t = 0; t < kOpeners; ++t) {
      openers.emplace_back([this, t] {
        for (std::size_t i = t; i < clients_.size(); i += kOpeners) reopen(i);
      });
    }
    for (std::thread& t : openers) t.join();
    thread_ = std::thread([this] { run(); });
  }
  ~Attacker() {
    done_ = true;
    thread_.join();
  }
  int reopened() const { return reopened_.load(); }

 private:
  void reopen(std::size_t i) {
    auto c = std::make_unique<tests::RawClient>();
    const int index = static_cast<int>(i);
    switch (attack_) {
      case Attack::SlowHeads:
        if (c->connect(target_.port(), target_.caFile(), {tests::otherLoopback(index)})) c->send("GET / HTTP/1.1\r\n");
        break;
      case Attack::NeverReading:
        if (c->connect(target_.port(), target_.caFile(), {tests::otherLoopback(index), 4096})) {
          c->send("GET /games/velmora/velmora5.bfart HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        }
        break;
      case Attack::StalledHandshakes:
        c->connectTcp(target_.port(), {tests::otherLoopback(index)});
        break;
    }
    clients_[i] = std::move(c);
    opened_[i] = Clock::now();
  }

  void run() {
    auto nextByte = Clock::now() + 1s;
    while (!done_.load()) {
      if (attack_ != Attack::NeverReading) {
        // A cut one sees the server's FIN; a TLS session ticket is data
        // that stays unread.
        std::vector<pollfd> fds;
        for (const auto& c : clients_) fds.push_back({c->fd(), POLLRDHUP, 0});
        ::poll(fds.data(), fds.size(), 100);
        for (std::size_t i = 0; i < fds.size() && !done_.load(); ++i) {
          if (fds[i].fd < 0 || (fds[i].revents & (POLLRDHUP | POLLHUP | POLLERR))) {
            reopen(i);
            ++reopened_;
          }
        }
        if (attack_ == Attack::SlowHeads && Clock::now() >= nextByte) {
          for (auto& c : clients_) c->send("X");
          nextByte = Clock::now() + 1s;
        }
      } else {
        // Such a client cannot see its cut without reading: past the idle
        // time the server has let it go, so another takes its place.
        std::this_thread::sleep_for(100ms);
        const auto now = Clock::now();
        for (std::size_t i = 0; i < clients_.size() && !done_.load(); ++i) {
          if (now - opened_[i] > server::Limits{}.idleTime + 1s) {
            reopen(i);
            ++reopened_;
          }
        }
      }
    }
  }

  const Target& target_;
  Attack attack_;
  std::vector<std::unique_ptr<tests::RawClient>> clients_;
  std::vector<Clock::time_point> opened_;
  std::atomic<bool> done_{false};
  std::atomic<int> reopened_{0};
  std::thread thread_;
};

// The peak of the target's resident memory while it runs.
class PeakMemory {
 public:
  explicit PeakMemory(const Target& t) : thread_([this, &t] {
      while (!done_.load()) {
        peak_ = std::max(peak_.load(), t.residentMb());
        std::this_thread::sleep_for(250ms);
      }
    }) {}
  double stop() {
    done_ = true;
    thread_.join();
    return peak_.load();
  }

 private:
  std::atomic<bool> done_{false};
  std::atomic<double> peak_{0};
  std::thread thread_;
};

// Past the head time and the idle time, so the server lets attackers go
// and they come back while the normal client fetches.
constexpr auto kAttackTime = server::Limits{}.headTime + 3s;

bool fetchOnce(const Target& target) {
  const std::string request = "GET /games/velmora/velmora2.bfart HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  tests::RawClient c;
  if (!c.connect(target.port(), target.caFile()) || !c.send(request)) return false;
  const tests::RawClient::Reply r = c.readAnswers(30s);
  return tests::RawClient::status(r.bytes) == 200 && r.bytes.size() >= kPackage;
}

void fetchUnderSustained(benchmark::State& state, Attack attack, int n) {
  const Target target(static_cast<Target::Kind>(state.range(0)), state);
  if (state.error_occurred()) return;
  for (int i = 0; i < 20; ++i) fetchOnce(target);  // its pools and caches warmed
  const double before = target.residentMb();
  PeakMemory peak(target);
  auto attacker = std::make_unique<Attacker>(target, attack, n);
  std::vector<double> ms;
  int failed = 0;
  for (auto _ : state) {
    // Back to back for the attack's whole time, so its deadlines pass
    // while the normal client fetches.
    const auto until = Clock::now() + kAttackTime;
    while (Clock::now() < until) {
      const auto began = Clock::now();
      failed += fetchOnce(target) ? 0 : 1;
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
    }
  }
  state.counters["fetches"] = static_cast<double>(ms.size());
  state.counters["reopened"] = attacker->reopened();
  attacker.reset();
  const double during = peak.stop();
  // Long enough for the server to close what the attack left, and for an
  // idle time to pass.
  std::this_thread::sleep_for(server::Limits{}.idleTime + 2s);
  state.counters["rss_before_mb"] = before;
  state.counters["rss_during_mb"] = during;
  state.counters["rss_after_mb"] = target.residentMb();
  state.counters["p50_ms"] = bench::percentile(ms, 50);
  state.counters["p99_ms"] = bench::percentile(ms, 99);
  state.counters["failed"] = failed;
}

void BM_FetchUnder12000SlowHeads(benchmark::State& state) { fetchUnderSustained(state, Attack::SlowHeads, 12'000); }
void BM_FetchUnder1100NonReaders(benchmark::State& state) { fetchUnderSustained(state, Attack::NeverReading, 1'100); }
void BM_FetchUnder3000StalledHandshakes(benchmark::State& state) {
  fetchUnderSustained(state, Attack::StalledHandshakes, 3'000);
}

// Fresh TLS connections a second, each with one small answer, from 8
// clients side by side for the benchmark's time: full handshakes (Arg 1 = 0),
// or resumed by the ticket of each client's first one (Arg 1 = 1).
void BM_FreshConnectionsPerSecond(benchmark::State& state) {
  const Target target(static_cast<Target::Kind>(state.range(0)), state);
  if (state.error_occurred()) return;
  const bool resume = state.range(1) != 0;
  constexpr int kClients = 8;
  const std::string request = "GET /games/GetDate1.php?id=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  for (auto _ : state) {
    std::atomic<long> done{0};
    std::atomic<long> failed{0};
    std::atomic<long> reused{0};
    std::vector<std::thread> clients;
    const auto until = Clock::now() + 3s;
    const auto began = Clock::now();
    for (int i = 0; i < kClients; ++i) {
      clients.emplace_back([&] {
        SSL_SESSION* session = nullptr;
        while (Clock::now() < until) {
          tests::RawClient c;
          const bool ok = c.connect(target.port(), target.caFile(), {}, resume ? session : nullptr) &&
                          c.send(request) && tests::RawClient::status(c.readAnswers(10s).bytes) == 200;
          if (!ok) {
            ++failed;
            continue;
          }
          ++done;
          if (c.reused()) ++reused;
          if (resume && !session) session = c.session();
        }
        if (session) SSL_SESSION_free(session);
      });
    }
    for (std::thread& t : clients) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    state.counters["per_s"] = static_cast<double>(done.load()) / seconds;
    state.counters["failed"] = static_cast<double>(failed.load());
    state.counters["resumed"] = static_cast<double>(reused.load());
  }
}

// After 1,100 clients that never read have held the server for 60 s (and go
// on meanwhile), 500 clients download the 5 MB package at once: whole_bodies
// of them arrive whole. Meant for a loaded
// machine (scripts/server_load.sh runs it beside busy processes), where a
// server that takes its own slowness for its clients' cuts them short.
// Arg 1 = the attack's seconds before the downloads.
void BM_DownloadsAfterNonReaders(benchmark::State& state) {
  const Target target(static_cast<Target::Kind>(state.range(0)), state);
  if (state.error_occurred()) return;
  constexpr int kDownloads = 500;
  constexpr int kReaders = 4;
  constexpr std::size_t kPiece = 16 * 1024;  // what a reader takes of one download in its turn
  const std::string request = "GET /games/velmora/velmora5.bfart HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  auto attacker = std::make_unique<Attacker>(target, Attack::NeverReading, 1'100);
  std::this_thread::sleep_for(std::chrono::seconds(state.range(1)));
  for (auto _ : state) {
    // A few threads read them all, a piece of each in turn, as a client
    // busy with many downloads does: each waits its turn, and on a loaded
    // machine a turn can take seconds.
    std::vector<std::unique_ptr<tests::RawClient>> clients;
    for (int i = 0; i < kDownloads; ++i) {
      clients.push_back(std::make_unique<tests::RawClient>());
      if (!clients.back()->connect(target.port(), target.caFile(), {tests::otherLoopback(1'100 + i)}) ||
          !clients.back()->send(request)) {
        clients.back()->close();
      }
    }
    std::vector<std::size_t> bodies(kDownloads, 0);
    const auto began = Clock::now();
    std::atomic<std::int64_t> slowest{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < kReaders; ++t) {
      readers.emplace_back([&, t] {
        std::vector<int> mine;
        std::vector<std::string> heads(kDownloads);
        std::vector<bool> headIn(kDownloads, false);
        for (int i = t; i < kDownloads; i += kReaders) {
          if (clients[static_cast<std::size_t>(i)]->fd() >= 0) mine.push_back(i);
        }
        const auto until = Clock::now() + 180s;
        while (!mine.empty() && Clock::now() < until) {
          std::vector<pollfd> ready;
          for (const int i : mine) ready.push_back({clients[static_cast<std::size_t>(i)]->fd(), POLLIN, 0});
          ::poll(ready.data(), ready.size(), 100);
          std::vector<int> next;
          for (std::size_t at = 0; at < mine.size(); ++at) {
            const int i = mine[at];
            const auto k = static_cast<std::size_t>(i);
            if (ready[at].revents == 0 && !clients[k]->pending()) {
              next.push_back(i);
              continue;
            }
            const tests::RawClient::Reply r = clients[k]->read(10ms, kPiece);
            if (headIn[k]) {
              bodies[k] += r.bytes.size();
            } else if (const std::size_t end = (heads[k] += r.bytes).find("\r\n\r\n"); end != std::string::npos) {
              headIn[k] = true;
              bodies[k] = heads[k].size() - end - 4;
            }
            if (r.closed || bodies[k] >= bench::kBig) {
              const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count();
              for (auto seen = slowest.load(); took > seen && !slowest.compare_exchange_weak(seen, took);) {
              }
              clients[k]->close();
              continue;
            }
            next.push_back(i);
          }
          mine.swap(next);
        }
      });
    }
    for (std::thread& t : readers) t.join();
    state.counters["whole_bodies"] = static_cast<double>(std::count(bodies.begin(), bodies.end(), bench::kBig));
    state.counters["shortest_kb"] = static_cast<double>(*std::min_element(bodies.begin(), bodies.end())) / 1024;
    state.counters["last_done_s"] = static_cast<double>(slowest.load()) / 1000;
  }
  state.counters["reopened"] = attacker->reopened();
  attacker.reset();
  state.counters["cut_lines"] = target.cutLines();
}

}  // namespace

// One set-up each: the attack is opened once and the fetches run for its
// time (the row's time is that of the whole attack).
BENCHMARK(BM_FetchUnder12000SlowHeads)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FetchUnder3000StalledHandshakes)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FetchUnder1100NonReaders)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FreshConnectionsPerSecond)
    ->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DownloadsAfterNonReaders)
    ->Args({0, 60})->Args({1, 60})
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
