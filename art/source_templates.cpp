// Templates of the art source: a symbol's parts and screens as one list, "for"
// ranges and "grid"s expanded, later parts of the same name and frames merged
// into the earlier ones.
#include <map>
#include <string>
#include <vector>

#include "art/source_internal.h"

namespace art {

namespace {

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

// Puts the number in every text of a template, except inside nested templates
// that use the same variable.
void substitute(Json& j, const std::string& var, const std::string& value) {
  if (j.is_string()) {
    j = replaceAll(j.get<std::string>(), "{" + var + "}", value);
  } else if (j.is_array()) {
    for (auto& e : j) substitute(e, var, value);
  } else if (j.is_object()) {
    if (auto f = j.find("for"); f != j.end() && f->is_object() && f->contains(var)) return;
    for (auto& [k, e] : j.items()) substitute(e, var, value);
  }
}

}  // namespace

std::vector<Json> expandParts(const Json& src, const std::string& where) {
  std::vector<Json> listed;
  auto add = [&](const Json& parts, const std::string& at, const Json* on, const Json* area) {
    auto one = [&](const Json& p, const std::string* key) {
      if (!p.is_object()) fail(at + ": expected objects");
      Json part = p;
      if (key && !part.contains("name")) part["name"] = *key;
      if (on && !part.contains("on")) part["on"] = *on;
      if (area && !part.contains("within")) part["within"] = *area;
      listed.push_back(std::move(part));
    };
    if (parts.is_array()) {
      for (const auto& p : parts) one(p, nullptr);
    } else if (parts.is_object()) {
      for (const auto& [key, p] : parts.items()) one(p, &key);
    } else {
      fail(at + ": expected a list of parts or an object of name -> part");
    }
  };
  if (auto it = src.find("parts"); it != src.end()) add(*it, where + ".parts", nullptr, nullptr);
  if (auto sc = src.find("screens"); sc != src.end()) {
    if (!sc->is_object()) fail(where + ".screens: expected an object of label -> screen");
    for (const auto& [label, screen] : sc->items()) {
      const std::string at = where + ".screens." + label;
      if (!screen.is_object()) fail(at + ": expected {\"area\", \"parts\"}");
      const Json on = label;
      auto area = screen.find("area");
      if (auto parts = screen.find("parts"); parts != screen.end())
        add(*parts, at + ".parts", &on, area == screen.end() ? nullptr : &*area);
    }
  }
  std::vector<Json> out;
  // A part with the name and frames of an earlier one is a change to it: a
  // level's art restyles or moves what its tables put there.
  std::map<std::string, size_t> seen;
  auto keep = [&](Json part) {
    auto name = part.find("name");
    if (name != part.end() && name->is_string() && !name->get<std::string>().empty()) {
      auto on = part.find("on");
      std::string key = name->get<std::string>() + "\n" + (on == part.end() ? "" : on->dump());
      if (auto it = seen.find(key); it != seen.end()) {
        out[it->second].merge_patch(part);
        return;
      }
      seen.emplace(std::move(key), out.size());
    }
    out.push_back(std::move(part));
  };
  for (const auto& p : listed) {
    auto f = p.find("for");
    if (f == p.end()) {
      keep(p);
      continue;
    }
    if (!f->is_object() || f->size() != 1) fail(where + ".parts: \"for\" takes one variable, {\"i\": [from, to]}");
    const std::string var = f->begin().key();
    const Json& range = f->begin().value();
    if (!range.is_array() || range.size() != 2) fail(where + ".parts: \"for\" range must be [from, to]");
    int from = integer(range[0], where + ".for"), to = integer(range[1], where + ".for");
    if (to < from || to - from >= kMaxRepeat) fail(where + ".parts: bad \"for\" range");
    // "grid": [columns, dx, dy] places the copies in rows from "at".
    int columns = 0;
    double dx = 0, dy = 0, x0 = 0, y0 = 0;
    if (auto g = p.find("grid"); g != p.end()) {
      if (!g->is_array() || g->size() != 3 || !(*g)[0].is_number_integer() || (*g)[0].get<int>() < 1 ||
          !(*g)[1].is_number() || !(*g)[2].is_number())
        fail(where + ".parts: \"grid\" must be [columns, dx, dy]");
      columns = (*g)[0].get<int>();
      dx = (*g)[1].get<double>();
      dy = (*g)[2].get<double>();
      auto at = p.find("at");
      if (at == p.end() || !at->is_array() || at->size() != 2 || !(*at)[0].is_number() || !(*at)[1].is_number())
        fail(where + ".parts: a \"grid\" needs \"at\", where its first copy goes");
      x0 = (*at)[0].get<double>();
      y0 = (*at)[1].get<double>();
    }
    for (int n = from; n <= to; ++n) {
      Json copy = p;
      copy.erase("for");
      copy.erase("grid");
      substitute(copy, var, std::to_string(n));
      if (columns) {
        const int k = n - from;
        copy["at"] = {x0 + (k % columns) * dx, y0 + (k / columns) * dy};
      }
      keep(std::move(copy));
    }
  }
  return out;
}

}  // namespace art
