// The ports: a listener each, served by an MHD daemon, with the
// certificate and TLS settings of the TLS one.
#include <gnutls/gnutls.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "server/listener.h"
#include "server/maker_impl.h"
#include "server/request_text.h"

namespace server {

namespace {

// Room in each connection's memory besides the head: parsed headers, the
// answer's head and MHD's own bookkeeping.
constexpr std::size_t kConnectionRoom = 16 * 1024;
// Past 32 KB MHD maps each connection's memory on its own and unmaps it at
// the close; up to that it takes it from the allocator's arenas, which keep
// it once an attack's thousands of connections are gone. Mapped pages cost
// only as they are written.
constexpr std::size_t kMappedMemory = 36 * 1024;

bool readWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

std::size_t unescape(void*, MHD_Connection*, char* s) { return decodePath(s); }

// TLS 1.2 and 1.3 with AEAD suites and forward secrecy only: no CBC (BEAST,
// Lucky 13), no RSA key exchange, no TLS 1.0 or 1.1. X25519 first, the key
// share clients send first: preferring another group costs a retried hello,
// a round trip and a second key exchange on every new connection.
constexpr const char* kPriorities =
    "SECURE128:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2:-CIPHER-ALL:+AES-128-GCM:+AES-256-GCM:+CHACHA20-POLY1305:"
    "-MAC-ALL:+AEAD:-KX-ALL:+ECDHE-ECDSA:+ECDHE-RSA:"
    "-GROUP-ALL:+GROUP-X25519:+GROUP-SECP256R1:+GROUP-SECP384R1:+GROUP-X448:%SERVER_PRECEDENCE";

// How long a session ticket resumes, as nginx keeps them. GnuTLS derives the
// key that seals tickets from the master key and the time, anew each such
// period, so the keys rotate without a timer of ours.
constexpr int kTicketSeconds = 300;

}  // namespace

bool MakerServer::Impl::open(Port& p, bool tls, const SelfSigned* own, const std::string& tag, int wanted) {
  p.im = this;
  p.tag = tag;
  if (tls) {
    if (!makeTicketKey()) {
      error = "TLS set-up failed (no session ticket key)";
      return false;
    }
    if (own) {
      p.certPem = certificatePem(own->cert.get());
      p.keyPem = privateKeyPem(own->key.get());
    } else if (!readWhole(config.certFile, p.certPem) || !readWhole(config.keyFile, p.keyPem)) {
      error = "cannot read the certificate or its key";
      return false;
    }
    if (p.certPem.empty() || p.keyPem.empty()) {
      error = "TLS set-up failed (certificate or key unusable)";
      return false;
    }
  }
  const Limits& limits = config.limits;
  const int workers = std::max(1, limits.workers);
  p.listenFds = openListeners(config.bindAddress, wanted, limits.backlog, workers, p.port, error);
  if (p.listenFds.empty()) return false;

  // Each worker a daemon of its own on its own socket: on one socket shared
  // by a pool, every worker woke for each new connection and all but one
  // found nothing to accept.
  unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
  if (tls) flags |= MHD_USE_TLS;
  const std::size_t room = portCap();
  const auto shares = static_cast<std::size_t>(workers);
  for (int i = 0; i < workers; ++i) {
    // The port's room split as a pool would split it.
    const std::size_t limit = std::max<std::size_t>(1, room / shares + (static_cast<std::size_t>(i) < room % shares ? 1 : 0));
    std::vector<MHD_OptionItem> options = {
        {MHD_OPTION_LISTEN_SOCKET, p.listenFds[static_cast<std::size_t>(i)], nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, static_cast<intptr_t>(limit), nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds(), nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(std::max(limits.maxHead + kConnectionRoom, kMappedMemory)), nullptr},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Impl::onConnection), &p},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Impl::onCompleted), this},
        {MHD_OPTION_UNESCAPE_CALLBACK, reinterpret_cast<intptr_t>(&unescape), nullptr},
        {MHD_OPTION_URI_LOG_CALLBACK, reinterpret_cast<intptr_t>(&Impl::onTarget), nullptr},
        {MHD_OPTION_SIGPIPE_HANDLED_BY_APP, 1, nullptr},
    };
    if (tls) {
      options.push_back({MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char*>(kPriorities)});
      options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char*>(p.certPem.c_str())});
      options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char*>(p.keyPem.c_str())});
    }
    options.push_back({MHD_OPTION_END, 0, nullptr});
    MHD_Daemon* d = MHD_start_daemon(flags, 0, nullptr, nullptr, &Impl::onRequest, &p, MHD_OPTION_EXTERNAL_LOGGER,
                                     &Impl::onMhdLog, this, MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
    // MHD's from here on: it closes it when it stops, or fails to start.
    p.listenFds[static_cast<std::size_t>(i)] = -1;
    if (!d) {
      error = tls ? "TLS set-up failed (certificate or key unusable)" : "server set-up failed";
      return false;
    }
    p.daemons.push_back(d);
  }
  p.listenFds.clear();
  return true;
}

void MakerServer::Impl::halt(Port& p) {
  for (MHD_Daemon* d : p.daemons) MHD_stop_daemon(d);
  p.daemons.clear();
  for (const int fd : p.listenFds) {
    if (fd >= 0) ::close(fd);  // never handed to MHD
  }
  p.listenFds.clear();
  p.port = 0;
  p.certPem.clear();
  p.keyPem.clear();
}

bool MakerServer::Impl::makeTicketKey() {
  auto* key = new gnutls_datum_t{};
  ticketKey.reset(key, [](void* k) {
    auto* d = static_cast<gnutls_datum_t*>(k);
    if (d->data) {
      gnutls_memset(d->data, 0, d->size);
      gnutls_free(d->data);
    }
    delete d;
  });
  return gnutls_session_ticket_key_generate(key) == GNUTLS_E_SUCCESS;
}

void MakerServer::Impl::enableTickets(void* tlsSession) const {
  if (!ticketKey) return;
  auto* session = static_cast<gnutls_session_t>(tlsSession);
  // Before the handshake, which MHD begins only once this notice returns.
  if (gnutls_session_ticket_enable_server(session, static_cast<const gnutls_datum_t*>(ticketKey.get())) == 0) {
    gnutls_db_set_cache_expiration(session, kTicketSeconds);
  }
}

}  // namespace server
