// Every board of every level, as its package draws it, against what its
// mechanic's look says: a player must be able to read the goal from the
// pieces themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "levels/level02/vgamecontainer2.h"
#include "levels/level06/vgamecontainer6.h"
#include "levels/level09/vgamecontainer9.h"
#include "levels/level11/vgamecontainer11.h"
#include "levels/level13/vgamecontainer13.h"
#include "levels/level15/vgamecontainer15.h"
#include "levels/level19/vgamecontainer19.h"
#include "levels/level20/vgamecontainer20.h"
#include "levels/level21/vgamecontainer21.h"
#include "levels/level28/vgamecontainer28.h"
#include "level_art/board_art.h"
#include "levels/registry.h"
#include "platform/display/display_object.h"
#include "platform/sdl/board_look_check.h"
#include "platform/sdl/renderer.h"
#include "puzzles/sliding_blocks.h"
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
    if (x && s.placements[i].visible && s.placements[i].first <= frame && frame <= s.placements[i].last &&
        x->kind == Symbol::Kind::Clip &&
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
// picture), so a player can match the two. A place that must end empty has
// no piece to name: its mark says so with the one sign every board uses.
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
    auto markOf = [&](const puzzles::BoardGoal& g) {
      std::string mark = g.caption;
      if (mark.empty() && g.frame >= 1 && static_cast<size_t>(g.frame) <= look.tokens.size())
        mark = look.tokens[g.frame - 1].mark;
      return mark;
    };
    // Where every numbered place but one carries its mark, that one is the
    // gap's and says it ends empty: left bare, it reads as no goal. (Token
    // boards mark their gap's place where their tables say it must end
    // empty: gap_slide_test.cpp.)
    std::vector<std::string> bare;
    size_t places = 0;
    for (const auto& g : look.goals)
      if (g.part.find('/') == std::string::npos) {
        ++places;
        if (markOf(g).empty()) bare.push_back(g.part);
      }
    EXPECT_FALSE(look.tokens.empty() && places > 2 && bare.size() == 1)
        << b.name() << ": " << (bare.empty() ? "" : bare.front()) << " alone carries no mark, where the gap ends";
    for (const auto& g : look.goals) {
      const std::string mark = markOf(g);
      if (mark.empty() || g.part.find('/') != std::string::npos) continue;
      const auto f = static_cast<size_t>(g.frame);
      if (f >= 1 && f <= look.tokens.size() && look.tokens[f - 1].colour.empty() && look.tokens[f - 1].mark.empty()) {
        EXPECT_EQ(mark, puzzles::kEndsEmpty) << b.name() << ": " << g.part << " must end empty but says \"" << mark << "\"";
        continue;
      }
      // Where numbered pieces mark their places, the gap's place says it ends
      // empty: its piece shows no number on the frame it must end at.
      if (mark == puzzles::kEndsEmpty) {
        const Symbol* s = partAt(*b.symbol, g.part);
        EXPECT_TRUE(s && wordsAt(*s, g.frame).empty())
            << b.name() << ": " << g.part << " says it ends empty, but its frame " << g.frame << " shows a piece";
        continue;
      }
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

// Every cell, a goal cell too, shows an empty place as a pale well unlike
// any token: a goal cell filled in a token's colour reads as that token.
TEST(BoardLooks, EveryCellsEmptyPlaceLooksEmpty) {
  auto argb = [](const std::string& c) { return 0xff000000u | static_cast<std::uint32_t>(std::stoul(c.substr(1), nullptr, 16)); };
  for (const Board& b : allBoards()) {
    const auto& tokens = b.mini->look.tokens;
    for (size_t f = 1; f <= tokens.size(); ++f) {
      if (!tokens[f - 1].colour.empty() || !tokens[f - 1].mark.empty()) continue;
      for (const auto& [name, s] : tokenCells(b)) {
        const std::uint32_t fill = fillAt(*s, static_cast<int>(f));
        EXPECT_TRUE(pale(fill)) << b.name() << ": " << name << "'s empty place is filled " << std::hex << fill;
        for (const auto& t : tokens)
          if (!t.colour.empty()) {
            EXPECT_NE(fill, argb(t.colour)) << b.name() << ": " << name << " looks like " << t.mark;
          }
      }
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
        if (!t.mark.empty()) { EXPECT_TRUE(wordsAt(*s, static_cast<int>(f)).count(t.mark)) << b.name() << ": " << name; }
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
// row by row, or along its lines (each number joined to the next). Around
// a ring it reads both ways round, so a ring's tiles need their marks.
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
    EXPECT_TRUE(rowByRow(cells) || alongTheLines(cells, look.links))
        << b.name() << ": the rule says \"in order\", but its numbers count up neither row by row nor along its "
                       "lines";
  }
}

// A part's box in the symbol that places it (no scale or turn), empty when
// the symbol places no such part.
platform::Rect boxOf(const Symbol& s, const std::string& name) {
  const Symbol* what = nullptr;
  const auto* p = placed(s, name, &what);
  if (!p || !what) return {};
  const platform::Rect& b = what->look.box;
  return {p->transform.x + b.x, p->transform.y + b.y, b.width, b.height};
}

const Board* boardOf(const std::vector<Board>& all, int level, int game) {
  for (const Board& b : all)
    if (b.level == level && b.game == game) return &b;
  return nullptr;
}

// A sliding board's hint is the board solved: every block, drawn as the
// board draws it, where the solver's moves leave it, the key block on the
// exit; and the exit is as wide as the key block's face that enters it.
TEST(BoardLooks, SlidingHintsShowEveryBlockSolvedAndTheExitFitsTheKey) {
  struct Case {
    int level, game;
    puzzles::SlidingBlocksTables tables;
  };
  const std::vector<Case> cases{{2, 62, levels::Vgamecontainer2::blockTables()},
                                {20, 61, levels::Vgamecontainer20::blockTables()}};
  const auto all = allBoards();
  for (const Case& c : cases) {
    const Board* b = boardOf(all, c.level, c.game);
    ASSERT_TRUE(b && b->symbol) << c.level;
    const auto& t = c.tables;
    const std::string cls = b->mini->clip.empty() ? "puzz" + std::to_string(c.game) : b->mini->clip;
    auto lib = testing_support::levelLibrary(c.level);
    ASSERT_TRUE(lib);
    const Symbol* solved = lib->find(cls + "Solved");
    ASSERT_TRUE(solved) << b->name();
    const Symbol& board = *lib->find(cls);
    std::vector<platform::Rect> shown;
    for (int k = 1; k <= t.blocks; ++k) {
      const std::string name = t.blockPrefix + std::to_string(k);
      const Symbol *inBoard = nullptr, *inHint = nullptr;
      placed(board, name, &inBoard);
      EXPECT_TRUE(placed(*solved, name, &inHint) && inHint == inBoard)
          << b->name() << ": the hint does not show " << name << " as the board draws it";
      shown.push_back(boxOf(*solved, name));
    }
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(shown[i].intersects(shown[j])) << b->name() << ": the hint's blocks " << i + 1 << " and " << j + 1 << " overlap";
    const platform::Rect exit = boxOf(board, t.exit), key = boxOf(board, t.blockPrefix + std::to_string(t.keyBlock));
    ASSERT_FALSE(exit.empty() || key.empty()) << b->name();
    EXPECT_TRUE(shown[static_cast<size_t>(t.keyBlock - 1)].intersects(exit)) << b->name() << ": the hint's key block is not on the exit";
    // Half in, the key's word lies against the exit's edge: the hint shows
    // it over the whole exit, "this goes there".
    {
      const platform::Rect& k = shown[static_cast<size_t>(t.keyBlock - 1)];
      EXPECT_TRUE(k.contains({exit.x + 1, exit.y + 1}) && k.contains({exit.x + exit.width - 1, exit.y + exit.height - 1}))
          << b->name() << ": the hint's key block covers only part of the exit";
    }
    // The exit's word reads over a key block that half covers it.
    auto order = [&](const std::string& name) {
      for (size_t i = 0; i < solved->placements.size(); ++i)
        if (solved->placements[i].name == name) return i;
      return solved->placements.size();
    };
    const platform::Rect& reached = shown[static_cast<size_t>(t.keyBlock - 1)];
    const bool whole = reached.contains({exit.x, exit.y}) && reached.contains({exit.x + exit.width, exit.y + exit.height});
    if (!whole) {
      EXPECT_GT(order(t.exit), order(t.blockPrefix + std::to_string(t.keyBlock)))
          << b->name() << ": the hint draws the key block over the exit's word";
    }

    // The key block's last slide: its face across that slide fits the exit.
    puzzles::SlidingBlocks::Grid g;
    g.blocks.push_back({});
    for (int k = 1; k <= t.blocks; ++k) g.blocks.push_back(boxOf(board, t.blockPrefix + std::to_string(k)));
    for (int d = 0; d < 4; ++d)
      for (const auto& w : t.walls[d]) g.walls[d].push_back(boxOf(board, w)), g.limit = g.limit.united(g.walls[d].back());
    g.exit = exit;
    g.limit = g.limit.united(exit);
    const auto moves = puzzles::SlidingBlocks::solve(g, t.keyBlock, t.stepPx);
    ASSERT_TRUE(moves && !moves->empty()) << b->name();
    const bool across = moves->back().second == puzzles::SlidingBlocks::Left || moves->back().second == puzzles::SlidingBlocks::Right;
    EXPECT_GE(across ? exit.height : exit.width, across ? key.height : key.width)
        << b->name() << ": the exit is narrower than the key block that enters it";
  }
}

// Where a goal is a caption (a zone's number, a shape's name), the hint shows
// it where nothing drawn later covers it: on the goal's cell, or on a piece
// lying on it.
TEST(BoardLooks, HintCaptionsShowUncovered) {
  for (const Board& b : allBoards()) {
    const auto& look = b.mini->look;
    if (look.tokenCells && !look.tokens.empty()) continue;
    auto lib = testing_support::levelLibrary(b.level);
    const std::string cls = b.mini->clip.empty() ? "puzz" + std::to_string(b.game) : b.mini->clip;
    const Symbol* solved = lib ? lib->find(cls + "Solved") : nullptr;
    if (!solved) continue;
    const Symbol& board = *lib->find(cls);
    for (const auto& g : look.goals) {
      if (g.caption.empty() || g.part.find('/') != std::string::npos) continue;
      // A cell the art captions on its wanted frame shows that face there
      // ("seven", "V"), not the number it stands for.
      std::string word = g.caption;
      if (const Symbol* cell = partAt(board, g.part);
          cell && g.frame >= 1 && static_cast<size_t>(g.frame) <= cell->look.frameCaptions.size() &&
          !cell->look.frameCaptions[static_cast<size_t>(g.frame - 1)].empty())
        word = cell->look.frameCaptions[static_cast<size_t>(g.frame - 1)];
      size_t at = solved->placements.size();
      for (size_t i = 0; i < solved->placements.size(); ++i)
        if (solved->placements[i].name == g.part) at = i;
      ASSERT_LT(at, solved->placements.size()) << b.name() << ": the hint lacks " << g.part;
      // Where the caption lies: on the cell (its label at its centre, or a
      // text part), or on a piece the hint puts over it (a key block on its exit).
      auto sayer = [&](size_t i) -> std::optional<platform::Point> {
        const Symbol& cell = *solved->resolved[i];
        const auto& t = solved->placements[i].transform;
        std::optional<platform::Point> where;
        if (cell.look.label == word || (!cell.look.frameCaptions.empty() && cell.look.frameCaptions[0] == word))
          where = platform::Point{t.x + cell.look.box.x + cell.look.box.width / 2, t.y + cell.look.box.y + cell.look.box.height / 2};
        for (size_t c = 0; c < cell.placements.size(); ++c) {
          const Symbol* x = cell.resolved[c];
          if (x && x->kind == Symbol::Kind::Text && x->text.text == word)
            where = platform::Point{t.x + cell.placements[c].transform.x + x->text.box.width / 2,
                                    t.y + cell.placements[c].transform.y + x->text.box.height / 2};
        }
        return where;
      };
      const platform::Rect goalBox = boxOf(*solved, g.part);
      std::optional<platform::Point> where = sayer(at);
      for (size_t i = 0; i < solved->placements.size() && !where; ++i)
        if (i != at && boxOf(*solved, solved->placements[i].name).intersects(goalBox) && (where = sayer(i))) at = i;
      ASSERT_TRUE(where) << b.name() << ": the hint's " << g.part << " does not say \"" << word << "\"";
      for (size_t j = at + 1; j < solved->placements.size(); ++j) {
        const Symbol* over = solved->resolved[j];
        if (!over || over->look.shape == platform::ShapeKind::None) continue;
        const platform::Rect box = boxOf(*solved, solved->placements[j].name);
        EXPECT_FALSE(where->x > box.x && where->x < box.x + box.width && where->y > box.y && where->y < box.y + box.height)
            << b.name() << ": in the hint, " << solved->placements[j].name << " covers " << g.part << "'s \"" << word << "\"";
      }
    }
  }
}

// The hub's plate lies under its cells, not a cell off them.
TEST(BoardLooks, TheHubPlateIsCentredOnItsCells) {
  const auto t = levels::Vgamecontainer13::hubSortTables();
  auto lib = testing_support::levelLibrary(13);
  ASSERT_TRUE(lib);
  const Symbol* hub = nullptr;
  ASSERT_TRUE(placed(*lib->find("puzz62"), t.hubClip, &hub) && hub);
  platform::Rect cells;
  for (int c : t.hub) cells = cells.united(boxOf(*hub, t.cellPrefix + std::to_string(c)));
  std::vector<platform::Rect> plates;
  if (hub->look.shape != platform::ShapeKind::None) plates.push_back(hub->look.box);
  for (size_t i = 0; i < hub->placements.size(); ++i) {
    const std::string& name = hub->placements[i].name;
    const Symbol* x = hub->resolved[i];
    if (x && x->look.shape != platform::ShapeKind::None && name != t.handle && name.rfind(t.cellPrefix, 0) != 0)
      plates.push_back(boxOf(*hub, name));
  }
  ASSERT_FALSE(plates.empty());
  for (const auto& p : plates) {
    EXPECT_NEAR(p.x + p.width / 2, cells.x + cells.width / 2, 1);
    EXPECT_NEAR(p.y + p.height / 2, cells.y + cells.height / 2, 1);
  }
}

// An outline drawn faint still has its name beside it at full strength: a
// label or text of another part, on or by the outline.
TEST(BoardLooks, FaintOutlinesAreNamedAtFullStrength) {
  struct Case {
    int level;
    puzzles::SilhouetteDragTables tables;
  };
  for (const Case& c : {Case{6, levels::Vgamecontainer6::silhouetteTables()},
                        Case{19, levels::Vgamecontainer19::silhouetteTables()}}) {
    auto lib = testing_support::levelLibrary(c.level);
    ASSERT_TRUE(lib);
    const Symbol& board = *lib->find("puzz62");
    for (int k = 1; k <= c.tables.pieces; ++k) {
      const std::string outline = c.tables.outlinePrefix + std::to_string(k);
      const std::string name = c.tables.names.at(static_cast<size_t>(k - 1));
      platform::Rect near = boxOf(board, outline);
      near = {near.x - 12, near.y - 12, near.width + 24, near.height + 24};
      bool named = false;
      for (size_t i = 0; i < board.placements.size(); ++i) {
        const Symbol* x = board.resolved[i];
        const std::string& part = board.placements[i].name;
        if (!x || part == outline || part.rfind(c.tables.piecePrefix, 0) == 0 || board.placements[i].transform.alpha <= 0.5)
          continue;
        const bool says = x->look.label == name || (x->kind == Symbol::Kind::Text && x->text.text == name);
        named = named || (says && boxOf(board, part).intersects(near));
      }
      EXPECT_TRUE(named) << "level " << c.level << ": " << outline << " is not named at full strength";
    }
  }
}

// Twin rings: each picture's centre lies, as drawn, in a zone of its own
// ring (the topmost zone there), so no picture seems to stand in the other
// ring's zone; a ring's zones take the kinds the other ring starts with.
TEST(BoardLooks, TwinRingPicturesLieInTheirOwnRingsZones) {
  const auto t = levels::Vgamecontainer9::ringTables();
  auto lib = testing_support::levelLibrary(9);
  ASSERT_TRUE(lib);
  const Symbol& board = *lib->find("puzz61");
  const std::vector<int>* starts[2] = {&t.ring1, &t.ring2};
  for (int r = 0; r < 2; ++r) {
    const std::set<int> own(starts[1 - r]->begin() + 1, starts[1 - r]->end());
    const Symbol* ring = nullptr;
    const auto* rp = placed(board, "r" + std::to_string(r + 1), &ring);
    ASSERT_TRUE(rp && ring);
    for (int k = 1; k <= t.pictures(); ++k) {
      const platform::Rect pic = boxOf(*ring, "i" + std::to_string(k));
      const platform::Point c{rp->transform.x + pic.x + pic.width / 2, rp->transform.y + pic.y + pic.height / 2};
      int top = 0;
      size_t depth = 0;
      for (int z = 1; z <= t.kinds(); ++z) {
        const std::string zone = std::string("h").append(std::to_string(z));
        const platform::Rect box = boxOf(board, zone);
        size_t at = 0;
        for (size_t i = 0; i < board.placements.size(); ++i)
          if (board.placements[i].name == zone) at = i;
        if (c.x > box.x && c.x < box.x + box.width && c.y > box.y && c.y < box.y + box.height && at >= depth)
          top = z, depth = at;
      }
      EXPECT_TRUE(own.count(top)) << "ring " << r + 1 << " picture " << k << " seems to stand in zone " << top;
    }
  }
}

// Twin rings: the zones of the two rings do not cross each other's edges: an
// inner ring's zone lies wholly inside one outer zone, drawn over it, and
// zones of one ring lie apart. The hint shows every picture on its ring
// with the number of the zone it lies in, solved.
TEST(BoardLooks, TwinRingZonesNestAndTheHintShowsThePiecesSolved) {
  const auto t = levels::Vgamecontainer9::ringTables();
  auto lib = testing_support::levelLibrary(9);
  ASSERT_TRUE(lib);
  const Symbol& board = *lib->find("puzz61");
  auto depth = [&](const std::string& name) {
    for (size_t i = 0; i < board.placements.size(); ++i)
      if (board.placements[i].name == name) return i;
    return board.placements.size();
  };
  auto inside = [](const platform::Rect& a, const platform::Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
  };
  for (int a = 1; a <= t.kinds(); ++a)
    for (int b = a + 1; b <= t.kinds(); ++b) {
      const std::string za = "h" + std::to_string(a), zb = "h" + std::to_string(b);
      const platform::Rect ra = boxOf(board, za), rb = boxOf(board, zb);
      ASSERT_FALSE(ra.empty() || rb.empty()) << za << " " << zb;
      const bool oneRing = (a <= 4) == (b <= 4);
      if (oneRing || !ra.intersects(rb)) {
        EXPECT_FALSE(ra.intersects(rb)) << za << " and " << zb << " of one ring overlap";
        continue;
      }
      EXPECT_TRUE(inside(rb, ra) && depth(zb) > depth(za)) << zb << " crosses " << za << "'s edge";
    }
  const Symbol* solved = lib->find("puzz61Solved");
  ASSERT_TRUE(solved);
  for (int r = 1; r <= 2; ++r) {
    const Symbol* ring = nullptr;
    const auto* rp = placed(board, "r" + std::to_string(r), &ring);
    ASSERT_TRUE(rp && ring);
    for (int k = 1; k <= t.pictures(); ++k) {
      const std::string name = "hintPiece_r" + std::to_string(r) + "_i" + std::to_string(k);
      const Symbol* piece = nullptr;
      const auto* at = placed(*solved, name, &piece);
      ASSERT_TRUE(at && piece) << "the hint lacks ring " << r << "'s picture " << k;
      const platform::Rect pic = boxOf(*ring, "i" + std::to_string(k));
      EXPECT_DOUBLE_EQ(at->transform.x, rp->transform.x + pic.x) << name;
      EXPECT_DOUBLE_EQ(at->transform.y, rp->transform.y + pic.y) << name;
      const platform::Point c{rp->transform.x + pic.x + pic.width / 2, rp->transform.y + pic.y + pic.height / 2};
      std::string zone;
      for (int z = r == 1 ? 1 : 5; z <= (r == 1 ? 4 : 8); ++z) {
        const platform::Rect box = boxOf(board, "h" + std::to_string(z));
        if (c.x > box.x && c.x < box.x + box.width && c.y > box.y && c.y < box.y + box.height) zone = std::to_string(z);
      }
      EXPECT_EQ(piece->look.label, zone) << name;
    }
  }
}

// Twin rings: the swap zones, as drawn, keep apart, so each picture wears
// its own zone's colour: an outer and an inner zone that run into one
// another read as one blot, and the picture in it as the other ring's.
// Discs are judged by their circles, other shapes by their boxes.
TEST(BoardLooks, TwinRingSwapZonesKeepApartAsDrawn) {
  const auto t = levels::Vgamecontainer9::ringTables();
  auto lib = testing_support::levelLibrary(9);
  ASSERT_TRUE(lib);
  const Symbol& board = *lib->find("puzz61");
  struct Zone {
    std::string name;
    platform::Rect box;
    bool disc;
  };
  std::vector<Zone> zones;
  for (const char* ring : {"r1h", "r2h"})
    for (int j = 1; j <= t.crossings; ++j) {
      const std::string name = ring + std::to_string(j);
      const Symbol* what = nullptr;
      ASSERT_TRUE(placed(board, name, &what) && what) << name;
      zones.push_back({name, boxOf(board, name), what->look.shape == platform::ShapeKind::Ellipse});
    }
  for (size_t a = 0; a < zones.size(); ++a)
    for (size_t b = a + 1; b < zones.size(); ++b) {
      const Zone &p = zones[a], &q = zones[b];
      bool meet = p.box.intersects(q.box);
      if (meet && p.disc && q.disc) {
        const double apart = std::hypot(p.box.x + p.box.width / 2 - q.box.x - q.box.width / 2,
                                        p.box.y + p.box.height / 2 - q.box.y - q.box.height / 2);
        meet = apart < (p.box.width + q.box.width) / 2;
      }
      EXPECT_FALSE(meet) << p.name << " runs into " << q.name;
    }
}

// The board rules of the look check (parts inside the board's frame, links
// not under cells they do not join, no tag over an arrowhead) on the board
// as it opens, and room inside the frame for a selected cell's glow (0 for
// a glow inside the cell) on the token boards the table names.
TEST(BoardLooks, BoardsKeepTheBoardRules) {
  struct Kept {
    int level, game;
    double glow;
  };
  const Kept kept[] = {{1, 61, 0},   {4, 62, 10},  {6, 61, 10},  {9, 62, 10},  {10, 61, 10}, {12, 61, 10}, {14, 61, 10},
                       {20, 62, 7},  {24, 62, 10}, {25, 61, 10}, {25, 62, 10}, {26, 61, 10}, {26, 62, 10}, {28, 62, 10},
                       {29, 61, 10}, {29, 62, 10}, {30, 61, 10}, {31, 61, 10}, {31, 62, 10}};
  for (const Board& b : allBoards()) {
    auto window = platform::Clip::create();
    auto skip = platform::Clip::create();
    skip->name = "skip_btn";
    window->addChild(skip);
    auto board = testing_support::levelLibrary(b.level)->instantiate(*b.symbol);
    ASSERT_TRUE(board) << b.name();
    board->name = b.symbol->className;
    window->addChild(board);
    std::vector<std::string> faults;
    platform::boardLookFaults(*window, faults);
    for (const auto& f : faults) ADD_FAILURE() << b.name() << ": " << f;
    const auto row = std::find_if(std::begin(kept), std::end(kept),
                                  [&](const Kept& k) { return k.level == b.level && k.game == b.game; });
    if (row == std::end(kept)) continue;
    const platform::Rect frame = b.symbol->look.box;
    const double g = row->glow;
    for (const auto& part : b.mini->board) {
      const Symbol* s = nullptr;
      const auto* at = placed(*b.symbol, part.name, &s);
      if (!at || !s) continue;
      const double x = at->transform.x + s->look.box.x, y = at->transform.y + s->look.box.y;
      EXPECT_TRUE(x - g >= frame.x && y - g >= frame.y && x + s->look.box.width + g <= frame.x + frame.width &&
                  y + s->look.box.height + g <= frame.y + frame.height)
          << b.name() << ": " << part.name << "'s glow crosses the frame";
    }
  }
}

// The letters lie inside the part, clear of its outline: a word as wide as
// a disc runs into its rim there.
bool clearOfTheEdge(const platform::FrameDrawing::Text& t, const platform::DisplayObject& part) {
  return !t.outside && t.box.width <= part.boundsIn(nullptr).width - 4;
}

// A token's mark reads whole on the board, at the size its cell is drawn:
// a mark cut at the disc's edge ("Silve") or left out of a shrunken cell
// tells nothing to a player who does not tell the colours apart.
TEST(BoardLooks, TokenMarksReadWholeOnTheirCells) {
  platform::FontCache fonts;
  for (const Board& b : allBoards()) {
    const auto& tokens = b.mini->look.tokens;
    if (tokens.empty() || !b.mini->look.tokenCells) continue;
    auto lib = testing_support::levelLibrary(b.level);
    ASSERT_TRUE(lib) << b.name();
    auto board = std::dynamic_pointer_cast<platform::Container>(lib->instantiate(b.symbol->className));
    ASSERT_TRUE(board) << b.name();
    std::set<std::string> told;  // each mark once a board
    for (const auto& [name, s] : tokenCells(b)) {
      auto* cell = dynamic_cast<platform::Clip*>(board->childByName(name));
      if (!cell) continue;
      for (size_t f = 1; f <= tokens.size(); ++f) {
        if (tokens[f - 1].mark.empty() || told.count(tokens[f - 1].mark)) continue;
        cell->gotoAndStop(static_cast<int>(f));
        const auto drawing = platform::describeTree(*board, 800, 480, 800, 480, fonts);
        bool whole = false;
        for (const auto& t : drawing.texts)
          for (const platform::DisplayObject* o = t.owner; o; o = o->parent())
            if (o == cell) whole = whole || (t.text == tokens[f - 1].mark && clearOfTheEdge(t, *t.owner));
        if (!whole) told.insert(tokens[f - 1].mark);
        EXPECT_TRUE(whole) << b.name() << ": " << name << " does not show \"" << tokens[f - 1].mark << "\" whole";
      }
    }
  }
}

// The hint draws a token as the board does: a disc of the token's colour
// inside a pale well, at the size of the board's disc, not a cell filled
// with the colour (a picture in another style than the board).
TEST(BoardLooks, HintsDrawTokensAsTheBoardDoes) {
  platform::FontCache fonts;
  for (const Board& b : allBoards()) {
    const auto& look = b.mini->look;
    if (look.tokens.empty() || !look.tokenCells || tokenCells(b).empty()) continue;
    auto lib = testing_support::levelLibrary(b.level);
    ASSERT_TRUE(lib) << b.name();
    const Symbol* solved = lib->find(b.symbol->className + "Solved");
    const Symbol* token = lib->find(b.symbol->className + "Token");
    ASSERT_TRUE(solved && token) << b.name();
    // What the hint writes on its tokens, as drawn (a mark too small to draw is left out).
    auto picture = lib->instantiate(solved->className);
    ASSERT_TRUE(picture) << b.name();
    std::map<std::string, std::string> written;
    for (const auto& t : platform::describeTree(*picture, 800, 480, 800, 480, fonts).texts)
      if (t.owner) written[t.owner->name] = t.text;
    for (const auto& g : look.goals) {
      if (g.frame < 1 || static_cast<size_t>(g.frame) > look.tokens.size() || look.tokens[g.frame - 1].colour.empty())
        continue;
      const Symbol *well = nullptr, *disc = nullptr, *own = nullptr;
      const auto* onBoard = placed(*b.symbol, g.part, &own);
      const auto* hinted = placed(*solved, g.part, &well);
      const auto* hintDisc = placed(*solved, "hintToken_" + g.part, &disc);
      if (!onBoard || !own || !hinted || !well) continue;
      ASSERT_TRUE(hintDisc && disc) << b.name() << ": the hint draws no token on " << g.part;
      EXPECT_TRUE(pale(well->look.fill)) << b.name() << ": the hint fills " << g.part << "'s well";
      EXPECT_EQ(disc->look.shape, platform::ShapeKind::Ellipse) << b.name() << ": " << g.part;
      EXPECT_EQ(disc->look.fill, fillAt(*token, g.frame)) << b.name() << ": " << g.part << " in another colour";
      if (const auto& mark = look.tokens[g.frame - 1].mark; !mark.empty()) {
        EXPECT_EQ(written["hintToken_" + g.part], mark) << b.name() << ": the hint's token on " << g.part << " says nothing";
      }
      // The board's disc: the token's drawn on that frame, at the cell's scale
      // (the hint's rim is as wide on a shrunken cell: a pixel or two off).
      double boardDisc = 0;
      for (size_t i = 0; i < token->placements.size(); ++i)
        if (token->placements[i].first <= g.frame && g.frame <= token->placements[i].last && token->resolved[i])
          boardDisc = token->resolved[i]->look.box.width * token->placements[i].transform.scaleX;
      EXPECT_NEAR(disc->look.box.width * hintDisc->transform.scaleX, boardDisc * onBoard->transform.scaleX, 2)
          << b.name() << ": " << g.part << "'s hint token is not the board's size";
      EXPECT_TRUE(placed(*solved, "boardGoal_" + g.part)) << b.name() << ": the hint leaves out " << g.part << "'s ring";
    }
  }
}

// What a board writes inside a cell (its goal in a corner, the numbers of
// the rings that turn it) stays inside the cell: over its edge it meets the
// lines that end there and the cells around.
TEST(BoardLooks, WritingInsideACellStaysInside) {
  constexpr double kClear = 0.5;
  for (const Board& b : allBoards()) {
    const auto& look = b.mini->look;
    for (const auto& pl : b.symbol->placements) {
      std::string cell;
      if (pl.name.rfind("ringsText_", 0) == 0) cell = pl.name.substr(10);
      else if (pl.name.rfind("wantText_", 0) == 0 && look.captionGoals == puzzles::CaptionGoal::Corner)
        cell = pl.name.substr(9);
      if (cell.empty()) continue;
      const Symbol* text = nullptr;
      const Symbol* part = nullptr;
      const auto* cellAt = placed(*b.symbol, cell, &part);
      placed(*b.symbol, pl.name, &text);
      ASSERT_TRUE(cellAt && part && text) << b.name() << ": " << pl.name;
      const double x0 = cellAt->transform.x + part->look.box.x, y0 = cellAt->transform.y + part->look.box.y;
      const double x1 = x0 + part->look.box.width, y1 = y0 + part->look.box.height;
      const double tx0 = pl.transform.x + text->text.box.x, ty0 = pl.transform.y + text->text.box.y;
      const double tx1 = tx0 + text->text.box.width, ty1 = ty0 + text->text.box.height;
      EXPECT_TRUE(tx0 >= x0 + kClear && ty0 >= y0 + kClear && tx1 <= x1 - kClear && ty1 <= y1 - kClear)
          << b.name() << ": " << pl.name << " [" << tx0 << ", " << ty0 << ", " << tx1 << ", " << ty1
          << "] is not inside " << cell << " [" << x0 << ", " << y0 << ", " << x1 << ", " << y1 << "]";
    }
  }
}

// A board of several rings draws each ring's whole path in its button's
// colour, an arrowhead on every step of a ring that turns, and the lines of
// rings that share a step side by side, not one over the other.
TEST(BoardLooks, EveryRingsPathIsDrawnWholeInItsOwnColour) {
  struct Case {
    int level, game;
    puzzles::RingRotationTables t;
  };
  const Case cases[] = {{28, 61, levels::Vgamecontainer28::ringTables()},
                        {15, 62, levels::Vgamecontainer15::puzz62Tables()},
                        {11, 62, levels::Vgamecontainer11::ringTables()}};
  const auto all = allBoards();
  for (const Case& c : cases) {
    const Board* b = boardOf(all, c.level, c.game);
    ASSERT_TRUE(b);
    const auto& look = b->mini->look;
    ASSERT_EQ(look.ringButtons.size(), c.t.rings.size()) << b->name();
    // The drawn lines, numbered as the art names them.
    std::vector<std::pair<const puzzles::BoardLink*, std::string>> lines;
    for (const auto& l : look.links)
      if (l.from.find('/') == std::string::npos && l.to.find('/') == std::string::npos)
        lines.emplace_back(&l, "boardLink" + std::to_string(lines.size() + 1));
    // Per pair of cells, each line's start and heading (degrees).
    std::map<std::pair<std::string, std::string>, std::vector<std::pair<platform::Point, double>>> starts;
    for (size_t r = 0; r < c.t.rings.size(); ++r) {
      const auto& ring = c.t.rings[r];
      const Symbol* button = partAt(*b->symbol, look.ringButtons[r]);
      ASSERT_TRUE(button) << b->name();
      for (size_t j = 0; j < ring.size(); ++j) {
        if (ring.size() == 2 && j == 1) break;
        const std::string from = c.t.cellPrefix + std::to_string(ring[j]),
                          to = c.t.cellPrefix + std::to_string(ring[(j + 1) % ring.size()]);
        const std::string step = b->name() + " ring " + std::to_string(r + 1) + " " + from + "-" + to;
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
          return l.first->from == from && l.first->to == to && l.first->ring == static_cast<int>(r) + 1;
        });
        ASSERT_NE(line, lines.end()) << step << " is not drawn";
        const Symbol* clip = nullptr;
        const auto* at = placed(*b->symbol, line->second, &clip);
        ASSERT_TRUE(at && clip && !clip->placements.empty() && clip->resolved[0]) << step;
        EXPECT_EQ(clip->resolved[0]->look.fill, button->look.fill) << step << " is drawn in another colour than its button";
        if (ring.size() > 2) {
          EXPECT_GT(clip->placements.size(), 2u) << step << " has no arrowhead";
        }
        const auto& bar = clip->placements[0].transform;
        starts[{std::min(from, to), std::max(from, to)}].push_back(
            {{at->transform.x + bar.x, at->transform.y + bar.y}, bar.rotation});
      }
    }
    for (const auto& [cells, points] : starts)
      for (size_t i = 0; i < points.size(); ++i)
        for (size_t k = i + 1; k < points.size(); ++k) {
          // How far the second line's start lies from the first line.
          const auto& [a, deg] = points[i];
          const platform::Point p = points[k].first;
          const double rad = deg * M_PI / 180;
          const double apart = std::abs(std::cos(rad) * (p.y - a.y) - std::sin(rad) * (p.x - a.x));
          EXPECT_GE(apart, 4) << b->name() << ": two lines of " << cells.first << "-" << cells.second
                              << " lie one over the other";
        }
  }
}

// Where the lines of two rings run side by side between two cells, each
// one-way line shows a shaft between the goal ring of the cell it leaves
// and its head: cells so close that the head starts at the ring leave two
// heads piled up in one narrow gap, each a notch pointing nowhere.
TEST(BoardLooks, EveryArrowShowsAShaftPastTheRingItLeaves) {
  constexpr double kShaft = 4;
  for (const Board& b : allBoards()) {
    const auto& pl = b.symbol->placements;
    for (size_t i = 0; i < pl.size(); ++i) {
      const std::string& name = pl[i].name;
      if (name.rfind("boardLink", 0) != 0 || name.find('_') != std::string::npos) continue;
      const Symbol* line = b.symbol->resolved[i];
      // A bar and the strokes of a head: only a one-way line has them.
      if (!line || line->placements.size() < 3 || !line->resolved[0]) continue;
      size_t n = 0;
      const puzzles::BoardLink* link = nullptr;
      for (const auto& l : b.mini->look.links)
        if (l.from.find('/') == std::string::npos && l.to.find('/') == std::string::npos &&
            "boardLink" + std::to_string(++n) == name)
          link = &l;
      ASSERT_TRUE(link) << b.name() << ": " << name << " draws no link of the look";
      const Symbol* ring = nullptr;
      const platform::Placement* at = placed(*b.symbol, "boardGoal_" + link->from, &ring);
      if (!at || !ring || link->offset == 0) continue;
      const auto& rt = at->transform;
      const platform::Rect disc =
          platform::Matrix::fromParts(rt.x, rt.y, rt.scaleX, rt.scaleY, rt.rotation).applyBounds(ring->look.box);
      const auto& bar = line->placements[0].transform;
      const double deg = bar.rotation, rad = deg * M_PI / 180;
      const double length = line->resolved[0]->look.box.width;
      double head = 0;
      for (size_t k = 1; k < line->placements.size(); ++k)
        if (const Symbol* stroke = line->resolved[k])
          head = std::max(head, stroke->look.box.width *
                                    std::cos((line->placements[k].transform.rotation - deg - 180) * M_PI / 180));
      const double back = length - head;
      const platform::Point base{pl[i].transform.x + bar.x + back * std::cos(rad),
                                 pl[i].transform.y + bar.y + back * std::sin(rad)};
      const double past = std::hypot(base.x - disc.x - disc.width / 2, base.y - disc.y - disc.height / 2) - disc.width / 2;
      EXPECT_GE(past, kShaft) << b.name() << ": " << name << " (" << link->from << " to " << link->to
                              << ") has its head " << past << " px past the ring of " << link->from;
    }
  }
}

size_t lettersOf(const std::string& s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xc0) != 0x80; }));
}

