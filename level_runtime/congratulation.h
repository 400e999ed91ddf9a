#pragma once
#include <cstdint>

namespace level_runtime {

// Stars for the seconds played. The bands leave 960, 1020 and 1080 open; each
// goes to the better band (4, 3 and 2 stars).
int starsFor(std::int64_t seconds);

}  // namespace level_runtime
