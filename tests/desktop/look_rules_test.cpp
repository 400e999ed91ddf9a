// The look check's reading rules: captions that read as actions where
// nothing takes the tap, and texts too faint on what lies behind them.
#include "platform/sdl/look_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "art/source.h"
#include "platform/sdl/look_check.h"
#include "tests/desktop/look_frame.h"

namespace platform {
namespace {

// The faults of a frame whose root holds `parts`.
std::vector<std::string> faultsOf(const std::string& parts, const std::vector<std::string>& without) {
  // `parts` is spliced in between the square brackets, so it may hold several parts parted by
  // commas, and they are drawn in that order. The root has the stage's own size, 800 by 480, so an
  // "at" of a part directly under it reads as stage pixels. The paths in the faults start below
  // the root: a part n1 in puzz61 is named puzz61/n1, with no "top" before it.
  return Frame(R"({"symbols": {"top": {"size": [800, 480], "parts": [)" + parts + "]}}}").faults(without);
}

// One row of a table. It holds bare pointers and owns nothing, so text put together at run time
// must be kept in a named string that lives until expectCases returns. That is why the tests below
// store their built parts in locals before they take c_str().
struct Case {
  const char* what;
  // JSON for one or more parts, without the enclosing brackets.
  const char* parts;
  const char* want;  // the start of the one fault reported, or "" for none
};

// The cases' faults, but those of the rules that start with `without`.
void expectCases(const std::vector<Case>& cases, const std::vector<std::string>& without = {}) {
  // A fault of an unrelated rule counts too, unless `without` names its start. A fixture therefore
  // has to satisfy the other rules as well, for instance with readable colours, or the case fails
  // on the number of faults.
  for (const Case& c : cases) {
    const auto faults = faultsOf(c.parts, without);
    // The first character decides the case, so `want` must point at a string: "no fault" is the
    // empty string and not a null pointer.
    if (*c.want) {
      // This has to be an ASSERT, since the next check reads faults[0]. It returns from
      // expectCases, so the rows after a failing one are not run; a wrong start of the text,
      // below, lets the loop go on.
      ASSERT_EQ(faults.size(), 1u) << c.what << "\n" << joined(faults);
      // rfind with position 0 can match at the start alone, which makes it a prefix test. A row
      // can so stop before the part of a message it does not care about, as the contrast rows do
      // that leave out the two colours.
      EXPECT_EQ(faults[0].rfind(c.want, 0), 0u) << c.what << "\n" << faults[0];
    } else {
      EXPECT_TRUE(faults.empty()) << c.what << "\n" << joined(faults);
    }
  }
}

// The cases come mostly in pairs that differ in one property, which shows what the rule depends
// on. A tap may come from the part itself or from a button above it, as with the tag in zoom3.
// Texts of kind "text" may speak of tapping without being tapped. The verb has to be a word of its
// own: "Tapestry" begins with "Tap" and is no action. The alpha of 0.45 on n1 is what excuses it;
// the same part without it is a fault.
TEST(LookRules, ActionCaptionsTakeATap) {
  expectCases({
      {"a take tag lying on the floor",
       R"({"name": "obj6", "size": [80, 40], "fill": "#f7d9a0", "label": "Take", "captions": ["Rod"], "at": [10, 10]})",
       "an action that takes no tap: obj6 says \"Take\""},
      {"the same tag as a button", R"({"name": "obj6", "size": [80, 40], "fill": "#f7d9a0", "button": true,
           "label": "Take", "captions": ["Rod"], "at": [10, 10]})",
       ""},
      {"a window captioned to be tapped that is not",
       R"({"name": "in5_mc", "size": [200, 100], "fill": "#f4ecd8", "label": "Lamp", "captions": ["Tap it"], "at": [10, 10]})",
       "an action that takes no tap: in5_mc says \"Tap it\""},
      {"a tag inside a button takes the button's tap",
       R"({"name": "zoom3", "shape": "rect", "size": [200, 100], "button": true, "at": [10, 10], "fill": "#d0d0d0",
           "parts": [{"name": "tag", "size": [100, 24], "fill": "#f7d9a0", "label": "Open it", "at": [10, 10]}]})",
       ""},
      {"a heading is a line to read", R"({"name": "h", "kind": "text", "text": "Open pack 2", "size": [300, 24], "at": [10, 10]})",
       ""},
      {"a band's sentence is an instruction, not a button",
       R"({"name": "screenTitle", "kind": "text", "text": "Tap a thing to take it", "size": [300, 24], "at": [10, 10]})", ""},
      {"a control drawn disabled until it is live",
       R"({"name": "puzz61", "shape": "rect", "size": [300, 200], "fill": "#2f5247", "at": [10, 10],
           "parts": [{"name": "n1", "size": [100, 36], "fill": "#eaa53e", "label": "Turn outer", "alpha": 0.45, "at": [10, 10]}]})",
       ""},
      {"the same control at full strength looks live",
       R"({"name": "puzz61", "shape": "rect", "size": [300, 200], "fill": "#2f5247", "at": [10, 10],
           "parts": [{"name": "n1", "size": [100, 36], "fill": "#eaa53e", "label": "Turn outer", "at": [10, 10]}]})",
       "an action that takes no tap: puzz61/n1 says \"Turn outer\""},
      {"a name that starts like a verb is not one",
       R"({"name": "n", "size": [120, 40], "fill": "#f7d9a0", "label": "Tapestry", "at": [10, 10]})", ""},
  });
}

