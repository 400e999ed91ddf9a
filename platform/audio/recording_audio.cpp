/*
 * Keeps sounds as records instead of playing them: a list of active sounds, a history of plays and
 * a log of events. Nothing fires when a sound runs out; its end time is compared with the clock
 * when someone asks, so an ended entry can linger in the active list until the next play sweeps it
 * out. Lookups treat such an entry as gone.
 */
#include "platform/audio/recording_audio.h"

#include <algorithm>

#include "platform/audio/wav_info.h"
#include "platform/core/log.h"
#include "platform/time/clock.h"

namespace platform {

SoundHandle RecordingAudio::play(std::shared_ptr<const Bytes> data, std::string className, double volume,
                                 bool loop) {
  if (!data || data->empty()) {
    logLine("audio: no data for sound \"" + className + "\"");
    return {};
  }
  volume = clampVolume(volume);
  active_.erase(std::remove_if(active_.begin(), active_.end(), [this](const Active& a) { return ended(a); }),
                active_.end());
  SoundHandle h{nextId_++};
  std::int64_t now = clock_ ? clock_->now() : 0;
  Active a{{h, className, volume, loop}, -1};
  // Without a clock, or with data we cannot measure, a sound plays until it
  // is stopped: tests then see it as long as they look.
  if (clock_ && !loop) {
    // A 1500 ms WAV started at clock time 2000 gets endsAt 3500 and counts as ended from 3500 on.
    if (auto info = readWavInfo(*data)) a.endsAt = now + info->durationMs();
  }
  active_.push_back(a);
  played_.push_back({h, className, volume, loop, now});
  // className may be moved only here, after the records above have copied it.
  events_.push_back({Event::Kind::Play, h, std::move(className), volume});
  return h;
}

bool RecordingAudio::ended(const Active& a) const { return a.endsAt >= 0 && clock_ && clock_->now() >= a.endsAt; }

RecordingAudio::Active* RecordingAudio::find(SoundHandle sound) {
  for (auto& a : active_)
    if (a.info.handle == sound) return ended(a) ? nullptr : &a;
  return nullptr;
}

const RecordingAudio::Active* RecordingAudio::find(SoundHandle sound) const {
  return const_cast<RecordingAudio*>(this)->find(sound);
}

void RecordingAudio::setVolume(SoundHandle sound, double volume) {
  Active* a = find(sound);
  if (!a) return;
  a->info.volume = clampVolume(volume);
  // The event carries the clamped volume, not the one passed in.
  events_.push_back({Event::Kind::Volume, sound, a->info.className, a->info.volume});
}

void RecordingAudio::stop(SoundHandle sound) {
  Active* a = find(sound);
  if (!a) return;
  // Log before erasing, because the erase leaves a pointing at another entry or past the end.
  events_.push_back({Event::Kind::Stop, sound, a->info.className, a->info.volume});
  active_.erase(active_.begin() + (a - active_.data()));
}

void RecordingAudio::stopAll() {
  active_.clear();
  ++stopAllCount_;
  // The sounds cut here get no Stop events of their own; this one is logged even when nothing was
  // playing.
  events_.push_back({Event::Kind::StopAll, {}, {}, 0});
}

bool RecordingAudio::isPlaying(SoundHandle sound) const { return find(sound) != nullptr; }

std::vector<RecordingAudio::Playing> RecordingAudio::playing() const {
  std::vector<Playing> out;
  for (const auto& a : active_)
    if (!ended(a)) out.push_back(a.info);
  return out;
}

bool RecordingAudio::isPlaying(std::string_view className) const {
  return std::any_of(active_.begin(), active_.end(),
                     [&](const Active& a) { return !ended(a) && a.info.className == className; });
}

double RecordingAudio::volumeOf(SoundHandle sound) const {
  const Active* a = find(sound);
  return a ? a->info.volume : 0;
}

// Active sounds and the id counter stay, so handles already given out keep working.
void RecordingAudio::clearRecord() {
  played_.clear();
  events_.clear();
  stopAllCount_ = 0;
}

}  // namespace platform
