#include "platform/sdl/renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Deeper trees than this are art faults; drawing stops there.
constexpr int kMaxDepth = 256;
constexpr double kLineWidth = 1.5;  // outline of a placeholder shape, in its own units
constexpr int kGlowLayers = 4;
// More text than a box can show; beyond this it is cut before layout so a
// runaway string can't ask for a giant surface.
constexpr size_t kMaxTextBytes = 4096;

struct Ctx {
  SDL_Renderer* renderer;
  FontCache& fonts;
  PictureCache& pictures;
  Matrix view;  // stage to output
};

double axisX(const Matrix& m) { return std::hypot(m.a, m.b); }
double axisY(const Matrix& m) { return std::hypot(m.c, m.d); }

SDL_Color colour(std::uint32_t argb, double alpha) {
  double a = ((argb >> 24) & 0xff) * std::clamp(alpha, 0.0, 1.0);
  return SDL_Color{static_cast<Uint8>((argb >> 16) & 0xff), static_cast<Uint8>((argb >> 8) & 0xff),
                   static_cast<Uint8>(argb & 0xff), static_cast<Uint8>(std::lround(a))};
}

SDL_Vertex vertex(Point p, SDL_Color c, float u = 0, float v = 0) {
  return SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, c, SDL_FPoint{u, v}};
}

// Corners (rectangle) or a polygon (ellipse) of the box, inset by (ix, iy),
// in the box's own space.
std::vector<Point> outlineOf(ShapeKind shape, const Rect& box, double ix, double iy, int segments) {
  double l = box.x + ix, t = box.y + iy, r = box.x + box.width - ix, b = box.y + box.height - iy;
  if (shape != ShapeKind::Ellipse) return {{l, t}, {r, t}, {r, b}, {l, b}};
  std::vector<Point> pts;
  pts.reserve(static_cast<size_t>(segments));
  double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
  for (int i = 0; i < segments; ++i) {
    double an = 2 * M_PI * i / segments;
    pts.push_back({cx + rx * std::cos(an), cy + ry * std::sin(an)});
  }
  return pts;
}

