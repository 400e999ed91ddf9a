// The art a level's tables imply. The stage is split as the HUD expects it:
// the room (scenes, views, windows, boards) on the left above the inventory
// bar, the HUD in the strip on the right. Each label is one screen whose
// parts the layout places inside the room, clear of each other.
#include "level_art/level_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "level_art/board_art.h"
#include "level_art/clip_art.h"
#include "level_art/forms.h"
#include "level_art/room.h"
#include "level_art/view_words.h"
#include "level_runtime/level_art_contract.h"

namespace level_art {

using namespace level_runtime;

namespace {

using J = art::SourceDoc;
using K = art::PartRequirement::Kind;

const J kRoomArea = J::array({0, kBand, kRoomW, kRoomH - kBand});

// The placeholder look: a room is a wall over a floor under a dark band of
// navigation buttons; things to tap are framed; the HUD strip and the
// inventory bar are dark, so the room stands out.
constexpr const char* kLight = "#f4f4f4";
constexpr const char* kBandFill = "#1e2636";
constexpr const char* kButton = "#eaa53e";
constexpr const char* kNav = "#7fb2e0";
constexpr const char* kFrame = "#f2c94c";

// An inventory slot: wide enough for the longest word of an item's name,
// two lines high; seven to a row, three rows in the bar (the rest scroll).
constexpr int kSlotW = 84, kSlotH = 40, kSlotColumns = 7, kSlotDx = 88, kSlotDy = 44;

class Builder {
 public:
  Builder(const LevelData& d, const J& forms) : d_(d), forms_(forms.is_object() ? forms : J::object()) {}

  J build() {
    countFrames();
    labels_ = {"add", "start", "game"};
    for (int s = 1; s <= scenes_; ++s) labels_.push_back(num("main", s));
    for (int v = 1; v <= views_; ++v) labels_.push_back(num("zoom", v));
    labels_.push_back("zoom61");
    labels_.push_back("zoom62");
    for (int k = 1; k <= windows_; ++k) labels_.push_back(num("iner", k));
    labels_.push_back("cong");
    play_ = "game.." + labels_[labels_.size() - 2];

    clips_ = collectClips(d_, views_);
    drawn_ = drawnClips(d_, forms_, clips_);
    J game = J::object();
    game["labels"] = labels_;
    game["size"] = {800, 480};
    game["parts"] = backdrops();
    game["parts"].update(hud());
    game["screens"] = J::object();
    screens_ = &game["screens"];
    for (int s = 1; s <= scenes_; ++s) sceneScreen(s);
    for (int v = 1; v <= views_; ++v) viewScreen(v);
    miniGameScreen(61, d_.miniGame61);
    miniGameScreen(62, d_.miniGame62);
    for (int k = 1; k <= windows_; ++k) windowScreen(k);
    screen("cong")["congUI"] = {{"shape", "none"}, {"size", {2, 2}}, {"at", {0, 0}}};
    need("cong", "congUI");

    symbols_["gamecontainer"] = {{"parts", {{"gameMc", {{"symbol", "gameMc"}, {"at", {0, 0}}}}}}};
    symbols_["gameMc"] = std::move(game);
    symbols_["slot"] = slotSymbol();
    // A hotspot's marker draws nothing until the scene hint shows its `mc`.
    symbols_["marker"] = {{"size", {14, 14}}, {"shape", "none"},
                          {"parts", {{"mc", {{"size", {14, 14}}, {"at", {0, 0}}, {"shape", "ellipse"}, {"fill", kFrame},
                                             {"line", "#7a4b12"}}}}}};
    roomSymbols();
    for (auto& [cls, c] : drawn_) symbols_[cls] = clipSymbol(d_, forms_, cls, c, windowLooks_);

    contract_.labels.push_back({"gameMc", labels_});
    J doc = {{"name", num("velmora", d_.number)}, {"frameRate", 24}, {"stage", {800, 480}},
             {"root", "gamecontainer"}, {"symbols", std::move(symbols_)}};
    return doc;
  }

  art::Contract contract() const { return contract_; }

