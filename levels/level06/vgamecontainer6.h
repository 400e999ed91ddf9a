#pragma once
// Level 6: four scenes, zoom views 1 to 38, inner windows 1 to 9; a row and
// column totals board in "zoom61" (entered from zoom view 23) and a
// silhouette drag in "zoom62" (entered from zoom view 38), after which the
// last animation of zoom view 38 ends the level. Most of it runs from the
// tables (tables.cpp); the handlers here are the two dial locks of views 8
// and 34, the Skulls' slots of view 11, the level end and the two boards.
#include <map>
#include <string>
#include <vector>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/silhouette_drag.h"
#include "puzzles/token_slide.h"

namespace levels {

// A dial lock of this level's own: each button q<i> of the view clip turns
// its display dial a<i> a frame on (from the last back to the first), with
// no sound and no test; a press on the view's check button `lock1` opens it
// once every dial shows its opening frame and the check's prerequisite holds.
struct DialLock {
  std::vector<int> opening;  // the frames of a1, a2, ...
  std::string flag;          // set to 1 as it opens
  std::string buttonsNeed;   // the buttons turn only once this is set; "" always
  std::string checkNeeds;
};

class Vgamecontainer6 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer6();
  static level_runtime::LevelData tables();
  static std::map<int, DialLock> dialLocks();
  static puzzles::TokenSlideTables totalsTables();
  static puzzles::SilhouetteDragTables silhouetteTables();

  // The wins wait this long before the return to their views.
  static constexpr std::int64_t kTotalsWinDelayMs = 500;
  static constexpr std::int64_t kSilhouetteWinDelayMs = 300;

  puzzles::TokenSlide& totals() { return totals_; }
  puzzles::SilhouetteDrag& silhouettes() { return silhouettes_; }

 protected:
  void viewHandler(int n) override;
  void bindSceneCopy(int n, platform::Part clip) override;
  void viewClipDone(int n) override;
  void resetfun(int w) override;
  void strt61() override;
  void strt62() override;

 private:
  // What views 8, 11 and 34 do beyond their forms, on the view's clip or on
  // a scene's copy of it (which has no check button).
  void bindOwnClip(int n, platform::Part clip);
  void dialsStart(const DialLock& lock, platform::Part clip);
  void checkDials(int n, const DialLock& lock);
  void skullSlotsStart(platform::Part clip);

  std::map<int, DialLock> dials_;
  puzzles::TokenSlide totals_;
  puzzles::SilhouetteDrag silhouettes_;
};

}  // namespace levels
