#include "level_art/package.h"

#include "level_art/board_art.h"
#include "level_art/clue_texts.h"
#include "level_art/copy_plan.h"
#include "level_art/layout.h"
#include "level_art/level_art.h"
#include "level_art/names.h"
#include "level_art/origin.h"
#include "level_art/place_marks.h"
#include "level_art/window_cues.h"
#include "level_art/window_words.h"
#include "level_runtime/level_screens.h"
#include "levels/registry.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace level_art {

using namespace level_runtime;

namespace {

using J = art::SourceDoc;

// Every level's package has the fifth scene's label, after its last scene,
// though no view of most levels leads there: an empty room.
void addFifthScene(art::SourceDoc& source) {
  art::SourceDoc& game = source["symbols"]["gameMc"];
  art::SourceDoc& labels = game["labels"];
  if (!labels.is_array()) return;
  auto lastScene = labels.end();
  for (auto it = labels.begin(); it != labels.end(); ++it) {
    if (!it->is_string()) continue;
    const std::string l = it->get<std::string>();
    if (l == "main5") return;
    if (l.rfind("main", 0) == 0) lastScene = it;
  }
  if (lastScene == labels.end()) return;
  const std::string after = "backScene" + lastScene->get<std::string>().substr(4);
  labels.insert(lastScene + 1, "main5");
  // Its room under everything else, beside the other scenes' rooms.
  art::SourceDoc parts = art::SourceDoc::object();
  for (auto& [name, part] : game["parts"].items()) {
    parts[name] = part;
    if (name == after)
      parts["backScene5"] = {{"symbol", "sceneRoom"}, {"on", "main5"}, {"at", {0, 0}}, {"overlay", true}};
  }
  game["parts"] = std::move(parts);
}

// The clue words the windows finished on their own hold already.
void takeOutFinished(const std::map<std::string, art::SourceDoc>& finished, ClueWords& clues) {
  auto on = [&](const std::string& clip) { return finished.count(clip) > 0; };
  clues.takeOut([&](const ClueWords::Said& s) { return on(s.at.symbol); });
  auto& dropped = clues.dropped;
  dropped.erase(std::remove_if(dropped.begin(), dropped.end(), [&](const auto& d) { return on(d.at.symbol); }),
                dropped.end());
  auto& lines = clues.lines;
  lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const auto& l) { return on(l.clip); }), lines.end());
}

// A clue note on a window's screen (`laid`, the windows as laidWindows
// gives them) goes in with its window, whole and laid out: taken out of
// the words written after the merge, and out of the window as it was
// before the layout, so the layout's change is the note itself.
void takeOutNotes(J& laid, ClueWords& clues) {
  J& screens = laid["gameMc"]["screens"];
  auto& notes = clues.notes;
  for (auto n = notes.begin(); n != notes.end();) {
    auto screen = screens.find(n->screen);
    if (screen == screens.end() || !screen->contains("parts") || !(*screen)["parts"].is_object()) {
      ++n;
      continue;
    }
    (*screen)["parts"].erase(n->key);
    n = notes.erase(n);
  }
}

// The rooms and the close-ups as laid out before the merge, each on what
// laidScreens gave of them (the rooms with what the close-ups' layout then
// wrote on them), and the whole game as the place marks left it: what the
// stages after leave as it is.
struct LaidOut {
  J rooms, closeUps, marked;
};

// Where the windows' words or a layout, run again on the finished game,
// would still change it ("in3_mc/parts/obj8/at changes a window laid out"):
// each is decided and written before, so nothing.
std::vector<std::string> unlikeLaidOut(const J& source, const Names& names, const Origin& origin,
                                       const WindowCues& windows, const RoomCards& rooms, const LaidOut& laid) {
  auto found = source.find("symbols");
  if (found == source.end() || !found->is_object()) return {};
  const J& symbols = *found;
  std::vector<std::string> unlike;
  J worded = symbols;
  writeWindowWords(windowWords(symbols, windows, origin, windows.tapped, names.spots), worded);
  for (const std::string& at : unlikeScreens(symbols, worded, anyScreen)) unlike.push_back(at + " changes a window's words");
  if (!unlike.empty()) return unlike;
  for (const std::string& at : unlikeLaid(symbols, names.spots, origin, rooms.windows))
    unlike.push_back(at + " changes a window laid out");
  if (!unlike.empty()) return unlike;
  for (const std::string& at : unlikeRooms(symbols, laid.rooms)) unlike.push_back(at + " changes a room laid out");
  if (!unlike.empty()) return unlike;
  for (const std::string& at : unlikeCloseUps(symbols, laid.closeUps))
    unlike.push_back(at + " changes a close-up laid out");
  return unlike;
}

