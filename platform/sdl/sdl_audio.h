#pragma once
// Desktop sound through SDL_mixer. The device opens on the first sound, so a
// run that plays nothing never touches it; with no device the game goes on
// in silence after one log line.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio.h"

struct Mix_Chunk;

namespace platform {

class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  SoundHandle play(std::shared_ptr<const Bytes> data, std::string className, double volume, bool loop) override;
  void setVolume(SoundHandle sound, double volume) override;
  void stop(SoundHandle sound) override;
  void stopAll() override;
  bool isPlaying(SoundHandle sound) const override;
  void reclaimMemory() override;

  // True once opening the device failed; every call is then a no-op.
  bool silent() const { return state_ == State::Silent; }
  bool deviceOpen() const { return state_ == State::Open; }
  size_t cachedSounds() const { return chunks_.size(); }

 private:
  enum class State { Closed, Open, Silent };
  struct ChunkFree {
    void operator()(Mix_Chunk* c) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
  struct Cached {
    std::shared_ptr<const Bytes> data;  // keeps the key's address ours
    ChunkPtr chunk;                     // null: the data did not decode
  };

  bool ensureOpen();
  Mix_Chunk* chunkFor(const std::shared_ptr<const Bytes>& data, const std::string& className);
  int channelOf(SoundHandle sound) const;  // -1 when stale

  State state_ = State::Closed;
  bool ownSubsystem_ = false;
  std::uint64_t nextId_ = 1;
  std::map<const Bytes*, Cached> chunks_;
  std::vector<std::uint64_t> channelSound_;  // handle id per channel
  std::vector<const Mix_Chunk*> channelChunk_;
  std::unordered_map<std::uint64_t, int> soundChannel_;
};

}  // namespace platform
