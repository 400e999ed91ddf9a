#pragma once
// A code ("8 2 4 7", "3, 1, 2") is one thing to read: broken across two
// lines it reads as two codes. Lines keep a run of numbers parted by single
// spaces, or by commas each with its space, whole where it fits one line;
// the renderer and the art's text estimate both break by this. ("3,1,2" is
// one word, so no line parts it anyway.) So do a few phrases a number ends.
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

// How a word of a code leads on to the next one: a bare number to a number
// after a space ("8 2"), one with a comma to a number after ", " ("3, 1").
// The sentence's own mark after a code's last number ("2 2, then", "3 1.")
// ends the code and stays with it. Anything else is no part of a code.
enum class CodeLink { None, Space, Comma, Last };

inline CodeLink codeLink(std::string_view word) {
  if (isNumber(word)) return CodeLink::Space;
  if (word.size() < 2 || !isNumber(word.substr(0, word.size() - 1))) return CodeLink::None;
  switch (word.back()) {
    case ',': return CodeLink::Comma;
    case '.':
    case ';':
    case ':': return CodeLink::Last;
    default: return CodeLink::None;
  }
}

// Where the run of numbers that starts with the word [word, wordEnd) ends,
// within [word, stop): wordEnd itself when the word is no number or no
// number follows it. A run keeps to one way of parting its numbers, and
// takes its last number's mark along: "3 1, 2" is the code "3 1," and then
// a number, "2, 1, 2, then" the code "2, 1, 2,".
inline size_t numberRunEnd(std::string_view text, size_t word, size_t wordEnd, size_t stop) {
  const CodeLink parted = codeLink(text.substr(word, wordEnd - word));
  if (parted != CodeLink::Space && parted != CodeLink::Comma) return wordEnd;
  size_t end = wordEnd;
  while (end + 1 < stop && text[end] == ' ') {
    size_t next = text.find(' ', end + 1);
    if (next == std::string_view::npos || next > stop) next = stop;
    const CodeLink link = codeLink(text.substr(end + 1, next - end - 1));
    if (link == CodeLink::None) break;
    end = next;
    if (link != parted) break;
  }
  return end;
}

// A word that names what the number after it picks: "Room 2", "dials 1"
// and "presses 4" read as one, and a line that parts them leaves the
// number alone at its start.
inline bool leadsANumber(std::string_view word) {
  auto is = [&](std::string_view w) {
    if (word.size() != w.size()) return false;
    for (size_t i = 0; i < w.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(word[i])) != w[i]) return false;
    return true;
  };
  return is("room") || is("dial") || is("dials") || is("presses");
}

// Where the phrase that starts with the word [word, wordEnd) ends, within
// [word, stop): a leading word with its number ("Room 2,"), and a span
// between two numbers ("1 to 3:", "presses 4 to 6 of 9"); wordEnd when
// the word starts none.
inline size_t phraseEnd(std::string_view text, size_t word, size_t wordEnd, size_t stop) {
  auto nextEnd = [&](size_t end) {
    const size_t next = text.find(' ', end + 1);
    return next == std::string_view::npos || next > stop ? stop : next;
  };
  auto numberAt = [&](size_t end, size_t next) { return codeLink(text.substr(end + 1, next - end - 1)) != CodeLink::None; };
  size_t end = wordEnd;
  std::string_view last = text.substr(word, wordEnd - word);
  while (end + 1 < stop && text[end] == ' ') {
    size_t next = nextEnd(end);
    const std::string_view w = text.substr(end + 1, next - end - 1);
    if (leadsANumber(last) && numberAt(end, next)) {
      // the number joins the word
    } else if (isNumber(last) && (w == "to" || w == "of") && next + 1 < stop && text[next] == ' ' &&
               numberAt(next, nextEnd(next))) {
      next = nextEnd(next);
    } else {
      break;
    }
    const size_t from = text.rfind(' ', next - 1) + 1;
    last = text.substr(from, next - from);
    end = next;
  }
  return end;
}

// Where the piece a line may not part that the word [word, wordEnd) starts
// ends: a code or a phrase, whichever goes further.
inline size_t wholeEnd(std::string_view text, size_t word, size_t wordEnd, size_t stop) {
  const size_t run = numberRunEnd(text, word, wordEnd, stop), phrase = phraseEnd(text, word, wordEnd, stop);
  return run > phrase ? run : phrase;
}

// Where the piece a line may not part ends: the word [word, wordEnd), or
// the whole code or phrase it starts where `fits(word, end)` says that fits
// a line. One too long for a line breaks as words do up to `plain`, where
// it ends.
template <class Fits>
size_t unbrokenEnd(std::string_view text, size_t word, size_t wordEnd, size_t stop, size_t& plain, Fits fits) {
  const size_t run = wholeEnd(text, word, wordEnd, stop);
  if (word < plain || run == wordEnd) return wordEnd;
  if (fits(word, run)) return run;
  plain = run;
  return wordEnd;
}

}  // namespace platform
