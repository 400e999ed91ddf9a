#include "level_art/board_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace level_art {

namespace {

using J = art::SourceDoc;

bool isPair(const J& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }

// A part's size: its own, or its class's; null where the layout makes it.
const J* ownSize(const J& p, const J& symbols) {
  if (isPair(p.value("size", J()))) return &p.at("size");
  const std::string cls = p.value("symbol", "");
  if (!cls.empty() && symbols.contains(cls) && isPair(symbols.at(cls).value("size", J()))) return &symbols.at(cls).at("size");
  return nullptr;
}

constexpr const char* kInk = "#1a1a1a";
constexpr const char* kWell = "#dfe6ee";     // an empty cell
constexpr const char* kLink = "#f4ecd8";     // lines read on the board's green
constexpr const char* kPanel = "#1e332d";
constexpr const char* kPanelLine = "#f2c94c";
constexpr int kToken = 40;

// "#rrggbb" at the given opacity ("#aarrggbb").
std::string faint(const std::string& colour, const char* alpha) {
  return colour.size() == 7 ? std::string("#") + alpha + colour.substr(1) : colour;
}

// Characters, not bytes, of a short text.
int lettersIn(const std::string& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xc0) != 0x80; }));
}

const puzzles::BoardToken* tokenOf(const puzzles::BoardLook& look, int frame) {
  if (frame < 1 || static_cast<size_t>(frame) > look.tokens.size()) return nullptr;
  const auto& t = look.tokens[static_cast<size_t>(frame - 1)];
  return t.colour.empty() ? nullptr : &t;
}

// A ring's colour, its links and its button drawn in it.
const char* ringColour(int ring) {
  // Apart in hue or in lightness: ring 5 is a deep red, not a salmon by ring 3's pink.
  static const char* const colours[] = {"#f2c94c", "#56b4e9", "#e38bc0", "#9ad16b", "#e0473c", "#b8a0d8"};
  return ring < 1 ? kLink : colours[(ring - 1) % 6];
}

// Where a tag beside a token's cell goes, from the cell's centre: a corner
// just clear of the token.
constexpr int kTagX = kToken / 2 + 6, kTagY = kToken / 2 + 2;
constexpr int kTagHeight = 14;

// The places a tag of `width` x `height` may take beside a cell of `cell`
// ([w, h]), from the cell's centre: `first` (the board's own choice), then
// the four sides, then the corners, each at the cell's edge. Every one
// touches its cell, so on a crowded board the tag still reads as its own
// cell's (a level that draws its cells smaller leaves a small gap); the
// art keeps the first clear of the cells, the other tags and, where it
// can, the lines.
J besideCell(const J& cell, double width, double height, J first = J::array()) {
  const double w = cell[0].get<double>() / 2, h = cell[1].get<double>() / 2;
  const double x = w + 1 + width / 2, y = h + 1 + height / 2;
  for (const auto& [dx, dy] : {std::pair{x, 0.0}, {0.0, y}, {-x, 0.0}, {0.0, -y}}) first.push_back(J::array({dx, dy}));
  // Over the box's very corner, which a round cell leaves empty, then just
  // off it, where the lines into a corner leave more room.
  for (const double in : {3, 0}) {
    const double cx = x - in, cy = y - in;
    for (const auto& [dx, dy] : {std::pair{cx, cy}, {-cx, cy}, {cx, -cy}, {-cx, -cy}}) first.push_back(J::array({dx, dy}));
  }
  return first;
}

// A small tag with a text on it, over `part` at the first of `at` clear of
// the other cells, so it reads on whatever board it lies on.
J tagOver(const std::string& part, J at, int width, const char* textName, const std::string& text, const char* colour,
          int textSize) {
  const J size = {width, kTagHeight};
  return {{"over", part}, {"at", std::move(at)}, {"size", size}, {"shape", "rect"}, {"fill", kPanel}, {"line", kPanel},
          {"parts", {{textName, {{"kind", "text"}, {"text", text}, {"size", size}, {"textSize", textSize},
                                 {"color", colour}, {"align", "centre"}}}}}};
}

