#include "level_art/place_marks.h"

#include <algorithm>
#include <set>
#include <vector>

#include "level_art/clip_art.h"
#include "level_runtime/part_names.h"
#include "level_runtime/view_texts.h"

namespace level_art {

using namespace level_runtime;
using J = art::SourceDoc;

namespace {

// Light enough for a black letter and to show as a slot's edge on its dark fill.
constexpr const char* kColours[] = {"#ff8a80", "#80d8ff", "#b9f6ca", "#ffd180", "#ea80fc", "#ffff8d", "#a7ffeb", "#cfd8dc"};
constexpr const char* kInk = "#101010";

// Where an item goes: the clips it is dropped on, or the window a tap on it opens.
std::string placeOf(const LevelData& d, int id, bool* dropped) {
  std::set<std::string> clips;
  for (const DropRule& r : d.dropRules)
    if (r.item == id) clips.insert(r.target.substr(0, r.target.find('.')));
  *dropped = !clips.empty();
  std::string key;
  for (const auto& c : clips) key += (key.empty() ? "" : "+") + c;
  if (key.empty())
    if (auto w = d.inspect.find(id); w != d.inspect.end()) key = "open:" + std::to_string(w->second);
  return key;
}

J text(const std::string& t, int x, int y, int w, int h, int px, const char* align) {
  return {{"kind", "text"}, {"text", t}, {"size", {w, h}}, {"textSize", px}, {"color", kInk}, {"align", align},
          {"at", {x, y}}};
}

J badge(const PlaceMark& m, int x, int y) {
  return {{"shape", "rect"}, {"size", {16, 16}}, {"fill", m.colour}, {"line", kInk}, {"at", {x, y}},
          {"parts", {{"letter", text(m.letter, 0, 0, 16, 16, 11, "centre")}}}};
}

// The spot's name as the rooms show it, the level's own if it gave one.
std::string spotLabel(const J& symbols, int v) {
  const std::string spot = num("zoom", v);
  auto game = symbols.find("gameMc");
  if (game != symbols.end() && game->contains("screens"))
    for (const auto& [label, screen] : (*game)["screens"].items()) {
      if (label.rfind("main", 0) != 0 || !screen.contains("parts")) continue;
      auto p = screen["parts"].find(spot);
      if (p == screen["parts"].end() || !p->is_object()) continue;
      auto l = p->find("label");
      if (l != p->end() && l->is_string() && !l->get<std::string>().empty()) return l->get<std::string>();
    }
  return "";
}

// Where the card says the item goes, as short as fits beside its badge.
std::string whereText(const J& symbols, const LevelData& d, int item, const PlaceMark& m,
                      const std::map<int, PlaceMark>& marks) {
  if (m.clip.empty()) return "tap it";
  if (m.clip.rfind("zm", 0) == 0) {
    const int v = std::atoi(m.clip.c_str() + 2);
    std::string s = spotLabel(symbols, v);
    return s.empty() ? num("zoom", v) : s;
  }
  if (m.clip.rfind("in", 0) == 0) {
    const int k = std::atoi(m.clip.c_str() + 2);
    // The window of the item held: "into Box", or, when that one has this
    // one's name (two Cutter pieces), by its card's letter.
    for (const auto& [id, w] : d.inspect) {
      if (w != k || itemName(d, id).empty()) continue;
      auto held = marks.find(id);
      return itemName(d, id) == itemName(d, item) && held != marks.end() ? "into " + held->second.letter
                                                                          : "into " + itemName(d, id);
    }
  }
  return "";
}


}  // namespace

std::map<int, PlaceMark> placeMarks(const LevelData& d) {
  std::map<std::string, std::vector<int>> byName;
  for (size_t i = 1; i < d.strInventoryObject.size(); ++i)
    if (!itemName(d, static_cast<int>(i)).empty()) byName[itemName(d, static_cast<int>(i))].push_back(static_cast<int>(i));
  // Each place gets a letter of its own across the level, in the order of
  // the first item that goes there.
  std::map<std::string, int> letters;
  std::map<int, PlaceMark> out;
  std::vector<std::pair<int, std::string>> marked;
  for (const auto& [name, ids] : byName) {
    if (ids.size() < 2) continue;
    bool anyDropped = false;
    std::set<std::string> places;
    std::vector<std::pair<int, std::string>> keyed;
    for (int id : ids) {
      bool dropped = false;
      const std::string key = placeOf(d, id, &dropped);
      anyDropped = anyDropped || dropped;
      if (key.empty()) continue;
      places.insert(key);
      keyed.push_back({id, key});
    }
    if (!anyDropped || places.size() < 2) continue;
    marked.insert(marked.end(), keyed.begin(), keyed.end());
  }
  std::sort(marked.begin(), marked.end());
  for (const auto& [id, key] : marked) {
    if (!letters.count(key)) letters[key] = static_cast<int>(letters.size());
    const int n = letters[key];
    PlaceMark m;
    m.letter = std::string(1, static_cast<char>('A' + n % 26));
    m.colour = kColours[n % std::size(kColours)];
    if (key.rfind("open:", 0) == 0) {
      m.window = std::atoi(key.c_str() + 5);
    } else {
      m.clip = key.substr(0, key.find('+'));
      for (const DropRule& r : d.dropRules)
        if (r.item == id && r.kind == DropRule::Kind::Fill && r.target == m.clip) m.slot = r.subClip;
    }
    out[id] = m;
  }
  return out;
}

void drawPlaceMarks(J& source, const LevelData& d) {
  const auto marks = placeMarks(d);
  if (marks.empty() || !source.contains("symbols")) return;
  J& symbols = source["symbols"];
  // The card: the name above, the badge and where it goes below.
  if (symbols.contains("slot") && symbols["slot"].is_object()) {
    J& card = symbols["slot"];
    if (!card.contains("parts") || !card["parts"].is_object()) card["parts"] = J::object();
    for (const auto& [id, m] : marks) {
      if (!card.contains("captions") || !card["captions"].is_array() || card["captions"].size() < static_cast<size_t>(id))
        continue;
      const std::string name = itemName(d, id);
      card["captions"][id - 1] = "";
      J& parts = card["parts"];
      if (textWidthAt(name, 10) <= 80) {
        parts[num("cardName", id)] = text(name, 1, 1, 82, 20, textWidthAt(name, 12) <= 78 ? 12 : 10, "centre");
        parts[num("cardBadge", id)] = badge(m, 3, 22);
        // A place's name cut short would name another: one too long for
        // the row is left to the badge.
        const std::string where = whereText(symbols, d, id, m, marks);
        if (!where.empty() && textWidthAt(where, 10) <= 62) {
          parts[num("cardPlace", id)] = text(where, 20, 22, 63, 17, 10, "left");
          parts[num("cardPlace", id)]["on"] = id;
        }
      } else {
        // A name too long for one row takes two beside the badge, and the
        // badge alone says where it goes.
        parts[num("cardName", id)] = text(name, 20, 1, 63, 38, 10, "centre");
        parts[num("cardBadge", id)] = badge(m, 3, 12);
      }
      for (const char* p : {"cardName", "cardBadge"}) parts[num(p, id)]["on"] = id;
    }
  }
  // The places: a slot's edge and badge; a clip an item is dropped on, its badge.
  std::set<std::string> done;
  for (const auto& [id, m] : marks) {
    if (m.clip.empty() || !symbols.contains(m.clip) || !symbols[m.clip].is_object()) continue;
    J& sym = symbols[m.clip];
    if (!sym.contains("parts") || !sym["parts"].is_object()) continue;
    J& parts = sym["parts"];
    const std::string slot = m.slot + "Slot";
    if (!m.slot.empty() && parts.contains(slot) && parts[slot].is_object()) {
      // Its edge in the mark's colour, its letter before the name it shows.
      parts[slot]["line"] = m.colour;
      const std::string shown = parts[slot].value("label", std::string());
      if (shown.empty()) parts[slot]["label"] = m.letter;
      else if (shown.rfind(m.letter + " \u00b7 ", 0) != 0) parts[slot]["label"] = m.letter + " \u00b7 " + shown;
      continue;
    }
    if (!done.insert(m.clip).second) continue;
    // The clip's edge in the mark's colour and its letter before the words
    // that name it, so the room's centring of its things stays as it was.
    // A window's light paper would hide a light edge: it keeps its own.
    if (m.clip.rfind("zm", 0) == 0) sym["line"] = m.colour;
    bool lettered = false;
    for (const char* t : {"clipTag", "dropCue"}) {
      if (!parts.contains(t) || !parts[t].is_object() || !parts[t].contains("text") || !parts[t]["text"].is_string())
        continue;
      const std::string said = parts[t]["text"].get<std::string>();
      if (said.rfind(m.letter + " \u00b7 ", 0) != 0) parts[t]["text"] = m.letter + " \u00b7 " + said;
      lettered = true;
    }
    if (lettered) continue;
    const int w = sym.contains("size") && sym["size"].is_array() && sym["size"][0].is_number() ? sym["size"][0].get<int>() : 40;
    parts["placeMark"] = badge(m, std::max(2, w - 20), 4);
    // Only while it still takes the item: its last frame is what came of it.
    if (sym.value("frames", 1) > 1) parts["placeMark"]["on"] = J::array({1, sym.value("frames", 1) - 1});
  }
}

}  // namespace level_art
