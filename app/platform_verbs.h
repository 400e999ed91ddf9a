#pragma once
#include "app/runner.h"
#include "platform/headless/headless_platform.h"

namespace app {

// Runner verbs on the platform itself: keys, reachability, the processor
// architecture, and what the storage holds.
//   key back | key other
//   offline | online
//   arch arm | arch other
//   expect file NAME KEY VALUE     KEY may be a path into nested objects: data/tcoin
void addPlatformVerbs(Runner& runner, platform::HeadlessPlatform& platform);

// A stored value as a script writes it: 12, 1.5, true, text as it stands.
std::string scriptText(const platform::Value& v);

}  // namespace app
