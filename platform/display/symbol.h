#pragma once
// Art symbols: read-only data shared by every clip made from them. A package
// (or the app's own movie) loads into one SymbolLibrary; clips are the
// stateful instances.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry.h"

namespace platform {

class DisplayObject;
class Clip;
class SymbolLibrary;

struct Transform {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

enum class ShapeKind { None, Rect, Ellipse };

// How a symbol draws itself when there is no picture: a labelled shape.
struct Look {
  ShapeKind shape = ShapeKind::None;
  Rect box;                      // in the symbol's own space
  std::uint32_t fill = 0xff7f8fa6;  // ARGB
  std::uint32_t line = 0xff20242c;
  std::string label;             // drawn centred on the shape
  std::string picture;           // picture resource drawn in place of the shape
  // Text drawn over the look on each frame (index = frame - 1): a dial shows
  // its digit, an item slot its item's name.
  std::vector<std::string> frameCaptions;
  // The art draws this part as a button: the hand cursor shows over it, as
  // over a part in button mode (see platform/display/tap.h).
  bool button = false;
};

struct TextSpec {
  std::string text;
  Rect box;
  double size = 16;
  std::uint32_t color = 0xff101010;
  enum class Align { Left, Centre, Right } align = Align::Left;
};

// A named part of another symbol placed over frames first..last (inclusive).
struct Placement {
  std::string name;    // instance name; may be empty
  std::string symbol;  // class name in the same library
  int first = 1, last = 1;
  Transform transform;
  bool visible = true;
};

struct FrameLabel {
  int frame = 1;
  std::string name;
};

struct Symbol {
  enum class Kind { Clip, Text };
  std::string className;
  Kind kind = Kind::Clip;
  int frameCount = 1;
  double frameRate = 24;
  // Art carries no scripts, so how an animation runs is data: whether a new
  // instance starts playing, and whether it wraps at its end or stops there.
  bool autoPlay = false;
  bool loops = false;
  std::vector<FrameLabel> labels;       // in the art's order
  std::vector<Placement> placements;    // depth order: later draws above
  Look look;
  TextSpec text;                        // Kind::Text only
  // Filled by SymbolLibrary::link(): the symbol of each placement, same index.
  std::vector<const Symbol*> resolved;

  int frameOfLabel(std::string_view label) const;  // 0 when absent
  // The label of the frame, or of the nearest labelled frame before it.
  std::string labelAt(int frame) const;
};

using Bytes = std::vector<std::uint8_t>;

class SymbolLibrary : public std::enable_shared_from_this<SymbolLibrary> {
 public:
  // Fails (returns false, logs) on a duplicate class name.
  bool add(Symbol symbol);
  // Resolves placements to symbols; refuses unknown classes and symbols that
  // place themselves (directly or not). Returns the list of problems; empty
  // when the library is usable. Must be called before instantiating.
  std::vector<std::string> link();

  const Symbol* find(std::string_view className) const;
  bool has(std::string_view className) const { return find(className) != nullptr; }
  const std::map<std::string, Symbol, std::less<>>& symbols() const { return symbols_; }

  // A new clip (or text field) of the class, at frame 1 with its frame-1
  // parts; null when the class is unknown (logged). The instance keeps the
  // library alive.
  std::shared_ptr<DisplayObject> instantiate(std::string_view className) const;
  std::shared_ptr<DisplayObject> instantiate(const Symbol& symbol) const;
  // The same, collecting the clips made (the new one first, then its parts).
  std::shared_ptr<DisplayObject> instantiate(const Symbol& symbol, std::vector<std::shared_ptr<Clip>>& created) const;

  void addSound(std::string className, Bytes data) { sounds_[std::move(className)] = std::make_shared<const Bytes>(std::move(data)); }
  void addPicture(std::string name, Bytes data) { pictures_[std::move(name)] = std::make_shared<const Bytes>(std::move(data)); }
  std::shared_ptr<const Bytes> sound(std::string_view className) const;
  std::shared_ptr<const Bytes> picture(std::string_view name) const;
  const std::map<std::string, std::shared_ptr<const Bytes>, std::less<>>& sounds() const { return sounds_; }
  const std::map<std::string, std::shared_ptr<const Bytes>, std::less<>>& pictures() const { return pictures_; }

 private:
  std::map<std::string, Symbol, std::less<>> symbols_;
  std::map<std::string, std::shared_ptr<const Bytes>, std::less<>> sounds_;
  std::map<std::string, std::shared_ptr<const Bytes>, std::less<>> pictures_;
  bool linked_ = false;
};

}  // namespace platform
