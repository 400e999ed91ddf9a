#include "puzzles/twin_rings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "platform/core/log.h"

namespace puzzles {

using platform::Event;
using platform::EventType;
using platform::Part;

namespace {

constexpr const char* kRing[2] = {"r1", "r2"};
constexpr const char* kCross[2] = {"r1h", "r2h"};
constexpr const char* kListener = "z61Listenfun";

// Into -180..180, as a phone's display keeps a rotation: 270 is -90.
double normalised(double a) {
  a = std::fmod(a, 360.0);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

// Ring 1 turns clockwise (angles grow clockwise on the screen), ring 2 back.
double quarter(int r) { return r == 0 ? 90.0 : -90.0; }

std::set<int> kindsOf(const std::vector<int>& ring) { return {ring.begin() + (ring.empty() ? 0 : 1), ring.end()}; }

}  // namespace

int TwinRingsTables::kinds() const {
  return std::max(highestFrame(ring1), highestFrame(ring2));
}

std::string TwinRingsTables::problem() const {
  if (pictures() < 1) return "twin rings: no pictures";
  if (ring2.size() != ring1.size()) return "twin rings: the rings hold different numbers of pictures";
  if (crossings < 2 || crossings % 2) return "twin rings: the crossings come in pairs, two to a swap button";
  const std::set<int> a = kindsOf(ring1), b = kindsOf(ring2);
  if (*a.begin() < 1 || *b.begin() < 1) return "twin rings: a kind is a frame, from 1";
  for (int k : a)
    if (b.count(k)) return "twin rings: a kind starts on both rings, so no goal zone is its own";
  if (kinds() > 31) return "twin rings: too many kinds";
  return {};
}

std::string TwinRingsTables::rule() const {
  return "Turn the rings, Swap at a colour's marks; each number to its corner";
}

BoardLook TwinRingsTables::look() const {
  BoardLook l;
  l.rule = rule();
  for (int k = 1; k <= kinds(); ++k) l.goals.push_back({std::string("h").append(std::to_string(k)), k, std::to_string(k)});
  // The hint draws the goal zones as the board does, each with its number
  // where the board has it: the inner zones lie over the outer ones and
  // would hide a number drawn at a zone's centre.
  l.solvedPlaces = [n = kinds()](const std::map<std::string, platform::Rect>& boxes) {
    std::map<std::string, platform::Point> out;
    for (int k = 1; k <= n; ++k)
      if (auto it = boxes.find(std::string("h").append(std::to_string(k))); it != boxes.end()) out[it->first] = {it->second.x, it->second.y};
    return out;
  };
  // And every picture on its ring, showing the number of the zone of its
  // ring's that its centre lies in: the rings' pieces solved.
  l.solvedCaptions = [t = *this](const std::map<std::string, platform::Rect>& boxes) {
    std::map<std::string, std::string> out;
    const std::set<int> goals[2] = {kindsOf(t.ring2), kindsOf(t.ring1)};
    for (int r = 0; r < 2; ++r)
      for (int k = 1; k <= t.pictures(); ++k) {
        const std::string name = std::string(kRing[r]) + "/i" + std::to_string(k);
        const auto pic = boxes.find(name);
        if (pic == boxes.end()) continue;
        const double x = pic->second.x + pic->second.width / 2, y = pic->second.y + pic->second.height / 2;
        for (int kind : goals[r])
          if (auto z = boxes.find(std::string("h").append(std::to_string(kind))); z != boxes.end()) {
            const platform::Rect& b = z->second;
            if (x > b.x && x < b.x + b.width && y > b.y && y < b.y + b.height) out[name] = std::to_string(kind);
          }
      }
    return out;
  };
  return l;
}

BoardParts TwinRingsTables::artParts() const {
  BoardParts parts;
  const int frames = kinds();
  for (int r = 0; r < 2; ++r) {
    parts.push_back({kRing[r], 1});
    for (int k = 1; k <= pictures(); ++k) parts.push_back({std::string(kRing[r]) + "/i" + std::to_string(k), frames});
  }
  for (const auto& p : numberedParts("n", buttons(), 1)) parts.push_back(p);
  for (int r = 0; r < 2; ++r)
    for (const auto& p : numberedParts(kCross[r], crossings, 1)) parts.push_back(p);
  for (const auto& p : numberedParts("h", frames, 1)) parts.push_back(p);
  return parts;
}

struct TwinRings::State {
  TwinRingsTables t;
  bool valid = false;
  std::set<int> goals[2];  // the kinds ring r's goal zones take
  Part board;
  BoardHooks hooks;
  Part rings[2];
  double artAngle[2] = {0, 0};
  int quarters[2] = {0, 0};
  bool live = false;
  bool turning = false;
  int turningRing = 0;
  double target = 0;  // where the turn under way ends
  platform::TimerHandle tween;
  // The pictures' captions stay upright as their ring turns; the zones
  // test their boxes, which a quarter turn about their centres keeps.
  UprightParts upright[2];
  std::vector<platform::TimerHandle> faces;
  // `z61r1farr`, `z61r2farr`: the picture each crossing zone was last seen
  // over, kept for the level's life; an entry never found stays empty.
  std::vector<Part> found[2];

