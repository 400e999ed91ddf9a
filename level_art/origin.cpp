/*
 * Records what a level's own art sets before it is merged, and answers whether a value was given,
 * taken away with null, or added as new. Values are found by slash-separated paths such as
 * "gameMc/screens/main2/parts/zoom7/label", which at(), part() and screenPart() build. Origin::of
 * first copies the art with read(), then has check() compare its names with the derived art; that
 * order matters, because check() strips the "new" marks from the caller's document.
 */
#include "level_art/origin.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace level_art {

using J = art::SourceDoc;

namespace {

// What a named thing is called in an error, by the list that holds it.
std::string kindIn(const std::string& list) {
  if (list == "symbols") return "symbol";
  if (list == "screens") return "screen";
  return "part";
}

// The names one part gives: its own, and a template's one per number
// ("i{n}" for n in [1, 15] gives "i1".."i15" as well).
std::vector<std::string> namesOf(const std::string& key, const J& part) {
  // A part keyed "dials" with name "q{i}" and i in [1, 3] gives "dials", "q{i}", "q1", "q2" and
  // "q3". A "for" with more than one variable, or without two whole numbers, adds no numbered
  // names.
  std::vector<std::string> names{key};
  if (!part.is_object()) return names;
  const std::string name = part.contains("name") && part["name"].is_string() ? part["name"].get<std::string>() : key;
  if (name != key) names.push_back(name);
  auto f = part.find("for");
  if (f == part.end() || !f->is_object() || f->size() != 1) return names;
  const J& range = f->begin().value();
  const std::string var = "{" + f->begin().key() + "}";
  const size_t at = name.find(var);
  if (at == std::string::npos || !range.is_array() || range.size() != 2 || !range[0].is_number_integer() ||
      !range[1].is_number_integer())
    return names;
  // Stops after 1000 names, so [1, 5000] yields 1 to 1000 and a huge range can't fill memory.
  for (int n = range[0].get<int>(); n <= range[1].get<int>() && n - range[0].get<int>() < 1000; ++n)
    names.push_back(name.substr(0, at) + std::to_string(n) + name.substr(at + var.size()));
  return names;
}

bool declaredNew(const J& v) { return v.is_object() && v.contains("new") && v["new"] == true; }

}  // namespace

Origin Origin::read(const J& own) {
  Origin o;
  auto symbols = own.find("symbols");
  if (symbols == own.end() || !symbols->is_object()) return o;
  o.own_ = *symbols;
  // The record keeps what the level sets, not its declarations.
  std::function<void(J&, const std::string&)> declared = [&](J& list, const std::string& path) {
    for (auto& [name, v] : list.items()) {
      if (!v.is_object()) continue;
      const std::string at = path.empty() ? name : path + "/" + name;
      // The mark is noted before it is erased from the copy, under the same path form that added()
      // looks up.
      if (declaredNew(v)) o.added_.insert(at);
      v.erase("new");
      for (const char* sub : {"parts", "screens"})
        if (auto m = v.find(sub); m != v.end() && m->is_object()) declared(*m, at + "/" + sub);
    }
  };
  declared(o.own_, "");
  return o;
}