// A tag (a goal's mark, a ring's numbers, a wanted caption) lies under no
// shape drawn after it: a cell over its edge cuts "Red" to "Re".
TEST(BoardLooks, NoShapeDrawnLaterCoversATag) {
  auto boxAt = [](const Symbol& s, const platform::Placement& p) {
    const platform::Rect& b = s.kind == Symbol::Kind::Text ? s.text.box : s.look.box;
    const auto& t = p.transform;
    return platform::Rect{t.x + b.x * t.scaleX, t.y + b.y * t.scaleY, b.width * t.scaleX, b.height * t.scaleY};
  };
  for (const Board& b : allBoards()) {
    const auto& pl = b.symbol->placements;
    for (size_t i = 0; i < pl.size(); ++i) {
      const std::string& n = pl[i].name;
      if (n.rfind("boardMark_", 0) != 0 && n.rfind("boardRings_", 0) != 0 && n.rfind("wantText_", 0) != 0) continue;
      const Symbol* tag = b.symbol->resolved[i];
      ASSERT_TRUE(tag) << b.name() << ": " << n;
      // Where its letters' ink lies: about 0.55 of the text size wide each and
      // 0.75 of it high (capitals), in the text's box as it aligns them.
      const Symbol* text = tag->kind == Symbol::Kind::Text ? tag : nullptr;
      platform::Point at{pl[i].transform.x, pl[i].transform.y};
      for (size_t c = 0; !text && c < tag->placements.size(); ++c)
        if (const Symbol* x = tag->resolved[c]; x && x->kind == Symbol::Kind::Text)
          text = x, at = {at.x + tag->placements[c].transform.x, at.y + tag->placements[c].transform.y};
      ASSERT_TRUE(text) << b.name() << ": " << n << " says nothing";
      const platform::Rect& tb = text->text.box;
      const double w = std::min(tb.width, 0.55 * text->text.size * lettersOf(text->text.text));
      const double h = std::min(tb.height, 0.75 * text->text.size);
      const double left = text->text.align == platform::TextSpec::Align::Centre ? (tb.width - w) / 2 : 0;
      const platform::Rect box{at.x + tb.x + left, at.y + tb.y + (tb.height - h) / 2, w, h};
      for (size_t j = i + 1; j < pl.size(); ++j) {
        const Symbol* over = b.symbol->resolved[j];
        if (!over || over->look.shape == platform::ShapeKind::None || (over->look.fill >> 24) != 0xff) continue;
        const platform::Rect o = boxAt(*over, pl[j]);
        bool covers = o.intersects(box);
        if (covers && over->look.shape == platform::ShapeKind::Ellipse) {
          // A disc covers only what lies inside it, not its box's corners.
          const double rx = o.width / 2, ry = o.height / 2, cx = o.x + rx, cy = o.y + ry;
          const double px = std::clamp(cx, box.x, box.x + box.width), py = std::clamp(cy, box.y, box.y + box.height);
          covers = std::pow((px - cx) / rx, 2) + std::pow((py - cy) / ry, 2) < 1;
        }
        EXPECT_FALSE(covers) << b.name() << ": " << pl[j].name << " covers " << n << "'s letters at [" << box.x << ", "
                             << box.y << ", " << box.width << ", " << box.height << "]";
      }
    }
  }
}

