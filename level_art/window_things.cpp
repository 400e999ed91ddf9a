#include "level_art/window_steps.h"

#include "level_art/clip_art.h"
#include "level_art/thing_parts.h"
#include "level_art/view_words.h"

#include "art/layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace level_art::window_steps {

// What a window looks at, as its band names it ("A closer look: Box, for
// the Drums in Room 4" looks at the Box).
std::string heldIn(const J& screen) {
  auto title = screen["parts"].find("screenTitle");
  if (title == screen["parts"].end() || !title->is_object() || !title->contains("text") ||
      !(*title)["text"].is_string())
    return "";
  const std::string t = (*title)["text"].get<std::string>(), lead = "A closer look: ";
  if (t.rfind(lead, 0) != 0) return "";
  const std::string held = t.substr(lead.size());
  return held.substr(0, held.find(", for "));
}

// A frame where the window draws nothing but words would show a bare box
// with a caption ("Drop the Key on it", "Hat: tap to open"): the thing it
// looks at is drawn there, named. Not where the box is the thing, its own
// name on it and no things of its own that would set the name as a row of
// words, nor on a last frame that hands things out, where they lie and,
// once taken, the outcome line says what came of it.
void drawHeld(Clip c, const std::string& held) {
  const J& s = c.s();
  if (held.empty() || !s.contains("size") || !isSize(s["size"]) || !s["parts"].is_object()) return;
  // A title that names it would be a row of words over the thing that names it.
  const std::string title = s.value("label", std::string());
  if (!title.empty() && (s["parts"].empty() || lower(title) != lower(held))) return;
  const J& parts = c.parts();
  const int frames = std::max(1, s.value("frames", 1));
  bool handsOut = false;
  for (const auto& [name, part] : parts.items()) handsOut = handsOut || name.rfind("obj", 0) == 0;
  auto bare = [&](int f) {
    for (const auto& [name, part] : parts.items())
      if (part.is_object() && part.value("kind", std::string()) != "text" && shownOn(part, f) && drawsAnything(part))
        return false;
    return true;
  };
  int first = 0, last = 0;
  for (int f = 1; f <= frames - (handsOut ? 1 : 0); ++f) {
    if (!bare(f)) {
      if (first) break;
      continue;
    }
    if (!first) first = f;
    last = f;
  }
  if (!first) return;
  if (!title.empty() && first == 1 && last >= frames - (handsOut ? 1 : 0)) c.set("label", "", Why::HeldNamed);
  // Its name is on it: a caption that only names it goes, one that leads
  // with the name says the rest.
  const std::string lead = lower(held) + ": ";
  if (auto caps = c.s().find("captions"); caps != c.s().end() && caps->is_array()) {
    const J was = *caps;
    for (size_t i = 0; i < was.size(); ++i) {
      if (!was[i].is_string()) continue;
      const std::string t = was[i].get<std::string>();
      if (lower(t) == lower(held)) {
        c.set("captions", "", Why::HeldNamed, std::to_string(i));
      } else if (lower(t).rfind(lead, 0) == 0 && t.size() > lead.size()) {
        std::string rest = t.substr(lead.size());
        rest[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
        c.set("captions", rest, Why::HeldNamed, std::to_string(i));
      }
    }
  }
  // One stand-in for each run of frames with the same words, so each lies
  // in the middle of the room its words leave on those frames.
  auto words = [&](int f) {
    std::string said;
    const J& now = c.s();
    if (auto caps = now.find("captions"); caps != now.end() && caps->is_array() && f <= static_cast<int>(caps->size()) &&
                                          (*caps)[f - 1].is_string() && !(*caps)[f - 1].get<std::string>().empty())
      said = "caption;";
    for (const auto& [name, part] : c.parts().items())
      if (part.is_object() && part.value("kind", std::string()) == "text" && shownOn(part, f)) said += name + ";";
    return said;
  };
  int runs = 0;
  auto standIn = [&](int from, int to) {
    J thing = {{"size", {std::max(textBoxWidth(held), 96), 48}}, {"shape", "rect"}, {"fill", "#f7d9a0"},
               {"line", "#7a4b12"}, {"label", held}};
    if (from > 1 || to < frames) thing["on"] = J::array({from, to});
    // Named apart without a number, which would read as one of a row of parts.
    c.put({++runs == 1 ? std::string("heldThing") : "heldThing" + std::string(1, static_cast<char>('A' + runs - 2))},
          "", std::move(thing), Why::HeldThing);
  };
  for (int from = first; from <= last;) {
    int to = from;
    while (to < last && words(to + 1) == words(from)) ++to;
    standIn(from, to);
    from = to + 1;
  }
  // What was found in it, once taken, leaves the line alone in the box:
  // the thing it was found in stays there, opened (centreLoneOutcome sets
  // it above the line).
  if (!handsOut || frames < 2 || last < frames - 1 || !c.s().value("label", std::string()).empty()) return;
  const J& now = c.parts();
  auto done = now.find("doneLine");
  if (done == now.end() || !done->is_object() || !shownOn(*done, frames) ||
      done->value("text", std::string()).rfind("You found ", 0) != 0)
    return;
  for (const auto& [name, part] : now.items())
    if (name != "doneLine" && name.rfind("obj", 0) != 0 && part.is_object() && shownOn(part, frames) &&
        (drawsAnything(part) || part.value("kind", std::string()) == "text"))
      return;
  standIn(frames, frames);
}

// The rows of words span the window's width, so each reads centred under
// its things however wide a later row made the window.
void fillRows(Clip c) {
  const J& s = c.s();
  if (!s.contains("size") || !isSize(s["size"]) || !s.contains("parts") || !s["parts"].is_object()) return;
  const double w = s["size"][0].get<double>();
  const J parts = s["parts"];
  for (const auto& [name, part] : parts.items()) {
    // The level's own tag where it stands for the cue is such a row too.
    const bool row = name == "dropCue" || name == "clipTag" || name == "doneLine" || name == "titleLine" ||
                     name.rfind("captionLine", 0) == 0;
    if (!row || !part.is_object() || part.value("align", std::string()) != "centre" || !part.contains("size") ||
        !isSize(part["size"]) || !part.contains("at") || !isSize(part["at"]) || part["at"][0].get<double>() != 8)
      continue;
    c.put({name}, "size", w - 16, Why::FilledRow, "0");
  }
}

// Once the things its last frame hands out are taken, the outcome line is
// all a window shows: it lies in the middle of the box, those things just
// above it, and the box grows where they would not fit there. The earlier
// frames move down by half what it grew, so they stay in its middle. Where
// the thing they were found in stays (drawHeld), it and the things lie
// above the line, the three rooms above, between and below them alike.
void centreLoneOutcome(Clip c) {
  const J& s = c.s();
  if (!s.contains("size") || !isSize(s["size"]) || !s.contains("parts") || !s["parts"].is_object()) return;
  const J& parts = c.parts();
  const int frames = s.value("frames", 1);
  auto done = parts.find("doneLine");
  if (frames < 2 || done == parts.end() || !done->contains("at") || !isSize((*done)["at"]) || !done->contains("size") ||
      !isSize((*done)["size"]) || !s.value("label", std::string()).empty())
    return;
  if (auto cs = s.find("captions"); cs != s.end() && cs->is_array() && static_cast<int>(cs->size()) >= frames &&
                                    (*cs)[frames - 1].is_string() && !(*cs)[frames - 1].get<std::string>().empty())
    return;
  // What is taken, where it lies: those the layout would place in one row
  // centred across the box.
  constexpr double kMargin = 8, kGap = 8;
  std::optional<platform::Rect> things;
  std::vector<std::string> taken, loose;
  std::string stays;
  double row = -kGap, rowHigh = 0;
  const double w = s["size"][0].get<double>();
  for (const auto& [name, part] : parts.items()) {
    if (name == "doneLine" || !part.is_object() || !shownOn(part, frames) || !drawsAnything(part)) continue;
    if (name.rfind("heldThing", 0) == 0 && stays.empty() && !part.contains("at") && part.contains("size") &&
        isSize(part["size"]) && part["size"][0].get<double>() <= w - 2 * kMargin) {
      stays = name;
      continue;
    }
    if (name.rfind("obj", 0) != 0 || !part.contains("size") || !isSize(part["size"]) ||
        (part.contains("at") && !isSize(part["at"])) || part.contains("within") || part.contains("over"))
      return;  // something that stays there with it
    taken.push_back(name);
    if (!part.contains("at")) {
      loose.push_back(name);
      row += part["size"][0].get<double>() + kGap;
      rowHigh = std::max(rowHigh, part["size"][1].get<double>());
      continue;
    }
    const platform::Rect r{part["at"][0].get<double>(), part["at"][1].get<double>(), part["size"][0].get<double>(),
                           part["size"][1].get<double>()};
    things = things ? things->united(r) : r;
  }
  if (!loose.empty()) {
    if (things || row > w - 2 * kMargin) return;
    double x = std::round((w - row) / 2);
    for (const std::string& name : loose) {
      const double wide = parts[name]["size"][0].get<double>();
      c.put({name}, "at", {x, 0}, Why::LoneOutcome);
      x += wide + kGap;
    }
    things = platform::Rect{std::round((w - row) / 2), 0, row, rowHigh};
  }
  const double h = s["size"][1].get<double>(), line = parts["doneLine"]["size"][1].get<double>();
  if (!stays.empty()) {
    // One under the other, what stays and what is taken over the line, as
    // far from the line as from the top of the box and its foot, so they
    // lie in the middle of the room the line leaves.
    const double sw = parts[stays]["size"][0].get<double>(), sh = parts[stays]["size"][1].get<double>();
    const double block = sh + (things ? kGap + things->height : 0);
    const double room = std::max(kMargin, std::floor((h - block - line) / 3));
    const double high = std::max(h, block + line + 3 * room);
    const double top = room, down = std::round((high - h) / 2);
    c.put({stays}, "at", {std::round((w - sw) / 2), top}, Why::LoneOutcome);
    const double lift = things ? top + sh + kGap - things->y : 0;
    const J placed = parts;
    for (const auto& [name, part] : placed.items()) {
      if (name == "doneLine" || name == stays || !part.is_object() || !part.contains("at") || !isSize(part["at"]))
        continue;
      const bool held = std::find(taken.begin(), taken.end(), name) != taken.end();
      c.put({name}, "at", part["at"][1].get<double>() + (held ? lift : down), Why::LoneOutcome, "1");
    }
    c.put({"doneLine"}, "at", top + block + room, Why::LoneOutcome, "1");
    if (high != h) c.set("size", high, Why::LoneOutcome, "1");
    return;
  }
  const double high = things ? std::max(h, 2 * (things->height + kGap + kMargin) + line) : h;
  const double y = std::round((high - line) / 2), down = std::round((high - h) / 2);
  // The things lie in the middle of the room above the line.
  const double lift = things ? std::round((y - things->height) / 2) - things->y : 0;
  const J placed = parts;
  for (const auto& [name, part] : placed.items()) {
    if (name == "doneLine" || !part.is_object() || !part.contains("at") || !isSize(part["at"])) continue;
    const bool held = std::find(taken.begin(), taken.end(), name) != taken.end();
    c.put({name}, "at", part["at"][1].get<double>() + (held ? lift : down), Why::LoneOutcome, "1");
  }
  c.put({"doneLine"}, "at", y, Why::LoneOutcome, "1");
  c.set("size", high, Why::LoneOutcome, "1");
}

}  // namespace level_art::window_steps
