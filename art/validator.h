#pragma once
// What a package must hold for the code that drives it: labels, named parts on
// given frames, library symbols with their children, sounds. Checked by the
// builder at build time, so a level's art cannot ship without them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/symbol.h"

namespace art {

struct PartRequirement {
  enum class Kind { Any, Clip, Text, Language };
  std::string path;  // instance names joined by "/"; a segment may say "name@label" or "name@3"
  Kind kind = Kind::Any;
  int minFrames = 0;  // a dial or progress clip that must reach a frame
};

struct Contract {
  struct Labels {
    std::string clip;  // path from the root symbol; "" is the root itself
    std::vector<std::string> labels;
  };
  struct Frame {
    std::string clip;
    std::string frame;  // a label, or a frame number as text
    std::vector<PartRequirement> parts;
  };
  struct LibrarySymbol {
    std::string className;
    std::vector<PartRequirement> children;  // looked for on frame 1
  };
  std::string root;  // class of the top symbol
  std::vector<Labels> labels;
  std::vector<Frame> frames;
  std::vector<LibrarySymbol> symbols;
  std::vector<std::string> sounds;

  // Adds everything of the other contract (its root wins when set).
  void extend(const Contract& other);
};

// One readable line per thing that is missing; empty when the library meets
// the contract.
std::vector<std::string> validate(const platform::SymbolLibrary& library, const Contract& contract);

// What every level package holds.
Contract levelContract();
// The library symbols the game creates by name from the app's own movie.
Contract appContract();

// A contract from JSON text (see docs/art-format.md): {"extends": "level" |
// "app", "root", "labels", "frames", "symbols", "sounds"}. Null with the
// reason in *error when the text is not a contract.
std::optional<Contract> parseContract(std::string_view json, std::string* error);

}  // namespace art
