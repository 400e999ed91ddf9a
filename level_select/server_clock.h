#pragma once
// The maker's server clock answers a plain decimal number of seconds. The
// gift box and a level's start time both read it the same way.
#include <cstdint>
#include <optional>
#include <string>

namespace level_select {

// The clock's path on the maker's server; the query key "id" carries the
// device time in milliseconds, only against caching.
inline constexpr const char* kServerClockPath = "/games/GetDate1.php";

// White space around it and a fraction are allowed (the fraction is cut);
// anything else, or a number that does not fit 32 bits, is no answer.
std::optional<std::int32_t> parseServerSeconds(const std::string& body);

}  // namespace level_select
