#pragma once
#include <functional>

#include "app/runner.h"
#include "platform/headless/headless_platform.h"

namespace app {

// Runner verbs on the platform itself: keys, reachability, the processor
// architecture, and what the storage holds.
//   key back | key other
//   offline | online
//   arch arm | arch other
//   expect file NAME KEY VALUE     KEY may be a path into nested objects: data/tcoin
// `reachServer` is told of offline/online too, so a server the game runs
// itself can stop answering as well.
void addPlatformVerbs(Runner& runner, platform::HeadlessPlatform& platform,
                      std::function<void(bool online)> reachServer = {});

// A stored value as a script writes it: 12, 1.5, true, text as it stands.
std::string scriptText(const platform::Value& v);

}  // namespace app
