#include "platform/sdl/renderer.h"
#include "platform/sdl/look_rules.h"
#include "platform/display/number_runs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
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

// The smallest text, in output pixels, for a view from stage to output. A
// window of another shape than the stage stretches one axis less: a text
// that fits its box at the smallest size must still fit on that axis.
int smallestPx(const Matrix& view) {
  const double scale = std::min(axisX(view), axisY(view));
  return std::max(1, static_cast<int>(std::floor(kSmallestText * scale + 1e-9)));
}
// The smallest text by the window's height: where shrinking stops first,
// going on to smallestPx only for a text still cut there.
int smallestByHeightPx(const Matrix& view) {
  return std::max(1, static_cast<int>(std::lround(kSmallestText * axisY(view))));
}

SDL_Color colour(std::uint32_t argb, double alpha) {
  double a = ((argb >> 24) & 0xff) * std::clamp(alpha, 0.0, 1.0);
  return SDL_Color{static_cast<Uint8>((argb >> 16) & 0xff), static_cast<Uint8>((argb >> 8) & 0xff),
                   static_cast<Uint8>(argb & 0xff), static_cast<Uint8>(std::lround(a))};
}

std::uint32_t withAlpha(std::uint32_t argb, double alpha) {
  const auto a = static_cast<std::uint32_t>(std::lround(((argb >> 24) & 0xff) * std::clamp(alpha, 0.0, 1.0)));
  return (a << 24) | (argb & 0xffffff);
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
  double size = 16;  // font size in the box's own units
  TextSpec::Align align = TextSpec::Align::Left;
  enum class VAlign { Top, Centre, Bottom } valign = VAlign::Top;
  double gutter = 0;
  bool meets = false;  // set against the edge where it meets another text: no gutter there
  // The ellipse the text is drawn in, in the box's units: its letters stay
  // inside the curve too.
  std::optional<Rect> oval;
};

int alignCode(TextSpec::Align a) {
  switch (a) {
    case TextSpec::Align::Centre: return TTF_WRAPPED_ALIGN_CENTER;
    case TextSpec::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_LEFT;
  }
}

// Where a run of text lands: in the box's own units, before the cut to the box.
struct PlacedText {
  std::string text;                // cut to kMaxTextBytes
  std::vector<std::string> lines;  // as set; each a piece of `text`
  std::string drawn;               // the lines joined by newlines
  int px = 0;
  double x0 = 0, y0 = 0, width = 0, height = 0;
  Rect clip;  // the part of it inside the box
  bool outside = false;
};

std::string cutText(const std::string& fullText) {
  std::string text = fullText.substr(0, kMaxTextBytes);
  // Don't leave half a UTF-8 sequence at the cut.
  if (fullText.size() > kMaxTextBytes) {
    size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xc0) == 0x80) --end;
    if (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0x80)) --end;
    text.resize(end);
  }
  return text;
}

// The text's lines at `px` no wider than `room` output pixels where spaces
// allow: lines break only at spaces (dropped) and newlines, never inside a
// word, so a word wider than the room stands alone on its line; nor inside
// a code that fits a line (numberRunEnd).
std::vector<std::string> breakLines(FontCache& fonts, const std::string& text, int px, double room) {
  std::vector<std::string> lines;
  auto width = [&](size_t from, size_t to) { return fonts.measure(text.substr(from, to - from), px, 0).w; };
  size_t para = 0;
  while (true) {
    size_t stop = text.find('\n', para);
    if (stop == std::string::npos) stop = text.size();
    if (width(para, stop) <= room) {
      lines.push_back(text.substr(para, stop - para));
    } else {
      size_t begin = para, end = para;  // the line so far: [begin, end)
      size_t at = para, plain = para;  // a code too long for a line breaks as words do up to `plain`
      while (at < stop) {
        size_t word = text.find_first_not_of(' ', at);
        if (word == std::string::npos || word >= stop) break;
        size_t wordEnd = std::min(text.find(' ', word), stop);
        wordEnd = unbrokenEnd(text, word, wordEnd, stop, plain, [&](size_t a, size_t b) { return width(a, b) <= room; });
        if (end == begin || width(begin, wordEnd) <= room) {
          if (end == begin) begin = word;
          end = wordEnd;
        } else {
          lines.push_back(text.substr(begin, end - begin));
          begin = word;
          end = wordEnd;
        }
        at = wordEnd;
      }
      lines.push_back(text.substr(begin, end - begin));
    }
    if (stop >= text.size()) break;
    para = stop + 1;
  }
  return lines;
}

