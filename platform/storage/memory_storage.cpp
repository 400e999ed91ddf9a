/*
 * Serves loads, stores, erases and renames from one in-memory map; a simulated failure returns
 * before the map is changed, so a refused call leaves the stored bytes as they were.
 */
#include "platform/storage/memory_storage.h"

namespace platform {

std::optional<std::string> MemoryStorage::raw(const std::string& name) const {
  auto it = files_.find(name);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> MemoryStorage::loadBytes(const std::string& name, std::string& problem, LoadFault& fault) {
  auto it = files_.find(name);
  if (it == files_.end()) {
    problem = "no such file";
    fault = LoadFault::Missing;
    return std::nullopt;
  }
  // Looked up after the presence check, so an absent name reports Missing even with a read error
  // set for it.
  if (auto err = readErrors_.find(name); err != readErrors_.end()) {
    problem = err->second + " (simulated)";
    fault = LoadFault::Io;
    return std::nullopt;
  }
  return it->second;
}

bool MemoryStorage::storeBytes(const std::string& name, std::string_view bytes, std::string& problem) {
  if (failWrites_) {
    problem = "no space left (simulated)";
    return false;
  }
  if (failNames_.count(name)) {
    problem = "cannot replace the file (simulated)";
    return false;
  }
  // Writes refused above use up none of this allowance. After failWritesAfter(2) two writes are
  // stored, and the count then stays at 0, failing the rest.
  if (writesLeft_) {
    if (*writesLeft_ == 0) {
      problem = "the run has stopped (simulated)";
      return false;
    }
    --*writesLeft_;
  }
  ++writes_;
  files_[name] = std::string(bytes);
  return true;
}

bool MemoryStorage::eraseBytes(const std::string& name, std::string&) {
  files_.erase(name);
  return true;
}

bool MemoryStorage::hasBytes(const std::string& name) { return files_.count(name) != 0; }

bool MemoryStorage::setAsideBytes(const std::string& name, const std::string& aside, std::string& problem,
                                  bool& taken) {
  auto it = files_.find(name);
  if (it == files_.end()) {
    problem = "no such file";
    return false;
  }
  // Also catches `aside` equal to `name`. `taken` is written on this path alone.
  if (files_.count(aside)) {
    problem = "the copy's name is taken";
    taken = true;
    return false;
  }
  if (failSetAside_) {
    problem = "cannot rename (simulated)";
    return false;
  }
  // Inserting into a std::map leaves `it` valid, so the bytes can be moved before the old entry
  // goes.
  files_[aside] = std::move(it->second);
  files_.erase(name);
  return true;
}

}  // namespace platform
