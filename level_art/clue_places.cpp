// What each place of a lock's clue shows before the merge.
#include "level_art/clue_places.h"

#include <algorithm>

#include "level_art/clip_art.h"
#include "level_art/view_words.h"
#include "level_runtime/part_names.h"
#include "level_runtime/view_texts.h"

namespace level_art {

using namespace level_runtime;

using J = art::SourceDoc;

namespace {

const double kNoteW = 260, kNoteH = 100;

}  // namespace

// `lockBands`: the views whose band the lock words say.
Drawn drawnPapers(const LevelData& d, const LevelScreens& model, const J& forms, const Tables& tables,
                  const std::set<int>& lockBands) {
  Drawn out;
  const auto clips = drawnClips(d, forms, tables, model.clips);
  auto piece = [](TextAt at, const std::string& text) {
    return Paper{std::move(at), text, static_cast<double>(std::max(textBoxWidth(text), 40)), 34};
  };
  for (const Screen& s : model.screens) {
    if (s.kind != Screen::Kind::CloseUp && s.kind != Screen::Kind::Window) continue;
    const bool window = s.kind == Screen::Kind::Window;
    const std::string flag = window ? d.windowFlag(s.number)
                             : d.views.count(s.number) ? d.views.at(s.number).stateVar
                                                       : "";
    const std::string reveals = tables.clue(flag);
    std::vector<Paper>& papers = out.on[s.label];
    std::vector<std::string> shares;
    size_t k = 0;
    for (const ScreenThing& t : s.things) switch (t.kind) {
        case ScreenThing::Kind::Close:
          out.bands[s.label] = s.about.empty() ? "A closer look at what you hold" : "A closer look: " + s.about;
          break;
        case ScreenThing::Kind::Back:
          // A close-up's band, where it says neither whose lock nor what a note is on.
          if (!lockBands.count(s.number) && d.views.count(s.number) && d.views.at(s.number).form != ViewSpec::Form::Clue)
            out.closeUps.insert(s.label);
          break;
        case ScreenThing::Kind::ClueNote:
          if (!reveals.empty())
            papers.push_back({{"gameMc", s.label, {t.path}, "captions", "0"}, reveals, kNoteW, kNoteH, true});
          break;
        case ScreenThing::Kind::CluePiece: {
          if (k == 0) shares = tables.shares.at(s.number);
          const std::string& share = shares[k].empty() ? "A piece of a clue" : shares[k];
          papers.push_back(piece({"gameMc", s.label, {t.path}, "label", ""}, share));
          ++k;
          break;
        }
        case ScreenThing::Kind::ViewClip:
          out.placed[s.label].push_back(t.clip);
          break;
        case ScreenThing::Kind::WindowClip: {
          out.placed[s.label].push_back(t.clip);
          auto c = clips.find(t.clip);
          if (c == clips.end()) break;
          const DrawnClip& clip = c->second;
          std::vector<Paper>& own = out.on[t.clip];
          for (const auto& [fill, share] : clip.shares) own.push_back(piece({t.clip, "", {fill}, "label", ""}, share));
          // An opened window with nothing else on it says what it reveals
          // in its last caption.
          const int frames = clipFrames(forms, clip);
          if (reveals.empty() || clip.form != "window" || frames < 2 || clip.dials || clip.buttons ||
              !clip.fills.empty() || !clip.items.empty())
            break;
          const auto [w, h] = clipSize(clip);
          own.push_back({{t.clip, "", {}, "captions", std::to_string(frames - 1)}, reveals,
                         static_cast<double>(std::max(w, 280)), static_cast<double>(std::max(h, 120))});
          break;
        }
        default:
          break;
      }
  }
  return out;
}

namespace {

// Whether the level's art, over a screen or clip, leaves what it shows to
// the builder: it writes no text there, takes nothing away, places no
// symbol of its own and changes no frames. Moving and sizing things is
// its own (the papers' sizes are checked apart).
// A label it empties says nothing to read, but the builder's clip it
// empties can no longer say a code (`blank`).
bool writesNothing(const J& own, bool blank) {
  if (own.is_null()) return false;
  if (own.is_array()) return std::all_of(own.begin(), own.end(), [&](const J& e) { return writesNothing(e, blank); });
  if (!own.is_object()) return true;
  for (const auto& [key, value] : own.items()) {
    if (key == "label" && blank && value.is_string() && value.get<std::string>().empty()) continue;
    if (key == "label" || key == "text" || key == "captions" || key == "texts" || key == "symbol" || key == "frames")
      return false;
    if (!writesNothing(value, blank)) return false;
  }
  return true;
}

}  // namespace

// A part the level's art adds to a screen with such a word on it leaves the
// rest to the builder all the same: the clue stage reads past it.
bool leftToBuilder(const Origin& origin, const Drawn& drawn, const CluePlace& place, bool blank,
                   const Quiet& quiet, const std::set<std::string>& tagged) {
  const J& own = origin.symbols();
  // A note's own title and size are read with it.
  std::set<std::string> notes;
  for (const Paper& p : drawn.shown(place))
    if (p.note) notes.insert(p.at.parts.front());
  std::vector<std::string> clips = {place.clip};
  if (auto p = drawn.placed.find(place.screen); p != drawn.placed.end()) clips.insert(clips.end(), p->second.begin(), p->second.end());
  for (const std::string& clip : clips) {
    if (clip.empty() || !own.contains(clip)) continue;
    J mine = own[clip];
    if (tagged.count(clip)) mine.erase("label");
    if (!writesNothing(mine, blank)) return false;
  }
  if (own.contains("gameMc") && own["gameMc"].contains("screens") && own["gameMc"]["screens"].contains(place.screen)) {
    J screen = own["gameMc"]["screens"][place.screen];
    if (screen.contains("parts") && screen["parts"].is_object()) {
      for (auto& [name, part] : screen["parts"].items())
        if (notes.count(name) && part.is_object()) {
          if (part.contains("label") && part["label"].is_string()) part.erase("label");
          part.erase("size");
        } else if (quiet && part.is_object() && origin.added("gameMc", Origin::screenPart(place.screen, name)) &&
                   part.contains("label") && part["label"].is_string() && quiet(part["label"].get<std::string>())) {
          part.erase("label");
        }
    }
    if (!writesNothing(screen, blank)) return false;
  }
  for (const Paper& p : drawn.shown(place)) {
    if (p.unsure) return false;
    if (p.note || p.title) continue;
    const std::string name = p.at.parts.empty() ? "" : p.at.parts.front();
    const std::string part = !p.at.screen.empty() ? Origin::screenPart(p.at.screen, name) : name.empty() ? "" : Origin::part(name);
    if (origin.gave(p.at.symbol, part, "size")) return false;
  }
  return true;
}

namespace {

std::optional<OwnTexts> ownClipTexts(const Origin& origin, const Drawn& drawn, const CluePlace& place) {
  const J& own = origin.symbols();
  if (place.clip.empty() || !own.contains(place.clip) || !own[place.clip].is_object()) return std::nullopt;
  OwnTexts out;
  for (const auto& [key, value] : own[place.clip].items()) {
    if (key == "size" && value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
      out.size = value;
    } else if (key == "label" && value.is_string()) {
      out.texts.push_back({{place.clip, "", {}, "label", ""}, value.get<std::string>()});
    } else if (key == "captions" && value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string()) return std::nullopt;
        out.texts.push_back({{place.clip, "", {}, "captions", std::to_string(i)}, value[i].get<std::string>()});
      }
    } else {
      return std::nullopt;
    }
  }
  if (out.size.is_null()) return std::nullopt;
  if (auto p = drawn.placed.find(place.screen); p != drawn.placed.end())
    for (const std::string& c : p->second)
      if (c != place.clip && own.contains(c) && !writesNothing(own[c], false)) return std::nullopt;
  if (own.contains("gameMc") && own["gameMc"].contains("screens") && own["gameMc"]["screens"].contains(place.screen) &&
      !writesNothing(own["gameMc"]["screens"][place.screen], false))
    return std::nullopt;
  return out;
}

