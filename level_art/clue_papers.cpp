// What the builder's clue papers say: each named for its lock before it is drawn.
#include "level_art/clue_papers.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "level_art/clip_art.h"
#include "level_art/clue_steps.h"
#include "level_art/lock_model.h"
#include "level_art/tables.h"
#include "level_art/view_words.h"
#include "level_runtime/part_names.h"
#include "level_runtime/view_texts.h"

namespace level_art {

using namespace level_runtime;

using J = art::SourceDoc;

std::string CluePapers::say(const TextAt& at, const std::string& drawn) const {
  auto it = texts.find(at);
  return it == texts.end() ? drawn : it->second;
}

void drawClueLines(const CluePapers& papers, const std::string& cls, J& clip) {
  for (const CluePapers::Line& l : papers.lines) {
    if (l.clip != cls) continue;
    if (l.still) {
      lastFrameLine(clip, l.key, l.text);
      clip["parts"][l.key].erase("on");
      continue;
    }
    const int frames = clip.value("frames", 1);
    if (clip.contains("captions") && clip["captions"].is_array() && !clip["captions"].empty() &&
        clip["captions"].size() == static_cast<size_t>(frames))
      clip["captions"].back() = l.text;
    else if (clip.contains("label") && clip["label"].is_string() && !clip["label"].get<std::string>().empty())
      clip["label"] = l.text;
    else
      lastFrameLine(clip, l.key, l.text);
  }
}

namespace {

// A clue text the builder draws, and the box it is drawn in.
struct Paper {
  TextAt at;
  std::string text;
  double w = 0, h = 0;
  bool note = false;   // a note's line, under a title the level's art may write
  bool title = false;  // the level's own title over a note: read, not decided here
  bool unsure = false; // read against dials the level's art draws: left to after the merge
};

const double kNoteW = 260, kNoteH = 100;

// Every clue text the builder draws, by screen or clip: the notes, the
// pieces and what a window clip reveals once opened.
struct Drawn {
  std::map<std::string, std::vector<Paper>> on;             // screen or clip -> its papers
  std::map<std::string, std::vector<std::string>> placed;   // screen -> the clips on it
  std::map<std::string, std::string> bands;                 // window screen -> its band as drawn
  std::set<std::string> closeUps;                           // close-ups whose band says what to do there