  Part picture(int r, int k) const { return rings[r].find(std::string("i").append(std::to_string(k))); }
  Part button(int n) const { return board.find(std::string("n").append(std::to_string(n))); }

  // `z61hitcheck`: the highest-numbered picture over each zone.
  void crossingTest() {
    for (int k = 1; k <= t.pictures(); ++k)
      for (int j = 1; j <= t.crossings; ++j)
        for (int r = 0; r < 2; ++r) {
          Part p = picture(r, k);
          if (board.find(kCross[r] + std::to_string(j)).hitTest(p)) found[r][j] = p;
        }
  }
  int matches() const {
    int n = 0;
    for (int r = 0; r < 2; ++r)
      for (int k = 1; k <= t.pictures(); ++k) {
        Part p = picture(r, k);
        for (int kind : goals[r])
          if (p.currentFrame() == kind && board.find(std::string("h").append(std::to_string(kind))).hitTest(p)) ++n;
      }
    return n;
  }
  void arm(bool on, const std::shared_ptr<State>& self) {
    live = on;
    std::weak_ptr<State> weak = self;
    for (int n = 1; n <= t.buttons(); ++n) {
      Part b = button(n);
      b.off(EventType::Press, kListener);
      b.setButtonMode(on);
      // Greyed while they take no tap, so none looks live before its clue.
      b.setAlpha(on ? 1 : kDimmedButton);
      if (on)
        b.on(EventType::Press, kListener, [weak, n](Event&) {
          if (auto s = weak.lock()) s->press(n, s);
        });
    }
  }
  void noteFaces(int r) {
    std::vector<Part> pictures;
    for (int k = 1; k <= t.pictures(); ++k) pictures.push_back(picture(r, k));
    upright[r].note(pictures);
  }
  // `z61checkans`
  void winTest(const std::shared_ptr<State>& self) {
    if (matches() != 2 * t.pictures()) return;
    arm(false, self);
    if (hooks.won) hooks.won();
  }
  // Where ring r stands after q quarter turns: the art's angle turned on,
  // so a display that keeps its angles only nearly still lands on them.
  double angleAfter(int r, int q) const { return normalised(artAngle[r] + quarter(r) * q); }
  void turnEnd(const std::shared_ptr<State>& self) {
    if (!turning) return;
    turning = false;
    ++quarters[turningRing];
    rings[turningRing].setRotation(angleAfter(turningRing, quarters[turningRing]));
    faces.clear();
    upright[turningRing].face(angleAfter(turningRing, quarters[turningRing]));
    if (hooks.inputOn) hooks.inputOn();
    crossingTest();
    winTest(self);
  }
  // `z61Listenfun`
  void press(int n, const std::shared_ptr<State>& self) {
    if (!valid || !live || turning || n < 1 || n > t.buttons()) return;
    crossingTest();
    if (n <= 2) {
      const int r = n - 1;
      rings[r].bringToFront();
      if (hooks.inputOff) hooks.inputOff();
      turning = true;
      turningRing = r;
      // The ring's angle plus a quarter, in its own direction.
      const double now = rings[r].rotation();
      target = now + std::remainder(angleAfter(r, quarters[r] + 1) - now, 360.0);
      std::weak_ptr<State> weak = self;
      platform::TweenSpec turn;
      turn.rotation = target;
      turn.durationMs = t.turnMs;
      turn.onComplete = [weak] {
        if (auto s = weak.lock()) s->turnEnd(s);
      };
      if (hooks.tween) {
        // The pictures' tweens first, so the ring's, which ends the turn, ends last.
        faces = upright[r].turn(target, t.turnMs, hooks.tween);
        tween = hooks.tween(rings[r], std::move(turn));
      } else
        turnEnd(self);
      return;
    }
    const int p = n - 2;
    for (int j : {2 * p - 1, 2 * p}) {
      // A zone never seen over a picture has nothing to trade.
      Part a = found[0][j], b = found[1][j];
      if (!a || !b) continue;
      const int kept = a.currentFrame();  // `z61fval1`
      a.gotoAndStop(b.currentFrame());
      b.gotoAndStop(kept);
    }
    winTest(self);
  }
};

TwinRings::TwinRings(TwinRingsTables tables) : s_(std::make_shared<State>()) {
  State& s = *s_;
  s.t = std::move(tables);
  s.valid = usable(s.t.problem());
  if (s.valid) {
    s.goals[0] = kindsOf(s.t.ring2);
    s.goals[1] = kindsOf(s.t.ring1);
  }
  for (auto& f : s.found) f.assign(static_cast<size_t>(std::max(0, s.t.crossings)) + 1, Part());
}

TwinRings::~TwinRings() {
  s_->tween.cancel();
  for (auto& f : s_->faces) f.cancel();
}

void TwinRings::deal(Part board, BoardHooks hooks, bool live) {
  State& s = *s_;
  s.tween.cancel();
  for (auto& f : s.faces) f.cancel();
  s.faces.clear();
  s.board = board;
  s.hooks = std::move(hooks);
  for (int r = 0; r < 2; ++r) {
    Part ring = board.find(kRing[r]);
    if (ring.is(s.rings[r])) continue;
    s.rings[r] = ring;
    s.artAngle[r] = ring.rotation();
    s.quarters[r] = 0;
    s.noteFaces(r);
  }
  // A turn the old board left unfinished went with it.
  s.turning = false;
  s.arm(live && s.valid && board.exists(), s_);
  if (!s.valid) return;
  for (int r = 0; r < 2; ++r)
    if (s.rings[r]) s.upright[r].face(s.rings[r].rotation());
  for (int k = 1; k <= s.t.pictures(); ++k) {
    s.picture(0, k).gotoAndStop(s.t.ring1[k]);
    s.picture(1, k).gotoAndStop(s.t.ring2[k]);
  }
}

void TwinRings::press(int n) { s_->press(n, s_); }
bool TwinRings::live() const { return s_->live; }
bool TwinRings::turning() const { return s_->turning; }
int TwinRings::matches() const { return s_->valid ? s_->matches() : 0; }
int TwinRings::quarterTurns(int ring) const { return ring == 1 || ring == 2 ? s_->quarters[ring - 1] : 0; }
Part TwinRings::ring(int r) const { return r == 1 || r == 2 ? s_->rings[r - 1] : Part(); }
Part TwinRings::picture(int r, int k) const { return r == 1 || r == 2 ? s_->picture(r - 1, k) : Part(); }
const TwinRingsTables& TwinRings::tables() const { return s_->t; }

std::optional<TwinRings::Layout> TwinRings::layoutOf(const Part& board, const TwinRingsTables& t) {
  if (!t.problem().empty() || !board) return std::nullopt;
  const std::set<int> goals[2] = {kindsOf(t.ring2), kindsOf(t.ring1)};
  Layout l;
  for (int r = 0; r < 2; ++r) {
    Part ring = board.find(kRing[r]);
    if (!ring) return std::nullopt;
    const double angle = ring.rotation();
    for (int q = 0; q < 4; ++q) {
      ring.setRotation(normalised(angle + quarter(r) * q));
      auto& cross = l.crossing[r][q];
      auto& takes = l.takes[r][q];
      cross.assign(static_cast<size_t>(t.crossings) + 1, 0);
      takes.assign(static_cast<size_t>(t.pictures()) + 1, 0);
      for (int k = 1; k <= t.pictures(); ++k) {
        Part p = ring.find(std::string("i").append(std::to_string(k)));
        if (!p) return std::nullopt;
        for (int j = 1; j <= t.crossings; ++j)
          if (board.find(kCross[r] + std::to_string(j)).hitTest(p)) cross[j] = k;
        for (int kind : goals[r])
          if (board.find(std::string("h").append(std::to_string(kind))).hitTest(p)) takes[k] |= 1u << kind;
      }
    }
    ring.setRotation(angle);
  }
  return l;
}

std::string TwinRings::emptyCrossing(const Layout& l) {
  for (int r = 0; r < 2; ++r)
    for (int q = 0; q < 4; ++q)
      for (size_t j = 1; j < l.crossing[r][q].size(); ++j)
        if (l.crossing[r][q][j] == 0)
          return kCross[r] + std::to_string(j) + " at " + std::to_string(static_cast<int>(quarter(r) * q)) +
                 " degrees";
  return {};
}

namespace {

// Iterative deepening on the presses, bounded below by what is left: each
// swap changes the kinds of four pictures at most, and the rings must still
// turn to the angles where every picture lies in a zone of its kind.
class Search {
 public:
  Search(const TwinRingsTables& t, const TwinRings::Layout& l) : t_(t), l_(l) {
    kinds_[0] = t.ring1;
    kinds_[1] = t.ring2;
  }

