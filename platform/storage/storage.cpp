#include "platform/storage/storage.h"

#include <cstdio>

#include "platform/core/log.h"
#include "platform/storage/object_codec.h"

namespace platform {
namespace {

// What reaches the log from a name or a file may hold any byte (the parser
// quotes what it choked on): one readable line, ASCII only, of bounded length.
std::string printable(std::string_view text, std::size_t cap = 200) {
  std::string out;
  for (char c : text.substr(0, cap)) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7f || c == '\\') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  if (text.size() > cap) out += "...";
  return out;
}

bool checkName(std::string_view name, const char* op) {
  if (isPlainStorageName(name)) return true;
  logLine(std::string("storage: ") + op + " refused, not a plain file name: \"" + printable(name, 160) + "\"");
  return false;
}

// `what` is composed here from pieces already made printable.
void logFault(const char* op, const std::string& name, const std::string& what) {
  logLine(std::string("storage: ") + op + " " + printable(name) + ": " + what);
}

}  // namespace

bool isPlainStorageName(std::string_view name) {
  if (name.empty() || name.size() > kMaxStorageNameLength) return false;
  if (name.front() == '.') return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

std::string unreadableCopyName(std::string_view name) { return std::string(name) + ".unreadable"; }

std::optional<Object> Storage::read(std::string_view name) {
  if (!checkName(name, "read")) return std::nullopt;
  std::string key(name);
  std::string problem;
  bool missing = false;
  std::optional<std::string> bytes = loadBytes(key, problem, missing);
  if (!bytes && missing) {
    logFault("read", key, printable(problem) + "; nothing read");
    return std::nullopt;
  }
  std::string why = printable(problem);
  if (bytes) {
    std::optional<Object> data = decodeObject(*bytes, &problem);
    if (data) return data;
    why = "unreadable, " + printable(problem);
  }
  // The game starts afresh and its first write would replace what is here:
  // keep it whole beside the name instead, one copy, the latest.
  const std::string aside = unreadableCopyName(key);
  std::string asideProblem;
  std::string kept = setAsideBytes(key, aside, asideProblem)
                         ? "set aside as " + printable(aside)
                         : "could not be set aside (" + printable(asideProblem) + ")";
  logFault("read", key, why + "; " + kept + "; nothing read");
  return std::nullopt;
}

bool Storage::write(std::string_view name, const Object& data) {
  if (!checkName(name, "write")) return false;
  std::string key(name);
  std::string problem;
  std::optional<std::string> bytes = encodeObject(data, &problem);
  if (!bytes) {
    logFault("write", key, printable(problem) + "; nothing written");
    return false;
  }
  if (!problem.empty()) logFault("write", key, printable(problem));
  if (!storeBytes(key, *bytes, problem)) {
    logFault("write", key, printable(problem) + "; the old content stays");
    return false;
  }
  return true;
}

bool Storage::remove(std::string_view name) {
  if (!checkName(name, "remove")) return false;
  std::string key(name);
  std::string problem;
  if (eraseBytes(key, problem)) return true;
  logFault("remove", key, printable(problem));
  return false;
}

bool Storage::exists(std::string_view name) {
  if (!checkName(name, "exists")) return false;
  return hasBytes(std::string(name));
}

}  // namespace platform
