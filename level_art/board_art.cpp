#include "level_art/board_art.h"
#include "level_art/board_parts.h"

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
using namespace board_parts;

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

// Each one-way line of `from` once more, after what `into` holds so far
// (the cells): where its cells stand closer than the head is long, the
// cell it leaves would hide most of it.
void headsOver(J& into, const J& from) {
  const std::string link = "boardLink";
  for (const auto& [name, part] : from.items())
    if (name.rfind(link, 0) == 0 && part.value("arrow", false)) into["boardHead" + name.substr(link.size())] = part;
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

void drawBoard(const puzzles::BoardLook& given, const std::string& board, const J& boardBox, J& boardParts, J& symbols,
               J& hintButton, const BoardPlace* place) {
  if (given.links.empty() && given.goals.empty() && given.example.empty()) return;
  // The bends lie in the board's own space: they move with its cells.
  puzzles::BoardLook moved;
  if (place && (place->dx != 0 || place->dy != 0)) {
    moved = given;
    for (auto& r : moved.routes)
      for (auto& [x, y] : r.bends) x += place->dx, y += place->dy;
  }
  const puzzles::BoardLook& look = place && (place->dx != 0 || place->dy != 0) ? moved : given;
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
    under["boardGoal_" + g.part] = {{"over", g.part}, {"pad", look.goalPad}, {"shape", "ellipse"}, {"size", {40, 40}},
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
      // The corners the disc leaves free first, then round the cell; the
      // board's own place for this cell before them all.
      J first = {{kTagX, kTagY}, {-kTagX, kTagY}, {kTagX, -kTagY}, {-kTagX, -kTagY}};
      if (const auto m = look.markAt.find(g.part); m != look.markAt.end())
        first.insert(first.begin(), J::array({m->second.first, m->second.second}));
      const J at = besideCell(J::array({kToken, kToken}), w, kTagHeight, std::move(first));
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
  headsOver(all, lines);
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
  if (place) {
    solved = place->solved;
  } else {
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
    headsOver(solved, J(solved));
  }
  symbols[board + "Solved"] = {{"layoutOf", {{"symbol", board}, {"sizes", true}}}, {"parts", std::move(solved)}};
  const J button = hintButton["at"];
  const double dx = boardBox[0].get<double>() - button[0].get<double>();
  const double dy = boardBox[1].get<double>() - button[1].get<double>();
  // The card also hides what the board hangs over its edge (goal tags).
  const J cardSize = {boardBox[2].get<double>() + 16, boardBox[3].get<double>() + 16};
  hintButton["parts"]["hintCard"] = {{"on", 2}, {"at", {dx - 8, dy - 10}}, {"size", cardSize}, {"shape", "rect"},
                                     {"fill", kPanel}, {"line", kPanelLine}};
  const double wx = place ? place->windowDx : 0, wy = place ? place->windowDy : 0;
  hintButton["parts"]["hintPic"] = {
      {"symbol", board + "Solved"}, {"on", 2}, {"at", {dx + wx, dy + wy}}, {"overlaps", "hintCard"}};
  // Over the rule line, what the picture is.
  hintButton["parts"]["hintSays"] = {
      {"on", 2}, {"at", {dx, 2 - button[1].get<double>()}}, {"size", {480, 32}}, {"shape", "rect"},
      {"fill", "#fff3c4"}, {"line", "#7a4b12"},
      {"parts", {{"hintText", {{"kind", "text"}, {"text", look.hintSays.empty() ? "The board solved: tap it to play on" : look.hintSays}, {"at", {6, 2}},
                               {"size", {468, 28}}, {"textSize", 14}, {"color", "#2a1c08"}, {"align", "centre"}}}}}};
}

}  // namespace level_art
