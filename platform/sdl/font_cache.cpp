#include "platform/sdl/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/log.h"

namespace platform {

namespace {

constexpr const char* kFontFile = "DejaVuSans.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool isFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

void FontCache::Close::operator()(TTF_Font* f) const {
  if (f) TTF_CloseFont(f);
}

std::string FontCache::findPackagedFont() {
  namespace fs = std::filesystem;
  std::vector<fs::path> candidates;
  if (const char* env = SDL_getenv("BRACKENFOLD_FONT")) candidates.emplace_back(env);
  if (char* base = SDL_GetBasePath()) {
    fs::path dir(base);
    SDL_free(base);
    // Installed layout first, then a build folder inside or beside the tree.
    for (const char* up : {"", "..", "../..", "../../.."})
      candidates.push_back(dir / up / "assets" / "fonts" / kFontFile);
  }
  // A development build finds the tree it was compiled from.
  fs::path here(__FILE__);
  if (here.is_absolute()) candidates.push_back(here.parent_path().parent_path().parent_path() / "assets" / "fonts" / kFontFile);
  candidates.emplace_back(kSystemFont);
  for (const auto& c : candidates)
    if (isFile(c)) return fs::weakly_canonical(c).string();
  return {};
}

FontCache::FontCache(std::string fontPath) : path_(fontPath.empty() ? findPackagedFont() : std::move(fontPath)) {
  // TTF_Init counts its callers, so each cache may hold a reference.
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) logLine(std::string("text: font engine failed to start: ") + TTF_GetError());
  if (path_.empty()) logLine("text: no font found; text will not be drawn");
}

FontCache::~FontCache() {
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

TTF_Font* FontCache::font(int pixelSize) {
  if (!usable() || failed_) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second.get();
  // Sizes follow the window as it is resized; don't keep every one.
  if (fonts_.size() >= 48) fonts_.clear();
  TTF_Font* f = TTF_OpenFont(path_.c_str(), pixelSize);
  if (!f) {
    failed_ = true;
    logLine("text: cannot open font " + path_ + ": " + TTF_GetError());
    return nullptr;
  }
  fonts_.emplace(pixelSize, std::unique_ptr<TTF_Font, Close>(f));
  return f;
}

}  // namespace platform
