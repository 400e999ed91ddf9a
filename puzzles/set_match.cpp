/*
 * Plays a matching game as a list of picks: click() adds one until there are as many picks as
 * families, and runTest() then judges them and empties the list. In between, the length of the
 * list is itself the lock that refuses further clicks. A found tile is hidden, not removed, and
 * its visibility is what keeps it out of play until reset() shows it again. Listeners and delayed
 * tests reach the shared state through weak pointers, so they do nothing once the game object is
 * gone.
 */
#include "puzzles/set_match.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace puzzles {

using platform::Event;
using platform::EventType;
using platform::Part;

namespace {
// The same key must be used to add and to remove the listener; runTest() takes it off by this
// name.
constexpr const char* kClickKey = "puzz62match_fun";
}

std::string SetMatchTables::problem() const {
  if (families.size() < 2) return "set match: a set needs two families at least";
  for (size_t i = 0; i < families.size(); ++i) {
    const std::string& f = families[i];
    // A trailing digit would make names ambiguous: family "N1" with number 2 and family "N" with
    // number 12 are both "N12". The cast is needed because isdigit is undefined for negative char
    // values.
    if (f.empty() || std::isdigit(static_cast<unsigned char>(f.back())))
      return "set match: a family's letters must end in a letter";
    if (std::find(families.begin(), families.begin() + i, f) != families.begin() + i)
      return "set match: two families of the same letters";
  }
  if (sets < 1) return "set match: no sets";
  if (restFrame < 1 || pickedFrame < 1 || restFrame == pickedFrame)
    return "set match: the rest and the picked face need frames of their own";
  return {};
}

std::string SetMatchTables::rule() const {
  static const char* const counts[] = {"", "", "two", "three", "four", "five"};
  // The first two words are blank because problem() refuses fewer than two families. From six
  // families on, the count is written in digits.
  const size_t n = families.size();
  const std::string count = n < std::size(counts) ? counts[n] : std::to_string(n);
  const std::string all = "find all " + std::to_string(sets) + (n == 2 ? " pairs" : " sets");
  if (facesUp()) return "Tap " + count + " cards" + (n == 2 ? "" : ", one of each kind,") + " of one number; " + all;
  return "Turn over " + count + " cards" + (n == 2 ? "" : ", one of each kind") + ": the same number stays found; " + all;
}

BoardLook SetMatchTables::look() const {
  BoardLook l;
  l.rule = rule();
  for (const std::string& f : families)
    for (int k = 1; k <= sets; ++k) l.goals.push_back({f + std::to_string(k), pickedFrame, std::to_string(k)});
  // No solved picture: the hint shows where each face lies, or on a board
  // face up, which number each card is.
  l.hintSays = facesUp() ? "Each card's number, where it lies: tap it to play on"
                         : "Every card face up, where it lies: tap it to play on";
  return l;
}

BoardParts SetMatchTables::artParts() const {
  BoardParts parts;
  for (const std::string& f : families) {
    // A tile has to show both faces, so it needs frames up to the higher of the two.
    BoardParts one = numberedParts(f, sets, std::max(restFrame, pickedFrame));
    parts.insert(parts.end(), one.begin(), one.end());
  }
  return parts;
}

struct SetMatch::State {
  SetMatchTables t;
  bool valid = false;
  Part board;
  BoardHooks hooks;
  // A pick keeps its tile's name and number: the test may run after the
  // board is gone (the level's delay outlives the window).
  struct Pick {
    Part tile;
    std::string name;
    int number = 0;
  };
  std::vector<Pick> picks;
  int found = 0;
  bool live = false;
  platform::TimerHandle test;

  // The tile's number, 0 for a part that is no tile.
  int number(const std::string& name) const {
    // A number outside 1..sets is passed over, and a name that fits no family gives 0, which
    // click() ignores.
    for (const std::string& f : t.families)
      if (int n = cellNumber(name, f); n >= 1 && n <= t.sets) return n;
    return 0;
  }
  template <class Fn>
  void eachTile(Fn&& fn) const {
    for (const std::string& f : t.families)
      for (int k = 1; k <= t.sets; ++k)
        if (Part p = board.find(f + std::to_string(k))) fn(p);
  }
  // Derived from the picks, so there is no flag to keep in step: emptying the list is what lets
  // clicks in again.
  bool testing() const { return picks.size() == t.families.size(); }

