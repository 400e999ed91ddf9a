#!/usr/bin/env bash
# Sets up the machine, builds everything with AddressSanitizer and UBSan, runs
# every test, then gives each fuzz target a short run.
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=${JOBS:-$(nproc)}
FUZZ_SECONDS=${FUZZ_SECONDS:-30}

BUILD_DIR=build-test BUILD_TYPE=Debug CMAKE_EXTRA="-DBF_SANITIZE=ON -DCMAKE_CXX_FLAGS=-O1" ./scripts/setup.sh
cmake --build build-test -j "$JOBS"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
(cd build-test && ctest --output-on-failure -j "$JOBS")

# Fuzz targets: built with clang, run for a short fixed time each.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBF_FUZZ=ON -DBF_TESTS=OFF -DBF_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$JOBS"
for fuzzer in build-fuzz/fuzz/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  [ -d "fuzz/seeds/$name" ] && cp -n fuzz/seeds/"$name"/* "$corpus"/ 2>/dev/null || true
  echo "fuzzing $name for ${FUZZ_SECONDS}s"
  "$fuzzer" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 "$corpus" 2>"build-fuzz/$name.log" \
    || { tail -50 "build-fuzz/$name.log"; echo "$name found a fault"; exit 1; }
done
echo "all tests and fuzz runs passed"
