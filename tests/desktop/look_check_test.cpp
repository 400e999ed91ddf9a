// The look check on small frames: what it reports and what it lets be.
#include "platform/sdl/look_check.h"

#include <gtest/gtest.h>

#include <memory>

#include "art/source.h"
#include "platform/display/tap.h"
#include "tests/desktop/look_frame.h"

namespace platform {
namespace {

// The fixtures' buttons are bare shapes.
const std::string kBlankCard = "a blank card: ";

// The frame of the parts of "top" (and other symbols before it) reports
// just the fault `want`, or none when it is empty.
std::unique_ptr<Frame> expectFault(const char* what, const char* parts, const char* want, const char* others = "") {
  // `others` is pasted in front of "top", so it must end with a comma when it isn't empty. `parts`
  // is the inside of a JSON list, without its brackets.
  auto f = std::make_unique<Frame>(std::string(R"({"symbols": {)") + others +
                                   R"("top": {"size": [800, 480], "parts": [)" + parts + "]}}}");
  // Faults that start with a prefix given here are left out, so the bare buttons don't drown the
  // fault under test.
  auto faults = f->faults({kBlankCard});
  if (*want) {
    // The function returns a value, so the ASSERT macros can't be used; the check below keeps
    // faults[0] from being read on an empty list.
    EXPECT_EQ(faults.size(), 1u) << what << "\n" << joined(faults);
    if (!faults.empty()) {
      EXPECT_EQ(faults[0], want) << what;
    }
  } else {
    EXPECT_TRUE(faults.empty()) << what << "\n" << joined(faults);
  }
  // The frame is handed back so that the caller can run other checks on the same stage.
  return f;
}

// Overlap needs an area, not just a shared edge. Part a covers x 10 to 90 and y 10 to 50; b at
// 60,30 shares x 60 to 90 and y 30 to 50 with it, while b at 90,10 starts where a ends and is
// fine. Later parts are drawn over earlier ones, which is why the order in the JSON matters to
// what is hidden.
TEST(LookCheck, TappablePartsOnTopOfEachOther) {
  struct Case {
    const char* what;
    const char* parts;  // the parts of "top"
    const char* want;   // a fault that must be reported, or "" for none
  } cases[] = {
      {"two buttons overlap",
       R"({"name": "a", "size": [80, 40], "button": true, "at": [10, 10]},
          {"name": "b", "size": [80, 40], "button": true, "at": [60, 30]})",
       "tappable parts overlap: a and b"},
      {"side by side, touching",
       R"({"name": "a", "size": [80, 40], "button": true, "at": [10, 10]},
          {"name": "b", "size": [80, 40], "button": true, "at": [90, 10]})",
       ""},
      {"a button inside a button takes its taps",
       R"({"name": "a", "size": [200, 100], "button": true, "at": [10, 10],
           "parts": [{"name": "b", "size": [40, 20], "button": true, "at": [10, 10]}]})",
       ""},
      {"a button under an opaque panel is out of reach",
       R"({"name": "a", "size": [80, 40], "button": true, "at": [10, 10]},
          {"name": "panel", "shape": "rect", "size": [300, 200], "fill": "#ffffff", "at": [0, 0],
           "parts": [{"name": "b", "size": [80, 40], "button": true, "at": [40, 20]}]})",
       ""},
      {"a button's face right over another still overlaps it",
       R"({"name": "a", "size": [80, 40], "button": true, "at": [10, 10]},
          {"name": "b", "size": [200, 100], "button": true, "fill": "#ffffff", "at": [0, 0]})",
       "tappable parts overlap: a and b"},
      {"a card a button holds hides what lies under it",
       R"({"name": "a", "size": [80, 40], "button": true, "at": [10, 10]},
          {"name": "hint", "size": [60, 26], "button": true, "at": [300, 10],
           "parts": [{"name": "card", "size": [200, 100], "fill": "#ffffff", "at": [-300, -10]}]})",
       ""},
      {"a card that leaves part of a button showing",
       R"({"name": "a", "size": [80, 40], "button": true, "at": [10, 10]},
          {"name": "hint", "size": [60, 26], "button": true, "at": [300, 10],
           "parts": [{"name": "card", "size": [200, 30], "fill": "#ffffff", "at": [-300, -10]}]})",
       "tappable parts overlap: a and hint"},
      {"a hidden button is not there",
       R"({"name": "a", "size": [80, 40], "button": true, "at": [10, 10]},
          {"name": "b", "size": [80, 40], "button": true, "at": [30, 20], "visible": false})",
       ""},
      {"a plain box over a button is not a button",
       R"({"name": "a", "size": [80, 40], "button": true, "at": [10, 10]},
          {"name": "b", "size": [20, 10], "at": [12, 12]})",
       ""},
  };
  // The card's place is relative to hint, so -300,-10 inside a part at 300,10 puts it at 0,0 on
  // the stage. At 200x100 it hides all of a, which no longer counts. At 200x30 it ends at y 30 and
  // leaves a showing from 30 to 50, so the two are reported, under the name of hint, the button
  // that holds the card. A button's own face over another button hides nothing in this sense and
  // is still an overlap.
  for (const auto& c : cases) expectFault(c.what, c.parts, c.want);
}

