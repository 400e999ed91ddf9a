#include "level_art/copy_names.h"

#include "level_art/clip_art.h"
#include "level_art/copy_plan.h"
#include "level_art/view_words.h"
#include "level_art/room.h"
#include "level_art/thing_parts.h"

#include "art/layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace level_art {

using namespace level_runtime;
using J = art::SourceDoc;

// "Buttons" and "Two buttons", "Safe" and "Safe": one says the other's word.
bool repeats(const std::string& label, const std::string& caption) {
  const std::string l = lower(label), c = lower(caption);
  if (l.empty() || c.empty()) return false;
  auto word = [](const std::string& in, const std::string& w) {
    for (size_t at = in.find(w); at != std::string::npos; at = in.find(w, at + 1)) {
      const bool start = at == 0 || !std::isalpha(static_cast<unsigned char>(in[at - 1]));
      const size_t end = at + w.size();
      if (start && (end == in.size() || !std::isalpha(static_cast<unsigned char>(in[end])))) return true;
    }
    return false;
  };
  return word(l, c) || word(c, l);
}

namespace {

// "Skull lock: 4 5 3": a code, named for the lock it opens, says no name of
// the thing it is written on.
bool clueLine(const std::string& t) {
  const size_t colon = t.rfind(':');
  return colon != std::string::npos && std::any_of(t.begin() + static_cast<long>(colon), t.end(), [](unsigned char c) {
           return std::isdigit(c) || c >= 0x80;
         });
}

}  // namespace

// The frames [first, last] a clip's name shows on beside its captions: not
// on those at either end whose caption names its thing in more words
// ("Empty branch" says "Branch"), which say it alone; {0, 0} where every
// one does.
std::pair<int, int> nameSpan(const std::string& name, const J& caps, int frames) {
  auto again = [&](int f) {
    const size_t i = static_cast<size_t>(f - 1);
    if (!caps.is_array() || i >= caps.size() || !caps[i].is_string()) return false;
    const std::string c = caps[i].get<std::string>();
    return repeats(name, c) && lower(c) != lower(name) && !clueLine(c);
  };
  int first = 1, last = frames;
  while (first <= last && again(first)) ++first;
  while (last >= first && again(last)) --last;
  return first > last ? std::pair{0, 0} : std::pair{first, last};
}

// Captions beside a name shown on frames [from, to]: there, one that only
// repeats the name goes, and one that names the thing again keeps its own
// words ("Door (open)" -> "Open", "Book: tap to open" -> "Tap to open").
void sayNameOnce(J& caps, const std::string& name, int from, int to) {
  if (!caps.is_array() || name.empty()) return;
  const std::string n = lower(name);
  for (int f = std::max(from, 1); f <= to && f <= static_cast<int>(caps.size()); ++f) {
    J& cap = caps[static_cast<size_t>(f - 1)];
    if (!cap.is_string()) continue;
    std::string c = cap.get<std::string>();
    if (lower(c) == n) {
      cap = "";
      continue;
    }
    if (!repeats(name, c) || clueLine(c) || c.size() <= name.size()) continue;
    // The first place the name stands as a word.
    const std::string l = lower(c);
    size_t at = l.find(n);
    while (at != std::string::npos && ((at > 0 && std::isalpha(static_cast<unsigned char>(l[at - 1]))) ||
                                       (at + n.size() < l.size() && std::isalpha(static_cast<unsigned char>(l[at + n.size()])))))
      at = l.find(n, at + 1);
    if (at == std::string::npos) continue;
    // Cut from inside a phrase ("A folded clue: tap it"), the name would
    // leave the words before it saying nothing ("A folded : tap it"): the
    // whole phrase goes, or where nothing follows it, the caption stays.
    const size_t before = c.find_last_not_of(' ', at == 0 ? std::string::npos : at - 1);
    if (at > 0 && before != std::string::npos && std::isalpha(static_cast<unsigned char>(c[before]))) {
      const size_t colon = c.find(':', at);
      if (colon == std::string::npos) continue;
      c.erase(0, colon + 1);
    } else {
      c.erase(at, n.size());
    }
    const char* edge = " :,;-()";
    const size_t first = c.find_first_not_of(edge), last = c.find_last_not_of(edge);
    c = first == std::string::npos ? "" : c.substr(first, last - first + 1);
    // Words cut from the middle leave two spaces.
    for (size_t two = c.find("  "); two != std::string::npos; two = c.find("  ")) c.erase(two, 1);
    if (!c.empty()) c[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(c[0])));
    // A state in brackets, "Door (open)", cut to "Open" reads as what to do
    // beside a "Tap to open": it says it is done.
    if (c == "Open" && cap.get<std::string>().find('(') != std::string::npos) c = "Opened";
    cap = c;
  }
}

