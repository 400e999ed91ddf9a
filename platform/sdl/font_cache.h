#pragma once
// The packaged font, opened once per pixel size. Text is drawn at the size it
// ends up on screen, so a stretched window gets crisp text rather than a
// scaled-up bitmap.
#include <map>
#include <memory>
#include <string>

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
  bool usable() const { return !path_.empty() && ttfReady_; }
  const std::string& path() const { return path_; }

  static std::string findPackagedFont();

 private:
  struct Close {
    void operator()(TTF_Font* f) const;
  };
  std::string path_;
  bool ttfReady_ = false;
  bool failed_ = false;
  std::map<int, std::unique_ptr<TTF_Font, Close>> fonts_;
};

}  // namespace platform
