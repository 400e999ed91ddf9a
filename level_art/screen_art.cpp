// The rooms, close-ups and windows: each thing of the level's screens drawn
// by its kind, in the model's order.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "level_art/forms.h"
#include "level_art/level_art_builder.h"
#include "level_art/room.h"
#include "level_art/thing_parts.h"
#include "level_art/view_words.h"
#include "level_runtime/view_texts.h"

namespace level_art {

using namespace level_runtime;

namespace {

// Hotspots get smaller on a crowded scene, so every part still finds room.
std::pair<int, int> hotspotSize(const Screen& s) {
  const auto spots = std::count_if(s.things.begin(), s.things.end(),
                                   [](const ScreenThing& t) { return t.kind == ScreenThing::Kind::Spot; });
  // Two lines of at least 10 px need 40 px.
  return spots <= 6 ? std::pair{100, 48} : spots <= 10 ? std::pair{88, 44} : std::pair{84, 40};
}

// As wide as its cue needs at the smallest text: it says the item whole.
int spotWidth(const Tables& tables, int view, int least) {
  int wide = least;
  for (const std::string& cue : tables.spot(view).cues) wide = std::max(wide, textWidthAt(cue, 10) + 6);
  return wide;
}

}  // namespace

RoomCards decideRoomCards(const Tables& tables, const LevelScreens& screens, const art::SourceDoc& forms,
                          const Origin& origin) {
  RoomCards out;
  out.scale = form(forms, "copies", "scale", 0.4).get<double>();
  for (const Screen& s : screens.screens) {
    if (s.kind != Screen::Kind::Room) continue;
    const std::pair<int, int> hotspot = hotspotSize(s);
    std::set<std::string> drawn;  // the spots drawn before a copy comes
    for (const ScreenThing& t : s.things) {
      if (t.kind == ScreenThing::Kind::Spot) drawn.insert(t.path);
      const std::string spot = num("zoom", t.view);
      if (t.kind == ScreenThing::Kind::ItemInSpot && !origin.took("gameMc", Origin::screenPart(s.label, spot), "within"))
        out.holding.insert({s.label, spot});
      if (t.kind != ScreenThing::Kind::Copy || !t.view || !drawn.count(spot)) continue;
      out.copies[{s.label, t.path}] = t.clip;
      out.spots[{s.label, spot}] = {spotWidth(tables, t.view, hotspot.first), hotspot.second};
      if (!origin.took("gameMc", Origin::screenPart(s.label, t.path), "below")) out.hung[{s.label, t.path}] = spot;
    }
  }
  return out;
}

bool showsMoreThanHeld(const art::SourceDoc& parts) {
  const std::set<std::string>& band = bandParts();
  return parts.is_object() && std::any_of(parts.items().begin(), parts.items().end(), [&](const auto& p) {
           return p.key() != "heldItem" && !band.count(p.key()) && p.value().is_object() && drawsAnything(p.value());
         });
}

WindowPlaces decideWindowPlaces(const LevelScreens& screens, const Origin& origin) {
  WindowPlaces out;
  const art::SourceDoc& own = origin.symbols();
  for (const Screen& s : screens.screens) {
    if (s.kind != Screen::Kind::Window) continue;
    const art::SourceDoc* parts = nullptr;
    if (auto game = own.find("gameMc"); game != own.end() && game->contains("screens") &&
                                        (*game)["screens"].contains(s.label) &&
                                        (*game)["screens"][s.label].contains("parts"))
      parts = &(*game)["screens"][s.label]["parts"];
    for (const ScreenThing& t : s.things) {
      // A level's art that takes the picture away itself is left to do so.
      if (t.kind == ScreenThing::Kind::HeldItem && parts && showsMoreThanHeld(*parts) &&
          !origin.took("gameMc", Origin::screenPart(s.label, t.path)))
        out.heldShown.insert(s.label);
      if (t.kind != ScreenThing::Kind::CluePiece) continue;
      auto& paper = out.papers[s.label];
      paper.box = kPiecesPaper;
      paper.pieces.insert(t.path);
    }
  }
  return out;
}

void Builder::roomScreen(const Screen& s) {
  const std::string& label = s.label;
  J& parts = screen(label);
  std::set<std::string> items;
  for (const Thing& t : s.things)
    if (t.kind == Thing::Kind::ItemInSpot || t.kind == Thing::Kind::ItemOnFloor) items.insert(t.path);
  const std::pair<int, int> hotspot = hotspotSize(s);
  const double scale = form(forms_, "copies", "scale", 0.4).get<double>();
  int wide = hotspot.first;
  // Each room's button keeps its place in every room, in the order of the
  // rooms, so a tap where it was goes where it went; the room's own place
  // names the room.
  auto slot = [](int room) { return 8 + (room - 1) * 84; };
  auto named = [](int room) { return "Room " + std::to_string(room); };
  bool navigates = false;
  for (const Thing& t : s.things) switch (t.kind) {
      case Thing::Kind::HintButton:
        hint(label);
        break;
      case Thing::Kind::NavButton:
        parts[t.path] = {{"size", {76, 26}}, {"shape", "rect"}, {"fill", kNav}, {"button", true},
                         {"label", named(t.scene)}, {"at", {slot(t.scene), 5}}};
        navigates = true;
        break;
      case Thing::Kind::ItemInSpot:
        // The thing lies in its spot, under its frame: one card to tap.
        parts[t.path] = liesUnder(num("zoom", t.view));
        break;
      case Thing::Kind::Spot: {
        // A spot that takes items in turn has a frame for each, naming it.
        const std::vector<std::string> cues = tables_.spot(t.view).cues;
        wide = spotWidth(tables_, t.view, hotspot.first);
        // A lone line that only says the name again says nothing.
        const bool once = cues.size() == 1 && names_.sayOnce.count({label, t.path});
        J lines = once ? J::array({""}) : J(cues);
        // Done, it says what the close-up then offers, or nothing: the copy
        // under it shows what is left there.
        if (names_.goesWhenDone.count({label, t.path})) lines.push_back(tables_.spot(t.view).lineWhenDone);
        // A card's size is the room layout's, once its copy is final.
        J spot = J::object();
        if (!rooms_.spots.count({label, t.path})) spot["size"] = {wide, hotspot.second};
        spot.update(J{{"shape", "rect"}, {"fill", "#60ffffff"}, {"line", kFrame}, {"button", true},
                      {"label", tables_.spot(t.view).name}, {"captions", lines}, {"frames", lines.size()}});
        // On the wall: a spot never hangs over the floor's edge. One a thing
        // to take lies in goes where the room layout finds it room.
        if (!rooms_.holding.count({label, t.path})) spot["within"] = wallBox();
        parts[t.path] = std::move(spot);
        break;
      }
      case Thing::Kind::HintMarker:
        // It sits on its spot's top right corner, taking no room of its own:
        // a card's, where the room layout sizes it.
        parts[num("hzoom", t.view)] = {{"symbol", "marker"}, {"over", num("zoom", t.view)}};
        if (!rooms_.spots.count({label, num("zoom", t.view)}))
          parts[num("hzoom", t.view)]["at"] = {wide / 2 - 6, 6 - hotspot.second / 2};
        break;
      case Thing::Kind::Copy:
        // A copy is its spot's picture, hung under the spot's name and cue:
        // one card for one thing, drawn from a class the room layout makes
        // of the final clip. A copy with no spot here goes where the spots
        // leave room, on the wall or on the floor.
        if (!rooms_.copies.count({label, t.path})) {
          parts[t.path] = {{"symbol", t.clip}, {"scale", scale}};
          break;
        }
        // Below its spot or beside it, as the room layout finds room.
        parts[t.path] = rooms_.hung.count({label, t.path}) ? J::object() : J{{"below", num("zoom", t.view)}};
        break;
      case Thing::Kind::ItemOnFloor:
        // Taken in its close-up: on the floor it is only seen. Two rows of
        // them from the skirting down, while there are few enough.
        parts[t.path] = thing(tables_, t.item);
        if (items.size() <= 10) parts[t.path]["within"] = J::array({0, kRoomH - kFloor - 16, kRoomW, kFloor + 16});
        break;
      default:
        break;
    }
  if (navigates)
    parts["roomName"] = text(named(s.number), {slot(s.number), 5}, {76, 26}, 14, kLight, "centre");
}

// The things a close-up hands out, side by side in the middle of the room.
void Builder::layCloseUpItems(J& parts, const std::vector<const Thing*>& items) const {
  std::vector<std::pair<std::string, J>> cards;
  double total = 0, tallest = 0;
  for (const Thing* it : items) {
    cards.emplace_back(it->path, item(tables_, it->item));
    total += cards.back().second["size"][0].get<double>();
    tallest = std::max(tallest, cards.back().second["size"][1].get<double>());
  }
  if (cards.empty()) return;
  constexpr double gap = 16;
  const double room = kRoomW - 2 * gap * static_cast<double>(cards.size() + 1);
  const double scale = std::clamp(std::min(room / total, 0.6 * (kRoomH - kBand) / tallest), 1.0, 4.5);
  double x = (kRoomW - total * scale - gap * static_cast<double>(cards.size() - 1)) / 2;
  for (auto& [part, card] : cards) {
    const double w = card["size"][0].get<double>(), h = card["size"][1].get<double>();
    card["scale"] = scale;
    card["at"] = {std::round(x), std::round(kBand + (kRoomH - kBand - h * scale) / 2)};
    x += w * scale + gap;
    parts[part] = std::move(card);
  }
}

// An item drawn as its spot's card: the spot's frame and words lie over it.
Builder::J Builder::liesUnder(const std::string& spot) {
  return {{"size", {40, 20}}, {"shape", "rect"}, {"fill", "#f7d9a0"}, {"line", "#7a4b12"}, {"over", spot},
          {"pad", 0}};
}

void Builder::closeUpScreen(const Screen& s) {
  const std::string& label = s.label;
  const int n = s.number;
  J& parts = screen(label);
  // Under the close-up: its check button or its progress.
  J under = J::array({kRoomW / 2 - 40, kBand + 12});
  std::vector<const Thing*> pickUps;
  // A clue is written on what its spot is (a Painting, a Sign), not on "A note".
  const auto spot = names_.spots.find(num("zm", n) + "_mc");
  const std::string writtenOn = spot != names_.spots.end() ? spot->second : "";
  const bool clue = d_.views.count(n) && d_.views.at(n).form == ViewSpec::Form::Clue && !writtenOn.empty();
  for (const Thing& t : s.things) switch (t.kind) {
      case Thing::Kind::Back:
        back(label, t.path);
        if (auto lock = locks_.bands.find(n); lock != locks_.bands.end()) bandTitle(label, lock->second, 480);
        else if (auto who = papers_.closeUpBands.find(label); who != papers_.closeUpBands.end())
          bandTitle(label, tables_.spot(n).title + level_runtime::bands::kWhoseTail + who->second, 480);
        else bandTitle(label, clue ? writtenOn + ": remember what it says" : tables_.spot(n).title, 480);
        break;
      case Thing::Kind::HintButton:
        hint(label, tables_.spot(n).hint);
        break;
      case Thing::Kind::ViewClip:
        // The spot seen from near: its clip large, in the middle of the room.
        // Its place and size, and its check button's or progress's under
        // it, once the level's own art has said its size (fitScreenThing).
        parts[t.path] = {{"symbol", t.clip}};
        under = J();
        break;
      case Thing::Kind::CheckButton:
        parts[t.path] = {{"frames", 2}, {"size", {80, 40}}, {"shape", "rect"}, {"fill", "#79c27a"},
                         {"button", true}, {"captions", {"Check", "Opened"}}};
        if (!under.is_null()) parts[t.path]["at"] = under;
        break;
      case Thing::Kind::Progress: {
        // Two frames a press: the press shows, then the count.
        const int frames = t.minFrames, presses = frames / 2;
        const int all = frames + formInt(forms_, "sequence", "progressExtra", 0);
        J captions = J::array();
        for (int f = 1; f <= all; ++f)
          captions.push_back(std::to_string(std::min(f / 2, presses)) + " of " + std::to_string(presses) + " right");
        parts[t.path] = {{"frames", all}, {"shape", "rect"}, {"fill", "#3a4560"}, {"line", "#3a4560"},
                         {"size", {160, 28}}, {"captions", captions}};
        if (!under.is_null()) parts[t.path]["at"] = {kRoomW / 2 - 80, under[1]};
        break;
      }
      case Thing::Kind::PickUp:
        pickUps.push_back(&t);
        break;
      case Thing::Kind::ClueNote:
        parts[t.path] = note(papers_.say({"gameMc", label, {t.path}, "captions", "0"},
                                         tables_.clue(d_.views.at(n).stateVar)),
                             clue ? writtenOn : "A note");
        break;
      default:
        // A clip's dials, buttons, fills and items are its symbol's.
        break;
    }
  layCloseUpItems(parts, pickUps);
}

void Builder::windowScreen(const Screen& s) {
  const std::string& label = s.label;
  const int k = s.number;
  const std::string& held = s.about;
  J& parts = screen(label);
  // The pieces lie together on a paper, as a window clip would hold them;
  // where the layout centres what the window holds, it places them there.
  const auto laid = rooms_.windows.papers.find(label);
  const std::array<int, 4> paper = laid != rooms_.windows.papers.end() ? laid->second.box : kPiecesPaper;
  std::vector<std::string> shares;
  size_t piece = 0;
  for (const Thing& t : s.things) switch (t.kind) {
      case Thing::Kind::Close:
        back(label, t.path);
        if (auto band = papers_.bands.find(label); band != papers_.bands.end()) bandTitle(label, band->second, 540);
        else bandTitle(label, held.empty() ? "A closer look at what you hold" : "A closer look: " + held, 540);
        break;
      case Thing::Kind::WindowClip: {
        // What it reveals, on its last frame's caption where it is drawn there.
        const auto clip = drawn_.find(t.clip);
        const std::string last = clip == drawn_.end() ? "" : std::to_string(clipFrames(forms_, clip->second) - 1);
        windowLooks_[t.clip] = {held, papers_.say({t.clip, "", {}, "captions", last}, tables_.clue(d_.windowFlag(k)))};
        parts[t.path] = {{"symbol", t.clip}};
        break;
      }
      case Thing::Kind::CluePiece: {
        if (piece == 0) {
          shares = pieceLabels(tables_.shares.at(k));
          J& sheet = parts["piecesPaper"] = {{"shape", "rect"}, {"size", {paper[2], paper[3]}}};
          if (laid == rooms_.windows.papers.end()) sheet["at"] = {paper[0], paper[1]};
          sheet.update(J{{"overlay", true}, {"fill", "#f4ecd8"}, {"line", "#7a5a30"}});
        }
        const std::string& share = shares[piece];
        parts[t.path + "Slot"] = piecePlace(t.path, J());
        parts[t.path] = {{"size", {std::max(textBoxWidth(share), 40), 34}}, {"shape", "rect"},
                         {"fill", "#f7d9a0"}, {"line", "#7a4b12"},
                         {"label", papers_.say({"gameMc", label, {t.path}, "label", ""}, share)}};
        if (laid == rooms_.windows.papers.end()) parts[t.path]["within"] = piecesBox(paper);
        ++piece;
        break;
      }
      case Thing::Kind::ClueNote:
        parts[t.path] = note(papers_.say({"gameMc", label, {t.path}, "captions", "0"},
                                         tables_.clue(d_.windowFlag(k))),
                             held.empty() ? "A note" : held);
        break;
      case Thing::Kind::HeldItem:
        // Nothing to do here but look: the item, large, unless the level's
        // art shows it already.
        if (rooms_.windows.heldShown.count(label)) break;
        parts[t.path] = {{"size", {240, 120}}, {"shape", "ellipse"}, {"fill", "#f7d9a0"}, {"line", "#7a4b12"},
                         {"label", held}};
        break;
      default:
        break;
    }
}

}  // namespace level_art
