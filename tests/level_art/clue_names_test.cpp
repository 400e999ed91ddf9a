// What clues say of the lock or board they serve: the name once on a
// screen, and a board's help by the room and spot the player knows it by.
#include <gtest/gtest.h>

#include "level_art/clue_texts.h"
#include "level_runtime/level_data.h"

namespace {

using namespace level_runtime;
using namespace level_art;
using J = art::SourceDoc;

// Every text a screen and the clip placed on it show, the band aside.
void textsOn(const J& symbols, const J& part, std::vector<std::string>& out) {
  if (!part.is_object()) return;
  for (const char* key : {"label", "text"})
    if (part.contains(key) && part[key].is_string()) out.push_back(part[key].get<std::string>());
  if (part.contains("captions"))
    for (const J& c : part["captions"])
      if (c.is_string()) out.push_back(c.get<std::string>());
  if (part.contains("symbol") && symbols.contains(part["symbol"].get<std::string>()))
    textsOn(symbols, symbols[part["symbol"].get<std::string>()], out);
  if (part.contains("parts") && part["parts"].is_object())
    for (const auto& [name, p] : part["parts"].items())
      if (name != "screenTitle") textsOn(symbols, p, out);
}

// The lock a screen's band is for ("A closer look: Clue, for the Casket in
// Room 3" -> "Casket"), and the texts beside it that name it again.
std::vector<std::string> saidTwice(const J& source, const std::string& screen) {
  const J& symbols = source["symbols"];
  const J& s = symbols["gameMc"]["screens"][screen];
  const std::string band = s["parts"]["screenTitle"]["text"].get<std::string>();
  const size_t at = band.find(", for the ");
  if (at == std::string::npos) return {};
  std::string lock = band.substr(at + 10);
  lock = lock.substr(0, lock.find(" in Room "));
  std::vector<std::string> texts, twice;
  textsOn(symbols, s, texts);
  for (const std::string& t : texts)
    if (t.find(lock) != std::string::npos) twice.push_back(t);
  return twice;
}

// A pieces window in Room 1 for the Casket in Room 3, its pieces as wide as
// the case asks: one too narrow for the lock's name leaves it to the band.
TEST(ClueNames, AWindowNamesItsLockOnceInItsBandOrOnItsPieces) {
  LevelData d;
  d.locks = {{20, {{2, 2, 10}, "puzzle20", "puzzlein3"}}};
  d.piecesWindows[3] = {"puzzlein3", {}, true};
  d.backScene = {{"zoom20", "main3"}};
  struct {
    const char* what;
    int first, second;  // the pieces' widths
    std::string band, one, two;
  } cases[] = {
      {"a narrow piece and a wide one", 84, 170, "A closer look: Clue, for the Casket in Room 3", "dial 1: 2",
       "dials 2 and 3: 2 10"},
      {"a wide piece and a narrow one", 170, 84, "A closer look: Clue, for the Casket in Room 3", "dial 1: 2",
       "dials 2 and 3: 2 10"},
      {"two wide pieces", 170, 170, "A closer look: Clue", "Casket in Room 3, dial 1: 2",
       "Casket in Room 3, dials 2 and 3: 2 10"},
      {"two narrow pieces", 84, 84, "A closer look: Clue, for the Casket in Room 3", "dial 1: 2", "dials 2 and 3: 2 10"},
  };
  for (const auto& c : cases) {
    J source = J::parse(R"({"symbols": {"gameMc": {"screens": {
      "main3": {"parts": {"zoom20": {"label": "Casket"}}},
      "iner3": {"parts": {"screenTitle": {"kind": "text", "text": "A closer look: Clue"},
                          "i1": {"size": [84, 34], "label": "dial 1: 2"},
                          "i2": {"size": [84, 34], "label": "dials 2 and 3: 2 10"}}}}}}})");
    J& parts = source["symbols"]["gameMc"]["screens"]["iner3"]["parts"];
    parts["i1"]["size"][0] = c.first;
    parts["i2"]["size"][0] = c.second;
    nameClues(source, d);
    EXPECT_EQ(parts["screenTitle"]["text"], c.band) << c.what;
    EXPECT_EQ(parts["i1"]["label"], c.one) << c.what;
    EXPECT_EQ(parts["i2"]["label"], c.two) << c.what;
    EXPECT_EQ(saidTwice(source, "iner3"), std::vector<std::string>{}) << c.what;
  }
}

// The clue that hands over a board's Hint, Skip and Reset, on a note in the
// board's own room or in another one.
TEST(ClueNames, ABoardsHelpClueSaysTheRoomAndSpotOfTheBoard) {
  struct {
    const char* what;
    const char* noteRoom;
    std::string want;
  } cases[] = {
      {"a note beside the board", "main4", "Lets you use Hint, Skip and Reset on the puzzle in Room 4's Slot board"},
      {"a note in another room", "main2", "Lets you use Hint, Skip and Reset on the puzzle in Room 4's Slot board"},
  };
  for (const auto& c : cases) {
    LevelData d;
    d.miniGame61 = miniGame("main4", "zoom17", "puzzle41");
    d.views[41] = view(ViewSpec::Form::Clue, "puzzle41");
    d.backScene = {{"zoom17", "main4"}, {"zoom41", c.noteRoom}};
    J source = J::parse(R"({"symbols": {"gameMc": {"screens": {
      "main4": {"parts": {"zoom17": {"label": "Slot board"}}},
      "zoom41": {"parts": {"clue41": {"label": "A note",
                                      "captions": ["The puzzle's Hint, Skip and Reset are yours now"]}}}}}}})");
    nameClues(source, d);
    EXPECT_EQ(source["symbols"]["gameMc"]["screens"]["zoom41"]["parts"]["clue41"]["captions"][0], c.want) << c.what;
  }
}

}  // namespace
