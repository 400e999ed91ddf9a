#include "platform/sdl/board_look_check.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/tap.h"

namespace platform {

namespace {

constexpr double kSliver = 0.5;

bool shown(const DisplayObject& o) { return o.visible && o.visibleOnStage() && o.worldAlpha() > 0; }

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::string pathOf(const DisplayObject& o) {
  std::string p = o.debugPath();
  return p.empty() ? "(the root)" : p;
}

// A box of o's own space on the stage.
Rect onStage(const DisplayObject& o, const Rect& r) {
  const Matrix m = o.globalMatrix();
  double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
  for (Point p : {Point{r.x, r.y}, Point{r.x + r.width, r.y}, Point{r.x, r.y + r.height},
                  Point{r.x + r.width, r.y + r.height}}) {
    const Point q = m.apply(p);
    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool overlap(const Rect& a, const Rect& b) {
  const double w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const double h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > kSliver && h > kSliver;
}

bool near(const Rect& box, Point p, double by) {
  return p.x >= box.x - by && p.x <= box.x + box.width + by && p.y >= box.y - by && p.y <= box.y + box.height + by;
}

// Inside the part's shape (its ellipse, for an ellipse), a pixel in from
// its edge, so a line that only grazes it passes.
bool inside(const Rect& box, bool ellipse, Point p) {
  const double rx = box.width / 2 - 1, ry = box.height / 2 - 1;
  if (rx <= 0 || ry <= 0) return false;
  const double dx = p.x - (box.x + box.width / 2), dy = p.y - (box.y + box.height / 2);
  if (ellipse) return (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) < 1;
  return std::abs(dx) < rx && std::abs(dy) < ry;
}

// A part's box as it is drawn, turned with it: its corners on the stage.
std::array<Point, 4> turnedBox(const DisplayObject& o) {
  const Rect r = o.localBounds();
  const Matrix m = o.globalMatrix();
  return {m.apply({r.x, r.y}), m.apply({r.x + r.width, r.y}), m.apply({r.x + r.width, r.y + r.height}),
          m.apply({r.x, r.y + r.height})};
}

// An upright box and a turned one share more than a sliver: apart along
// none of the two boxes' axes.
bool overlapTurned(const Rect& box, const std::array<Point, 4>& turned) {
  const std::array<Point, 4> upright = {Point{box.x, box.y}, Point{box.x + box.width, box.y},
                                        Point{box.x + box.width, box.y + box.height}, Point{box.x, box.y + box.height}};
  std::vector<Point> axes = {{1, 0}, {0, 1}};
  for (size_t k = 0; k < 2; ++k) {
    const double dx = turned[k + 1].x - turned[k].x, dy = turned[k + 1].y - turned[k].y, len = std::hypot(dx, dy);
    if (len > 1e-9) axes.push_back({-dy / len, dx / len});
  }
  for (const Point& a : axes) {
    auto span = [&](const std::array<Point, 4>& q) {
      double lo = 1e18, hi = -1e18;
      for (const Point& p : q) lo = std::min(lo, p.x * a.x + p.y * a.y), hi = std::max(hi, p.x * a.x + p.y * a.y);
      return std::pair{lo, hi};
    };
    const auto [u0, u1] = span(upright);
    const auto [t0, t1] = span(turned);
    if (std::min(u1, t1) - std::max(u0, t0) <= kSliver) return false;
  }
  return true;
}

struct Link {
  const DisplayObject* part;
  size_t index;
  Point a, b;
  std::vector<const DisplayObject*> head;  // its strokes; none for a line both ways
  double headLength;                       // from the tip (b) back along the line
};

// A board line: its bar first, from its start along its length, then the
// strokes of its arrowhead, if any, each from the tip.
bool linkOf(const DisplayObject& o, size_t index, Link& out) {
  if (!startsWith(o.name, "boardLink") || !o.isContainer()) return false;
  const auto& kids = static_cast<const Container&>(o).children();
  if (kids.empty() || !kids[0]) return false;
  const DisplayObject& bar = *kids[0];
  out = {&o, index, bar.localToGlobal({0, 0}), bar.localToGlobal({bar.ownBounds().width, 0}), {}, 0};
  const double len = std::hypot(out.b.x - out.a.x, out.b.y - out.a.y);
  for (size_t k = 1; k < kids.size(); ++k) {
    if (!kids[k]) continue;
    out.head.push_back(kids[k].get());
    const Point end = kids[k]->localToGlobal({kids[k]->ownBounds().width, 0});
    if (len > 0)
      out.headLength = std::max(out.headLength, ((out.b.x - end.x) * (out.b.x - out.a.x) +
                                                 (out.b.y - end.y) * (out.b.y - out.a.y)) / len);
  }
  return true;
}

// A head shorter than this, on the stage, reads as a notch in the line.
constexpr double kLeastHead = 8;

// The look of a part that hides what lies under it (a cell, a button):
// none for the board's lines, its goal rings and see-through parts.
const Symbol* cellLook(const DisplayObject& o) {
  const Symbol* sym = o.symbol();
  Link line;
  if (linkOf(o, 0, line) || startsWith(o.name, "boardGoal_") || !sym || sym->look.shape == ShapeKind::None ||
      (sym->look.fill >> 24) == 0)
    return nullptr;
  return sym;
}

bool isTag(const DisplayObject& o) {
  return startsWith(o.name, "boardMark_") || startsWith(o.name, "want") || dynamic_cast<const TextField*>(&o);
}

// Inside the part as drawn: its ellipse, or its box as turned.
bool insideDrawn(const DisplayObject& o, Point p) {
  const Symbol* sym = o.symbol();
  if (sym && sym->look.shape == ShapeKind::Ellipse) return inside(o.boundsIn(nullptr), true, p);
  const auto q = turnedBox(o);
  bool in = false;
  for (size_t k = 0, j = 3; k < 4; j = k++)
    if ((q[k].y > p.y) != (q[j].y > p.y) && p.x < q[j].x + (q[k].x - q[j].x) * (p.y - q[j].y) / (q[k].y - q[j].y))
      in = !in;
  return in;
}

// How far a box keeps from a part as drawn (its ellipse, or its box as
// turned): 0 where they touch or the box lies on it.
double gapTo(const Rect& box, const DisplayObject& o) {
  if (insideDrawn(o, {box.x + box.width / 2, box.y + box.height / 2})) return 0;
  std::vector<Point> outline;  // a point every pixel or so
  const Symbol* sym = o.symbol();
  if (sym && sym->look.shape == ShapeKind::Ellipse) {
    const Rect b = o.boundsIn(nullptr);
    const double rx = b.width / 2, ry = b.height / 2;
    const int n = std::max(16, static_cast<int>(std::ceil(2 * std::acos(-1.0) * std::max(rx, ry))));
    for (int k = 0; k < n; ++k) {
      const double a = 2 * std::acos(-1.0) * k / n;
      outline.push_back({b.x + rx + rx * std::cos(a), b.y + ry + ry * std::sin(a)});
    }
  } else {
    const auto q = turnedBox(o);
    for (size_t k = 0; k < 4; ++k) {
      const Point a = q[k], b = q[(k + 1) % 4];
      const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y))));
      for (int t = 0; t < n; ++t) outline.push_back({a.x + (b.x - a.x) * t / n, a.y + (b.y - a.y) * t / n});
    }
  }
  double gap = 1e18;
  for (const Point& p : outline) {
    const double dx = std::max({box.x - p.x, 0.0, p.x - box.x - box.width});
    const double dy = std::max({box.y - p.y, 0.0, p.y - box.y - box.height});
    gap = std::min(gap, std::hypot(dx, dy));
  }
  return gap;
}