// The contrast is taken between the colours as they end up on screen. #f4f4f4 on #f4ecd8 comes to
// about 1.07 to 1, nearly no difference. The text at alpha 0.3 on #1e2636 mixes down to about
// #5e646f, and its contrast drops from near 14 to about 2.5. The panel #60ffffff has its alpha
// first: 0x60 of 255 is some 38% white over the wall #3a4560, which gives about #848b9c behind the
// text.
TEST(LookRules, TextsKeepTheirContrast) {
  // The two strip cases check that the strip's real outline is used and not its bounding box.
  // Turned by 45 degrees about its corner at (20, 20), the 140 px strip runs to about (119, 119).
  // A text at (100, 30) is inside the box around it but well off the strip, while one at (62, 62)
  // sits on the diagonal. There the strip also crosses the text, which is a fault of another rule,
  // so the faults on lines through a text are left out of this table.
  expectCases({
      {"white on cream",
       R"({"name": "box", "shape": "rect", "size": [200, 100], "fill": "#f4ecd8", "at": [10, 10],
           "parts": [{"name": "tag", "kind": "text", "text": "Lamp", "color": "#f4f4f4", "size": [100, 24], "at": [10, 10]}]})",
       "a text too faint on what lies behind it: box/tag says \"Lamp\", #f4f4f4 on #f4ecd8"},
      {"dark on cream",
       R"({"name": "box", "shape": "rect", "size": [200, 100], "fill": "#f4ecd8", "at": [10, 10],
           "parts": [{"name": "tag", "kind": "text", "text": "Lamp", "color": "#2a1c08", "size": [100, 24], "at": [10, 10]}]})",
       ""},
      {"a shape's own caption takes a colour that reads on it",
       R"({"name": "a", "size": [120, 40], "fill": "#f2c94c", "label": "Lamp", "at": [10, 10]},
          {"name": "b", "size": [120, 40], "fill": "#1e2636", "label": "Lamp", "at": [10, 100]})",
       ""},
      {"a see-through panel lets the wall under it count",
       R"({"name": "wall", "size": [300, 200], "fill": "#3a4560", "at": [0, 0]},
          {"name": "glass", "shape": "rect", "size": [200, 100], "fill": "#60ffffff", "at": [10, 10],
           "parts": [{"name": "tag", "kind": "text", "text": "Lamp", "color": "#f4f4f4", "size": [100, 24], "at": [10, 10]}]})",
       "a text too faint on what lies behind it: glass/tag says \"Lamp\""},
      {"a faded text on a dark band",
       R"({"name": "band", "shape": "rect", "size": [300, 40], "fill": "#1e2636", "at": [0, 0],
           "parts": [{"name": "tag", "kind": "text", "text": "Lamp", "color": "#f4f4f4", "alpha": 0.3, "size": [100, 24], "at": [10, 8]}]})",
       "a text too faint on what lies behind it: band/tag says \"Lamp\""},
      {"a board's marks beside a skip button read like any text",
       R"({"name": "skip_btn", "size": [60, 30], "button": true, "label": "Skip", "fill": "#eaa53e", "at": [600, 10]},
          {"name": "puzz61", "shape": "rect", "size": [300, 200], "fill": "#f4ecd8", "at": [10, 10],
           "parts": [{"name": "mark", "kind": "text", "text": "Gold", "color": "#ffffff", "size": [60, 20], "at": [10, 10]}]})",
       "a text too faint on what lies behind it: puzz61/mark says \"Gold\""},
      {"a shapeless caption takes a colour that reads on the board under it",
       R"({"name": "puzz62", "shape": "rect", "size": [300, 200], "fill": "#2f5247", "at": [10, 10],
           "parts": [{"name": "row1", "shape": "none", "size": [56, 24], "label": "Bats", "at": [8, 16]}]})",
       ""},
      {"a text in the corner of a turned cream strip lies on the board, not on the strip",
       R"({"name": "puzz62", "shape": "rect", "size": [300, 200], "fill": "#2f5247", "at": [0, 0],
           "parts": [{"name": "link", "shape": "rect", "size": [140, 4], "fill": "#f4ecd8", "rotation": 45, "at": [20, 20]},
                     {"name": "num6", "kind": "text", "text": "6", "color": "#f2c94c", "size": [16, 14], "at": [100, 30]}]})",
       ""},
      {"the same text on the strip itself",
       R"({"name": "puzz62", "shape": "rect", "size": [300, 200], "fill": "#2f5247", "at": [0, 0],
           "parts": [{"name": "link", "shape": "rect", "size": [140, 4], "fill": "#f4ecd8", "rotation": 45, "at": [20, 20]},
                     {"name": "num6", "kind": "text", "text": "6", "color": "#f2c94c", "size": [16, 14], "at": [62, 62]}]})",
       "a text too faint on what lies behind it: puzz62/num6 says \"6\""},
      {"light on the dark band", R"({"name": "band", "shape": "rect", "size": [300, 40], "fill": "#1e2636", "at": [0, 0],
           "parts": [{"name": "tag", "kind": "text", "text": "Lamp", "color": "#f4f4f4", "size": [100, 24], "at": [10, 8]}]})",
       ""},
  },
              {"a line through a text: "});
}