// A cell's size as the board draws it; null where the layout makes it.
J cellSize(const J& boardParts, const J& symbols, const std::string& part) {
  if (!boardParts.contains(part) || !boardParts[part].is_object()) return nullptr;
  const J* size = ownSize(boardParts[part], symbols);
  return size ? *size : J();
}

// A link's lines, named from `name`: one from end to end, or one a leg
// through its bends, the arrowhead on the last.
void addLine(J& into, const std::string& name, const puzzles::BoardLook& look, const puzzles::BoardLink& l,
             int width) {
  std::vector<J> ends{l.from};
  std::string fill = ringColour(l.ring);
  for (const auto& r : look.routes) {
    const bool along = r.from == l.from && r.to == l.to;
    if (!along && !(!l.oneWay && r.from == l.to && r.to == l.from)) continue;
    std::vector<std::pair<double, double>> bends = r.bends;
    if (!along) std::reverse(bends.begin(), bends.end());
    for (const auto& [x, y] : bends) ends.push_back(J::array({x, y}));
    if (!r.colour.empty()) fill = r.colour;
    break;
  }
  ends.push_back(l.to);
  for (size_t k = 0; k + 1 < ends.size(); ++k) {
    J j = {{"shape", "line"}, {"from", ends[k]}, {"to", ends[k + 1]}, {"width", width}, {"fill", fill}};
    if (l.oneWay && k + 2 == ends.size()) j["arrow"] = true;
    if (l.offset != 0) j["offset"] = l.offset;
    into[k == 0 ? name : name + "_" + std::to_string(k + 1)] = std::move(j);
  }
}

// A cell of the solved copy as its goal says: the token, an empty well, or
// a tile with the wanted caption; a tile takes its cell's shape.
J goalCell(const puzzles::BoardLook& look, const puzzles::BoardGoal& g) {
  if (!g.caption.empty()) return {{"fill", kWell}, {"line", kInk}, {"label", g.caption}};
  // No shape of its own: the cell's, so tokens stay discs and squares squares.
  J c = {{"line", kInk}, {"fill", kWell}};
  if (const auto* t = tokenOf(look, g.frame)) {
    c["fill"] = t->colour;
    if (!t->mark.empty()) c["label"] = t->mark;
  }
  return c;
}

}  // namespace

std::string boardRule(const puzzles::BoardLook& look) {
  return look.rule.empty() ? "A puzzle: solve it, or skip it" : look.rule;
}