// A tag (a goal's mark, a ring's numbers, a wanted caption) hangs at its own
// cell, touching it or just off it, and clear of every other tag: on a
// crowded board a player must still tell which tag is whose.
TEST(BoardLooks, EachTagHangsAtItsOwnCellClearOfTheOthers) {
  auto boundsOf = [](const Symbol& s, const platform::Placement& p) {
    const platform::Rect& b = s.kind == Symbol::Kind::Text ? s.text.box : s.look.box;
    const auto& t = p.transform;
    return platform::Matrix::fromParts(t.x, t.y, t.scaleX, t.scaleY, t.rotation).applyBounds(b);
  };
  auto gap = [](const platform::Rect& a, const platform::Rect& b) {
    const double dx = std::max({0.0, a.x - (b.x + b.width), b.x - (a.x + a.width)});
    const double dy = std::max({0.0, a.y - (b.y + b.height), b.y - (a.y + a.height)});
    return std::hypot(dx, dy);
  };
  constexpr double kNear = 6;
  for (const Board& b : allBoards()) {
    struct Tag {
      std::string name;
      platform::Rect box;
    };
    std::vector<Tag> tags;
    const auto& pl = b.symbol->placements;
    for (size_t i = 0; i < pl.size(); ++i) {
      const std::string& n = pl[i].name;
      std::string cell;
      for (const char* kind : {"boardMark_", "boardRings_", "wantText_"})
        if (n.rfind(kind, 0) == 0) cell = n.substr(std::string(kind).size());
      if (cell.empty() || !b.symbol->resolved[i]) continue;
      const platform::Rect box = boundsOf(*b.symbol->resolved[i], pl[i]);
      const Symbol* what = nullptr;
      const platform::Placement* at = placed(*b.symbol, cell, &what);
      ASSERT_TRUE(at && what) << b.name() << ": " << n << " hangs on no cell";
      const platform::Rect own = boundsOf(*what, *at);
      EXPECT_LE(gap(box, own), kNear) << b.name() << ": " << n << " at [" << box.x << ", " << box.y << ", "
                                      << box.width << ", " << box.height << "] lies off its cell";
      for (const Tag& t : tags)
        EXPECT_FALSE(t.box.intersects(box)) << b.name() << ": " << n << " overlaps " << t.name;
      tags.push_back({n, box});
    }
  }
}