// A tag hung on the middle of a cell's side (under it, over it, beside it)
// reads as that cell's caption.
bool centredOn(const Rect& tag, const Rect& cell) {
  const double tx = tag.x + tag.width / 2, ty = tag.y + tag.height / 2;
  const bool acrossY = tag.y >= cell.y + cell.height - kSliver || tag.y + tag.height <= cell.y + kSliver;
  if (acrossY) return std::abs(tx - (cell.x + cell.width / 2)) <= cell.width / 4;
  const bool acrossX = tag.x >= cell.x + cell.width - kSliver || tag.x + tag.width <= cell.x + kSliver;
  return acrossX && std::abs(ty - (cell.y + cell.height / 2)) <= cell.height / 4;
}

// A tag beside a token's cell (its goal's mark, its ring numbers) reads as
// the cell it lies by: touching another cell, clearly nearer another than
// its own, or on the middle of another's side as near as to its own. The
// goal ring under the cell is no help here: the tags lie on it.
void checkTagsByCells(const Container& board, const std::vector<Link>& links, std::vector<std::string>& faults) {
  constexpr double kTouch = 1, kNearer = 2;
  const auto& kids = board.children();
  // The board's cells: what a link ends at or a goal ring lies under.
  std::vector<const DisplayObject*> cells;
  for (const auto& k : kids) {
    if (!k || !shown(*k) || isTag(*k) || startsWith(k->name, "board") || !cellLook(*k)) continue;
    const Rect box = k->boundsIn(nullptr);
    const bool linked = std::any_of(links.begin(), links.end(), [&](const Link& l) {
      return near(box, l.a, 3) || near(box, l.b, 3);
    });
    if (linked || board.childByName("boardGoal_" + k->name)) cells.push_back(k.get());
  }
  for (const auto& tag : kids) {
    if (!tag || !shown(*tag)) continue;
    std::string own;
    for (const char* kind : {"boardMark_", "boardRings_"})
      if (startsWith(tag->name, kind)) own = tag->name.substr(std::string(kind).size());
    const DisplayObject* cell = own.empty() ? nullptr : board.childByName(own);
    if (!cell || !shown(*cell)) continue;
    const Rect t = tag->boundsIn(nullptr);
    const double mine = gapTo(t, *cell);
    for (const DisplayObject* other : cells) {
      if (other == cell) continue;
      const double g = gapTo(t, *other);
      if (g <= kTouch || g + kNearer < mine || (g <= mine + kNearer && centredOn(t, other->boundsIn(nullptr))))
        faults.push_back("a tag reads as another cell's: " + pathOf(*tag) + " by " + pathOf(*other));
    }
  }
}