// The texts the level's own art writes at a place, each with the size its
// part has after the merge: its screen's parts, its clip's and those of the
// symbols they place. A part of the level's own that sets no size has none
// there (a template's size is given at compiling); a text on a part the
// builder may size is left out.
struct Sized {
  std::string text;
  J size;
};
void ownTexts(const Origin& origin, const std::string& symbol, const std::string& path, const J& part, bool fresh,
              std::set<std::string>& seen, std::vector<Sized>& out) {
  if (!part.is_object()) return;
  fresh = fresh || origin.added(symbol, path);
  const bool sized = part.contains("size");
  for (const char* key : {"label", "text"})
    if (auto it = part.find(key); it != part.end() && it->is_string() && (sized || fresh))
      out.push_back({it->get<std::string>(), sized ? part["size"] : J()});
  if (auto it = part.find("captions"); it != part.end() && it->is_array() && (sized || fresh))
    for (const J& c : *it)
      if (c.is_string()) out.push_back({c.get<std::string>(), sized ? part["size"] : J()});
  if (auto parts = part.find("parts"); parts != part.end() && parts->is_object())
    for (const auto& [name, p] : parts->items())
      if (name.find('{') == std::string::npos && !notAClue(name))
        ownTexts(origin, symbol, (path.empty() ? "" : path + "/") + Origin::part(name), p, fresh, seen, out);
  const J& symbols = origin.symbols();
  if (auto sym = part.find("symbol"); sym != part.end() && sym->is_string() && symbols.contains(*sym) &&
                                      seen.insert(sym->get<std::string>()).second)
    ownTexts(origin, *sym, "", symbols[sym->get<std::string>()], false, seen, out);
}
std::vector<Sized> ownTextsAt(const Origin& origin, const CluePlace& place) {
  const J& own = origin.symbols();
  std::vector<Sized> out;
  std::set<std::string> seen = {place.clip};
  if (own.contains("gameMc") && own["gameMc"].contains("screens") && own["gameMc"]["screens"].contains(place.screen)) {
    const J& screen = own["gameMc"]["screens"][place.screen];
    if (screen.contains("parts") && screen["parts"].is_object())
      for (const auto& [name, p] : screen["parts"].items())
        if (name.find('{') == std::string::npos && !notAClue(name))
          ownTexts(origin, "gameMc", Origin::screenPart(place.screen, name), p, false, seen, out);
  }
  if (!place.clip.empty() && own.contains(place.clip)) ownTexts(origin, place.clip, "", own[place.clip], false, seen, out);
  return out;
}

