/*
 * Gives each key a fixed name; Other and values outside the enum share the last return, so the
 * result is never null.
 */
#include "platform/input/keys.h"

namespace platform {

const char* keyName(Key key) {
  switch (key) {
    case Key::Back: return "back";
    case Key::Escape: return "escape";
    case Key::Menu: return "menu";
    case Key::VolumeUp: return "volume-up";
    case Key::VolumeDown: return "volume-down";
    case Key::Enter: return "enter";
    case Key::Space: return "space";
    case Key::Other: break;
  }
  return "other";
}

}  // namespace platform
