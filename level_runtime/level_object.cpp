/*
 * Finds the level object an art clip refers to; null when the property holds no such part.
 */
#include "level_runtime/level_object.h"

namespace level_runtime {

LevelObject* LevelObject::of(const platform::Part& artClip) {
  platform::Value v = artClip.prop("classInstance");
  if (!v.isPart()) return nullptr;
  platform::Part p(std::get<platform::PartRef>(v.v));
  return dynamic_cast<LevelObject*>(p.raw());
}

}  // namespace level_runtime
