#pragma once
// The packaged font, opened once per pixel size. Text is drawn at the size it
// ends up on screen, so a stretched window gets crisp text rather than a
// scaled-up bitmap.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class FontCache {
 public:
  // Empty path: the packaged font, looked for next to the executable and in
  // the source tree, then the system's copy.
  explicit FontCache(std::string fontPath = {});
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Null when the font could not be opened (logged once).
  TTF_Font* font(int pixelSize);
  // The font that has every character of the text: the packaged one, or the
  // system's fallbacks for scripts it lacks (Chinese, Japanese, Korean). It
  // is set up for the text's direction (Arabic runs right to left).
  TTF_Font* fontFor(int pixelSize, const std::string& text);
  // The size of the text rendered in that font, wrapped at wrapPx (0: one
  // line per newline) with the lines aligned as SDL_ttf's wrapped alignment
  // `align` says; {0, 0} when it cannot be measured. Remembered.
  struct Size {
    int w = 0, h = 0;
  };
  Size measure(const std::string& text, int pixelSize, int wrapPx, int align = 0);
  bool usable() const { return !path_.empty() && ttfReady_; }
  const std::string& path() const { return path_; }

  static std::string findPackagedFont();

 private:
  struct Close {
    void operator()(TTF_Font* f) const;
  };
  TTF_Font* open(std::map<int, std::unique_ptr<TTF_Font, Close>>& fonts, const std::string& path, int pixelSize,
                 bool& failed);
  struct Fallback {
    std::string path;
    bool failed = false;
    std::map<int, std::unique_ptr<TTF_Font, Close>> fonts;
  };
  std::string path_;
  bool ttfReady_ = false;
  bool failed_ = false;
  std::map<int, std::unique_ptr<TTF_Font, Close>> fonts_;
  std::vector<Fallback> fallbacks_;
  std::map<std::tuple<std::string, int, int, int>, Size> sizes_;
};

}  // namespace platform