  void dropPicks() {
    for (const Pick& p : picks) p.tile.gotoAndStop(t.restFrame);
    picks.clear();
  }

  void runTest() {
    test = {};
    if (!testing()) return;
    const int n = picks.front().number;
    // Comparing numbers alone is enough: click() keeps the picked names distinct, and two tiles of
    // one family with one number would share a name. N3 with S3 is a set; N3 with N5 fails here.
    const bool set = std::all_of(picks.begin(), picks.end(), [n](const Pick& p) { return p.number == n; });
    if (!set) return dropPicks();
    for (const Pick& p : picks) p.tile.setVisible(false);
    picks.clear();
    // Sets before the last one leave here. On the last, clicks are shut off before won() runs, so
    // the hook finds the board finished.
    if (++found < t.sets) return;
    live = false;
    eachTile([](const Part& p) {
      p.off(EventType::Click, kClickKey);
      p.setButtonMode(false);
    });
    if (hooks.won) hooks.won();
  }
};

SetMatch::SetMatch(SetMatchTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  s_->valid = usable(s_->t.problem());
}

SetMatch::~SetMatch() { s_->test.cancel(); }

const SetMatchTables& SetMatch::tables() const { return s_->t; }
Part SetMatch::tile(const std::string& name) const { return s_->board.find(name); }
int SetMatch::found() const { return s_->found; }
int SetMatch::picked() const { return static_cast<int>(s_->picks.size()); }
bool SetMatch::testing() const { return s_->testing(); }
bool SetMatch::solved() const { return s_->valid && s_->found == s_->t.sets; }

void SetMatch::deal(Part board, BoardHooks hooks) {
  s_->board = board;
  s_->hooks = std::move(hooks);
  reset();
}

// Starts over with the board and hooks that the last deal() stored.
void SetMatch::reset() {
  State& s = *s_;
  if (!s.valid || !s.board) return;
  // Picks of the board being replaced go with it, and so does their test:
  // run later it would judge tiles of a board no longer shown.
  s.test.cancel();
  s.test = {};
  s.picks.clear();
  s.found = 0;
  s.live = true;
  std::weak_ptr<State> weak = s_;
  s.eachTile([&](const Part& p) {
    p.setVisible(true);
    p.gotoAndStop(s.t.restFrame);
    p.setButtonMode(true);
    p.on(EventType::Click, kClickKey, [this, weak](Event& e) {
      if (weak.expired()) return;
      click(platform::currentTargetOf(e).name());
    });
  });
}

void SetMatch::click(const std::string& name) {
  State& s = *s_;
  const int n = s.number(name);
  if (!s.valid || !s.live || s.testing() || !n) return;
  Part p = s.board.find(name);
  // A hidden tile belongs to a set already found.
  if (!p || !p.visible()) return;
  if (std::any_of(s.picks.begin(), s.picks.end(), [&](const State::Pick& q) { return q.name == name; })) {
    // A picked tile again drops every pick.
    s.dropPicks();
    return;
  }
  p.gotoAndStop(s.t.pickedFrame);
  s.picks.push_back({p, name, n});
  if (!s.testing()) return;
  // Without a delay hook the test runs inside this click, so a wrong last pick is turned back
  // before click() returns.
  if (!s.hooks.after) return s.runTest();
  std::weak_ptr<State> weak = s_;
  // The handle is kept so that reset() and the destructor can cancel the wait.
  s.test = s.hooks.after(s.t.testMs, [weak] {
    if (auto st = weak.lock()) st->runTest();
  });
}

// Sets do not block each other, so plain number order clears the board. Bad tables give an empty
// list.
std::vector<std::vector<std::string>> SetMatch::solve(const SetMatchTables& t) {
  std::vector<std::vector<std::string>> sets;
  if (!t.problem().empty()) return sets;
  for (int k = 1; k <= t.sets; ++k) {
    sets.emplace_back();
    for (const std::string& f : t.families) sets.back().push_back(f + std::to_string(k));
  }
  return sets;
}

}  // namespace puzzles