// Two rules are tried here: a text partly covered by something drawn after it, and a thin line
// that runs through its letters, whether drawn before or after. What counts is the extent of the
// letters, not the size of the text's box: the 40 by 12 cell ends at y=12, inside the box that
// starts at y=10 but above the letters at 13. A tag hidden as a whole is no fault, since no
// half-read word is left.
TEST(LookRules, ATextIsNotCutByWhatIsDrawnWithIt) {
  // On a dark board: a tag "Sky" whose letters run from about x=12 to x=40,
  // y=13 to y=29.
  auto board = [](const std::string& parts) {
    // Wraps the parts in the board, so the paths in the wanted faults start with "puzz/". The
    // board is at (0, 0), which makes positions in it the same as positions on the stage.
    return R"({"name": "puzz", "shape": "rect", "size": [300, 200], "fill": "#2f5247", "at": [0, 0], "parts": [)" +
           parts + "]}";
  };
  // Rows put this before or after the other part to choose which of the two is drawn on top.
  const std::string tag =
      R"({"name": "tag", "kind": "text", "text": "Sky", "color": "#f4f4f4", "textSize": 16, "size": [60, 22], "at": [10, 10]})";
  // The line rows trace as follows. At y=20 to 23 and y=24 to 27 the bar is within the letters' 13
  // to 29, at y=40 it is below them. The bar turned by 30 degrees from (5, 5) reaches about y=25
  // at x=40, so it crosses the word on a slant. In the row with a card, the card is drawn after
  // the bar and covers it behind the letters, so nothing shows through.
  const std::vector<std::pair<const char*, std::string>> parts = {
      {"a cell drawn over the end of a tag",
       tag + R"(, {"name": "cell", "shape": "ellipse", "size": [40, 40], "fill": "#d0b070", "at": [30, 0]})"},
      {"the same cell drawn under the tag", R"({"name": "cell", "shape": "ellipse", "size": [40, 40], "fill": "#d0b070", "at": [30, 0]}, )" + tag},
      {"a cell that only meets the room above the letters",
       tag + R"(, {"name": "cell", "shape": "rect", "size": [40, 12], "fill": "#d0b070", "at": [12, 0]})"},
      {"a panel that hides the whole tag", tag + R"(, {"name": "panel", "shape": "rect", "size": [100, 60], "fill": "#d0b070", "at": [0, 0]})"},
      {"a line drawn through the letters", tag + R"(, {"name": "link", "shape": "rect", "size": [140, 3], "fill": "#f4ecd8", "at": [0, 20]})"},
      {"a line under the letters with nothing between",
       R"({"name": "link", "shape": "rect", "size": [140, 3], "fill": "#f4ecd8", "at": [0, 24]}, )" + tag},
      {"a turned line through the letters",
       tag + R"(, {"name": "link", "shape": "rect", "size": [100, 2], "fill": "#f4ecd8", "rotation": 30, "at": [5, 5]})"},
      {"a line under a tag on its own card",
       R"({"name": "link", "shape": "rect", "size": [140, 3], "fill": "#f4ecd8", "at": [0, 20]},
          {"name": "card", "shape": "rect", "size": [60, 22], "fill": "#1e2636", "label": "Sky", "at": [10, 10]})"},
      {"a line that passes below the letters", tag + R"(, {"name": "link", "shape": "rect", "size": [140, 3], "fill": "#f4ecd8", "at": [0, 40]})"},
  };
  // Entry i is the answer to parts[i]. The two lists are matched by position alone, so a row
  // added, removed or moved in one needs the same change in the other.
  const char* want[] = {
      "a text partly covered: puzz/tag says \"Sky\", under puzz/cell",
      "",
      "",
      "",
      "a line through a text: puzz/link through puzz/tag says \"Sky\"",
      "a line through a text: puzz/link through puzz/tag says \"Sky\"",
      "a line through a text: puzz/link through puzz/tag says \"Sky\"",
      "",
      "",
  };
  std::vector<std::string> texts;
  // All texts are stored before the first c_str() is taken below. A push_back can move the strings
  // to new memory, and pointers taken in this loop could then be left dangling.
  for (const auto& p : parts) texts.push_back(board(p.second));
  std::vector<Case> cases;
  for (size_t i = 0; i < parts.size(); ++i) cases.push_back({parts[i].first, texts[i].c_str(), want[i]});
  // The cells are bare shapes.
  expectCases(cases, {"a blank card: "});
}

TEST(LookRules, AKeysNumberIsSetWhereItReads) {
  // A round key holds its number as a text of its own, as a close-up's
  // keypad and a room's copy of it do. Drawn at 0.4, a 38 px key's number
  // comes out at the least size and crowds its key.
  auto key = [](const char* text, const char* shape, double scale, bool button = true) {
    // Starting from a std::string is what lets the char pointers after it be joined with +. The
    // scale is written by std::to_string with six decimals, 0.4 as 0.400000, which JSON reads as
    // the same number.
    return std::string(R"({"name": "copy", "at": [20, 20], "scale": )") + std::to_string(scale) +
           R"(, "parts": [{"name": "q12", "shape": ")" + shape + R"(", "fill": "#d06050", "line": "#5a1f1a", "button": )" +
           (button ? "true" : "false") + R"(, "size": [38, 38], "parts": [{"name": "mark", "kind": "text", "text": ")" + text +
           R"(", "color": "#101010", "align": "centre", "textSize": 26, "size": [38, 34], "at": [0, 2]}]}]})";
  };
  // Each of the last four differs from `small` in one thing: the scale, the number of digits, the
  // shape or the tap. They are named so that the pointers in the table stay valid during the call.
  const std::string small = key("12", "ellipse", 0.4), large = key("12", "ellipse", 0.62), one = key("7", "ellipse", 0.4),
                    square = key("12", "rect", 0.4), token = key("12", "ellipse", 0.4, false);
  expectCases({
      {"a two-digit number on a key drawn small", small.c_str(), "a key's number too small: copy/q12/mark says \"12\""},
      {"the key drawn large enough", large.c_str(), ""},
      {"one digit reads on the small key", one.c_str(), ""},
      {"a square key holds its number", square.c_str(), ""},
      {"a round that takes no tap is no key", token.c_str(), ""},
  });
}

// A part counts as a card here if it takes a tap or has an edge that shows. A line in the colour
// of the fill is no edge, which is why "floor" passes, and so does the small "key" laid over obj1.
// That key spans x 30 to 60 and y 20 to 40, inside obj1, and so fills the card although it is its
// sibling and not its child. Size and visibility matter too: a 400 by 300 panel and a wholly clear
// spot are left alone.
TEST(LookRules, ACardToTapShowsSomething) {
  // In the miniature, 160 by 100 at scale 0.3 leaves 48 by 30 px. The card still has its label
  // "Rod", so it is not blank even if the writing is too small to be drawn.
  expectCases({
      {"a card to tap with nothing on it", R"({"name": "obj3", "size": [80, 40], "fill": "#f7d9a0", "button": true, "at": [10, 10]})",
       "a blank card: obj3 shows no text, picture or part"},
      {"the card with its name",
       R"({"name": "obj3", "size": [80, 40], "fill": "#f7d9a0", "button": true, "label": "Rod", "at": [10, 10]})", ""},
      {"the card with a drawing on it", R"({"name": "obj3", "size": [80, 40], "fill": "#f7d9a0", "button": true, "at": [10, 10],
           "parts": [{"name": "dot", "shape": "ellipse", "size": [10, 10], "fill": "#202020", "at": [5, 5]}]})",
       ""},
      {"a card with an edge and nothing on it, though it takes no tap",
       R"({"name": "obj1", "size": [80, 40], "fill": "#f7d9a0", "line": "#7a5a30", "at": [10, 10]})",
       "a blank card: obj1 shows no text, picture or part"},
      {"the same card with a part drawn over it after",
       R"({"name": "obj1", "size": [80, 40], "fill": "#f7d9a0", "line": "#7a5a30", "at": [10, 10]},
          {"name": "key", "size": [30, 20], "fill": "#202020", "line": "#202020", "at": [30, 20]})",
       ""},
      {"a band with no edge takes no tap", R"({"name": "floor", "size": [80, 40], "fill": "#f7d9a0", "line": "#f7d9a0", "at": [10, 10]})", ""},
      {"a panel larger than a card", R"({"name": "panel", "size": [400, 300], "fill": "#f7d9a0", "line": "#7a5a30", "at": [10, 10]})", ""},
      {"a card whose writing a miniature leaves out",
       R"({"name": "copy", "scale": 0.3, "at": [10, 10],
           "parts": [{"name": "obj1", "size": [160, 100], "fill": "#f7d9a0", "line": "#7a5a30", "button": true, "label": "Rod"}]})",
       ""},
      {"a clear spot to tap over the room's picture",
       R"({"name": "spot", "size": [80, 40], "fill": "#00000000", "line": "#00000000", "button": true, "at": [10, 10]})", ""},
  });
}

