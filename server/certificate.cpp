/*
 * Builds a self-signed certificate in memory with OpenSSL and turns it into PEM, as text or as a
 * temporary file. makeSelfSigned returns the certificate and its key as owning pointers, while the
 * PEM functions only borrow raw ones and free nothing. Failures come back as an empty result,
 * never as an exception thrown on purpose.
 */
#include "server/certificate.h"

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace server {

void X509Free::operator()(X509* x) const { X509_free(x); }
void KeyFree::operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }

namespace {

// Passing the certificate as both issuer and subject lets values such as "hash" be worked out from
// its own public key, so the key must be set first. X509_add_ext stores a copy, which is why the
// extension is freed here either way.
bool addExtension(X509* cert, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  if (!ext) return false;
  const bool ok = X509_add_ext(cert, ext, -1) == 1;
  X509_EXTENSION_free(ext);
  return ok;
}

bool isIpAddress(const std::string& host) {
  unsigned char buf[16];
  return inet_pton(AF_INET, host.c_str(), buf) == 1 || inet_pton(AF_INET6, host.c_str(), buf) == 1;
}

// Only names the SAN syntax takes as they are.
bool plainHostName(const std::string& host) {
  // 253 characters is the longest a DNS name can be in text form.
  if (host.empty() || host.size() > 253) return false;
  for (char c : host) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::optional<SelfSigned> makeSelfSigned(const std::vector<std::string>& hosts, int days,
                                         std::string& error) {
  SelfSigned out{CertPtr(X509_new()), KeyPtr(EVP_EC_gen("P-256"))};
  X509* cert = out.cert.get();
  if (!cert || !out.key) {
    error = "cannot make a key";
    return std::nullopt;
  }
  // A random serial: clients that cache certificates must not mix up two runs.
  unsigned char serial[8];
  if (RAND_bytes(serial, sizeof serial) != 1) {
    error = "no random serial";
    return std::nullopt;
  }
  // With the top bit clear the serial fits eight bytes in DER; a first byte of 0xff becomes 0x7f,
  // where 0xff would need a leading zero byte.
  serial[0] &= 0x7f;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  const bool serialOk = bn && BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert)) != nullptr;
  BN_free(bn);
  if (!serialOk) {
    error = "cannot set the serial";
    return std::nullopt;
  }

  // Versions count from zero: 2 means X.509 v3, which extensions require.
  X509_set_version(cert, 2);
  // Starting an hour back tolerates a client whose clock runs slightly behind.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), static_cast<long>(days) * 24 * 3600);
  X509_set_pubkey(cert, out.key.get());
  const std::string cn = hosts.empty() ? "127.0.0.1" : hosts.front();
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn.c_str()),
                             -1, -1, 0);
  // This copies the name, so the CN has to be in it already.
  X509_set_issuer_name(cert, name);

  std::string san;
  for (const std::string& h : hosts) {
    std::string entry;
    if (isIpAddress(h)) {
      entry = "IP:" + h;
    } else if (plainHostName(h)) {
      entry = "DNS:" + h;
    } else {
      continue;
    }
    if (!san.empty()) san += ",";
    san += entry;
  }
  if (san.empty()) san = "IP:127.0.0.1";
  if (!addExtension(cert, NID_basic_constraints, "critical,CA:TRUE") ||
      !addExtension(cert, NID_subject_key_identifier, "hash") ||
      !addExtension(cert, NID_subject_alt_name, san)) {
    error = "bad certificate extension";
    return std::nullopt;
  }
  // Signing comes last because the signature covers every field set above.
  if (X509_sign(cert, out.key.get(), EVP_sha256()) == 0) {
    error = "cannot sign the certificate";
    return std::nullopt;
  }
  return out;
}

namespace {

struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};

template <class Write>
std::string pemText(Write write) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
  if (!bio || write(bio.get()) != 1) return {};
  char* data = nullptr;
  // `data` points into the BIO's own buffer, so the text is copied out before the BIO is freed.
  const long n = BIO_get_mem_data(bio.get(), &data);
  return n > 0 ? std::string(data, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

std::string certificatePem(X509* cert) {
  return pemText([cert](BIO* b) { return PEM_write_bio_X509(b, cert); });
}

std::string privateKeyPem(EVP_PKEY* key) {
  return pemText([key](BIO* b) { return PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr); });
}

std::string writeCertificatePem(X509* cert, std::string& error) {
  std::error_code ec;
  const auto dir = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error = "no temporary folder: " + ec.message();
    return {};
  }
  std::string path = (dir / "brackenfold-server-XXXXXX.pem").string();
  // The 4 is the length of ".pem" and must change with it; the X's before it are replaced in
  // place, leaving the real name in `path`.
  const int fd = ::mkstemps(path.data(), 4);
  if (fd < 0) {
    error = "cannot create " + path;
    return {};
  }
  FILE* f = ::fdopen(fd, "w");
  if (!f) ::close(fd);
  const bool written = f && PEM_write_X509(f, cert) == 1;
  // fclose runs even after a failed write, to release the descriptor, and its result counts
  // because buffered data may only reach the disk here.
  const bool closed = f && std::fclose(f) == 0;
  if (!written || !closed) {
    std::filesystem::remove(path, ec);
    error = "cannot write " + path;
    return {};
  }
  // The file stays on disk, so removing it is up to the caller.
  return path;
}

}  // namespace server
