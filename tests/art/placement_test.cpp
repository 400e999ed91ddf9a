/*
 * Tests where an art source puts the parts of a symbol, and how many lines a text is taken to
 * fill. One table of small JSON sources drives two tests: the first checks the boxes from
 * placeParts against numbers worked by hand, the second compiles the same sources and compares the
 * placements, so an entry added to the table is tried both ways. A source that cannot be placed
 * carries words its error must hold instead of boxes. The text tests stand apart from the table
 * and check widths and line counts directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "art/source.h"
#include "art/text_measure.h"
#include "platform/display/symbol.h"

namespace {

using art::SourceDoc;

struct Box {
  double x, y, w, h;
};

// A symbol "s" to place, the boxes its parts are meant to get by name, or
// the words its fault must name.
struct Case {
  const char* what;
  const char* symbols;
  // Boxes as drawn, in the symbol's coordinates and after any scale. A part left out is not
  // compared: the ring case lists the ring alone, not the base it lies over.
  std::map<std::string, Box> boxes;
  // Words to find somewhere in the error, not the whole message. The cases that give them leave
  // the boxes empty.
  const char* fault = "";
};

const std::vector<Case>& cases() {
  // The numbers follow from a margin of 8 around laid-out parts. Beside the fixed 50 x 50 part the
  // free one starts at 50 + 8 = 58. The lid is 20 x 10 over a base centred on (130, 40), so it
  // starts at (120, 35), and its `at` of 5 moves it to 125. The card 40 wide under a spot centred
  // on x 38 starts at 18. The pop-up 150 wide ends at the symbol's right edge, 100, so it starts
  // at -50.
  static const std::vector<Case> all = {
      {"at keeps a part where it is, scaled about its origin",
       R"({"s": {"size": [200, 100], "parts": {"a": {"size": [40, 20], "at": [30, 10], "scale": 2}}}})",
       {{"a", {30, 10, 80, 40}}}},
      {"the layout fills from the top left, clear of a fixed part",
       R"({"s": {"size": [200, 100], "parts": {"fixed": {"size": [50, 50], "at": [0, 0]},
                                              "free": {"size": [40, 20]}}}})",
       {{"fixed", {0, 0, 50, 50}}, {"free", {58, 8, 40, 20}}}},
      {"over centres a part on another, offset by its at",
       R"({"s": {"size": [200, 100], "parts": {"base": {"size": [60, 40], "at": [100, 20]},
                                              "lid": {"size": [20, 10], "over": "base", "at": [5, 0]}}}})",
       {{"base", {100, 20, 60, 40}}, {"lid", {125, 35, 20, 10}}}},
      {"over with pad covers the other part and pad around it",
       R"({"s": {"size": [200, 100], "parts": {"base": {"size": [60, 40], "at": [100, 20]},
                                              "ring": {"size": [10, 10], "over": "base", "pad": 4}}}})",
       {{"ring", {96, 16, 68, 48}}}},
      {"below hangs a part centred under another, both laid out as one",
       R"({"s": {"size": [200, 100], "parts": {"spot": {"size": [60, 20]},
                                              "card": {"size": [40, 30], "below": "spot"}}}})",
       {{"spot", {8, 8, 60, 20}}, {"card", {18, 28, 40, 30}}}},
      {"beside hangs a part to the right, centred down",
       R"({"s": {"size": [200, 100], "parts": {"spot": {"size": [60, 20]},
                                              "card": {"size": [30, 40], "beside": "spot"}}}})",
       {{"spot", {8, 18, 60, 20}}, {"card", {68, 8, 30, 40}}}},
      {"within lays a part out in a box of its own",
       R"({"s": {"size": [400, 300], "parts": {"a": {"size": [40, 20], "within": [100, 200, 100, 60]}}}})",
       {{"a", {108, 208, 40, 20}}}},
      {"under hangs a part below the symbol's size, right edges aligned",
       R"({"s": {"size": [100, 40], "parts": {"pop": {"size": [150, 60], "under": 4}}}})",
       {{"pop", {-50, 44, 150, 60}}}},
      {"a symbol's extent is its size, not what its parts reach",
       R"({"s": {"size": [200, 100], "parts": {"a": {"symbol": "wide"}, "b": {"size": [20, 20]}}},
           "wide": {"size": [50, 20], "parts": {"far": {"size": [10, 10], "at": [90, 0]}}}})",
       {{"a", {8, 8, 50, 20}}, {"b", {66, 8, 20, 20}}}},
      {"a text part with no size takes the text box",
       R"({"s": {"size": [300, 100], "parts": {"t": {"kind": "text", "text": "Hello"}}}})",
       {{"t", {8, 8, art::kTextBox.width, art::kTextBox.height}}}},
      {"no room names the part that found none",
       R"({"s": {"size": [100, 50], "parts": {"big": {"size": [90, 40]}, "more": {"size": [60, 30]}}}})",
       {},
       "no room for more"},
      {"a part over one that is not there",
       R"({"s": {"size": [100, 50], "parts": {"lid": {"size": [20, 10], "over": "base"}}}})",
       {},
       "no part base"},
  };
  return all;
}

// Gives the first part of that name, or null. The pointer leads into p.parts, so it holds only
// while the placement lives unchanged.
const art::LayoutItem* partNamed(const art::Placement& p, const std::string& name) {
  for (const auto& it : p.parts)
    if (it.name == name) return &it;
  return nullptr;
}

TEST(PlaceParts, PlacesAsTheCompilerSays) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    const SourceDoc symbols = SourceDoc::parse(c.symbols);
    const art::Placement p = art::placeParts(symbols, "s");
    // A case with a fault has no boxes to compare, so it ends here once the error is seen to hold
    // the words.
    if (*c.fault) {
      EXPECT_FALSE(p.placed());
      EXPECT_NE(p.error.find(c.fault), std::string::npos) << p.error;
      continue;
    }
    // An ASSERT leaves the whole test, not just this turn of the loop, so the cases after a
    // failing one are not tried; the trace above tells which one it was.
    ASSERT_TRUE(p.placed()) << p.error;
    for (const auto& [name, want] : c.boxes) {
      const art::LayoutItem* it = partNamed(p, name);
      ASSERT_NE(it, nullptr) << name;
      // The item keeps its own box and its place apart. placedBox joins them, scale included: 40 x
      // 20 at scale 2 comes out as 80 x 40.
      const platform::Rect got = art::placedBox(*it);
      EXPECT_DOUBLE_EQ(got.x, want.x) << name;
      EXPECT_DOUBLE_EQ(got.y, want.y) << name;
      EXPECT_DOUBLE_EQ(got.width, want.w) << name;
      EXPECT_DOUBLE_EQ(got.height, want.h) << name;
    }
  }
}

// What the call says is where the compiled package draws each part, and a
// fault the call reports is the one compiling gives.
TEST(PlaceParts, AgreesWithTheCompiledPackage) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    const SourceDoc symbols = SourceDoc::parse(c.symbols);
    const art::Placement p = art::placeParts(symbols, "s");
    // The compiler wants the symbols under a key of the whole document, while placeParts takes the
    // bare table.
    SourceDoc doc = {{"symbols", symbols}};
    const art::BuildOutput out = art::compileSourceDoc(doc, {});
    if (!p.error.empty()) {
      ASSERT_FALSE(out.contents);
      ASSERT_FALSE(out.errors.empty());
      // The texts must be equal, not just alike, and the first error is the one that counts.
      EXPECT_EQ(out.errors.front(), p.error);
      continue;
    }
    ASSERT_TRUE(out.contents) << out.errors.front();
    const platform::Symbol* s = nullptr;
    for (const auto& sym : out.contents->manifest.symbols)
      if (sym.className == "s") s = &sym;
    ASSERT_NE(s, nullptr);
    // Both lists are walked by one index below, so they must be equally long, and the parts must
    // come in the same order.
    ASSERT_EQ(s->placements.size(), p.parts.size());
    for (size_t k = 0; k < p.parts.size(); ++k) {
      // Compared exactly, with no tolerance: the two paths must reach the very same number.
      EXPECT_EQ(s->placements[k].transform.x, p.parts[k].at.x) << p.parts[k].name;
      EXPECT_EQ(s->placements[k].transform.y, p.parts[k].at.y) << p.parts[k].name;
      EXPECT_EQ(s->placements[k].first, p.parts[k].first) << p.parts[k].name;
      EXPECT_EQ(s->placements[k].last, p.parts[k].last) << p.parts[k].name;
    }
  }
}

TEST(PlaceParts, MoreSymbolsComeFirstAndPicturesAreNotRead) {
  const SourceDoc symbols = SourceDoc::parse(R"({"s": {"size": [200, 100], "parts": {"a": {"symbol": "card"}}},
                                                  "card": {"size": [20, 20]}})");
  // This card shares its name with the one in the main table but is 70 wide, not 20, so the width
  // tells which was used. Its picture is not supplied anywhere, and the placement must succeed all
  // the same.
  const SourceDoc more = SourceDoc::parse(R"({"card": {"size": [70, 30], "picture": "card.png"}})");
  const art::Placement p = art::placeParts(symbols, "s", more);
  ASSERT_TRUE(p.placed()) << p.error;
  ASSERT_EQ(p.parts.size(), 1u);
  EXPECT_DOUBLE_EQ(art::placedBox(p.parts[0]).width, 70);
  const art::Placement none = art::placeParts(symbols, "t");
  EXPECT_FALSE(none.placed());
  EXPECT_EQ(none.error, "unknown symbol t");
}

TEST(TextMeasure, WideLettersTakeMoreRoomAndWordsWrap) {
  EXPECT_GT(art::textWidthAt("MMMM", 10), art::textWidthAt("iiii", 10));
  // textWidth serves as the width at size 10, so size 20 doubles it. The result is rounded up to a
  // whole pixel, after scaling and not before.
  EXPECT_EQ(art::textWidthAt("Door", 20), static_cast<int>(std::ceil(art::textWidth("Door") * 2)));
  const int one = art::textWidthAt("word", 14);
  EXPECT_EQ(art::linesAt("word", 14, one), 1);
  // Two pixels more than one word leave no room for a space and a second word, so the three words
  // take a line each.
  EXPECT_EQ(art::linesAt("word word word", 14, one + 2), 3) << "each word on its own line";
}

// The estimate counts the lines the renderer sets: a code that fits a line
// goes whole onto one, whether spaces or commas part its numbers.
TEST(TextMeasure, ACodeThatFitsALineTakesOneWhole) {
  // The width is counted in characters here. In the first entry "Code 1 4" is 8 wide and would
  // fit, giving two lines in all; keeping "1 4 3 2" whole makes it three. In the second, "1, 4, 3,
  // 2" is exactly 10 wide and still counts as fitting.
  struct Wrap {
    const char* text;
    double wide;
    int lines;
  } wraps[] = {
      {"Code 1 4 3 2 now", 8, 3},      // "Code" / "1 4 3 2" / "now", not "Code 1 4" / "3 2 now"
      {"Code 1, 4, 3, 2 now", 10, 3},  // not "Code 1, 4," / "3, 2 now"
      {"Code 1, 4, 3, 2, then 5", 12, 3},
      {"Room 2, then 3 keys", 12, 2},  // "Room 2, then" / "3 keys": no code in it
      {"Bells: 2, 1, 1, 2, 2, 1", 10, 3},  // too long for a line: it breaks as words do
      // A phrase a number ends goes whole onto a line as a code does.
      // "Dial box in" / "Room 2," / "dials 1 to 3:" / "6 3 5", not "Dial box in Room" / "2, dials 1 to 3:" / ...
      {"Dial box in Room 2, dials 1 to 3: 6 3 5", 16, 4},
  };
  // Each character one wide.
  auto measured = [](const std::string& s) { return static_cast<double>(s.size()); };
  for (const auto& c : wraps) EXPECT_EQ(art::wrappedLines(c.text, c.wide, measured, 1), c.lines) << c.text;
}

}  // namespace
