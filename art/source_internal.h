#pragma once
// What the source compiler's files share (source.cpp, source_templates.cpp,
// source_lines.cpp): the readers of the source's values, the built symbols,
// templates and line parts. Not for use outside them.
#include <charconv>
#include <climits>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/layout.h"
#include "art/source.h"
#include "platform/display/symbol.h"

namespace art {

using Json = nlohmann::ordered_json;

constexpr int kMaxRepeat = 10000;

[[noreturn]] inline void fail(const std::string& why) { throw std::runtime_error(why); }

inline std::uint32_t parseColour(const Json& v, const std::string& where) {
  if (v.is_number_unsigned()) return static_cast<std::uint32_t>(v.get<std::uint64_t>());
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
      std::uint32_t n = 0;
      auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), n, 16);
      if (ec == std::errc() && end == s.data() + s.size()) return s.size() == 7 ? (0xff000000u | n) : n;
    }
  }
  fail(where + ": expected a colour \"#rrggbb\" or \"#aarrggbb\"");
}

inline const Json& member(const Json& j, const char* key, const std::string&, const Json& dflt) {
  auto it = j.find(key);
  return it == j.end() ? dflt : *it;
}
inline std::string str(const Json& j, const char* key, const std::string& where, std::string dflt) {
  auto it = j.find(key);
  if (it == j.end()) return dflt;
  if (!it->is_string()) fail(where + "." + key + ": expected a string");
  return it->get<std::string>();
}
inline double num(const Json& j, const char* key, const std::string& where, double dflt) {
  auto it = j.find(key);
  if (it == j.end()) return dflt;
  if (!it->is_number()) fail(where + "." + key + ": expected a number");
  return it->get<double>();
}
inline int integer(const Json& v, const std::string& where) {
  if (!v.is_number_integer()) fail(where + ": expected a whole number");
  auto n = v.get<long long>();
  if (n < INT_MIN / 2 || n > INT_MAX / 2) fail(where + ": out of range");
  return static_cast<int>(n);
}
inline platform::Rect sizeBox(const Json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() || v[0].get<double>() <= 0 ||
      v[1].get<double>() <= 0)
    fail(where + ": expected [width, height]");
  return {0, 0, v[0].get<double>(), v[1].get<double>()};
}

struct Built {
  platform::Symbol symbol;
  platform::Rect extent;
};

inline platform::Point centreOf(const platform::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

inline size_t partIndex(const std::vector<LayoutItem>& items, const std::string& name, const std::string& pw) {
  for (size_t k = 0; k < items.size(); ++k)
    if (items[k].name == name) return k;
  fail(pw + ": no part " + name + " in the same symbol");
}

// A line part: from and to are points or the names of parts of the same
// symbol (their centres, the line stopping at their edges).
struct LineSpec {
  size_t index;
  std::string cls;
  Json from, to;
  double width = 3;
  std::uint32_t fill = 0xff20242c;
  bool arrow = false;
  double offset = 0;  // the whole line moved this far to the left of from -> to
};

// `cls` is the class the line's clip would take; it is made unique against
// the symbols `built` and those the source defines.
LineSpec lineSpec(const Json& p, const std::string& pw, size_t index, std::string cls,
                  const std::map<std::string, Built>& built, const Json& symbols);

// A line becomes a clip of rotated bars (the line, and two for the arrowhead).
void drawLine(const LineSpec& l, std::vector<LayoutItem>& items, platform::Symbol& s, const std::string& where,
              std::map<std::string, Built>& built, double frameRate);

}  // namespace art
