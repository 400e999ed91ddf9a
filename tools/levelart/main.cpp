// bf-levelart N SOURCE_DIR OUT_FILE [--source FILE]
// Builds level N's package from the level's tables and its art source
// folder, loads it back with the game's loader and checks it against what
// the level's code drives. --source also writes the whole source the package
// was compiled from, for reading.
#include <charconv>
#include <fstream>
#include <iostream>
#include <string>

#include "level_art/package.h"
#include "tools/common/package_out.h"

namespace {
int usage() {
  std::cerr << "usage: bf-levelart N SOURCE_DIR OUT_FILE [--source FILE]\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) return usage();
  int n = 0;
  const std::string number = argv[1];
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
  if (ec != std::errc() || end != number.data() + number.size() || n < 1 || n > 31) return usage();
  const std::filesystem::path dir = argv[2], outFile = argv[3];

  level_art::LevelPackage built = level_art::buildLevelPackage(n, dir);
  for (const auto& w : built.warnings) std::cerr << "bf-levelart: warning: " << w << "\n";
  if (!built.contents) {
    for (const auto& e : built.errors) std::cerr << "bf-levelart: " << dir.string() << ": " << e << "\n";
    return 1;
  }
  if (argc == 6) {
    if (std::string(argv[4]) != "--source") return usage();
    std::ofstream out(argv[5], std::ios::trunc);
    out << built.source.dump(1) << "\n";
    if (!out) {
      std::cerr << "bf-levelart: cannot write " << argv[5] << "\n";
      return 1;
    }
  }
  return tools::writeCheckedPackage("bf-levelart", dir.string(), *built.contents, built.contract, outFile);
}