void drawBoard(const puzzles::BoardLook& look, const std::string& board, const J& boardBox, J& boardParts, J& symbols,
               J& hintButton) {
  if (look.links.empty() && look.goals.empty() && look.example.empty()) return;
  const int frames = static_cast<int>(look.tokens.size());

  // The cells in token form: an empty well, with a disc of the token's
  // colour and its mark on the frames that hold one.
  if (frames > 0 && look.tokenCells) {
    J discs = J::object();
    for (int f = 1; f <= frames; ++f)
      if (const auto* t = tokenOf(look, f)) {
        discs[std::string("t").append(std::to_string(f))] = {{"on", f}, {"at", {4, 4}}, {"size", {kToken - 8, kToken - 8}},
                                          {"shape", "ellipse"}, {"fill", t->colour}, {"line", kInk},
                                          {"label", t->mark}};
      }
    symbols[board + "Token"] = {{"frames", frames}, {"size", {kToken, kToken}}, {"shape", "ellipse"},
                                {"fill", kWell}, {"line", kInk}, {"parts", std::move(discs)}};
    for (auto& [name, part] : boardParts.items())
      if (part.is_object() && part.value("frames", 0) == frames && !part.contains("parts")) {
        J keep = J::object();
        if (part.contains("for")) keep["for"] = part["for"];
        keep["symbol"] = board + "Token";
        part = std::move(keep);
      }
  }

  // Rings, the token marks beside the cells, then the lines, so no mark
  // hides a line's arrowhead; the cells over them all; the goal tags and
  // marks inside cells last, so a line that crosses a tag leaves it readable.
  J under = J::object(), tags = J::object(), lines = J::object(), over = J::object();
  int n = 0;
  // Parts inside parts are placed in another symbol: no line joins them.
  auto plain = [](const puzzles::BoardLink& l) {
    return l.from.find('/') == std::string::npos && l.to.find('/') == std::string::npos;
  };
  for (const auto& l : look.links)
    if (plain(l)) addLine(lines, "boardLink" + std::to_string(++n), look, l, 4);
  using puzzles::CaptionGoal;
  for (const auto& g : look.goals) {
    const auto* t = tokenOf(look, g.frame);
    if (!t && !g.caption.empty() && g.part.find('/') == std::string::npos) {
      // A cell that shows pictures: what it wants, beside or inside it, or
      // a ring under it where one kind of picture is placed.
      const J at = {look.tagX, look.tagY};
      if (look.captionGoals == CaptionGoal::Tag) {
        // The panel finds its place; the caption lies on it wherever that is.
        const J cell = cellSize(boardParts, symbols, g.part);
        const J places = cell.is_null() ? J::array({at}) : besideCell(cell, 34, 16, J::array({at}));
        over["want_" + g.part] = {{"over", g.part}, {"at", places}, {"size", {34, 16}}, {"shape", "rect"},
                                  {"fill", kPanel}, {"line", kPanelLine}};
        over["wantText_" + g.part] = {{"over", "want_" + g.part}, {"size", {34, 16}}, {"kind", "text"},
                                      {"text", g.caption}, {"textSize", 11}, {"color", kPanelLine}, {"align", "centre"}};
      } else if (look.captionGoals == CaptionGoal::Corner) {
        // Wide enough for a word ("Moon") at its own size; a deep brown that
        // reads on a coloured tile as on a pale one.
        const int w = std::max(12, 6 * lettersIn(g.caption) + 4);
        over["wantText_" + g.part] = {{"over", g.part}, {"at", at}, {"size", {w, 14}}, {"kind", "text"},
                                      {"text", g.caption}, {"textSize", 10}, {"color", "#4a2e06"}, {"align", "centre"}};
      } else if (look.captionGoals == CaptionGoal::Ring) {
        under["boardGoal_" + g.part] = {{"over", g.part}, {"pad", 5}, {"shape", "ellipse"}, {"size", {40, 40}},
                                        {"fill", faint(kPanelLine, "c0")}, {"line", kPanelLine}};
      }
    }
    if (!t) continue;
    under["boardGoal_" + g.part] = {{"over", g.part}, {"pad", 7}, {"shape", "ellipse"}, {"size", {40, 40}},
                               {"fill", faint(t->colour, "c0")}, {"line", t->colour}};
    // The wanted token's mark beside its cell, for players who do not
    // tell the colours apart; right under or over the cell where every
    // corner lies on a link.
    if (!t->mark.empty() && look.markTags) {
      const int w = std::max<int>(16, 7 * static_cast<int>(t->mark.size()) + 4);
      if (look.marksInside) {
        over["boardMark_" + g.part] = tagOver(g.part, J::array({J::array({look.markX, look.markY})}), w, "markText",
                                              t->mark, kPanelLine, 11);
        continue;
      }
      // The corners the disc leaves free first, then round the cell.
      const J at = besideCell(J::array({kToken, kToken}), w, kTagHeight,
                              {{kTagX, kTagY}, {-kTagX, kTagY}, {kTagX, -kTagY}, {-kTagX, -kTagY}});
      tags["boardMark_" + g.part] = tagOver(g.part, at, w, "markText", t->mark, kPanelLine, 11);
    }
  }
  for (const auto& r : look.routes) {
    if (r.way.empty() || r.bends.empty()) continue;
    const double x = (r.bends.front().first + r.bends.back().first) / 2;
    const double y = (r.bends.front().second + r.bends.back().second) / 2;
    const int w = 8 * lettersIn(r.way) + 6;
    over["boardWay_" + r.from + "_" + r.to] = {
        {"at", {x + 4, y - 9}}, {"size", {w, 18}}, {"shape", "rect"}, {"fill", kPanel}, {"line", kPanel},
        {"parts", {{"wayText", {{"kind", "text"}, {"text", r.way}, {"size", {w, 18}}, {"textSize", 13},
                                {"color", kLink}, {"align", "centre"}}}}}};
  }
  for (const auto& m : look.ringMarks) {
    const int w = std::max(14, 6 * lettersIn(m.numbers) + 4);
    if (frames > 0 && look.tokenCells) {
      // A token fills its cell: the numbers go beside it, on a tag like the
      // goal marks, at a corner the marks leave free.
      const J at = besideCell(J::array({kToken, kToken}), w, kTagHeight,
                              {{-kTagX, -kTagY}, {kTagX, -kTagY}, {-kTagX, kTagY}, {kTagX, kTagY}});
      tags["boardRings_" + m.part] = tagOver(m.part, at, w, "ringsText", m.numbers, kLink, 10);
      continue;
    }
    over["ringsText_" + m.part] = {{"over", m.part}, {"at", {look.ringsX, look.ringsY}}, {"size", {w, 14}},
                                   {"kind", "text"}, {"text", m.numbers}, {"textSize", 10}, {"color", kInk},
                                   {"align", "centre"}};
  }
  for (size_t r = 0; r < look.ringButtons.size(); ++r) boardParts[look.ringButtons[r]]["fill"] = ringColour(static_cast<int>(r) + 1);
  J all = under;
  for (auto& [name, part] : tags.items()) all[name] = part;
  for (auto& [name, part] : lines.items()) all[name] = part;
  for (auto& [name, part] : boardParts.items()) all[name] = part;
  // A one-way line's head once more over the cells: between cells a few
  // pixels apart, the cell it leaves would hide most of it.
  for (auto& [name, part] : lines.items())
    if (part.value("arrow", false)) all["boardHead" + name.substr(std::string("boardLink").size())] = part;
  for (auto& [name, part] : over.items()) all[name] = part;
  boardParts = std::move(all);

  // The hint picture: the board as solved, in place over it, so a player
  // sees each cell's goal at the board's own size; a tap on it (it is part
  // of the button) puts the board back.
  std::vector<puzzles::BoardGoal> shown = look.goals;
  shown.insert(shown.end(), look.example.begin(), look.example.end());
  std::set<std::string> drawn;
  auto plainPart = [](const std::string& p) { return p.find('/') == std::string::npos; };
  for (const auto& g : shown)
    if (plainPart(g.part)) drawn.insert(g.part);
  for (const auto& l : look.links)
    if (plain(l)) drawn.insert(l.from), drawn.insert(l.to);
  J solved = J::object();
  // The goal rings too, so the hint reads like the board.
  for (const auto& [name, part] : under.items())
    if (name.rfind("boardGoal_", 0) == 0) solved[name] = part;
  n = 0;
  for (const auto& l : look.links)
    if (plain(l)) addLine(solved, "boardLink" + std::to_string(++n), look, l, 4);
  for (const auto& g : shown)
    if (drawn.count(g.part) && !solved.contains(g.part)) {
      const auto* t = tokenOf(look, g.frame);
      if (!t || !look.tokenCells || frames == 0 || !g.caption.empty()) {
        solved[g.part] = goalCell(look, g);
        continue;
      }
      // Drawn as the board draws its tokens: a disc inside the cell's well.
      solved[g.part] = {{"fill", kWell}, {"line", kInk}};
      solved["hintToken_" + g.part] = {{"over", g.part}, {"pad", -3}, {"size", {kToken, kToken}}, {"shape", "ellipse"},
                                       {"fill", t->colour}, {"line", kInk}, {"label", t->mark}};
    }
  for (const auto& part : look.fixtures)
    if (plainPart(part) && !solved.contains(part)) solved[part] = {{"fill", kLink}, {"line", kInk}};
  // Cells no goal names are empty when solved.
  for (const auto& part : drawn)
    if (!solved.contains(part)) solved[part] = {{"fill", kWell}, {"line", kInk}};
  symbols[board + "Solved"] = {{"layoutOf", {{"symbol", board}, {"sizes", true}}}, {"parts", std::move(solved)}};
  const J button = hintButton["at"];
  const double dx = boardBox[0].get<double>() - button[0].get<double>();
  const double dy = boardBox[1].get<double>() - button[1].get<double>();
  // The card also hides what the board hangs over its edge (goal tags).
  const J cardSize = {boardBox[2].get<double>() + 16, boardBox[3].get<double>() + 16};
  hintButton["parts"]["hintCard"] = {{"on", 2}, {"at", {dx - 8, dy - 10}}, {"size", cardSize}, {"shape", "rect"},
                                     {"fill", kPanel}, {"line", kPanelLine}};
  hintButton["parts"]["hintPic"] = {{"symbol", board + "Solved"}, {"on", 2}, {"at", {dx, dy}}, {"overlaps", "hintCard"}};
  // Over the rule line, what the picture is.
  hintButton["parts"]["hintSays"] = {
      {"on", 2}, {"at", {dx, 2 - button[1].get<double>()}}, {"size", {480, 32}}, {"shape", "rect"},
      {"fill", "#fff3c4"}, {"line", "#7a4b12"},
      {"parts", {{"hintText", {{"kind", "text"}, {"text", look.hintSays.empty() ? "The board solved: tap it to play on" : look.hintSays}, {"at", {6, 2}},
                               {"size", {468, 28}}, {"textSize", 14}, {"color", "#2a1c08"}, {"align", "centre"}}}}}};
}

