// The art a level's tables imply. The stage is split as the HUD expects it:
// the room (scenes, views, windows, boards) on the left above the inventory
// bar, the HUD in the strip on the right. Each label is one screen whose
// parts the layout places inside the room, clear of each other.
#include "level_art/level_art.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "level_art/copy_names.h"
#include "level_art/forms.h"
#include "level_art/layout.h"
#include "level_art/level_art_builder.h"
#include "level_art/room.h"
#include "level_art/window_words.h"

namespace level_art {

using namespace level_runtime;

namespace {
const art::SourceDoc kRoomArea = art::SourceDoc::array({0, kBand, kRoomW, kRoomH - kBand});
}  // namespace

Builder::Builder(const LevelData& d, LevelScreens model, const J& forms, Decided decided)
    : d_(d),
      forms_(forms.is_object() ? forms : J::object()),
      model_(std::move(model)),
      names_(std::move(decided.names)),
      locks_(std::move(decided.locks)),
      windows_(std::move(decided.windows)),
      papers_(std::move(decided.papers)),
      boards_(std::move(decided.boards)),
      rooms_(std::move(decided.rooms)),
      copies_(std::move(decided.copies)),
      cardsKept_(std::move(decided.cardsKept)),
      tables_(std::move(decided.tables)) {}

Builder::J Builder::build() {
  const std::vector<std::string>& labels = model_.labels;
  play_ = "game.." + labels[labels.size() - 2];
  drawn_ = drawnClips(d_, forms_, tables_, model_.clips);
  for (auto& [cls, c] : drawn_)
    for (const auto& [piece, share] : c.shares)
      if (const std::string said = papers_.say({cls, "", {piece}, "label", ""}, share); said != share) c.said[piece] = said;
  J game = J::object();
  game["labels"] = labels;
  game["size"] = {800, 480};
  game["parts"] = backdrops();
  game["parts"].update(hud());
  game["screens"] = J::object();
  screens_ = &game["screens"];
  for (const Screen& s : model_.screens) switch (s.kind) {
      case Screen::Kind::Room:
        roomScreen(s);
        break;
      case Screen::Kind::CloseUp:
        closeUpScreen(s);
        break;
      case Screen::Kind::Board:
        boardScreen(s);
        break;
      case Screen::Kind::Window:
        windowScreen(s);
        break;
      case Screen::Kind::Congratulation:
        for (const Thing& t : s.things)
          if (t.kind == Thing::Kind::CongUI) screen(s.label)[t.path] = {{"shape", "none"}, {"size", {2, 2}}, {"at", {0, 0}}};
        break;
    }

  symbols_["gamecontainer"] = {{"parts", {{"gameMc", {{"symbol", "gameMc"}, {"at", {0, 0}}}}}}};
  symbols_["gameMc"] = std::move(game);
  symbols_["slot"] = slotSymbol();
  // A hotspot's marker draws nothing until the scene hint shows its `mc`.
  symbols_["marker"] = {{"size", {14, 14}}, {"shape", "none"},
                        {"parts", {{"mc", {{"size", {14, 14}}, {"at", {0, 0}}, {"shape", "ellipse"}, {"fill", kFrame},
                                           {"line", "#7a4b12"}}}}}};
  roomSymbols();
  for (auto& [cls, c] : drawn_) {
    auto draw = [&, &name = cls](const DrawnClip& sized) {
      return clipSymbol(d_, forms_, name, sized, windowLooks_, names_, windows_, copies_);
    };
    // A close-up's cards sized for the scale its size gives it there.
    symbols_[cls] = cls.rfind("zm", 0) == 0 && !cardsKept_.count(cls) ? withCardsSized(c, draw, underCloseUp(cls))
                                                                       : draw(c);
    drawClueLines(papers_, cls, symbols_[cls]);
    drawUseLine(windows_, cls, symbols_[cls]);
    // The windows the level's art leaves alone, with all their words: their
    // screens are drawn already, which is all else the stage reads of them.
    if (windows_.whole.count(cls)) symbols_[cls] = wholeWindow(symbols_, windows_, cls);
  }

  J doc = {{"name", num("velmora", d_.number)}, {"frameRate", 24}, {"stage", {800, 480}},
           {"root", "gamecontainer"}, {"symbols", std::move(symbols_)}};
  return doc;
}

std::optional<double> Builder::underCloseUp(const std::string& cls) const {
  const J& screens = symbols_["gameMc"]["screens"];
  const auto shown = screens.find("zoom" + cls.substr(2, cls.find('_') - 2));
  if (shown == screens.end() || !shown->contains("parts")) return std::nullopt;
  std::optional<double> below;
  for (const char* b : {"lock1", "loadMc1"})
    if (auto part = (*shown)["parts"].find(b); part != (*shown)["parts"].end() && part->contains("size"))
      below = (*part)["size"][1].get<double>();
  return below;
}

Builder::J& Builder::screen(const std::string& label) {
  J& s = (*screens_)[label];
  if (!s.contains("area")) s["area"] = kRoomArea;
  return s["parts"];
}

Builder::J Builder::button(const char* caption, int w, int h, const char* fill) const {
  return {{"size", {w, h}}, {"label", caption}, {"shape", "rect"}, {"fill", fill}, {"button", true}};
}

Builder::J Builder::text(const std::string& t, J at, J size, int textSize, const char* colour, const char* align) {
  return {{"kind", "text"}, {"text", t}, {"at", std::move(at)}, {"size", std::move(size)}, {"textSize", textSize},
          {"color", colour}, {"align", align}};
}

// The hint button, one size on every frame. A view's hint picture (its
// frame 2) lies over the band's title, so the room under it stays free
// to play while it shows; a tap on it puts the button back.
void Builder::hint(const std::string& label, const std::string& shown) {
  J b = {{"frames", 2}, {"size", {60, 26}}, {"shape", "rect"}, {"fill", kButton}, {"button", true},
         {"captions", {"Hint", shown.empty() ? "Hint shown" : "Hide"}}, {"at", {496, 5}}};
  if (!shown.empty())
    b["parts"] = {{"hintPicture",
                   {{"on", 2}, {"at", {-488, -3}}, {"size", {480, 32}}, {"shape", "rect"}, {"fill", "#fff3c4"},
                    {"line", "#7a4b12"},
                    {"parts", {{"hintText", text(shown, {6, 2}, {468, 28}, 14, "#2a1c08", "centre")}}}}}};
  screen(label)["hint_btn"] = std::move(b);
}

void Builder::back(const std::string& label, const std::string& name) {
  screen(label)[name] = {{"size", {64, 26}}, {"shape", "rect"}, {"fill", kNav}, {"button", true},
                         {"label", name == "closeBtn" ? "Close" : "Back"}, {"at", {566, 5}}};
}

void Builder::bandTitle(const std::string& label, const std::string& t, int width) {
  screen(label)["screenTitle"] = text(t, {8, 7}, {width, 22}, 14, kLight);
}

// A clue's paper: what it reveals, or only that it is one.
Builder::J Builder::note(const std::string& reveals, const std::string& name) {
  J n = {{"size", {260, 100}}, {"shape", "rect"}, {"fill", "#f4ecd8"}, {"line", "#7a5a30"}};
  if (reveals.empty()) n["label"] = name + " with a clue";
  else n["label"] = name, n["captions"] = J::array({reveals});
  return n;
}

art::SourceDoc layOwnOver(const Decided& so, const art::SourceDoc& own, art::SourceDoc& doc) {
  art::SourceDoc drawn = doc;
  doc.merge_patch(own);
  keepOffGoneSpots(doc);
  writeNames(so.names, drawn, own, doc);
  writeTurns(so.locks, doc);
  writeGivenBoards(so.boards, own, doc);
  writeGivenClues(so.papers, doc);
  return drawn;
}

namespace {

// What the copies stage would change on `source` (the level as drawn with
// what `so` decided before the copies), its own art laid over, is drawn so at once.
CopyPlan copyPlanOn(art::SourceDoc source, const Decided& so, const Origin& origin) {
  CopyPlan plan;
  // The level's art as the merge lays it (its declarations of new parts
  // change nothing the copies read).
  art::SourceDoc own = {{"symbols", origin.symbols()}};
  dropCaptionedTags(so.names, source, own);
  layOwnOver(so, own, source);
  // Before the clue stage: in no level does it write what these steps read.
  // Where it would, a clip no longer emptied keeps its tag as drawn and is
  // left to the layout.
  const CopyNames n = copyNames(source, so.names.spots, so.rooms);
  for (const auto& e : n.emptied)
    if (e.why == CopyNames::Why::ThingsOverName) {
      plan.namedThrough.insert(e.clip);
      for (const auto& [thing, at] : e.at) plan.thingsAt[{e.clip, thing}] = at;
    }
  for (const auto& [cls, sym] : origin.symbols().items()) {
    if (cls.rfind("zm", 0) != 0 || !sym.is_object() || !sym.contains("parts") || !sym["parts"].is_object()) continue;
    for (const auto& [name, part] : sym["parts"].items())
      if (part.is_object() && (part.contains("at") || part.contains("for"))) plan.laidByLevel.insert(cls);
  }
  for (const auto& s : n.shown)
    if (s.why == CopyNames::Why::FillFrames && s.at.parts.size() == 1) plan.slotsOn[{s.at.symbol, s.at.parts[0]}] = s.on;
  for (const auto& dr : n.dropped)
    if (dr.why == CopyNames::Why::PastLastFrame && dr.at.parts.size() == 1)
      plan.pastLast[{dr.at.symbol, dr.at.parts[0]}].insert(dr.at.entry);
  for (const auto& t : n.said)
    if (t.why == CopyNames::Why::TakeAsTagged && t.at.parts.size() == 1)
      plan.takeAs[{t.at.symbol, t.at.parts[0]}][std::strtoul(t.at.entry.c_str(), nullptr, 10)] = t.text;
  // A copy the stage would still tag, over the level's own captions,
  // label or size or where the drawing gives its clip no tag (a staged
  // close-up), is set before the stage instead (writeGivenCopies).
  for (const auto& c : n.copies) {
    auto spot = so.names.spots.find(c.clip);
    plan.given.push_back({c.clip, c.scale, spot == so.names.spots.end() ? "" : spot->second});
  }
  return plan;
}

}  // namespace

Decided decide(const LevelData& d, const LevelScreens& screens, Tables tables, const art::SourceDoc& forms,
               const Origin& origin) {
  Decided out;
  out.tables = std::move(tables);
  out.names = decideNames(screens, out.tables, origin);
  out.model = lockModels(d, out.names, out.tables);
  out.locks = decideLockWords(out.model, screens, forms, origin);
  // What the windows' words need of the tables, read once for all of them.
  const WindowFacts facts = windowFacts(d, out.tables);
  out.windows = decideWindowCues(facts, screens, out.tables, out.names, out.model, origin);
  out.papers = decideCluePapers(d, screens, forms, out.tables, out.model, out.names, origin);
  out.boards = decideBoards(d, screens, origin);
  out.rooms = decideRoomCards(out.tables, screens, forms, origin);
  out.rooms.windows = decideWindowPlaces(screens, origin);
  // Before the copies, which are decided on the clips as they are drawn.
  const art::SourceDoc& own = origin.symbols();
  if (auto game = own.find("gameMc"); game != own.end() && game->contains("screens") && (*game)["screens"].is_object())
    for (const auto& [label, screen] : (*game)["screens"].items()) {
      if (!isCloseUpScreen(label) || !screen.contains("parts") || !screen["parts"].is_object()) continue;
      for (const auto& [name, part] : screen["parts"].items())
        if (part.is_object() && part.contains("at") && origin.added("gameMc", Origin::screenPart(label, name)))
          out.cardsKept.insert(closeUpClip(label));
    }
  // The copies are decided on the level drawn once, its whole windows with all their words.
  out.copies = copyPlanOn(levelArtSource(d, screens, forms, out), out, origin);
  return out;
}
Decided decide(const LevelData& d, const LevelScreens& screens, const art::SourceDoc& forms, const Origin& origin) {
  return decide(d, screens, readTables(d, screens, forms), forms, origin);
}

// The drawing alone: the package build lays the level's art over it and
// names, words and lays it out (layLevelSource).
art::SourceDoc levelArtSource(const LevelData& d, const LevelScreens& screens, const art::SourceDoc& forms,
                              const Decided& decided) {
  return Builder(d, screens, forms, decided).build();
}

}  // namespace level_art