// Output pixels per local unit, across and down: a stage stretched to a
// window of another shape scales its axes differently, and text is set in
// the window's own pixels on both.
struct Units {
  double across = 1, down = 1;
};

// The exact rule for where letters may land: inside the box and, for an
// ellipse, inside its curve, give or take half an output pixel.
bool outsideShape(const Rect& letters, const Rect& box, const std::optional<Rect>& oval, const Units& unit) {
  const double tolX = 0.5 / unit.across, tolY = 0.5 / unit.down;
  if (letters.x < box.x - tolX || letters.y < box.y - tolY || letters.x + letters.width > box.x + box.width + tolX ||
      letters.y + letters.height > box.y + box.height + tolY)
    return true;
  if (!oval) return false;
  const Point c = oval->centre();
  const double rx = oval->width / 2 + tolX, ry = oval->height / 2 + tolY;
  for (double x : {letters.x, letters.x + letters.width})
    for (double y : {letters.y, letters.y + letters.height}) {
      const double dx = (x - c.x) / rx, dy = (y - c.y) / ry;
      if (dx * dx + dy * dy > 1) return true;
    }
  return false;
}

// Lays the text out at the size it has on screen, in output pixels (the font
// size from the scale down), never below `floorPx` (and below `firstFloorPx`
// only when it does not fit there). A text that does not fit its box gets
// lines broken at spaces, then smaller, until it fits or reaches the floor;
// there it stays and what does not fit is cut at the box (the look check
// reports it).
std::optional<PlacedText> placeText(FontCache& fonts, const std::string& fullText, const Rect& box, const Units& unit,
                                    const TextLayout& layout, int floorPx, int firstFloorPx) {
  if (fullText.empty() || box.empty() || unit.across <= 0 || unit.down <= 0) return std::nullopt;
  PlacedText out;
  out.text = cutText(fullText);
  const double gTop = layout.meets && layout.valign == TextLayout::VAlign::Top ? 0 : layout.gutter;
  const double gBottom = layout.meets && layout.valign == TextLayout::VAlign::Bottom ? 0 : layout.gutter;
  Rect inside{box.x + layout.gutter, box.y + gTop, box.width - 2 * layout.gutter, box.height - gTop - gBottom};
  if (inside.empty()) inside = box;
  std::optional<Rect> oval;
  if (layout.oval) {
    const double g = std::min(layout.gutter, std::min(layout.oval->width, layout.oval->height) / 4);
    oval = Rect{layout.oval->x + g, layout.oval->y + g, layout.oval->width - 2 * g, layout.oval->height - 2 * g};
  }
  const int align = alignCode(layout.align);
  const int floor = std::clamp(floorPx, 1, 400);
  const int firstFloor = std::clamp(firstFloorPx, floor, 400);
  const int start = std::clamp(static_cast<int>(std::lround(layout.size * unit.down)), floor, 400);

  // The room across, in local units, for a block of height h: the box, and
  // the ellipse's chord at the block's far edge.
  auto topFor = [&](double h) {
    switch (layout.valign) {
      case TextLayout::VAlign::Centre: return inside.y + (inside.height - h) / 2;
      case TextLayout::VAlign::Bottom: return inside.y + inside.height - h;
      default: return inside.y;
    }
  };
  auto roomFor = [&](double h) -> std::pair<double, double> {
    double l = inside.x, r = inside.x + inside.width;
    if (oval) {
      const Point c = oval->centre();
      const double rx = oval->width / 2, ry = oval->height / 2, top = topFor(h);
      const double d = std::max(std::abs(top - c.y), std::abs(top + h - c.y));
      const double half = d >= ry ? 0 : rx * std::sqrt(1 - (d / ry) * (d / ry));
      l = std::max(l, c.x - half);
      r = std::min(r, c.x + half);
    }
    return {l, std::max(l, r)};
  };
  struct Try {
    std::vector<std::string> lines;
    std::string drawn;
    FontCache::Size size;
    double left = 0, right = 0;
    bool fits = false;
  };
  auto join = [](const std::vector<std::string>& lines) {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
    return s;
  };
  auto attempt = [&](int px) {
    Try t;
    const double lineH = std::max(1, fonts.measure("Ag", px, 0).h) / unit.down;
    const int most = std::clamp(static_cast<int>(inside.height / lineH), 1, 64);
    // Without an ellipse the room is the same for every height: one go.
    for (int n = oval ? 1 : most; n <= most; ++n) {
      auto [l, r] = roomFor(n * lineH);
      t.lines = breakLines(fonts, out.text, px, (r - l) * unit.across);
      if (static_cast<int>(t.lines.size()) > n && n < most) continue;
      t.drawn = join(t.lines);
      t.size = fonts.measure(t.drawn, px, 0, align);
      std::tie(t.left, t.right) = roomFor(t.size.h / unit.down);
      t.fits = t.size.w > 0 && t.size.w <= (t.right - t.left) * unit.across + 0.01 && t.size.h <= inside.height * unit.down + 0.01;
      if (t.fits || static_cast<int>(t.lines.size()) <= n) break;
    }
    return t;
  };
  int px = start;
  Try t = attempt(px);
  while (!t.fits && px > floor) {
    px = std::max(px > firstFloor ? firstFloor : floor, std::min(px - 1, static_cast<int>(px * 0.88)));
    t = attempt(px);
  }
  if (t.size.w <= 0 || t.size.h <= 0) return std::nullopt;
  out.px = px;
  out.lines = std::move(t.lines);
  out.drawn = std::move(t.drawn);
  out.width = t.size.w / unit.across;
  out.height = t.size.h / unit.down;
  out.x0 = t.left;
  if (layout.align == TextSpec::Align::Centre) out.x0 = t.left + (t.right - t.left - out.width) / 2;
  if (layout.align == TextSpec::Align::Right) out.x0 = t.right - out.width;
  out.y0 = topFor(out.height);
  out.outside = outsideShape({out.x0, out.y0, out.width, out.height}, box, layout.oval, unit);
  double l = std::max(out.x0, box.x), tp = std::max(out.y0, box.y);
  double r = std::min(out.x0 + out.width, box.x + box.width), b = std::min(out.y0 + out.height, box.y + box.height);
  if (r <= l || b <= tp) return std::nullopt;
  out.clip = {l, tp, r - l, b - tp};
  return out;
}