void fillConvex(const Ctx& ctx, const std::vector<Point>& local, const Matrix& m, SDL_Color c) {
  if (local.size() < 3 || c.a == 0) return;
  std::vector<SDL_Vertex> v;
  v.reserve(local.size());
  for (const auto& p : local) v.push_back(vertex(m.apply(p), c));
  std::vector<int> idx;
  idx.reserve((local.size() - 2) * 3);
  for (size_t i = 1; i + 1 < local.size(); ++i) {
    idx.push_back(0);
    idx.push_back(static_cast<int>(i));
    idx.push_back(static_cast<int>(i + 1));
  }
  SDL_RenderGeometry(ctx.renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// The band between two closed outlines of the same point count.
void fillRing(const Ctx& ctx, const std::vector<Point>& outer, const std::vector<Point>& inner, const Matrix& m,
              SDL_Color c) {
  if (outer.size() < 3 || outer.size() != inner.size() || c.a == 0) return;
  std::vector<SDL_Vertex> v;
  v.reserve(outer.size() * 2);
  for (size_t i = 0; i < outer.size(); ++i) {
    v.push_back(vertex(m.apply(outer[i]), c));
    v.push_back(vertex(m.apply(inner[i]), c));
  }
  std::vector<int> idx;
  int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
    idx.insert(idx.end(), {o0, o1, i1, o0, i1, i0});
  }
  SDL_RenderGeometry(ctx.renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

int ellipseSegments(const Rect& box, const Matrix& m) {
  double perimeter = M_PI * (box.width * axisX(m) + box.height * axisY(m));
  return std::clamp(static_cast<int>(perimeter / 6), 16, 128);
}

void drawShape(const Ctx& ctx, const Look& look, const Matrix& m, double alpha) {
  const Rect& box = look.box;
  if (box.empty()) return;
  int segs = look.shape == ShapeKind::Ellipse ? ellipseSegments(box, m) : 4;
  auto outer = outlineOf(look.shape, box, 0, 0, segs);
  // At least one output pixel wide, at most the whole box.
  double sx = axisX(m), sy = axisY(m);
  double ix = std::min(std::max(kLineWidth, sx > 0 ? 1.0 / sx : 0.0), box.width / 2);
  double iy = std::min(std::max(kLineWidth, sy > 0 ? 1.0 / sy : 0.0), box.height / 2);
  auto inner = outlineOf(look.shape, box, ix, iy, segs);
  fillConvex(ctx, inner, m, colour(look.fill, alpha));
  fillRing(ctx, outer, inner, m, colour(look.line, alpha));
}

void drawPicture(const Ctx& ctx, const PictureCache::Picture& pic, const Rect& box, const Matrix& m, double alpha) {
  Rect r = box.empty() ? Rect{0, 0, static_cast<double>(pic.width), static_cast<double>(pic.height)} : box;
  SDL_Color c = colour(0xffffffff, alpha);
  if (c.a == 0) return;
  SDL_Vertex v[4] = {vertex(m.apply({r.x, r.y}), c, 0, 0), vertex(m.apply({r.x + r.width, r.y}), c, 1, 0),
                     vertex(m.apply({r.x + r.width, r.y + r.height}), c, 1, 1),
                     vertex(m.apply({r.x, r.y + r.height}), c, 0, 1)};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(ctx.renderer, pic.texture, v, 4, idx, 6);
}

struct TextLayout {
  double size = 16;              // font size in the box's own units
  TextSpec::Align align = TextSpec::Align::Left;
  bool wrap = false;
  bool centreVertically = false;
  bool shrinkToFit = false;      // a caption gets smaller rather than cut
  double gutter = 0;
};

int alignCode(TextSpec::Align a) {
  switch (a) {
    case TextSpec::Align::Centre: return TTF_WRAPPED_ALIGN_CENTER;
    case TextSpec::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_LEFT;
  }
}

// Renders the text at the size it has on screen and maps the texture back
// onto the box, so rotation and stretch follow the matrix; cut to the box.
void drawText(const Ctx& ctx, const std::string& fullText, const Rect& box, const Matrix& m, std::uint32_t argb,
              double alpha, const TextLayout& layout) {
  if (fullText.empty() || box.empty()) return;
  std::string text = fullText.substr(0, kMaxTextBytes);
  // Don't leave half a UTF-8 sequence at the cut.
  if (fullText.size() > kMaxTextBytes) {
    size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xc0) == 0x80) --end;
    if (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0x80)) --end;
    text.resize(end);
  }
  SDL_Color vc = colour(argb | 0x00ffffff, alpha);  // the texture holds the colour; this adds alpha
  if (vc.a == 0) return;
  double unit = axisY(m);  // texture pixels per local unit
  if (unit <= 0) return;
  Rect inside{box.x + layout.gutter, box.y + layout.gutter, box.width - 2 * layout.gutter,
              box.height - 2 * layout.gutter};
  if (inside.empty()) inside = box;
  int px = static_cast<int>(std::lround(layout.size * unit));
  if (px < 4) return;  // unreadable at this size anyway
  px = std::min(px, 400);
  TTF_Font* font = ctx.fonts.font(px);
  if (!font) return;
  if (layout.shrinkToFit) {
    int w = 0, h = 0;
    double room = inside.width * unit;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 && w > room && w > 0) {
      px = std::max(4, static_cast<int>(px * room / w));
      font = ctx.fonts.font(px);
      if (!font) return;
    }
  }
  int wrapPx = layout.wrap ? std::max(1, static_cast<int>(inside.width * unit)) : 0;
  PictureCache::TextKey key{text, px, argb & 0x00ffffff, wrapPx, alignCode(layout.align)};
  const PictureCache::Picture* tex = ctx.pictures.findText(key);
  if (!tex) {
    TTF_SetFontWrappedAlign(font, key.align);
    SDL_Color fg{static_cast<Uint8>((argb >> 16) & 0xff), static_cast<Uint8>((argb >> 8) & 0xff),
                 static_cast<Uint8>(argb & 0xff), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), fg, static_cast<Uint32>(wrapPx));
    if (!s) return;
    SDL_Texture* t = SDL_CreateTextureFromSurface(ctx.renderer, s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    tex = &ctx.pictures.keepText(std::move(key), t, w, h);
  }
  double lw = tex->width / unit, lh = tex->height / unit;
  double x0 = inside.x;
  if (layout.align == TextSpec::Align::Centre) x0 = inside.x + (inside.width - lw) / 2;
  if (layout.align == TextSpec::Align::Right) x0 = inside.x + inside.width - lw;
  double y0 = layout.centreVertically ? inside.y + (inside.height - lh) / 2 : inside.y;
  double l = std::max(x0, box.x), t = std::max(y0, box.y);
  double r = std::min(x0 + lw, box.x + box.width), b = std::min(y0 + lh, box.y + box.height);
  if (r <= l || b <= t) return;
  auto uv = [&](double x, double y) {
    return std::pair<float, float>{static_cast<float>((x - x0) / lw), static_cast<float>((y - y0) / lh)};
  };
  Point corners[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    auto [u, w] = uv(corners[i].x, corners[i].y);
    v[i] = vertex(m.apply(corners[i]), vc, u, w);
  }
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(ctx.renderer, tex->texture, v, 4, idx, 6);
}

