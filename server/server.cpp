/*
 * Starts and stops the embedded server and gives other threads its controls. A start checks the
 * folder and picture, settles the certificate, starts the log and the timer, and opens the
 * listeners last. A start that fails goes through the same haltAll and dropCa as a stop, so a
 * half-built server is taken down like a running one. Shared state sits in Impl under separate
 * locks: the clock offset under mutex, the connection counts under connMutex, the timer's flags
 * under timerMutex.
 */
#include "server/server.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/core/log_text.h"
#include "server/maker_impl.h"
#include "server/sockets.h"

namespace server {

namespace fs = std::filesystem;

std::int64_t systemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

namespace {

// A wildcard address is no destination for a client, so loopback of the same family stands in for
// it. An IPv6 literal gets brackets, as its colons would run into the port's: ::1 becomes [::1].
std::string urlHost(const std::string& bind) {
  if (bind.empty() || bind == "0.0.0.0") return "127.0.0.1";
  if (bind == "::") return "[::1]";
  if (bind.find(':') != std::string::npos) return "[" + bind + "]";
  return bind;
}

}  // namespace

void MakerServer::Impl::log(std::string line) {
  if (logQueue) logQueue->push(std::move(line));
}

std::int64_t MakerServer::Impl::now() const {
  // The source is called before the lock is taken, so a slow one never holds up the other users of
  // mutex.
  const std::int64_t base = clock();
  std::lock_guard lock(mutex);
  return base + clockOffset;
}

void MakerServer::Impl::onMhdLog(void* cls, const char* format, va_list args) {
  auto& im = *static_cast<Impl*>(cls);
  std::array<char, 512> text;
  // vsnprintf uses up the list it is given, and args is still needed below for the status code.
  // Text past 511 characters is cut.
  va_list copy;
  va_copy(copy, args);
  std::vsnprintf(text.data(), text.size(), format, copy);
  va_end(copy);
  // Every answer MHD makes of its own is logged with this line first. Some
  // go out with their head twice over (a Content-Length it cannot parse or
  // that is too large), so ours goes out instead, once, and the socket is
  // shut before MHD's can follow.
  if (std::strstr(format, "HTTP response code is %u")) im.refuseForMhd(va_arg(args, unsigned));
  if (!im.logQueue) return;
  std::string line = text.data();
  while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
  im.log(std::string("(").append(platform::safeLogText(line, kLoggedPath)).append(")"));
}

void MakerServer::Impl::dropCa() {
  // Only a file that startAll had written is deleted. With certFile configured, caFile names the
  // operator's own certificate and is merely forgotten.
  if (generatedCa && !caFile.empty()) {
    std::error_code ec;
    fs::remove(caFile, ec);
  }
  caFile.clear();
  caPem.clear();
  generatedCa = false;
}

bool MakerServer::Impl::prepareFiles() {
  root.clear();
  picture.clear();
  std::error_code ec;
  if (!config.packageFolder.empty()) {
    // canonical fails unless the path exists, and it resolves links and relative parts, so root
    // stays the same folder if the working directory changes later. Errors come back in ec instead
    // of being thrown.
    root = fs::canonical(config.packageFolder, ec);
    if (ec || !fs::is_directory(root, ec)) {
      error = "package folder " + config.packageFolder + " is not a folder";
      root.clear();
      return false;
    }
  }
  if (!config.pictureFile.empty()) {
    picture = fs::canonical(config.pictureFile, ec);
    if (ec || !fs::is_regular_file(picture, ec)) {
      error = "picture " + config.pictureFile + " is not a file";
      picture.clear();
      return false;
    }
  }
  return true;
}

bool MakerServer::Impl::startAll() {
  if (!prepareFiles()) return false;
  std::optional<SelfSigned> own;
  if (config.tls) {
    if (config.certFile.empty() != config.keyFile.empty()) {
      error = "a certificate needs its key and a key its certificate";
      return false;
    }
    if (config.certFile.empty()) {
      std::vector<std::string> hosts{"127.0.0.1", "localhost"};
      const std::string& b = config.bindAddress;
      // A specific bind address goes first in the list. Wildcards name no host, and an address
      // already listed is not added twice: binding to localhost leaves just the two defaults.
      if (!b.empty() && b != "0.0.0.0" && b != "::" && std::find(hosts.begin(), hosts.end(), b) == hosts.end()) {
        hosts.insert(hosts.begin(), b);
      }
      own = makeSelfSigned(hosts, 30, error);
      if (!own) return false;
      caPem = certificatePem(own->cert.get());
      if (caPem.empty()) {
        error = "cannot write the certificate as PEM";
        return false;
      }
      if (config.caFileForClients) {
        caFile = writeCertificatePem(own->cert.get(), error);
        if (caFile.empty()) return false;
        // Set only once the file exists, as it gives dropCa leave to delete caFile.
        generatedCa = true;
      }
    } else {
      caFile = config.certFile;
    }
  }
  if (config.log) logQueue = std::make_unique<LogQueue>(config.log, LogQueue::kRoom, config.logFlush);
  // Each port's workers keep a listening socket, an epoll and a wake-up
  // descriptor each.
  const std::size_t ports = config.plainPort ? 2 : 1;
  const auto workers = static_cast<std::size_t>(std::max(1, config.limits.workers));
  // Three descriptors for each worker on each port: 16 workers on two ports set aside 96.
  cap = connectionsThatFit(config.limits.maxConnections, ports * 3 * workers);
  {
    std::lock_guard lock(timerMutex);
    // haltAll leaves both flags set, so a start after a stop has to clear them before the new
    // timer thread runs.
    stopping = false;
    halting = false;
  }
  timer = std::thread([this] { runTimer(); });
  if (!open(main, config.tls, own ? &*own : nullptr, "", config.port)) return false;
  if (config.plainPort && !open(plain, false, nullptr, "(plain) ", *config.plainPort)) return false;
  return true;
}

// Also runs after a start that failed part way, when the timer may not have been started, hence
// the joinable check, and a listener may not have been opened.
void MakerServer::Impl::haltAll() {
  {
    std::lock_guard lock(timerMutex);
    stopping = true;
    halting = true;
  }
  timerWake.notify_all();
  // Every suspended connection is resumed before its daemon stops.
  if (timer.joinable()) timer.join();
  halt(main);
  halt(plain);
  logQueue.reset();  // after the daemons, whose last lines it still writes
  ticketKey.reset();
}

MakerServer::MakerServer() : impl_(std::make_unique<Impl>()) {}

MakerServer::~MakerServer() { stop(); }

bool MakerServer::start(Config config) {
  Impl& im = *impl_;
  if (im.running) {
    im.error = "already running";
    return false;
  }
  ignoreSigpipe();
  im.error.clear();
  im.config = std::move(config);
  if (im.config.clock) im.clock = im.config.clock;
  // stop returns early while running is false, so a failed start has to clean up here. The reason
  // stays in error for lastError.
  if (!im.startAll()) {
    im.haltAll();
    im.dropCa();
    return false;
  }
  im.running = true;
  return true;
}

void MakerServer::stop() {
  Impl& im = *impl_;
  if (!im.running) return;
  im.haltAll();
  im.dropCa();
  im.running = false;
}

bool MakerServer::running() const { return impl_->running; }
const std::string& MakerServer::lastError() const { return impl_->error; }
int MakerServer::port() const { return impl_->main.port; }
int MakerServer::plainPort() const { return impl_->plain.port; }
std::size_t MakerServer::connectionCap() const { return impl_->running ? impl_->cap : 0; }

std::size_t MakerServer::openConnections() const {
  std::lock_guard lock(impl_->connMutex);
  return impl_->live[0] + impl_->live[1];
}

std::string MakerServer::baseUrl() const {
  if (!impl_->running) return {};
  return std::string(impl_->config.tls ? "https://" : "http://") + urlHost(impl_->config.bindAddress) + ":" +
         std::to_string(impl_->main.port);
}

std::string MakerServer::plainBaseUrl() const {
  if (!impl_->running || impl_->plain.port == 0) return {};
  return "http://" + urlHost(impl_->config.bindAddress) + ":" + std::to_string(impl_->plain.port);
}

std::string MakerServer::caFile() const { return impl_->caFile; }
std::string MakerServer::caPem() const { return impl_->caPem; }

// With the source at 1000, setClock(5000) stores an offset of 4000. Ten source seconds later
// clockNow gives 5010, and advanceClock(-60) then makes it 4950.
void MakerServer::setClock(std::int64_t seconds) {
  const std::int64_t base = impl_->clock();
  std::lock_guard lock(impl_->mutex);
  impl_->clockOffset = seconds - base;
}

void MakerServer::advanceClock(std::int64_t seconds) {
  std::lock_guard lock(impl_->mutex);
  impl_->clockOffset += seconds;
}

std::int64_t MakerServer::clockNow() const { return impl_->now(); }

void MakerServer::setOnline(bool online) { impl_->online.store(online); }
bool MakerServer::online() const { return impl_->online.load(); }

int MakerServer::hits(const std::string& path) const {
  // A path without a slot has no counter of its own and reads as 0.
  const std::optional<std::size_t> slot = Impl::hitSlot(path);
  return slot ? impl_->hits[*slot].load() : 0;
}

int MakerServer::totalHits() const { return impl_->totalHits.load(); }

void MakerServer::resetCounters() {
  for (auto& h : impl_->hits) h = 0;
  impl_->totalHits = 0;
}

void MakerServer::setDelay(std::chrono::milliseconds delay) { impl_->delayMs = delay.count(); }

void MakerServer::setThrottle(Throttle throttle) {
  impl_->throttleChunk = throttle.chunk;
  impl_->throttlePauseMs = throttle.pause.count();
}

void MakerServer::truncateNextPackage() { impl_->truncateNext = true; }

}  // namespace server
