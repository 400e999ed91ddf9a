/*
 * Checks the shape of a clock answer character by character before converting it, so a number
 * followed by other text gives no value instead of a partly read one.
 */
#include "level_select/server_clock.h"

#include <cstdlib>

namespace level_select {

std::optional<std::int32_t> parseServerSeconds(const std::string& body) {
  size_t b = body.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return std::nullopt;
  size_t e = body.find_last_not_of(" \t\r\n");
  std::string s = body.substr(b, e - b + 1);
  size_t i = 0;
  if (s[0] == '-' || s[0] == '+') i = 1;
  size_t digits = i;
  while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9') ++digits;
  if (digits == i) return std::nullopt;
  if (digits < s.size()) {
    if (s[digits] != '.') return std::nullopt;
    size_t f = digits + 1;
    while (f < s.size() && s[f] >= '0' && s[f] <= '9') ++f;
    if (f == digits + 1 || f != s.size()) return std::nullopt;
  }
  // With at most 12 digits left, strtoll cannot overflow; "1700000000.9" passes and gives
  // 1700000000.
  if (digits - i > 12) return std::nullopt;
  long long v = std::strtoll(s.substr(0, digits).c_str(), nullptr, 10);
  if (v < kEarliestServerSeconds || v > kLatestServerSeconds) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

}  // namespace level_select
