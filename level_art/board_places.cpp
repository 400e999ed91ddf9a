// Where a board lies in its window, from the level's own art laid over the
// board as drawn where nothing moves it, and where its solved cells lie in
// the hint: decided before the board is drawn.
#include "level_art/board_art.h"
#include "level_art/board_parts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace level_art {

using J = art::SourceDoc;
using namespace board_parts;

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

std::pair<double, double> centreBoard(const puzzles::BoardParts& pieces, const std::string& board, J& symbols) {
  const std::pair<double, double> none{0, 0};
  if (!symbols.contains(board)) return none;
  J& sym = symbols[board];
  if (!isPair(sym.value("size", J())) || !sym.contains("parts") || !sym["parts"].is_object()) return none;
  spreadRowsForTags(sym);
  const J size = sym["size"];
  std::vector<J> expanded;
  try {
    expanded = art::expandParts(sym, board);
  } catch (const std::runtime_error&) {
    return none;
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
    if (!isPair(p.value("at", J()))) return none;
    const auto box = fixedBox(p, symbols);
    const bool counts = wanted.count(name) || readable(p, symbols);
    if (!box) {
      if (counts) return none;
      continue;
    }
    boxes[name] = *box;
    all.add(*box);
    if (counts && !p.value("overlay", false)) shown.add(*box);
  }
  if (shown.empty()) return none;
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
  if (dx == 0 && dy == 0) return none;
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
  return {dx, dy};
}

std::pair<double, double> boardShiftInWindow(const std::string& window, const std::string& board, const J& size,
                                             const Origin& origin) {
  const std::string part = Origin::screenPart(window, board);
  if (!isPair(size) || origin.took("gameMc", part) || origin.gave("gameMc", part, "at")) return {0, 0};
  return {std::max(0.0, std::round((kBoardArea[2] - size[0].get<double>()) / 2)),
          std::max(0.0, std::round((kBoardArea[3] - size[1].get<double>()) / 2))};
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

BoardPlaces decideBoards(const level_runtime::LevelData& d, const level_runtime::LevelScreens& screens,
                         const Origin& origin) {
  using level_runtime::Screen;
  // The boards as drawn where nothing moves them, with the level's symbols
  // over them (as the record keeps them, without their declarations): the
  // classes its cells place and its own places.
  J symbols = J::object();
  std::vector<const Screen*> boards;
  for (const Screen& s : screens.screens) {
    if (s.kind != Screen::Kind::Board) continue;
    const auto [board, cells] = boardCells(s);
    J hint = {{"at", {0, 0}}};
    drawBoardSymbols((s.number == 61 ? d.miniGame61 : d.miniGame62).look, board, cells, nullptr, symbols, hint);
    boards.push_back(&s);
  }
  for (const auto& [name, sym] : origin.symbols().items())
    if (name != "gameMc") symbols[name].merge_patch(sym);
  BoardPlaces out;
  for (const Screen* s : boards) {
    const level_runtime::MiniGameSpec& m = s->number == 61 ? d.miniGame61 : d.miniGame62;
    const std::string board = boardCells(*s).first;
    BoardPlace& p = out[board];
    p.window = s->label;
    std::tie(p.dx, p.dy) = centreBoard(m.board, board, symbols);
    // The hint picture's lines bend where the board's now do.
    if (symbols.contains(board + "Solved"))
      for (auto& [name, part] : symbols[board + "Solved"]["parts"].items())
        if (part.is_object() && part.value("shape", "") == "line" && (p.dx != 0 || p.dy != 0))
          for (const char* end : {"from", "to"})
            if (part.contains(end) && isPair(part[end]))
              part[end] = {part[end][0].get<double>() + p.dx, part[end][1].get<double>() + p.dy};
    std::tie(p.windowDx, p.windowDy) = boardShiftInWindow(s->label, board, symbols[board].value("size", J()), origin);
    placeSolvedCells(m.look, board, symbols);
    p.placed = symbols[board];
    p.ruleOnBoard = saysTheRule(boardRule(m.look), origin.symbols().value(board, J::object()));
    if (!origin.gave(board, "", "size")) p.size = symbols[board].value("size", J());
    if (symbols.contains(board + "Solved")) p.solved = symbols[board + "Solved"]["parts"];
  }
  return out;
}

void writeGivenBoards(const BoardPlaces& places, const J& own, J& doc) {
  if (!own.contains("symbols") || !own["symbols"].is_object()) return;
  const J& symbols = own["symbols"];
  J& game = doc["symbols"];
  for (const auto& [board, place] : places) {
    if (symbols.contains(board) && symbols[board].is_object()) {
      const J& sym = symbols[board];
      if (sym.contains("size") && !sym["size"].is_null() && place.placed.contains("size"))
        game[board]["size"] = place.placed["size"];
      const J placed = place.placed.value("parts", J::object());
      if (sym.contains("parts") && sym["parts"].is_object())
        for (const auto& [name, part] : sym["parts"].items()) {
          if (!part.is_object() || !placed.contains(name) || !placed[name].is_object()) continue;
          // What centring and spreading the rows may move.
          for (const char* key : {"at", "within", "from", "to", "grid"})
            if (part.contains(key) && !part[key].is_null() && placed[name].contains(key))
              game[board]["parts"][name][key] = placed[name][key];
        }
    }
    // A hint picture the level places follows the board in its window.
    if (place.windowDx == 0 && place.windowDy == 0) continue;
    const J::json_pointer at =
        J::json_pointer("/gameMc/screens") / place.window / "parts" / "hint_btn" / "parts" / "hintPic" / "at";
    if (symbols.contains(at) && isPair(symbols[at]))
      game[at] = {symbols[at][0].get<double>() + place.windowDx, symbols[at][1].get<double>() + place.windowDy};
  }
}

}  // namespace level_art
