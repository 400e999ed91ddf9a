// bf-artc SOURCE_DIR OUT_FILE [--contract level|app|FILE]
// Builds a package from its source form, loads it back with the game's loader
// and checks the contract, so art that lacks a part fails the build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "art/loader.h"
#include "art/source.h"
#include "art/validator.h"
#include "tools/common/package_out.h"

namespace {

int usage() {
  std::cerr << "usage: bf-artc SOURCE_DIR OUT_FILE [--contract level|app|FILE]\n";
  return 2;
}

std::optional<art::Contract> contractFrom(const std::string& arg) {
  if (arg == "level") return art::levelContract();
  if (arg == "app") return art::appContract();
  std::ifstream in(arg, std::ios::binary);
  if (!in) {
    std::cerr << "bf-artc: cannot read contract " << arg << "\n";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  auto c = art::parseContract(text.str(), &why);
  if (!c) std::cerr << "bf-artc: " << arg << ": " << why << "\n";
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) return usage();
  const std::filesystem::path source = argv[1], outFile = argv[2];
  std::optional<art::Contract> contract;
  if (argc == 5) {
    if (std::string(argv[3]) != "--contract") return usage();
    contract = contractFrom(argv[4]);
    if (!contract) return 1;
  }

  art::BuildOutput built = art::compileSourceDir(source);
  for (const auto& w : built.warnings) std::cerr << "bf-artc: warning: " << w << "\n";
  if (!built.contents) {
    for (const auto& e : built.errors) std::cerr << "bf-artc: " << source.string() << ": " << e << "\n";
    return 1;
  }
  return tools::writeCheckedPackage("bf-artc", source.string(), *built.contents, contract, outFile);
}
