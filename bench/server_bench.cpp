// The maker's server answering a normal client (a fresh TLS connection for
// the clock each time) while N clients trickle their heads and N more hold
// idle connections.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "server/server.h"
#include "tests/server/raw_client.h"

namespace {

void BM_ClockWhileClientsStall(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  server::MakerServer maker;
  if (!maker.start({})) {
    state.SkipWithError(maker.lastError().c_str());
    return;
  }
  std::vector<std::unique_ptr<tests::RawClient>> stalling;
  for (int i = 0; i < n; ++i) {
    auto slow = std::make_unique<tests::RawClient>();
    auto idle = std::make_unique<tests::RawClient>();
    if (!slow->connect(maker.port(), maker.caFile()) || !slow->send("GET / HTTP/1.1\r\n") ||
        !idle->connectTcp(maker.port())) {
      state.SkipWithError("a stalling client could not connect");
      return;
    }
    stalling.push_back(std::move(slow));
    stalling.push_back(std::move(idle));
  }
  const std::string request = "GET /games/GetDate1.php?id=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  int round = 0;
  for (auto _ : state) {
    tests::RawClient c;
    if (!c.connect(maker.port(), maker.caFile()) || !c.send(request)) {
      state.SkipWithError("the normal client could not connect");
      break;
    }
    const tests::RawClient::Reply r = c.read(std::chrono::seconds(30));
    if (tests::RawClient::status(r.bytes) != 200) {
      state.SkipWithError("the normal client was not answered");
      break;
    }
    if (++round % 50 == 0) {
      state.PauseTiming();
      for (std::size_t i = 0; i < stalling.size(); i += 2) stalling[i]->send("X");
      state.ResumeTiming();
    }
  }
}

}  // namespace

BENCHMARK(BM_ClockWhileClientsStall)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);
