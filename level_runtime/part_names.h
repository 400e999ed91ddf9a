#pragma once
// The names a level's labels and clips go by, as its tables make them.
#include <algorithm>
#include <string>
#include <vector>

namespace level_runtime {

inline std::string num(const char* prefix, int n) { return prefix + std::to_string(n); }
inline std::string clipOf(int n) { return num("zm", n) + "_mc"; }

inline void addOnce(std::vector<std::string>& v, const std::string& s) {
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

}  // namespace level_runtime
