#pragma once
// Desktop links: the system opener (xdg-open) is started with the address as
// its one argument; no shell sees the address.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/links/links.h"

namespace platform {

class DesktopLinks : public Links {
 public:
  explicit DesktopLinks(std::string opener = "xdg-open");
  ~DesktopLinks() override;
  DesktopLinks(const DesktopLinks&) = delete;
  DesktopLinks& operator=(const DesktopLinks&) = delete;

  void open(const std::string& address) override;
  std::vector<std::string> takeFailed() override;

  // Collects openers that have ended; open() does this too, so none lingers.
  void reap();
  // Waits up to the limit for every opener started so far; true when all
  // ended. For shutdown and tests.
  bool waitAll(std::chrono::milliseconds limit);
  size_t running() const { return children_.size(); }

 private:
  std::string opener_;
  std::vector<std::pair<pid_t, std::string>> children_;  // each opener and its address
  std::vector<std::string> failed_;
};

}  // namespace platform
