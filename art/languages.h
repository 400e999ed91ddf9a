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

// Each language's name in itself, in the same order: what a language button
// says, so a player finds their own language without reading English.
inline constexpr std::array<std::string_view, 20> kLanguageNames = {
    "English", "العربية", "Dansk", "Français", "Deutsch", "Ελληνικά", "Italiano", "日本語", "한국어",
    "Bahasa Melayu", "Polski", "Português", "Русский", "Español", "Svenska", "Türkçe", "Tiếng Việt",
    "简体中文", "繁體中文", "Nederlands"};

}  // namespace art