// Whether m only moves and scales (no turn, no mirror): then the text's
// pixels are the window's own, copied one to one.
bool upright(const Matrix& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

// Renders the placed text at the size it was laid out at. Upright, it is
// copied pixel for pixel onto whole window pixels, cut to its box; turned or
// mirrored, the texture is mapped onto the box with smooth filtering, so no
// stroke is dropped between samples.
void drawPlaced(const Ctx& ctx, const PlacedText& p, const Matrix& m, std::uint32_t argb, double alpha,
                const TextLayout& layout) {
  SDL_Color vc = colour(argb | 0x00ffffff, alpha);  // the texture holds the colour; this adds alpha
  if (vc.a == 0) return;
  PictureCache::TextKey key{p.drawn, p.px, argb & 0x00ffffff, 0, alignCode(layout.align)};
  const PictureCache::Picture* tex = ctx.pictures.findText(key);
  if (!tex) {
    TTF_Font* font = ctx.fonts.fontFor(p.px, p.drawn);
    if (!font) return;
    TTF_SetFontWrappedAlign(font, key.align);
    SDL_Color fg{static_cast<Uint8>((argb >> 16) & 0xff), static_cast<Uint8>((argb >> 8) & 0xff),
                 static_cast<Uint8>(argb & 0xff), 255};
    // Wrapped at newlines only: the lines are already set.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, p.drawn.c_str(), fg, 0);
    if (!s) return;
    SDL_Texture* t = SDL_CreateTextureFromSurface(ctx.renderer, s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    tex = &ctx.pictures.keepText(std::move(key), t, w, h);
  }
  const Rect& c = p.clip;
  if (upright(m)) {
    // The cut, in the texture's pixels from its corner.
    const Point origin = m.apply({p.x0, p.y0});
    const int ox = static_cast<int>(std::lround(origin.x)), oy = static_cast<int>(std::lround(origin.y));
    const int l = std::max(0, static_cast<int>(std::lround((c.x - p.x0) * m.a)));
    const int t = std::max(0, static_cast<int>(std::lround((c.y - p.y0) * m.d)));
    const int r = std::min(tex->width, static_cast<int>(std::lround((c.x + c.width - p.x0) * m.a)));
    const int b = std::min(tex->height, static_cast<int>(std::lround((c.y + c.height - p.y0) * m.d)));
    if (r <= l || b <= t) return;
    SDL_Rect src{l, t, r - l, b - t}, dst{ox + l, oy + t, r - l, b - t};
    SDL_SetTextureAlphaMod(tex->texture, vc.a);
    SDL_RenderCopy(ctx.renderer, tex->texture, &src, &dst);
    return;
  }
  SDL_SetTextureAlphaMod(tex->texture, 255);
  auto uv = [&](double x, double y) {
    return std::pair<float, float>{static_cast<float>((x - p.x0) / p.width), static_cast<float>((y - p.y0) / p.height)};
  };
  Point corners[4] = {{c.x, c.y}, {c.x + c.width, c.y}, {c.x + c.width, c.y + c.height}, {c.x, c.y + c.height}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    auto [u, w] = uv(corners[i].x, corners[i].y);
    v[i] = vertex(m.apply(corners[i]), vc, u, w);
  }
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(ctx.renderer, tex->texture, v, 4, idx, 6);
}

// Dark text or light, whichever reads better on the fill.
std::uint32_t captionColour(std::uint32_t fill) {
  constexpr std::uint32_t dark = 0xff101010, light = 0xfff4f4f4;
  return contrastRatio(dark, fill) >= contrastRatio(light, fill) ? dark : light;
}

// What a shapeless caption is written on: the fill of the nearest part
// around it drawn solid, or white (the cleared screen) where a picture or
// nothing lies there.
std::uint32_t fillUnder(const DisplayObject& obj) {
  for (const DisplayObject* a = obj.parent(); a; a = a->parent()) {
    const Symbol* sym = a->symbol();
    if (!sym || sym->look.box.empty()) continue;
    if (!sym->look.picture.empty()) break;
    if (sym->look.shape != ShapeKind::None && ((sym->look.fill >> 24) & 0xff) == 0xff) return sym->look.fill;
  }
  return 0xffffffff;
}

struct TextRun {
  std::string text;
  Rect box;
  TextLayout layout;
  std::uint32_t colour = 0;
  bool label = false;
};

// The texts a node draws: a text field's text, or a look's label and its
// frame's caption (the label above, the caption below, when both show).
std::vector<TextRun> textRuns(const DisplayObject& obj, bool withLabel) {
  std::vector<TextRun> runs;
  if (const auto* field = dynamic_cast<const TextField*>(&obj)) {
    TextRun r;
    r.text = field->text;
    r.box = field->params.box;
    r.layout.size = field->params.size;
    r.layout.align = field->params.align;
    r.layout.gutter = 2;
    r.colour = field->params.color;
    if (!r.text.empty()) runs.push_back(std::move(r));
    return runs;
  }
  const Symbol* sym = obj.symbol();
  if (!sym || sym->look.box.empty()) return runs;
  const Look& look = sym->look;
  const auto* clip = dynamic_cast<const Clip*>(&obj);
  const int frame = clip ? clip->currentFrame() : 1;
  std::string caption;
  if (frame >= 1 && static_cast<size_t>(frame) <= look.frameCaptions.size())
    caption = look.frameCaptions[static_cast<size_t>(frame - 1)];
  std::string label = withLabel ? look.label : std::string();
  if (label.empty() && caption.empty()) return runs;
  const Rect& b = look.box;
  TextRun r;
  r.colour = look.shape == ShapeKind::None && look.picture.empty() ? captionColour(fillUnder(obj)) : captionColour(look.fill);
  r.layout.align = TextSpec::Align::Centre;
  r.layout.valign = TextLayout::VAlign::Centre;
  r.layout.gutter = std::min(b.width, b.height) * 0.06;
  if (withLabel && look.shape == ShapeKind::Ellipse) r.layout.oval = b;
  if (!label.empty() && !caption.empty()) {
    r.layout.size = std::min(b.height * 0.25, 18.0);
    r.text = label;
    r.label = true;
    r.box = {b.x, b.y, b.width, b.height / 2};
    // In an ellipse the two meet at the middle, where it is widest.
    r.layout.meets = r.layout.oval.has_value();
    if (r.layout.meets) r.layout.valign = TextLayout::VAlign::Bottom;
    runs.push_back(r);
    r.text = caption;
    r.label = false;
    r.box = {b.x, b.y + b.height / 2, b.width, b.height / 2};
    if (r.layout.meets) r.layout.valign = TextLayout::VAlign::Top;
    runs.push_back(std::move(r));
    return runs;
  }
  r.layout.size = std::min(b.height * 0.4, caption.empty() ? 18.0 : 32.0);
  r.text = label.empty() ? caption : label;
  r.label = !label.empty();
  r.box = b;
  runs.push_back(std::move(r));
  return runs;
}

// A run laid out for the part's matrix m under the view. Writing on a part
// drawn smaller than the stage's own size (a scene's miniature of a close-up)
// is set only where it reads whole: below the smallest size, or spilling out
// of its shape at it, it is left out; the close-up itself shows it.
std::optional<PlacedText> placeRun(FontCache& fonts, const TextRun& run, const Matrix& m, const Matrix& view) {
  const Units unit{axisX(m), axisY(m)};
  const double shrink = unit.down / std::max(1e-9, axisY(view));
  const int floor = smallestPx(view), firstFloor = smallestByHeightPx(view);
  const bool miniature = shrink < 0.999;
  if (miniature && run.layout.size * unit.down < firstFloor) return std::nullopt;
  auto placed = placeText(fonts, run.text, run.box, unit, run.layout, floor, firstFloor);
  if (miniature && placed && placed->outside) return std::nullopt;
  return placed;
}

// Rough glow: translucent bands around (or inside) the part's bounds,
// wider ones fainter, in place of a real blur. The outer bands lie outside
// the part, following its outline (an ellipse's round), so they may be
// drawn after it.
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
    const Symbol* sym = obj.symbol();
    const bool round = sym && sym->look.shape == ShapeKind::Ellipse && sym->look.box.x == bounds.x &&
                       sym->look.box.y == bounds.y && sym->look.box.width == bounds.width &&
                       sym->look.box.height == bounds.height;
    const ShapeKind outline = round ? ShapeKind::Ellipse : ShapeKind::Rect;
    const int segments = round ? 32 : 4;
    double strength = std::clamp(f.strength / 2, 0.25, 1.0);
    SDL_Color c = colour(0xff000000 | (f.color & 0xffffff), f.alpha * alpha * strength * 0.3);
    for (int i = kGlowLayers; i >= 1; --i) {
      double ex = std::max(1.0, f.blurX) * i / kGlowLayers / gx;
      double ey = std::max(1.0, f.blurY) * i / kGlowLayers / gy;
      if (!inner) {
        fillRing(ctx, outlineOf(outline, bounds, -ex, -ey, segments), outlineOf(outline, bounds, 0, 0, segments), m, c);
      } else {
        ex = std::min(ex, bounds.width / 2);
        ey = std::min(ey, bounds.height / 2);
        fillRing(ctx, outlineOf(ShapeKind::Rect, bounds, 0, 0, 4), outlineOf(ShapeKind::Rect, bounds, ex, ey, 4), m, c);
      }
    }
  }
}

