#include "app/process.h"

#include <malloc.h>

#include <csignal>

namespace app {

void prepareProcess() {
  // A file-size limit (ulimit -f) would kill the game at the write that
  // crosses it, with no line anywhere. Ignored, that write fails with EFBIG
  // and is logged and survived like any other.
  std::signal(SIGXFSZ, SIG_IGN);
  // Each level load reads a package and its manifest into buffers of a few
  // hundred KB and frees them again. Past the allocator's default threshold
  // every one is a fresh mapping, faulted in page by page and unmapped at
  // its free, and the heap's top is handed back after each load, only to be
  // faulted in again. Kept in the heap, up to these bounds, they are reused.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace app