// The fault needs two texts in one thing: one that asks to open it and one that shows it is open
// already, be it "Open" or something "inside". The message names the asking text first, although
// the caption comes first in the parts.
TEST(LookRules, AThingIsNotShutAndOpenAtOnce) {
  // A scene's copy of a door: its frame's caption and its tag.
  auto copy = [](const char* caption, const char* tag) {
    // Both texts are light on a dark frame and lie apart, the caption at y 5 to 35 and the tag at
    // 60 to 90, so that no other rule adds a fault to the one looked for.
    return std::string(R"({"name": "zm41_mc", "shape": "rect", "size": [200, 100], "fill": "#6e5c42", "at": [10, 10],
           "parts": [{"name": "clipCaption8", "kind": "text", "text": ")") + caption +
           R"(", "color": "#f4f4f4", "size": [180, 30], "at": [10, 5]},
                     {"name": "clipTag", "kind": "text", "text": ")" + tag +
           R"(", "color": "#f4f4f4", "size": [180, 30], "at": [10, 60]}]})";
  };
  // `opened` and `shut` each keep one half of the contradiction: the first no longer asks to be
  // opened, the second asks but does not say it is open.
  const std::string open = copy("Open", "Tap to open"), inside = copy("Candle inside", "Tap to open"),
                    opened = copy("Opened", "Way out"), shut = copy("Door (shut)", "Tap to open");
  // Each thing on its own, the spot to tap beside a copy that is open.
  const std::string apart = R"({"name": "zoom3", "shape": "rect", "size": [200, 60], "fill": "#6e5c42", "at": [300, 10],
           "parts": [{"name": "cue", "kind": "text", "text": "Tap to open", "color": "#f4f4f4", "size": [180, 30], "at": [10, 5]}]},
         {"name": "zm3_mc", "shape": "rect", "size": [200, 60], "fill": "#6e5c42", "at": [300, 200],
           "parts": [{"name": "done", "kind": "text", "text": "Empty", "color": "#f4f4f4", "size": [180, 30], "at": [10, 5]}]})";
  expectCases({
      {"a door's copy open with its tag still saying to open it", open.c_str(),
       "shut and open at once: zm41_mc says \"Tap to open\" and \"Open\""},
      {"a box's copy with its thing inside and its tag to open it", inside.c_str(),
       "shut and open at once: zm41_mc says \"Tap to open\" and \"Candle inside\""},
      {"open, saying what came of it", opened.c_str(), ""},
      {"shut, saying to open it", shut.c_str(), ""},
      {"a spot to open beside another thing that is empty", apart.c_str(), ""},
  });
}

