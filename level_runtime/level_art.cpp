// The art a level's tables imply. The stage is split as the HUD expects it:
// the room (scenes, views, windows, boards) on the left above the inventory
// bar, the HUD in the strip on the right. Each label is one screen whose
// parts the layout places inside the room, clear of each other.
#include "level_runtime/level_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string_view>

#include "level_runtime/board_art.h"

namespace level_runtime {

namespace {

using J = art::SourceDoc;
using K = art::PartRequirement::Kind;

// The room, below the band of navigation buttons, and the band itself.
constexpr int kRoomW = 636, kRoomH = 330, kBand = 36, kFloor = 96, kFillW = 96;
const J kRoomArea = J::array({0, kBand, kRoomW, kRoomH - kBand});

// The placeholder look: a room is a wall over a floor under a dark band of
// navigation buttons; things to tap are framed; the HUD strip and the
// inventory bar are dark, so the room stands out.
constexpr const char* kLight = "#f4f4f4";
constexpr const char* kBandFill = "#1e2636";
constexpr const char* kButton = "#eaa53e";
constexpr const char* kNav = "#7fb2e0";
constexpr const char* kFrame = "#f2c94c";

std::string num(const char* prefix, int n) { return prefix + std::to_string(n); }
std::string clipOf(int n) { return num("zm", n) + "_mc"; }

// Roughly how wide a line is at 10 px (the smallest text) in the packaged
// font, a little over rather than under: boxes are sized for their names.
double textWidth(const std::string& s) {
  double w = 0;
  for (char ch : s) {
    if (std::string_view("fijlrtIJ -.',").find(ch) != std::string_view::npos) w += 3.6;
    else if (std::string_view("mwMW").find(ch) != std::string_view::npos) w += 9.5;
    else if (ch >= 'A' && ch <= 'Z') w += 7.4;
    else w += 6.4;
  }
  return w * 1.1;
}

// An inventory slot: wide enough for the longest word of an item's name,
// two lines high; seven to a row, three rows in the bar (the rest scroll).
constexpr int kSlotW = 84, kSlotH = 40, kSlotColumns = 7, kSlotDx = 88, kSlotDy = 44;

// What one view clip (or window clip) must hold.
struct ClipNeeds {
  int frames = 0;           // 0: the form's default
  int minFrames = 0;        // what the code needs of it (a staged clip's last rest and one more)
  bool a1 = false;          // plays from "a1" when it opens
  bool entry = false;       // a mini-game entry: waits on frame 3, plays on from 4
  int dials = 0, dialFrames = 0;
  std::vector<int> answers;  // per dial, dial 1 first: it needs a frame past its own
  int buttons = 0;
  std::vector<std::string> fills;  // sub-clips showing placed items
  std::vector<std::pair<std::string, int>> items;  // part, item id: on the last frame
  std::string form;         // "lock", "sequence", "tap", "use", "fill", "entry", "window", "plain"
};

void addOnce(std::vector<std::string>& v, const std::string& s) {
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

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

    collectClips();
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
    for (auto& [cls, c] : clips_) symbols_[cls] = clipSymbol(cls, c);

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
  // A window clip's item and what it reveals once opened.
  std::map<std::string, std::pair<std::string, std::string>> windowLooks_;
  art::Contract contract_ = art::levelContract();

  // A form's setting from "forms", or its default.
  J form(const char* kind, const char* key, J dflt) const {
    auto f = forms_.find(kind);
    if (f == forms_.end() || !f->is_object()) return dflt;
    auto v = f->find(key);
    return v == f->end() ? dflt : *v;
  }
  int formInt(const char* kind, const char* key, int dflt) const {
    J v = form(kind, key, dflt);
    return v.is_number_integer() ? v.get<int>() : dflt;
  }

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
    scenes_ = std::max(1, d_.frames.scenes);
    views_ = d_.frames.views;
    windows_ = d_.frames.windows;
    if (views_ && windows_) return;
    auto view = [&](const std::string& label) {
      if (label.rfind("zoom", 0) != 0) return;
      int n = std::atoi(label.c_str() + 4);
      if (n >= 1 && n <= 48) views_ = std::max(views_, n);
    };
    for (const auto& [label, scene] : d_.backScene) view(label);
    for (const auto& [n, v] : d_.views) views_ = std::max(views_, n);
    for (const auto& [n, l] : d_.locks) views_ = std::max(views_, n);
    for (const auto& [n, s] : d_.sequences) views_ = std::max(views_, n);
    for (const auto& [item, k] : d_.inspect) windows_ = std::max(windows_, k);
    for (const auto& [k, f] : d_.innerWindows) windows_ = std::max(windows_, k);
    if (d_.frames.views) views_ = d_.frames.views;
    if (d_.frames.windows) windows_ = d_.frames.windows;
    views_ = std::min(views_, 48);
    windows_ = std::min(windows_, 16);
  }

