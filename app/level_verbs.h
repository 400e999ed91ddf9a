#pragma once
// Runner support for a running level:
//   PATH roots  level/...  (the level's art clip; a first step may be a part
//                           the level published on it, e.g. level/timeText)
//               inv/ID     (the inventory slot that shows item ID)
//   expect field NAME VALUE   a progress field or base field by its name
// and the level's input lock, which the runner waits out after each input.
#include <functional>

#include "app/runner.h"

namespace level_runtime {
class Vgamecontainer;
}

namespace app {

void addLevelVerbs(Runner& runner, std::function<level_runtime::Vgamecontainer*()> currentLevel);

}  // namespace app
