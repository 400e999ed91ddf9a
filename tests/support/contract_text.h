#pragma once
// A contract as one line per thing it asks for, in its order, so that two
// contracts compare whole and a difference reads as the lines that differ.
#include <string>
#include <vector>

#include "art/validator.h"

namespace testing_support {

inline std::vector<std::string> contractLines(const art::Contract& c) {
  std::vector<std::string> out{"root " + c.root};
  auto part = [](const art::PartRequirement& p) {
    return p.path + " kind " + std::to_string(static_cast<int>(p.kind)) + " frames " + std::to_string(p.minFrames);
  };
  for (const auto& l : c.labels) {
    std::string line = "labels of " + l.clip + ":";
    for (const auto& name : l.labels) line += " " + name;
    out.push_back(line);
  }
  for (const auto& f : c.frames)
    for (const auto& p : f.parts) out.push_back("frame " + f.clip + "@" + f.frame + ": " + part(p));
  for (const auto& s : c.symbols) {
    out.push_back("symbol " + s.className);
    for (const auto& p : s.children) out.push_back("symbol " + s.className + ": " + part(p));
  }
  for (const auto& s : c.sounds) out.push_back("sound " + s);
  return out;
}

}  // namespace testing_support