 private:
  const LevelData& d_;
  J forms_;
  int scenes_ = 4, views_ = 0, windows_ = 0;
  std::vector<std::string> labels_;
  std::string play_;
  J symbols_ = J::object();
  J* screens_ = nullptr;
  std::map<std::string, ClipNeeds> clips_;
  std::map<std::string, DrawnClip> drawn_;
  // A window clip's item and what it reveals once opened.
  WindowLooks windowLooks_;
  art::Contract contract_ = art::levelContract();

  void need(const std::string& frame, const std::string& path, K kind = K::Any, int minFrames = 0) {
    for (auto& f : contract_.frames)
      if (f.clip == "gameMc" && f.frame == frame) {
        f.parts.push_back({path, kind, minFrames});
        return;
      }
    contract_.frames.push_back({"gameMc", frame, {{path, kind, minFrames}}});
  }

  J& screen(const std::string& label) {
    J& s = (*screens_)[label];
    if (!s.contains("area")) s["area"] = kRoomArea;
    return s["parts"];
  }

  void countFrames() {
    const ScreenCounts c = screenCounts(d_);
    scenes_ = c.scenes;
    views_ = c.views;
    windows_ = c.windows;
  }

  bool hasContent(int n) const { return viewHasContent(d_, clips_, n); }

  J button(const char* caption, int w = 56, int h = 24, const char* fill = kButton) const {
    return {{"size", {w, h}}, {"label", caption}, {"shape", "rect"}, {"fill", fill}, {"button", true}};
  }
  static J text(const std::string& t, J at, J size, int textSize, const char* colour, const char* align = "left") {
    return {{"kind", "text"}, {"text", t}, {"at", std::move(at)}, {"size", std::move(size)}, {"textSize", textSize},
            {"color", colour}, {"align", align}};
  }

  // What lies under everything of a frame: the title card, each screen's
  // room, the HUD strip and the inventory bar. Opaque, so the level list
  // under a running level never shows.
  J backdrops() const {
    J p = J::object();
    auto back = [&](const std::string& name, const char* symbol, const std::string& on) {
      p[name] = {{"symbol", symbol}, {"on", on}, {"at", {0, 0}}, {"overlay", true}};
    };
    back("backTitle", "titleRoom", "add..start");
    back("backGame", "sceneRoom", "game");
    for (int s = 1; s <= scenes_; ++s) back(num("backScene", s), "sceneRoom", num("main", s));
    for (int v = 1; v <= views_; ++v) back(num("backView", v), "viewRoom", num("zoom", v));
    back("backBoard61", "boardRoom", "zoom61");
    back("backBoard62", "boardRoom", "zoom62");
    for (int k = 1; k <= windows_; ++k) back(num("backWindow", k), "windowRoom", num("iner", k));
    back("backCong", "titleRoom", "cong");
    p["hudStrip"] = {{"shape", "rect"}, {"size", {800 - kRoomW, 480}}, {"fill", kBandFill}, {"line", kBandFill},
                     {"on", play_}, {"at", {kRoomW, 0}}, {"overlay", true}};
    p["inventoryBar"] = {{"shape", "rect"}, {"size", {kRoomW, 480 - kRoomH}}, {"fill", "#2b3957"}, {"line", "#44557a"},
                         {"on", play_}, {"at", {0, kRoomH}}, {"overlay", true}};
    return p;
  }

