#pragma once
// A running level as the shell and the level-selection screen see it. The
// level object sits in the display tree under the level-selection screen
// (it draws nothing); the art clip's `classInstance` property refers to it.
#include <cstdint>

#include "art/validator.h"
#include "platform/display/display_object.h"
#include "platform/display/part.h"

namespace level_runtime {

class ShellServices;
class LevelHost;
class SoundPanelDriver;

class LevelObject : public platform::Container {
 public:
  // Called once by the level-selection screen right after it made the level
  // object: the level's art clip, the shell and the screen that hosts it.
  virtual void init(platform::Part gameMc, ShellServices& shell, LevelHost& host) {
    (void)gameMc, (void)shell, (void)host;
  }
  // The sound panel's driver of the current start of play, if any.
  virtual SoundPanelDriver* soundmc() { return nullptr; }
  // Writes the level save file.
  virtual void saveData() = 0;
  // The 1 s play clock (`id`).
  virtual void stopClock() = 0;
  virtual void startClock() = 0;
  // The running level's art clip (`gameMc`).
  virtual platform::Part artClip() const = 0;
  // What the level's code drives in its art: labels, parts, sounds. A package
  // that lacks any of it is refused when it loads, before `init`.
  virtual art::Contract artContract() const { return art::levelContract(); }

  // Sound settings the sound panel reads and writes.
  double volumse = 1;
  bool bgsoundon = false;
  bool effctsound = false;

  // The level object behind an art clip's `classInstance`, if any.
  static LevelObject* of(const platform::Part& artClip);
};

}  // namespace level_runtime