TEST(LookCheck, ListenersCountOnlyWhereNothingInsideTakesTheTap) {
  // A panel whose one listener acts on its buttons by name: the buttons are
  // what takes the taps, and they must not overlap; the panel holds them.
  Frame f(R"({"symbols": {"top": {"size": [800, 480], "parts": [
      {"name": "panel", "size": [400, 300], "fill": "#ffffff", "at": [0, 0], "parts": [
        {"name": "ok", "size": [80, 40], "at": [10, 10]}, {"name": "no", "size": [80, 40], "at": [50, 20]}]}]}}})");
  // At this point the panel's listener is the only one, so the panel itself takes the tap and the
  // two boxes in it are plain drawings. They already overlap, but that is no fault yet.
  f.part("panel").on(EventType::Press, "byName", [](Event&) {});
  EXPECT_TRUE(takesTap(*f.part("panel").raw())) << "nothing inside takes a tap yet";
  EXPECT_TRUE(f.faults({kBlankCard}).empty());
  for (const char* b : {"panel/ok", "panel/no"}) f.part(b).on(EventType::Click, "press", [](Event&) {});
  // Once parts inside take taps, the panel stops being a target of its own, although its Press
  // listener is still there. Without this rule the panel would be reported as overlapping the
  // buttons it holds.
  EXPECT_FALSE(takesTap(*f.part("panel").raw()));
  EXPECT_EQ(tapOwner(f.part("panel").raw()), nullptr) << "its background takes no tap";
  EXPECT_EQ(tapOwner(f.part("panel/ok").raw()), f.part("panel/ok").raw());
  // ok covers x 10 to 90 and y 10 to 50, no covers x 50 to 130 and y 20 to 60. They share x 50 to
  // 90 and y 20 to 50, and now that both take taps this is one fault.
  auto faults = f.faults({kBlankCard});
  ASSERT_EQ(faults.size(), 1u) << joined(faults);
  EXPECT_EQ(faults[0], "tappable parts overlap: panel/ok and panel/no");
  // A release listener alone (a drop) is no tap.
  f.part("panel/no").off(EventType::Click, "press");
  f.part("panel/no").on(EventType::Release, "drop", [](Event&) {});
  // The Click listener was taken off above by its type and name, so the release listener is all
  // that is left on this part.
  EXPECT_FALSE(takesTap(*f.part("panel/no").raw()));
}

// What counts is where the letters are drawn, not the boxes. The boxes of "Hi" and "There" share x
// 200 to 300, but one text starts at the left of its box and the other ends at the right of its
// own, so the letters stay apart.
TEST(LookCheck, TextsOverEachOtherAndTextsHidden) {
  struct Case {
    const char* what;
    const char* parts;
    const char* want;
  } cases[] = {
      {"two fields on one line",
       R"({"name": "t1", "kind": "text", "text": "Coins: 100", "size": [200, 24], "at": [10, 10]},
          {"name": "t2", "kind": "text", "text": "Level 3", "size": [200, 24], "at": [40, 14]})",
       "texts overlap: t1 (\"Coins: 100\") and t2 (\"Level 3\")"},
      {"a caption and a field over it",
       R"({"name": "b", "size": [160, 40], "label": "The door", "at": [10, 10]},
          {"name": "t", "kind": "text", "text": "Locked", "size": [160, 24], "align": "centre", "at": [10, 18]})",
       "texts overlap: b (\"The door\") and t (\"Locked\")"},
      {"fields whose boxes meet but whose letters do not",
       R"({"name": "t1", "kind": "text", "text": "Hi", "size": [300, 24], "at": [10, 10]},
          {"name": "t2", "kind": "text", "text": "There", "size": [100, 24], "align": "right", "at": [200, 10]})",
       ""},
      {"a label and its frame caption share the box",
       R"({"name": "b", "size": [100, 60], "label": "Bag", "captions": ["Pumpkin"], "at": [10, 10]})",
       ""},
      {"a text under two opaque panels that meet over it",
       R"({"name": "t", "kind": "text", "text": "Behind the panels", "size": [300, 30], "at": [20, 20]},
          {"name": "u", "kind": "text", "text": "On the panel", "size": [200, 30], "at": [30, 25]},
          {"name": "p1", "size": [200, 100], "fill": "#ffffff", "at": [0, 0]},
          {"name": "p2", "size": [300, 100], "fill": "#ffffff", "at": [200, 0]})",
       ""},
      {"a translucent panel hides nothing",
       R"({"name": "t", "kind": "text", "text": "Behind", "size": [100, 30], "at": [20, 20]},
          {"name": "p", "size": [300, 100], "fill": "#80ffffff", "at": [0, 0],
           "parts": [{"name": "u", "kind": "text", "text": "Over it", "size": [100, 30], "at": [25, 22]}]})",
       "texts overlap: t (\"Behind\") and p/u (\"Over it\")"},
  };
  // In the two-panel case t spans x 20 to 320, p1 covers 0 to 200 and p2 200 to 500: neither hides
  // the text alone, so the cover has to be worked out from both together. An eight-digit fill
  // starts with its alpha, so #80ffffff lets the text behind show, and that text still clashes
  // with the one on the panel.
  for (const auto& c : cases) expectFault(c.what, c.parts, c.want);
}