// One walk over the tree in drawing order serves the renderer and the
// description of a frame, so what is checked is what is drawn.
struct Visitor {
  virtual ~Visitor() = default;
  virtual void node(const DisplayObject& obj, const Matrix& global, double alpha) = 0;
  virtual void after(const DisplayObject& obj, const Matrix& global, double alpha) { (void)obj, (void)global, (void)alpha; }
};

void walk(Visitor& v, const DisplayObject& obj, const Matrix& parentGlobal, double parentAlpha, int depth) {
  if (!obj.visible || depth > kMaxDepth) return;
  double alpha = parentAlpha * std::clamp(obj.transform.alpha, 0.0, 1.0);
  if (alpha <= 0) return;  // children multiply by it, so nothing below shows either
  Matrix global = parentGlobal * obj.localMatrix();
  if (!global.invertible()) return;  // squashed flat
  v.node(obj, global, alpha);
  if (obj.isContainer()) {
    // Walking runs no game code, so the child list holds still meanwhile.
    const auto& kids = static_cast<const Container&>(obj).children();
    for (const auto& kid : kids)
      if (kid) walk(v, *kid, global, alpha, depth + 1);
  }
  v.after(obj, global, alpha);
}

// A picture that is there to draw replaces the shape and its label.
bool hasPicture(const DisplayObject& obj) {
  const Symbol* sym = obj.symbol();
  return sym && !sym->look.picture.empty() && obj.library() && obj.library()->picture(sym->look.picture);
}

