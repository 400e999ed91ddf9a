/*
 * Settles what each room spot and view clip is called, then carries those names into the finished
 * art. decideNames weighs the level's own values against the derived ones and fills a Names
 * record, which the other functions only read. dropCaptionedTags edits the level's art before it
 * is laid over, and writeNames sets the merged document afterwards; both ask captionsSayIt, so
 * they agree on which clips go without a tag.
 */
#include "level_art/names.h"

#include "level_art/name_passes.h"
#include "level_art/view_words.h"
#include "level_runtime/part_names.h"

namespace level_art {

using namespace level_runtime;
using J = art::SourceDoc;

namespace {

// Gives null for a non-object as well as for an absent key, so lookups can be chained. A key whose
// value is JSON null still gives a pointer, which is how a tag the level takes away is told from
// one it doesn't mention.
const J* member(const J& j, const std::string& key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

}  // namespace

// Labels are kept by room and spot, so the view's room is looked up first. A view with no room, or
// with no label decided there, falls back to the tables' name.
std::string spotLabel(const Names& names, const LevelData& d, const Tables& tables, int view) {
  auto scene = d.backScene.find(num("zoom", view));
  if (scene != d.backScene.end())
    if (auto l = names.labels.find({scene->second, num("zoom", view)}); l != names.labels.end()) return l->second;
  return tables.spot(view).name;
}
std::string spotLabel(const Names& names, const LevelData& d, int view) {
  return spotLabel(names, d, readTables(d, {}), view);
}

Names decideNames(const LevelData& d, const LevelScreens& model, const Origin& origin) {
  return decideNames(model, readTables(d, model), origin);
}

Names decideNames(const LevelScreens& model, const Tables& tables, const Origin& origin) {
  Names names;
  // One spot: its label and lines as the level's art leaves them over the derived ones.
  auto spot = [&](const std::string& room, const std::string& part, const J& derived) {
    const std::string at = Origin::screenPart(room, part);
    // A spot taken away whole is tested by itself, because took() on a key below a null finds
    // nothing and the derived label would come back.
    if (origin.took("gameMc", at)) return;
    auto final = [&](const char* key) -> const J* {
      // The level's value wins, a null from the level leaves nothing, and only a key it doesn't
      // mention falls through to the derived one.
      if (const J* own = origin.given("gameMc", at, key)) return own;
      return origin.took("gameMc", at, key) ? nullptr : member(derived, key);
    };
    const J* label = final("label");
    if (!label || !label->is_string() || label->get<std::string>().empty()) return;
    const std::string name = label->get<std::string>();
    // "zoom7" becomes "zm7_mc". Plain assignment lets a later room replace an earlier one's name,
    // while `labels` keeps both.
    names.spots["zm" + part.substr(4) + "_mc"] = name;
    names.labels[{room, part}] = name;
    const J* caps = final("captions");
    // Only a single caption can be a mere repeat; with two or more lines the spot keeps them all.
    if (caps && caps->is_array() && caps->size() == 1 && (*caps)[0].is_string() &&
        repeats(name, (*caps)[0].get<std::string>()) && !namesItsItems((*caps)[0].get<std::string>()))
      names.sayOnce.insert({room, part});
  };
  // The level's own spots on a room, after the derived ones.
  auto ownSpots = [&](const std::string& room, const std::set<std::string>& derived) {
    // These spots have no derived values, so they are passed a null one and get a name only from
    // the label the level itself gives.
    const J* parts = origin.given("gameMc", "screens/" + room, "parts");
    if (!parts || !parts->is_object()) return;
    for (const auto& [part, v] : parts->items())
      if (part.rfind("zoom", 0) == 0 && !derived.count(part)) spot(room, part, J());
  };
  std::set<std::string> rooms;
  for (const Screen& s : model.screens) {
    if (s.kind != Screen::Kind::Room || s.label.rfind("main", 0) != 0) continue;
    rooms.insert(s.label);
    std::set<std::string> drawn;
    for (const ScreenThing& t : s.things) {
      if (t.kind != ScreenThing::Kind::Spot || t.path.rfind("zoom", 0) != 0) continue;
      drawn.insert(t.path);
      spot(s.label, t.path, {{"label", tables.spot(t.view).name}, {"captions", tables.spot(t.view).cues}});
      const std::string at = Origin::screenPart(s.label, t.path);
      // Giving or taking the captions, giving frames, or taking the whole spot makes its lines the
      // level's own, and they are then not swapped when the view is done.
      const bool own = origin.took("gameMc", at) || origin.given("gameMc", at, "captions") ||
                       origin.took("gameMc", at, "captions") || origin.given("gameMc", at, "frames");
      if (!own && !names.sayOnce.count({s.label, t.path}) && tables.spot(t.view).lineGoesWhenDone)
        names.goesWhenDone.insert({s.label, t.path});
    }
    ownSpots(s.label, drawn);
  }
  // Rooms that only the level's art has; those of the model were handled above and are skipped
  // through `rooms`.
  if (const J* screens = origin.given("gameMc", "", "screens"); screens && screens->is_object())
    for (const auto& [label, screen] : screens->items())
      if (label.rfind("main", 0) == 0 && !rooms.count(label)) ownSpots(label, {});

  // Tags are filled from strongest to weakest source: the clip's label is assigned, then the tag's
  // text and, after this loop, the spot's name are added with emplace, which never replaces. A
  // clip labelled "Chest" with tag text "Old chest" is tagged "Chest".
  for (const auto& [cls, sym] : origin.symbols().items()) {
    if (const J* label = origin.given(cls, "", "label");
        label && label->is_string() && !label->get<std::string>().empty())
      names.tags[cls] = label->get<std::string>();
    if (const J* text = origin.given(cls, Origin::part("clipTag"), "text"); text && text->is_string())
      names.tags.emplace(cls, text->get<std::string>());
    // Only "main" followed by nothing but digits counts: "main2" does, "main" and "main2b" don't.
    // atoi stops at the underscore, so "zm7_mc" records view 7.
    if (const J* parts = origin.given(cls, "", "parts"); parts && parts->is_object() && cls.rfind("zm", 0) == 0)
      for (const auto& [part, v] : parts->items())
        if (part.size() > 4 && part.rfind("main", 0) == 0 &&
            part.find_first_not_of("0123456789", 4) == std::string::npos)
          names.waysThrough.insert(std::atoi(cls.c_str() + 2));
    if (origin.gave(cls, "", "captions")) names.captioned[cls] = true;
    else if (origin.took(cls, "", "captions")) names.captioned[cls] = false;
  }
  for (const auto& [cls, name] : names.spots)
    if (model.clips.count(cls)) names.tags.emplace(cls, name);
  return names;
}

std::string tagText(const Names& names, const std::string& cls, const std::string& derived) {
  auto tag = names.tags.find(cls);
  return tag == names.tags.end() ? derived : tag->second;
}

namespace {

// Whether the clip's captions say what it is, so the builder draws no tag.
bool captionsSayIt(const Names& names, const std::string& cls, const J* drawn) {
  // The level's say, given or taken, overrides the drawn clip. Otherwise having a captions key is
  // enough, whatever it holds.
  auto captioned = names.captioned.find(cls);
  return captioned != names.captioned.end() ? captioned->second : drawn && member(*drawn, "captions");
}

}  // namespace

void dropCaptionedTags(const Names& names, const J& derived, J& own) {
  auto symbols = own.find("symbols");
  if (symbols == own.end() || !symbols->is_object()) return;
  const J* theirs = member(derived, "symbols");
  for (auto& [cls, sym] : symbols->items()) {
    auto parts = sym.is_object() ? sym.find("parts") : sym.end();
    if (parts == sym.end() || !parts->is_object()) continue;
    // The pointer is null when the level doesn't mention the tag, and points to a JSON null when
    // it takes the tag away; only the second is erased below.
    const J* tag = member(*parts, "clipTag");
    // What the level takes of a tag, or adds as new, goes with the builder's.
    // One it names as if drawn is left for the check to report.
    if (tag && !(tag->is_object() && !tag->value("new", false)) &&
        captionsSayIt(names, cls, theirs ? member(*theirs, cls) : nullptr))
      parts->erase("clipTag");
  }
}

void writeNames(const Names& names, const J& derived, const J& own, J& doc) {
  auto symbols = own.find("symbols");
  if (symbols == own.end() || !symbols->is_object()) return;
  J& game = doc["symbols"];
  if (const J* ownGame = member(*symbols, "gameMc"))
    for (const auto& [room, part] : names.sayOnce) {
      const J* screens = member(*ownGame, "screens");
      const J* screen = screens ? member(*screens, room) : nullptr;
      const J* parts = screen ? member(*screen, "parts") : nullptr;
      // Rewrites only captions the level's own art gives as a list; spots it leaves alone are not
      // touched here.
      const J* spot = parts ? member(*parts, part) : nullptr;
      if (spot && member(*spot, "captions") && (*spot)["captions"].is_array())
        game["gameMc"]["screens"][room]["parts"][part]["captions"] = J::array({""});
    }
  const J* theirs = member(derived, "symbols");
  for (const auto& [cls, sym] : symbols->items()) {
    if (!sym.is_object()) continue;
    const J* drawn = theirs ? member(*theirs, cls) : nullptr;
    const J* parts = member(sym, "parts");
    const J* tag = parts ? member(*parts, "clipTag") : nullptr;
    const J* drawnParts = drawn ? member(*drawn, "parts") : nullptr;
    // Its captions say it: the builder drew no tag (dropCaptionedTags took the level's).
    if (captionsSayIt(names, cls, drawn)) continue;
    // Tagged means the level gives the tag as an object, or says nothing of it and the builder
    // drew one. A tag the level takes away is neither, so that clip keeps its label.
    const bool tagged = (tag && tag->is_object()) || (!tag && drawnParts && member(*drawnParts, "clipTag"));
    if (!tagged) continue;
    auto label = names.tags.find(cls);
    if (label == names.tags.end() || !sym.contains("label") || !sym["label"].is_string() ||
        sym["label"].get<std::string>().empty())
      continue;
    // The clip's label is its tag's text, drawn once there.
    if (tag) game[cls]["parts"]["clipTag"]["text"] = label->second;
    // With the name in the tag, a label left on the clip would show it twice. This is done even
    // when the tag is the builder's and its text isn't set here.
    game[cls]["label"] = "";
  }
}

}  // namespace level_art