namespace {

// A part placed relative to another, or to the symbol's edge: it follows
// what it hangs from.
bool placedRelative(const J& p) {
  return p.contains("over") || p.contains("under") || p.contains("below") || p.contains("beside");
}

// A part's box where the art places it at a fixed `at`, scaled; none for a
// part whose size its own parts make.
std::optional<platform::Rect> fixedBox(const J& p, const J& symbols) {
  if (!isPair(p.value("at", J())) || placedRelative(p)) return std::nullopt;
  // A part that places a class is that class's size, whatever its own says.
  const std::string cls = p.value("symbol", "");
  J size = !cls.empty() && symbols.contains(cls) ? symbols[cls].value("size", J()) : p.value("size", J());
  if (!isPair(size) && p.value("kind", "") == "text") size = {120, 24};
  if (!isPair(size)) return std::nullopt;
  double sx = 1, sy = 1;
  if (const J scale = p.value("scale", J()); scale.is_number()) {
    sx = sy = scale.get<double>();
  } else if (isPair(scale)) {
    sx = scale[0].get<double>();
    sy = scale[1].get<double>();
  }
  // Turned about its place, as the art turns it.
  const double w = size[0].get<double>() * sx, h = size[1].get<double>() * sy;
  const double turn = p.value("rotation", 0.0) * std::acos(-1.0) / 180, c = std::cos(turn), n = std::sin(turn);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto& [x, y] : {std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}}) {
    x0 = std::min(x0, x * c - y * n), x1 = std::max(x1, x * c - y * n);
    y0 = std::min(y0, x * n + y * c), y1 = std::max(y1, x * n + y * c);
  }
  return platform::Rect{p["at"][0].get<double>() + x0, p["at"][1].get<double>() + y0, x1 - x0, y1 - y0};
}

