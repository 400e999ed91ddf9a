// Every board of every level, as its package draws it, against what its
// mechanic's look says: a player must be able to read the goal from the
// pieces themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "levels/registry.h"
#include "tests/support/level_art.h"

namespace {

using platform::Symbol;

struct Board {
  int level = 0, game = 0;
  const level_runtime::MiniGameSpec* mini = nullptr;
  const Symbol* symbol = nullptr;
  std::string name() const { return "level " + std::to_string(level) + " board " + std::to_string(game); }
};

const platform::Placement* placed(const Symbol& s, const std::string& name, const Symbol** what = nullptr) {
  for (size_t i = 0; i < s.placements.size(); ++i)
    if (s.placements[i].name == name) {
      if (what) *what = s.resolved[i];
      return &s.placements[i];
    }
  return nullptr;
}

// A part by its path inside the board ("r1/i3"), or null.
const Symbol* partAt(const Symbol& board, const std::string& path) {
  const Symbol* at = &board;
  size_t from = 0;
  while (at) {
    const size_t slash = path.find('/', from);
    const Symbol* next = nullptr;
    if (!placed(*at, path.substr(from, slash == std::string::npos ? std::string::npos : slash - from), &next)) return nullptr;
    if (slash == std::string::npos) return next;
    at = next;
    from = slash + 1;
  }
  return nullptr;
}

// What a cell says on one of its frames: its caption and label, and those of
// the parts it shows on that frame.
std::set<std::string> wordsAt(const Symbol& s, int frame) {
  std::set<std::string> out;
  auto add = [&](const Symbol& x, int f) {
    if (!x.look.label.empty()) out.insert(x.look.label);
    if (f >= 1 && static_cast<size_t>(f) <= x.look.frameCaptions.size() && !x.look.frameCaptions[f - 1].empty())
      out.insert(x.look.frameCaptions[f - 1]);
    if (x.kind == Symbol::Kind::Text && !x.text.text.empty()) out.insert(x.text.text);
  };
  add(s, frame);
  for (size_t i = 0; i < s.placements.size(); ++i)
    if (s.placements[i].first <= frame && frame <= s.placements[i].last && s.resolved[i]) add(*s.resolved[i], 1);
  return out;
}

// The colour a cell is filled with on a frame: the topmost shape it shows
// there, or its own.
std::uint32_t fillAt(const Symbol& s, int frame) {
  std::uint32_t fill = s.look.fill;
  for (size_t i = 0; i < s.placements.size(); ++i) {
    const Symbol* x = s.resolved[i];
    if (x && s.placements[i].first <= frame && frame <= s.placements[i].last && x->kind == Symbol::Kind::Clip &&
        x->look.shape != platform::ShapeKind::None)
      fill = x->look.fill;
  }
  return fill;
}

bool pale(std::uint32_t argb) {
  const int r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
  return (r * 299 + g * 587 + b * 114) / 1000 >= 200;
}

std::vector<Board> allBoards() {
  static std::vector<std::shared_ptr<level_runtime::Vgamecontainer>> kept;
  std::vector<Board> out;
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    auto lib = level ? testing_support::levelLibrary(n) : nullptr;
    if (!lib) continue;
    kept.push_back(level);
    for (int game : {61, 62}) {
      const auto& mini = game == 61 ? level->data.miniGame61 : level->data.miniGame62;
      const std::string cls = mini.clip.empty() ? "puzz" + std::to_string(game) : mini.clip;
      out.push_back({n, game, &mini, lib->find(cls)});
    }
  }
  return out;
}

// The cells that show tokens: the board's parts with a frame per token look.
std::vector<std::pair<std::string, const Symbol*>> tokenCells(const Board& b) {
  std::vector<std::pair<std::string, const Symbol*>> out;
  const size_t frames = b.mini->look.tokens.size();
  for (const auto& part : b.mini->board) {
    const Symbol* s = nullptr;
    if (static_cast<size_t>(part.frames) == frames && placed(*b.symbol, part.name, &s) && s)
      out.emplace_back(part.name, s);
  }
  return out;
}

