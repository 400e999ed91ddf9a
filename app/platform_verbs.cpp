/*
 * Adds the script verbs that act on the headless platform, for keys, connection and architecture,
 * and an expectation on saved files. The verbs keep references to the platform and the runner, so
 * both must outlive their use.
 */
#include "app/platform_verbs.h"

#include <sstream>

#include "platform/storage/storage.h"

namespace app {

std::string scriptText(const platform::Value& v) {
  if (v.isText()) return v.asText();
  if (v.isNumber()) {
    std::ostringstream out;
    // Fifteen digits keep 0.1 as "0.1", where 17 would print 0.10000000000000001; a whole 3 prints
    // as "3".
    out.precision(15);
    out << v.asNumber();
    return out.str();
  }
  return platform::toDebugString(v);
}

void addPlatformVerbs(Runner& runner, platform::HeadlessPlatform& p, std::function<void(bool)> reachServer) {
  using Args = Runner::Args;
  using Result = std::optional<std::string>;
  runner.addVerb("key", -1, [&p, &runner](const Args& a) -> Result {
    if (a.size() != 1 || (a[0] != "back" && a[0] != "other")) return "key back | key other";
    p.lifecycle().keyDown(a[0] == "back" ? platform::Key::Back : platform::Key::Other);
    // Settles before returning, so the next script line sees the key's effect.
    runner.settle();
    return std::nullopt;
  });
  for (bool online : {false, true}) {
    // One pass makes "offline" and the other "online"; each lambda copies its own flag.
    runner.addVerb(online ? "online" : "offline", -1, [&p, reachServer, online](const Args&) -> Result {
      p.manualReachability().setConnected(online);
      if (reachServer) reachServer(online);
      return std::nullopt;
    });
  }
  runner.addVerb("arch", -1, [&p](const Args& a) -> Result {
    if (a.size() != 1 || (a[0] != "arm" && a[0] != "other")) return "arch arm | arch other";
    p.lifecycle().setArchitecture(a[0] == "arm" ? "arm64" : "x86_64");
    return std::nullopt;
  });
  runner.addExpectation("file", 2, [&p](const Args& a) -> Result {
    if (a.size() < 2) return "expect file NAME KEY VALUE";
    std::string want = a.size() > 2 ? a[2] : std::string{};
    const bool wantAbsent = want == "absent";
    auto obj = p.storage().read(a[0]);
    if (!obj) return wantAbsent ? Result{} : Result{"file " + a[0] + " holds nothing"};
    const platform::Object* node = &*obj;
    const std::string& key = a[1];
    const platform::Value* found = nullptr;
    std::istringstream steps(key);
    std::string step;
    // KEY is a path into nested objects. For "a/b" with a holding 5, the first step finds 5 and
    // leaves node null, so the second clears found and the key counts as missing.
    while (std::getline(steps, step, '/')) {
      auto it = node ? node->find(step) : platform::Object::const_iterator{};
      if (!node || it == node->end()) {
        found = nullptr;
        break;
      }
      found = &it->second;
      node = found->isObject() ? &found->asObject() : nullptr;
    }
    if (!found) return wantAbsent ? Result{} : Result{"no key " + key + " in " + a[0]};
    // "absent" is a reserved word here: any value found fails it, even a stored text "absent".
    if (wantAbsent || scriptText(*found) != want) return key + " is " + scriptText(*found);
    return std::nullopt;
  });
}

}  // namespace app