namespace {

using Why = CopyNames::Why;

// A copied clip with no tag would say what it is only in its label and
// captions, drawn too small to read on the copy: its name goes in a tag in
// its bottom row, and each frame's caption in a text above it, both set to
// read there. A caption that only repeats the name is left to the tag; one
// that names the thing in more words says it alone (nameSpan).
// `sym`, copied at `scale`, its spot named `spot` ("" for none).
std::optional<CopyNames::Copy> copyOf(const J& sym, const std::string& cls, double scale, const std::string& spot) {
  auto had = sym.find("parts");
  if (had != sym.end() && (!had->is_object() || had->contains("clipTag"))) return std::nullopt;
  auto size = sym.find("size");
  if (size == sym.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number() ||
      !(*size)[1].is_number())
    return std::nullopt;
  CopyNames::Copy c{cls, sym.value("label", std::string()), Why::Label};
  if (c.name.empty() && !spot.empty()) {
    c.name = spot;
    c.why = Why::SpotName;
  }
  if (c.name.empty()) return std::nullopt;
  c.scale = scale;
  const int tagH = nameTagHeight(scale);
  const int px = nameTagPx(scale);
  const int w = std::max(static_cast<int>(std::ceil((*size)[0].get<double>())), textWidthAt(c.name, px) + 24);
  const int h = std::max(static_cast<int>(std::ceil((*size)[1].get<double>())), 2 * tagH + 16);
  c.w = w;
  c.h = h;
  const J things = had == sym.end() ? J::object() : *had;
  if (auto caps = sym.find("captions"); caps != sym.end() && caps->is_array()) {
    J list = *caps;
    const int frames = std::max(sym.value("frames", 1), static_cast<int>(list.size()));
    const auto span = nameSpan(c.name, list, frames);
    const int from = span.first, to = span.second;
    if (!from) c.tagged = false;
    else if (from > 1 || to < frames) c.tagOn = span;
    sayNameOnce(list, c.name, from, to);
    // Frame i (from 0) where the caption is all the box says and shows.
    auto alone = [&](size_t i) {
      const int f = static_cast<int>(i) + 1;
      if (from && from <= f && f <= to) return false;
      for (const auto& [n, p] : things.items())
        if (p.is_object() && shownOn(p, f)) return false;
      return true;
    };
    auto same = [&](size_t a, size_t b) { return list[a] == list[b] && alone(a) == alone(b); };
    for (size_t f = 0; f < list.size(); ++f) {
      const bool said = !list[f].is_string() || list[f].get<std::string>().empty();
      if (said || (f > 0 && same(f, f - 1))) continue;
      size_t last = f;
      while (last + 1 < list.size() && same(last + 1, f)) ++last;
      CopyNames::Copy::Caption cap{static_cast<int>(f) + 1, static_cast<int>(last) + 1,
                                   list[f].get<std::string>(), Why::Caption};
      if (alone(f)) {
        // Its one name: in the middle of the box, not above the bare row
        // the tag leaves. The text sets from its top, so its box is as
        // tall as its lines.
        const double lines =
            std::min(static_cast<double>(linesAt(cap.text, px, w - 20)), std::floor((h - 8) / (kLineH * px)));
        const double tall = std::max(1.0, lines) * kLineH * px + 4;
        cap.why = Why::Alone;
        cap.tall = std::ceil(tall);
        cap.top = std::max(4.0, std::floor((h - tall) / 2));
      }
      c.captions.push_back(std::move(cap));
    }
    c.dropsCaptions = true;
  }
  c.clearsLabel = sym.contains("label");
  return c;
}

void nameCopies(const J& symbols, const SpotNames& spotNames, const RoomCards& cards, CopyNames& out) {
  auto game = symbols.find("gameMc");
  if (game == symbols.end() || !game->is_object()) return;
  for (const auto& [cls, scale] : copyScales(*game, cards)) {
    auto found = symbols.find(cls);
    if (found == symbols.end() || !found->is_object()) continue;
    const auto spot = spotNames.find(cls);
    if (auto c = copyOf(*found, cls, scale, spot == spotNames.end() ? std::string() : spot->second))
      out.copies.push_back(std::move(*c));
  }
}

// Within each clip: a slot drawn under a fill shows on the fill's frames,
// as the level's art has them; a dial keeps the marks of the frames the
// level's art gives it.
void keepToOwnFrames(const J& symbols, CopyNames& out) {
  for (const auto& [cls, was] : symbols.items()) {
    if (!was.is_object()) continue;
    const J sym = clipNow(symbols, out, cls);
    if (!sym.contains("parts") || !sym["parts"].is_object()) continue;
    const J& parts = sym["parts"];
    std::map<std::string, J> given;  // slots' frames decided here, a fill of another slot's too
    for (const auto& [slot, part] : parts.items()) {
      if (slot.size() <= 4 || slot.compare(slot.size() - 4, 4, "Slot") != 0 || !part.is_object()) continue;
      const std::string fillName = slot.substr(0, slot.size() - 4);
      auto fill = parts.find(fillName);
      if (fill == parts.end() || !fill->is_object()) continue;
      auto before = given.find(fillName);
      if (before == given.end() && !fill->contains("on")) continue;
      J on = before != given.end() ? before->second : (*fill)["on"];
      given[slot] = on;
      if (part.contains("on") && part["on"] == on) continue;
      out.shown.push_back({TextAt{cls, "", {slot}, "on", ""}, std::move(on), Why::FillFrames});
    }
    for (const auto& [key, part] : parts.items()) {
      if (!part.is_object() || !part.contains("parts") || !part["parts"].is_object()) continue;
      auto frames = part.find("frames");
      if (frames == part.end() || !frames->is_number_integer()) continue;
      const int last = frames->get<int>();
      for (const auto& [mark, m] : part["parts"].items())
        if (mark.rfind("mark", 0) == 0 && mark.size() > 4 && std::atoi(mark.c_str() + 4) > last)
          out.dropped.push_back({TextAt{cls, "", {key}, "parts", mark}, Why::PastLastFrame});
    }
  }
}

// A tag is set large so that it reads on a scene's copy: the view clip is
// made wide enough for its name. The builder draws its own so; this is for
// a name or size the level's art gives the clip or its tag.
void widenForTags(const J& symbols, CopyNames& out) {
  for (const auto& [cls, was] : symbols.items()) {
    if (cls.rfind("zm", 0) != 0 || !was.is_object()) continue;
    const J sym = clipNow(symbols, out, cls);
    if (!sym.contains("parts") || !sym["parts"].is_object()) continue;
    auto tag = sym["parts"].find("clipTag");
    auto size = sym.find("size");
    if (tag == sym["parts"].end() || !tag->is_object() || size == sym.end() || !size->is_array() ||
        size->size() != 2 || !tag->contains("text") || !(*tag)["text"].is_string() || !tag->contains("textSize") ||
        !(*tag)["textSize"].is_number() || !tag->contains("size") || !(*tag)["size"].is_array() ||
        !(*size)[0].is_number())
      continue;
    const int wide = widerTag(*tag);
    if (!wide) continue;
    out.widened.push_back({cls, wide, std::max((*size)[0].get<double>(), static_cast<double>(wide + kTagMargins))});
  }
}

// An opened lock's last frame holds its code, the things it hands out and
// its name (openedFrame): where a long name or the level's own things leave
// them no room in its box, the box grows down, its tag kept to its bottom.
void roomWhenOpened(const J& symbols, CopyNames& out) {
  for (const auto& [cls, was] : symbols.items()) {
    if (cls.rfind("zm", 0) != 0 || !was.is_object()) continue;
    J sym = clipNow(symbols, out, cls);
    if (!sym.contains("parts") || !sym["parts"].is_object() || !sym["parts"].contains("clipName") ||
        !sym.contains("size") || !isSize(sym["size"]))
      continue;
    const double h = sym["size"][1].get<double>();
    double by = 0;
    for (; by <= 240; by += 8) {
      sym["size"][1] = h + by;
      J more = J::object();
      more[cls] = sym;
      const art::Placement p = art::placeParts(symbols, cls, more);
      // A symbol that does not compile for other reasons is left to say so.
      const bool broken = p.noRoom.empty() && !p.error.empty();
      if (broken) by = 0;
      if (p.placed() || broken) break;
      if (auto tag = sym["parts"].find("clipTag"); tag != sym["parts"].end() && tag->contains("at") && isSize((*tag)["at"]))
        (*tag)["at"][1] = (*tag)["at"][1].get<double>() + 8;
    }
    if (by > 0 && by <= 240) out.heightened.push_back({cls, by});
  }
}

// A close-up whose last frame holds only the things it hands out would be
// a bare card on a scene's copy once they are taken. Its things go in its
// top rows, clear of its name, which then stays on every frame; where they
// do not fit there, its box is drawn on the frames before only.
void nameEmptiedCopies(const J& symbols, const std::set<std::string>& tagged, CopyNames& out) {
  for (const auto& [cls, was] : symbols.items()) {
    if (cls.rfind("zm", 0) != 0 || !was.is_object()) continue;
    const J sym = clipNow(symbols, out, cls);
    if (sym.value("shape", std::string()) != "rect" || !sym.contains("size") || !isSize(sym["size"]) ||
        !sym.contains("parts") || !sym["parts"].is_object() || !sym.value("label", std::string()).empty() ||
        sym.contains("captions") || sym.contains("picture"))
      continue;
    const int frames = sym.value("frames", 1);
    const J& parts = sym["parts"];
    // A tag on every frame is the drawing's for this (copyPlanOn); one
    // written for a copy, here or before the merge, is left to the layout.
    if (frames < 2 || !parts.contains("clipTag") || !parts["clipTag"].is_object() ||
        ((out.copy(cls) || tagged.count(cls)) && shownOn(parts["clipTag"], frames)))
      continue;
    std::vector<std::string> things;
    bool onlyThings = true;
    for (const auto& [name, part] : parts.items()) {
      if (!part.is_object() || !shownOn(part, frames) || name == "clipTag") continue;
      if (name.rfind("obj", 0) == 0) things.push_back(name);
      else onlyThings = false;
    }
    if (!onlyThings || things.empty()) continue;
    const J& tag = parts["clipTag"];
    const double w = sym["size"][0].get<double>();
    const bool sized = std::all_of(things.begin(), things.end(),
                                   [&](const std::string& t) { return parts[t].contains("size") && isSize(parts[t]["size"]); });
    const bool loose =
        sized && std::none_of(things.begin(), things.end(), [&](const std::string& t) { return parts[t].contains("at"); });
    // Drawn so already (the copies' plan): its name on every frame, its
    // things where they would be set.
    const bool drawn = sized && !loose && !tag.contains("on");
    if ((loose || drawn) && tag.contains("at") && isSize(tag["at"])) {
      double x = 8, y = 8, rowH = 0;
      std::vector<std::pair<double, double>> at;
      std::vector<size_t> rowOf, rowStart{0};
      std::vector<double> rowEnd;
      for (const std::string& t : things) {
        const double tw = parts[t]["size"][0].get<double>(), th = parts[t]["size"][1].get<double>();
        if (x > 8 && x + tw > w - 8) {
          rowEnd.push_back(x - 8);
          rowStart.push_back(at.size());
          x = 8;
          y += rowH + 8;
          rowH = 0;
        }
        at.emplace_back(x, y);
        rowOf.push_back(rowStart.size() - 1);
        x += tw + 8;
        rowH = std::max(rowH, th);
      }
      rowEnd.push_back(x - 8);
      const double tagTop = tag["at"][1].get<double>();
      if (y + rowH + 4 <= tagTop) {
        // Each row centred across the card, the rows together in the room above its name.
        const double down = std::max(0.0, std::round((tagTop - (y + rowH + 8)) / 2));
        CopyNames::Emptied e{cls, Why::ThingsOverName, {}, frames};
        for (size_t i = 0; i < things.size(); ++i)
          e.at.push_back({things[i], {at[i].first + std::round((w - 8 - rowEnd[rowOf[i]]) / 2), at[i].second + down}});
        const bool asDrawn = std::all_of(e.at.begin(), e.at.end(), [&](const auto& t) {
          return parts[t.first].contains("at") && parts[t.first]["at"] == J::array({t.second.first, t.second.second});
        });
        if (!drawn) out.emptied.push_back(std::move(e));
        if (!drawn || asDrawn) continue;
      }
    }
    out.emptied.push_back({cls, Why::BoxBeforeLast, {}, frames});
  }
}

// A close-up done with its keys keeps its tag off its last frame, where its
// things would take the tag's row; where the level's art lays them and
// all else clear of it, its name stays on every frame, its things where
// the level put them.
void nameClearOfLaidThings(const J& symbols, CopyNames& out) {
  for (const auto& [cls, was] : symbols.items()) {
    if (cls.rfind("zm", 0) != 0 || !was.is_object()) continue;
    J sym = clipNow(symbols, out, cls);
    const int frames = std::max(1, sym.value("frames", 1));
    if (frames < 2 || !sym.contains("parts") || !sym["parts"].is_object() || sym.contains("captions") ||
        sym.contains("picture") || sym.contains("layoutOf"))
      continue;
    J& parts = sym["parts"];
    // A name the drawing set beside its things, yet to be laid out, is left
    // out where the level lays them (the copies' plan says so); one laid
    // out already names it.
    if (auto name = parts.find("clipName"); name != parts.end()) {
      if (!name->is_object() || name->contains("at")) continue;
      parts.erase(name);
    }
    auto tag = parts.find("clipTag");
    if (tag == parts.end() || !tag->is_object() || !tag->contains("at") || shownOn(*tag, frames) ||
        spanOf(*tag, frames) != std::pair{1, frames - 1})
      continue;
    std::vector<std::pair<std::string, std::pair<double, double>>> at;
    bool laid = true, keys = false;
    for (const auto& [name, part] : parts.items()) {
      if (!part.is_object() || name == "clipTag" || !shownOn(part, frames)) continue;
      laid = laid && part.contains("at") && isSize(part["at"]) && !part.contains("for");
      keys = keys || isControl(name, part);
      if (laid && name.rfind("obj", 0) == 0) at.push_back({name, {part["at"][0].get<double>(), part["at"][1].get<double>()}});
    }
    if (!laid || !keys || at.empty()) continue;
    tag->erase("on");
    J more = J::object();
    more[cls] = sym;
    const art::Placement p = art::placeParts(symbols, cls, more);
    if (!p.placed()) continue;
    auto named = std::find_if(p.parts.begin(), p.parts.end(), [](const auto& it) { return it.name == "clipTag"; });
    if (named == p.parts.end()) continue;
    const platform::Rect r = art::placedBox(*named);
    if (std::any_of(p.parts.begin(), p.parts.end(),
                    [&](const auto& it) { return it.name != "clipTag" && art::placedBox(it).intersects(r); }))
      continue;
    out.emptied.push_back({cls, Why::ThingsOverName, std::move(at), frames});
  }
}

// A marker or an item laid on a spot the level's art took away lies where
// the layout puts it, so the missing spot is reported, not the build failed.
void keepOffMissingSpots(const J& symbols, CopyNames& out) {
  if (!symbols.contains("gameMc")) return;
  const J game = clipNow(symbols, out, "gameMc");
  if (!game.contains("screens") || !game["screens"].is_object()) return;
  for (const auto& [label, screen] : game["screens"].items()) {
    if (label.rfind("main", 0) != 0 || !screen.contains("parts") || !screen["parts"].is_object()) continue;
    const J& parts = screen["parts"];
    for (const auto& [name, part] : parts.items()) {
      if (!part.is_object()) continue;
      // A copy hung below such a spot is laid out as any copy.
      auto below = part.find("below");
      if (below != part.end() && below->is_string() && !parts.contains(below->get<std::string>()))
        out.dropped.push_back({TextAt{"gameMc", label, {name}, "below", ""}, Why::BelowGone});
      if (!part.contains("over") || !part["over"].is_string()) continue;
      const std::string spot = part["over"].get<std::string>();
      if (spot.rfind("zoom", 0) != 0 || parts.contains(spot)) continue;
      for (const char* key : {"over", "pad", "at"})
        if (part.contains(key)) out.dropped.push_back({TextAt{"gameMc", label, {name}, key, ""}, Why::SpotGone});
    }
  }
}

// `patch`: `sym` is laid over the clip, so what goes is set to null.
void writeCopy(const CopyNames::Copy& c, J& sym, bool patch = false) {
  sym["size"] = {c.w, c.h};
  J& parts = sym["parts"];
  if (parts.is_null()) parts = J::object();
  const int tagH = nameTagHeight(c.scale);
  if (c.tagged) {
    parts["clipTag"] = nameTag(c.name, c.w - 16, 8, c.h - tagH - 2, c.scale);
    if (c.tagOn.first) parts["clipTag"]["on"] = J::array({c.tagOn.first, c.tagOn.second});
  }
  for (const auto& cap : c.captions) {
    J text = nameTag(cap.text, c.w - 16, 8, 4, c.scale);
    if (cap.why == Why::Alone) {
      text["size"][1] = cap.tall;
      text["at"][1] = cap.top;
    } else {
      text["size"][1] = c.h - tagH - 10;
    }
    text["on"] = J::array({cap.from, cap.to});
    parts["clipCaption" + std::to_string(cap.from)] = std::move(text);
  }
  if (c.dropsCaptions) {
    if (patch) sym["captions"] = nullptr;
    else sym.erase("captions");
  }
  if (c.clearsLabel) sym["label"] = "";
}

void writeEmptied(const CopyNames::Emptied& e, J& sym) {
  J& parts = sym["parts"];
  if (e.why == Why::ThingsOverName) {
    for (const auto& [thing, at] : e.at) parts[thing]["at"] = {at.first, at.second};
    parts["clipTag"].erase("on");
    return;
  }
  J box = {{"at", {0, 0}}, {"size", sym["size"]}, {"shape", "rect"}, {"on", J::array({1, e.frames - 1})}};
  for (const char* key : {"fill", "line"})
    if (sym.contains(key)) box[key] = sym[key];
  J laid = J::object();
  laid["clipBox"] = std::move(box);
  for (auto& [name, part] : parts.items()) laid[name] = std::move(part);
  parts = std::move(laid);
  sym["shape"] = "none";
}

// In the order decided, each step after the one before; only `cls`'s where given.
void write(const CopyNames& n, J& source, const std::string* only) {
  auto mine = [&](const std::string& s) { return !only || s == *only; };
  J& symbols = source["symbols"];
  for (const auto& c : n.copies)
    if (mine(c.clip)) writeCopy(c, symbols[c.clip]);
  for (const auto& s : n.shown)
    if (mine(s.at.symbol)) source[s.at.pointer()] = s.on;
  for (const auto& w : n.widened)
    if (mine(w.clip)) {
      symbols[w.clip]["parts"]["clipTag"]["size"][0] = w.tag;
      symbols[w.clip]["size"][0] = w.w;
    }
  for (const auto& g : n.heightened)
    if (mine(g.clip)) {
      J& sym = symbols[g.clip];
      sym["size"][1] = sym["size"][1].get<double>() + g.by;
      J& tag = sym["parts"]["clipTag"];
      if (tag.is_object() && tag.contains("at") && isSize(tag["at"])) tag["at"][1] = tag["at"][1].get<double>() + g.by;
    }
  for (const auto& e : n.emptied)
    if (mine(e.clip)) writeEmptied(e, symbols[e.clip]);
  for (const auto& d : n.dropped)
    if (mine(d.at.symbol)) {
      const J::json_pointer p = d.at.pointer();
      source[p.parent_pointer()].erase(p.back());
    }
  for (const auto& t : n.said)
    if (mine(t.at.symbol)) source[t.at.pointer()] = t.text;
}

// A thing to take whose close-up's tag names it in other letters
// ("CluePaper" under "Clue paper") is offered as the tag says it: one
// thing, one name on the screen.
void takeAsTagged(const J& symbols, CopyNames& out) {
  auto squashed = [](const std::string& s) {
    std::string o;
    for (unsigned char c : s)
      if (!std::isspace(c)) o += static_cast<char>(std::tolower(c));
    return o;
  };
  for (const auto& [cls, drawn] : symbols.items()) {
    if (!drawn.is_object() || !drawn.contains("parts") || !drawn["parts"].is_object()) continue;
    const J sym = clipNow(symbols, out, cls);
    const J& parts = sym["parts"];
    auto tag = parts.find("clipTag");
    if (tag == parts.end() || !tag->is_object() || !tag->contains("text") || !(*tag)["text"].is_string()) continue;
    const std::string name = (*tag)["text"].get<std::string>();
    for (const auto& [n, part] : parts.items()) {
      if (!part.is_object() || part.value("label", std::string()) != "Take" || !part.contains("captions") ||
          !part["captions"].is_array())
        continue;
      for (size_t i = 0; i < part["captions"].size(); ++i) {
        const J& cap = part["captions"][i];
        if (cap.is_string() && cap.get<std::string>() != name && squashed(cap.get<std::string>()) == squashed(name))
          out.said.push_back({TextAt{cls, "", {n}, "captions", std::to_string(i)}, name, CopyNames::Why::TakeAsTagged});
      }
    }
  }
}

}  // namespace