// A caption is held against instance names, class names and frame labels, those of other parts
// included. Spaces round the text are dropped first, so " txtInfo " is reported as "txtInfo". Case
// matters: a part named quit may say "Quit".
TEST(LookCheck, CaptionsThatShowANameOfTheArt) {
  struct Case {
    const char* what;
    const char* parts;
    const char* want;
  } cases[] = {
      {"its own instance name", R"({"name": "btnPlay", "size": [100, 40], "label": "btnPlay", "at": [10, 10]})",
       "a caption shows a name: btnPlay says \"btnPlay\""},
      {"another part's name", R"({"name": "a", "size": [100, 40], "label": "zoom22", "at": [10, 10]},
                                 {"name": "zoom22", "size": [10, 10], "at": [300, 300]})",
       "a caption shows a name: a says \"zoom22\""},
      {"a class name", R"({"name": "a", "size": [100, 40], "label": "Shared", "at": [10, 10]},
                          {"name": "b", "symbol": "Shared", "at": [300, 300]})",
       "a caption shows a name: a says \"Shared\""},
      {"its own frame label", R"({"name": "a", "size": [100, 40], "labels": ["english", "french"],
                                  "captions": ["english", "français"], "at": [10, 10]})",
       "a caption shows a name: a says \"english\""},
      {"a text field left with its name", R"({"name": "txtInfo", "kind": "text", "text": " txtInfo ", "at": [10, 10]})",
       "a caption shows a name: txtInfo says \"txtInfo\""},
      {"words a player reads", R"({"name": "btnPlay", "size": [100, 40], "label": "Play", "at": [10, 10]},
                                  {"name": "quit", "size": [100, 40], "label": "Quit", "at": [10, 100]})",
       ""},
  };
  // Shared is defined for all the cases, though one of them uses it, and its text ends with the
  // comma that the next symbol needs.
  for (const auto& c : cases) expectFault(c.what, c.parts, c.want, R"("Shared": {"size": [10, 10]}, )");
}