// At least one of the two must take a tap: a button against a plain card is a fault, two plain
// cards are not. A text of kind "text" is no thing in this sense, and a hidden twin does not
// count. The two are named in the order of the parts, so obj1 comes before zoom1 where it is
// listed first.
TEST(LookRules, TwoThingsDoNotSayTheSame) {
  // The label weighs more than the captions. With label and caption both alike the message joins
  // them as "Note / Read it". With a bare "Pumpkin" against "Pumpkin" and "Take it", the shared
  // label is enough. The same "Take it" under "Clue" and "Skull" is not, and "Box" does not match
  // "Box lid", as labels are compared whole. Like "Share" buttons pass when each is on a card with
  // a name of its own, and fail when they share one card.
  expectCases({
      {"two spots of one name",
       R"({"name": "zoom1", "size": [100, 40], "fill": "#d0d0d0", "button": true, "label": "Two buttons", "at": [10, 10]},
          {"name": "zoom2", "size": [100, 40], "fill": "#d0d0d0", "button": true, "label": "Two buttons", "at": [10, 100]})",
       "one caption on two things: zoom1 and zoom2 say \"Two buttons\""},
      {"two cards with a name and a caption each, alike",
       R"({"name": "zoom1", "size": [100, 60], "fill": "#d0d0d0", "button": true, "label": "Note", "captions": ["Read it"], "at": [10, 10]},
          {"name": "zoom2", "size": [100, 60], "fill": "#d0d0d0", "button": true, "label": "Note", "captions": ["Read it"], "at": [10, 100]})",
       "one caption on two things: zoom1 and zoom2 say \"Note / Read it\""},
      {"an item drawn as a card and again as the spot it lies in",
       R"({"name": "obj1", "size": [100, 40], "fill": "#f7d9a0", "label": "Pumpkin", "at": [10, 200]},
          {"name": "zoom1", "size": [100, 60], "fill": "#d0d0d0", "button": true, "label": "Pumpkin", "captions": ["Take it"], "at": [10, 10]})",
       "one caption on two things: obj1 and zoom1 say \"Pumpkin\""},
      {"two spots whose names start alike",
       R"({"name": "zoom1", "size": [100, 60], "fill": "#d0d0d0", "button": true, "label": "Box", "captions": ["Open it"], "at": [10, 10]},
          {"name": "zoom2", "size": [100, 60], "fill": "#d0d0d0", "button": true, "label": "Box lid", "at": [10, 100]})",
       ""},
      {"one caption under two names",
       R"({"name": "zoom1", "size": [100, 60], "fill": "#d0d0d0", "button": true, "label": "Clue", "captions": ["Take it"], "at": [10, 10]},
          {"name": "zoom2", "size": [100, 60], "fill": "#d0d0d0", "button": true, "label": "Skull", "captions": ["Take it"], "at": [10, 100]})",
       ""},
      {"a button and a card of its name that takes no tap",
       R"({"name": "zoom1", "size": [100, 40], "fill": "#d0d0d0", "button": true, "label": "Two buttons", "at": [10, 10]},
          {"name": "tag", "size": [100, 40], "fill": "#d0d0d0", "label": "Two buttons", "at": [10, 100]})",
       "one caption on two things: zoom1 and tag say \"Two buttons\""},
      {"two cards of one name, neither to tap",
       R"({"name": "tag1", "size": [100, 40], "fill": "#d0d0d0", "label": "Clue", "at": [10, 10]},
          {"name": "tag2", "size": [100, 40], "fill": "#d0d0d0", "label": "Clue", "at": [10, 100]})",
       ""},
      {"a button and a heading of its name",
       R"({"name": "zoom1", "size": [100, 40], "fill": "#d0d0d0", "button": true, "label": "Level 1", "at": [10, 10]},
          {"name": "title", "kind": "text", "text": "Level 1", "size": [200, 40], "at": [10, 100]})",
       ""},
      {"a twin hidden",
       R"({"name": "zoom1", "size": [100, 40], "fill": "#d0d0d0", "button": true, "label": "Two buttons", "at": [10, 10]},
          {"name": "zoom2", "size": [100, 40], "fill": "#d0d0d0", "button": true, "label": "Two buttons", "visible": false, "at": [10, 100]})",
       ""},
      {"like buttons on their own cards",
       R"({"name": "tw", "size": [200, 100], "fill": "#e8ecf4", "at": [10, 10], "parts": [
            {"name": "n", "kind": "text", "text": "Twitter", "size": [100, 20], "at": [10, 5]},
            {"name": "share", "size": [100, 40], "fill": "#7fb2e5", "button": true, "label": "Share", "at": [10, 40]}]},
          {"name": "go", "size": [200, 100], "fill": "#e8ecf4", "at": [220, 10], "parts": [
            {"name": "n", "kind": "text", "text": "Google", "size": [100, 20], "at": [10, 5]},
            {"name": "share", "size": [100, 40], "fill": "#7fb2e5", "button": true, "label": "Share", "at": [10, 40]}]})",
       ""},
      {"like buttons on one card",
       R"({"name": "tw", "size": [420, 100], "fill": "#e8ecf4", "at": [10, 10], "parts": [
            {"name": "n", "kind": "text", "text": "Twitter", "size": [100, 20], "at": [10, 5]},
            {"name": "share1", "size": [100, 40], "fill": "#7fb2e5", "button": true, "label": "Share", "at": [10, 40]},
            {"name": "share2", "size": [100, 40], "fill": "#7fb2e5", "button": true, "label": "Share", "at": [220, 40]}]})",
       "one caption on two things: tw/share1 and tw/share2 say \"Share\""},
  });
}

