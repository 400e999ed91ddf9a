#pragma once
// Key-down events as the game sees them. Escape on the desktop and the
// phone's back key are both the back key; its default action ends the app
// unless a listener cancels it.
#include <string>

namespace platform {

enum class Key { Other, Back, Escape, Menu, VolumeUp, VolumeDown, Enter, Space };

const char* keyName(Key key);

class KeyEvent {
 public:
  explicit KeyEvent(Key key, int rawCode = 0) : key_(key), rawCode_(rawCode) {}

  Key key() const { return key_; }
  int rawCode() const { return rawCode_; }  // the front end's own code
  bool isBack() const { return key_ == Key::Back || key_ == Key::Escape; }

  void cancelDefault() { defaultCancelled_ = true; }
  bool defaultCancelled() const { return defaultCancelled_; }
  // Later listeners don't see the event.
  void stopPropagation() { stopped_ = true; }
  bool propagationStopped() const { return stopped_; }

 private:
  Key key_;
  int rawCode_;
  bool defaultCancelled_ = false;
  bool stopped_ = false;
};

}  // namespace platform
