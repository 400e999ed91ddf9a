#pragma once
// Textures made for one renderer: pictures decoded from art libraries, and
// rendered runs of text. Destroy the cache before its renderer.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/display/symbol.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* renderer);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }

  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  // The library's picture, decoded once. Null texture when the library has no
  // such picture, its header declares a size past PictureLimits (checked
  // before decoding) or its bytes don't decode; logged once per picture.
  Picture picture(const SymbolLibrary& library, std::string_view name);

  struct TextKey {
    std::string text;
    int pixelSize = 0;
    std::uint32_t color = 0;
    int wrapWidth = 0;  // 0: one line per newline, no wrapping
    int align = 0;
    auto tie() const { return std::tie(text, pixelSize, color, wrapWidth, align); }
    bool operator<(const TextKey& o) const { return tie() < o.tie(); }
  };
  // A text texture made by the caller is kept while it is drawn every frame.
  const Picture* findText(const TextKey& key);
  const Picture& keepText(TextKey key, SDL_Texture* texture, int width, int height);
  // Drops text not drawn since the previous call.
  void endFrame();

  size_t pictureCount() const { return pictures_.size(); }
  size_t textCount() const { return texts_.size(); }

 private:
  struct Destroy {
    void operator()(SDL_Texture* t) const;
  };
  struct PictureEntry {
    std::weak_ptr<const Bytes> bytes;  // the data decoded; a reload replaces it
    std::unique_ptr<SDL_Texture, Destroy> texture;
    Picture info;
  };
  struct TextEntry {
    std::unique_ptr<SDL_Texture, Destroy> texture;
    Picture info;
    std::uint64_t usedInFrame = 0;
  };
  SDL_Renderer* renderer_;
  std::uint64_t frame_ = 0;
  std::map<std::pair<const SymbolLibrary*, std::string>, PictureEntry, std::less<>> pictures_;
  std::map<TextKey, TextEntry> texts_;
};

}  // namespace platform