// A button's placeholder: a darker band along its bottom edge, so it reads
// as something to press.
void drawBevel(const Ctx& ctx, const Look& look, const Matrix& m, double alpha) {
  const Rect& b = look.box;
  if (look.shape != ShapeKind::Rect || b.height < 8) return;
  const double band = std::max(2.0, b.height * 0.12);
  std::uint32_t f = look.fill, dark = 0xff000000;
  for (int shift : {16, 8, 0}) dark |= static_cast<std::uint32_t>(((f >> shift) & 0xff) * 0.6) << shift;
  fillConvex(ctx, outlineOf(ShapeKind::Rect, {b.x + 1.5, b.y + b.height - band - 1.5, b.width - 3, band}, 0, 0, 4), m,
             colour(dark, alpha));
}

struct Drawer : Visitor {
  const Ctx& ctx;
  // A part's outer glow waits for its siblings: drawn with the part, the
  // ones drawn after it (the next tiles of a board) would hide it on their
  // sides only, and it would look shifted up and left. It is drawn once its
  // parent's children all are, so it shows alike all round.
  struct Glow {
    const DisplayObject* obj;
    Matrix global;
    double alpha;
  };
  std::vector<Glow> waiting;
  explicit Drawer(const Ctx& c) : ctx(c) {}
  void glowsUnder(const DisplayObject* parent) {
    auto first = std::stable_partition(waiting.begin(), waiting.end(), [&](const Glow& g) { return g.obj->parent() != parent; });
    for (auto g = first; g != waiting.end(); ++g) drawGlow(ctx, *g->obj, g->global, g->alpha, false);
    waiting.erase(first, waiting.end());
  }
  void node(const DisplayObject& obj, const Matrix& global, double alpha) override {
    Matrix m = ctx.view * global;
    if (!obj.filters.empty()) waiting.push_back({&obj, global, alpha});
    bool drawn = false;
    if (const Symbol* sym = obj.symbol(); sym && !dynamic_cast<const TextField*>(&obj)) {
      const Look& look = sym->look;
      if (!look.picture.empty() && obj.library()) {
        auto pic = ctx.pictures.picture(*obj.library(), look.picture);
        if (pic.texture) {
          drawPicture(ctx, pic, look.box, m, alpha);
          drawn = true;
        }
      }
      if (!drawn && look.shape != ShapeKind::None) {
        drawShape(ctx, look, m, alpha);
        if (look.button) drawBevel(ctx, look, m, alpha);
      }
    }
    for (const TextRun& run : textRuns(obj, !drawn))
      if (auto placed = placeRun(ctx.fonts, run, m, ctx.view))
        drawPlaced(ctx, *placed, m, run.colour, alpha, run.layout);
  }
  void after(const DisplayObject& obj, const Matrix& global, double alpha) override {
    if (!waiting.empty()) glowsUnder(&obj);
    if (!obj.filters.empty()) drawGlow(ctx, obj, global, alpha, true);
  }
};