// The game, in `out.source`: the derived art drawn with what is decided,
// the level's art `own` checked against it and laid over it once, then
// the stages in order, each reading the game and writing what it decides
// into it, reading the level's art only for what it gives: the names,
// turns, boards' places, clue texts and window words on the level's own
// values; the clue words; the copies the level words; two pieces stacked;
// each window finished on its own (finishedClips); a lone clip centred;
// each window laid out, then each room, then each close-up, each on its
// screens as laidScreens gives them, its changes written back (giveLaid);
// the place marks; the clue words last. `laid` keeps the screens as laid
// out and marked, for the checks after. False where the level's art names
// what the derived art lacks (in `out.errors`).
bool layOver(const LevelData& d, const LevelScreens& screens, const Tables& tables, const art::SourceDoc& forms,
             Decided& decided, Origin& origin, std::optional<art::SourceDoc> own, RoomCards& rooms, LaidOut& laid,
             LevelPackage& out) {
  const Names& names = decided.names;
  out.source = levelArtSource(d, screens, forms, decided);
  addFifthScene(out.source);
  // The level's art checked against the drawing, its declarations of new
  // parts taken out; a tag it takes from a clip its captions name goes
  // with the builder's, unchecked.
  std::vector<std::string> unknown;
  dropCaptionedTags(names, out.source, *own);
  origin.check(*own, out.source, unknown);
  for (const std::string& e : unknown) out.errors.push_back(std::string(kLevelSourceFile) + ": " + e);
  if (!unknown.empty()) return false;
  // From here on the level's art and the drawing are one document: the
  // steps below read it and write what they decide into it; the level's
  // art is only read, for what it gives.
  J& doc = out.source;
  const J drawn = layOwnOver(decided, *own, doc);
  writeWindowCues(decided.windows, drawn, doc);
  J& symbols = doc["symbols"];
  // The clues are read on it; what they say on the level's own values is
  // set now, and the rest written last.
  ClueWords clues = clueWords(doc, decided.model, decided.papers, decided.windows.outcomes);
  writeGivenClueWords(clues, *own, doc);
  writeGivenCopies(decided.copies, clues, *own, doc);
  // Where the layout's places follow from the level's art alone, they are
  // set there, but not on clips a later stage grows by a row.
  std::set<std::string> grown;
  for (const ClueWords::Line& l : clues.lines) grown.insert(l.clip);
  for (const auto& [clip, row] : decided.windows.rows) grown.insert(clip);
  for (const auto& [clip, line] : decided.windows.useLines) grown.insert(clip);
  for (const auto& [clip, words] : decided.windows.screenWords) grown.insert(clip);
  stackGivenPieces(*own, doc, grown);
  // Each window finished on its own, what the clue words write on it and all.
  decided.windows.finishedClips = finishedWindows(laidWindows(symbols, clues), decided.windows, origin);
  for (const auto& [clip, done] : decided.windows.finishedClips) grown.insert(clip);
  takeOutFinished(decided.windows.finishedClips, clues);
  rooms = decided.rooms;
  centreLoneClips(*own, doc, rooms.windows, grown);
  own.reset();
  // A window finished is as it was finished, with what the level's art gives it.
  for (const auto& [clip, done] : decided.windows.finishedClips) symbols[clip] = done;
  // Each window laid out where it is finished, with what it draws.
  J windows = laidWindows(symbols, clues);
  const WindowWords words = windowWords(windows, decided.windows, origin, decided.windows.tapped, names.spots);
  writeWindowWords(words, windows);
  J before = windows;
  takeOutNotes(before, clues);
  layOutWindows(windows, names.spots, origin, rooms.windows);
  giveLaid(before, windows, symbols);
  // Then the rooms, with the game's own parts, the other screens' placed
  // parts (placing the game takes its corners from them) and what they all draw.
  std::set<std::string> copied;
  for (const auto& [at, clip] : rooms.copies) copied.insert(clip);
  laid.rooms = laidScreens(symbols, clues, isRoomScreen, true, copied, &words);
  const J roomsBefore = laid.rooms;
  layOutRooms(laid.rooms, lyingIn(screens), rooms);
  giveLaid(roomsBefore, laid.rooms, symbols);
  // Then the close-ups: the rooms' copies are drawn from the clips before
  // a clip centres its things for its own screen.
  laid.closeUps = laidScreens(symbols, clues, isCloseUpScreen, false, {}, &words);
  const J closeUpsBefore = laid.closeUps;
  layOutCloseUps(laid.closeUps, names.spots, origin);
  giveLaid(closeUpsBefore, laid.closeUps, symbols);
  layOn(closeUpsBefore, laid.closeUps, laid.rooms);
  // The place marks read where every layout put each thing, and mark
  // cards, clips and spots all over the game, with the clue words and the
  // windows' words written.
  laid.marked = doc;
  writeClueWords(clues, laid.marked);
  J& all = laid.marked["symbols"];
  writeWindowWords(windowWords(all, decided.windows, origin, decided.windows.tapped, names.spots), all);
  const J unmarked = all;
  drawPlaceMarks(laid.marked, d, tables);
  giveLaid(unmarked, all, symbols);
  for (J* on : {&laid.rooms, &laid.closeUps}) layOn(unmarked, all, *on);
  writeClueWords(clues, doc);
  return true;
}

}  // namespace