  // What a place shows: its screen's papers, its clips' and the clip that shows the setting.
  std::vector<Paper> shown(const CluePlace& place) const {
    std::vector<std::string> from = {place.screen};
    if (auto p = placed.find(place.screen); p != placed.end()) from.insert(from.end(), p->second.begin(), p->second.end());
    if (!place.clip.empty()) from.push_back(place.clip);
    std::vector<Paper> out;
    std::set<std::string> seen;
    for (const std::string& f : from)
      if (auto p = on.find(f); p != on.end() && seen.insert(f).second) out.insert(out.end(), p->second.begin(), p->second.end());
    return out;
  }
};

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

// A word of the level's own no lock's code reads in (a "Symbol" on a thing it adds).
using Quiet = std::function<bool(const std::string&)>;

// A part the level's art adds to a screen with such a word on it leaves the
// rest to the builder all the same: the clue stage reads past it.
bool leftToBuilder(const Origin& origin, const Drawn& drawn, const CluePlace& place, bool blank = false,
                   const Quiet& quiet = nullptr, const std::set<std::string>& tagged = {}) {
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

// What a window clip of the level's own writing says where the level's art
// writes nothing else at its place than the clip's captions, label and
// size: those texts, by where they stand, and its size.
struct OwnTexts {
  std::vector<std::pair<TextAt, std::string>> texts;
  J size;
};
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

// What a place of a lock shows, read once for it: the builder's papers
// there, the pieces as the level's art leaves them, and a window clip of
// the level's own writing with nothing else of its own there.
struct PlaceRead {
  int where = 0;  // the room its clues say, 0 for none
  std::vector<Paper> papers;
  std::vector<ClueRead> onPapers, sized, onOwn;
  std::optional<OwnTexts> own;
};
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

}  // namespace

CluePapers decideCluePapers(const LevelData& d, const LevelScreens& model, const J& forms, const Tables& tables,
                            const LockModels& models, const Names& names, const Origin& origin) {
  CluePapers out;
  // Clips whose only value of the level's own is a label their tag takes
  // over (giveNames): the tag is drawn with it, the label left empty.
  std::set<std::string> tagged;
  for (const auto& [cls, tag] : names.tags) {
    const J& own = origin.symbols();
    auto captioned = names.captioned.find(cls);
    if (own.contains(cls) && own[cls].is_object() && own[cls].size() == 1 && own[cls].contains("label") &&
        own[cls]["label"] == tag && (captioned == names.captioned.end() || !captioned->second))
      tagged.insert(cls);
  }
  std::set<int> lockBands;
  for (const LockModel& m : models.locks)
    if (m.band) lockBands.insert(m.target.view);
  Drawn drawn = drawnPapers(d, model, forms, tables, lockBands);
  withOwnTitles(drawn, origin, models.targets());
  keepOwnShares(drawn, origin, models, out);
  // Each lock whose faces the builder draws, with its name, room and the
  // places each share of its code lies.
  struct Lock {
    const ClueTarget& t;
    std::map<std::string, int> faces;
    const std::string& name;
    int room;
    bool alike;
    const std::vector<std::vector<CluePlace>>& places;
    std::vector<std::vector<PlaceRead>> read;  // by share, as places
  };
  std::vector<Lock> locks;
  // A place more than one lock's clue lies on is read whole after the merge.
  std::map<std::string, std::set<size_t>> claims;
  const std::vector<const LockModel*> clued = models.clued();
  for (size_t i = 0; i < clued.size(); ++i) {
    const LockModel& m = *clued[i];
    for (const auto& places : m.places)
      for (const CluePlace& place : places) {
        claims[place.screen].insert(i);
        if (!place.clip.empty()) claims["/" + place.clip].insert(i);
      }
    if (auto faces = builderFaces(origin, m.target))
      locks.push_back({m.target, std::move(*faces), m.name, m.room, m.alike, m.places, {}});
  }
  for (Lock& lock : locks)
    for (const auto& places : lock.places) {
      std::vector<PlaceRead>& read = lock.read.emplace_back();
      for (const CluePlace& place : places) {
        // A note in another room, or on a thing carried about, says where its lock is.
        const int where = place.scene == lock.room && !lock.alike ? 0 : lock.room;
        read.push_back(readPapersAt(origin, drawn, {lock.t, lock.faces, lock.name, where}, place));
      }
    }
  const Quiet quiet = [&](const std::string& text) {
    if (text.empty()) return false;
    for (const BoardModel& b : models.boards)
      if (text == b.generic) return false;
    // A lock whose faces the level's art draws may read anything as its code.
    if (locks.size() != clued.size()) return false;
    for (const Lock& lock : locks)
      if (readClues({{{}, text, {}}}, {lock.t, lock.faces})[0].clue) return false;
    return true;
  };
  auto alone = [&](const CluePlace& place, bool blank, const std::set<std::string>& carried = {}) {
    return leftToBuilder(origin, drawn, place, blank, quiet, carried) && claims[place.screen].size() == 1 &&
           (place.clip.empty() || claims["/" + place.clip].size() == 1);
  };
  std::set<TextAt> done;
  // The texts named on each screen: where the band names the lock, its
  // papers need not say it again.
  std::map<std::string, std::map<TextAt, std::string>> namedOn;
  for (const Lock& lock : locks) {
    const std::string& name = lock.name;
    for (size_t k = 0; k < lock.places.size(); ++k)
      for (size_t j = 0; j < lock.places[k].size(); ++j) {
        const CluePlace& place = lock.places[k][j];
        if (!alone(place, true)) continue;
        const PlaceRead& read = lock.read[k][j];
        const int where = read.where;
        bool header = false;
        for (size_t i = 0; i < read.papers.size(); ++i) {
          const ClueRead& r = read.onPapers[i];
          if (done.count(r.at) || !r.clue) continue;
          done.insert(r.at);
          if (r.named.empty()) continue;
          if (!r.room) header = true;
          else if (!read.papers[i].title) namedOn[place.screen][r.at] = r.named;
        }
        // A piece too small for the name leaves it to the window's band.
        if (header) {
          auto band = drawn.bands.find(place.screen);
          out.bands[place.screen] = band == drawn.bands.end() ? "" : band->second + level_runtime::bands::kWhoseTail + name +
                                                                     (where ? " in Room " + std::to_string(where) : "");
        }
      }
  }
  // Pieces too small for the lock's name leave it to the band of their
  // window or close-up, drawn so; the clue stage then names none of them.
  for (const Lock& lock : locks) {
    for (size_t k = 0; k < lock.places.size(); ++k)
      for (size_t j = 0; j < lock.places[k].size(); ++j) {
        const CluePlace& place = lock.places[k][j];
        auto band = drawn.bands.find(place.screen);
        const bool closeUp = drawn.closeUps.count(place.screen) > 0;
        if ((band == drawn.bands.end() && !closeUp) || out.bands.count(place.screen) ||
            out.closeUpBands.count(place.screen) || claims[place.screen].size() != 1 ||
            (!place.clip.empty() && claims["/" + place.clip].size() != 1) ||
            origin.gave("gameMc", Origin::screenPart(place.screen, "screenTitle"), "text"))
          continue;
        const PlaceRead& read = lock.read[k][j];
        const int where = read.where;
        for (const ClueRead& r : read.sized) {
          if (!r.clue || r.named.empty() || r.room) continue;
          const std::string who = lock.name + (where ? " in Room " + std::to_string(where) : "");
          if (closeUp) out.closeUpBands[place.screen] = who;
          else out.bands[place.screen] = band->second + level_runtime::bands::kWhoseTail + who;
          break;
        }
      }
  }
  for (auto& [screen, texts] : namedOn)
    if (!out.bands.count(screen) && !out.closeUpBands.count(screen)) out.texts.insert(texts.begin(), texts.end());
  // A window clip of the level's own that tells a lock's code, alone at its
  // place, names the lock where each text of the code has room for it; else
  // the clue stage reads the place whole after the merge.
  for (const Lock& lock : locks) {
    for (size_t k = 0; k < lock.places.size(); ++k)
      for (size_t j = 0; j < lock.places[k].size(); ++j) {
        const CluePlace& place = lock.places[k][j];
        const PlaceRead& read = lock.read[k][j];
        if (claims[place.screen].size() != 1 || claims["/" + place.clip].size() != 1 || !read.own) continue;
        bool builders = false;
        for (const ClueRead& r : read.onPapers) builders = builders || (r.at.symbol != place.clip && r.clue);
        if (builders) continue;
        std::map<TextAt, std::string> named;
        bool small = false;
        for (const ClueRead& r : read.onOwn) {
          if (!r.clue || r.named.empty()) continue;
          if (r.room) named[r.at] = r.named;
          else small = true;
        }
        if (!small) out.own.insert(named.begin(), named.end());
      }
  }
  // A band with no words of the builder's is named after the merge.
  for (auto it = out.bands.begin(); it != out.bands.end();)
    it = it->second.empty() ? out.bands.erase(it) : std::next(it);
  // A code nothing at its places shows is shown under what the clip where
  // its flag is set holds, on its last frame; a clip that says what it
  // reveals in its captions or its label says it there.
  for (const Lock& lock : locks) {
    const ClueTarget& t = lock.t;
    bool mine = true;
    std::vector<std::string> shown;
    for (const auto& places : lock.places)
      for (const CluePlace& place : places) {
        mine = mine && alone(place, false, tagged);
        for (const Paper& p : drawn.shown(place)) shown.push_back(out.say(p.at, p.text));
        for (const CluePapers::Line& l : out.lines)
          if (l.clip == place.clip) shown.push_back(l.text);
      }
    if (!mine) continue;
    for (size_t k = 0; k < t.shares.size(); ++k)
      for (const CluePlace& place : lock.places[k]) {
        const ClueTarget::Share& share = t.shares[k];
        if (textsHold(shown, t.code, share.from, share.to, lock.faces)) break;
        if (place.clip.empty() || !model.clips.count(place.clip)) continue;
        const std::string text =
            shareNamed({t, lock.faces, lock.name, place.scene == lock.room ? 0 : lock.room}, share.from, share.to);
        shown.push_back(text);
        // The close-up the level's art sets a clip's scale on draws it smaller for the line, after the merge.
        if ((origin.symbols().contains(place.clip) && !tagged.count(place.clip)) ||
            origin.gave("gameMc", Origin::screenPart(place.screen, place.clip), "scale"))
          continue;
        // A fill that only sets its flag leaves the clip where it is, so the line shows from the start.
        const bool still = std::any_of(d.dropRules.begin(), d.dropRules.end(), [&](const DropRule& r) {
          return r.target == place.clip && r.outcome == DropRule::Outcome::FlagOnly;
        });
        out.lines.push_back({place.clip, "clueCode" + std::to_string(t.view), text, still});
      }
  }
  // A clue that hands over a board's help says on whose board, by the room
  // and the spot the player opens it from.
  for (const BoardModel& b : models.boards) {
    const std::string board = b.room ? "Room " + std::to_string(b.room) + "'s " + b.name : "the " + b.name;
    for (const CluePlace& place : b.places)
      if (leftToBuilder(origin, drawn, place))
        for (const Paper& paper : drawn.shown(place))
          if (paper.text == b.generic) out.texts[paper.at] = boardHelp(board);
  }
  return out;
}

void giveClues(const CluePapers& papers, J& own) {
  for (const auto& [at, text] : papers.own) own[at.pointer()] = text;
}

CluePapers decideCluePapers(const LevelData& d, const LevelScreens& model, const J& forms, const Names& names,
                            const Origin& origin) {
  return decideCluePapers(d, model, forms, readTables(d, model, forms), lockModels(d, names), names, origin);
}

}  // namespace level_art
