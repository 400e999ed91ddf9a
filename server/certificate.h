#pragma once
// A throwaway self-signed certificate for the embedded server, so the game's
// client can verify TLS against it instead of switching verification off.
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace server {

struct X509Free {
  void operator()(X509* x) const;
};
struct KeyFree {
  void operator()(EVP_PKEY* k) const;
};
using CertPtr = std::unique_ptr<X509, X509Free>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

struct SelfSigned {
  CertPtr cert;
  KeyPtr key;
};

// A fresh P-256 key and a CA:TRUE certificate valid from an hour ago for
// `days`, naming every host in `hosts` (IP addresses and DNS names) as a
// subject alternative name. Empty on failure, with the reason in `error`.
std::optional<SelfSigned> makeSelfSigned(const std::vector<std::string>& hosts, int days,
                                         std::string& error);

// PEM text of a certificate and of a private key (PKCS #8); empty on failure.
std::string certificatePem(X509* cert);
std::string privateKeyPem(EVP_PKEY* key);

// Writes the certificate as PEM to a new file in the temporary folder and
// returns its path; empty on failure.
std::string writeCertificatePem(X509* cert, std::string& error);

}  // namespace server
