// The maker's server under a sustained attack: a normal client fetches a
// 23 KB package over a fresh TLS connection while, for the whole run,
// 2,000 clients from many loopback addresses trickle their heads (each
// reopened as soon as the server cuts it), or 1,100 clients ask for a 5 MB
// package and never read (each replaced once the server's idle time is
// past). p50_ms and p99_ms are the normal client's fetches; Arg 0 is the
// same run with no attack.
#include <benchmark/benchmark.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "server/server.h"
#include "bench/server_folder.h"
#include "tests/server/raw_client.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using bench::Folder;
using bench::kPackage;

enum class Attack { SlowHeads, NeverReading };

// The attacking clients, kept at their number on a thread of their own.
class Attacker {
 public:
  Attacker(const server::MakerServer& maker, Attack attack, int n) : maker_(maker), attack_(attack) {
    clients_.resize(static_cast<std::size_t>(n));
    opened_.resize(clients_.size());
    for (std::size_t i = 0; i < clients_.size(); ++i) reopen(i);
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
    if (attack_ == Attack::SlowHeads) {
      if (c->connect(maker_.port(), maker_.caFile(), {tests::otherLoopback(index)})) c->send("GET / HTTP/1.1\r\n");
    } else if (c->connect(maker_.port(), maker_.caFile(), {tests::otherLoopback(index), 4096})) {
      c->send("GET /games/velmora/velmora5.bfart HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    clients_[i] = std::move(c);
    opened_[i] = Clock::now();
  }

  void run() {
    auto nextByte = Clock::now() + 1s;
    while (!done_.load()) {
      if (attack_ == Attack::SlowHeads) {
        // A cut one sees the server's FIN; the TLS session ticket is data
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
        if (Clock::now() >= nextByte) {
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

  const server::MakerServer& maker_;
  Attack attack_;
  std::vector<std::unique_ptr<tests::RawClient>> clients_;
  std::vector<Clock::time_point> opened_;
  std::atomic<bool> done_{false};
  std::atomic<int> reopened_{0};
  std::thread thread_;
};

void fetchUnderSustained(benchmark::State& state, Attack attack) {
  const int n = static_cast<int>(state.range(0));
  Folder folder;
  server::MakerServer maker;
  if (!folder.serve(maker, state)) return;
  std::unique_ptr<Attacker> attacker;
  if (n > 0) attacker = std::make_unique<Attacker>(maker, attack, n);
  const std::string request = "GET /games/velmora/velmora2.bfart HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  std::vector<double> ms;
  int failed = 0;
  int unconnected = 0;  // of the failed, those that could not connect
  for (auto _ : state) {
    const auto began = Clock::now();
    tests::RawClient c;
    bool whole = c.connect(maker.port(), maker.caFile()) && c.send(request);
    if (!whole) ++unconnected;
    if (whole) {
      const tests::RawClient::Reply r = c.readAnswers(30s);
      whole = tests::RawClient::status(r.bytes) == 200 && r.bytes.size() >= kPackage;
    }
    failed += whole ? 0 : 1;
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
  }
  if (attacker) state.counters["reopened"] = attacker->reopened();
  attacker.reset();
  state.counters["p50_ms"] = bench::percentile(ms, 50);
  state.counters["p99_ms"] = bench::percentile(ms, 99);
  state.counters["failed"] = failed;
  state.counters["unconnected"] = unconnected;
  state.counters["cap"] = static_cast<double>(maker.connectionCap());
}

void BM_FetchUnderSustainedSlowHeads(benchmark::State& state) { fetchUnderSustained(state, Attack::SlowHeads); }
void BM_FetchUnderSustainedNonReaders(benchmark::State& state) { fetchUnderSustained(state, Attack::NeverReading); }

}  // namespace

// Long enough for the heads' deadlines and the idle time to pass while it runs.
BENCHMARK(BM_FetchUnderSustainedSlowHeads)->Arg(0)->Arg(2000)->MinTime(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FetchUnderSustainedNonReaders)->Arg(1100)->MinTime(15)->Unit(benchmark::kMillisecond)->UseRealTime();
