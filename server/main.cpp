// brackenfold-server: the maker's server for hosting.
//   brackenfold-server --root DIR [--port N] [--bind ADDR] [--picture FILE]
//                      [--plain-port N] [--cert FILE --key FILE | --plain]
// Without --cert/--key or --plain it makes a self-signed certificate and
// prints where its PEM is, for clients to trust.
#include <pthread.h>
#include <signal.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/paths.h"
#include "server/server.h"

namespace {

constexpr const char* kUsage =
    "usage: brackenfold-server --root DIR [--port N] [--bind ADDR] [--picture FILE]\n"
    "                          [--plain-port N] [--cert FILE --key FILE | --plain]\n";

std::optional<int> parsePort(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < 0 || v > 65535) return std::nullopt;
  return v;
}

// Empty on success, else what was wrong.
std::string parse(int argc, char** argv, server::Config& c) {
  bool plain = false;
  bool haveRoot = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--root") {
      if (!value(c.packageFolder)) return "--root needs a folder";
      haveRoot = true;
    } else if (a == "--port" || a == "--plain-port") {
      if (!value(v)) return std::string(a) + " needs a number";
      const auto p = parsePort(v);
      if (!p) return std::string(a) + ": not a port: " + v;
      if (a == "--port") c.port = *p; else c.plainPort = *p;
    } else if (a == "--bind") {
      if (!value(c.bindAddress)) return "--bind needs an address";
    } else if (a == "--picture") {
      if (!value(c.pictureFile)) return "--picture needs a file";
    } else if (a == "--cert") {
      if (!value(c.certFile)) return "--cert needs a file";
    } else if (a == "--key") {
      if (!value(c.keyFile)) return "--key needs a file";
    } else if (a == "--plain") {
      plain = true;
    } else if (a == "--help" || a == "-h") {
      return "help";
    } else {
      return "unknown option " + std::string(a);
    }
  }
  if (!haveRoot) return "--root is required";
  if (plain && (!c.certFile.empty() || !c.keyFile.empty())) return "--plain takes no certificate";
  if (c.certFile.empty() != c.keyFile.empty()) return "--cert and --key go together";
  c.tls = !plain;
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  // As the game does: past a file-size limit a write fails (and the
  // certificate file it was is removed) instead of the process dying.
  std::signal(SIGXFSZ, SIG_IGN);
  server::Config config;
  if (const std::string err = parse(argc, argv, config); !err.empty()) {
    if (err != "help") std::cerr << "brackenfold-server: " << err << "\n";
    std::cerr << kUsage;
    return err == "help" ? 0 : 2;
  }
  std::mutex outMutex;
  // Lines are flushed once the log has written all it holds, not one by
  // one: under load a write to the output takes many.
  config.log = [&outMutex](const std::string& line) {
    std::lock_guard lock(outMutex);
    std::cout << line << '\n';
  };
  config.logFlush = [&outMutex] {
    std::lock_guard lock(outMutex);
    std::cout.flush();
  };

  // Block the stop signals before any server thread exists, so every thread
  // inherits the mask and only sigwait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  server::MakerServer maker;
  if (!maker.start(config)) {
    std::cerr << "brackenfold-server: " << maker.lastError() << "\n";
    return 1;
  }
  {
    std::lock_guard lock(outMutex);
    std::cout << "serving " << maker.baseUrl() << "  clock " << server::kClockPath << "  packages "
              << server::kPackagesPath << "  picture " << server::kPicturePath << std::endl;
    if (!maker.plainBaseUrl().empty()) std::cout << "plain " << maker.plainBaseUrl() << std::endl;
    if (config.tls && config.certFile.empty()) {
      std::cout << "self-signed certificate: " << maker.caFile() << std::endl;
    }
  }
  int sig = 0;
  sigwait(&stopSignals, &sig);
  {
    std::lock_guard lock(outMutex);
    std::cout << "stopping (signal " << sig << ")" << std::endl;
  }
  maker.stop();
  return 0;
}