// The builder's pieces at a place, in the words and sizes the level's art
// leaves them, after the texts the level's own art writes there.
std::vector<Shown> leftSized(const Origin& origin, const Drawn& drawn, const CluePlace& place) {
  std::vector<Sized> texts = ownTextsAt(origin, place);
  for (const Paper& p : drawn.shown(place)) {
    if (p.note || p.title || p.at.key != "label") continue;
    const J::json_pointer at = (J::json_pointer() / p.at.symbol / p.at.within()).parent_pointer();
    const J& own = origin.symbols();
    const J mine = own.contains(at) ? own.at(at) : J::object();
    if (!mine.is_object() || (mine.contains("label") && mine["label"].is_null())) continue;  // taken away
    const J label = mine.value("label", J(p.text)), size = mine.value("size", J{p.w, p.h});
    if (label.is_string()) texts.push_back({label.get<std::string>(), size});
  }
  std::vector<Shown> out;
  for (const Sized& s : texts) out.push_back({{}, s.text, textBox({{"size", s.size}})});
  return out;
}

}  // namespace

PlaceRead readPapersAt(const Origin& origin, const Drawn& drawn, const ClueLock& lock, const CluePlace& place) {
  PlaceRead out;
  out.where = lock.where;
  out.papers = drawn.shown(place);
  out.own = ownClipTexts(origin, drawn, place);
  std::vector<Shown> texts;
  for (const Paper& p : out.papers) texts.push_back({p.at, p.text, {true, p.w, p.h}});
  const std::vector<Shown> sized = leftSized(origin, drawn, place);
  texts.insert(texts.end(), sized.begin(), sized.end());
  if (out.own) {
    const Box box = textBox({{"size", out.own->size}});
    for (const auto& [at, text] : out.own->texts) texts.push_back({at, text, box});
  }
  // One reading of them all, dealt back out in the order they were put in.
  std::vector<ClueRead> read = readClues(texts, lock);
  auto take = [&](std::vector<ClueRead>& into, size_t n) {
    into.assign(std::make_move_iterator(read.begin()), std::make_move_iterator(read.begin() + static_cast<long>(n)));
    read.erase(read.begin(), read.begin() + static_cast<long>(n));
  };
  take(out.onPapers, out.papers.size());
  take(out.sized, sized.size());
  take(out.onOwn, read.size());
  return out;
}

// The faces of a lock's dials or buttons, where the builder draws them:
// their numbers. Null where the level's art draws its own.
std::optional<std::map<std::string, int>> builderFaces(const Origin& origin, const ClueTarget& t) {
  const J& own = origin.symbols();
  if (own.contains(clipOf(t.view))) {
    const J& clip = own[clipOf(t.view)];
    if (clip.contains("parts") && clip["parts"].is_object())
      for (const auto& [name, part] : clip["parts"].items())
        if (name.rfind("q", 0) == 0 && part.is_object() && part.contains("parts")) return std::nullopt;
  }
  std::map<std::string, int> faces;
  for (int v : t.code) faces.emplace(std::to_string(v), v);
  return faces;
}


