// bf-artc SOURCE_DIR OUT_FILE [--contract level|app|FILE]
// Builds a package from its source form, loads it back with the game's loader
// and checks the contract, so art that lacks a part fails the build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "art/loader.h"
#include "art/source.h"
#include "art/validator.h"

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
  auto bytes = art::writePackage(*built.contents);
  if (!bytes) {
    std::cerr << "bf-artc: could not write the archive\n";
    return 1;
  }

  // The package is checked exactly as the game will read it.
  art::LoadResult loaded = art::loadPackage(std::span<const std::uint8_t>(*bytes));
  if (!loaded.ok()) {
    std::cerr << "bf-artc: the built package does not load: error " << loaded.error->number << ": "
              << loaded.error->message << "\n";
    return 1;
  }
  if (contract) {
    auto missing = art::validate(*loaded.library, *contract);
    if (!missing.empty()) {
      std::cerr << "bf-artc: " << source.string() << " does not meet its contract:\n";
      for (const auto& m : missing) std::cerr << "  " << m << "\n";
      return 1;
    }
  }

  std::error_code ec;
  if (outFile.has_parent_path()) std::filesystem::create_directories(outFile.parent_path(), ec);
  auto tmp = outFile;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!out) {
      std::cerr << "bf-artc: cannot write " << tmp.string() << "\n";
      return 1;
    }
  }
  std::filesystem::rename(tmp, outFile, ec);
  if (ec) {
    std::cerr << "bf-artc: cannot write " << outFile.string() << ": " << ec.message() << "\n";
    return 1;
  }
  std::cout << "bf-artc: " << outFile.string() << ": " << loaded.library->symbols().size() << " symbols, "
            << loaded.library->sounds().size() << " sounds, " << loaded.library->pictures().size() << " pictures, "
            << bytes->size() << " bytes\n";
  return 0;
}
