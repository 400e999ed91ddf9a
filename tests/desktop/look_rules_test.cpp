// The look check's reading rules: captions that read as actions where
// nothing takes the tap, and texts too faint on what lies behind them.
#include "platform/sdl/look_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "art/source.h"
#include "platform/sdl/look_check.h"
#include "tests/desktop/look_frame.h"

namespace platform {
namespace {

// The faults of a frame whose root holds `parts`.
std::vector<std::string> faultsOf(const std::string& parts) {
  return Frame(R"({"symbols": {"top": {"size": [800, 480], "parts": [)" + parts + "]}}}").faults();
}

struct Case {
  const char* what;
  const char* parts;
  const char* want;  // the start of the one fault reported, or "" for none
};

void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const auto faults = faultsOf(c.parts);
    if (*c.want) {
      ASSERT_EQ(faults.size(), 1u) << c.what << "\n" << joined(faults);
      EXPECT_EQ(faults[0].rfind(c.want, 0), 0u) << c.what << "\n" << faults[0];
    } else {
      EXPECT_TRUE(faults.empty()) << c.what << "\n" << joined(faults);
    }
  }
}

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

TEST(LookRules, TextsKeepTheirContrast) {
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
  });
}

TEST(LookRules, ContrastOfTwoColours) {
  struct {
    std::uint32_t a, b;
    double ratio;
  } cases[] = {{0x000000, 0xffffff, 21}, {0xffffff, 0xffffff, 1}, {0x777777, 0xffffff, 4.48}, {0x767676, 0xffffff, 4.54}};
  for (const auto& c : cases) {
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
    EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, 0.01);
  }
}

}  // namespace
}  // namespace platform
