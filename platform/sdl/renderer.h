#pragma once
// Draws the display tree into an SDL renderer. The stage is stretched to fill
// the whole output, each axis on its own: no letterbox, aspect not kept.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/stage.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/picture_cache.h"

struct SDL_Renderer;

namespace platform {

// No text is set smaller than this, in stage units (pixels at 800x480):
// where it does not fit at this size it is cut at its box, and the look
// check reports it.
constexpr double kSmallestText = 10;

struct RenderOptions {
  std::uint32_t background = 0xffffffff;  // ARGB
};

// Clears the renderer's output and draws the stage's tree over all of it.
void renderStage(SDL_Renderer* renderer, Stage& stage, FontCache& fonts, PictureCache& pictures,
                 const RenderOptions& options = {});

// The same for any tree whose root sits in a stage of the given size.
void renderTree(SDL_Renderer* renderer, const DisplayObject& root, double stageWidth, double stageHeight,
                FontCache& fonts, PictureCache& pictures, const RenderOptions& options = {});

// What one frame draws, in output pixels and drawing order: each text where
// its letters land (cut to its box), and each shape that hides what lies
// under it (an opaque, unrotated rectangle). The look check reads this.
struct FrameDrawing {
  struct Text {
    const DisplayObject* owner;
    std::string text;
    Rect box;
    int order;
    int px;                          // the font size it is set at
    std::vector<std::string> lines;  // the lines it is set in, each a piece of `text`
    bool outside;                    // some letters leave its box or its ellipse (and are cut)
    std::uint32_t colour;            // ARGB of its letters, the part's alpha folded in
    bool label;                      // a look's label (the part's name), not a caption or a text field
  };
  // A shape's fill or a picture, where it is drawn: what lies behind a text.
  struct Fill {
    const DisplayObject* owner;
    Rect box;
    int order;
    std::uint32_t colour;  // ARGB, the part's alpha folded in; a picture's is unknown
    bool ellipse;
    bool picture;
    Rect own;      // its box in its own space
    Matrix toOwn;  // output to its own space: a turned shape fills no more than itself
  };
  struct Cover {
    const DisplayObject* owner;
    Rect box;
    int order;
  };
  std::vector<Text> texts;
  std::vector<Cover> covers;
  std::vector<Fill> fills;
  // When each part drawn was reached, in the same order.
  std::map<const DisplayObject*, int> reached;
};
FrameDrawing describeTree(const DisplayObject& root, double stageWidth, double stageHeight, int outputWidth,
                          int outputHeight, FontCache& fonts);

// Stage to output pixels: independent scale on each axis.
Matrix stageToOutput(double stageWidth, double stageHeight, int outputWidth, int outputHeight);

}  // namespace platform