// A goal mark names the piece it wants as the pieces name themselves: its
// words are on some cell of the board (a token's name or number, a tile's
// picture), so a player can match the two.
TEST(BoardLooks, GoalMarksSayWhatThePiecesSay) {
  for (const Board& b : allBoards()) {
    ASSERT_TRUE(b.symbol) << b.name();
    const auto& look = b.mini->look;
    std::set<std::string> said;
    for (const auto& part : b.mini->board) {
      const Symbol* s = partAt(*b.symbol, part.name);
      if (!s) continue;
      for (int f = 1; f <= part.frames; ++f) {
        auto w = wordsAt(*s, f);
        said.insert(w.begin(), w.end());
      }
    }
    for (const auto& g : look.goals) {
      std::string mark = g.caption;
      if (mark.empty() && g.frame >= 1 && static_cast<size_t>(g.frame) <= look.tokens.size())
        mark = look.tokens[g.frame - 1].mark;
      if (mark.empty() || g.part.find('/') != std::string::npos) continue;
      EXPECT_TRUE(said.count(mark)) << b.name() << ": " << g.part << " wants \"" << mark
                                    << "\", which no piece on the board says";
    }
  }
}

// Kinds of token differ in their fill as well as their mark, and an empty
// place is pale and like no token.
TEST(BoardLooks, TokenKindsDifferAndEmptyPlacesLookEmpty) {
  for (const Board& b : allBoards()) {
    // Where the art keeps its own cells (pieces with controls inside), the
    // tokens only colour the goal marks.
    const auto& tokens = b.mini->look.tokens;
    if (tokens.empty() || !b.mini->look.tokenCells) continue;
    for (const auto& [name, s] : tokenCells(b)) {
      std::map<std::uint32_t, std::string> kinds;
      std::set<std::string> marks;
      for (size_t f = 1; f <= tokens.size(); ++f) {
        if (tokens[f - 1].colour.empty()) continue;
        const std::uint32_t fill = fillAt(*s, static_cast<int>(f));
        EXPECT_TRUE(kinds.emplace(fill, tokens[f - 1].mark).second)
            << b.name() << ": " << name << " fills \"" << tokens[f - 1].mark << "\" like \"" << kinds[fill] << "\"";
        EXPECT_TRUE(marks.insert(tokens[f - 1].mark).second) << b.name() << ": two kinds marked " << tokens[f - 1].mark;
      }
      for (size_t f = 1; f <= tokens.size(); ++f) {
        if (!tokens[f - 1].colour.empty() || !tokens[f - 1].mark.empty()) continue;
        const std::uint32_t fill = fillAt(*s, static_cast<int>(f));
        EXPECT_TRUE(pale(fill) && !kinds.count(fill)) << b.name() << ": " << name << "'s empty place is filled "
                                                      << std::hex << fill << ", not a pale well";
      }
      break;  // the cells share their look
    }
  }
}

// Pieces the art draws itself (controls inside them) still wear their
// token's colour and mark, so a goal ring, drawn in that colour, names its
// piece; the hint's copy shows each wanted piece in the same fill as the
// board does.
TEST(BoardLooks, PiecesTheArtDrawsWearTheirRingsColourAndTheHintsToo) {
  auto argb = [](const std::string& c) { return 0xff000000u | static_cast<std::uint32_t>(std::stoul(c.substr(1), nullptr, 16)); };
  for (const Board& b : allBoards()) {
    const auto& look = b.mini->look;
    if (look.tokens.empty() || look.tokenCells) continue;
    const auto cells = tokenCells(b);
    if (cells.empty()) continue;
    for (const auto& [name, s] : cells) {
      for (size_t f = 1; f <= look.tokens.size(); ++f) {
        const auto& t = look.tokens[f - 1];
        if (t.colour.empty()) continue;
        EXPECT_EQ(fillAt(*s, static_cast<int>(f)), argb(t.colour))
            << b.name() << ": " << name << " shows \"" << t.mark << "\" in another colour than its ring";
        if (!t.mark.empty()) EXPECT_TRUE(wordsAt(*s, static_cast<int>(f)).count(t.mark)) << b.name() << ": " << name;
      }
      break;  // the cells share their look
    }
    const Symbol* solved = testing_support::levelLibrary(b.level)->find(b.symbol->className + "Solved");
    ASSERT_TRUE(solved) << b.name();
    for (const auto& g : look.goals) {
      if (g.frame < 1 || static_cast<size_t>(g.frame) > look.tokens.size() || look.tokens[g.frame - 1].colour.empty())
        continue;
      const Symbol *mine = nullptr, *theirs = nullptr;
      if (!placed(*solved, g.part, &mine) || !mine || !placed(*b.symbol, g.part, &theirs) || !theirs) continue;
      EXPECT_EQ(mine->look.fill, fillAt(*theirs, g.frame)) << b.name() << ": the hint fills " << g.part
                                                           << " otherwise than the board fills its piece";
    }
  }
}

