#pragma once
// A code ("8 2 4 7") is one thing to read: broken across two lines it reads
// as two codes. Lines keep a run of numbers parted by single spaces whole
// where it fits one line; the renderer and the art's text estimate both
// break by this.
#include <cctype>
#include <cstddef>
#include <string_view>

namespace platform {

inline bool isNumber(std::string_view word) {
  if (word.empty()) return false;
  for (char ch : word)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  return true;
}

// Where the run of numbers that starts with the word [word, wordEnd) ends,
// within [word, stop): wordEnd itself when the word is no number or no
// number follows it.
inline size_t numberRunEnd(std::string_view text, size_t word, size_t wordEnd, size_t stop) {
  if (!isNumber(text.substr(word, wordEnd - word))) return wordEnd;
  size_t end = wordEnd;
  while (end + 1 < stop && text[end] == ' ') {
    size_t next = text.find(' ', end + 1);
    if (next == std::string_view::npos || next > stop) next = stop;
    if (!isNumber(text.substr(end + 1, next - end - 1))) break;
    end = next;
  }
  return end;
}

// Where the piece a line may not part ends: the word [word, wordEnd), or
// the whole code it starts where `fits(word, end)` says that fits a line.
// A code too long for one breaks as words do up to `plain`, where it ends.
template <class Fits>
size_t unbrokenEnd(std::string_view text, size_t word, size_t wordEnd, size_t stop, size_t& plain, Fits fits) {
  const size_t run = numberRunEnd(text, word, wordEnd, stop);
  if (word < plain || run == wordEnd) return wordEnd;
  if (fits(word, run)) return run;
  plain = run;
  return wordEnd;
}

}  // namespace platform
