#pragma once
// The display tree. Parents own their children (shared_ptr); everything else
// holds weak handles (Part), so a removed part is never touched again.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/value.h"
#include "platform/display/geometry.h"
#include "platform/display/symbol.h"
#include "platform/events/event.h"

namespace platform {

class Clip;
class Container;
class Stage;

struct GlowFilter {
  std::uint32_t color = 0xffffff00;  // RGB in the low 24 bits
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  bool inner = false;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;
  Transform transform;
  bool visible = true;
  bool mouseEnabled = true;
  bool buttonMode = false;
  // Off: nothing in this subtree takes input, and a touch on it goes no
  // further (the input lock).
  bool inputEnabled = true;
  std::vector<GlowFilter> filters;
  std::map<std::string, Value, std::less<>> props;
  ListenerList listeners;

  Container* parent() const { return parent_; }
  // The root of the tree this object is in (itself when detached).
  DisplayObject* root();
  const DisplayObject* root() const;
  // Attached to a stage (the root is a stage's root).
  bool onStage() const;
  Stage* stage() const;

  // The symbol this object was made from, if any.
  const Symbol* symbol() const { return symbol_.get(); }
  std::shared_ptr<const Symbol> symbolPtr() const { return symbol_; }
  const SymbolLibrary* library() const { return library_.get(); }

  // Placeholder shape and captions in local space.
  virtual Rect ownBounds() const;
  // Own shape plus visible children, in this object's space.
  virtual Rect localBounds() const;
  Rect boundsIn(const DisplayObject* space) const;  // null space: stage space

  Matrix localMatrix() const {
    return Matrix::fromParts(transform.x, transform.y, transform.scaleX, transform.scaleY, transform.rotation);
  }
  Matrix globalMatrix() const;  // local to stage
  Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
  Point globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }
  // Visible itself and all its ancestors.
  bool visibleOnStage() const;
  double worldAlpha() const;

  // Placement index in the parent's symbol; -1 for parts added by code.
  int placementIndex() const { return placementIndex_; }
  // The placement span the part belongs to (0,0 when added by code).
  int spanFirst() const { return spanFirst_; }
  int spanLast() const { return spanLast_; }

  // Path of instance names from the root, for diagnostics.
  std::string debugPath() const;

  virtual bool isContainer() const { return false; }
  // This object as a clip, or null: the frame loop asks every part of the
  // tree at every step, where a dynamic_cast would cost more than the step.
  virtual Clip* asClip() { return nullptr; }
  const Clip* asClip() const { return const_cast<DisplayObject*>(this)->asClip(); }

 protected:
  DisplayObject() = default;
  friend class Container;
  friend class SymbolLibrary;
  friend class Clip;
  friend class Stage;
  Container* parent_ = nullptr;
  Stage* stageOwner_ = nullptr;  // set on a stage's root only
  std::shared_ptr<const Symbol> symbol_;
  std::shared_ptr<const SymbolLibrary> library_;
  int placementIndex_ = -1;
  int spanFirst_ = 0, spanLast_ = 0;
};

class Container : public DisplayObject {
 public:
  bool mouseChildren = true;

  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  size_t numChildren() const { return children_.size(); }
  // Adds on top; moves the child from its old parent. Refuses to make a cycle.
  bool addChild(std::shared_ptr<DisplayObject> child);
  bool addChildAt(std::shared_ptr<DisplayObject> child, size_t index);
  // The removed child, still alive while the caller holds it.
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  void removeAllChildren();
  bool setChildIndex(DisplayObject* child, size_t index);
  int childIndex(const DisplayObject* child) const;
  // First direct child with the instance name.
  DisplayObject* childByName(std::string_view childName) const;

  Rect localBounds() const override;
  bool isContainer() const override { return true; }

  static std::shared_ptr<Container> create();
  // Children that outlive their container (held by a script or a timer) must
  // not point back at it.
  ~Container() override;

 protected:
  Container() = default;
  friend class Clip;
  std::vector<std::shared_ptr<DisplayObject>> children_;
};

class TextField : public DisplayObject {
 public:
  std::string text;
  TextSpec params;
  Rect ownBounds() const override { return params.box; }
  static std::shared_ptr<TextField> create(const TextSpec& params);

 protected:
  TextField() = default;
};

// A timeline clip: numbered and labelled frames, parts placed over spans of
// them, and scripts bound per instance to frames. See clip_goto.cpp.
class Clip : public Container {
 public:
  using Script = std::function<void()>;

  static std::shared_ptr<Clip> create();  // an empty one-frame clip
  Clip* asClip() override { return this; }

  int currentFrame() const { return frame_; }
  int totalFrames() const;
  std::string currentLabel() const;
  std::string currentFrameLabel() const;  // only a label on this very frame
  bool playing() const { return playing_; }
  int frameOfLabel(std::string_view label) const;
  bool hasLabel(std::string_view label) const { return frameOfLabel(label) > 0; }

  // Frame numbers are clamped to 1..totalFrames; an unknown label is logged
  // and ignored.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  bool gotoAndStop(std::string_view label);
  bool gotoAndPlay(std::string_view label);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void nextFrame();
  void prevFrame();

  // Binding replaces the frame's script; an empty script clears it.
  void bindFrame(int frame, Script script);
  bool bindFrame(std::string_view label, Script script);
  bool hasFrameScript(int frame) const { return scripts_.count(frame) > 0; }

  // Advance of a playing clip by one of its frames (wraps at the end).
  void advanceFrame();
  // Time left over towards the next frame of a playing clip, in microseconds.
  std::int64_t playAccumUs = 0;
  double frameRate() const;

 private:
  friend class SymbolLibrary;
  Clip() = default;
  void showFrame(int frame);
  void reconcile(int frame, std::vector<std::shared_ptr<Clip>>& created);
  // A new instance of placement i, as the art places it.
  std::shared_ptr<DisplayObject> makePlaced(size_t i, std::vector<std::shared_ptr<Clip>>& created);
  void runScript(int frame);

  int frame_ = 1;
  bool playing_ = false;
  int scriptDepth_ = 0;
  std::optional<std::pair<int, bool>> pendingGoto_;  // frame, play
  std::map<int, std::shared_ptr<Script>> scripts_;

 public:
  // Builds the frame's parts of a fresh instance without running scripts;
  // collects the clips made, parents first.
  void buildInitial(std::vector<std::shared_ptr<Clip>>& created);
};

}  // namespace platform
