#include "platform/storage/storage.h"

#include <cstdio>

#include "platform/core/log.h"
#include "platform/storage/object_codec.h"

namespace platform {
namespace {

// A refused name may hold anything; keep the log to one readable line.
std::string printable(std::string_view name) {
  std::string out;
  for (char c : name.substr(0, 160)) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '\\') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  if (name.size() > 160) out += "...";
  return out;
}

bool checkName(std::string_view name, const char* op) {
  if (isPlainStorageName(name)) return true;
  logLine(std::string("storage: ") + op + " refused, not a plain file name: \"" + printable(name) + "\"");
  return false;
}

void logFault(const char* op, const std::string& name, const std::string& what) {
  logLine(std::string("storage: ") + op + " " + name + ": " + what);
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

std::optional<Object> Storage::read(std::string_view name) {
  if (!checkName(name, "read")) return std::nullopt;
  std::string key(name);
  std::string problem;
  std::optional<std::string> bytes = loadBytes(key, problem);
  if (!bytes) {
    logFault("read", key, problem + "; nothing read");
    return std::nullopt;
  }
  std::optional<Object> data = decodeObject(*bytes, &problem);
  if (!data) logFault("read", key, "unreadable, " + problem + "; nothing read");
  return data;
}

bool Storage::write(std::string_view name, const Object& data) {
  if (!checkName(name, "write")) return false;
  std::string key(name);
  std::string problem;
  std::optional<std::string> bytes = encodeObject(data, &problem);
  if (!bytes) {
    logFault("write", key, problem + "; nothing written");
    return false;
  }
  if (!problem.empty()) logFault("write", key, problem);
  if (!storeBytes(key, *bytes, problem)) {
    logFault("write", key, problem + "; the old content stays");
    return false;
  }
  return true;
}

bool Storage::remove(std::string_view name) {
  if (!checkName(name, "remove")) return false;
  std::string key(name);
  std::string problem;
  if (eraseBytes(key, problem)) return true;
  logFault("remove", key, problem);
  return false;
}

bool Storage::exists(std::string_view name) {
  if (!checkName(name, "exists")) return false;
  return hasBytes(std::string(name));
}

}  // namespace platform
