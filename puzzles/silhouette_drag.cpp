/*
 * Lets the player drag pieces onto matching outlines, one at a time. start() records where each
 * piece stands and listens for presses; press() hands the piece to the stage's drag and listens
 * for the release on the stage root. release() either hides the piece and shows its outline in
 * full or sends the piece home, then tests for the win. endDrag() is the common way out of a drag,
 * and deal() calls it before storing a new board and stage because it still needs the old ones.
 */
#include "puzzles/silhouette_drag.h"

#include "platform/display/stage.h"

namespace puzzles {

using platform::Event;
using platform::EventType;
using platform::Part;

namespace {
const char* const kPressKey = "puzz62z1dragfun";
const char* const kReleaseKey = "puzz62upfun";
}  // namespace

std::string SilhouetteDragTables::problem() const {
  if (pieces < 1) return "silhouette drag: no pieces";
  // With one prefix for both, piece(k) and outline(k) would find the same part.
  if (piecePrefix.empty() || outlinePrefix.empty() || piecePrefix == outlinePrefix)
    return "silhouette drag: pieces and outlines need names of their own";
  return {};
}

std::string SilhouetteDragTables::rule() const { return "Drag each picture onto the outline that shows it"; }

BoardLook SilhouetteDragTables::look() const {
  BoardLook l;
  l.rule = rule();
  // Pieces count from 1 and names from 0, so piece 3 takes names[2]. A piece past the end of the
  // list is called by its number.
  for (int k = 1; k <= pieces; ++k)
    l.goals.push_back({outlinePrefix + std::to_string(k), 0,
                       k <= static_cast<int>(names.size()) ? names[static_cast<size_t>(k - 1)] : std::to_string(k)});
  return l;
}

BoardParts SilhouetteDragTables::artParts() const {
  BoardParts parts = numberedParts(piecePrefix, pieces, 1);
  for (const BoardPart& p : numberedParts(outlinePrefix, pieces, 1)) parts.push_back(p);
  if (!dropArea.empty())
    for (int k = 1; k <= pieces; ++k) parts.push_back({outlinePrefix + std::to_string(k) + "/" + dropArea, 1});
  return parts;
}

// weak_from_this() gives a usable pointer only because the constructor creates this object with
// make_shared.
struct SilhouetteDrag::State : std::enable_shared_from_this<State> {
  SilhouetteDragTables t;
  bool valid = false;
  Part board;
  // Borrowed from deal(). It must still exist whenever a drag under way is ended, the destructor's
  // call included.
  platform::Stage* stage = nullptr;
  BoardHooks hooks;
  std::vector<std::pair<double, double>> home;  // entry 0 unused
  std::vector<bool> placed;
  int held = 0;
  Part releases;  // where the drag's release listener sits
  bool live = false;

  Part piece(int k) const { return board.find(t.piecePrefix + std::to_string(k)); }
  Part outline(int k) const { return board.find(t.outlinePrefix + std::to_string(k)); }
  Part dropArea(int k) const { return t.dropArea.empty() ? outline(k) : outline(k).find(t.dropArea); }

  // A drag under way stops; the piece stays where it is.
  void endDrag() {
    releases.off(EventType::Release, kReleaseKey);
    releases = Part();
    // Stops the stage only if it is still dragging this piece, so a drag begun elsewhere is left
    // alone. held is cleared afterwards because this test needs it.
    if (held && stage && stage->dragging().is(piece(held))) stage->stopDrag();
    held = 0;
  }

  void start() {
    endDrag();
    home.assign(t.pieces + 1, {0, 0});
    placed.assign(t.pieces + 1, false);
    std::weak_ptr<State> weak = weak_from_this();
    for (int k = 1; k <= t.pieces; ++k) {
      Part p = piece(k);
      p.setVisible(true);
      p.setButtonMode(true);
      p.on(EventType::Press, kPressKey, [weak, k](Event&) {
        if (auto s = weak.lock()) s->press(k);
      });
      // Home is wherever the piece stands now, which is why reset() moves the pieces back before
      // it calls start().
      home[k] = {p.x(), p.y()};
      outline(k).setAlpha(t.faintAlpha);
    }
    live = true;
  }

  void press(int k) {
    // A press during a drag is ignored, so held names one piece until its release.
    if (!live || held || placed[k] || !stage) return;
    held = k;
    stage->startDrag(piece(k));
    // The release may land anywhere, on the level or off it: the root hears them all.
    releases = stage->root();
    std::weak_ptr<State> weak = weak_from_this();
    releases.on(EventType::Release, kReleaseKey, [weak](Event&) {
      if (auto s = weak.lock()) s->release();
    });
  }

  void release() {
    // Copied first, since endDrag() sets held to 0.
    const int k = held;
    endDrag();
    Part p = piece(k);
    if (!k || !p) return;
    if (!placed[k] && p.hitTest(dropArea(k))) {
      placed[k] = true;
      p.setVisible(false);
      outline(k).setAlpha(1);
    } else {
      p.setPosition(home[k].first, home[k].second);
    }
    // One piece not yet placed is enough to leave here and play on.
    for (int j = 1; j <= t.pieces; ++j)
      if (!placed[j]) return;
    // Presses are refused and their listeners removed before won() runs. The placed flags stay
    // set, so solved() remains true until the next start().
    live = false;
    for (int j = 1; j <= t.pieces; ++j) {
      Part q = piece(j);
      q.setVisible(false);
      q.setButtonMode(false);
      q.off(EventType::Press, kPressKey);
    }
    if (hooks.won) hooks.won();
  }
};

SilhouetteDrag::SilhouetteDrag(SilhouetteDragTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  s_->valid = usable(s_->t.problem());
}

SilhouetteDrag::~SilhouetteDrag() { s_->endDrag(); }

void SilhouetteDrag::deal(Part board, platform::Stage& stage, BoardHooks hooks) {
  s_->endDrag();
  s_->board = board;
  s_->stage = &stage;
  s_->hooks = std::move(hooks);
  if (s_->valid && board) s_->start();
}

void SilhouetteDrag::reset() {
  State& s = *s_;
  // home is empty until start() has run once, so a reset before the first deal does nothing.
  if (!s.valid || !s.board || s.home.empty()) return;
  s.endDrag();
  for (int k = 1; k <= s.t.pieces; ++k) s.piece(k).setPosition(s.home[k].first, s.home[k].second);
  s.start();
}

int SilhouetteDrag::held() const { return s_->held; }
bool SilhouetteDrag::placed(int k) const {
  // The size check also covers the time before the first deal, when placed is empty.
  return k >= 1 && static_cast<size_t>(k) < s_->placed.size() && s_->placed[k];
}
bool SilhouetteDrag::solved() const {
  // Before a deal the size is 0; a board of one piece already gives 2, because entry 0 is unused.
  // Without this check an undealt board would count as solved.
  if (s_->placed.size() < 2) return false;
  for (size_t k = 1; k < s_->placed.size(); ++k)
    if (!s_->placed[k]) return false;
  return true;
}
Part SilhouetteDrag::piece(int k) const { return s_->piece(k); }
Part SilhouetteDrag::outline(int k) const { return s_->outline(k); }
const SilhouetteDragTables& SilhouetteDrag::tables() const { return s_->t; }

}  // namespace puzzles