// A part a player reads: text, or a clip with a label of its own or of its class.
bool readable(const J& p, const J& symbols) {
  const std::string cls = p.value("symbol", "");
  const J* of = !cls.empty() && symbols.contains(cls) ? &symbols[cls] : nullptr;
  auto says = [](const J& j) { return j.value("kind", "") == "text" || !j.value("label", "").empty(); };
  return says(p) || (of && says(*of));
}

struct Span {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  void add(const platform::Rect& r) {
    x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.width), y1 = std::max(y1, r.y + r.height);
  }
  bool empty() const { return x1 < x0; }
};

// How far to move a span to centre it in [0, room], staying within what
// the whole board leaves free there.
double centring(double from, double to, double room, double allFrom, double allTo) {
  const double want = std::round((room - (to - from)) / 2 - from);
  return std::clamp(want, std::min(0.0, -allFrom), std::max(0.0, room - allTo));
}

// The goal tags over a level's grid of cells hang into the gap above each
// cell: where the grid sets its rows closer than that, a row's tags lie on
// the cells of the row above. The rows move apart, the board growing with
// them where the window has the room.
void spreadRowsForTags(J& sym) {
  constexpr double kClear = 4;
  J& parts = sym["parts"];
  for (auto& [name, cell] : parts.items()) {
    const J grid = cell.is_object() ? cell.value("grid", J()) : J();
    const J n = cell.is_object() && cell.contains("for") ? cell["for"].value("n", J()) : J();
    if (!grid.is_array() || grid.size() != 3 || !grid[0].is_number() || !grid[2].is_number() ||
        !isPair(cell.value("size", J())) || !isPair(n) || !isPair(sym.value("size", J())) ||
        name.find('{') == std::string::npos)
      continue;
    const std::string prefix = name.substr(0, name.find('{'));
    const double h = cell["size"][1].get<double>(), dy = grid[2].get<double>();
    double above = 0;
    for (const auto& [tn, tag] : parts.items()) {
      if (tn.rfind("want_" + prefix, 0) != 0 || !tag.is_object() || !isPair(tag.value("size", J()))) continue;
      J at = tag.value("at", J());
      if (at.is_array() && !at.empty() && isPair(at[0])) at = at[0];
      if (!isPair(at)) continue;
      above = std::max(above, -(h / 2 + at[1].get<double>() - tag["size"][1].get<double>() / 2));
    }
    const double need = h + above + kClear;
    const int columns = std::max(1, grid[0].get<int>());
    const int rows = (n[1].get<int>() - n[0].get<int>()) / columns + 1;
    // The first row's tags too lie inside the board's frame.
    const double top = isPair(cell.value("at", J())) ? std::max(0.0, above + 1 - cell["at"][1].get<double>()) : 0;
    const double more = (rows - 1) * (need - dy) + top;
    if (above <= 0 || need <= dy || rows < 2 || sym["size"][1].get<double>() + more > kBoardArea[3]) continue;
    cell["grid"][2] = need;
    if (top > 0) cell["at"][1] = cell["at"][1].get<double>() + top;
    sym["size"][1] = sym["size"][1].get<double>() + more;
  }
}

}  // namespace

