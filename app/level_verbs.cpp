/*
 * Teaches the runner to address and check a running level. Each lambda keeps its own copy of
 * currentLevel and asks it anew on every use, so levels may come and go between script lines, and
 * a null level is an ordinary answer.
 */
#include "app/level_verbs.h"

#include "level_runtime/vgamecontainer.h"

namespace app {

void addLevelVerbs(Runner& runner, std::function<level_runtime::Vgamecontainer*()> currentLevel) {
  using Result = std::optional<std::string>;
  runner.addPathRoot("level", [currentLevel](const std::string& rest) -> platform::Part {
    level_runtime::Vgamecontainer* level = currentLevel();
    if (!level) return {};
    if (rest.empty()) return level->gameMc;
    // "timeText/a/b" splits into first "timeText" and below "a/b"; without a slash, below is
    // empty.
    const std::string first = rest.substr(0, rest.find('/'));
    const std::string below = rest.size() > first.size() ? rest.substr(first.size() + 1) : std::string{};
    // A part the level published on its art clip wins over a part of that name.
    platform::Part published = level->hud(first);
    if (published) return below.empty() ? published : published.find(below);
    // Searches by the whole path, since the first step wasn't a published part.
    return level->gameMc.find(rest);
  });
  runner.addPathRoot("inv", [currentLevel](const std::string& rest) -> platform::Part {
    level_runtime::Vgamecontainer* level = currentLevel();
    if (!level) return {};
    const std::string want = level_runtime::LevelData::itemName(std::atoi(rest.c_str()));
    for (int k = 1; k <= level_runtime::Vgamecontainer::kSlots; ++k) {
      platform::Part s = level->slot(k);
      // Slots count from 1, and one not marked as placed is skipped even when its name matches.
      if (level->placed(k) && s.prop("strName").asText() == want) return s;
    }
    return {};
  });
  runner.addExpectation("field", 1, [currentLevel](const Runner::Args& a) -> Result {
    if (a.empty()) return "expect field NAME VALUE";
    level_runtime::Vgamecontainer* level = currentLevel();
    if (!level) return "no level is running";
    // A missing VALUE means the field is expected to be empty.
    const std::string want = a.size() > 1 ? a[1] : std::string{};
    auto got = level->fieldText(a[0]);
    if (!got) return "no field " + a[0];
    if (*got != want) return "field " + a[0] + " is " + *got;
    return std::nullopt;
  });
  runner.addInputLock([currentLevel] {
    level_runtime::Vgamecontainer* level = currentLevel();
    // With no level running, input counts as unlocked, so the runner doesn't wait.
    return level && level->inputLocked();
  });
}

}  // namespace app