struct Describer : Visitor {
  FontCache& fonts;
  Matrix view;
  FrameDrawing out;
  int order = 0;
  Describer(FontCache& f, const Matrix& v) : fonts(f), view(v) {}
  void node(const DisplayObject& obj, const Matrix& global, double alpha) override {
    Matrix m = view * global;
    out.reached[&obj] = ++order;
    const bool picture = hasPicture(obj);
    const Symbol* sym = obj.symbol();
    if (sym && !dynamic_cast<const TextField*>(&obj) && !picture && sym->look.shape == ShapeKind::Rect &&
        !sym->look.box.empty() && ((sym->look.fill >> 24) & 0xff) == 0xff && alpha >= 0.999 && m.b == 0 && m.c == 0)
      out.covers.push_back({&obj, m.applyBounds(sym->look.box), ++order});
    if (sym && !dynamic_cast<const TextField*>(&obj) && !sym->look.box.empty() &&
        (picture || sym->look.shape != ShapeKind::None))
      out.fills.push_back({&obj, m.applyBounds(sym->look.box), ++order, withAlpha(sym->look.fill, alpha),
                           !picture && sym->look.shape == ShapeKind::Ellipse, picture, sym->look.box,
                           m.invertible() ? m.inverted() : Matrix()});
    for (const TextRun& run : textRuns(obj, !picture))
      if (auto placed = placeRun(fonts, run, m, view))
        out.texts.push_back({&obj, placed->text, m.applyBounds(placed->clip), ++order, placed->px,
                             std::move(placed->lines), placed->outside, withAlpha(run.colour, alpha), run.label});
  }
};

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
    Drawer drawer(ctx);
    walk(drawer, root, Matrix{}, 1.0, 0);
    // The root's own glow, and any whose part is not under it, go on top.
    for (const auto& g : drawer.waiting) drawGlow(ctx, *g.obj, g.global, g.alpha, false);
  }
  pictures.endFrame();
}

void renderStage(SDL_Renderer* renderer, Stage& stage, FontCache& fonts, PictureCache& pictures,
                 const RenderOptions& options) {
  renderTree(renderer, stage.rootClip(), stage.width(), stage.height(), fonts, pictures, options);
}

FrameDrawing describeTree(const DisplayObject& root, double stageWidth, double stageHeight, int outputWidth,
                          int outputHeight, FontCache& fonts) {
  Describer d(fonts, stageToOutput(stageWidth, stageHeight, outputWidth, outputHeight));
  if (d.view.invertible()) walk(d, root, Matrix{}, 1.0, 0);
  return std::move(d.out);
}

}  // namespace platform