void centreBoard(const puzzles::BoardParts& pieces, const std::string& board, J& symbols) {
  if (!symbols.contains(board)) return;
  J& sym = symbols[board];
  if (!isPair(sym.value("size", J())) || !sym.contains("parts") || !sym["parts"].is_object()) return;
  spreadRowsForTags(sym);
  const J size = sym["size"];
  std::vector<J> expanded;
  try {
    expanded = art::expandParts(sym, board);
  } catch (const std::runtime_error&) {
    return;
  }
  std::set<std::string> wanted;
  for (const auto& p : pieces) wanted.insert(p.name.substr(0, p.name.find('/')));
  Span shown, all;
  std::map<std::string, platform::Rect> boxes;
  for (const J& p : expanded) {
    const std::string name = p.value("name", "");
    const bool line = p.value("shape", "") == "line";
    if (line || placedRelative(p)) continue;
    // The layout would find other places once the rest has moved.
    if (!isPair(p.value("at", J()))) return;
    const auto box = fixedBox(p, symbols);
    const bool counts = wanted.count(name) || readable(p, symbols);
    if (!box) {
      if (counts) return;
      continue;
    }
    boxes[name] = *box;
    all.add(*box);
    if (counts && !p.value("overlay", false)) shown.add(*box);
  }
  if (shown.empty()) return;
  // What hangs on a part moves with it and stays in the box too: a ring
  // around a cell, a tag over its top (at its first place).
  for (const J& p : expanded) {
    const auto on = boxes.find(p.value("over", ""));
    if (on == boxes.end()) continue;
    const platform::Rect& b = on->second;
    if (const J pad = p.value("pad", J()); pad.is_number()) {
      const double d = pad.get<double>();
      all.add({b.x - d, b.y - d, b.width + 2 * d, b.height + 2 * d});
      continue;
    }
    J at = p.value("at", J());
    if (at.is_array() && !at.empty() && isPair(at[0])) at = at[0];
    const J tagSize = p.value("size", J());
    if (!isPair(at) || !isPair(tagSize)) continue;
    const double w = tagSize[0].get<double>(), h = tagSize[1].get<double>();
    all.add({b.x + b.width / 2 + at[0].get<double>() - w / 2, b.y + b.height / 2 + at[1].get<double>() - h / 2, w, h});
  }
  const double dx = centring(shown.x0, shown.x1, size[0].get<double>(), all.x0, all.x1);
  const double dy = centring(shown.y0, shown.y1, size[1].get<double>(), all.y0, all.y1);
  if (dx == 0 && dy == 0) return;
  // Every fixed place in the board's own space moves: the parts' and the
  // templates' places (a later entry of a name moves what it changes), the
  // ends and bends of lines given as points, the boxes the layout fills.
  auto move = [&](J& point) {
    if (isPair(point)) point = {point[0].get<double>() + dx, point[1].get<double>() + dy};
  };
  for (auto& [name, p] : sym["parts"].items()) {
    if (!p.is_object()) continue;
    if (p.value("shape", "") == "line") {
      if (p.contains("from")) move(p["from"]);
      if (p.contains("to")) move(p["to"]);
      continue;
    }
    if (placedRelative(p)) continue;
    if (p.contains("at")) move(p["at"]);
    if (auto w = p.find("within"); w != p.end() && w->is_array() && w->size() == 4 && (*w)[0].is_number() &&
                                   (*w)[1].is_number()) {
      (*w)[0] = (*w)[0].get<double>() + dx;
      (*w)[1] = (*w)[1].get<double>() + dy;
    }
  }
}