void checkBoard(const Container& board, std::vector<std::string>& faults) {
  const Rect frame = onStage(board, board.ownBounds());
  const auto& kids = board.children();
  std::vector<Link> links;
  for (size_t i = 0; i < kids.size(); ++i) {
    if (!kids[i] || !shown(*kids[i])) continue;
    const DisplayObject& k = *kids[i];
    const Rect box = k.boundsIn(nullptr);
    if (!box.empty() && (box.x < frame.x - kSliver || box.y < frame.y - kSliver ||
                         box.x + box.width > frame.x + frame.width + kSliver ||
                         box.y + box.height > frame.y + frame.height + kSliver))
      faults.push_back("a board part outside its frame: " + pathOf(k));
    Link l;
    if (linkOf(k, i, l)) links.push_back(l);
  }
  // The board art's own drawings (tags, marks, goal rings) laid over a cell
  // would swallow the taps on that part of the cell.
  for (size_t i = 0; i < kids.size(); ++i) {
    if (!kids[i] || !shown(*kids[i]) || !takesTap(*kids[i])) continue;
    const Rect cell = kids[i]->boundsIn(nullptr);
    for (size_t j = i + 1; j < kids.size(); ++j) {
      const DisplayObject* k = kids[j].get();
      if (!k || !startsWith(k->name, "board") || !shown(*k) || !k->mouseEnabled || tapOwner(k)) continue;
      if (overlap(k->boundsIn(nullptr), cell))
        faults.push_back("a drawing takes the taps of a thing under it: " + pathOf(*k) + " over " + pathOf(*kids[i]));
    }
  }
  // A goal tag reads as its own cell's where it keeps clear of the others:
  // one touching the cell of the row above reads as that one's. A turned
  // tile is judged as drawn, not by the upright box around it.
  for (const auto& tag : kids) {
    if (!tag || !startsWith(tag->name, "want_") || !shown(*tag)) continue;
    const std::string own = tag->name.substr(5);
    const Rect t = tag->boundsIn(nullptr);
    const Rect grown{t.x - 1, t.y - 1, t.width + 2, t.height + 2};
    for (const auto& cell : kids) {
      if (!cell || cell == tag || cell->name == own || !shown(*cell) || !takesTap(*cell)) continue;
      if (overlapTurned(grown, turnedBox(*cell)))
        faults.push_back("a goal tag touches a cell it is not for: " + pathOf(*tag) + " by " + pathOf(*cell));
    }
  }
  checkTagsByCells(board, links, faults);
  for (const Link& l : links) {
    const double len = std::hypot(l.b.x - l.a.x, l.b.y - l.a.y);
    if (!l.head.empty() && l.headLength < kLeastHead)
      faults.push_back("an arrowhead too small to read: " + pathOf(*l.part));
    // The head's middle (two thirds back from its tip) on a cell: it lies
    // over the cell it leaves, not in the gap before the one it points
    // into, and reads as a mark on that cell.
    if (!l.head.empty() && len > 0) {
      const double back = l.headLength * 2 / 3 / len;
      const Point mid{l.b.x - (l.b.x - l.a.x) * back, l.b.y - (l.b.y - l.a.y) * back};
      for (size_t i = 0; i < kids.size(); ++i) {
        if (!kids[i] || !shown(*kids[i]) || isTag(*kids[i])) continue;
        const Symbol* sym = cellLook(*kids[i]);
        if (sym && inside(kids[i]->boundsIn(nullptr), sym->look.shape == ShapeKind::Ellipse, mid)) {
          faults.push_back("an arrowhead lies on a cell, not before the one it points into: " + pathOf(*l.part) +
                           " on " + pathOf(*kids[i]));
          break;
        }
      }
    }
    for (size_t i = l.index + 1; i < kids.size(); ++i) {
      if (!kids[i] || !shown(*kids[i])) continue;
      const DisplayObject& k = *kids[i];
      const Rect box = k.boundsIn(nullptr);
      if (box.empty()) continue;
      if (isTag(k)) {
        // By the strokes as drawn: the upright box of a slanting head
        // reaches well past it.
        if (std::any_of(l.head.begin(), l.head.end(),
                        [&](const DisplayObject* s) { return overlapTurned(box, turnedBox(*s)); }))
          faults.push_back("a tag covers an arrowhead: " + pathOf(k) + " over " + pathOf(*l.part));
        continue;
      }
      const Symbol* sym = cellLook(k);
      if (!sym) continue;
      if (near(box, l.a, 3) || near(box, l.b, 3)) continue;  // a cell the line joins
      const bool ellipse = sym->look.shape == ShapeKind::Ellipse;
      for (double t = 2; t < len - 2; t += 1) {
        const Point p{l.a.x + (l.b.x - l.a.x) * t / len, l.a.y + (l.b.y - l.a.y) * t / len};
        if (inside(box, ellipse, p)) {
          faults.push_back("a link passes under a part it does not join: " + pathOf(*l.part) + " under " + pathOf(k));
          break;
        }
      }
    }
  }
}

void findBoards(const DisplayObject& o, std::vector<std::string>& faults, int depth) {
  if (depth > 256 || !o.isContainer()) return;
  const auto& kids = static_cast<const Container&>(o).children();
  const bool window =
      std::any_of(kids.begin(), kids.end(), [](const auto& k) { return k && k->name == "skip_btn" && shown(*k); });
  for (const auto& kid : kids) {
    if (!kid) continue;
    if (window && kid->isContainer() && shown(*kid)) {
      const auto& inner = static_cast<const Container&>(*kid).children();
      if (std::any_of(inner.begin(), inner.end(), [](const auto& c) {
            return c && (startsWith(c->name, "boardLink") || startsWith(c->name, "boardGoal_") ||
                         startsWith(c->name, "boardMark_") || startsWith(c->name, "want_"));
          })) {
        checkBoard(static_cast<const Container&>(*kid), faults);
        continue;
      }
    }
    findBoards(*kid, faults, depth + 1);
  }
}

}  // namespace

void boardLookFaults(const DisplayObject& root, std::vector<std::string>& faults) { findBoards(root, faults, 0); }

}  // namespace platform