// Here the repeated words are in texts to read and not on two things to tap, so it is the length
// and the sense of the line that matter. A short cue such as "Tap to open" may stand twice.
TEST(LookRules, ALineIsSaidOnce) {
  // A window's heading and the caption under the thing it shows.
  auto window = [](const char* heading, const char* caption) {
    // The heading is a part of the root and the caption a part of in4_mc, so the rule has to
    // compare texts across different parents to find the repeat.
    return std::string(R"({"name": "screenTitle", "kind": "text", "text": ")") + heading +
           R"(", "color": "#1a1a1a", "size": [560, 24], "at": [8, 6]},
         {"name": "in4_mc", "shape": "rect", "size": [500, 270], "fill": "#f4ecd8", "at": [60, 48], "parts": [
           {"name": "held", "size": [140, 50], "fill": "#f7d9a0", "label": "Stick", "at": [180, 30]},
           {"name": "cue", "kind": "text", "text": ")" + caption + R"(", "color": "#2a1c08", "size": [480, 30], "at": [10, 200]}]})";
  };
  // In `order` the heading is not equal to the caption: it has "Stick: " in front and a small d in
  // "drop". The line must be found inside the longer text with case left aside. `alike` shares
  // "Drop the" and "on it" but names two things, so neither line contains the other.
  const std::string order = window("Stick: drop the Sickle first, then the Rope", "Drop the Sickle first, then the Rope"),
                    same = window("Drop the Sickle first, then the Rope", "Drop the Sickle first, then the Rope"),
                    told = window("A closer look: Stick", "Drop the Sickle first, then the Rope"),
                    alike = window("Drop the Sickle on it", "Drop the Rope on it"),
                    shortCue = window("Tap to open", "Tap to open");
  // Two spots, each its own thing to tap with the same cue.
  const char* spots =
      R"({"name": "zoom21", "size": [150, 60], "fill": "#d0d0d0", "button": true, "label": "Slot board", "captions": ["Fill it: Puzzle piece"], "at": [10, 10]},
         {"name": "zoom37", "size": [150, 60], "fill": "#d0d0d0", "button": true, "label": "Frame", "captions": ["Fill it: Puzzle piece"], "at": [10, 100]})";
  // A board's rule may repeat what its buttons say.
  const char* board =
      R"({"name": "zoom61", "size": [600, 300], "fill": "#2f4f46", "at": [10, 10], "parts": [
           {"name": "skip_btn", "size": [60, 26], "fill": "#eaa53e", "button": true, "label": "Skip", "at": [520, 10]},
           {"name": "rule", "kind": "text", "text": "Bring each token to its ring", "color": "#1a1a1a", "size": [400, 24], "at": [10, 10]},
           {"name": "side", "kind": "text", "text": "Then bring each token to its ring", "color": "#1a1a1a", "size": [400, 24], "at": [10, 200]}]})";
  expectCases({
      {"the caption gives the order the heading gives", order.c_str(), "one line said twice: screenTitle"},
      {"the caption is the heading", same.c_str(), "one line said twice: screenTitle"},
      {"the heading names the thing, the caption the order", told.c_str(), ""},
      {"two lines alike in part", alike.c_str(), ""},
      {"a short cue twice", shortCue.c_str(), ""},
      {"two spots with one cue under their own names", spots, ""},
      {"a board's rule and its side line", board, ""},
  });
}

