#include "platform/sdl/picture_cache.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdl/png_decode.h"

namespace platform {

void PictureCache::Destroy::operator()(SDL_Texture* t) const {
  if (t) SDL_DestroyTexture(t);
}

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

PictureCache::~PictureCache() = default;

PictureCache::Picture PictureCache::picture(const SymbolLibrary& library, std::string_view name) {
  auto bytes = library.picture(name);
  auto key = std::make_pair(&library, std::string(name));
  auto it = pictures_.find(key);
  // The same address may be a different library later on; the bytes tell.
  if (it != pictures_.end() && it->second.bytes.lock() == bytes) return it->second.info;
  if (it != pictures_.end()) pictures_.erase(it);

  PictureEntry entry;
  entry.bytes = bytes;
  if (!bytes) {
    logLine("picture: no picture named " + std::string(name));
  } else {
    // A package's pictures passed the same check at load, but a library may
    // be filled by other hands (the promotional picture comes off the network).
    std::string why;
    SurfacePtr surface = decodePng(*bytes, why);
    if (!surface) {
      logLine("picture: " + std::string(name) + " is not drawn: " + why);
    } else {
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface.get());
      if (!t) {
        logLine("picture: cannot make a texture of " + std::string(name) + ": " + SDL_GetError());
      } else {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        entry.texture.reset(t);
        entry.info = {t, surface->w, surface->h};
      }
    }
  }
  Picture info = entry.info;
  // Failures are remembered too, so a broken picture is logged once.
  pictures_.emplace(std::move(key), std::move(entry));
  return info;
}

const PictureCache::Picture* PictureCache::findText(const TextKey& key) {
  auto it = texts_.find(key);
  if (it == texts_.end()) return nullptr;
  it->second.usedInFrame = frame_;
  return &it->second.info;
}

const PictureCache::Picture& PictureCache::keepText(TextKey key, SDL_Texture* texture, int width, int height) {
  TextEntry e;
  e.texture.reset(texture);
  e.info = {texture, width, height};
  e.usedInFrame = frame_;
  auto [it, inserted] = texts_.insert_or_assign(std::move(key), std::move(e));
  return it->second.info;
}

void PictureCache::endFrame() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.usedInFrame < frame_) it = texts_.erase(it);
    else ++it;
  }
  ++frame_;
}

}  // namespace platform
