// The level classes, one per level folder; the build lists the folders.
#include "levels/registry.h"

#include "levels/level_list.inc"
#include "platform/core/log.h"

namespace levels {

std::shared_ptr<level_runtime::Vgamecontainer> makeLevel(int n) {
  switch (n) {
#define BF_LEVEL_CASE(N, Class) \
  case N:                       \
    return std::make_shared<Class>();
    BF_LEVELS(BF_LEVEL_CASE)
#undef BF_LEVEL_CASE
    default:
      platform::logLine("levels: level " + std::to_string(n) + " is not built");
      return nullptr;
  }
}

bool hasLevel(int n) {
  switch (n) {
#define BF_LEVEL_CASE(N, Class) case N:
    BF_LEVELS(BF_LEVEL_CASE)
#undef BF_LEVEL_CASE
    return true;
    default:
      return false;
  }
}

}  // namespace levels