// The outcomes rest on measured text, so a change of font or of the smallest size can turn a case
// over without any change to the rule.
TEST(LookCheck, TextsTooSmallForTheirBoxOrOutsideTheirOval) {
  // Nothing is set below the smallest size: a text that does not fit there,
  // even on more lines, leaves its shape.
  struct Case {
    // The cases come in pairs that differ in little, such as the same caption in a narrow and in a
    // wide oval, so that the limit lies between them. When one is changed, its partner should be
    // looked at too.
    const char* what;
    const char* parts;
    // Reported once even when the text fails to fit in more than one window size; expectFault
    // holds the count to one.
    const char* want;
  } cases[] = {
      {"a name too long for its slot",
       R"({"name": "s", "shape": "rect", "fill": "#ffffff", "size": [40, 36], "label": "HacksawBlade", "at": [10, 10]})",
       "a text outside its shape: s says \"HacksawBlade\""},
      {"two words on two lines fit",
       R"({"name": "s", "shape": "rect", "fill": "#ffffff", "size": [70, 40], "label": "Hammer Handle", "at": [10, 10]})",
       ""},
      {"a short caption in a small box",
       R"({"name": "s", "shape": "rect", "fill": "#ffffff", "size": [40, 22], "label": "Done", "at": [10, 10]})",
       ""},
      {"a name spilling out of its oval",
       R"({"name": "t", "shape": "ellipse", "fill": "#ffffff", "size": [56, 36], "label": "Bag",
           "captions": ["CluePaper"], "at": [10, 10]})",
       "a text outside its shape: t says \"CluePaper\""},
      {"a name that fits the box of an oval but not its curve",
       R"({"name": "t", "shape": "ellipse", "fill": "#ffffff", "size": [66, 24], "label": "Puzzle Piece", "at": [10, 10]})",
       "a text outside its shape: t says \"Puzzle Piece\""},
      {"an oval wide enough",
       R"({"name": "t", "shape": "ellipse", "fill": "#ffffff", "size": [110, 44], "label": "Bag",
           "captions": ["CluePaper"], "at": [10, 10]})",
       ""},
      {"a field with one long word",
       R"({"name": "f", "kind": "text", "text": "RewardedVideoAdEvent", "size": [60, 20], "at": [10, 10]})",
       "a text outside its shape: f says \"RewardedVideoAdEvent\""},
      {"a field whose words wrap",
       R"({"name": "f", "kind": "text", "text": "Find the way out: look closer", "size": [120, 60], "at": [10, 10]})",
       ""},
      {"a field that just fits at 800x480 still fits in the other windows (the smallest size once cut it at 1024x640)",
       R"({"name": "f", "kind": "text", "text": "More games", "textSize": 10, "size": [65, 20], "at": [10, 10]})",
       ""},
      {"a caption cut at 800x480 is told once, not once a window",
       R"({"name": "s", "shape": "rect", "fill": "#ffffff", "size": [60, 20], "label": "More games", "at": [10, 10]})",
       "a text outside its shape: s says \"More games\""},
      {"a caption of a part drawn at half size is still set at the smallest size",
       R"({"name": "p", "scale": 0.5, "at": [10, 10],
           "parts": [{"name": "b", "shape": "rect", "fill": "#ffffff", "size": [80, 30], "label": "Play"}]})",
       ""},
      {"a miniature's caption that does not fit at the smallest size is left out",
       R"({"name": "p", "scale": 0.6, "at": [10, 10],
           "parts": [{"name": "b", "shape": "rect", "fill": "#ffffff", "size": [36, 60], "label": "HacksawBlade"}]})",
       ""},
      {"a text hidden under a panel is not looked at",
       R"({"name": "s", "shape": "rect", "fill": "#ffffff", "size": [40, 36], "label": "HacksawBlade", "at": [10, 10]},
          {"name": "panel", "shape": "rect", "fill": "#ffffff", "size": [200, 200], "at": [0, 0]})",
       ""},
  };
  // Scale shrinks the box but not the smallest text size. The 80x30 button at 0.5 is 40x15 on the
  // stage and "Play" still fits. The 36x60 one at 0.6 is about 22x36, where "HacksawBlade" can't
  // fit and is not drawn, so there is nothing to report.
  for (const auto& c : cases) {
    auto f = expectFault(c.what, c.parts, c.want);
    // The same stage is checked again with the text rules switched off. The text faults must go,
    // and no other rule may object to these fixtures.
    LookRules without;
    without.text = false;
    FontCache fonts;
    auto faults = checkLook(f->stage, fonts, without);
    // checkLook is called directly here, so the blank cards that expectFault leaves out by prefix
    // have to be removed by hand.
    faults.erase(std::remove_if(faults.begin(), faults.end(), [](const std::string& x) { return x.rfind(kBlankCard, 0) == 0; }),
                 faults.end());
    EXPECT_TRUE(faults.empty()) << c.what << ": the text rules can be left out\n" << joined(faults);
  }
}

// A break is fine where the text has a space or a newline, and the spaces at the break vanish:
// "two  spaces" becomes two lines without either space. An empty line between two newlines and the
// spaces that start a text are kept and are no fault.
TEST(LookCheck, LinesThatBreakAWord) {
  struct Case {
    const char* text;
    // The lines as they were set, top to bottom. They needn't match the text: lines that spell
    // other words, such as "at" for "it", or one line too many also count as broken.
    std::vector<std::string> lines;
    bool broken;
  } cases[] = {
      {"Hacksaw Blade", {"Hacksaw", "Blade"}, false},
      {"HacksawBlade", {"HacksawBl", "ade"}, true},
      {"Hammer Handle", {"Hammer Handle"}, false},
      {"two  spaces", {"two", "spaces"}, false},
      {"one\ntwo", {"one", "two"}, false},
      {"one\n\nthree", {"one", "", "three"}, false},
      {"  indented", {"  indented"}, false},
      {"Take it", {"Take", "at"}, true},
      {"ab", {"a", "b"}, true},
      {"a b", {"a", "b", "c"}, true},
  };
  // "HacksawBlade" has no space, so a break after "HacksawBl" cuts a word. "Hacksaw Blade" has
  // one, and the break falls on it.
  for (const auto& c : cases) EXPECT_EQ(breaksAWord(c.text, c.lines), c.broken) << c.text;
}

