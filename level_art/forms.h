#pragma once
// What the pieces of a level's art share: the runtime's names for its
// tables and labels, and the settings of its forms (docs/adding-a-level.md).
#include <string>

#include "art/source.h"
#include "level_runtime/level_data.h"
#include "level_runtime/part_names.h"

namespace level_art {

using level_runtime::addOnce;
using level_runtime::clipOf;
using level_runtime::num;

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

}  // namespace level_art