  // A view the tables say anything about; the others have no hotspot.
  bool hasContent(int n) const {
    const std::string view = num("zoom", n);
    if (d_.views.count(n) || d_.locks.count(n) || d_.sequences.count(n) || d_.entries.count(n) || isEntry(n) ||
        clips_.count(clipOf(n)))
      return true;
    return std::any_of(d_.dropRules.begin(), d_.dropRules.end(), [&](const DropRule& r) { return r.view == view; });
  }

  bool isEntry(int n) const {
    return d_.miniGame61.returnView == num("zoom", n) || d_.miniGame62.returnView == num("zoom", n);
  }

  // Which view and window clips exist, and what each must hold.
  void collectClips() {
    using Form = ViewSpec::Form;
    for (const auto& [view, v] : d_.views) {
      const int n = view;  // lambdas may not capture a structured binding (clang 14)
      ClipNeeds* c = nullptr;
      auto clip = [&]() -> ClipNeeds& { return clips_[clipOf(n)]; };
      switch (v.form) {
        case Form::Lock: {
          c = &clip();
          c->form = "lock";
          c->a1 = true;
          if (auto l = d_.locks.find(n); l != d_.locks.end()) {
            c->dials = static_cast<int>(l->second.answers.size());
            int most = 1;
            for (int a : l->second.answers) most = std::max(most, a);
            c->dialFrames = most + 1;
            c->answers = l->second.answers;
          }
          break;
        }
        case Form::Sequence:
          c = &clip();
          c->form = "sequence";
          if (auto s = d_.sequences.find(n); s != d_.sequences.end()) c->buttons = s->second.buttons;
          break;
        case Form::Tap:
          c = &clip();
          c->form = "tap";
          c->a1 = true;
          break;
        case Form::ItemUse:
          c = &clip();
          c->form = "use";
          break;
        case Form::SlotFill:
          c = &clip();
          c->form = "fill";
          for (const auto& [part, flag] : v.fillParts) addOnce(c->fills, part);
          break;
        case Form::Staged: {
          c = &clip();
          c->form = "staged";
          int last = 1;
          for (const auto& [frame, flag] : v.stages) last = std::max(last, frame);
          c->minFrames = last + 1;
          c->frames = std::max(c->minFrames, formInt("staged", "frames", last + 4));
          break;
        }
        default:
          break;
      }
      for (const ItemInside& it : v.items) {
        auto slash = it.part.find('/');
        if (slash != std::string::npos) {
          ClipNeeds& holder = clips_[it.part.substr(0, slash)];
          if (holder.form.empty()) holder.form = "plain";
          holder.items.emplace_back(it.part.substr(slash + 1), it.item);
        } else if (c) {
          c->items.emplace_back(it.part, it.item);
        }
      }
    }
    for (const DropRule& r : d_.dropRules) {
      if (r.target.empty() || r.target.find('/') != std::string::npos) continue;
      ClipNeeds& c = clips_[r.target];
      if (c.form.empty()) c.form = r.kind == DropRule::Kind::Fill ? "fill" : "use";
      if (r.kind == DropRule::Kind::Fill) addOnce(c.fills, r.subClip);
    }
    for (const auto& [scene, views] : d_.sceneCopies)
      for (int v : views)
        if (clips_[clipOf(v)].form.empty()) clips_[clipOf(v)].form = "plain";
    for (const auto& [k, f] : d_.innerWindows)
      if (f == InnerForm::Wiring) {
        ClipNeeds& c = clips_[num("in", k) + "_mc"];
        c.form = "window";
        c.a1 = true;
        if (auto w = d_.windowItems.find(k); w != d_.windowItems.end()) c.items.emplace_back(w->second.part, w->second.item);
        if (auto st = d_.windowStages.find(k); st != d_.windowStages.end() && !st->second.empty()) {
          int last = 1;
          for (const auto& [frame, flag] : st->second) last = std::max(last, frame);
          c.minFrames = last + 1;
          c.frames = std::max(c.minFrames, formInt("staged", "frames", last + 4));
        }
      }
    for (const auto& [k, w] : d_.piecesWindows) {
      if (w.onFrame) continue;  // its pieces are the window's own parts
      ClipNeeds& c = clips_[num("in", k) + "_mc"];
      if (c.form.empty()) c.form = "plain";
      for (const auto& [part, need] : w.pieces) addOnce(c.fills, part);
    }
    for (const auto& [k, w] : d_.combineWindows) {
      ClipNeeds& c = clips_[num("in", k) + "_mc"];
      if (c.form.empty()) c.form = "use";
      if (w.item.item) c.items.emplace_back(w.item.part, w.item.item);
      if (!w.stages.empty()) {
        int last = 1;
        for (const auto& [frame, flag] : w.stages) last = std::max(last, frame);
        c.minFrames = last + 1;
        c.frames = std::max(c.minFrames, formInt("staged", "frames", last + 4));
      }
    }
    for (int n = 1; n <= views_; ++n)
      if (isEntry(n)) {
        ClipNeeds& c = clips_[clipOf(n)];
        c.entry = true;
        c.frames = formInt("entry", "frames", 6);
      }
  }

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
    for (size_t i = 1; i < d_.strInventoryObject.size(); ++i)
      captions.push_back(d_.strInventoryObject[i].empty() ? "-" : d_.strInventoryObject[i]);
    if (captions.empty()) captions.push_back("-");
    return {{"size", {kSlotW, kSlotH}}, {"frames", captions.size()}, {"captions", captions}, {"shape", "rect"},
            {"fill", "#e9eef7"}, {"line", kFrame}, {"button", true}};
  }