// A code parted by a line break reads as two, whether spaces or commas part
// its numbers; one wider than any line has to break, and numbers a newline
// or a word parts are not one code.
TEST(LookCheck, LinesThatBreakACode) {
  // The same text often comes twice with different lines, once broken and once not, so a case
  // shows that the place of the break decides and not the text.
  struct Case {
    const char* text;
    std::vector<std::string> lines;
    bool broken;
  } cases[] = {
      {"Book lock: 3 1 4 2 5", {"Book lock: 3 1 4 2", "5"}, true},
      {"Book lock: 3 1 4 2 5", {"Book lock:", "3 1 4 2 5"}, false},
      {"Room 2: 8 2 4 7", {"Room 2: 8 2", "4 7"}, true},
      {"Bells: 2 1 1 2 2 1 2 1 1 2 2 1", {"Bells: 2 1", "1 2 2 1 2", "1 1 2 2 1"}, false},
      {"Press 3 3 2 2, then Check", {"Press 3 3", "2 2, then Check"}, true},
      {"Press 3 3 2 2, then Check", {"Press 3 3 2", "2, then Check"}, true},
      {"8 2\n4 7", {"8 2", "4 7"}, false},
      {"Dials 1 to 4: 8 2", {"Dials 1 to", "4: 8 2"}, false},
      {"Bells: 1, 4, 3, 2", {"Bells: 1, 4,", "3, 2"}, true},
      {"Bells: 1, 4, 3, 2", {"Bells:", "1, 4, 3, 2"}, false},
      {"Press in turn: 2, 1, 2, then 1 four times", {"Press in turn: 2,", "1, 2, then 1 four times"}, true},
      {"Press in turn: 2, 1, 2, then 1 four times", {"Press in turn: 2, 1, 2,", "then 1 four times"}, false},
      {"Bells: 2, 1, 1, 2, 2, 1, 2, 1", {"Bells: 2, 1,", "1, 2, 2, 1,", "2, 1"}, false},
      {"Room 2, then 3 keys", {"Room 2,", "then 3 keys"}, false},
      {"Room 2, then 3 keys", {"Room 2, then", "3 keys"}, false},
      // A phrase a number ends is read as one too.
      {"Shed in Room 4", {"Shed in Room", "4"}, true},
      {"Shed in Room 4", {"Shed in", "Room 4"}, false},
      {"Dial box, dials 1 to 3: 6 3 5", {"Dial box, dials 1", "to 3: 6 3 5"}, true},
      {"Dial box, dials 1 to 3: 6 3 5", {"Dial box,", "dials 1 to 3: 6 3 5"}, false},
  };
  // Each character as wide as the next.
  auto width = [](const std::string& s) { return static_cast<double>(s.size()); };
  for (const auto& c : cases) EXPECT_EQ(breaksACode(c.text, c.lines, width), c.broken) << c.text;
}

// A board's hint on its frame 2 shows a picture; a scene's hint (no skip
// beside it) and a hint on frame 1 are left to their own rules.
TEST(LookCheck, BoardHintShowsAPictureOnItsFrameTwo) {
  // The second caption belongs to frame 2. It is text only, so it doesn't count as the picture the
  // rule asks for.
  const char* bare = R"({"name": "hint_btn", "frames": 2, "size": [60, 26], "captions": ["Hint", "Hint shown"],
                         "at": [400, 5]})";
  // "on": 2 puts the picture on frame 2 alone, the frame the rule looks at. Its place is relative
  // to the button, so -200,40 is at 200,45 on the stage.
  const char* pictured = R"({"name": "hint_btn", "frames": 2, "size": [60, 26], "shape": "rect",
                             "captions": ["Hint", "Hint shown"], "at": [400, 5],
                             "parts": [{"name": "pic", "on": 2, "size": [100, 80], "at": [-200, 40]}]})";
  // Having this part beside the hint is what makes the screen count as a board; the last case
  // leaves it out and the same bare hint passes.
  const char* skip = R"({"name": "skip_btn", "size": [60, 26], "button": true, "at": [600, 5]})";
  struct Case {
    const char* what;
    std::string parts;
    int frame;
    bool fault;
  } cases[] = {
      {"a board's bare hint, shown", std::string(bare) + "," + skip, 2, true},
      {"a board's hint with its picture", std::string(pictured) + "," + skip, 2, false},
      {"a board's bare hint, not pressed", std::string(bare) + "," + skip, 1, false},
      {"a scene's bare hint", bare, 2, false},
  };
  for (const auto& c : cases) {
    Frame f(R"({"symbols": {"top": {"size": [800, 480], "parts": [)" + c.parts + "]}}}");
    // The frame has to be set before faults() runs, since the check looks at the stage as it
    // stands.
    f.part("hint_btn").gotoAndStop(c.frame);
    // No kind of fault is left out here, so the fixtures must be fine under every other rule as
    // well.
    auto faults = f.faults();
    if (c.fault) {
      ASSERT_EQ(faults.size(), 1u) << c.what << "\n" << joined(faults);
      EXPECT_EQ(faults[0], "a board's hint shows no picture: hint_btn on its frame 2") << c.what;
    } else {
      EXPECT_TRUE(faults.empty()) << c.what << "\n" << joined(faults);
    }
  }
}

