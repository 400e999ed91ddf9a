#include "platform/storage/storage.h"

#include "platform/core/log.h"
#include "platform/storage/object_codec.h"

namespace platform {
namespace {

// The log escapes every line; a piece is only kept short here, so a parser
// quoting a long stretch of the file leaves room for the rest of the line.
std::string shortened(std::string_view text, std::size_t cap = 200) {
  if (text.size() <= cap) return std::string(text);
  return std::string(text.substr(0, cap)) + "...";
}

bool checkName(std::string_view name, const char* op) {
  if (isPlainStorageName(name)) return true;
  logLine(std::string("storage: ") + op + " refused, not a plain file name: \"" + shortened(name, 160) + "\"");
  return false;
}

// `what` is composed here from pieces already shortened.
void logFault(const char* op, const std::string& name, const std::string& what) {
  logLine(std::string("storage: ") + op + " " + shortened(name) + ": " + what);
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
    kept_.erase(key);  // nothing left to keep
    logFault("read", key, shortened(problem) + "; nothing read");
    return std::nullopt;
  }
  std::string why = shortened(problem);
  if (bytes) {
    std::optional<Object> data = decodeObject(*bytes, &problem);
    if (data) {
      kept_.erase(key);
      return data;
    }
    why = "unreadable, " + shortened(problem);
  }
  // The game starts afresh and its first write would replace what is here:
  // keep it whole beside the name instead, one copy, the latest.
  const std::string aside = unreadableCopyName(key);
  std::string asideProblem;
  if (setAsideBytes(key, aside, asideProblem)) {
    kept_.erase(key);
    logFault("read", key, why + "; set aside as " + shortened(aside) + "; nothing read");
  } else {
    // Nowhere to keep it: it stays where it is, and this run stores nothing
    // over it.
    kept_.insert(key);
    logFault("read", key,
             why + "; could not be set aside (" + shortened(asideProblem) +
                 "); nothing read, and nothing will be written over it");
  }
  return std::nullopt;
}

bool Storage::keptUnreadable(const std::string& key, const char* op) {
  if (!kept_.count(key)) return false;
  logFault(op, key, "refused: it holds what could not be read nor set aside");
  return true;
}

bool Storage::write(std::string_view name, const Object& data) {
  if (!checkName(name, "write")) return false;
  std::string key(name);
  if (keptUnreadable(key, "write")) return false;
  std::string problem;
  std::optional<std::string> bytes = encodeObject(data, &problem);
  if (!bytes) {
    logFault("write", key, shortened(problem) + "; nothing written");
    return false;
  }
  if (!problem.empty()) logFault("write", key, shortened(problem));
  if (!storeBytes(key, *bytes, problem)) {
    logFault("write", key, shortened(problem) + "; the old content stays");
    return false;
  }
  return true;
}

bool Storage::remove(std::string_view name) {
  if (!checkName(name, "remove")) return false;
  std::string key(name);
  if (keptUnreadable(key, "remove")) return false;
  std::string problem;
  if (eraseBytes(key, problem)) return true;
  logFault("remove", key, shortened(problem));
  return false;
}

bool Storage::exists(std::string_view name) {
  if (!checkName(name, "exists")) return false;
  return hasBytes(std::string(name));
}

}  // namespace platform