// A note the level's art gives a title of its own (often its code, as the
// level's author wrote it) is read with it, in its size. A title that tells
// two dials or presses its line tells too gives way to the note's name
// after the merge, and reads as no clue.
void withOwnTitles(Drawn& drawn, const Origin& origin, const std::vector<ClueTarget>& targets) {
  for (auto& [on, papers] : drawn.on)
    for (size_t i = 0; i < papers.size(); ++i) {
      Paper& line = papers[i];
      if (!line.note) continue;
      const std::string part = Origin::screenPart(line.at.screen, line.at.parts.front());
      if (const J* size = origin.given("gameMc", part, "size");
          size && size->is_array() && size->size() == 2 && (*size)[0].is_number() && (*size)[1].is_number())
        line.w = (*size)[0].get<double>(), line.h = (*size)[1].get<double>();
      const J* title = origin.given("gameMc", part, "label");
      if (!title || !title->is_string()) continue;
      bool twice = false;
      for (const ClueTarget& t : targets) {
        const auto faces = builderFaces(origin, t);
        if (!faces) {
          line.unsure = true;
          break;
        }
        const auto read = readClues({{{}, title->get<std::string>(), {}}, {{}, line.text, {}}}, {t, *faces});
        size_t both = 0;
        for (size_t k = 0; k < t.code.size(); ++k) both += read[0].gives[k] && read[1].gives[k];
        twice = twice || both >= 2;
      }
      if (twice || line.unsure) continue;
      Paper own = line;
      own.at.key = "label", own.at.entry.clear();
      own.text = title->get<std::string>();
      own.note = false, own.title = true;
      papers.insert(papers.begin() + static_cast<long>(i), std::move(own));
      ++i;
    }
}


namespace {

// Every text the level's own art writes at a place, on its screen's parts
// and its clip's, whatever sizes them.
void ownWords(const J& part, std::vector<std::string>& out, int depth = 0) {
  if (!part.is_object() || depth > 6) return;
  for (const char* key : {"label", "text"})
    if (auto it = part.find(key); it != part.end() && it->is_string()) out.push_back(it->get<std::string>());
  if (auto it = part.find("captions"); it != part.end() && it->is_array())
    for (const J& c : *it)
      if (c.is_string()) out.push_back(c.get<std::string>());
  if (auto parts = part.find("parts"); parts != part.end() && parts->is_object())
    for (const auto& [name, p] : parts->items())
      if (!notAClue(name)) ownWords(p, out, depth + 1);
}
std::vector<std::string> ownWordsAt(const Origin& origin, const CluePlace& place) {
  const J& own = origin.symbols();
  std::vector<std::string> out;
  const J::json_pointer screen("/gameMc/screens/" + place.screen);
  if (own.contains(screen)) ownWords(own[screen], out);
  if (!place.clip.empty() && own.contains(place.clip)) ownWords(own[place.clip], out);
  return out;
}


}  // namespace

// An order dealt out over its places keeps the level's own words where they
// give some of it: the builder's papers there say none of it, and those at
// the other places say the presses the level's words leave out, so that the
// places together give it once. Words of the level's own that give the whole
// order at one place are no share: they give way to the builder's share
// there, as a note's title that its line tells already does.
void keepOwnShares(Drawn& drawn, const Origin& origin, const LockModels& models, CluePapers& out) {
  for (const LockModel* m : models.clued()) {
    const ClueTarget& t = m->target;
    if (!t.presses || t.shares.size() < 2) continue;
    const auto faces = builderFaces(origin, t);
    if (!faces) continue;
    std::vector<bool> covered(t.code.size(), false);
    std::set<std::string> worded;  // the places whose own words give some of it
    for (const auto& places : m->places)
      for (const CluePlace& place : places)
        for (const std::string& text : ownWordsAt(origin, place)) {
          const Reading r = readText(text, *faces);
          if (r.values.size() == t.code.size()) continue;
          for (size_t at : fits(r, t.code)) {
            worded.insert(place.screen + "/" + place.clip);
            for (size_t i = at; i < at + r.values.size(); ++i) covered[i] = true;
          }
        }
    if (worded.empty()) continue;
    // What the level's words leave out, where it is one run of presses.
    const size_t from = static_cast<size_t>(std::find(covered.begin(), covered.end(), false) - covered.begin());
    const size_t to = covered.size() - static_cast<size_t>(std::find(covered.rbegin(), covered.rend(), false) - covered.rbegin());
    const bool one = from < to && std::none_of(covered.begin() + static_cast<long>(from), covered.begin() + static_cast<long>(to),
                                               [](bool c) { return c; });
    const std::string rest = one ? shareText(t, from, to, *faces) : "";
    for (const auto& places : m->places)
      for (const CluePlace& place : places) {
        std::vector<std::string> on = {place.screen, place.clip};
        if (auto p = drawn.placed.find(place.screen); p != drawn.placed.end()) on.insert(on.end(), p->second.begin(), p->second.end());
        for (const std::string& key : on)
          if (auto papers = drawn.on.find(key); papers != drawn.on.end())
            for (Paper& paper : papers->second) {
              if (paper.title || fits(readText(paper.text, *faces), t.code).empty()) continue;
              paper.text = worded.count(place.screen + "/" + place.clip) ? "" : rest;
              out.texts[paper.at] = paper.text;
            }
      }
  }
}


}  // namespace level_art