// The hint's banner says what its picture is: a memory board's is a key of
// where each face lies, not the board solved.
TEST(BoardLooks, TheHintsBannerSaysWhatItsPictureIs) {
  struct Case {
    int level, game;
    const char* says;
  };
  const Case cases[] = {{10, 62, "card"}, {21, 62, "card"}, {23, 62, "card"}, {9, 61, "The board solved"}, {21, 61, "The board solved"}};
  for (const Case& c : cases) {
    auto lib = testing_support::levelLibrary(c.level);
    ASSERT_TRUE(lib);
    const Symbol* game = lib->find("gameMc");
    const int frame = game->frameOfLabel("zoom" + std::to_string(c.game));
    std::string banner;
    for (const auto& p : game->placements)
      if (p.name == "hint_btn" && p.first <= frame && frame <= p.last)
        if (const Symbol* says = partAt(*lib->find(p.symbol), "hintSays/hintText")) banner = says->text.text;
    EXPECT_NE(banner.find(c.says), std::string::npos) << "level " << c.level << " board " << c.game << "'s banner: " << banner;
    if (std::string(c.says) == "card") {
      EXPECT_EQ(banner.find("solved"), std::string::npos) << banner;
    }
  }
}

// What a board shows a player at its places (the pieces its mechanic
// drives, its own texts and labelled cards, not the tags hung on its cells)
// lies centred in the board's box, not packed into its left or top with the
// rest of the box empty.
TEST(BoardLooks, WhatABoardShowsLiesCentredInItsBox) {
  constexpr double kTolerance = 6;
  for (const Board& b : allBoards()) {
    auto board = testing_support::levelLibrary(b.level)->instantiate(*b.symbol);
    ASSERT_TRUE(board) << b.name();
    std::set<std::string> pieces;
    for (const auto& part : b.mini->board) pieces.insert(part.name.substr(0, part.name.find('/')));
    for (size_t i = 0; i < b.symbol->placements.size(); ++i)
      if (const Symbol* s = b.symbol->resolved[i]; s && s->kind == Symbol::Kind::Clip && !s->look.label.empty())
        pieces.insert(b.symbol->placements[i].name);
    const auto* holder = dynamic_cast<const platform::Container*>(board.get());
    ASSERT_TRUE(holder) << b.name();
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& child : holder->children()) {
      const bool tag = child->name.rfind("wantText_", 0) == 0 || child->name.rfind("ringsText_", 0) == 0;
      const bool text = dynamic_cast<const platform::TextField*>(child.get()) && !tag;
      if (!child->visible || (!pieces.count(child->name) && !text)) continue;
      platform::Rect r = child->boundsIn(board.get());
      // A label with no shape under it spans its box.
      if (r.width <= 0 || r.height <= 0) r = boxOf(*b.symbol, child->name);
      if (r.width <= 0 || r.height <= 0) continue;
      x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
      x1 = std::max(x1, r.x + r.width), y1 = std::max(y1, r.y + r.height);
    }
    ASSERT_LT(x0, x1) << b.name() << " shows nothing";
    const platform::Rect box = b.symbol->look.box;
    EXPECT_NEAR((x0 + x1) / 2, box.x + box.width / 2, kTolerance)
        << b.name() << ": its pieces span x " << x0 << " to " << x1 << " of a box " << box.width << " wide";
    EXPECT_NEAR((y0 + y1) / 2, box.y + box.height / 2, kTolerance)
        << b.name() << ": its pieces span y " << y0 << " to " << y1 << " of a box " << box.height << " high";
  }
}

