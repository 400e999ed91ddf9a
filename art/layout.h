#pragma once
// Automatic placement of parts that the art source gives no position: a row
// flow that never puts two parts on top of each other while both are shown.
#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace art {

struct LayoutItem {
  std::string name;
  platform::Rect extent;  // the part's box around its own origin
  int first = 1, last = 1;  // frames it is shown on
  bool fixed = false;       // `at` is given; others avoid it
  platform::Point at;       // origin; filled in for parts that are not fixed
  // Laid over the rest (a pop-up): placed at `at`, not avoided by the others.
  bool overlay = false;
  // The box to lay this part out in, instead of the whole symbol's.
  std::optional<platform::Rect> box = std::nullopt;
};

// Places every item that is not fixed, in order, at the first free spot
// (top to bottom, left to right) inside box less the margin. Returns the names
// of items that found no room (left at the box's corner).
std::vector<std::string> layoutParts(std::vector<LayoutItem>& items, const platform::Rect& box,
                                     double margin = 8, double gap = 8);

// A line's bar, centre to centre, on the frames it is shown.
struct LayoutLine {
  platform::Point a, b;
  double width = 3;
  int first = 1, last = 1;
};

// Of the origins `places`, the first where the item's box meets none of the
// `items` that `counts` marks (on frames it shares with them) and stays inside
// `within`; if none does, the one meeting the fewest (leaving `within` counts
// as one), then the one covering least of them, then the first. Where those
// tie (a place clear of them all), one crossing fewer of `lines` goes first:
// a tag beside a cell is not drawn over a link.
platform::Point clearestPlace(const LayoutItem& item, const std::vector<platform::Point>& places,
                              const std::vector<LayoutItem>& items, const std::vector<bool>& counts,
                              const std::optional<platform::Rect>& within, const std::vector<LayoutLine>& lines = {});

// The item's box in its parent's space.
inline platform::Rect placedBox(const LayoutItem& item) {
  return {item.at.x + item.extent.x, item.at.y + item.extent.y, item.extent.width, item.extent.height};
}

}  // namespace art
