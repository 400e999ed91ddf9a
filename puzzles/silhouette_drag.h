#pragma once
// Silhouette drag: loose pieces i1..iN and their outlines h1..hN on a board.
// A press on a piece starts its drag; the next release anywhere ends it.
// Released with its box over its own outline's drop area (the outline's
// part `hit`, or the whole outline), the piece is placed: it hides and its
// outline shows in full. Released anywhere else it jumps home. Only the
// dragged piece is tested, so a piece whose home touches its own outline
// is placed only by dragging it. Won once every piece is placed, in any
// order; the pieces then hide and take no press.
//
//   puzzles::SilhouetteDrag game(levelTables());
//   game.deal(boardClip, stage, hooks);   // board shown: the art's places are the homes
//   game.reset();                         // the pieces home, then dealt afresh
#include <memory>
#include <string>
#include <vector>

#include "puzzles/board.h"

namespace platform {
class Stage;
}

namespace puzzles {

struct SilhouetteDragTables {
  int pieces = 8;
  std::string piecePrefix = "i";
  std::string outlinePrefix = "h";
  // The part of an outline a piece is dropped on; empty: the outline itself.
  std::string dropArea = "hit";
  double faintAlpha = 0;  // an outline until its piece is placed
  std::vector<std::string> names;  // what piece k shows, piece 1 first

  std::string problem() const;  // empty when the tables make a board
  // The parts of the board clip this mechanic drives.
  BoardParts artParts() const;
  // What the board asks, in one line, for its band.
  std::string rule() const;
  // The rule, and each outline as it looks with its piece placed.
  BoardLook look() const;
};

class SilhouetteDrag {
 public:
  explicit SilhouetteDrag(SilhouetteDragTables tables);
  ~SilhouetteDrag();
  SilhouetteDrag(const SilhouetteDrag&) = delete;
  SilhouetteDrag& operator=(const SilhouetteDrag&) = delete;

  // The pieces take presses; the stage moves them and reports the releases.
  void deal(platform::Part board, platform::Stage& stage, BoardHooks hooks);
  void reset();

  int held() const;  // the piece being dragged, 0 for none
  bool placed(int k) const;
  bool solved() const;
  platform::Part piece(int k) const;
  platform::Part outline(int k) const;
  const SilhouetteDragTables& tables() const;

 private:
  struct State;
  std::shared_ptr<State> s_;
};

}  // namespace puzzles
