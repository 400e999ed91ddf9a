// The boards' screens: the board with its cells, the rule in the band, the
// skip and reset buttons beside it.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

#include "level_art/board_art.h"
#include "level_art/forms.h"
#include "level_art/level_art_builder.h"

namespace level_art {

using namespace level_runtime;

namespace {

using J = art::SourceDoc;

// Board parts as templates: runs of "i1".."iN" with the same frames become
// one "i{i}" part, so a level's art can restyle them all at once. A part
// named "cir/n13" is placed inside the part "cir".
J groups(const puzzles::BoardParts& all) {
  puzzles::BoardParts parts;
  std::map<std::string, puzzles::BoardParts> inner;
  for (const puzzles::BoardPart& b : all) {
    const auto slash = b.name.find('/');
    if (slash == std::string::npos)
      parts.push_back(b);
    else
      inner[b.name.substr(0, slash)].push_back({b.name.substr(slash + 1), b.frames});
  }
  J out = J::object();
  std::set<std::string> used;
  size_t i = 0;
  auto split = [](const std::string& name, std::string& prefix) {
    size_t d = name.find_last_not_of("0123456789");
    prefix = d == std::string::npos ? "" : name.substr(0, d + 1);
    return d + 1 < name.size() ? std::atoi(name.c_str() + d + 1) : 0;
  };
  while (i < parts.size()) {
    std::string prefix;
    int first = split(parts[i].name, prefix);
    size_t j = i + 1;
    std::string p2;
    while (first > 0 && j < parts.size() && split(parts[j].name, p2) == first + static_cast<int>(j - i) &&
           p2 == prefix && parts[j].frames == parts[i].frames)
      ++j;
    // A cell shows the number of its frame; the mechanic arms what it lets
    // the player tap (button mode), the art does not.
    J look = {{"size", {44, 44}}, {"frames", parts[i].frames}, {"shape", "rect"}, {"fill", "#e9eef7"},
              {"line", "#1a1a1a"}};
    if (parts[i].frames > 1) look["captions"] = "numbers";
    if (j - i > 1 && used.insert(prefix).second) {
      look["for"] = {{"n", {first, first + static_cast<int>(j - i) - 1}}};
      out[prefix + "{n}"] = look;
    } else {
      for (size_t k = i; k < j; ++k) out[parts[k].name] = look;
    }
    i = j;
  }
  for (auto& [holder, children] : inner) {
    J& h = out[holder];
    if (!h.is_object()) h = J::object();
    // Laid out around what it holds rather than in a cell's box.
    h.erase("size");
    h.erase("captions");
    h["parts"] = groups(children);
  }
  return out;
}

// A rule's words that carry meaning, four letters or more, lower case and
// without a plural's "s".
std::vector<std::string> ruleWords(const std::string& text) {
  std::vector<std::string> out;
  std::string w;
  for (size_t i = 0; i <= text.size(); ++i) {
    const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    if (std::isalpha(c)) {
      w += static_cast<char>(std::tolower(c));
      continue;
    }
    if (w.size() > 1 && w.back() == 's') w.pop_back();
    if (w.size() >= 4) out.push_back(w);
    w.clear();
  }
  return out;
}

void textsIn(const J& j, std::string& into) {
  if (j.is_object()) {
    if (auto t = j.find("text"); t != j.end() && t->is_string()) into += " " + t->get<std::string>();
    for (const auto& [k, v] : j.items()) textsIn(v, into);
  } else if (j.is_array()) {
    for (const auto& v : j) textsIn(v, into);
  }
}

}  // namespace

bool saysTheRule(const std::string& rule, const J& ownBoard) {
  std::string written;
  textsIn(ownBoard, written);
  const std::vector<std::string> said = ruleWords(written), wanted = ruleWords(rule);
  const std::set<std::string> there(said.begin(), said.end());
  const auto found = std::count_if(wanted.begin(), wanted.end(), [&](const std::string& w) { return there.count(w) > 0; });
  return !wanted.empty() && 2 * found > static_cast<long>(wanted.size());
}

std::pair<std::string, puzzles::BoardParts> boardCells(const Screen& s) {
  std::string board;
  puzzles::BoardParts cells;
  for (const ScreenThing& t : s.things) {
    if (t.kind == ScreenThing::Kind::Board) board = t.clip;
    if (t.kind == ScreenThing::Kind::BoardPart) cells.push_back({t.path.substr(board.size() + 1), t.minFrames});
  }
  return {board, cells};
}

void drawBoardSymbols(const puzzles::BoardLook& look, const std::string& board, const puzzles::BoardParts& cells,
                      const BoardPlace* place, art::SourceDoc& symbols, art::SourceDoc& hintButton) {
  const J boardBox = {kBoardArea[0], kBoardArea[1], kBoardArea[2], kBoardArea[3]};
  J groupsOfCells = groups(cells);
  drawBoard(look, board, boardBox, groupsOfCells, symbols, hintButton, place);
  const J size = place && !place->size.is_null() ? place->size : J::array({boardBox[2], boardBox[3]});
  symbols[board] = {{"shape", "rect"}, {"size", size}, {"fill", "#2f5247"}, {"line", "#f2c94c"},
                    {"parts", std::move(groupsOfCells)}};
}

std::string Builder::boardName(const MiniGameSpec& m) const {
  if (m.returnView.rfind("zoom", 0) != 0) return boardRule({});
  return "The " + spotLabel(names_, d_, tables_, std::atoi(m.returnView.c_str() + 4)) + "'s puzzle: solve it, or skip it";
}

void Builder::boardScreen(const Screen& s) {
  const std::string& label = s.label;
  const MiniGameSpec& m = s.number == 61 ? d_.miniGame61 : d_.miniGame62;
  J& parts = screen(label);
  const J boardBox = {kBoardArea[0], kBoardArea[1], kBoardArea[2], kBoardArea[3]};
  const auto [board, cells] = boardCells(s);
  const auto decided = boards_.find(board);
  const BoardPlace* place = decided != boards_.end() ? &decided->second : nullptr;
  for (const Thing& t : s.things) switch (t.kind) {
      case Thing::Kind::HintButton:
        hint(label);
        break;
      case Thing::Kind::Back:
        back(label, t.path);
        break;
      case Thing::Kind::Board:
        parts[board] = {{"symbol", board}, {"at", {boardBox[0], boardBox[1]}}};
        if (place && (place->windowDx != 0 || place->windowDy != 0))
          parts[board]["at"] = {boardBox[0].get<double>() + place->windowDx, boardBox[1].get<double>() + place->windowDy};
        // Where the level's writing on the board says the rule, the band
        // names the board rather than say it again.
        bandTitle(label, place && place->ruleOnBoard ? boardName(m) : boardRule(m.look), 480);
        // A rule may take two lines of the band.
        parts["screenTitle"]["size"] = {480, 30};
        parts["screenTitle"]["at"] = {8, 3};
        parts["screenTitle"]["textSize"] = 13;
        break;
      case Thing::Kind::SkipButton:
        parts[t.path] = {{"kind", "language"}, {"texts", {{"english", "Skip"}}}, {"size", {64, 30}},
                         {"shape", "rect"}, {"fill", kButton}, {"button", true}, {"at", {564, 44}}};
        break;
      case Thing::Kind::ResetButton:
        parts[t.path] = {{"size", {64, 30}}, {"label", "Reset"}, {"shape", "rect"}, {"fill", kNav}, {"button", true},
                         {"at", {564, 82}}};
        break;
      case Thing::Kind::SkipPanel:
        parts[t.path] = {{"shape", "rect"}, {"size", {64, 40}}, {"at", {564, 120}}, {"fill", "#f4ecd8"},
                         {"parts", {{"btn1", {{"size", {56, 30}}, {"at", {4, 5}}, {"shape", "rect"}, {"fill", kButton},
                                              {"button", true}, {"label", "Skip"}}}}}};
        // txtCoins1 is drawn but not asked for: a window without it plays alike.
        parts["coinsLabel1"] = text("Coins", {564, 168}, {64, 18}, 12, kLight);
        parts["txtCoins1"] = {{"kind", "text"}, {"text", "0"}, {"size", {64, 20}}, {"textSize", 14},
                              {"color", "#f2c94c"}, {"at", {564, 186}}};
        break;
      default:
        break;
    }
  // The hint lies over the board, so its picture shows; a second press hides it.
  J hintBtn = parts["hint_btn"];
  parts.erase("hint_btn");
  drawBoardSymbols(m.look, board, cells, place, symbols_, hintBtn);
  parts["hint_btn"] = std::move(hintBtn);
}

}  // namespace level_art
