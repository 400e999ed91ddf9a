/*
 * Turns a value's address into a JSON pointer, from the root or from its symbol, and orders
 * addresses field by field.
 */
#include "level_art/text_at.h"

#include <tuple>

namespace level_art {

using J = art::SourceDoc;

J::json_pointer TextAt::pointer() const { return J::json_pointer("/symbols") / symbol / within(); }

// Empty fields add no step: parts {"a", "b"} with key "label" give /parts/a/parts/b/label.
J::json_pointer TextAt::within() const {
  J::json_pointer p;
  if (!screen.empty()) p = p / "screens" / screen;
  for (const std::string& name : parts) p = p / "parts" / name;
  if (!key.empty()) p = p / key;
  return entry.empty() ? p : p / entry;
}

// Compares the same fields as ==, so neither address sorts first exactly when they are equal.
bool TextAt::operator<(const TextAt& o) const {
  return std::tie(symbol, screen, parts, key, entry) < std::tie(o.symbol, o.screen, o.parts, o.key, o.entry);
}

bool TextAt::operator==(const TextAt& o) const {
  return std::tie(symbol, screen, parts, key, entry) == std::tie(o.symbol, o.screen, o.parts, o.key, o.entry);
}

}  // namespace level_art
