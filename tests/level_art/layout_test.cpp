// A window's things are laid out at the sizes the art compiler gives them,
// and what the room holds lies in its middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/layout.h"
#include "art/source.h"
#include "level_art/layout.h"
#include "level_art/room.h"

namespace {

using art::SourceDoc;
using namespace level_art;

struct Case {
  const char* what;
  const char* symbols;  // gameMc's window iner3 and what it draws
  std::vector<std::string> things;  // the window's things to find laid out
};

TEST(WindowLayout, ThingsLieApartInTheMiddleAtTheirRealSizes) {
  const Case cases[] = {
      {"a thing stretched across by its scale takes the room it is drawn in",
       R"({"gameMc": {"screens": {"iner3": {"parts": {
             "box": {"symbol": "crate"}, "wide": {"symbol": "plank", "scale": [2, 1]}}}}},
           "plank": {"size": [100, 50]}, "crate": {"size": [40, 40]}})",
       {"box", "wide"}},
      {"a thing with no size of its own is as large as what it holds",
       R"({"gameMc": {"screens": {"iner3": {"parts": {
             "paper": {"symbol": "note"}, "pen": {"symbol": "crate"}}}}},
           "note": {"parts": {"line": {"size": [160, 90], "at": [0, 0]}}}, "crate": {"size": [40, 40]}})",
       {"paper", "pen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SourceDoc symbols = SourceDoc::parse(c.symbols);
    layOutWindow(symbols, "iner3", symbols["gameMc"]["screens"]["iner3"], {}, Origin());
    // Where the build draws them, from the document as written.
    SourceDoc room = {{"size", {kRoomW, kRoomH}}, {"parts", symbols["gameMc"]["screens"]["iner3"]["parts"]}};
    for (const std::string& name : c.things) ASSERT_TRUE(room["parts"][name].contains("at")) << name << " was left to the build";
    const art::Placement p = art::placeParts(symbols, "room", SourceDoc{{"room", room}});
    ASSERT_TRUE(p.placed()) << p.error;
    platform::Rect block = art::placedBox(p.parts.front());
    for (size_t i = 0; i < p.parts.size(); ++i) {
      const platform::Rect a = art::placedBox(p.parts[i]);
      block = block.united(a);
      for (size_t j = i + 1; j < p.parts.size(); ++j)
        EXPECT_FALSE(a.intersects(art::placedBox(p.parts[j]))) << p.parts[i].name << " lies on " << p.parts[j].name;
    }
    EXPECT_NEAR(block.x + block.width / 2, kRoomW / 2.0, 1);
    EXPECT_NEAR(block.y + block.height / 2, (kBand + kRoomH) / 2.0, 1);
  }
}

}  // namespace
