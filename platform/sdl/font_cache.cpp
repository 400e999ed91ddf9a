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
// The system's fonts for the scripts DejaVu Sans lacks (Debian:
// fonts-droid-fallback for Chinese and Japanese, fonts-nanum for Korean).
constexpr const char* kFallbackFonts[] = {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                          "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};

// The code points of UTF-8 text; a broken sequence gives U+FFFD and goes on.
std::vector<Uint32> codePoints(const std::string& s) {
  std::vector<Uint32> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      out.push_back(0xfffd);
      ++i;
      continue;
    }
    Uint32 cp = n == 1 ? c : c & (0x7f >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    out.push_back(cp);
    i += n;
  }
  return out;
}

bool rightToLeft(Uint32 cp) { return (cp >= 0x0590 && cp <= 0x08ff) || (cp >= 0xfb1d && cp <= 0xfeff); }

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
  for (const char* f : kFallbackFonts)
    if (isFile(f)) fallbacks_.push_back({f, false, {}});
  // TTF_Init counts its callers, so each cache may hold a reference.
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) logLine(std::string("text: font engine failed to start: ") + TTF_GetError());
  if (path_.empty()) logLine("text: no font found; text will not be drawn");
}

FontCache::~FontCache() {
  fonts_.clear();
  fallbacks_.clear();
  if (ttfReady_) TTF_Quit();
}

TTF_Font* FontCache::open(std::map<int, std::unique_ptr<TTF_Font, Close>>& fonts, const std::string& path,
                          int pixelSize, bool& failed) {
  if (!ttfReady_ || path.empty() || failed) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto it = fonts.find(pixelSize);
  if (it != fonts.end()) return it->second.get();
  // Sizes follow the window as it is resized; don't keep every one.
  if (fonts.size() >= 48) fonts.clear();
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) {
    failed = true;
    logLine("text: cannot open font " + path + ": " + TTF_GetError());
    return nullptr;
  }
  fonts.emplace(pixelSize, std::unique_ptr<TTF_Font, Close>(f));
  return f;
}

TTF_Font* FontCache::font(int pixelSize) { return open(fonts_, path_, pixelSize, failed_); }

TTF_Font* FontCache::fontFor(int pixelSize, const std::string& text) {
  TTF_Font* f = font(pixelSize);
  if (!f) return nullptr;
  const std::vector<Uint32> cps = codePoints(text);
  bool rtl = false;
  for (Uint32 cp : cps) rtl = rtl || rightToLeft(cp);
  auto hasAll = [&](TTF_Font* font) {
    for (Uint32 cp : cps)
      if (cp > 0x7f && !TTF_GlyphIsProvided32(font, cp)) return false;
    return true;
  };
  if (!hasAll(f))
    for (Fallback& fb : fallbacks_)
      if (TTF_Font* other = open(fb.fonts, fb.path, pixelSize, fb.failed); other && hasAll(other)) {
        f = other;
        break;
      }
  // Arabic letters join and run right to left only when shaped as Arabic.
  TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(f, rtl ? "Arab" : "Zzzz");
  return f;
}

FontCache::Size FontCache::measure(const std::string& text, int pixelSize, int wrapPx, int align) {
  auto key = std::make_tuple(text, pixelSize, wrapPx, align);
  if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
  Size out;
  if (TTF_Font* f = fontFor(pixelSize, text)) {
    if (wrapPx == 0 && text.find('\n') == std::string::npos) {
      TTF_SizeUTF8(f, text.c_str(), &out.w, &out.h);
    } else {
      // Wrapped lines that are centred or right-aligned make a surface as
      // wide as the wrap: measure the very surface that will be drawn.
      TTF_SetFontWrappedAlign(f, align);
      if (SDL_Surface* s =
              TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{0, 0, 0, 255}, static_cast<Uint32>(wrapPx))) {
        out = {s->w, s->h};
        SDL_FreeSurface(s);
      }
    }
  }
  if (sizes_.size() >= 8192) sizes_.clear();
  sizes_.emplace(std::move(key), out);
  return out;
}

}  // namespace platform