  std::optional<std::vector<int>> run(int maxPresses) {
    for (int bound = lowerBound(); bound <= maxPresses; ++bound) {
      path_.clear();
      if (dfs(bound)) return path_;
    }
    return std::nullopt;
  }

 private:
  static constexpr int kPerSwap = 4;

  int misplaced(int r, int q) const {
    int m = 0;
    for (int k = 1; k <= t_.pictures(); ++k) m += !(l_.takes[r][q][k] >> kinds_[r][k] & 1u);
    return m;
  }
  int lowerBound() const {
    int m[2][4];
    for (int r = 0; r < 2; ++r)
      for (int f = 0; f < 4; ++f) m[r][f] = misplaced(r, f);
    int best = 1 << 20;
    for (int f0 = 0; f0 < 4; ++f0)
      for (int f1 = 0; f1 < 4; ++f1)
        best = std::min(best, ((f0 - q_[0]) & 3) + ((f1 - q_[1]) & 3) + (m[0][f0] + m[1][f1] + kPerSwap - 1) / kPerSwap);
    return best;
  }
  // The pictures swap button n trades at the rings' angles.
  std::pair<int, int> pair(int n, int half) const {
    const int j = 2 * (n - 2) - 1 + half;
    return {l_.crossing[0][q_[0]][j], l_.crossing[1][q_[1]][j]};
  }
  void swap(int n) {
    for (int half = 0; half < 2; ++half) {
      auto [a, b] = pair(n, half);
      std::swap(kinds_[0][a], kinds_[1][b]);
    }
  }
  void unswap(int n) {
    for (int half = 1; half >= 0; --half) {
      auto [a, b] = pair(n, half);
      std::swap(kinds_[0][a], kinds_[1][b]);
    }
  }
  // Two swap buttons that trade different pictures may go in either order;
  // only the rising one is searched.
  bool disjoint(int m, int n) const {
    for (int h1 = 0; h1 < 2; ++h1)
      for (int h2 = 0; h2 < 2; ++h2) {
        auto [a, b] = pair(m, h1);
        auto [c, d] = pair(n, h2);
        if (a == c || b == d) return false;
      }
    return true;
  }

