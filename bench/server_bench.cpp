// The maker's server answering a normal client (a fresh TLS connection for
// each request) while other clients misbehave: N trickle their heads and N
// more hold idle connections; N ask for a 5 MB package and never read it;
// N read one at 40 KB/s. The p50_ms counter is the median normal fetch.
#include <benchmark/benchmark.h>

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
using bench::kBig;
using bench::kPackage;

// Misbehaving clients come from other addresses than the normal one.
tests::ClientFrom elsewhere(int i, int receiveBuffer = 0) { return {tests::otherLoopback(i), receiveBuffer}; }

enum class Attack { None, Stalling, NeverReading, SlowReading };

void fetchUnder(benchmark::State& state, Attack attack) {
  const int n = static_cast<int>(state.range(0));
  Folder folder;
  server::MakerServer maker;
  if (!folder.serve(maker, state)) return;
  const std::string big = "GET /games/velmora/velmora5.bfart HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  std::vector<std::unique_ptr<tests::RawClient>> others;
  std::atomic<bool> done{false};
  std::vector<std::thread> readers;
  for (int i = 0; i < n; ++i) {
    auto c = std::make_unique<tests::RawClient>();
    bool ok = true;
    switch (attack) {
      case Attack::None: break;
      case Attack::Stalling: {
        auto idle = std::make_unique<tests::RawClient>();
        ok = c->connect(maker.port(), maker.caFile(), elsewhere(2 * i)) && c->send("GET / HTTP/1.1\r\n") &&
             idle->connectTcp(maker.port(), elsewhere(2 * i + 1));
        others.push_back(std::move(idle));
        break;
      }
      case Attack::NeverReading:
        ok = c->connect(maker.port(), maker.caFile(), elsewhere(i, 4096)) && c->send(big);
        break;
      case Attack::SlowReading:
        ok = c->connect(maker.port(), maker.caFile(), elsewhere(i, 8192)) && c->send(big);
        if (ok) {
          readers.emplace_back([&done, slow = c.get()] {
            // 4 KB every 100 ms: 40 KB/s, for as long as the benchmark runs.
            while (!done.load() && !slow->read(100ms, 4096).closed) std::this_thread::sleep_for(100ms);
          });
        }
        break;
    }
    if (!ok) {
      state.SkipWithError("a misbehaving client could not connect");
      done = true;
      for (std::thread& t : readers) t.join();
      return;
    }
    others.push_back(std::move(c));
  }
  std::this_thread::sleep_for(300ms);

  const std::string request = "GET /games/velmora/velmora2.bfart HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  std::vector<double> ms;
  int round = 0;
  for (auto _ : state) {
    const auto began = Clock::now();
    tests::RawClient c;
    if (!c.connect(maker.port(), maker.caFile()) || !c.send(request)) {
      state.SkipWithError("the normal client could not connect");
      break;
    }
    const tests::RawClient::Reply r = c.read(30s);
    if (tests::RawClient::status(r.bytes) != 200 || r.bytes.size() < kPackage) {
      state.SkipWithError("the normal client was not answered whole");
      break;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
    if (attack == Attack::Stalling && ++round % 50 == 0) {
      state.PauseTiming();
      for (std::size_t i = 0; i < others.size(); i += 2) others[i]->send("X");
      state.ResumeTiming();
    }
  }
  done = true;
  for (std::thread& t : readers) t.join();
  if (!ms.empty()) state.counters["p50_ms"] = bench::percentile(ms, 50);
}

void BM_FetchWhileClientsStall(benchmark::State& state) { fetchUnder(state, Attack::Stalling); }
void BM_FetchWhileClientsNeverRead(benchmark::State& state) { fetchUnder(state, Attack::NeverReading); }
void BM_FetchWhileClientsReadSlowly(benchmark::State& state) { fetchUnder(state, Attack::SlowReading); }

}  // namespace

BENCHMARK(BM_FetchWhileClientsStall)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FetchWhileClientsNeverRead)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FetchWhileClientsReadSlowly)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {

// A fresh TLS connection and one small answer, from a client that sets
// TCP_NODELAY (Arg 1, as curl does) or leaves Nagle on (Arg 0): its request
// goes out behind its unacknowledged handshake Finished, so it waits unless
// the server answers that Finished at once.
void BM_FreshTlsFetchNagleOrNot(benchmark::State& state) {
  Folder folder;
  server::MakerServer maker;
  if (!folder.serve(maker, state)) return;
  const tests::ClientFrom from{nullptr, 0, state.range(0) != 0};
  const std::string request = "GET /games/GetDate1.php?id=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  std::vector<double> ms;
  for (auto _ : state) {
    const auto began = Clock::now();
    tests::RawClient c;
    if (!c.connect(maker.port(), maker.caFile(), from) || !c.send(request) ||
        tests::RawClient::status(c.readAnswers(10s).bytes) != 200) {
      state.SkipWithError("the client was not answered");
      break;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
  }
  if (!ms.empty()) state.counters["p50_ms"] = bench::percentile(ms, 50);
}

}  // namespace

BENCHMARK(BM_FreshTlsFetchNagleOrNot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