// The rule asks whether a window has anything besides a line that tells what to do or what was
// found. Writing that is itself the content passes, such as the numbers of a clue, and so does a
// label or a short name.
TEST(LookRules, AWindowShowsTheThingItIsAbout) {
  // A window's box, 500x270 with an edge, as the window's symbol: `look`
  // added to its own, `inside` its parts; `onBoard` puts it beside a Skip.
  auto faults = [](const std::string& look, const std::string& inside, bool onBoard = false) {
    // Ends with a comma, because it is put in front of the window in the list of parts.
    const std::string skip = R"({"name": "skip_btn", "size": [60, 26], "fill": "#eaa53e", "button": true, "label": "Skip", "at": [700, 10]},)";
    // faultsOf cannot be used, as it defines no symbol but "top" and the window has to be a symbol
    // of its own that "top" places. `look` is spliced in right after the "line" property, so it
    // must be empty or start with a comma.
    return Frame(R"({"symbols": {"in5_mc": {"shape": "rect", "size": [500, 270], "fill": "#f4ecd8", "line": "#7a5a30")" + look +
                 R"(, "parts": [)" + inside + R"(]},
                   "top": {"size": [800, 480], "parts": [)" + (onBoard ? skip : std::string()) +
                 R"({"name": "in5_mc", "symbol": "in5_mc", "at": [60, 48]}]}}})")
        .faults();
  };
  // A cue that says what to do with a thing the window does not draw. Alone it makes a fault;
  // after `held` it does not.
  const std::string line = R"({"name": "cue", "kind": "text", "text": "Drop the Key on it", "color": "#2a1c08", "size": [480, 30], "at": [10, 200]})";
  const std::string found = R"({"name": "doneLine", "kind": "text", "text": "You found a Clue", "color": "#2a1c08", "size": [480, 30], "at": [10, 200]})";
  // The trailing comma lets a line follow directly, as in held + line. The row that uses it alone
  // cuts off that last character, since a comma before the closing bracket would not be valid
  // JSON.
  const std::string held = R"({"name": "held", "shape": "rect", "size": [140, 50], "fill": "#f7d9a0", "line": "#7a4b12", "label": "Box", "at": [180, 60]},)";
  // Unlike Case, this owns its texts. Rows such as held + line are temporaries that end with the
  // table's initialisation, and bare pointers into them would be left dangling.
  struct WindowCase {
    const char* what;
    std::string look, inside;
    bool onBoard;
    const char* want;
  };
  // The captions "You found a Clue" and "You made a Hammer" are treated differently: the first is
  // a fault without the thing drawn, the second is not. The row with "Door (shut)" needs the raw
  // string delimiter x, because its text contains a closing parenthesis followed by a quote, which
  // would end a plain raw string early.
  const WindowCase cases[] = {
      {"a box with only its drop line", "", line, false, "a window that shows only a caption: in5_mc holds \"Drop the Key on it\""},
      {"a box whose only caption says to open it", R"(, "captions": ["Tap to open"])", "", false,
       "a window that shows only a caption: in5_mc holds \"Tap to open\""},
      {"a box saying what it is and to open it, the thing not drawn", R"(, "captions": ["Hat: tap to open"])", "", false,
       "a window that shows only a caption: in5_mc holds \"Hat: tap to open\""},
      {"a cue that names what to fill", R"(, "captions": ["Fill it: Puzzle piece"])", "", false,
       "a window that shows only a caption: in5_mc holds \"Fill it: Puzzle piece\""},
      {"a box with only what was found in it", "", found, false,
       "a window that shows only a caption: in5_mc holds \"You found a Clue\""},
      {"a box with the clue written on it", R"(, "captions": ["Chest in Room 1: 7 4 3 2 6 8"])", "", false, ""},
      {"a box saying what was made there", R"(, "captions": ["You made a Hammer"])", "", false, ""},
      {"the thing drawn over its line", "", held + line, false, ""},
      {"the thing drawn over what was found in it", "", held + found, false, ""},
      {"the thing drawn over its name and cue", R"(, "captions": ["Box: tap to open"])", held.substr(0, held.size() - 1),
       false, ""},
      {"a box named as the thing it stands for", R"(, "label": "Clue paper", "captions": ["Tap to open"])", "", false, ""},
      {"a box captioned with a short name", R"x(, "captions": ["Door (shut)"])x", "", false, ""},
      {"a box with nothing on it", "", "", false, ""},
      {"a box on a board", "", line, true, ""},
  };
  for (const WindowCase& c : cases) {
    // Frame::faults can drop rules but not pick one, so all faults are fetched and those of this
    // rule kept by their start. Other faults of these bare fixtures do not fail a row.
    const auto all = faults(c.look, c.inside, c.onBoard);
    std::vector<std::string> got;
    for (const auto& f : all)
      if (f.rfind("a window that", 0) == 0) got.push_back(f);
    if (*c.want) {
      // Prints all faults and not just the kept ones, so that a changed wording of the message can
      // be told from a rule that did not fire. The ASSERT guards got[0] and, being in the test's
      // own body, ends the whole test.
      ASSERT_EQ(got.size(), 1u) << c.what << "\n" << joined(all);
      EXPECT_EQ(got[0].rfind(c.want, 0), 0u) << c.what << "\n" << got[0];
    } else {
      EXPECT_TRUE(got.empty()) << c.what << "\n" << joined(got);
    }
  }
}

// A card in a room kept off the room's edges: one the placement left on
// the edge reads as cut off by the room's end.
TEST(LookRules, ACardKeepsOffItsRoomsEdge) {
  // The room covers x 0 to 636 and y 36 to 330. The card is its sibling, drawn after it, so the
  // rule must find what a card lies on by position and not by parent.
  auto inRoom = [](const std::string& card) {
    return R"({"name": "room", "size": [636, 294], "fill": "#5b6b8c", "at": [0, 36]}, )" + card;
  };
  const std::string atLeft = inRoom(R"({"name": "zoom37", "size": [84, 40], "fill": "#d0d0d0", "button": true,
      "label": "Keypad", "at": [0, 140]})");
  // 552 + 84 = 636, so the right sides of card and room meet exactly.
  const std::string atRight = inRoom(R"({"name": "zoom16", "size": [84, 40], "fill": "#d0d0d0", "button": true,
      "label": "Painting", "at": [552, 140]})");
  // The room starts at y=36, so this card touches its top edge although it is 36 px down the
  // stage.
  const std::string atTop = inRoom(R"({"name": "zoom3", "size": [84, 40], "fill": "#d0d0d0", "button": true,
      "label": "Chest", "at": [100, 36]})");
  // The same card as `atLeft` moved in by 4 px, which is already enough.
  const std::string clear = inRoom(R"({"name": "zoom37", "size": [84, 40], "fill": "#d0d0d0", "button": true,
      "label": "Keypad", "at": [4, 140]})");
  const std::string shown = inRoom(R"({"name": "tag", "size": [84, 40], "fill": "#d0d0d0", "label": "Keypad", "at": [0, 140]})");
  // At x=0 like the faulty card, but 300 px wide: a part of this width is taken as furniture of
  // the room.
  const std::string wide = inRoom(R"({"name": "zoom9", "size": [300, 60], "fill": "#d0d0d0", "button": true,
      "label": "Shelf", "at": [0, 140]})");
  // The cell touches the left edge; the skip button beside it marks the whole as a board, where
  // cells may fill the space to its rim. The button itself keeps 12 px from the right and 8 px
  // from the top, so it can cause no fault of its own.
  const std::string board = inRoom(R"({"name": "cell", "size": [44, 44], "fill": "#d0d0d0", "button": true,
      "label": "1", "at": [0, 140]}, {"name": "skip_btn", "size": [64, 30], "fill": "#eaa53e", "button": true,
      "label": "Skip", "at": [560, 44]})");
  // It touches the left edge of the stage, but with no part under it there is no edge to keep off.
  const std::string loose = R"({"name": "zoom37", "size": [84, 40], "fill": "#d0d0d0", "button": true, "label": "Keypad", "at": [0, 140]})";
  expectCases({
      {"a spot on the room's left edge", atLeft.c_str(), "a card on the edge of what it lies on: zoom37 is 0 px from the edge of room"},
      {"on its right edge", atRight.c_str(), "a card on the edge of what it lies on: zoom16 is 0 px"},
      {"under the band, on its top edge", atTop.c_str(), "a card on the edge of what it lies on: zoom3"},
      {"a little way in", clear.c_str(), ""},
      {"a card that takes no tap is no spot", shown.c_str(), ""},
      {"a shelf wider than a card", wide.c_str(), ""},
      {"a cell on a board", board.c_str(), ""},
      {"a button on nothing", loose.c_str(), ""},
  });
}