// A board the level draws smaller than its window's board area lies in
// the area's middle, and its hint picture lies over it.
TEST(BoardLooks, ASmallBoardLiesInTheMiddleOfItsWindow) {
  constexpr double kX = 8, kY = 44, kW = 540, kH = 280;
  for (const Board& b : allBoards()) {
    auto lib = testing_support::levelLibrary(b.level);
    ASSERT_TRUE(lib) << b.name();
    const Symbol* game = lib->find("gameMc");
    const int frame = game->frameOfLabel("zoom" + std::to_string(b.game));
    const platform::Rect box = b.symbol->look.box;
    std::optional<platform::Point> at, hint;
    for (const auto& p : game->placements) {
      if (p.first > frame || frame > p.last) continue;
      if (p.symbol == b.symbol->className) at = platform::Point{p.transform.x, p.transform.y};
      if (p.name == "hint_btn")
        if (const auto* pic = placed(*lib->find(p.symbol), "hintPic"))
          hint = platform::Point{p.transform.x + pic->transform.x, p.transform.y + pic->transform.y};
    }
    ASSERT_TRUE(at) << b.name() << " is not in its window";
    if (box.width > kW || box.height > kH) continue;
    EXPECT_NEAR(at->x + box.width / 2, kX + kW / 2, 1) << b.name() << ": a board " << box.width << " wide at x " << at->x;
    EXPECT_NEAR(at->y + box.height / 2, kY + kH / 2, 1) << b.name() << ": a board " << box.height << " high at y " << at->y;
    if (hint) {
      EXPECT_EQ(hint->x, at->x) << b.name() << ": its hint picture lies apart from it";
      EXPECT_EQ(hint->y, at->y) << b.name() << ": its hint picture lies apart from it";
    }
  }
}

