#pragma once
// The maker's server clock answers a plain decimal number of seconds. The
// gift box and a level's start time both read it the same way.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace level_select {

// The clock's path on the maker's server; the query key "id" carries the
// device time in milliseconds, only against caching.
inline constexpr const char* kServerClockPath = "/games/GetDate1.php";

// Answers outside this window are not the time: 0 or a negative number would
// make the daily gift due at once. From 2020-01-01 to the end of the 32 bits
// the game keeps the time in (2038-01-19).
inline constexpr std::int32_t kEarliestServerSeconds = 1'577'836'800;
inline constexpr std::int32_t kLatestServerSeconds = std::numeric_limits<std::int32_t>::max();

// White space around it and a fraction are allowed (the fraction is cut);
// anything else, or a time outside the window above, is no answer.
std::optional<std::int32_t> parseServerSeconds(const std::string& body);

}  // namespace level_select