TEST(LookRules, KnownFaultsAreWholeLinesOrAStart) {
  // The first entry must equal the fault as a whole, so neither obj31 nor the shortened "a blank
  // card: obj3" matches it. The second ends in a star and matches any fault that starts with the
  // text before it, whatever text the line runs through.
  KnownFaults known{{"a blank card: obj3 shows no text, picture or part", "a line through a text: puzz/link*"}};
  struct {
    const char* fault;
    bool known;
  } cases[] = {
      {"a blank card: obj3 shows no text, picture or part", true},
      {"a blank card: obj31 shows no text, picture or part", false},
      {"a blank card: obj3", false},
      {"a line through a text: puzz/link through puzz/tag says \"Sky\"", true},
      {"a line through a text: puzz/bar through puzz/tag says \"Sky\"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(known.has(c.fault), c.known) << c.fault;

  // From a file: comments and blank lines are not faults, ends are trimmed.
  const auto path = std::filesystem::temp_directory_path() / "known_look_faults_test.txt";
  // The stream is a temporary, closed at the end of this statement, so the text is on file before
  // it is read below. The \r stands for a file with Windows line ends: if it stayed on the line,
  // the entry would not equal the fault.
  std::ofstream(path) << "# a comment\n\n  a blank card: obj3 shows no text, picture or part  \r\n";
  auto read = KnownFaults::read(path.string());
  // Fatal, because the result is dereferenced next.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->lines, std::vector<std::string>{"a blank card: obj3 shows no text, picture or part"});
  // Removing the file also sets up the last check, which reads the same path once nothing is
  // there.
  std::filesystem::remove(path);
  EXPECT_FALSE(KnownFaults::read(path.string())) << "a missing file is an error, not an empty list";
}

// The expected values follow from (lighter + 0.05) / (darker + 0.05) on relative luminance: white
// on black gives 1.05 / 0.05 = 21, and a colour on itself 1. The two greys are one step apart, yet
// their ratios differ by 0.06, six times the tolerance, so a small error in turning colour values
// into luminance would show.
TEST(LookRules, ContrastOfTwoColours) {
  struct {
    std::uint32_t a, b;
    double ratio;
  } cases[] = {{0x000000, 0xffffff, 21}, {0xffffff, 0xffffff, 1}, {0x777777, 0xffffff, 4.48}, {0x767676, 0xffffff, 4.54}};
  for (const auto& c : cases) {
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
    // Swapping the colours must not change the ratio: which of them is the text and which the
    // ground plays no part.
    EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, 0.01);
  }
}

}  // namespace
}  // namespace platform
