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
//  - a text cut by what is drawn with it: some of its letters lie under an
//    opaque shape drawn after it (a cell over a tag), or a line (a shape at
//    most kLineWidthPx thick) runs through its letters, drawn over them or
//    showing under them with nothing solid between;
//  - a key's number too small: a text of two letters or more on a round
//    shape that takes a tap (its nearest part drawn), set below
//    kKeyNumberPx; not in a mini-game's window;
//  - a blank card: a shape of a card's size (kCardSide) that takes a tap or
//    is drawn as a button, or is opaque and drawn with an edge, with no text,
//    no picture and nothing drawn on it (a part inside it, or one drawn after
//    it whose middle lies on it). Not in a mini-game's window, where a blank
//    cell is a place to fill;
//  - one caption on two things: two parts that take a tap, or one that does
//    and a named shape that does not (a card), seen on one screen, whose
//    texts (all of them, in drawing order, one at least a look's label: a
//    dial's digit alone is no caption) read the same, and
//    the texts that take no tap in the parts they lie in too (a "Share"
//    button on a "Twitter" card and one on a "Google" card are told apart),
//    or where one's texts begin with all of the other's (a floor card
//    "Pumpkin" and a spot "Pumpkin / Take it": one thing drawn twice).
//    Not in a mini-game's window, where like tokens are the game.
//  - shut and open at once: one thing (texts in one part) says to tap it
//    open ("Tap to open") and that it is open ("Open", "Opened", "Empty",
//    "Candle inside");
//  - a card on the edge: a thing to tap of a card's size lying on a panel
//    (the smallest solid shape larger than a card that holds it whole: its
//    room, a window) with less than kEdgeRoomPx between it and the panel's
//    edge. Not in a mini-game's window, where cells fill the board;
// A part drawn disabled (a shape at kDisabledAlpha or fainter, taking no
// tap) is a control not yet live: the action and contrast rules do not hold
// it, nor does the caption rule.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/renderer.h"

namespace platform {

// The text without spaces and line breaks at its ends.
std::string trimmed(const std::string& s);
// A part's path for a fault's wording.
std::string pathOf(const DisplayObject& o);
// Whether `inner` is `outer` or lies in it.
bool holds(const DisplayObject* outer, const DisplayObject* inner);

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

// The least size of a number of two letters or more on a round key: below
// it the number crowds out of its key (a room's copy of a keypad).
constexpr int kKeyNumberPx = 13;

// The thickest shape, in pixels at 800x480, that is a line rather than a
// panel; a line is also at least three times as long as it is thick.
constexpr double kLineWidthPx = 4;

// The action and contrast rules over the texts a player sees, one line per
// fault.
void readingFaults(const FrameDrawing& drawn, const std::vector<const FrameDrawing::Text*>& seen,
                   std::vector<std::string>& faults);

// Whether a text says its thing is open: "Open", "Opened", "Empty", "Candle inside".
bool saysOpen(const std::string& text);

// Things that say they are shut and open at once.
void shutAndOpenFaults(const std::vector<const FrameDrawing::Text*>& seen, std::vector<std::string>& faults);

// The fewest words a line has for its words, read again in another text on
// the screen, to be said twice ("Drop the Sickle first, then the Rope" in a
// window's caption and its heading); fewer are a name or a short cue.
constexpr size_t kSaidTwiceWords = 4;

// Lines said twice on one screen: a text of kSaidTwiceWords words or more
// whose words, case and marks aside, run whole inside another text of
// another part, unless each lies in a thing to tap of its own (two spots
// may each say "Fill it: Puzzle piece"). Not in a mini-game's window.
void saidTwiceFaults(const std::vector<const FrameDrawing::Text*>& seen, std::vector<std::string>& faults);

// Texts cut by shapes and lines drawn with them.
void coveredTextFaults(const FrameDrawing& drawn, const std::vector<const FrameDrawing::Text*>& seen,
                       std::vector<std::string>& faults);

// Blank cards, and one caption on two things.
void tapCaptionFaults(const FrameDrawing& drawn, const std::vector<const FrameDrawing::Text*>& seen,
                      std::vector<std::string>& faults);

// Windows that show only a caption: an opaque shape drawn with an edge and
// larger than a card on both sides, without a name of its own, with text on
// it but no shape or picture, each text a cue ("Drop the Key on it", "Tap
// to open": starting with drop, use, tap, put, fill or drag) for a thing
// not drawn, the same after the thing's name ("Hat: tap to open"), or a
// line of what was found there ("You found a Clue"). Not in a mini-game's
// window.
void captionOnlyFaults(const FrameDrawing& drawn, std::vector<std::string>& faults);

// Cards that touch the edge of the panel they lie on.
void edgeFaults(const FrameDrawing& drawn, std::vector<std::string>& faults);

}  // namespace platform
