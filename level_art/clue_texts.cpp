// Clues named for their locks, and codes drawn where their flags are set.
#include "level_art/clue_steps.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "level_art/forms.h"
#include "level_art/clip_art.h"
#include "level_art/lock_model.h"
#include "level_art/view_words.h"
#include "level_runtime/view_texts.h"

namespace level_art {

using namespace level_runtime;

using J = art::SourceDoc;
using Form = ViewSpec::Form;

namespace {

// A lock a clue readies and what its marks show in the document, read once
// for the whole stage.
struct Clued {
  const LockModel& lock;
  std::map<std::string, int> faces;
};

// A note whose own line gives the dials its named line gives says them once:
// the named line stays under the note's title, unless the note's own line
// gives dials the named one does not, which then goes.
void sayOnce(const J& source, const LockModels& locks, const std::vector<Clued>& clued, ClueWords& words) {
  const J& screens = source["symbols"]["gameMc"]["screens"];
  for (const auto& [lock, symbols] : clued) {
    const ClueTarget& t = lock.target;
    for (size_t k = 0; k < t.shares.size(); ++k)
      for (const CluePlace& place : lock.places[k]) {
        const ClueTarget::Share& share = t.shares[k];
        if (!screens.contains(place.screen) || !screens[place.screen].contains("parts") ||
            !screens[place.screen]["parts"].is_object())
          continue;
        for (const auto& [name, note] : screens[place.screen]["parts"].items()) {
          const TextAt at{"gameMc", place.screen, {name}, "label", ""};
          TextAt lineAt{"gameMc", place.screen, {name}, "captions", ""};
          if (!note.is_object() || !note.contains("label") || !note["label"].is_string() || !note.contains("captions") ||
              words.captionsDropped(lineAt) || !note["captions"].is_array() || note["captions"].size() != 1 ||
              !note["captions"][0].is_string() || note.value("frames", 1) != 1)
            continue;
          const std::string own = words.now(at, note["label"].get<std::string>());
          lineAt.entry = "0";
          const std::string line = words.now(lineAt, note["captions"][0].get<std::string>());
          const auto read = readClues({{at, own, {}}, {lineAt, line, {}}}, {t, symbols});
          const ClueRead &byOwn = read[0], &byLine = read[1];
          if (!byOwn.holds[k] || !byLine.holds[k]) continue;
          bool more = false;
          for (size_t i = 0; i < byOwn.gives.size(); ++i) more = more || (byOwn.gives[i] && !byLine.gives[i]);
          if (more) {
            lineAt.entry.clear();
            words.dropped.push_back({lineAt, t.view, share.flag});
            continue;
          }
          // The title a window's paper has: what it looks at, each name once;
          // a close-up's, what its spot is (a Painting, a Sign).
          std::vector<std::string> held;
          if (auto h = locks.held.find(place.screen); h != locks.held.end())
            for (const std::string& n : h->second)
              if (std::find(held.begin(), held.end(), n) == held.end()) held.push_back(n);
          std::string title;
          for (const auto& h : held) title += (title.empty() ? "" : " and ") + h;
          if (title.empty() && place.screen.rfind("zoom", 0) == 0) title = locks.spot(std::atoi(place.screen.c_str() + 4));
          words.say({at, title.empty() ? "A note" : title, ClueWords::Why::SaidOnce, t.view, share.flag});
        }
      }
  }
}

// A level's own writing laid over a derived note's title ("4 6 9 . . .")
// spells dials the paper's line gives already: the paper keeps its title,
// so the code is told once.
void keepNoteTitles(const J& source, const LockModels& locks, const std::vector<Clued>& clued, ClueWords& words) {
  if (!source.contains("symbols") || !source["symbols"].contains("gameMc")) return;
  const J& screens = source["symbols"]["gameMc"]["screens"];
  if (!screens.is_object()) return;
  for (const auto& [label, screen] : screens.items()) {
    const bool window = label.rfind("iner", 0) == 0;
    if ((!window && label.rfind("zoom", 0) != 0) || !screen.contains("parts") || !screen["parts"].is_object()) continue;
    for (const auto& [name, part] : screen["parts"].items()) {
      if (!part.is_object() || !part.contains("label") || !part["label"].is_string() || !part.contains("captions") ||
          !part["captions"].is_array())
        continue;
      // The title first, then each caption.
      std::vector<Shown> texts = {{{}, part["label"].get<std::string>(), {}}};
      for (const J& c : part["captions"])
        if (c.is_string()) texts.push_back({{}, c.get<std::string>(), {}});
      bool twice = false;
      int lock = 0;
      for (const auto& [model, faces] : clued) {
        const auto read = readClues(texts, {model.target, faces});
        // Two dials or presses both tell is the same code told twice.
        for (size_t c = 1; c < read.size(); ++c) {
          size_t both = 0;
          for (size_t i = 0; i < read[0].gives.size(); ++i) both += read[0].gives[i] && read[c].gives[i];
          if (both >= 2 && !twice) lock = model.target.view;
          twice = twice || both >= 2;
        }
      }
      if (!twice) continue;
      // What the paper lies on: the thing a window looks at, a close-up's spot.
      std::string held;
      if (window) {
        if (auto h = locks.held.find(label); h != locks.held.end())
          for (const std::string& n : h->second) held += (held.empty() ? "" : " and ") + n;
      } else {
        held = locks.spot(std::atoi(label.c_str() + 4));
      }
      words.say({TextAt{"gameMc", label, {name}, "label", ""}, held.empty() ? "A note" : held,
                 ClueWords::Why::NoteTitle, lock, ""});
    }
  }
}

}  // namespace

// Every clue already there is named, each for one lock only, and the code
// is drawn where its flag is set and nothing shows it.
void nameCluesForLocks(const J& source, const LockModels& locks, const CluePapers& papers, ClueWords& words) {
  using Why = ClueWords::Why;
  std::vector<Clued> clued;
  for (const LockModel* lock : locks.clued()) clued.push_back({*lock, targetSymbols(source, lock->target)});
  // Each place is walked once; every pass after sees it through the words
  // decided so far, which the stage adds to and never writes.
  std::map<std::pair<std::string, std::string>, PlaceShown> walked;
  auto shown = [&](const CluePlace& place) -> const PlaceShown& {
    auto [it, fresh] = walked.try_emplace({place.screen, place.clip});
    if (fresh) it->second = placeShown(source, place);
    return it->second;
  };
  keepNoteTitles(source, locks, clued, words);
  std::set<TextAt> done;
  struct Header {
    std::string who;
    int lock;
    std::string flag;
  };
  std::map<std::string, Header> headers;  // screen -> the lock its small pieces are for
  // The texts named on each screen for each lock: where the band names the
  // lock, its pieces need not say it again.
  std::map<std::pair<std::string, std::string>, std::vector<ClueWords::Said>> namedOn;
  std::set<std::pair<std::string, std::string>> banded;
  for (const auto& [lock, symbols] : clued) {
    const ClueTarget& t = lock.target;
    const std::string& name = lock.name;
    const int room = lock.room;
    for (size_t k = 0; k < t.shares.size(); ++k)
      for (const CluePlace& place : lock.places[k]) {
        const ClueTarget::Share& share = t.shares[k];
        // A note in another room, or on a thing carried about, says where its lock is.
        const int where = place.scene == room && !lock.alike ? 0 : room;
        bool header = false;
        for (const ClueRead& r : readPlace(shown(place), words, {t, symbols, name, where})) {
          if (done.count(r.at) || !r.clue) continue;
          done.insert(r.at);
          auto& named_ = namedOn[{place.screen, name}];
          if (r.named.empty()) continue;
          // A piece too small for the name leaves it to the window's band.
          if (r.room) named_.push_back({r.at, r.named, r.roomed ? Why::Roomed : Why::Named, t.view, share.flag});
          else header = true;
        }
        if (header) {
          headers[place.screen] = {name + (where ? " in Room " + std::to_string(where) : ""), t.view, share.flag};
          banded.insert({place.screen, name});
        }
      }
  }
  for (auto& [key, said] : namedOn)
    if (!banded.count(key))
      for (auto& s : said) words.say(std::move(s));
  const J* screens = nullptr;
  if (source.contains("symbols") && source["symbols"].contains("gameMc") && source["symbols"]["gameMc"].contains("screens"))
    screens = &source["symbols"]["gameMc"]["screens"];
  for (const auto& [screen, h] : headers) {
    if (!screens || !screens->contains(screen) || papers.bands.count(screen) || papers.closeUpBands.count(screen)) continue;
    const J& parts = (*screens)[screen].value("parts", J());
    if (!parts.is_object() || !parts.contains("screenTitle") || !parts["screenTitle"].contains("text")) continue;
    const TextAt band{"gameMc", screen, {"screenTitle"}, "text", ""};
    words.say({band, words.now(band, parts["screenTitle"]["text"].get<std::string>()) + level_runtime::bands::kWhoseTail + h.who, Why::Band,
               h.lock, h.flag});
  }
  if (screens) sayOnce(source, locks, clued, words);
  for (const auto& [lock, symbols] : clued) {
    const ClueTarget& t = lock.target;
    const std::string& name = lock.name;
    const int room = lock.room;
    // A share another of its places shows already needs no second showing.
    std::vector<std::string> told;
    for (const auto& places : lock.places)
      for (const CluePlace& place : places)
        for (const Shown& s : shownNow(shown(place), words)) told.push_back(s.text);
    for (size_t k = 0; k < t.shares.size(); ++k)
      for (const CluePlace& place : lock.places[k]) {
        const ClueTarget::Share& share = t.shares[k];
        if (textsHold(told, t.code, share.from, share.to, symbols)) break;
        const std::string text = shareNamed({t, symbols, name, place.scene == room ? 0 : room}, share.from, share.to);
        const J& syms = source["symbols"];
        if (!place.clip.empty() && syms.contains(place.clip) && syms[place.clip].is_object()) {
          told.push_back(text);
          // On the clip's last frame, under what it holds, in a row of its own.
          const J& clip = syms[place.clip];
          // A clip that says what it reveals in its last caption says it all there.
          TextAt at{place.clip, "", {}, "captions", ""};
          if (clip.contains("captions") && !words.captionsDropped(at) && clip["captions"].is_array() &&
              !clip["captions"].empty() && clip["captions"].size() == static_cast<size_t>(clip.value("frames", 1))) {
            at.entry = std::to_string(clip["captions"].size() - 1);
            words.say({at, text, Why::CodeShown, t.view, share.flag});
            continue;
          }
          // One whose own writing fills it says the code there instead.
          at.key = "label";
          if (clip.contains("label") && clip["label"].is_string() &&
              !words.now(at, clip["label"].get<std::string>()).empty()) {
            words.say({at, text, Why::CodeShown, t.view, share.flag});
            continue;
          }
          // The close-up that places the clip draws it a little smaller.
          std::string shrinks;
          if (screens && screens->contains(place.screen)) {
            const J& parts = (*screens)[place.screen].value("parts", J());
            if (parts.is_object() && parts.contains(place.clip)) shrinks = place.screen;
          }
          words.lines.push_back(
              {place.clip, "clueCode" + std::to_string(t.view), text, shrinks, Why::CodeShown, t.view, share.flag});
        } else if (syms.contains("gameMc")) {
          words.notes.push_back({place.screen, "clueNote" + std::to_string(t.view), text, t.view, share.flag});
        }
      }
  }
  // A clue that hands over a board's help says what it lets the player do
  // and on whose board, by the room and the spot the player opens it from,
  // wherever the clue lies.
  for (const BoardModel& b : locks.boards) {
    const std::string board = b.room ? "Room " + std::to_string(b.room) + "'s " + b.name : "the " + b.name;
    for (const CluePlace& place : b.places)
      for (const Shown& s : shownNow(shown(place), words))
        if (s.text == b.generic) words.say({s.at, boardHelp(board), Why::BoardHelp, b.view, b.gate});
  }
}

ClueWords clueWords(const J& source, const LockModels& locks, const CluePapers& papers,
                    const std::map<std::string, std::string>& outcomes) {
  ClueWords words;
  words.outcomes = outcomes;
  nameCluesForLocks(source, locks, papers, words);
  useDone(source, locks, words);
  return words;
}

ClueWords clueWords(const J& source, const LevelData& d, const CluePapers& papers) {
  // Read from the document: the tables and the items a clip's art holds,
  // which no step here changes.
  return clueWords(source, lockModels(source, d), papers, outcomes(source, d));
}

}  // namespace level_art
