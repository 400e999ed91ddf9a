/*
 * Turns the command line into an Options value in one left-to-right pass and stops at the first
 * error. Rules that tie two options together are tested after the pass, so --server-ca may come
 * before --server.
 */
#include "app/options.h"

#include <cstdlib>

namespace app {

std::string usage() {
  return "usage: brackenfold [--headless] [--script FILE] [--demo] [--data-dir DIR]\n"
         "                   [--screenshot FILE.png [--size WxH]] [--server URL [--server-ca FILE]]\n"
         "                   [--assets DIR] [--packages DIR] [--check-look [--look-without-text-rules]\n"
         "                   [--look-known FILE]]\n"
         "  --server-ca FILE  PEM certificate(s) trusted for the --server address alone\n";
}

// Writes into out as it goes, so after an error out is half filled and shouldn't be used. When an
// option is repeated, the last one wins.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& into) -> bool {
      if (i + 1 >= args.size()) return false;
      // Moves the loop's own index past the value. Whatever comes next is taken, even another
      // option: "--script --demo" names a script called "--demo".
      into = args[++i];
      return true;
    };
    if (a == "--headless") out.headless = true;
    else if (a == "--demo") out.demo = true;
    else if (a == "--help" || a == "-h") out.help = true;
    else if (a == "--check-look") out.checkLook = true;
    else if (a == "--look-without-text-rules") out.lookTextRules = false;
    else if (a == "--look-known") { if (!value(out.lookKnown)) return "--look-known needs a file"; }
    else if (a == "--script") { if (!value(out.script)) return "--script needs a file"; out.headless = true; }
    else if (a == "--data-dir") { if (!value(out.dataDir)) return "--data-dir needs a folder"; }
    else if (a == "--screenshot") { if (!value(out.screenshot)) return "--screenshot needs a file"; }
    else if (a == "--server") { if (!value(out.server)) return "--server needs an address"; }
    else if (a == "--server-ca") { if (!value(out.serverCaFile)) return "--server-ca needs a file"; }
    else if (a == "--assets") { if (!value(out.assetDir)) return "--assets needs a folder"; }
    else if (a == "--packages") { if (!value(out.packageDir)) return "--packages needs a folder"; }
    else if (a == "--size") {
      std::string s;
      if (!value(s)) return "--size needs WxH";
      size_t x = s.find('x');
      if (x == std::string::npos) return "--size needs WxH";
      // "800x600" gives 800 and 600. atoi turns an empty or non-numeric side into 0, so "800x"
      // passes the search for the x but fails the range test below, which allows 1 to 8192.
      out.screenshotWidth = std::atoi(s.substr(0, x).c_str());
      out.screenshotHeight = std::atoi(s.substr(x + 1).c_str());
      if (out.screenshotWidth <= 0 || out.screenshotHeight <= 0 || out.screenshotWidth > 8192 ||
          out.screenshotHeight > 8192)
        return "--size out of range";
    } else {
      return "unknown option " + a;
    }
  }
  // A certificate trusted for every host would let any holder of its key
  // stand in for all of them: it goes with the one server named.
  if (!out.serverCaFile.empty() && out.server.empty()) return "--server-ca needs --server";
  return std::nullopt;
}

}  // namespace app