  std::string itemName(int id) const {
    return id >= 1 && id < static_cast<int>(d_.strInventoryObject.size()) ? d_.strInventoryObject[id] : "";
  }
  // A thing to take: a tag with its name under "Take", as wide as the name
  // at the smallest text size.
  std::string takeName(int id) const { return itemName(id).empty() ? "it" : itemName(id); }
  std::pair<double, double> itemSize(int id) const {
    constexpr double h = 34, gutter = h * 0.06;
    return {std::max(48.0, std::ceil(std::max(textWidth(takeName(id)), textWidth("Take")) + 2 * gutter + 2)), h};
  }
  J item(int id) const {
    const auto [w, h] = itemSize(id);
    return {{"size", {w, h}}, {"shape", "rect"}, {"fill", "#f7d9a0"}, {"line", "#7a4b12"},
            {"label", "Take"}, {"captions", J::array({takeName(id)})}};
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

  // Runs of one button pressed three times or more read as "2 x7".
  static std::string pressOrder(const std::vector<int>& order) {
    std::string out;
    for (size_t i = 0; i < order.size();) {
      size_t j = i;
      while (j < order.size() && order[j] == order[i]) ++j;
      const size_t run = j - i;
      for (size_t k = 0; k < (run >= 3 ? 1 : run); ++k) out += (out.empty() ? "" : " ") + std::to_string(order[i]);
      if (run >= 3) out += " x" + std::to_string(run);
      i = j;
    }
    return out;
  }
  static std::string numbers(const std::vector<int>& v, size_t from = 0, size_t to = std::string::npos) {
    std::string out;
    for (size_t i = from; i < std::min(to, v.size()); ++i) out += (out.empty() ? "" : " ") + std::to_string(v[i]);
    return out;
  }
  // Names of the items a view takes, "Pumpkin x3" for repeats, in the
  // order its rules list them.
  std::string itemsFor(const std::string& view) const {
    std::vector<std::pair<std::string, int>> names;
    for (const DropRule& r : d_.dropRules) {
      if (r.view != view) continue;
      const std::string name = itemName(r.item).empty() ? "an item" : itemName(r.item);
      auto it = std::find_if(names.begin(), names.end(), [&](const auto& p) { return p.first == name; });
      if (it == names.end()) names.emplace_back(name, 1);
      else ++it->second;
    }
    std::string out;
    for (const auto& [name, count] : names)
      out += (out.empty() ? "" : ", ") + name + (count > 1 ? " x" + std::to_string(count) : "");
    return out;
  }
  // What a view's hint picture shows: the code, the order, or the items
  // that go there, from its tables; the level's art may say it instead.
  std::string hintFor(int n) const {
    const std::string view = num("zoom", n);
    if (J h = form("hints", view.c_str(), J()); h.is_string()) return h.get<std::string>();
    if (auto l = d_.locks.find(n); l != d_.locks.end()) return "The code: " + numbers(l->second.answers);
    if (auto s = d_.sequences.find(n); s != d_.sequences.end()) return "Press in turn: " + pressOrder(s->second.order);
    const std::string items = itemsFor(view);
    if (!items.empty()) return "Goes here: " + items;
    auto v = d_.views.find(n);
    if (v != d_.views.end() && v->second.form == ViewSpec::Form::Tap) return "Tap it to open it";
    return "Look around the room for what it needs";
  }

  // What a clue shows: the code or order of the lock or sequence whose
  // prerequisite is its flag; one clue of several that a lock needs shows
  // its share of the dials.
  std::string clueFor(const std::string& flag) const {
    if (flag.empty()) return "";
    if (J c = form("clues", flag.c_str(), J()); c.is_string()) return c.get<std::string>();
    for (const auto& [n, l] : d_.locks) {
      if (l.prerequisite == flag) return numbers(l.answers);
      auto j = d_.jointClues.find(n);
      if (j == d_.jointClues.end() || l.prerequisite != j->second.flag) continue;
      const auto& needs = j->second.needs;
      for (size_t i = 0; i < needs.size(); ++i) {
        if (needs[i].field != flag) continue;
        const size_t dials = l.answers.size(), from = i * dials / needs.size(),
                     to = (i + 1) * dials / needs.size();
        if (to <= from) return "";
        const std::string which = to - from == 1 ? "dial " + std::to_string(from + 1)
                                  : to - from == 2 ? "dials " + std::to_string(from + 1) + " and " + std::to_string(to)
                                                   : "dials " + std::to_string(from + 1) + " to " + std::to_string(to);
        return which + ": " + numbers(l.answers, from, to);
      }
    }
    for (const auto& [n, s] : d_.sequences)
      if (s.prerequisite == flag) return pressOrder(s.order);
    return "";
  }
  void back(const std::string& label, const char* name) {
    screen(label)[name] = {{"size", {64, 26}}, {"shape", "rect"}, {"fill", kNav}, {"button", true},
                           {"label", std::string(name) == "closeBtn" ? "Close" : "Back"}, {"at", {566, 5}}};
    need(label, name);
  }

  // A hotspot's second line: what the player does there.
  std::string spotForm(int n) const {
    using Form = ViewSpec::Form;
    auto v = d_.views.find(n);
    if (v == d_.views.end()) return d_.entries.count(n) || isEntry(n) ? "Puzzle" : usedIn(n) ? "Use an item" : "Look";
    switch (v->second.form) {
      case Form::Lock: return "Code lock";
      case Form::Sequence: return "Buttons";
      case Form::SlotFill: return "Slots";
      case Form::Clue: return "Read it";
      case Form::ItemUse: return "Use an item";
      case Form::Tap: return "Open it";
      case Form::PickUp: return "Take it";
      case Form::Staged: return "Use items";
      default: return "Look";
    }
  }
  // A hotspot's name until the level's art names the thing it shows: the
  // item lying there, or what its form is.
  std::string spotName(int n) const {
    using Form = ViewSpec::Form;
    auto v = d_.views.find(n);
    if (v == d_.views.end()) return d_.entries.count(n) || isEntry(n) ? "Puzzle box" : "Corner";
    if (v->second.form == Form::PickUp && !v->second.items.empty() && !itemName(v->second.items.front().item).empty())
      return itemName(v->second.items.front().item);
    switch (v->second.form) {
      case Form::Lock: return "Lockbox";
      case Form::Sequence: return "Panel";
      case Form::Clue: return "Note";
      case Form::Tap: return "Cupboard";
      default: return "Box";
    }
  }
  bool usedIn(int n) const {
    const std::string view = num("zoom", n);
    return std::any_of(d_.dropRules.begin(), d_.dropRules.end(), [&](const DropRule& r) { return r.view == view; });
  }
  // What a close-up asks of the player, in the band above it.
  std::string viewTitle(int n) const {
    using Form = ViewSpec::Form;
    auto v = d_.views.find(n);
    if (v == d_.views.end()) return usedIn(n) ? "Use an item here: drag it from your bag" : "A closer look";
    switch (v->second.form) {
      case Form::Lock: return "A code lock: set the dials, then Check";
      case Form::Sequence: return "Press the buttons in the right order";
      case Form::SlotFill: return "Drag the missing pieces into the slots";
      case Form::Clue: return "A note: remember what it says";
      case Form::ItemUse: return "Use an item here: drag it from your bag";
      case Form::Tap: return "Tap it to open it";
      case Form::PickUp: return "Tap a thing to take it";
      default: return "A closer look";
    }
  }
  void bandTitle(const std::string& label, const std::string& t, int width) {
    screen(label)["screenTitle"] = text(t, {8, 7}, {width, 22}, 14, kLight);
  }

  void sceneScreen(int s) {
    const std::string label = num("main", s);
    std::set<std::string> copies;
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
    // Items a scene hides once taken stand on it; a hidden part of a view
    // clip means the scene shows that clip.
    std::vector<std::string> items;
    for (const HideRule& r : d_.hideRules) {
      if (r.scene != s) continue;
      for (const std::string& p : r.parts) {
        const auto slash = p.find('/');
        if (p.rfind("obj", 0) == 0 && slash == std::string::npos) addOnce(items, p);
        else if (slash != std::string::npos && clips_.count(p.substr(0, slash))) copies.insert(p.substr(0, slash));
      }
    }
    if (auto bound = d_.sceneCopies.find(s); bound != d_.sceneCopies.end())
      for (int v : bound->second) copies.insert(clipOf(v));
    // The big copies first: the layout packs them before the small parts.
    const double scale = form("copies", "scale", 0.4).get<double>();
    for (const std::string& c : copies) {
      parts[c] = {{"symbol", c}, {"scale", scale}};
      need(label, c, K::Clip, clips_.count(c) ? clips_.at(c).minFrames : 0);
    }
    for (int v = 1; v <= views_; ++v) {
      auto it = d_.backScene.find(num("zoom", v));
      if (it == d_.backScene.end() || it->second != label || !hasContent(v)) continue;
      parts[num("zoom", v)] = {{"size", {hotspot.first, hotspot.second}}, {"shape", "rect"}, {"fill", "#60ffffff"},
                               {"line", kFrame}, {"button", true}, {"label", spotName(v)},
                               {"captions", J::array({spotForm(v)})}};
      parts[num("hzoom", v)] = {{"symbol", "marker"}};
      need(label, num("zoom", v));
      need(label, num("hzoom", v) + "/mc");
    }
    // Things to take lie on the floor, while there are few enough of them.
    for (const std::string& p : items)
      if (!parts.contains(p)) {
        parts[p] = item(std::atoi(p.c_str() + 3));
        // Two rows of them from the skirting down.
        if (items.size() <= 10) parts[p]["within"] = J::array({0, kRoomH - kFloor - 16, kRoomW, kFloor + 16});
        need(label, p);
      }
  }

  void viewScreen(int n) {
    using Form = ViewSpec::Form;
    const std::string label = num("zoom", n);
    back(label, "downbtn");
    bandTitle(label, viewTitle(n), 480);
    J& parts = screen(label);
    auto v = d_.views.find(n);
    // Only a view whose tables give a puzzle hint offers the button.
    const bool hinted = v != d_.views.end() && !v->second.hintPrerequisite.empty();
    if (hinted) hint(label, hintFor(n));
    // Under the close-up: its check button or its progress.
    J under = J::array({kRoomW / 2 - 40, kBand + 12});
    if (clips_.count(clipOf(n))) {
      // The spot seen from near: its clip large, in the middle of the room.
      const auto [w, h] = clipSize(clipOf(n), clips_.at(clipOf(n)));
      const double scale = std::clamp(std::min(440.0 / w, 200.0 / h), 1.0, 1.6);
      parts[clipOf(n)] = {{"symbol", clipOf(n)}, {"scale", scale},
                          {"at", {std::round(kRoomW / 2.0 - w * scale / 2), std::round(kBand + 12)}}};
      under = J::array({kRoomW / 2 - 40, std::min(std::round(kBand + 24 + h * scale), kRoomH - 48.0)});
      need(label, clipOf(n), K::Clip, clips_.at(clipOf(n)).minFrames);
      clipContract(label, clipOf(n), clipOf(n));
    }
    if (v == d_.views.end()) return;
    switch (v->second.form) {
      case Form::Lock:
        parts["lock1"] = {{"frames", 2}, {"size", {80, 40}}, {"shape", "rect"}, {"fill", "#79c27a"},
                          {"button", true}, {"captions", {"Check", "Open"}}, {"at", under}};
        need(label, "lock1", K::Clip, 2);
        break;
      case Form::Sequence:
        if (auto s = d_.sequences.find(n); s != d_.sequences.end()) {
          // Two frames a press: the press shows, then the count.
          const int frames = 2 * static_cast<int>(s->second.order.size());
          const int all = frames + formInt("sequence", "progressExtra", 0);
          const int presses = static_cast<int>(s->second.order.size());
          J captions = J::array();
          for (int f = 1; f <= all; ++f)
            captions.push_back(std::to_string(std::min(f / 2, presses)) + " of " + std::to_string(presses) + " right");
          under[0] = kRoomW / 2 - 80;
          parts["loadMc1"] = {{"frames", all}, {"shape", "rect"}, {"fill", "#3a4560"}, {"line", "#3a4560"},
                              {"size", {160, 28}}, {"captions", captions}, {"at", under}};
          need(label, "loadMc1", K::Clip, frames);
        }
        break;
      case Form::PickUp:
        for (const ItemInside& it : v->second.items)
          if (it.part.find('/') == std::string::npos) {
            parts[it.part] = item(it.item);
            need(label, it.part);
          }
        break;
      case Form::Clue:
        parts[num("clue", n)] = note(clueFor(v->second.stateVar));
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

  int clipFrames(const ClipNeeds& c) const {
    if (c.frames) return c.frames;
    if (c.form == "lock") return formInt("lock", "frames", 5);
    if (c.form == "sequence") return formInt("sequence", "frames", 5);
    if (c.form == "tap") return formInt("tap", "frames", 4);
    if (c.form == "use") return formInt("use", "frames", 4);
    if (c.form == "fill") return formInt("fill", "frames", 4);
    if (c.form == "window") return formInt("window", "frames", 4);
    return c.items.empty() ? 1 : formInt("plain", "frames", 1);
  }

  // The item a slot fill's sub-clip shows once its item is placed.
  std::string fillName(const std::string& cls, const std::string& sub) const {
    for (const DropRule& r : d_.dropRules)
      if (r.kind == DropRule::Kind::Fill && r.target == cls && r.subClip == sub) return itemName(r.item);
    return "";
  }

  J clipSymbol(const std::string& cls, const ClipNeeds& c) const {
    const int frames = clipFrames(c);
    J parts = J::object();
    const int dialFrames = std::max(formInt("lock", "dialFrames", 10), c.dialFrames);
    for (int i = 1; i <= c.dials; ++i)
      parts[num("q", i)] = {{"kind", "dial"}, {"frames", dialFrames}, {"size", {32, 32}}, {"fill", "#e9eef7"},
                            {"line", "#1a1a1a"}};
    for (int i = 1; i <= c.buttons; ++i)
      parts[num("q", i)] = {{"frames", 2}, {"size", {28, 28}}, {"shape", "ellipse"}, {"fill", "#d0685e"},
                            {"line", "#5a1f1a"}, {"captions", {std::to_string(i), std::to_string(i)}}};
    const J fillsOn = c.entry ? form("entry", "partsOn", "1..3") : form("fill", "partsOn", "1..3");
    for (const auto& f : c.fills)
      parts[f] = {{"size", fillName(cls, f).empty() ? J{28, 28} : J{kFillW, 32}}, {"on", frames >= 3 ? fillsOn : J(1)},
                  {"shape", "rect"}, {"fill", "#f7d9a0"}, {"line", "#7a4b12"}, {"label", fillName(cls, f)}};
    for (const auto& [part, id] : c.items) {
      parts[part] = item(id);
      parts[part]["on"] = frames;
    }
    const auto [w, h] = clipSize(cls, c);
    // What the thing is, in its spare bottom row, so its copy on a scene
    // reads too.
    static const std::map<std::string, std::string> tags = {
        {"lock", "Code lock"}, {"sequence", "Buttons"}, {"fill", "Slots"}, {"tap", "Open it"}, {"use", "Use item"}};
    std::string tag = c.entry ? "Puzzle" : tags.count(c.form) ? tags.at(c.form) : "";
    // Not on the last frame, where the things it hands out take that row.
    if (!tag.empty() && (c.items.empty() || frames > 1)) {
      // 20 px reads at 10 on a scene's copy at 0.4 or more.
      parts["clipTag"] = {{"kind", "text"}, {"text", tag}, {"size", {w - 16, 34}}, {"textSize", 20},
                          {"color", "#f4f4f4"}, {"at", {8, h - 36}}};
      if (!c.items.empty()) parts["clipTag"]["on"] = J::array({1, frames - 1});
    }
    J s = {{"shape", "rect"}, {"fill", "#8a7a60"}, {"line", "#3a2f20"}, {"frames", frames}};
    if (c.a1 && frames >= 2) s["labels"] = J::array({{{"name", "a1"}, {"frame", 2}}});
    s["size"] = {w, h};
    if (auto look = windowLooks_.find(cls); look != windowLooks_.end()) {
      // The held item drawn large: its name, and once opened what it reveals.
      const auto& [held, reveals] = look->second;
      const int bw = std::max(w, 280), bh = std::max(h, 120);
      s["size"] = {bw, bh};
      s["fill"] = "#f4ecd8";
      s["line"] = "#7a5a30";
      if (parts.empty()) {
        s["label"] = held.empty() ? "What you hold" : held;
        // Captions a level's art gives replace these whole.
        if (c.form == "window" && frames > 1) {
          J captions = J::array();
          for (int f = 1; f <= frames; ++f) captions.push_back(f == 1 ? "Tap it" : f == frames ? reveals : "");
          s["captions"] = captions;
        }
      }
    }
    s["parts"] = std::move(parts);
    return s;
  }

  // Rows of at most twelve 40 px places: the dials or buttons, the
  // sub-clips; the things it hands out lie in its bottom row, four to a row, on its
  // last frame, where the tag is not.
  std::pair<int, int> clipSize(const std::string& cls, const ClipNeeds& c) const {
    // Named fills (the item placed there) take a wide place; a plain piece a small one.
    int named = 0;
    for (const auto& f : c.fills) named += fillName(cls, f).empty() ? 0 : 1;
    const int places = c.dials + c.buttons + static_cast<int>(c.fills.size()) - named;
    const int fills = named, items = static_cast<int>(c.items.size());
    const int cols = std::clamp(places, 4, 12), rows = std::max(1, (places + cols - 1) / cols);
    const int fillCols = std::min(fills, 5), fillRows = (fills + 4) / 5;
    const int itemCols = std::min(items, 4), itemRows = std::max(1, (items + 3) / 4);
    int itemW = 0;
    for (const auto& [part, id] : c.items) itemW = std::max(itemW, static_cast<int>(itemSize(id).first));
    return {8 + std::max({cols * 40, fillCols * (kFillW + 8), itemCols * (itemW + 8)}),
            24 + rows * 40 + fillRows * 40 + itemRows * 48};
  }

  void miniGameScreen(int w, const MiniGameSpec& m) {
    const std::string label = num("zoom", w);
    hint(label);
    back(label, "downbtn");
    J& parts = screen(label);
    const std::string board = m.clip.empty() ? num("puzz", w) : m.clip;
    parts[board] = {{"symbol", board}, {"at", {8, 44}}};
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
    drawBoard(m.look, board, parts[board]["at"], cells, symbols_, hintBtn);
    parts["hint_btn"] = std::move(hintBtn);
    symbols_[board] = {{"shape", "rect"}, {"size", {540, 280}}, {"fill", "#3f6b5e"}, {"line", "#f2c94c"},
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
    std::string held;
    for (const auto& [item, window] : d_.inspect)
      if (window == k && !itemName(item).empty()) held = itemName(item);
    bandTitle(label, held.empty() ? "A closer look at what you hold" : "A closer look: " + held, 540);
    const std::string cls = num("in", k) + "_mc";
    J& parts = screen(label);
    if (clips_.count(cls)) windowLooks_[cls] = {held, clueFor(d_.windowFlag(k))};
    if (clips_.count(cls)) {
      parts[cls] = {{"symbol", cls}};
      need(label, cls, K::Clip, clips_.at(cls).minFrames);
      clipContract(label, cls, cls);
    } else if (auto p = d_.piecesWindows.find(k); p != d_.piecesWindows.end() && p->second.onFrame) {
      for (const auto& piece : p->second.pieces) {
        parts[piece.first] = {{"size", {40, 40}}, {"shape", "rect"}, {"fill", "#f7d9a0"}, {"line", "#7a4b12"},
                              {"label", "Piece"}};
        need(label, piece.first);
      }
    } else if (auto f = d_.innerWindows.find(k); f != d_.innerWindows.end() && f->second == InnerForm::Clue) {
      parts[cls] = note(clueFor(d_.windowFlag(k)), held.empty() ? "A note" : held);
    } else if (!held.empty()) {
      // Nothing to do here but look: the item, large.
      parts["heldItem"] = {{"size", {240, 120}}, {"shape", "ellipse"}, {"fill", "#f7d9a0"}, {"line", "#7a4b12"},
                           {"label", held}, {"at", {kRoomW / 2 - 120, kBand + 40}}};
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

art::Contract levelArtContract(const LevelData& d) {
  Builder b(d, art::SourceDoc::object());
  b.build();
  return b.contract();
}

}  // namespace level_runtime