// A token or piece named for a colour is drawn in that colour as a newcomer
// names it (a "Red" in vermilion reads orange), apart from the other
// colours the board names and from the board it lies on.
struct ColourWord {
  const char* word;
  double hueFrom, hueTo;  // degrees; a range through 0 runs from 340 to 20
};
const ColourWord kColourWords[] = {{"Red", 345, 10},  {"Orange", 20, 40}, {"Gold", 38, 52},  {"Yellow", 48, 64},
                                   {"Green", 80, 165}, {"Blue", 205, 235}, {"Purple", 265, 310}};

double hueOf(std::uint32_t argb) {
  const double r = ((argb >> 16) & 0xff) / 255.0, g = ((argb >> 8) & 0xff) / 255.0, b = (argb & 0xff) / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  if (hi - lo < 1e-9) return -1;
  double h = hi == r ? (g - b) / (hi - lo) : hi == g ? 2 + (b - r) / (hi - lo) : 4 + (r - g) / (hi - lo);
  h *= 60;
  return h < 0 ? h + 360 : h;
}

double saturationOf(std::uint32_t argb) {
  const int r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
  const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
  return hi == 0 ? 0 : (hi - lo) / static_cast<double>(hi);
}

double colourDistance(std::uint32_t a, std::uint32_t b) {
  const double dr = int((a >> 16) & 0xff) - int((b >> 16) & 0xff), dg = int((a >> 8) & 0xff) - int((b >> 8) & 0xff),
               db = int(a & 0xff) - int(b & 0xff);
  return std::sqrt(dr * dr + dg * dg + db * db);
}