// A board (beside a skip_btn) keeps its parts inside its frame, its links
// clear of the cells they do not join, and its tags off the arrowheads.
TEST(LookCheck, BoardPartsLinksAndTags) {
  // In board units i1 covers x 20 to 60 and i2 x 220 to 260, both y 80 to 120, so a line between
  // them runs level at y 100. The cases below place their parts against these numbers.
  const char* cells = R"({"name": "i1", "size": [40, 40], "shape": "ellipse", "at": [20, 80]},
                         {"name": "i2", "size": [40, 40], "shape": "ellipse", "at": [220, 80]})";
  struct Case {
    const char* what;
    // These come before the cells in the list, so a link is drawn under the cells it joins and
    // names parts that are defined after it.
    const char* parts;  // the board's, over its two cells i1 and i2
    const char* want;
    // Left at 1 except in the last case, where the board is drawn at 0.4 and the arrowhead shrinks
    // with it.
    double scale = 1;  // the board's, on the stage
  } cases[] = {
      {"a line between its two cells", R"({"name": "boardLink1", "shape": "line", "from": "i1", "to": "i2"})", ""},
      {"a part past the board's edge",
       R"({"name": "boardLink1", "shape": "line", "from": "i1", "to": "i2"},
          {"name": "boardMark_i2", "kind": "text", "text": "A", "color": "#f4ecd8", "size": [20, 14], "at": [290, 90]})",
       "a board part outside its frame: board/boardMark_i2"},
      {"a cell across the line",
       R"({"name": "boardLink1", "shape": "line", "from": "i1", "to": "i2"},
          {"name": "i3", "size": [40, 40], "shape": "rect", "at": [120, 80]})",
       "a link passes under a part it does not join: board/boardLink1 under board/i3"},
      {"a cell beside the line",
       R"({"name": "boardLink1", "shape": "line", "from": "i1", "to": "i2"},
          {"name": "i3", "size": [40, 40], "shape": "rect", "at": [120, 140]})",
       ""},
      {"a see-through part across the line",
       R"({"name": "boardLink1", "shape": "line", "from": "i1", "to": "i2"},
          {"name": "glow", "size": [40, 40], "shape": "rect", "fill": "#00000000", "at": [120, 80]})",
       ""},
      {"a mark on the arrowhead",
       R"({"name": "boardLink1", "shape": "line", "from": "i1", "to": "i2", "arrow": true},
          {"name": "boardMark_i2", "kind": "text", "text": "A", "color": "#f4ecd8", "size": [20, 14], "at": [196, 94]})",
       "a tag covers an arrowhead: board/boardMark_i2 over board/boardLink1"},
      {"a mark on the line's plain end",
       R"({"name": "boardLink1", "shape": "line", "from": "i1", "to": "i2"},
          {"name": "boardMark_i2", "kind": "text", "text": "A", "color": "#f4ecd8", "size": [20, 14], "at": [196, 94]})",
       ""},
      {"an arrowhead in the gap before its cell",
       R"({"name": "boardLink1", "shape": "line", "from": "i1", "to": "i2", "arrow": true})", ""},
      // 2 px between i1 and i3: the head reaches back over i1.
      {"an arrowhead on the cell it leaves",
       R"({"name": "boardLink1", "shape": "line", "from": "i1", "to": "i3", "arrow": true},
          {"name": "i3", "size": [40, 40], "shape": "rect", "at": [62, 80]})",
       "an arrowhead lies on a cell, not before the one it points into: board/boardLink1 on board/i1"},
      {"an arrowhead on a board drawn small",
       R"({"name": "boardLink1", "shape": "line", "from": "i1", "to": "i2", "arrow": true})",
       "an arrowhead too small to read: board/boardLink1", 0.4},
  };
  // The board is 300 wide, so a mark 20 wide at x 290 ends at 310 and sticks out. A cell at 120,80
  // reaches y 120 and lies across the line at y 100; one at 120,140 starts below it. The mark at
  // 196,94 ends at x 216, just before i2 at 220, which is where the head of an arrow lies. Without
  // an arrow the same mark there is fine.
  for (const auto& c : cases) {
    Frame f(std::string(R"({"symbols": {"top": {"size": [800, 480], "parts": [
        {"name": "skip_btn", "size": [60, 26], "button": true, "at": [600, 5]},
        {"name": "board", "size": [300, 200], "shape": "rect", "fill": "#3f6b5e", "at": [10, 50], "scale": )") +
            std::to_string(c.scale) + R"(, "parts": [)" + c.parts + "," + cells + "]}]}}}");
    // A mark on an arrowhead also has the head's stroke through it.
    auto faults = f.faults({"a line through a text: "});
    if (*c.want) {
      // An exact count, so a case that sets off a second rule fails even when the wanted fault
      // comes first.
      ASSERT_EQ(faults.size(), 1u) << c.what << "\n" << joined(faults);
      EXPECT_EQ(faults[0], c.want) << c.what;
    } else {
      EXPECT_TRUE(faults.empty()) << c.what << "\n" << joined(faults);
    }
  }
}

