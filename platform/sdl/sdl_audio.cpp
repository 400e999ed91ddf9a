/*
 * Plays sounds through a fixed set of mixer channels. Starting a sound opens the device if needed,
 * finds or decodes its chunk, takes a free channel and returns a numbered handle. Later calls turn
 * that handle back into a channel, and do nothing once its sound has ended. Three tables describe
 * the channels (id by channel, chunk by channel, channel by id) and must change together.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>

#include "platform/core/log.h"

namespace platform {
namespace {
constexpr int kChannels = 16;

// MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
int mixVolume(double v) { return int(std::lround(clampVolume(v) * MIX_MAX_VOLUME)); }
}  // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* c) const {
  if (c) Mix_FreeChunk(c);
}

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
  if (state_ == State::Open) {
    Mix_HaltChannel(-1);
    // Chunks are freed after the channels halt and before the mixer closes, since both playback
    // and Mix_FreeChunk need them in that order.
    chunks_.clear();
    Mix_CloseAudio();
  }
  if (ownSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Silent is final: after one failure the device is not tried again, so the log line appears once.
bool SdlAudio::ensureOpen() {
  if (state_ == State::Open) return true;
  if (state_ == State::Silent) return false;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      logLine(std::string("audio: no audio device, sound is off (") + SDL_GetError() + ")");
      state_ = State::Silent;
      return false;
    }
    ownSubsystem_ = true;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logLine(std::string("audio: no audio device, sound is off (") + Mix_GetError() + ")");
    state_ = State::Silent;
    return false;
  }
  int n = Mix_AllocateChannels(kChannels);
  // Id 0 marks a channel with no sound; real ids start at 1.
  channelSound_.assign(size_t(n), 0);
  channelChunk_.assign(size_t(n), nullptr);
  state_ = State::Open;
  return true;
}

Mix_Chunk* SdlAudio::chunkFor(const std::shared_ptr<const Bytes>& data, const std::string& className) {
  auto it = chunks_.find(data.get());
  if (it != chunks_.end()) return it->second.chunk.get();
  ChunkPtr chunk;
  // SDL takes the length as an int, so a larger size would not survive the cast.
  if (data->size() > size_t(INT_MAX)) {
    logLine("audio: sound \"" + className + "\" is too large");
  } else if (SDL_RWops* rw = SDL_RWFromConstMem(data->data(), int(data->size()))) {
    // The 1 hands the stream to the mixer, which closes it even when decoding fails.
    chunk.reset(Mix_LoadWAV_RW(rw, 1));
    if (!chunk) logLine("audio: sound \"" + className + "\" does not decode (" + Mix_GetError() + ")");
  }
  // A sound that failed is remembered too, so it is reported once.
  Mix_Chunk* raw = chunk.get();
  chunks_.emplace(data.get(), Cached{data, std::move(chunk)});
  return raw;
}

SoundHandle SdlAudio::play(std::shared_ptr<const Bytes> data, std::string className, double volume, bool loop) {
  if (!data || data->empty()) {
    logLine("audio: no data for sound \"" + className + "\"");
    return {};
  }
  if (!ensureOpen()) return {};
  Mix_Chunk* chunk = chunkFor(data, className);
  if (!chunk) return {};
  int ch = Mix_GroupAvailable(-1);
  if (ch < 0 || ch >= int(channelSound_.size())) {
    logLine("audio: every channel busy, \"" + className + "\" skipped");
    return {};
  }
  // Volume first, so the sound never starts loud.
  Mix_Volume(ch, mixVolume(volume));
  // A loop count of -1 repeats until halted; 0 plays once.
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
    logLine("audio: \"" + className + "\" did not start (" + Mix_GetError() + ")");
    return {};
  }
  // A sound that ends by itself keeps its entries until its channel is reused. If id 3 ended on
  // channel 2 and id 9 starts there, 3 is erased here.
  if (std::uint64_t old = channelSound_[size_t(ch)]) soundChannel_.erase(old);
  SoundHandle h{nextId_++};
  channelSound_[size_t(ch)] = h.id;
  channelChunk_[size_t(ch)] = chunk;
  soundChannel_[h.id] = ch;
  return h;
}

int SdlAudio::channelOf(SoundHandle sound) const {
  if (state_ != State::Open || !sound) return -1;
  auto it = soundChannel_.find(sound.id);
  if (it == soundChannel_.end()) return -1;
  int ch = it->second;
  // The id check rejects a channel that has passed to another sound; Mix_Playing rejects one whose
  // sound has ended but is still listed.
  if (channelSound_[size_t(ch)] != sound.id || !Mix_Playing(ch)) return -1;
  return ch;
}

void SdlAudio::setVolume(SoundHandle sound, double volume) {
  int ch = channelOf(sound);
  if (ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

void SdlAudio::stop(SoundHandle sound) {
  int ch = channelOf(sound);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  soundChannel_.erase(sound.id);
  channelSound_[size_t(ch)] = 0;
  channelChunk_[size_t(ch)] = nullptr;
}

void SdlAudio::stopAll() {
  if (state_ != State::Open) return;
  Mix_HaltChannel(-1);
  soundChannel_.clear();
  channelSound_.assign(channelSound_.size(), 0);
  channelChunk_.assign(channelChunk_.size(), nullptr);
}

bool SdlAudio::isPlaying(SoundHandle sound) const { return channelOf(sound) >= 0; }

void SdlAudio::reclaimMemory() {
  if (state_ != State::Open) return;
  // Forget ended sounds, then free decoded data that nothing else holds and
  // no channel is playing.
  for (size_t ch = 0; ch < channelSound_.size(); ++ch) {
    // This pass comes first because a chunk still listed for an ended sound would count as in use
    // below.
    if (channelSound_[ch] && !Mix_Playing(int(ch))) {
      soundChannel_.erase(channelSound_[ch]);
      channelSound_[ch] = 0;
      channelChunk_[ch] = nullptr;
    }
  }
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    bool inUse = false;
    for (const Mix_Chunk* c : channelChunk_) inUse = inUse || (c && c == it->second.chunk.get());
    // A count of 1 means the cache holds the only reference to the bytes.
    if (!inUse && it->second.data.use_count() == 1)
      it = chunks_.erase(it);
    else
      ++it;
  }
}

}  // namespace platform
