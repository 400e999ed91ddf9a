// What the builder's clue papers say: each named for its lock before it is drawn.
#include "level_art/clue_papers.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "level_art/clip_art.h"
#include "level_art/clue_places.h"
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

CluePapers decideCluePapers(const LevelData& d, const LevelScreens& model, const J& forms, const Tables& tables,
                            const LockModels& models, const Names& names, const Origin& origin) {
  CluePapers out;
  // Clips whose only value of the level's own is a label their tag takes
  // over (writeNames): the tag is drawn with it, the label left empty.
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
  const auto stillShares = stillFillShares(d);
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
        // A fill that only sets its flag leaves the clip where it is: its
        // things carry the code where they can, else the line shows from the start.
        if (stillShares.count(place.clip)) continue;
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

void writeGivenClues(const CluePapers& papers, J& doc) {
  for (const auto& [at, text] : papers.own) doc[at.pointer()] = text;
}

CluePapers decideCluePapers(const LevelData& d, const LevelScreens& model, const J& forms, const Names& names,
                            const Origin& origin) {
  return decideCluePapers(d, model, forms, readTables(d, model, forms), lockModels(d, names), names, origin);
}

}  // namespace level_art