// Dark text on a light fill, light text on a dark one.
std::uint32_t captionColour(std::uint32_t fill) {
  double lum = 0.299 * ((fill >> 16) & 0xff) + 0.587 * ((fill >> 8) & 0xff) + 0.114 * (fill & 0xff);
  return lum > 140 ? 0xff101010 : 0xfff4f4f4;
}

void drawCaptions(const Ctx& ctx, const Look& look, int frame, const Matrix& m, double alpha, bool withLabel) {
  if (look.box.empty()) return;
  std::string caption;
  if (frame >= 1 && static_cast<size_t>(frame) <= look.frameCaptions.size())
    caption = look.frameCaptions[static_cast<size_t>(frame - 1)];
  std::string label = withLabel ? look.label : std::string();
  if (label.empty() && caption.empty()) return;
  std::uint32_t col = captionColour(look.fill);
  const Rect& b = look.box;
  TextLayout layout;
  layout.align = TextSpec::Align::Centre;
  layout.centreVertically = true;
  layout.shrinkToFit = true;
  layout.gutter = std::min(b.width, b.height) * 0.06;
  if (!label.empty() && !caption.empty()) {
    // Both: the label above, the caption below.
    layout.size = std::clamp(b.height * 0.25, 7.0, 18.0);
    drawText(ctx, label, {b.x, b.y, b.width, b.height / 2}, m, col, alpha, layout);
    drawText(ctx, caption, {b.x, b.y + b.height / 2, b.width, b.height / 2}, m, col, alpha, layout);
    return;
  }
  layout.size = std::clamp(b.height * 0.4, 7.0, caption.empty() ? 18.0 : 32.0);
  drawText(ctx, label.empty() ? caption : label, b, m, col, alpha, layout);
}

// Rough glow: translucent boxes around (or inside) the part's bounds, thicker
// ones fainter, in place of a real blur.
void drawGlow(const Ctx& ctx, const DisplayObject& obj, const Matrix& global, double alpha, bool inner) {
  Rect bounds;
  bool have = false;
  Matrix m = ctx.view * global;
  double gx = axisX(global), gy = axisY(global);
  if (gx <= 0 || gy <= 0) return;
  for (const auto& f : obj.filters) {
    if (f.inner != inner) continue;
    if (!have) {
      bounds = obj.localBounds();
      have = true;
    }
    if (bounds.empty()) return;
    double strength = std::clamp(f.strength / 2, 0.25, 1.0);
    SDL_Color c = colour(0xff000000 | (f.color & 0xffffff), f.alpha * alpha * strength * 0.3);
    for (int i = kGlowLayers; i >= 1; --i) {
      double ex = std::max(1.0, f.blurX) * i / kGlowLayers / gx;
      double ey = std::max(1.0, f.blurY) * i / kGlowLayers / gy;
      if (!inner) {
        Rect r{bounds.x - ex, bounds.y - ey, bounds.width + 2 * ex, bounds.height + 2 * ey};
        fillConvex(ctx, outlineOf(ShapeKind::Rect, r, 0, 0, 4), m, c);
      } else {
        ex = std::min(ex, bounds.width / 2);
        ey = std::min(ey, bounds.height / 2);
        fillRing(ctx, outlineOf(ShapeKind::Rect, bounds, 0, 0, 4), outlineOf(ShapeKind::Rect, bounds, ex, ey, 4), m, c);
      }
    }
  }
}

