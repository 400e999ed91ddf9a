// Line parts of the art source: a line between two points or two parts,
// compiled once every part is placed into a clip of rotated bars.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "art/source_internal.h"

namespace art {

namespace {

using platform::Rect;
using platform::Symbol;

// Where a line through the centre of a part's box, heading (dx, dy), leaves it.
double edgeDistance(const LayoutItem& item, const platform::Placement& pl, double dx, double dy,
                    const std::map<std::string, Built>& built) {
  const Rect b = placedBox(item);
  const double len = std::hypot(dx, dy), hw = b.width / 2, hh = b.height / 2;
  if (len <= 0 || hw <= 0 || hh <= 0) return 0;
  const double ux = dx / len, uy = dy / len;
  auto child = built.find(pl.symbol);
  if (child != built.end() && child->second.symbol.look.shape == platform::ShapeKind::Ellipse)
    return 1 / std::sqrt(ux * ux / (hw * hw) + uy * uy / (hh * hh));
  return std::min(ux != 0 ? hw / std::abs(ux) : 1e9, uy != 0 ? hh / std::abs(uy) : 1e9);
}

}  // namespace

LineSpec lineSpec(const Json& p, const std::string& pw, size_t index, std::string cls,
                  const std::map<std::string, Built>& built, const Json& symbols) {
  for (auto& [key, v] : p.items())
    if (key != "shape" && key != "from" && key != "to" && key != "width" && key != "fill" && key != "arrow" &&
        key != "name" && key != "on" && key != "alpha" && key != "offset")
      fail(pw + "." + key + ": a line takes from, to, width, fill, arrow, offset, on, alpha");
  LineSpec l;
  l.index = index;
  l.cls = std::move(cls);
  for (int k = 2; built.count(l.cls) || symbols.contains(l.cls); ++k) l.cls += std::string("~").append(std::to_string(k));
  auto end = [&](const char* key) {
    auto v = p.find(key);
    if (v == p.end()) fail(pw + "." + key + ": a line needs from and to");
    const bool point = v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number();
    if (!point && !v->is_string()) fail(pw + "." + key + ": expected [x, y] or a part's name");
    return *v;
  };
  l.from = end("from");
  l.to = end("to");
  l.width = num(p, "width", pw, 3);
  if (l.width <= 0 || l.width > 1000) fail(pw + ".width: out of range");
  if (auto c = p.find("fill"); c != p.end()) l.fill = parseColour(*c, pw + ".fill");
  if (auto a = p.find("arrow"); a != p.end()) {
    if (!a->is_boolean()) fail(pw + ".arrow: expected true or false");
    l.arrow = a->get<bool>();
  }
  l.offset = num(p, "offset", pw, 0);
  if (std::abs(l.offset) > 1000) fail(pw + ".offset: out of range");
  return l;
}

void drawLine(const LineSpec& l, std::vector<LayoutItem>& items, Symbol& s, const std::string& where,
              std::map<std::string, Built>& built, double frameRate) {
  const std::string pw = where + " part " + items[l.index].name;
  auto point = [&](const Json& v, const LayoutItem** part, const platform::Placement** pl) -> platform::Point {
    if (v.is_array()) return {v[0].get<double>(), v[1].get<double>()};
    const size_t k = partIndex(items, v.get<std::string>(), pw);
    *part = &items[k];
    *pl = &s.placements[k];
    return centreOf(placedBox(items[k]));
  };
  const LayoutItem *fromPart = nullptr, *toPart = nullptr;
  const platform::Placement *fromPl = nullptr, *toPl = nullptr;
  platform::Point a = point(l.from, &fromPart, &fromPl), b = point(l.to, &toPart, &toPl);
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len > 0) {
    const double ux = dx / len, uy = dy / len;
    double cutA = fromPart ? edgeDistance(*fromPart, *fromPl, dx, dy, built) : 0;
    double cutB = toPart ? edgeDistance(*toPart, *toPl, -dx, -dy, built) : 0;
    if (cutA + cutB < len) {
      a = {a.x + ux * cutA, a.y + uy * cutA};
      b = {b.x - ux * cutB, b.y - uy * cutB};
    }
    len = std::hypot(b.x - a.x, b.y - a.y);
    // Beside the centre line: two links between the same parts lie side by side.
    const platform::Point side{uy * l.offset, -ux * l.offset};
    a = {a.x + side.x, a.y + side.y};
    b = {b.x + side.x, b.y + side.y};
  }
  const double angle = std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
  auto bar = [&](const std::string& cls, double length) {
    if (built.count(cls)) return;
    Symbol r;
    r.className = cls;
    r.frameRate = frameRate;
    r.look.shape = platform::ShapeKind::Rect;
    r.look.box = {0, -l.width / 2, std::max(length, 0.5), l.width};
    r.look.fill = r.look.line = l.fill;
    built.emplace(cls, Built{std::move(r), Rect{0, -l.width / 2, std::max(length, 0.5), l.width}});
  };
  Symbol line;
  line.className = l.cls;
  line.frameRate = frameRate;
  auto place = [&](const std::string& cls, platform::Point at, double deg) {
    platform::Placement p;
    p.symbol = cls;
    p.transform.x = at.x;
    p.transform.y = at.y;
    p.transform.rotation = deg;
    line.placements.push_back(std::move(p));
  };
  bar(l.cls + ".bar", len);
  place(l.cls + ".bar", a, angle);
  if (l.arrow) {
    // A solid head: strokes fanned back from the tip, close enough that no
    // gap shows between them, each reaching the same straight base. An open
    // chevron of two strokes read as a mark, not a way, on a pale cell.
    // A little over half the line between its cells, so a shaft shows
    // which way it points and a head coming the other way beside it keeps
    // its own side, down to a least size that still reads; slim, so a
    // short slanting one does not read as pointing sideways.
    const double head = std::clamp(len * 0.55, 11.0, std::max(14.0, l.width * 4)), half = 22 * M_PI / 180;
    // A line moved aside for another between the same cells has its barb
    // only on its own outer side, so the two heads in one gap stay apart;
    // wider, since it has that side to itself and must show past the line.
    const double barb = l.offset != 0 ? 38 * M_PI / 180 : half;
    const double from = l.offset > 0 ? 0 : -barb, to = l.offset < 0 ? 0 : barb;
    const int gaps = std::max(2, static_cast<int>(std::ceil((to - from) * head / l.width)));
    for (int k = 0; k <= gaps; ++k) {
      const double turn = from + (to - from) * k / gaps;
      // Strokes of one turn either way are alike, and named alike.
      const std::string cls = l.cls + ".head" + std::to_string(std::lround(std::abs(turn) * gaps / barb));
      bar(cls, head / std::cos(turn));
      place(cls, b, angle + 180 + turn * 180 / M_PI);
    }
  }
  built.emplace(l.cls, Built{std::move(line), Rect{}});
  s.placements[l.index].symbol = l.cls;
  items[l.index].at = {0, 0};
}

}  // namespace art
