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

std::string unreadableCopyName(std::string_view name, int copy) {
  std::string out = std::string(name) + ".unreadable";
  if (copy > 1) out += std::string("-").append(std::to_string(copy));
  return out;
}

std::optional<Object> Storage::read(std::string_view name) {
  if (!checkName(name, "read")) return std::nullopt;
  std::string key(name);
  std::string problem;
  LoadFault fault = LoadFault::None;
  std::optional<std::string> bytes = loadBytes(key, problem, fault);
  if (!bytes && fault == LoadFault::Missing) {
    kept_.erase(key);  // nothing left to keep
    logFault("read", key, shortened(problem) + "; nothing read");
    return std::nullopt;
  }
  if (!bytes && fault != LoadFault::Content) {
    // The file may be a good save the system failed to give us (a bad
    // sector, no descriptor left, a denied access): keep it as it is.
    keep(key, "cannot be read (" + shortened(problem) + "); kept as it is");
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
  // keep it whole beside the name instead, in a copy of its own.
  std::string asideProblem = "every copy's name is taken";
  for (int copy = 1; copy <= kMaxUnreadableCopies; ++copy) {
    const std::string aside = unreadableCopyName(key, copy);
    if (hasBytes(aside)) continue;
    bool taken = false;
    asideProblem.clear();
    if (setAsideBytes(key, aside, asideProblem, taken)) {
      kept_.erase(key);
      logFault("read", key, why + "; set aside as " + shortened(aside) + "; nothing read");
      return std::nullopt;
    }
    if (!taken) break;
  }
  // Nowhere to keep it: it stays where it is, and this run stores nothing
  // over it.
  keep(key, why + "; could not be set aside (" + shortened(asideProblem) + ")");
  return std::nullopt;
}

void Storage::keep(const std::string& key, const std::string& why) {
  logFault("read", key, why + "; nothing read, and nothing will be written over it");
  refuseWrites(key);
}

void Storage::refuseWrites(const std::string& key) {
  kept_.insert(key);
  trouble(key, StorageTrouble::ReadRefused);
}

bool Storage::keepCopy(std::string_view name, const std::string& why) {
  if (!checkName(name, "copy")) return false;
  std::string key(name);
  std::string problem;
  LoadFault fault = LoadFault::None;
  std::optional<std::string> bytes = loadBytes(key, problem, fault);
  if (!bytes && fault == LoadFault::Missing) return true;  // nothing there to lose
  if (bytes) {
    problem = "every copy's name is taken";
    for (int copy = 1; copy <= kMaxUnreadableCopies; ++copy) {
      const std::string aside = unreadableCopyName(key, copy);
      if (hasBytes(aside)) continue;
      if (storeBytes(aside, *bytes, problem)) {
        logFault("copy", key, shortened(why) + "; the file as it was is kept as " + shortened(aside));
        return true;
      }
      break;
    }
  }
  logFault("copy", key, shortened(why) + "; no copy could be made (" + shortened(problem) +
                            "), so nothing will be written over it");
  refuseWrites(key);
  return false;
}

void Storage::trouble(const std::string& key, StorageTrouble what) {
  if (what == StorageTrouble::WriteFailed) failing_.insert(key);
  if (what == StorageTrouble::Saved && !failing_.erase(key)) return;
  if (onTrouble_) onTrouble_(key, what);
}

bool Storage::keptUnreadable(const std::string& key, const char* op) {
  if (!kept_.count(key)) return false;
  logFault(op, key, "refused: it holds what could not be read nor set aside");
  trouble(key, StorageTrouble::WriteFailed);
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
    trouble(key, StorageTrouble::WriteFailed);
    return false;
  }
  if (!problem.empty()) logFault("write", key, shortened(problem));
  if (!storeBytes(key, *bytes, problem)) {
    logFault("write", key, shortened(problem) + "; the old content stays");
    trouble(key, StorageTrouble::WriteFailed);
    return false;
  }
  trouble(key, StorageTrouble::Saved);
  return true;
}

bool Storage::remove(std::string_view name) {
  if (!checkName(name, "remove")) return false;
  std::string key(name);
  if (keptUnreadable(key, "remove")) return false;
  std::string problem;
  if (eraseBytes(key, problem)) {
    trouble(key, StorageTrouble::Saved);
    return true;
  }
  logFault("remove", key, shortened(problem));
  trouble(key, StorageTrouble::WriteFailed);
  return false;
}

bool Storage::exists(std::string_view name) {
  if (!checkName(name, "exists")) return false;
  return hasBytes(std::string(name));
}

}  // namespace platform
