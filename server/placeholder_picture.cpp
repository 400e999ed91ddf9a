// bf-placeholder-picture OUT.png [FONT.ttf]: draws the promotional picture
// the server gives out until the maker supplies one, at the size the home
// screen shows it, so a fresh install has one to fetch. Without the font it
// is drawn without its caption.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 60;
constexpr int kBorder = 3;
constexpr const char* kCaption = "ingame1";

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

void caption(SDL_Surface* panel, const char* fontFile) {
  if (TTF_Init() != 0) return;
  if (TTF_Font* font = TTF_OpenFont(fontFile, 18)) {
    Surface text(TTF_RenderUTF8_Blended(font, kCaption, SDL_Color{255, 255, 255, 255}));
    if (text) {
      SDL_Rect at{(kWidth - text->w) / 2, (kHeight - text->h) / 2, text->w, text->h};
      SDL_BlitSurface(text.get(), nullptr, panel, &at);
    }
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: bf-placeholder-picture OUT.png [FONT.ttf]\n");
    return 2;
  }
  Surface panel(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
  if (!panel) {
    std::fprintf(stderr, "bf-placeholder-picture: %s\n", SDL_GetError());
    return 1;
  }
  const SDL_Rect inside{kBorder, kBorder, kWidth - 2 * kBorder, kHeight - 2 * kBorder};
  SDL_FillRect(panel.get(), nullptr, SDL_MapRGBA(panel->format, 0xf0, 0xc0, 0x30, 0xff));
  SDL_FillRect(panel.get(), &inside, SDL_MapRGBA(panel->format, 0x30, 0x60, 0xa0, 0xff));
  if (argc == 3) caption(panel.get(), argv[2]);

  std::error_code ec;
  const std::filesystem::path out = argv[1];
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
  if (IMG_SavePNG(panel.get(), argv[1]) != 0) {
    std::fprintf(stderr, "bf-placeholder-picture: cannot write %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  return 0;
}