void centreBoardInWindow(const std::string& window, const std::string& board, J& symbols, const Origin& origin) {
  const J area = {kBoardArea[0], kBoardArea[1], kBoardArea[2], kBoardArea[3]};
  if (!symbols.contains(board) || !symbols.contains("gameMc")) return;
  const J size = symbols[board].value("size", J());
  J* parts = nullptr;
  try {
    parts = &symbols["gameMc"].at("screens").at(window).at("parts");
  } catch (const J::exception&) {
    return;
  }
  if (!isPair(size) || !parts->is_object() || !parts->contains(board)) return;
  J& at = (*parts)[board]["at"];
  if (!isPair(at) || origin.gave("gameMc", Origin::screenPart(window, board), "at")) return;
  const double dx = std::max(0.0, std::round((area[2].get<double>() - size[0].get<double>()) / 2));
  const double dy = std::max(0.0, std::round((area[3].get<double>() - size[1].get<double>()) / 2));
  if (dx == 0 && dy == 0) return;
  auto shift = [&](J& point) {
    if (isPair(point)) point = {point[0].get<double>() + dx, point[1].get<double>() + dy};
  };
  shift(at);
  if (parts->contains("hint_btn") && (*parts)["hint_btn"].contains("parts") &&
      (*parts)["hint_btn"]["parts"].contains("hintPic"))
    shift((*parts)["hint_btn"]["parts"]["hintPic"]["at"]);
}