  bool dfs(int bound) {
    const int h = lowerBound();
    if (h == 0) return true;
    if (static_cast<int>(path_.size()) + h > bound) return false;
    const int last = path_.empty() ? 0 : path_.back();
    for (int n = 1; n <= t_.buttons(); ++n) {
      if (n <= 2) {
        if (last == 2 && n == 1) continue;  // the two rings turn independently: ring 1 first
        const int r = n - 1;
        int run = 0;
        for (auto it = path_.rbegin(); it != path_.rend() && *it == n; ++it) ++run;
        if (run == 3) continue;  // a fourth turn is none
        q_[r] = (q_[r] + 1) & 3;
        path_.push_back(n);
        if (dfs(bound)) return true;
        path_.pop_back();
        q_[r] = (q_[r] + 3) & 3;
        continue;
      }
      if (last == n) continue;  // a second press undoes the first
      if (last > n && disjoint(last, n)) continue;
      swap(n);
      path_.push_back(n);
      if (dfs(bound)) return true;
      path_.pop_back();
      unswap(n);
    }
    return false;
  }

  const TwinRingsTables& t_;
  const TwinRings::Layout& l_;
  std::vector<int> kinds_[2];
  int q_[2] = {0, 0};
  std::vector<int> path_;
};

}  // namespace

std::optional<std::vector<int>> TwinRings::solve(const TwinRingsTables& t, const Layout& l, int maxPresses) {
  if (!t.problem().empty()) return std::nullopt;
  for (int r = 0; r < 2; ++r)
    for (int q = 0; q < 4; ++q)
      if (l.crossing[r][q].size() != static_cast<size_t>(t.crossings) + 1 ||
          l.takes[r][q].size() != static_cast<size_t>(t.pictures()) + 1)
        return std::nullopt;  // read for other tables
  if (const std::string empty = emptyCrossing(l); !empty.empty()) {
    platform::logLine("twin rings: crossing zone " + empty + " lies over no picture");
    return std::nullopt;
  }
  return Search(t, l).run(maxPresses);
}

}  // namespace puzzles
