#pragma once
// The desktop platform: files in the user's data folder, real HTTP, a probe
// for reachability, SDL_mixer sound and the system opener for links.
#include <filesystem>
#include <string>

#include "platform/composed_platform.h"
#include "platform/net/curl_http.h"

namespace platform {

class DataFolderLock;

struct DesktopSettings {
  std::filesystem::path dataDir;  // empty: the XDG data folder
  // The data folder's lock: the files are reached through the folder it
  // locked, whatever the path leads to later.
  const DataFolderLock* dataLock = nullptr;
  CurlHttpSettings http;
  std::string probeHost = "127.0.0.1";  // where reachability is probed
  int probePort = 443;
  AdsSettings ads;
  double frameRate = 24;
};

class DesktopPlatform : public ComposedPlatform {
 public:
  explicit DesktopPlatform(DesktopSettings settings = {});
};

}  // namespace platform