const CopyNames::Copy* CopyNames::copy(const std::string& clip) const {
  for (const Copy& c : copies)
    if (c.clip == clip) return &c;
  return nullptr;
}

J clipNow(const J& symbols, const CopyNames& so, const std::string& cls) {
  auto found = symbols.find(cls);
  if (found == symbols.end()) return J();
  J doc = J::object();
  doc["symbols"][cls] = *found;
  write(so, doc, &cls);
  return std::move(doc["symbols"][cls]);
}

CopyNames copyNames(const J& source, const SpotNames& spots, const RoomCards& cards,
                    const std::set<std::string>& tagged) {
  CopyNames out;
  auto found = source.find("symbols");
  if (found == source.end() || !found->is_object()) return out;
  const J& symbols = *found;
  nameCopies(symbols, spots, cards, out);
  keepToOwnFrames(symbols, out);
  widenForTags(symbols, out);
  roomWhenOpened(symbols, out);
  nameEmptiedCopies(symbols, tagged, out);
  nameClearOfLaidThings(symbols, out);
  keepOffMissingSpots(symbols, out);
  takeAsTagged(symbols, out);
  return out;
}

void writeCopyNames(const CopyNames& names, J& source) { write(names, source, nullptr); }

void keepOffGoneSpots(J& source) {
  auto symbols = source.find("symbols");
  if (symbols == source.end() || !symbols->is_object()) return;
  CopyNames gone;
  keepOffMissingSpots(*symbols, gone);
  write(gone, source, nullptr);
}

