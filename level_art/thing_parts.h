#pragma once
// Reading the parts of a drawn art document: which frames a part shows on,
// the box the layout gives it, how its words wrap and at what size. The
// naming stages share these; each says in thing_parts.cpp what it answers.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/layout.h"
#include "art/source.h"
#include "art/text_measure.h"
#include "level_art/room.h"
#include "platform/display/geometry.h"

namespace level_art {

constexpr double kLineH = art::kLineHeight;
// The smallest text the renderer sets; a miniature leaves smaller out.
constexpr double kSmallestPx = 10;

bool shownOn(const art::SourceDoc& part, int f);
using art::linesAt;
using art::wrappedLines;
// `cards`, the copies the room layout scales, not yet scaled in `game`.
std::map<std::string, double> copyScales(const art::SourceDoc& game, const RoomCards& cards = {});
bool isSize(const art::SourceDoc& v);
std::optional<std::pair<double, double>> sizeOf(const art::SourceDoc& symbols, const art::SourceDoc& part);
std::optional<platform::Rect> layoutBox(const art::SourceDoc& symbols, const art::SourceDoc& part,
                                        const art::SourceDoc* more = nullptr);
std::optional<platform::Rect> boxOf(const art::SourceDoc& v);
std::string hangsFrom(const art::SourceDoc& part, bool* beside = nullptr);
bool setsWhole(const art::SourceDoc& text, double scale);
std::pair<int, int> spanOf(const art::SourceDoc& part, int frames);
// Where compiling places `parts` (name -> part) as the parts of a symbol
// like `like` (its size, frames and labels): the compiler's own placement,
// each part at the size its symbol really has. Null when one finds no room
// or the symbol would not compile. `more`: symbols not yet among `symbols`.
std::optional<std::vector<art::LayoutItem>> placedAlone(const art::SourceDoc& symbols, const art::SourceDoc& like,
                                                        const art::SourceDoc& parts,
                                                        const art::SourceDoc* more = nullptr);
bool isControl(const std::string& name, const art::SourceDoc& part);
double largestMark(const art::SourceDoc& sym);
bool opensOnATap(const art::SourceDoc& sym);
double wordsPx(const art::SourceDoc& part, const art::SourceDoc& size);
bool drawsAnything(const art::SourceDoc& part);

}  // namespace level_art
