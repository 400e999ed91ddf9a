#pragma once
// What the pieces of a level's art share: the names its labels and clips go
// by, and the settings of its forms (docs/adding-a-level.md).
#include <algorithm>
#include <string>
#include <vector>

#include "art/source.h"

namespace level_runtime {

inline std::string num(const char* prefix, int n) { return prefix + std::to_string(n); }
inline std::string clipOf(int n) { return num("zm", n) + "_mc"; }

inline void addOnce(std::vector<std::string>& v, const std::string& s) {
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

// A form's setting from "forms", or its default.
inline art::SourceDoc form(const art::SourceDoc& forms, const char* kind, const char* key, art::SourceDoc dflt) {
  auto f = forms.find(kind);
  if (f == forms.end() || !f->is_object()) return dflt;
  auto v = f->find(key);
  return v == f->end() ? dflt : *v;
}
inline int formInt(const art::SourceDoc& forms, const char* kind, const char* key, int dflt) {
  art::SourceDoc v = form(forms, kind, key, dflt);
  return v.is_number_integer() ? v.get<int>() : dflt;
}

}  // namespace level_runtime
