// Saving a level's record is on the game thread (pause, Home, the 59 s
// timer), so a write should stay well under a frame: target under 1 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/storage/file_storage.h"
#include "platform/storage/object_codec.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// A level's record: a few hundred small integer, Boolean and text keys.
Object levelRecord() {
  Object o;
  // The tens hold text, the other multiples of five Booleans and the rest integers: 30, 30 and 240
  // of the 300 keys.
  for (int i = 0; i < 300; ++i) {
    std::string k = "Hintseen" + std::to_string(i);
    if (i % 10 == 0) o[k] = Value("label" + std::to_string(i));
    else if (i % 5 == 0) o[k] = Value(i % 2 == 0);
    else o[k] = Value(std::int64_t{i});
  }
  return o;
}

// Makes its own directory under the system's temporary one and removes it with all its contents
// when it goes out of scope.
struct BenchDir {
  fs::path path;
  BenchDir() {
    std::string tmpl = (fs::temp_directory_path() / "bf-storage-bench-XXXXXX").string();
    // mkdtemp fills in the X's in place, so it needs the string's writable buffer.
    path = ::mkdtemp(tmpl.data());
  }
  ~BenchDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void writeRecord(benchmark::State& state, bool sync) {
  // Declared before the storage, so the directory outlives it.
  BenchDir dir;
  FileStorage storage(dir.path, FileStorageOptions{sync});
  // Built outside the loop, so only the write is timed.
  const Object record = levelRecord();
  for (auto _ : state) {
    if (!storage.write("g23velmora1.conf", record)) state.SkipWithError("write failed");
  }
}

void BM_StorageWrite300Keys(benchmark::State& state) { writeRecord(state, true); }
void BM_StorageWrite300KeysNoSync(benchmark::State& state) { writeRecord(state, false); }

void BM_StorageRead300Keys(benchmark::State& state) {
  BenchDir dir;
  FileStorage storage(dir.path);
  // One untimed write gives each timed read its file.
  storage.write("g23velmora1.conf", levelRecord());
  for (auto _ : state) {
    auto got = storage.read("g23velmora1.conf");
    if (!got) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(got);
  }
}

void BM_Encode300Keys(benchmark::State& state) {
  const Object record = levelRecord();
  for (auto _ : state) benchmark::DoNotOptimize(encodeObject(record));
}

void BM_Decode300Keys(benchmark::State& state) {
  // Encoded once beforehand, so the loop times decoding alone.
  const std::string text = *encodeObject(levelRecord());
  for (auto _ : state) benchmark::DoNotOptimize(decodeObject(text));
}

}  // namespace

// In microseconds, the 1 ms target reads as 1000.
BENCHMARK(BM_StorageWrite300Keys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StorageWrite300KeysNoSync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StorageRead300Keys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Encode300Keys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode300Keys)->Unit(benchmark::kMicrosecond);
