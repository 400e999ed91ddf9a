#pragma once
// Level 11: four scenes, zoom views 1..41, inner windows 1..8; a path connect
// in "zoom61" (entered from zoom view 25) and a ring rotation in "zoom62"
// (entered from zoom view 41, whose closing animation after it ends the
// level).
#include <cstdint>
#include <memory>

#include "level_runtime/vgamecontainer.h"
#include "puzzles/path_connect.h"
#include "puzzles/ring_rotation.h"

namespace levels {

class Vgamecontainer11 : public level_runtime::Vgamecontainer {
 public:
  Vgamecontainer11();
  static level_runtime::LevelData tables();
  static puzzles::PathConnectTables pathConnectTables();
  static puzzles::RingRotationTables ringTables();

  // From the path connect's last lamp to its return to zoom view 25.
  static constexpr std::int64_t kPathWinDelayMs = 500;
  // From the end of zoom view 41's closing animation to the congratulation screen.
  static constexpr std::int64_t kEndDelayMs = 1000;

  // The running boards, for tests and the runner; the path connect is null
  // before its first set-up.
  const puzzles::PathConnect* pathConnect() const { return puzz61game_.get(); }
  const puzzles::RingRotation& ring() const { return ring_; }

 protected:
  void startin(int k) override;
  void stopin(int k) override;
  void viewClipDone(int n) override;
  void strt61() override;
  void strt62() override;

 private:
  std::unique_ptr<puzzles::PathConnect> puzz61game_;
  puzzles::RingRotation ring_;
};

}  // namespace levels
