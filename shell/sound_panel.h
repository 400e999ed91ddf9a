#pragma once
// The sound panel's driver (`soundMc`): the running level's music, the music
// and effects switches and the volume knob of the panel `fgamesoundUI`.
#include <vector>

#include "level_runtime/host.h"
#include "platform/audio/audio.h"
#include "platform/display/geometry.h"
#include "platform/display/part.h"
#include "platform/time/clock.h"

namespace shell {

class SoundMc : public level_runtime::SoundPanelDriver {
 public:
  static constexpr double kTrackLength = 200;

  explicit SoundMc(level_runtime::ShellServices& shell) : shell_(shell) {}
  ~SoundMc() override { dispose(); }

  void init(platform::Part panel, level_runtime::LevelObject& level) override;
  void Soundinit() override;
  void toggle() override;
  void dispose() override;

  void bgcontrol();
  void effectcontrol();
  void effectfun();
  void checkSlider();
  void closefun() { thisAccess_.setVisible(false); }
  platform::SoundHandle channel() const { return mySoundChanel_; }

 private:
  level_runtime::LevelObject* owner() const;

  level_runtime::ShellServices& shell_;
  platform::Part thisAccess_;
  platform::Part gameMc_;  // the owner level object
  platform::Part volumeslider_, knob_, bgsoundBtn_, effectsoundBtn_, closeBtn_;
  platform::Rect bounds_;
  platform::SoundHandle mySoundChanel_;
  double num1_ = 0;
  bool dragging_ = false;
  platform::TimerHandle frameCheck_;
};

}  // namespace shell