std::vector<std::string> unlikeDrawn(const J& source, const SpotNames& spots, const RoomCards& cards,
                                     const CopyPlan& plan) {
  std::set<std::string> tagged;
  for (const CopyPlan::Given& g : plan.given) tagged.insert(g.clip);
  J written = source;
  writeCopyNames(copyNames(source, spots, cards, tagged), written);
  std::vector<std::string> unlike;
  for (const J& op : J::diff(source, written)) {
    std::string at = op["path"].get<std::string>();
    if (at.rfind("/symbols/", 0) == 0) at.erase(0, 9);
    unlike.push_back(std::move(at));
  }
  // Keys only put in another order are no change to a diff, but are to the package.
  if (unlike.empty() && written != source)
    for (const auto& [name, sym] : written["symbols"].items())
      if (!source["symbols"].contains(name) || source["symbols"][name] != sym) unlike.push_back(name);
  return unlike;
}

void writeGivenCopies(const CopyPlan& plan, const ClueWords& clues, const J& own, J& doc) {
  J& symbols = doc["symbols"];
  for (const CopyPlan::Given& g : plan.given) {
    // What the clue words write later is read by the stage there.
    auto mine = [&](const TextAt& at) { return at.symbol == g.clip; };
    if (std::any_of(clues.said.begin(), clues.said.end(), [&](const auto& s) { return mine(s.at); }) ||
        std::any_of(clues.dropped.begin(), clues.dropped.end(), [&](const auto& d) { return mine(d.at); }) ||
        std::any_of(clues.lines.begin(), clues.lines.end(), [&](const auto& l) { return l.clip == g.clip; }))
      continue;
    J& sym = symbols[g.clip];
    if (const auto c = copyOf(sym, g.clip, g.scale, g.spot)) writeCopy(*c, sym);
  }
  // An emptied copy's things the level's art gives lie where the drawn ones do.
  auto given = own.find("symbols");
  if (given == own.end() || !given->is_object()) return;
  for (const auto& [at, xy] : plan.thingsAt) {
    auto clip = given->find(at.first);
    if (clip == given->end() || !clip->is_object() || !clip->contains("parts") || !(*clip)["parts"].is_object())
      continue;
    const J& parts = (*clip)["parts"];
    if (auto thing = parts.find(at.second); thing != parts.end() && thing->is_object())
      symbols[at.first]["parts"][at.second]["at"] = {xy.first, xy.second};
  }
}

}  // namespace level_art