// Every clip of a board, its own parts' parts too, labelled with a word.
void labelledFills(const Symbol& s, std::vector<std::pair<std::string, std::uint32_t>>& out) {
  if (s.kind == Symbol::Kind::Clip && s.look.shape != platform::ShapeKind::None && !s.look.label.empty())
    out.emplace_back(s.look.label, s.look.fill);
  for (const Symbol* part : s.resolved)
    if (part) labelledFills(*part, out);
}

TEST(BoardLooks, ColourWordsAreDrawnInTheirColour) {
  auto argb = [](const std::string& c) { return 0xff000000u | static_cast<std::uint32_t>(std::stoul(c.substr(1), nullptr, 16)); };
  int checked = 0;
  for (const Board& b : allBoards()) {
    std::vector<std::pair<std::string, std::uint32_t>> named;
    for (const auto& t : b.mini->look.tokens)
      if (!t.colour.empty()) named.emplace_back(t.mark, argb(t.colour));
    labelledFills(*b.symbol, named);
    std::map<std::string, std::uint32_t> seen;
    for (const auto& [word, fill] : named) {
      const ColourWord* c = nullptr;
      for (const ColourWord& w : kColourWords)
        if (word == w.word) c = &w;
      if (!c) continue;
      ++checked;
      const double hue = hueOf(fill);
      const bool within = c->hueFrom <= c->hueTo ? hue >= c->hueFrom && hue <= c->hueTo
                                                 : hue >= c->hueFrom || (hue >= 0 && hue <= c->hueTo);
      EXPECT_TRUE(within && saturationOf(fill) >= 0.6)
          << b.name() << ": \"" << word << "\" is drawn " << std::hex << fill << std::dec << " (hue " << hue << ")";
      EXPECT_GE(colourDistance(fill, b.symbol->look.fill), 90)
          << b.name() << ": \"" << word << "\" hardly stands out from the board";
      for (const auto& [other, its] : seen)
        if (other != word) {
          EXPECT_GE(colourDistance(fill, its), 90) << b.name() << ": \"" << word << "\" looks like \"" << other << "\"";
        }
      seen.emplace(word, fill);
    }
  }
  EXPECT_GT(checked, 0) << "no board names a colour: the words above have changed";
}