void placeSolvedCells(const puzzles::BoardLook& look, const std::string& board, J& symbols) {
  if (!symbols.contains(board) || !symbols.contains(board + "Solved")) return;
  // The board's parts as the level's art lays them out, templates expanded;
  // a malformed board is left to the art's build, which says what is wrong.
  std::vector<J> expanded;
  try {
    expanded = art::expandParts(symbols[board], board);
  } catch (const std::runtime_error&) {
    return;
  }
  std::map<std::string, const J*> parts;
  for (const J& p : expanded)
    if (auto name = p.find("name"); name != p.end() && name->is_string()) parts.emplace(name->get<std::string>(), &p);
  auto fieldOf = [&](const std::string& name, const char* field) -> const J* {
    auto it = parts.find(name);
    return it != parts.end() && it->second->contains(field) ? &(*it->second)[field] : nullptr;
  };
  J& solved = symbols[board + "Solved"]["parts"];
  // A cell whose art captions the wanted frame shows that caption, in the
  // cell's fill: the face a player turns up ("seven", "V"), not the number
  // the goal stands for. Only on boards where some face says other than its
  // goal, so the cells of one board keep one look.
  std::vector<std::pair<const puzzles::BoardGoal*, std::string>> faces;
  bool differs = false;
  for (const auto& g : look.goals) {
    if (g.frame < 1 || g.caption.empty() || !solved.contains(g.part) || tokenOf(look, g.frame)) continue;
    const J* captions = fieldOf(g.part, "captions");
    if (!captions || !captions->is_array() || static_cast<size_t>(g.frame) > captions->size()) continue;
    const J& face = (*captions)[static_cast<size_t>(g.frame - 1)];
    if (!face.is_string() || face.get<std::string>().empty()) continue;
    faces.emplace_back(&g, face.get<std::string>());
    differs = differs || faces.back().second != g.caption;
  }
  for (const auto& [g, face] : differs ? faces : decltype(faces){}) {
    solved[g->part]["label"] = face;
    if (const J* fill = fieldOf(g->part, "fill"); fill && fill->is_string()) solved[g->part]["fill"] = *fill;
  }
  // What the board lays over its cells (marks on a tile's edge) lies over
  // them in the copy too.
  for (auto& [name, part] : solved.items())
    if (const J* o = fieldOf(name, "overlay"); o && *o == true) part["overlaps"] = true;
  if (!look.solvedPlaces && !look.solvedCaptions) return;
  auto sizeOf = [&](const J& p) { return ownSize(p, symbols); };
  std::map<std::string, platform::Rect> boxes;
  for (const auto& [name, p] : parts) {
    if (!isPair(p->value("at", J()))) continue;
    const double x = (*p)["at"][0].get<double>(), y = (*p)["at"][1].get<double>();
    if (const J* size = sizeOf(*p)) boxes[name] = {x, y, (*size)[0].get<double>(), (*size)[1].get<double>()};
    if (!look.solvedCaptions || !p->contains("parts")) continue;
    // The parts inside it, where the art puts them unturned.
    std::vector<J> inside;
    try {
      inside = art::expandParts(*p, board + "." + name);
    } catch (const std::runtime_error&) {
      continue;
    }
    for (const J& c : inside)
      if (const J* size = sizeOf(c); size && c.contains("name") && c["name"].is_string() && isPair(c.value("at", J())))
        boxes[name + "/" + c["name"].get<std::string>()] = {x + c["at"][0].get<double>(), y + c["at"][1].get<double>(),
                                                             (*size)[0].get<double>(), (*size)[1].get<double>()};
  }
  // Each part as the board draws it (its own class), over what the copy
  // drew for it; a moved cell may lie on the exit it reached.
  if (look.solvedPlaces) {
    const auto places = look.solvedPlaces(boxes);
    std::vector<platform::Rect> moved;
    for (const auto& [name, at] : places) {
      solved[name] = {{"symbol", board + "." + name}, {"at", {at.x, at.y}}, {"overlay", true}};
      auto b = boxes.find(name);
      if (b != boxes.end() && (b->second.x != at.x || b->second.y != at.y))
        moved.push_back({at.x, at.y, b->second.width, b->second.height});
    }
    // The exit a piece reached, half covered, still reads: drawn over the
    // piece, not under. One the piece covers whole lies under it.
    std::vector<std::string> over;
    for (const auto& [name, at] : places) {
      auto b = boxes.find(name);
      const J* captions = fieldOf(name, "captions");
      const bool reads = captions && captions->is_array() && std::any_of(captions->begin(), captions->end(), [](const J& c) {
                           return c.is_string() && !c.get<std::string>().empty();
                         });
      if (b == boxes.end() || b->second.x != at.x || b->second.y != at.y || !reads) continue;
      const platform::Rect& e = b->second;
      auto partly = [&](const platform::Rect& m) {
        return m.intersects(e) && !(m.contains({e.x, e.y}) && m.contains({e.x + e.width, e.y + e.height}));
      };
      if (std::any_of(moved.begin(), moved.end(), partly))
        over.push_back(name);
    }
    for (const std::string& name : over) {
      J part = solved[name];
      solved.erase(name);
      solved[name] = std::move(part);
    }
  }
  if (look.solvedCaptions)
    for (const auto& [name, caption] : look.solvedCaptions(boxes)) {
      const auto box = boxes.find(name);
      if (box == boxes.end()) continue;
      const platform::Rect& b = box->second;
      std::string key = "hintPiece_" + name;
      std::replace(key.begin(), key.end(), '/', '_');
      solved[key] = {{"at", {b.x, b.y}}, {"size", {b.width, b.height}}, {"shape", "ellipse"}, {"fill", kWell},
                     {"line", kInk}, {"label", caption}, {"overlay", true}};
    }
}

}  // namespace level_art
