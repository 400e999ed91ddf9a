#include "level_runtime/board_art.h"

#include <algorithm>
#include <set>

namespace level_runtime {

namespace {

using J = art::SourceDoc;

constexpr const char* kInk = "#1a1a1a";
constexpr const char* kWell = "#dfe6ee";     // an empty cell
constexpr const char* kLink = "#f4ecd8";     // lines read on the board's green
constexpr const char* kPanel = "#1e332d";
constexpr const char* kPanelLine = "#f2c94c";
constexpr int kToken = 40, kSmall = 26;

// "#rrggbb" at the given opacity ("#aarrggbb").
std::string faint(const std::string& colour, const char* alpha) {
  return colour.size() == 7 ? std::string("#") + alpha + colour.substr(1) : colour;
}

const puzzles::BoardToken* tokenOf(const puzzles::BoardLook& look, int frame) {
  if (frame < 1 || static_cast<size_t>(frame) > look.tokens.size()) return nullptr;
  const auto& t = look.tokens[static_cast<size_t>(frame - 1)];
  return t.colour.empty() ? nullptr : &t;
}

J line(const puzzles::BoardLink& l, int width) {
  J j = {{"shape", "line"}, {"from", l.from}, {"to", l.to}, {"width", width}, {"fill", kLink}};
  if (l.oneWay) j["arrow"] = true;
  return j;
}

// A cell of the small copy as its goal says: the token, an empty well, or
// a tile with the wanted caption.
J goalCell(const puzzles::BoardLook& look, const puzzles::BoardGoal& g) {
  if (!g.caption.empty())
    return {{"size", {kSmall + 6, kSmall}}, {"shape", "rect"}, {"fill", kWell}, {"line", kInk}, {"label", g.caption}};
  J c = {{"size", {kSmall, kSmall}}, {"shape", "ellipse"}, {"line", kInk}, {"fill", kWell}};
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

void drawBoard(const puzzles::BoardLook& look, const std::string& board, J& boardParts, J& symbols, J& hintButton) {
  if (look.links.empty() && look.goals.empty()) return;
  const int frames = static_cast<int>(look.tokens.size());

  // The cells in token form: an empty well, with a disc of the token's
  // colour and its mark on the frames that hold one.
  if (frames > 0 && look.tokenCells) {
    J discs = J::object();
    for (int f = 1; f <= frames; ++f)
      if (const auto* t = tokenOf(look, f)) {
        discs["t" + std::to_string(f)] = {{"on", f}, {"at", {4, 4}}, {"size", {kToken - 8, kToken - 8}},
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

  // Lines and rings first, so the cells lie over them; the marks last.
  J under = J::object(), over = J::object();
  int n = 0;
  // Parts inside parts are placed in another symbol: no line joins them.
  auto plain = [](const puzzles::BoardLink& l) {
    return l.from.find('/') == std::string::npos && l.to.find('/') == std::string::npos;
  };
  for (const auto& l : look.links)
    if (plain(l)) under["boardLink" + std::to_string(++n)] = line(l, 4);
  for (const auto& g : look.goals) {
    const auto* t = tokenOf(look, g.frame);
    if (!t && look.goalTags && !g.caption.empty() && g.part.find('/') == std::string::npos) {
      // A cell that shows pictures: what it wants, on a tag beside it.
      const J at = {look.tagX, look.tagY};
      over["want_" + g.part] = {{"over", g.part}, {"at", at}, {"size", {34, 16}}, {"shape", "rect"},
                                {"fill", kPanel}, {"line", kPanelLine}};
      over["wantText_" + g.part] = {{"over", g.part}, {"at", at}, {"size", {34, 16}}, {"kind", "text"},
                                    {"text", g.caption}, {"textSize", 11}, {"color", kPanelLine}, {"align", "centre"}};
    }
    if (!t) continue;
    under["boardGoal_" + g.part] = {{"over", g.part}, {"pad", 7}, {"shape", "ellipse"}, {"size", {40, 40}},
                               {"fill", faint(t->colour, "c0")}, {"line", t->colour}};
    // The wanted token's mark beside its cell, for players who do not
    // tell the colours apart.
    if (!t->mark.empty())
      over["boardMark_" + g.part] = {{"over", g.part}, {"at", {{kToken / 2 + 6, kToken / 2 + 2}, {-(kToken / 2 + 6), kToken / 2 + 2}, {kToken / 2 + 6, -(kToken / 2 + 2)}, {-(kToken / 2 + 6), -(kToken / 2 + 2)}}},
                                     {"size", {std::max<int>(16, 7 * static_cast<int>(t->mark.size()) + 4), 14}},
                                {"kind", "text"}, {"text", t->mark}, {"textSize", 11}, {"color", "#ffffff"},
                                {"align", "centre"}};
  }
  J all = std::move(under);
  for (auto& [name, part] : boardParts.items()) all[name] = part;
  for (auto& [name, part] : over.items()) all[name] = part;
  boardParts = std::move(all);

  // The hint picture: the board small, as solved.
  J small = J::object();
  small["title"] = {{"kind", "text"}, {"text", "Solved:"}, {"at", {-66, 4}}, {"size", {60, 16}}, {"textSize", 12},
                    {"color", "#f4f4f4"}};
  std::set<std::string> drawn;
  for (const auto& g : look.goals)
    if (g.part.find('/') == std::string::npos) drawn.insert(g.part);
  n = 0;
  for (const auto& l : look.links)
    if (drawn.count(l.from) && drawn.count(l.to)) small["boardLink" + std::to_string(++n)] = line(l, 2);
  std::set<std::string> done;
  for (const auto& g : look.goals)
    if (drawn.count(g.part) && done.insert(g.part).second) small[g.part] = goalCell(look, g);
  symbols[board + "Solved"] = {{"shape", "rect"}, {"fill", kPanel}, {"line", kPanelLine},
                               {"layoutOf", {{"symbol", board}, {"fit", {150, 236}}, {"at", {-10, 24}}, {"anchor", "right"}, {"margin", 8}}},
                               {"parts", std::move(small)}};
  // Its top right under the button's, so a tap at the middle of the two still lands on them.
  hintButton["parts"]["hintPic"] = {{"symbol", board + "Solved"}, {"on", 2}, {"under", 14}};
}

}  // namespace level_runtime