  void roomSymbols() {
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

  J hud() {
    J p = J::object();
    const std::string title = "start";
    const std::string all = "start.." + labels_[labels_.size() - 2];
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
    // A close-up's own line where the room's says to tap a framed spot.
    if (views_ >= 1) {
      p["viewInfo"] = {{"shape", "rect"}, {"size", {152, 36}}, {"fill", kBandFill}, {"line", kBandFill},
                       {"label", "Tap things here, or drag an item from your bag onto them"},
                       {"on", "zoom1.." + num("zoom", views_)}, {"at", {644, 300}}};
    }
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

  J slotSymbol() const {
    J captions = J::array();
    for (size_t i = 1; i < d_.strInventoryObject.size(); ++i) {
      const std::string shown = itemName(d_, static_cast<int>(i));
      captions.push_back(shown.empty() ? "-" : shown);
    }
    if (captions.empty()) captions.push_back("-");
    return {{"size", {kSlotW, kSlotH}}, {"frames", captions.size()}, {"captions", captions}, {"shape", "rect"},
            {"fill", "#e9eef7"}, {"line", kFrame}, {"button", true}};
  }

  // The hint button, one size on every frame. A view's hint picture (its
  // frame 2) lies over the band's title, so the room under it stays free
  // to play while it shows; a tap on it puts the button back.
  void hint(const std::string& label, const std::string& shown = "") {
    J b = {{"frames", 2}, {"size", {60, 26}}, {"shape", "rect"}, {"fill", kButton}, {"button", true},
           {"captions", {"Hint", shown.empty() ? "Hint shown" : "Hide"}}, {"at", {496, 5}}};
    if (!shown.empty())
      b["parts"] = {{"hintPicture",
                     {{"on", 2}, {"at", {-488, -3}}, {"size", {480, 32}}, {"shape", "rect"}, {"fill", "#fff3c4"},
                      {"line", "#7a4b12"},
                      {"parts", {{"hintText", text(shown, {6, 2}, {468, 28}, 14, "#2a1c08", "centre")}}}}}};
    screen(label)["hint_btn"] = std::move(b);
    need(label, "hint_btn", K::Clip, 2);
  }

  void back(const std::string& label, const char* name) {
    screen(label)[name] = {{"size", {64, 26}}, {"shape", "rect"}, {"fill", kNav}, {"button", true},
                           {"label", std::string(name) == "closeBtn" ? "Close" : "Back"}, {"at", {566, 5}}};
    need(label, name);
  }

  void bandTitle(const std::string& label, const std::string& t, int width) {
    screen(label)["screenTitle"] = text(t, {8, 7}, {width, 22}, 14, kLight);
  }

  void sceneScreen(int s) {
    const std::string label = num("main", s);
    hint(label);
    J& parts = screen(label);
    // Hotspots get smaller on a crowded scene, so every part still finds room.
    int spots = 0;
    for (int v = 1; v <= views_; ++v) {
      auto it = d_.backScene.find(num("zoom", v));
      if (it != d_.backScene.end() && it->second == label && hasContent(v)) ++spots;
    }
    // Two lines of at least 10 px need 40 px.
    const std::pair<int, int> hotspot = spots <= 6 ? std::pair{100, 48} : spots <= 10 ? std::pair{88, 44} : std::pair{84, 40};
    int x = 8;
    const auto arrows = d_.sceneArrows.find(s);
    for (int o = 1; o <= scenes_; ++o) {
      if (o == s) continue;
      if (arrows != d_.sceneArrows.end() &&
          std::find(arrows->second.begin(), arrows->second.end(), o) == arrows->second.end())
        continue;
      parts[num("main", o)] = {{"size", {76, 26}}, {"shape", "rect"}, {"fill", kNav}, {"button", true},
                               {"label", "Room " + std::to_string(o)}, {"at", {x, 5}}};
      need(label, num("main", o));
      x += 84;
    }
    const auto [items, copies] = sceneThings(d_, clips_, s);
    for (int v = 1; v <= views_; ++v) {
      auto it = d_.backScene.find(num("zoom", v));
      if (it == d_.backScene.end() || it->second != label || !hasContent(v)) continue;
      for (const std::string& p : items)
        if (liesIn(p, v)) {
          // The thing lies in its spot, under its frame: one card to tap.
          parts[p] = liesUnder(num("zoom", v));
          need(label, p);
        }
      // A spot that takes items in turn has a frame for each, naming it. As
      // wide as its cue needs at the smallest text: it says the item whole.
      const std::vector<std::string> cues = spotCues(v);
      int wide = hotspot.first;
      for (const std::string& cue : cues) wide = std::max(wide, textWidthAt(cue, 10) + 6);
      parts[num("zoom", v)] = {{"size", {wide, hotspot.second}}, {"shape", "rect"}, {"fill", "#60ffffff"},
                               {"line", kFrame}, {"button", true}, {"label", spotName(d_, v)},
                               {"captions", cues}, {"frames", cues.size()},
                               // On the wall: a spot never hangs over the floor's edge.
                               {"within", J::array({0, kBand, kRoomW, kRoomH - kBand - kFloor})}};
      // Its hint marker sits on its top right corner, taking no room of its own.
      parts[num("hzoom", v)] = {{"symbol", "marker"}, {"over", num("zoom", v)},
                                {"at", {wide / 2 - 6, 6 - hotspot.second / 2}}};
      need(label, num("zoom", v));
      need(label, num("hzoom", v) + "/mc");
    }
    // A copy is its spot's picture, hung under the spot's name and cue: one
    // card for one thing. A copy with no spot here goes where the spots
    // leave room, on the wall or on the floor.
    const double scale = form(forms_, "copies", "scale", 0.4).get<double>();
    for (const std::string& c : copies) {
      parts[c] = {{"symbol", c}, {"scale", scale}};
      const std::string spot = num("zoom", std::atoi(c.c_str() + 2));
      if (parts.contains(spot) && c == clipOf(std::atoi(c.c_str() + 2))) parts[c]["below"] = spot;
      need(label, c, K::Clip, clips_.count(c) ? clips_.at(c).minFrames : 0);
    }
    // Things to take lie on the floor, while there are few enough of them.
    for (const std::string& p : items)
      if (!parts.contains(p)) {
        // Taken in its close-up: on the floor it is only seen.
        parts[p] = thing(d_, std::atoi(p.c_str() + 3));
        // Two rows of them from the skirting down.
        if (items.size() <= 10) parts[p]["within"] = J::array({0, kRoomH - kFloor - 16, kRoomW, kFloor + 16});
        need(label, p);
      }
  }

  // A spot's second line says what to do there, not what mechanism it holds.
  // A frame for each stage of a view that takes items in turn.
  std::vector<std::string> spotCues(int v) const {
    static const std::map<std::string, std::string> cues = {
        {"Buttons", "Press them"}, {"Slots", "Fill it"}, {"Look", "Look closer"}};
    auto cueOf = [&](const std::string& form) {
      auto cue = cues.find(form);
      return cue == cues.end() ? form : cue->second;
    };
    auto view = d_.views.find(v);
    if (view == d_.views.end() || view->second.form != ViewSpec::Form::Staged || view->second.stages.size() < 2)
      return {cueOf(spotForm(d_, v))};
    const auto& stages = view->second.stages;
    std::vector<std::string> out;
    for (size_t i = 0; i < stages.size(); ++i)
      out.push_back(cueOf(spotForm(d_, v, [&](const std::string& flag) {
        return std::any_of(stages.begin(), stages.begin() + static_cast<long>(i), [&](const auto& s) { return s.second == flag; });
      })));
    return out;
  }

  // The things a close-up hands out, side by side in the middle of the room.
  void layCloseUpItems(J& parts, const std::vector<ItemInside>& items) const {
    std::vector<std::pair<std::string, J>> cards;
    double total = 0, tallest = 0;
    for (const ItemInside& it : items)
      if (it.part.find('/') == std::string::npos) {
        cards.emplace_back(it.part, item(d_, it.item));
        total += cards.back().second["size"][0].get<double>();
        tallest = std::max(tallest, cards.back().second["size"][1].get<double>());
      }
    if (cards.empty()) return;
    constexpr double gap = 16;
    const double room = kRoomW - 2 * gap * static_cast<double>(cards.size() + 1);
    const double scale = std::clamp(std::min(room / total, 0.6 * (kRoomH - kBand) / tallest), 1.0, 4.5);
    double x = (kRoomW - total * scale - gap * static_cast<double>(cards.size() - 1)) / 2;
    for (auto& [part, card] : cards) {
      const double w = card["size"][0].get<double>(), h = card["size"][1].get<double>();
      card["scale"] = scale;
      card["at"] = {std::round(x), std::round(kBand + (kRoomH - kBand - h * scale) / 2)};
      x += w * scale + gap;
      parts[part] = std::move(card);
    }
  }

  // A scene's item that view v's close-up hands out: it lies where v's spot is.
  bool liesIn(const std::string& part, int v) const {
    auto view = d_.views.find(v);
    if (view == d_.views.end()) return false;
    return std::any_of(view->second.items.begin(), view->second.items.end(),
                       [&](const ItemInside& it) { return it.part == part; });
  }

  // An item drawn as its spot's card: the spot's frame and words lie over it.
  static J liesUnder(const std::string& spot) {
    return {{"size", {40, 20}}, {"shape", "rect"}, {"fill", "#f7d9a0"}, {"line", "#7a4b12"}, {"over", spot},
            {"pad", 0}};
  }

  void viewScreen(int n) {
    using Form = ViewSpec::Form;
    const std::string label = num("zoom", n);
    back(label, "downbtn");
    bandTitle(label, viewTitle(d_, n), 480);
    J& parts = screen(label);
    auto v = d_.views.find(n);
    // Only a view whose tables give a puzzle hint offers the button.
    const bool hinted = v != d_.views.end() && !v->second.hintPrerequisite.empty();
    if (hinted) hint(label, hintFor(d_, forms_, n));
    // Under the close-up: its check button or its progress.
    J under = J::array({kRoomW / 2 - 40, kBand + 12});
    if (clips_.count(clipOf(n))) {
      // The spot seen from near: its clip large, in the middle of the room.
      // Its place and size, and its check button's or progress's under
      // it, once the level's own art has said its size (fitCloseUps).
      parts[clipOf(n)] = {{"symbol", clipOf(n)}};
      under = J();
      need(label, clipOf(n), K::Clip, clips_.at(clipOf(n)).minFrames);
      clipContract(label, clipOf(n), clipOf(n));
    }
    if (v == d_.views.end()) return;
    switch (v->second.form) {
      case Form::Lock:
        parts["lock1"] = {{"frames", 2}, {"size", {80, 40}}, {"shape", "rect"}, {"fill", "#79c27a"},
                          {"button", true}, {"captions", {"Check", "Opened"}}};
        if (!under.is_null()) parts["lock1"]["at"] = under;
        need(label, "lock1", K::Clip, 2);
        break;
      case Form::Sequence:
        if (auto s = d_.sequences.find(n); s != d_.sequences.end()) {
          // Two frames a press: the press shows, then the count.
          const int frames = 2 * static_cast<int>(s->second.order.size());
          const int all = frames + formInt(forms_, "sequence", "progressExtra", 0);
          const int presses = static_cast<int>(s->second.order.size());
          J captions = J::array();
          for (int f = 1; f <= all; ++f)
            captions.push_back(std::to_string(std::min(f / 2, presses)) + " of " + std::to_string(presses) + " right");
          parts["loadMc1"] = {{"frames", all}, {"shape", "rect"}, {"fill", "#3a4560"}, {"line", "#3a4560"},
                              {"size", {160, 28}}, {"captions", captions}};
          if (!under.is_null()) parts["loadMc1"]["at"] = {kRoomW / 2 - 80, under[1]};
          need(label, "loadMc1", K::Clip, frames);
        }
        break;
      case Form::PickUp:
        layCloseUpItems(parts, v->second.items);
        for (const ItemInside& it : v->second.items)
          if (it.part.find('/') == std::string::npos) need(label, it.part);
        break;
      case Form::Clue:
        parts[num("clue", n)] = note(clueFor(d_, forms_, v->second.stateVar));
        break;
      default:
        break;
    }
  }

  // The contract for a clip's own parts, as placed on `label`.
  void clipContract(const std::string& label, const std::string& path, const std::string& cls) {
    const ClipNeeds& c = clips_.at(cls);
    for (int i = 1; i <= c.dials; ++i)
      need(label, path + "/" + num("q", i), K::Clip, std::max(c.answers[i - 1] + 1, 2));
    for (int i = 1; i <= c.buttons; ++i) need(label, path + "/" + num("q", i), K::Clip, 2);
    for (const auto& f : c.fills) need(label, path + "/" + f);
    for (const auto& [part, id] : c.items) need(label, path + "@last/" + part);
  }

  void miniGameScreen(int w, const MiniGameSpec& m) {
    const std::string label = num("zoom", w);
    hint(label);
    back(label, "downbtn");
    J& parts = screen(label);
    const std::string board = m.clip.empty() ? num("puzz", w) : m.clip;
    const J boardBox = {kBoardArea[0], kBoardArea[1], kBoardArea[2], kBoardArea[3]};
    parts[board] = {{"symbol", board}, {"at", {boardBox[0], boardBox[1]}}};
    need(label, board, K::Clip);
    bandTitle(label, boardRule(m.look), 480);
    // A rule may take two lines of the band.
    parts["screenTitle"]["size"] = {480, 30};
    parts["screenTitle"]["at"] = {8, 3};
    parts["screenTitle"]["textSize"] = 13;
    parts["skip_btn"] = {{"kind", "language"}, {"texts", {{"english", "Skip"}}}, {"size", {64, 30}},
                         {"shape", "rect"}, {"fill", kButton}, {"button", true}, {"at", {564, 44}}};
    parts["reset_btn"] = {{"size", {64, 30}}, {"label", "Reset"}, {"shape", "rect"}, {"fill", kNav}, {"button", true},
                          {"at", {564, 82}}};
    parts["mcSkip"] = {{"shape", "rect"}, {"size", {64, 40}}, {"at", {564, 120}}, {"fill", "#f4ecd8"},
                       {"parts", {{"btn1", {{"size", {56, 30}}, {"at", {4, 5}}, {"shape", "rect"}, {"fill", kButton},
                                            {"button", true}, {"label", "Skip"}}}}}};
    parts["coinsLabel1"] = text("Coins", {564, 168}, {64, 18}, 12, kLight);
    parts["txtCoins1"] = {{"kind", "text"}, {"text", "0"}, {"size", {64, 20}}, {"textSize", 14},
                          {"color", "#f2c94c"}, {"at", {564, 186}}};
    need(label, "skip_btn", K::Language);
    need(label, "reset_btn");
    need(label, "mcSkip");
    // txtCoins1 is drawn but not asked for: a window without it plays alike.
    J cells = groups(m.board);
    for (const puzzles::BoardPart& b : m.board) need(label, board + "/" + b.name, K::Clip, b.frames);
    // The hint lies over the board, so its picture shows; a second press hides it.
    J hintBtn = parts["hint_btn"];
    parts.erase("hint_btn");
    drawBoard(m.look, board, boardBox, cells, symbols_, hintBtn);
    parts["hint_btn"] = std::move(hintBtn);
    symbols_[board] = {{"shape", "rect"}, {"size", {boardBox[2], boardBox[3]}}, {"fill", "#2f5247"}, {"line", "#f2c94c"},
                       {"parts", std::move(cells)}};
  }

  // Board parts as templates: runs of "i1".."iN" with the same frames become
  // one "i{i}" part, so a level's art can restyle them all at once. A part
  // named "cir/n13" is placed inside the part "cir".
  J groups(const puzzles::BoardParts& all) const {
    puzzles::BoardParts parts;
    std::map<std::string, puzzles::BoardParts> inner;
    for (const puzzles::BoardPart& b : all) {
      const auto slash = b.name.find('/');
      if (slash == std::string::npos)
        parts.push_back(b);
      else
        inner[b.name.substr(0, slash)].push_back({b.name.substr(slash + 1), b.frames});
    }
    J out = J::object();
    std::set<std::string> used;
    size_t i = 0;
    auto split = [](const std::string& name, std::string& prefix) {
      size_t d = name.find_last_not_of("0123456789");
      prefix = d == std::string::npos ? "" : name.substr(0, d + 1);
      return d + 1 < name.size() ? std::atoi(name.c_str() + d + 1) : 0;
    };
    while (i < parts.size()) {
      std::string prefix;
      int first = split(parts[i].name, prefix);
      size_t j = i + 1;
      std::string p2;
      while (first > 0 && j < parts.size() && split(parts[j].name, p2) == first + static_cast<int>(j - i) &&
             p2 == prefix && parts[j].frames == parts[i].frames)
        ++j;
      // A cell shows the number of its frame; the mechanic arms what it lets
      // the player tap (button mode), the art does not.
      J look = {{"size", {44, 44}}, {"frames", parts[i].frames}, {"shape", "rect"}, {"fill", "#e9eef7"},
                {"line", "#1a1a1a"}};
      if (parts[i].frames > 1) look["captions"] = "numbers";
      if (j - i > 1 && used.insert(prefix).second) {
        look["for"] = {{"n", {first, first + static_cast<int>(j - i) - 1}}};
        out[prefix + "{n}"] = look;
      } else {
        for (size_t k = i; k < j; ++k) out[parts[k].name] = look;
      }
      i = j;
    }
    for (auto& [holder, children] : inner) {
      J& h = out[holder];
      if (!h.is_object()) h = J::object();
      // Laid out around what it holds rather than in a cell's box.
      h.erase("size");
      h.erase("captions");
      h["parts"] = groups(children);
    }
    return out;
  }

  void windowScreen(int k) {
    const std::string label = num("iner", k);
    back(label, "closeBtn");
    // Every thing the window looks at, each name once.
    std::vector<std::string> names;
    for (const auto& [item, window] : d_.inspect)
      if (window == k && !itemName(d_, item).empty()) addOnce(names, itemName(d_, item));
    std::string held;
    for (const auto& n : names) held += (held.empty() ? "" : " and ") + n;
    bandTitle(label, held.empty() ? "A closer look at what you hold" : "A closer look: " + held, 540);
    const std::string cls = num("in", k) + "_mc";
    J& parts = screen(label);
    if (clips_.count(cls)) windowLooks_[cls] = {held, clueFor(d_, forms_, d_.windowFlag(k))};
    if (clips_.count(cls)) {
      parts[cls] = {{"symbol", cls}};
      need(label, cls, K::Clip, clips_.at(cls).minFrames);
      clipContract(label, cls, cls);
    } else if (auto p = d_.piecesWindows.find(k); p != d_.piecesWindows.end() && p->second.onFrame) {
      const auto shares = clueShares(d_, p->second.flag, p->second.pieces.size());
      // The pieces lie together on a paper, as a window clip would hold them.
      const J paper = J::array({kRoomW / 2 - 220, kBand + 30, 440, 170});
      parts["piecesPaper"] = {{"shape", "rect"}, {"size", {paper[2], paper[3]}}, {"at", {paper[0], paper[1]}},
                              {"overlay", true}, {"fill", "#f4ecd8"}, {"line", "#7a5a30"}};
      for (size_t i = 0; i < p->second.pieces.size(); ++i) {
        const std::string& share = shares[i].empty() ? "A piece of a clue" : shares[i];
        parts[p->second.pieces[i].first] = {{"size", {std::max(textBoxWidth(share), 40), 34}}, {"shape", "rect"},
                                            {"fill", "#f7d9a0"}, {"line", "#7a4b12"}, {"label", share},
                                            {"within", {paper[0].get<int>() + 8, paper[1].get<int>() + 8,
                                                        paper[2].get<int>() - 16, paper[3].get<int>() - 16}}};
        need(label, p->second.pieces[i].first);
      }
    } else if (auto f = d_.innerWindows.find(k); f != d_.innerWindows.end() && f->second == InnerForm::Clue) {
      parts[cls] = note(clueFor(d_, forms_, d_.windowFlag(k)), held.empty() ? "A note" : held);
    } else if (!held.empty()) {
      // Nothing to do here but look: the item, large.
      parts["heldItem"] = {{"size", {240, 120}}, {"shape", "ellipse"}, {"fill", "#f7d9a0"}, {"line", "#7a4b12"},
                           {"label", held}};
    }
  }

  // A clue's paper: what it reveals, or only that it is one.
  static J note(const std::string& reveals, const std::string& name = "A note") {
    J n = {{"size", {260, 100}}, {"shape", "rect"}, {"fill", "#f4ecd8"}, {"line", "#7a5a30"}};
    if (reveals.empty()) n["label"] = name + " with a clue";
    else n["label"] = name, n["captions"] = J::array({reveals});
    return n;
  }
};

}  // namespace

art::SourceDoc levelArtSource(const LevelData& d, const art::SourceDoc& forms) { return Builder(d, forms).build(); }

art::Contract builtArtContract(const LevelData& d) {
  Builder b(d, art::SourceDoc::object());
  b.build();
  return b.contract();
}

}  // namespace level_art
