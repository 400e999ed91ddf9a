#pragma once
// How wide and how many lines a text is, before any font is loaded: the art
// compiler and the level art builder size their boxes by this one estimate.
#include <functional>
#include <string>

#include "platform/display/geometry.h"

namespace art {

// The height of a line of text per pixel of its size.
inline constexpr double kLineHeight = 1.22;

// The box a text part takes when its source gives it no size.
inline constexpr platform::Rect kTextBox{0, 0, 120, 24};

// Roughly how wide a line is at 10 px (the smallest text) in the packaged
// font, a little over rather than under: boxes are sized for their names.
double textWidth(const std::string& s);
// Roughly how wide one line of s is at px, in whole pixels.
int textWidthAt(const std::string& s, int px);

// The lines `text` takes in a box `wide` across, a word at a time, each
// word `measured` and `space` between two on a line.
int wrappedLines(const std::string& text, double wide, const std::function<double(const std::string&)>& measured,
                 double space);
// The lines s takes set at px in a box `wide` across. The widths are cut
// to the font's: a line too many would leave it high, one too few only
// sets it a little smaller.
int linesAt(const std::string& s, int px, int wide);

}  // namespace art