// Problems are appended to `errors` and the walk goes on, so one pass reports them all.
void Origin::check(J& own, const J& derived, std::vector<std::string>& errors) {
  auto symbols = own.find("symbols");
  if (symbols == own.end() || !symbols->is_object()) return;
  static const J none = J::object();
  const J& theirs = derived.contains("symbols") && derived["symbols"].is_object() ? derived["symbols"] : none;
  // Each name in `mine` (the list `list` of the thing at `path`) against
  // the derived list `base`; what both have is looked into for lists of its own.
  std::function<void(J&, const J&, const std::string&, const std::string&)> names =
      [&](J& mine, const J& base, const std::string& path, const std::string& list) {
        const bool parts = list == "parts";
        // A part's name is the derived art's where it is a part there or one
        // its templates make; the level's own new parts make names too.
        std::map<std::string, const J*> derivedNames, ownNames;
        for (const auto& [key, part] : base.items())
          if (!part.is_null())
            for (const std::string& n : parts ? namesOf(key, part) : std::vector<std::string>{key})
              derivedNames.emplace(n, &part);
        // Gathered before the loop below, which erases the marks as it goes; a part may also come
        // ahead of the new template that makes its name.
        for (const auto& [key, part] : mine.items())
          if (declaredNew(part))
            for (const std::string& n : parts ? namesOf(key, part) : std::vector<std::string>{key}) ownNames.emplace(n, &part);
        for (auto& [name, v] : mine.items()) {
          const std::string at = path.empty() ? name : path + "/" + name;
          // The derived part it changes; a template of the level's changes
          // the derived parts it names.
          const J* was = derivedNames.count(name) ? derivedNames[name] : nullptr;
          if (!was && parts && v.is_object() && v.contains("for")) {
            // A level template "q{i}" over [1, 3] counts as changing derived parts only if q1, q2
            // and q3 all exist there. Its nested lists are then checked against q1 alone.
            const auto made = namesOf(name, v);
            if (made.size() > 1 && std::all_of(made.begin() + 1, made.end(), [&](const std::string& n) {
                  return derivedNames.count(n) > 0;
                }))
              was = derivedNames[made[1]];
          }
          const bool isNew = declaredNew(v);
          if (v.is_object()) v.erase("new");
          const std::string where = "symbols/" + at + ": ";
          // Null takes a thing away, so there must be something by that name, derived or made by
          // the level's new parts.
          if (v.is_null()) {
            if (!was && !ownNames.count(name))
              errors.push_back(where + "no such " + kindIn(list) + " in the derived art to take away");
            continue;
          }
          if (isNew && was) errors.push_back(where + "marked new, but the derived art has this " + kindIn(list));
          // New things, and names made by the level's new templates, have no derived counterpart,
          // so nothing inside them is checked.
          if (isNew || (!was && ownNames.count(name))) {
            added_.insert(at);
            continue;
          }
          if (!was) {
            errors.push_back(where + "no such " + kindIn(list) + " in the derived art");
            continue;
          }
          if (!v.is_object() || !was->is_object()) continue;
          for (const char* sub : {"parts", "screens"}) {
            auto m = v.find(sub);
            if (m == v.end() || !m->is_object()) continue;
            // Where the derived thing lacks this list, an empty one stands in, so names the level
            // puts there must be marked new.
            const J& d = was->contains(sub) ? (*was)[sub] : none;
            if (d.is_object() || d.is_null()) names(*m, d.is_object() ? d : none, at + "/" + sub, sub);
          }
        }
      };
  names(*symbols, theirs, "", "symbols");
}

Origin Origin::of(J& own, const J& derived, std::vector<std::string>& errors) {
  Origin o = read(own);
  o.check(own, derived, errors);
  return o;
}

// Returns a pointer into this record, so it lasts only as long as the Origin. A stored null is
// found, but nothing can be found beneath it: took() on a part's key is false when the whole part
// was taken.
const J* Origin::find(const std::string& path) const {
  const J* v = &own_;
  for (size_t from = 0; from <= path.size();) {
    const size_t to = std::min(path.find('/', from), path.size());
    if (!v->is_object()) return nullptr;
    auto it = v->find(path.substr(from, to - from));
    if (it == v->end()) return nullptr;
    v = &*it;
    from = to + 1;
  }
  return v;
}

// Empty pieces are left out, so no doubled slash arises; `part` may itself be a path of several
// steps.
std::string Origin::at(std::string_view symbol, std::string_view part, std::string_view key) {
  std::string p(symbol);
  if (!part.empty()) p.append("/").append(part);
  if (!key.empty()) p.append("/").append(key);
  return p;
}

bool Origin::gave(std::string_view symbol, std::string_view part, std::string_view key) const {
  return given(symbol, part, key) != nullptr;
}

// Null counts as not given, so given() and took() are never both true for one path; both fail when
// the level says nothing.
const J* Origin::given(std::string_view symbol, std::string_view part, std::string_view key) const {
  const J* v = find(at(symbol, part, key));
  return v && !v->is_null() ? v : nullptr;
}

bool Origin::took(std::string_view symbol, std::string_view part, std::string_view key) const {
  const J* v = find(at(symbol, part, key));
  return v && v->is_null();
}

bool Origin::added(std::string_view symbol, std::string_view part) const {
  return added_.count(at(symbol, part, {})) > 0;
}

std::string Origin::part(std::string_view name) { return "parts/" + std::string(name); }

// ("main2", "zoom7") gives "screens/main2/parts/zoom7", to be used under a symbol such as
// "gameMc".
std::string Origin::screenPart(std::string_view label, std::string_view name) {
  return "screens/" + std::string(label) + "/parts/" + std::string(name);
}

}  // namespace level_art