// "In order" fits only a board whose goal reads as its numbers counting up:
// row by row, along its lines (each number joined to the next), or around
// its rings (a ring to each time a number comes again).
struct Numbered {
  std::string part;
  double x, y;
  int number;
};

bool countsUp(const std::vector<Numbered>& cells) {
  for (size_t i = 1; i < cells.size(); ++i)
    if (cells[i - 1].number >= cells[i].number) return false;
  return true;
}

bool rowByRow(std::vector<Numbered> cells) {
  std::sort(cells.begin(), cells.end(), [](const Numbered& a, const Numbered& c) {
    if (std::abs(a.y - c.y) > 12) return a.y < c.y;
    return a.x < c.x;
  });
  return countsUp(cells);
}

bool alongTheLines(const std::vector<Numbered>& cells, const std::vector<puzzles::BoardLink>& links) {
  if (links.empty()) return false;
  auto joined = [&](const std::string& a, const std::string& b) {
    return std::any_of(links.begin(), links.end(), [&](const puzzles::BoardLink& l) {
      return (l.from == a && l.to == b) || (l.from == b && l.to == a);
    });
  };
  for (const auto& next : cells) {
    auto before = [&](const Numbered& c) { return c.number + 1 == next.number; };
    if (std::any_of(cells.begin(), cells.end(), before) &&
        std::none_of(cells.begin(), cells.end(), [&](const Numbered& c) { return before(c) && joined(c.part, next.part); }))
      return false;
  }
  return true;
}

bool aroundTheRings(std::vector<Numbered> cells) {
  std::map<int, int> seen;
  int rings = 1;
  for (const auto& c : cells) rings = std::max(rings, ++seen[c.number]);
  std::sort(cells.begin(), cells.end(), [](const Numbered& a, const Numbered& c) { return a.x < c.x; });
  const size_t per = cells.size() / static_cast<size_t>(rings);
  if (per < 3 || per * static_cast<size_t>(rings) != cells.size()) return false;
  for (size_t r = 0; r < static_cast<size_t>(rings); ++r) {
    std::vector<Numbered> ring(cells.begin() + static_cast<long>(r * per), cells.begin() + static_cast<long>((r + 1) * per));
    double cx = 0, cy = 0;
    for (const auto& c : ring) cx += c.x / static_cast<double>(per), cy += c.y / static_cast<double>(per);
    std::sort(ring.begin(), ring.end(), [&](const Numbered& a, const Numbered& c) {
      return std::atan2(a.y - cy, a.x - cx) < std::atan2(c.y - cy, c.x - cx);
    });
    const auto least = std::min_element(ring.begin(), ring.end(), [](const auto& a, const auto& c) { return a.number < c.number; });
    std::rotate(ring.begin(), least, ring.end());
    if (!countsUp(ring)) return false;
  }
  return true;
}

TEST(BoardLooks, InOrderOnlyWhereTheGoalCountsUp) {
  for (const Board& b : allBoards()) {
    const auto& look = b.mini->look;
    if (look.rule.find("in order") == std::string::npos) continue;
    std::vector<Numbered> cells;
    auto goals = look.goals;
    goals.insert(goals.end(), look.example.begin(), look.example.end());
    for (const auto& g : goals) {
      const Symbol* s = nullptr;
      const auto* p = placed(*b.symbol, g.part, &s);
      if (!p || !s) continue;
      // What the cell shows when solved: its frame's caption, the token's
      // mark, else what the goal says.
      std::string word;
      if (g.frame >= 1 && static_cast<size_t>(g.frame) <= s->look.frameCaptions.size())
        word = s->look.frameCaptions[g.frame - 1];
      if (word.empty() && g.frame >= 1 && static_cast<size_t>(g.frame) <= look.tokens.size())
        word = look.tokens[g.frame - 1].mark;
      if (word.empty()) word = g.caption;
      if (word.empty() || !std::all_of(word.begin(), word.end(), ::isdigit)) continue;
      cells.push_back({g.part, p->transform.x + s->look.box.width / 2, p->transform.y + s->look.box.height / 2,
                       std::stoi(word)});
    }
    ASSERT_FALSE(cells.empty()) << b.name() << ": \"in order\" with no numbers to order";
    EXPECT_TRUE(rowByRow(cells) || alongTheLines(cells, look.links) || aroundTheRings(cells))
        << b.name() << ": the rule says \"in order\", but its numbers count up neither row by row, nor along its "
                       "lines, nor around its rings";
  }
}

}  // namespace
