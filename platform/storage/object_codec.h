#pragma once
// Whole-object serialisation for save files.
//
// The file is one JSON object: {"format":1,"data":{...}}. "format" tells a
// later layout apart; a file without it, or with another number, is refused.
// Kinds map one to one: null, Boolean, integer (a JSON number without '.' or
// exponent), number (always written with '.' or an exponent, so 2.0 stays a
// number), text, list, object. Three things JSON cannot hold are stored
// degraded rather than failing the save: a part reference is left out (in a
// list it becomes null, so positions hold), NaN and infinities are written as
// null, invalid UTF-8 in a text or key is replaced by U+FFFD. A file from
// other hands may spell such a number (NaN, Infinity, 1e999): it reads as a
// non-finite number under its key, for that key's reader to refuse, and the
// rest of the file reads as usual.
//
// The reader is bounded (size, nesting, value count) and the writer keeps to
// the same bounds, so nothing we write is ever refused when read back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/value.h"

namespace platform {

inline constexpr std::int64_t kSaveFormat = 1;
inline constexpr std::size_t kMaxSaveBytes = 8 * 1024 * 1024;
// The saved object itself is level 1; each list or object inside adds one.
inline constexpr int kMaxSaveDepth = 64;
// Values inside the saved object, at every level. Real records hold a few
// hundred; the cap keeps a hostile file from costing gigabytes of memory.
inline constexpr std::size_t kMaxSaveValues = 250'000;

// nullopt when the object breaks a bound; `problem` then says why. On success
// `problem` (when given) is empty, or describes what was stored degraded.
std::optional<std::string> encodeObject(const Object& data, std::string* problem = nullptr);

// nullopt for anything that is not a whole save of our format; `problem`
// (when given) says why. Never throws.
std::optional<Object> decodeObject(std::string_view bytes, std::string* problem = nullptr);

}  // namespace platform