// Shared by the goal tag and token tag tests. Both move one small tag about a fixed set of cells
// and differ in the rule they look at.
struct TagCase {
  const char* what;
  // JSON members without braces, such as a name and an "at"; expectTagFault adds the size, shape
  // and fill round them.
  const char* tag;   // the tag's name and place
  const char* want;  // the fault, or "" for none
};

// On a board (beside a skip_btn) of `cells` and a tag of `size` with the
// name and place `tag`, the faults that start with `kind` are just `want`,
// or none when it is empty.
void expectTagFault(const char* what, const char* cells, const char* size, const char* tag, const char* kind,
                    const char* want) {
  // The tag comes after the cells, so it is drawn over them. It is pasted in last, straight before
  // the closing brace, so it must not end with a comma.
  Frame f(std::string(R"({"symbols": {"top": {"size": [800, 480], "parts": [
      {"name": "skip_btn", "size": [60, 26], "button": true, "at": [600, 5]},
      {"name": "board", "size": [300, 200], "shape": "rect", "fill": "#3f6b5e", "at": [10, 50],
       "parts": [)") + cells + R"(, {"size": )" + size + R"(, "shape": "rect", "fill": "#1e332d", )" + tag +
          "}]}]}}}");
  std::vector<std::string> found;
  // Only faults of the kind under test are kept, as other rules may also object to a tag laid on a
  // cell.
  for (const auto& x : f.faults())
    if (x.rfind(kind, 0) == 0) found.push_back(x);
  if (*want) {
    // In a helper ASSERT leaves just the helper, so the caller's loop goes on with its next case.
    ASSERT_EQ(found.size(), 1u) << what << "\n" << joined(found);
    EXPECT_EQ(found[0], want) << what;
  } else {
    EXPECT_TRUE(found.empty()) << what << "\n" << joined(found);
  }
}

// A goal tag touching a cell other than its own reads as that cell's; a
// turned tile is judged by its turned box, so a tag in the corner it leaves
// empty is clear of it.
TEST(LookCheck, GoalTagsKeepOffOtherCells) {
  // i1 is a square turned 45 degrees about its top corner, at (100, 80) in
  // the board: a diamond whose upright box runs from x 71.7 to 128.3.
  const char* cells = R"({"name": "i1", "size": [40, 40], "shape": "rect", "button": true, "label": "1",
                          "at": [100, 80], "rotation": 45},
                         {"name": "i2", "size": [40, 40], "shape": "rect", "button": true, "label": "2", "at": [200, 80]})";
  // Each a 12 x 10 tag.
  const TagCase cases[] = {
      {"in the corner the turned tile leaves empty", R"("name": "want_i2", "at": [72, 81])", ""},
      {"on the turned tile's edge", R"("name": "want_i2", "at": [86, 88])",
       "a goal tag touches a cell it is not for: board/want_i2 by board/i1"},
      {"on its own turned tile", R"("name": "want_i1", "at": [86, 88])", ""},
      {"against an upright cell's side", R"("name": "want_i1", "at": [189, 95])",
       "a goal tag touches a cell it is not for: board/want_i1 by board/i2"},
      {"a few pixels off an upright cell", R"("name": "want_i1", "at": [186, 95])", ""},
  };
  // The turned tile's left edge runs down from 100,80 one pixel left for each pixel down. The tag
  // at 72,81 ends at 84,91, where that edge is at x 89, so it is clear though it lies inside the
  // upright box. The tag at 86,88 reaches y 98, where the edge is at x 82, so it lies on the tile;
  // that is a fault for want_i2 and fine for want_i1. Beside i2, which starts at x 200, a tag from
  // 189 ends at 201 and touches, and one from 186 ends at 198 and doesn't.
  for (const auto& c : cases) expectTagFault(c.what, cells, "[12, 10]", c.tag, "a goal tag touches", c.want);
}

// A tag beside a token's cell reads as the cell it lies by: one touching the
// next cell, clearly nearer it, or on the middle of its side as near as to
// its own is that cell's to a player, whatever its ring says.
TEST(LookCheck, TokenTagsReadAsTheirOwnCells) {
  // i1 with its goal ring, i2 40 px over it, i3 40 px right of it and the
  // square i4 off its lower left, all joined to it; t is a part that is no
  // cell (no line, no ring).
  const char* cells = R"({"name": "boardGoal_i1", "size": [54, 54], "shape": "ellipse", "fill": "#c0f2c94c", "at": [93, 93]},
                         {"name": "boardLink1", "shape": "line", "from": "i1", "to": "i2"},
                         {"name": "boardLink2", "shape": "line", "from": "i1", "to": "i3"},
                         {"name": "boardLink3", "shape": "line", "from": "i1", "to": "i4"},
                         {"name": "i1", "size": [40, 40], "shape": "ellipse", "at": [100, 100]},
                         {"name": "i2", "size": [40, 40], "shape": "ellipse", "at": [100, 20]},
                         {"name": "i3", "size": [40, 40], "shape": "ellipse", "at": [180, 100]},
                         {"name": "i4", "size": [40, 40], "shape": "rect", "at": [50, 150]},
                         {"name": "t", "size": [40, 40], "shape": "ellipse", "at": [20, 100]})";
  // Each a 20 x 14 tag.
  const TagCase cases[] = {
      {"just over its own cell", R"("name": "boardMark_i1", "at": [110, 84])", ""},
      {"at its own cell's corner", R"("name": "boardMark_i1", "at": [140, 136])", ""},
      {"on its own cell, touching the next one", R"("name": "boardMark_i1", "at": [90, 136])",
       "a tag reads as another cell's: board/boardMark_i1 by board/i4"},
      {"halfway up, under the middle of the cell above", R"("name": "boardMark_i1", "at": [110, 73])",
       "a tag reads as another cell's: board/boardMark_i1 by board/i2"},
      {"halfway up, off the middle of the cell above", R"("name": "boardMark_i1", "at": [136, 73])", ""},
      {"against the next cell's side", R"("name": "boardMark_i1", "at": [160, 113])",
       "a tag reads as another cell's: board/boardMark_i1 by board/i3"},
      {"at the next cell's corner", R"("name": "boardMark_i1", "at": [160, 92])",
       "a tag reads as another cell's: board/boardMark_i1 by board/i3"},
      {"ring numbers under the cell above", R"("name": "boardRings_i1", "at": [110, 73])",
       "a tag reads as another cell's: board/boardRings_i1 by board/i2"},
      {"against a part that is no cell", R"("name": "boardMark_i1", "at": [60, 113])", ""},
  };
  // The tag at 110,73 covers y 73 to 87: 13 below i2, which ends at 60, and 13 above i1, which
  // starts at 100. Its middle, x 120, is also the middle of i2, so the tie goes to i2; at x 136 it
  // is off that middle and stays with i1. At 90,136 its lower left corner meets the corner of i4
  // at 90,150, and touching is enough even though it also lies on i1. At 60,113 it touches t, but
  // with no line or ring t can't claim a tag.
  for (const auto& c : cases) expectTagFault(c.what, cells, "[20, 14]", c.tag, "a tag reads as", c.want);
}

