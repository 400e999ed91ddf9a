/*
 * Builds and checks the addresses of outside links and records them for headless runs. Text is
 * encoded byte by byte, so a UTF-8 character becomes several escapes. linkRefusal decides from the
 * address text alone, and RecordingLinks sorts what it is given by that answer.
 */
#include "platform/links/links.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr size_t kMaxAddress = 8192;
constexpr std::array<std::string_view, 3> kSchemes{"https", "http", "mailto"};

// Takes an unsigned char because std::isalnum is undefined for the negative values a plain char
// can hold.
bool unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

void appendEscaped(std::string& out, unsigned char c) {
  static const char* hex = "0123456789ABCDEF";
  out.push_back('%');
  // High four bits first: "/" is 0x2F and becomes "%2F".
  out.push_back(hex[c >> 4]);
  out.push_back(hex[c & 15]);
}

// Mail clients expect CRLF in a body; a bare LF or CR becomes one.
std::string withCrlf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      // Skips the LF of a CRLF pair, which would otherwise come out as two line breaks.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

}  // namespace

std::string percentEncode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (unreserved(c))
      out.push_back(char(c));
    else
      appendEscaped(out, c);
  }
  return out;
}

std::string mailtoAddress(std::string_view to, std::string_view subject, std::string_view body) {
  std::string out = "mailto:";
  // An address part keeps "@" and the separators RFC 6068 allows bare; the rest
  // ("?", "&", "%", spaces) would end or bend the address.
  for (unsigned char c : to) {
    if (unreserved(c) || std::string_view("@!$'*+,;:").find(char(c)) != std::string_view::npos)
      out.push_back(char(c));
    else
      appendEscaped(out, c);
  }
  // The first field present gets "?" and a second one "&"; with no subject the body takes the "?".
  char sep = '?';
  if (!subject.empty()) {
    out += sep;
    out += "subject=" + percentEncode(subject);
    sep = '&';
  }
  if (!body.empty()) {
    out += sep;
    // Line ends are made CRLF before encoding, so each arrives as "%0D%0A".
    out += "body=" + percentEncode(withCrlf(body));
  }
  return out;
}

std::optional<std::string> linkRefusal(std::string_view address) {
  if (address.empty()) return "empty address";
  if (address.size() > kMaxAddress) return "address longer than " + std::to_string(kMaxAddress) + " bytes";
  for (unsigned char c : address)
    if (c < 0x20 || c == 0x7f) return "control character in address";
  size_t colon = address.find(':');
  // A colon in first place is ruled out here, so scheme[0] below has a byte to read.
  if (colon == std::string_view::npos || colon == 0) return "address has no scheme";
  std::string_view scheme = address.substr(0, colon);
  bool wellFormed = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                    std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                      return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                    });
  if (!wellFormed) return "address has no scheme";
  // Compared in lower case, so "HTTPS" passes; the address itself is not changed.
  std::string s = lower(scheme);
  if (std::find(kSchemes.begin(), kSchemes.end(), s) == kSchemes.end()) return "scheme \"" + s + "\" is not opened";
  std::string_view rest = address.substr(colon + 1);
  if (s == "mailto") {
    if (rest.empty()) return "mailto address without recipient or fields";
    return std::nullopt;
  }
  if (rest.substr(0, 2) != "//" || rest.size() == 2 || std::string_view("/?#").find(rest[2]) != std::string_view::npos)
    return "web address without a host";
  return std::nullopt;
}

void RecordingLinks::open(const std::string& address) {
  if (auto why = linkRefusal(address)) {
    logLine("links: refused (" + *why + ")");
    refused_.push_back(address);
    return;
  }
  opened_.push_back(address);
}

std::vector<std::string> RecordingLinks::takeFailed() {
  // Refused addresses stay in the list and reported_ counts those already handed over: with three
  // refused and two reported, only the third is returned.
  std::vector<std::string> out(refused_.begin() + static_cast<long>(std::min(reported_, refused_.size())), refused_.end());
  reported_ = refused_.size();
  return out;
}

void RecordingLinks::clear() {
  opened_.clear();
  refused_.clear();
  // Goes back to 0 with the list; an old count would hide the next refusal.
  reported_ = 0;
}

}  // namespace platform
