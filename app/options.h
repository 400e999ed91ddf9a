#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool demo = false;
  std::string script;
  std::string dataDir;
  std::string screenshot;
  int screenshotWidth = 0, screenshotHeight = 0;
  std::string server;        // --server; main puts the embedded server's address here
  std::string serverCaFile;  // --server-ca: certificate file trusted for that server alone
  std::string serverCaPem;   // the embedded server's certificate, in memory (no file is written)
  std::string assetDir;
  std::string packageDir;
  bool checkLook = false;   // --check-look: every step of a script is held to the look check
  bool lookTextRules = true;  // --look-without-text-rules: all but its rules for texts
  std::string lookKnown;      // --look-known FILE: look faults listed there are printed, not failed
  bool help = false;
};

// Parses the command line; an error message when it makes no sense.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out);
std::string usage();

}  // namespace app