// A tag laid over a cell that takes a tap must let the tap through: a tap on
// that part of the cell would otherwise reach nothing.
TEST(LookCheck, BoardDrawingsOverACellLetItsTapsThrough) {
  // The first two cases share a place and differ only in whether the tag lets taps through, so it
  // is the switch and not the place that clears the fault.
  struct Case {
    const char* what;
    const char* tagAt;
    // Turns the mouse off for the tag before the faults are gathered.
    bool passesTaps;
    bool fault;
  } cases[] = {
      {"a tag on the cell's edge", "[30, 110]", false, true},
      {"the same tag letting taps through", "[30, 110]", true, false},
      {"a tag beside the cell", "[30, 140]", false, false},
  };
  // The tile covers y 80 to 120. A tag 14 high at y 110 lies over its lowest 10 pixels, while one
  // at y 140 starts 20 below it. The ring is placed before the tile and so lies under it, where it
  // can't take the tile's taps.
  for (const auto& c : cases) {
    Frame f(std::string(R"({"symbols": {"top": {"size": [800, 480], "parts": [
        {"name": "skip_btn", "size": [60, 26], "button": true, "at": [600, 5]},
        {"name": "board", "size": [300, 200], "shape": "rect", "fill": "#3f6b5e", "at": [10, 50],
         "parts": [{"name": "boardGoal_i1", "size": [44, 44], "shape": "ellipse", "fill": "#00000000", "at": [18, 78]},
                   {"name": "i1", "size": [40, 40], "shape": "rect", "button": true, "label": "1", "at": [20, 80]},
                   {"name": "boardMark_i1", "kind": "text", "text": "A", "color": "#f4ecd8", "size": [20, 14],
                    "at": )") + c.tagAt + "}]}]}}}");
    if (c.passesTaps) f.part("board/boardMark_i1").setMouseEnabled(false);
    std::vector<std::string> taps;
    // Other rules may have something to say about a tag on a tile, so only faults about taken taps
    // are counted.
    for (const auto& x : f.faults())
      if (x.rfind("a drawing takes the taps", 0) == 0) taps.push_back(x);
    if (c.fault) {
      ASSERT_EQ(taps.size(), 1u) << c.what;
      EXPECT_EQ(taps[0], "a drawing takes the taps of a thing under it: board/boardMark_i1 over board/i1") << c.what;
    } else {
      EXPECT_TRUE(taps.empty()) << c.what << "\n" << joined(taps);
    }
  }
}

}  // namespace
}  // namespace platform
