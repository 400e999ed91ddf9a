#pragma once
#include <cstdint>

#include "platform/core/value.h"

namespace platform {
class Storage;
}

namespace level_runtime {

class LevelSave;
class ShellServices;

// Stars for the seconds played. The bands leave 960, 1020 and 1080 open; each
// goes to the better band (4, 3 and 2 stars).
int starsFor(std::int64_t seconds);

// A level is paid once per play. Its payment, its completion and a mark
// naming the level go into the app save in one write; the level's save is
// cleared after that, and the mark dropped. A mark found later is a stop in
// between: the save it names was paid for and is cleared then.
inline constexpr const char* kLevelSavesToClear = "levelSavesToClear";
void markLevelSaveToClear(platform::Object& appSave, int level);
bool levelSaveToClear(const platform::Object& appSave, int level);
// False when the marks are there and are no list of level numbers: the
// next clearing drops them.
bool levelSaveMarksUsable(const platform::Object& appSave);
// Clears every level save the app save marks and drops the marks of those
// written. True when the marks changed (the app save then wants writing).
bool clearMarkedLevelSaves(platform::Object& appSave, platform::Storage& storage);
// A level's save at its entry: marked saves are cleared first, and one still
// marked (its clearing failed, or its payment is not on file yet) reads as
// empty rather than be continued.
void readLevelSave(LevelSave& save, int level, ShellServices& shell);
// True while the level's finished play is paid in memory only (the app save
// write carrying it failed): its save file keeps that play, and nothing is
// written over it. Each call retries the payment's write first, and once it
// lands the finished play is cleared.
bool levelSaveHeldForPayment(ShellServices& shell, int level);

}  // namespace level_runtime