LevelPackage layLevelSource(const LevelData& d, art::SourceDoc own) {
  LevelPackage out;
  // "forms" tunes the derived art, "contract" names what the level's own
  // handlers drive beyond the forms; the rest lies over the derived source.
  const art::SourceDoc forms = own.value("forms", art::SourceDoc::object());
  // The screens are read once: the contract and the derived art both follow them.
  const LevelScreens screens = levelScreens(d);
  const Tables tables = readTables(d, screens, forms);
  out.contract = screensContract(screens);
  if (auto extra = own.find("contract"); extra != own.end()) {
    std::string why;
    auto c = art::parseContract(extra->dump(), &why);
    if (!c) {
      out.errors.push_back(std::string(kLevelSourceFile) + ": contract: " + why);
      return out;
    }
    out.contract.extend(*c);
  }
  own.erase("forms");
  own.erase("contract");

  // What the level's art gives is known before anything is drawn, and so
  // each thing's one name, what each lock view, window and clue paper
  // says and where each board ends; the derived art is drawn with them.
  const Origin origin = Origin::read(own);
  Decided decided = decide(d, screens, tables, forms, origin);
  Origin seen = origin;
  RoomCards rooms;
  LaidOut laid;
  if (!layOver(d, screens, tables, forms, decided, seen, std::move(own), rooms, laid, out)) return out;
  // The copies are drawn finished: the stage after the merge finds nothing to write.
  const std::vector<std::string> unlike = unlikeDrawn(out.source, decided.names.spots, rooms, decided.copies);
  for (const std::string& at : unlike) out.errors.push_back("the builder: " + at + " changes a copy drawn finished");
  if (!unlike.empty()) return out;
  // The windows, rooms and close-ups are laid out before the merge: the layout after it finds nothing to write.
  const std::vector<std::string> unlaid =
      unlikeLaidOut(out.source, decided.names, seen, decided.windows, rooms, laid);
  for (const std::string& at : unlaid) out.errors.push_back("the builder: " + at);
  if (!unlaid.empty()) return out;
  // And the place marks drawn before it: the game is as they left it.
  const std::vector<std::string> unmarked = unlikeScreens(out.source["symbols"], laid.marked["symbols"], anyScreen);
  for (const std::string& at : unmarked) out.errors.push_back("the builder: " + at + " changes a place mark drawn");
  return out;
}

LevelPackage buildLevelPackage(int n, const std::filesystem::path& dir) {
  LevelPackage out;
  auto level = levels::makeLevel(n);
  if (!level) {
    out.errors.push_back("there is no level " + std::to_string(n) + " (levels/level" + (n < 10 ? "0" : "") +
                         std::to_string(n) + "/)");
    return out;
  }
  auto own = art::readSourceDoc(dir / kLevelSourceFile, out.errors);
  art::SourceFiles files;
  if (!own || !art::readSourceFiles(dir, {std::string(kLevelSourceFile)}, files, out.errors)) return out;
  out = layLevelSource(level->data, std::move(*own));
  if (!out.errors.empty()) return out;
  art::BuildOutput built = art::compileSourceDoc(out.source, files);
  out.contents = std::move(built.contents);
  out.errors.insert(out.errors.end(), built.errors.begin(), built.errors.end());
  out.warnings = std::move(built.warnings);
  return out;
}

}  // namespace level_art
