#pragma once
// The language names, in the order of the language table: frame labels of
// every per-language clip.
#include <array>
#include <string_view>

namespace art {

inline constexpr std::array<std::string_view, 20> kLanguages = {
    "english", "arabic",  "danish",  "french",     "german",  "greek",   "italian",
    "japanese", "korean", "malay",   "polish",     "portuguese", "russian", "spanish",
    "swedish", "turkish", "vietnamese", "chineses", "chineseT", "dutch"};

}  // namespace art
