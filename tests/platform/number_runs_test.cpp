// Which words a line keeps together as one code.
#include "platform/display/number_runs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::numberRunEnd;
using platform::wholeEnd;

// The piece `end` finds from `from` in the text's first line; the word
// alone where it finds none.
std::string pieceAt(const std::string& text, const std::string& from,
                    size_t (*end)(std::string_view, size_t, size_t, size_t)) {
  const size_t word = text.find(from);
  const size_t stop = std::min(text.find('\n'), text.size());
  const size_t wordEnd = std::min(text.find(' ', word), stop);
  return text.substr(word, end(text, word, wordEnd, stop) - word);
}
std::string codeAt(const std::string& text, const std::string& from) { return pieceAt(text, from, numberRunEnd); }

TEST(NumberRuns, WhereACodeEnds) {
  struct Case {
    const char* text;
    const char* from;
    const char* code;
  } cases[] = {
      {"Book lock: 3 1 4 2 5", "3", "3 1 4 2 5"},
      {"Bells in Room 2: 1, 4, 3, 2, 3, 4, 1", "1,", "1, 4, 3, 2, 3, 4, 1"},
      // The sentence's mark after the last number goes with the code.
      {"Press in turn: 2, 1, 2, then 1 four times", "2,", "2, 1, 2,"},
      {"Press 3 3 2 2, then Check", "3", "3 3 2 2,"},
      {"Codes 3 1. 4 2", "3", "3 1."},
      // A run keeps to one way of parting its numbers.
      {"3 1, 2", "3", "3 1,"},
      {"3, 1, 2 4", "3,", "3, 1, 2"},
      // A number a word follows is no code.
      {"Room 2, then 3 keys", "2,", "2,"},
      {"Room 2, then 3 keys", "3", "3"},
      {"Dials 1 to 4: 8 2", "1", "1"},
      {"Dials 1 to 4: 8 2", "4:", "4:"},
      {"1 x5, 2 x4", "1", "1"},
      {"3  1", "3", "3"},
      {"8 2\n4 7", "8", "8 2"},
      // Numbers parted by bare commas are one word, which no line parts.
      {"Code 3,1,2 4", "3,1,2", "3,1,2"},
  };
  for (const auto& c : cases) EXPECT_EQ(codeAt(c.text, c.from), c.code) << c.text << " from " << c.from;
}

// What a line keeps whole from a word: a code, or a phrase a number ends.
TEST(NumberRuns, WhatALineKeepsWhole) {
  struct Case {
    const char* text;
    const char* from;
    const char* whole;
  } cases[] = {
      {"Dial box in Room 2, dials 1 to 3: 6 3 5", "Room", "Room 2,"},
      {"Dial box in Room 2, dials 1 to 3: 6 3 5", "dials", "dials 1 to 3:"},
      {"Dial box in Room 2, dials 1 to 3: 6 3 5", "1", "1 to 3:"},
      {"Dial box in Room 2, dials 1 to 3: 6 3 5", "Dial", "Dial"},
      {"Dial box in Room 2, dials 1 to 3: 6 3 5", "6", "6 3 5"},
      {"Lights, presses 4 to 6 of 9: 2 1 2", "presses", "presses 4 to 6 of 9:"},
      {"Dial 3 is 7", "Dial", "Dial 3"},
      {"the room 4 key", "room", "room 4"},
      // A leading word before no number, and a "to" after no bare number.
      {"Room key to Room 4", "Room", "Room"},
      {"Take 2, to 4", "2,", "2,"},
      {"Go 1 to Room 3", "1", "1"},
      {"Rooms 2 3", "Rooms", "Rooms"},
      {"Room\n2", "Room", "Room"},
      // A code still runs past its own numbers only.
      {"Book lock: 3 1 4 2 5", "3", "3 1 4 2 5"},
  };
  for (const auto& c : cases) EXPECT_EQ(pieceAt(c.text, c.from, wholeEnd), c.whole) << c.text << " from " << c.from;
}

}  // namespace
