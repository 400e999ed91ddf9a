/*
 * Starts one opener process for each accepted address and keeps its pid beside the address until
 * it has ended. Ended openers are collected without blocking whenever a link is opened, failures
 * are asked for or a wait is running. Addresses that were refused, did not start or ended in
 * failure gather in one list until takeFailed empties it.
 */
#include "platform/links/desktop_links.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/core/log.h"

extern char** environ;

namespace platform {

DesktopLinks::DesktopLinks(std::string opener) : opener_(std::move(opener)) {}

DesktopLinks::~DesktopLinks() {
  // Openers hand over to a browser and end quickly; don't hold up the exit
  // for one that hangs.
  waitAll(std::chrono::milliseconds(200));
}

void DesktopLinks::open(const std::string& address) {
  reap();
  if (auto why = linkRefusal(address)) {
    logLine("links: refused (" + *why + ")");
    failed_.push_back(address);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener must not read the game's input.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // argv needs writable strings; these copies only have to last until the spawn call returns.
  std::string prog = opener_;
  std::string arg = address;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // Looks the opener up in PATH and returns the error number itself, so rc and not errno goes to
  // strerror.
  int rc = posix_spawnp(&pid, prog.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    logLine("links: could not start " + opener_ + ": " + std::strerror(rc));
    failed_.push_back(address);
    return;
  }
  children_.emplace_back(pid, address);
}

void DesktopLinks::reap() {
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [this](const std::pair<pid_t, std::string>& child) {
                                   int status = 0;
                                   // WNOHANG makes this return 0 while the opener still runs, and
                                   // the entry then stays.
                                   pid_t r = waitpid(child.first, &status, WNOHANG);
                                   // An opener that finds no browser ends with a failure.
                                   if (r == child.first && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
                                     logLine("links: the opener gave up on an address");
                                     failed_.push_back(child.second);
                                   }
                                   // ECHILD means there is no such child left to wait for. The
                                   // entry is dropped without counting as a failure; kept, it
                                   // would make waitAll run to its limit.
                                   return r == child.first || (r < 0 && errno == ECHILD);
                                 }),
                  children_.end());
}

std::vector<std::string> DesktopLinks::takeFailed() {
  reap();
  return std::exchange(failed_, {});
}

bool DesktopLinks::waitAll(std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    reap();
    if (children_.empty()) return true;
    // Tested after a reap, so even a limit of 0 collects once.
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace platform
