#pragma once
#include <cstdint>
#include <string>

namespace level_runtime {

// "mm:ss" with each part padded to two digits; minutes are unbounded.
std::string clockText(std::int64_t seconds);
// What the clock shows before the first counted tick of a new game.
inline constexpr const char* kClockNewGame = "0:0";

}  // namespace level_runtime