void drawObject(const Ctx& ctx, const DisplayObject& obj, const Matrix& parentGlobal, double parentAlpha, int depth) {
  if (!obj.visible || depth > kMaxDepth) return;
  double alpha = parentAlpha * std::clamp(obj.transform.alpha, 0.0, 1.0);
  if (alpha <= 0) return;  // children multiply by it, so nothing below shows either
  Matrix global = parentGlobal * obj.localMatrix();
  if (!global.invertible()) return;  // squashed flat
  Matrix m = ctx.view * global;
  bool glows = !obj.filters.empty();
  if (glows) drawGlow(ctx, obj, global, alpha, false);

  if (const auto* field = dynamic_cast<const TextField*>(&obj)) {
    TextLayout layout;
    layout.size = field->params.size;
    layout.align = field->params.align;
    layout.wrap = true;
    layout.gutter = 2;
    drawText(ctx, field->text, field->params.box, m, field->params.color, alpha, layout);
  } else if (const Symbol* sym = obj.symbol()) {
    const Look& look = sym->look;
    bool drawn = false;
    if (!look.picture.empty() && obj.library()) {
      auto pic = ctx.pictures.picture(*obj.library(), look.picture);
      if (pic.texture) {
        drawPicture(ctx, pic, look.box, m, alpha);
        drawn = true;
      }
    }
    if (!drawn && look.shape != ShapeKind::None) drawShape(ctx, look, m, alpha);
    const auto* clip = dynamic_cast<const Clip*>(&obj);
    drawCaptions(ctx, look, clip ? clip->currentFrame() : 1, m, alpha, !drawn);
  }

  if (obj.isContainer()) {
    // Drawing runs no game code, so the child list holds still meanwhile.
    const auto& kids = static_cast<const Container&>(obj).children();
    for (const auto& kid : kids)
      if (kid) drawObject(ctx, *kid, global, alpha, depth + 1);
  }
  if (glows) drawGlow(ctx, obj, global, alpha, true);
}

}  // namespace

Matrix stageToOutput(double stageWidth, double stageHeight, int outputWidth, int outputHeight) {
  if (stageWidth <= 0 || stageHeight <= 0) return {0, 0, 0, 0, 0, 0};
  return {outputWidth / stageWidth, 0, 0, outputHeight / stageHeight, 0, 0};
}

void renderTree(SDL_Renderer* renderer, const DisplayObject& root, double stageWidth, double stageHeight,
                FontCache& fonts, PictureCache& pictures, const RenderOptions& options) {
  if (!renderer) return;
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0) return;
  SDL_RenderSetScale(renderer, 1, 1);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_Color bg = colour(options.background, 1);
  SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, bg.a);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  Ctx ctx{renderer, fonts, pictures, stageToOutput(stageWidth, stageHeight, ow, oh)};
  if (ctx.view.invertible()) {
    // The root's own transform counts, as it does for hit tests.
    drawObject(ctx, root, Matrix{}, 1.0, 0);
  }
  pictures.endFrame();
}

void renderStage(SDL_Renderer* renderer, Stage& stage, FontCache& fonts, PictureCache& pictures,
                 const RenderOptions& options) {
  renderTree(renderer, stage.rootClip(), stage.width(), stage.height(), fonts, pictures, options);
}

}  // namespace platform
