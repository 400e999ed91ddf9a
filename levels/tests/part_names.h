#pragma once
// Matching the art's numbered part names ("zoom12", "zm3_mc") and the words
// of a caption, for the table tests over every level's package.
#include <string>
#include <string_view>
#include <vector>

namespace levels_test {

// The prefix, one or more digits, the suffix: numbered("zm12_mc", "zm", "_mc").
inline bool numbered(std::string_view name, std::string_view prefix, std::string_view suffix = "") {
  if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - suffix.size()) != suffix)
    return false;
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// The words of a text, split at anything but letters and digits.
inline std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (word) out.back() += c;
    else if (!out.back().empty()) out.emplace_back();
  }
  if (out.back().empty()) out.pop_back();
  return out;
}

}  // namespace levels_test
