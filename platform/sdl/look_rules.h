#pragma once
// Rules of the look check about how a text reads to a player, kept apart from
// the tree walk in look_check.cpp.
//
//  - a dead action: a shape's caption that reads as something to do ("Take
//    Rod", "Tap it", "Open it": at most four words, the first an action
//    word) on a part that takes no tap, nor does any part it lies in (a
//    text field is a heading or a line to read, never a tag);
//  - too little contrast: a text whose letters, against the colours drawn
//    behind the middle of its box (the shapes under it blended by their
//    alpha, over the renderer's white), fall below 4.5:1. Where a picture
//    lies behind it with nothing solid over the picture, the colour is not
//    known and nothing is reported.
// A part drawn disabled (a shape at kDisabledAlpha or fainter, taking no
// tap) is a control not yet live: neither rule holds it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/renderer.h"

namespace platform {

// The least contrast a text keeps with what lies behind it.
constexpr double kLeastContrast = 4.5;
// The strength, at most, of a part drawn disabled.
constexpr double kDisabledAlpha = 0.5;

// The contrast of two opaque colours (RGB in the low 24 bits), 1 to 21.
double contrastRatio(std::uint32_t a, std::uint32_t b);

// Whether a caption reads as something to do.
bool readsAsAction(const std::string& text);

// The colour drawn behind the middle of a text's box, or none where a
// picture lies behind it.
std::optional<std::uint32_t> colourBehind(const FrameDrawing& drawn, const FrameDrawing::Text& text);

// Both rules over the texts a player sees, one line per fault.
void readingFaults(const FrameDrawing& drawn, const std::vector<const FrameDrawing::Text*>& seen,
                   std::vector<std::string>& faults);

}  // namespace platform