// Each ring's button and track wear the colour of the kind its cells must
// hold, so the buttons say which ring takes which pieces.
TEST(BoardLooks, EachRingWearsTheColourOfTheKindItHolds) {
  auto argb = [](const std::string& c) { return 0xff000000u | static_cast<std::uint32_t>(std::stoul(c.substr(1), nullptr, 16)); };
  const auto t = levels::Vgamecontainer21::wheelTables();
  const auto look = t.look();
  auto lib = testing_support::levelLibrary(21);
  ASSERT_TRUE(lib);
  const Symbol& board = *lib->find("puzz61");
  for (size_t r = 0; r < t.rings.size(); ++r) {
    std::set<int> kinds;
    for (int c : t.rings[r]) kinds.insert(t.slide.goal[static_cast<size_t>(c)]);
    ASSERT_EQ(kinds.size(), 1u) << "ring " << r + 1 << " holds one kind";
    const std::uint32_t colour = argb(look.tokens[static_cast<size_t>(*kinds.begin() - 1)].colour);
    const std::string k = std::to_string(r + 1);
    const Symbol *button = partAt(board, t.buttonPrefix + k), *track = partAt(board, "track" + k);
    ASSERT_TRUE(button && track) << "ring " << k;
    EXPECT_EQ(button->look.fill, colour) << "ring " << k << "'s button";
    EXPECT_EQ(track->look.line, colour) << "ring " << k << "'s track";
  }
}

}  // namespace

namespace {

// The words of a text, lower case, without their punctuation.
std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> out;
  std::string w;
  for (char c : text + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80)) {
      w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!w.empty()) {
      out.push_back(w);
      w.clear();
    }
  }
  return out;
}

// Every text a board draws of its own, its parts' texts too.
void textsIn(const Symbol& s, std::vector<std::string>& out) {
  if (s.kind == Symbol::Kind::Text && !s.text.text.empty()) out.push_back(s.text.text);
  for (const Symbol* part : s.resolved)
    if (part) textsIn(*part, out);
}

}  // namespace

// What a newcomer must read off the board is on the board: its rule line
// never sends the player to the hint for the goal, and no text the board
// draws says the rule line again (a header and a side note that repeat
// each other are read twice for nothing).
TEST(BoardLooks, TheGoalIsOnTheBoardAndTheRuleIsSaidOnce) {
  constexpr double kRepeats = 0.75;  // of a text's words that are the rule's own
  for (const Board& b : allBoards()) {
    const std::string rule = level_art::boardRule(b.mini->look);
    EXPECT_EQ(rule.find("hint shows"), std::string::npos) << b.name() << ": \"" << rule << "\"";
    const auto ruleWords = wordsOf(rule);
    const std::set<std::string> said(ruleWords.begin(), ruleWords.end());
    std::vector<std::string> texts;
    textsIn(*b.symbol, texts);
    for (const std::string& text : texts) {
      const auto words = wordsOf(text);
      if (words.size() < 4) continue;  // a caption, not a sentence
      const auto again = std::count_if(words.begin(), words.end(), [&](const std::string& w) { return said.count(w); });
      EXPECT_LT(static_cast<double>(again) / words.size(), kRepeats)
          << b.name() << ": \"" << text << "\" says the rule line again";
    }
  }
}

// A token's name wears one colour on every board of every level: a player
// who learnt the Sun orange finds it orange again.
TEST(BoardLooks, EachTokenNameHasOneColourOnEveryBoard) {
  std::map<std::string, std::pair<std::string, std::string>> first;  // name -> colour, board
  for (const Board& b : allBoards())
    for (const auto& t : b.mini->look.tokens) {
      if (t.mark.empty() || t.colour.empty()) continue;
      const auto [at, fresh] = first.emplace(t.mark, std::make_pair(t.colour, b.name()));
      EXPECT_TRUE(fresh || at->second.first == t.colour)
          << "\"" << t.mark << "\" is " << t.colour << " on " << b.name() << ", " << at->second.first << " on "
          << at->second.second;
    }
}
