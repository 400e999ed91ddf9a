#pragma once
// Headless sound: nothing is heard, everything is written down. Given a
// clock, a sound that does not loop ends after its WAV length of clock time.
#include <cstdint>
#include <vector>

#include "platform/audio/audio.h"

namespace platform {

class Clock;

class RecordingAudio : public Audio {
 public:
  explicit RecordingAudio(const Clock* clock = nullptr) : clock_(clock) {}

  struct Played {
    SoundHandle handle;
    std::string className;
    double volume = 1;  // the volume it started with
    bool loop = false;
    std::int64_t startedAt = 0;
  };
  struct Event {
    enum class Kind { Play, Volume, Stop, StopAll } kind;
    SoundHandle handle;  // empty for StopAll
    std::string className;
    double volume = 0;
  };
  struct Playing {
    SoundHandle handle;
    std::string className;
    double volume = 1;  // the volume now
    bool loop = false;
  };

  SoundHandle play(std::shared_ptr<const Bytes> data, std::string className, double volume, bool loop) override;
  void setVolume(SoundHandle sound, double volume) override;
  void stop(SoundHandle sound) override;
  void stopAll() override;
  bool isPlaying(SoundHandle sound) const override;

  // Every play, in order, including sounds long ended.
  const std::vector<Played>& played() const { return played_; }
  // Plays, volume changes and stops, in order.
  const std::vector<Event>& events() const { return events_; }
  // What is sounding now, oldest first.
  std::vector<Playing> playing() const;
  bool isPlaying(std::string_view className) const;
  double volumeOf(SoundHandle sound) const;  // 0 when not playing
  int stopAllCount() const { return stopAllCount_; }
  void clearRecord();

 private:
  struct Active {
    Playing info;
    std::int64_t endsAt = -1;  // -1: until stopped
  };
  bool ended(const Active& a) const;
  Active* find(SoundHandle sound);
  const Active* find(SoundHandle sound) const;

  const Clock* clock_;
  std::uint64_t nextId_ = 1;
  std::vector<Active> active_;
  std::vector<Played> played_;
  std::vector<Event> events_;
  int stopAllCount_ = 0;
};

}  // namespace platform
