// The HUD and the rooms under every screen: backdrops, the title card's
// buttons, the play strip on the right and the inventory bar.
#include "level_art/forms.h"
#include "level_art/level_art_builder.h"
#include "level_art/room.h"
#include "level_art/view_words.h"

namespace level_art {

using namespace level_runtime;

namespace {

// An inventory slot: wide enough for the longest word of an item's name,
// two lines high; seven to a row, three rows in the bar (the rest scroll).
constexpr int kSlotW = 84, kSlotH = 40, kSlotColumns = 7, kSlotDx = 88, kSlotDy = 44;

}  // namespace

// What lies under everything of a frame: the title card, each screen's
// room, the HUD strip and the inventory bar. Opaque, so the level list
// under a running level never shows.
Builder::J Builder::backdrops() const {
  J p = J::object();
  auto back = [&](const std::string& name, const char* symbol, const std::string& on) {
    p[name] = {{"symbol", symbol}, {"on", on}, {"at", {0, 0}}, {"overlay", true}};
  };
  back("backTitle", "titleRoom", "add..start");
  back("backGame", "sceneRoom", "game");
  // Each kind of screen's backdrop: its part's name and its room.
  struct Backdrop {
    const char* name;
    const char* room;
  };
  auto backdropOf = [](Screen::Kind k) -> Backdrop {
    switch (k) {
      case Screen::Kind::Room: return {"backScene", "sceneRoom"};
      case Screen::Kind::CloseUp: return {"backView", "viewRoom"};
      case Screen::Kind::Board: return {"backBoard", "boardRoom"};
      case Screen::Kind::Window: return {"backWindow", "windowRoom"};
      case Screen::Kind::Congratulation: break;
    }
    return {"backCong", "titleRoom"};
  };
  for (const Screen& s : model_.screens) {
    const Backdrop b = backdropOf(s.kind);
    back(s.kind == Screen::Kind::Congratulation ? b.name : num(b.name, s.number), b.room, s.label);
  }
  p["hudStrip"] = {{"shape", "rect"}, {"size", {800 - kRoomW, 480}}, {"fill", kBandFill}, {"line", kBandFill},
                   {"on", play_}, {"at", {kRoomW, 0}}, {"overlay", true}};
  p["inventoryBar"] = {{"shape", "rect"}, {"size", {kRoomW, 480 - kRoomH}}, {"fill", "#2b3957"}, {"line", "#44557a"},
                       {"on", play_}, {"at", {0, kRoomH}}, {"overlay", true}};
  return p;
}

void Builder::roomSymbols() {
  auto band = [] {
    return J{{"shape", "rect"}, {"size", {kRoomW, kBand}}, {"fill", kBandFill}, {"line", kBandFill}, {"at", {0, 0}}};
  };
  auto area = [](const char* fill, const char* line) {
    return J{{"shape", "rect"}, {"size", {kRoomW, kRoomH - kBand}}, {"fill", fill}, {"line", line}, {"at", {0, kBand}}};
  };
  // A wall, a skirting line and a floor.
  symbols_["sceneRoom"] = {{"parts", J::array({band(), area("#5b6b8c", "#3a4560"),
                                               {{"shape", "rect"}, {"size", {kRoomW, kFloor}}, {"fill", "#7a5a3a"},
                                                {"line", "#5a3f26"}, {"at", {0, kRoomH - kFloor}}, {"overlay", true}}})}};
  // A close-up: the spot seen from near, in a frame.
  symbols_["viewRoom"] = {{"parts", J::array({band(), area("#3a4560", "#f2c94c")})}};
  symbols_["windowRoom"] = {{"parts", J::array({band(), area("#e9dfc6", "#7a5a30")})}};
  symbols_["boardRoom"] = {{"parts", J::array({band(), area("#2f4f46", "#1e332d")})}};
  symbols_["titleRoom"] = {{"shape", "rect"}, {"size", {800, 480}}, {"fill", "#1f2a40"}, {"line", "#1f2a40"}};
}

Builder::J Builder::hud() {
  J p = J::object();
  const std::string title = "start";
  const std::string all = "start.." + model_.labels[model_.labels.size() - 2];
  int views = 0;
  for (const Screen& s : model_.screens)
    if (s.kind == Screen::Kind::CloseUp) views = s.number;
  p["title"] = {{"kind", "text"}, {"text", "Level " + std::to_string(d_.number)}, {"size", {400, 50}},
                {"textSize", 36}, {"align", "centre"}, {"color", kLight}, {"on", "add..start"}, {"at", {200, 70}}};
  // Play in the middle; Continue, shown only for a saved game, under it.
  p["btnPlay"] = {{"kind", "language"}, {"texts", {{"english", "Play"}}}, {"size", {160, 52}}, {"on", title},
                  {"shape", "rect"}, {"fill", "#79c27a"}, {"button", true}, {"at", {320, 132}}};
  p["btnContinue"] = {{"kind", "language"}, {"texts", {{"english", "Continue"}}}, {"size", {160, 52}},
                      {"shape", "rect"}, {"fill", kButton}, {"button", true}, {"on", title}, {"at", {320, 194}}};
  const std::pair<const char*, const char*> shares[] = {{"android", "Android games"}, {"orvenplaybtn", "Our games"},
                                                        {"mcMoreGames", "More games"}, {"google_btn", "Google"},
                                                        {"facebook_btn", "Facebook"}, {"twitter_btn", "Twitter"}};
  int x = 37;
  for (const auto& [s, caption] : shares) {
    p[s] = button(caption, 112, 34, kNav);
    p[s]["on"] = title;
    p[s]["at"] = {x, 290};
    if (std::string(s) == "mcMoreGames") {
      p[s]["kind"] = "language";
      p[s]["texts"] = {{"english", caption}};
      p[s].erase("label");
    }
    x += 122;
  }
  p["shareTitle"] = text("Share the game, or find more", {37, 260}, {722, 24}, 14, "#b8c4d8", "centre");
  p["shareTitle"]["on"] = title;
  // The play HUD (the app's fGamePlayUI, put into mcGamePlayUiContainer at
  // (318.25, 136)) fills the strip right of the room; these are the art's own.
  p["Home_btn"] = button("Home", 74, 26, kButton);
  p["Home_btn"]["on"] = all;
  p["Home_btn"]["at"] = {644, 96};
  p["coinsLabel"] = text("Coins", {644, 38}, {56, 22}, 14, kLight);
  p["coinsLabel"]["on"] = all;
  p["txtCoins"] = {{"kind", "text"}, {"text", "0"}, {"size", {92, 22}}, {"textSize", 14}, {"color", "#f2c94c"},
                   {"on", all}, {"at", {700, 38}}};
  p["mcGamePlayUiContainer"] = {{"shape", "none"}, {"size", {2, 2}}, {"on", play_}, {"at", {0, 0}}, {"overlay", true}};
  p["zoomUI"] = {{"shape", "none"}, {"size", {2, 2}}, {"on", play_}, {"at", {0, 470}}};
  p["pauseMc"] = {{"frames", 2}, {"shape", "rect"}, {"fill", kBandFill}, {"line", kBandFill}, {"size", {152, 20}},
                  {"captions", {"", "Paused"}}, {"on", play_},
                  {"at", {644, 276}}};
  p["Wyrle"] = button("More games", 74, 26, kNav);
  p["Wyrle"]["on"] = play_;
  p["Wyrle"]["at"] = {722, 156};
  p["helpbtn"] = {{"kind", "language"}, {"texts", {{"english", "Help"}}}, {"size", {74, 26}}, {"shape", "rect"},
                  {"fill", kButton}, {"button", true}, {"on", play_}, {"at", {722, 96}}};
  // A close-up's own line where the room's says to tap a framed spot; one
  // that is only to look at or read promises nothing to do, and one with
  // only a way through says so. One part a run of close-ups alike, each
  // named as the line.
  auto lineOf = [&](int v) -> std::string {
    const std::string form = tables_.spot(v).form;
    if (form != "Look" && form != "Read it") return "Tap things here, or drag an item from your bag onto them";
    return names_.waysThrough.count(v) ? "Only a way through here" : "Nothing here to take or use";
  };
  // Over the HUD's line to tap a framed spot, and clear of the HUD's bar
  // under it: a line that runs to three rows would touch the bar.
  const J infoSize = {152, 38}, infoAt = {644, 296};
  for (int v = 1, run = 0; v <= views; ++run) {
    const std::string line = lineOf(v);
    int to = v;
    while (to < views && lineOf(to + 1) == line) ++to;
    J info = {{"name", "viewInfo"}, {"shape", "rect"}, {"size", infoSize}, {"fill", kBandFill}, {"line", kBandFill},
              {"label", line},
              {"on", to == v ? num("zoom", v) : num("zoom", v) + ".." + num("zoom", to)}, {"at", infoAt}};
    p[run == 0 ? std::string("viewInfo") : "viewInfo" + std::to_string(run + 1)] = std::move(info);
    v = to + 1;
  }
  // A board has no framed spots: where the HUD's line to tap one still
  // shows, entered other than from a spot, the board covers it.
  for (const Screen& s : model_.screens)
    if (s.kind == Screen::Kind::Board)
      p["boardInfo" + std::to_string(s.number)] = {{"shape", "rect"}, {"size", infoSize}, {"fill", kBandFill},
                                                   {"line", kBandFill}, {"on", s.label}, {"at", infoAt}};
  p["infrm_btn"] = {{"frames", 2}, {"shape", "rect"}, {"size", {74, 26}}, {"fill", kButton}, {"button", true},
                    {"captions", {"Info", "Close info"}}, {"on", play_}, {"at", {722, 126}},
                    {"parts", {{"inform1", {{"kind", "language"}, {"shape", "rect"}, {"fill", "#f4ecd8"},
                                            {"size", {152, 64}},
                                            {"texts", {{"english", "Find the way out: look closer, take things, use them."}}},
                                            {"on", 2}, {"at", {-78, 150}}}}}}};
  p["mcContent"] = {{"on", play_},
                    {"at", {0, kRoomH}},
                    {"parts",
                     {{"mcContainer",
                       {{"size", {kRoomW, 8 + 5 * kSlotDy}},
                        {"parts",
                         {{"i{i}",
                           {{"for", {{"i", {1, 34}}}},
                            {"grid", {kSlotColumns, kSlotDx, kSlotDy}},
                            {"at", {12, 8}},
                            {"symbol", "slot"}}}}}}}}}};
  p["_tween1"] = {{"symbol", "slot"}, {"visible", false}, {"overlay", true}, {"on", play_}, {"at", {0, 0}}};
  return p;
}

Builder::J Builder::slotSymbol() const {
  J captions = J::array();
  for (size_t i = 1; i < d_.strInventoryObject.size(); ++i) {
    const std::string shown = tables_.item(static_cast<int>(i));
    captions.push_back(shown.empty() ? "-" : shown);
  }
  if (captions.empty()) captions.push_back("-");
  return {{"size", {kSlotW, kSlotH}}, {"frames", captions.size()}, {"captions", captions}, {"shape", "rect"},
          {"fill", "#e9eef7"}, {"line", kFrame}, {"button", true}};
}

}  // namespace level_art
