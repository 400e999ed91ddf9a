/*
 * Builds a bundle of parts from the settings and hands it to the base class: storage, reachability
 * and links are made at once, HTTP and sound only as factories.
 */
#include "platform/sdl/desktop_platform.h"

#include "platform/links/desktop_links.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/storage/file_storage.h"

namespace platform {

namespace {
PlatformParts desktopParts(DesktopSettings s) {
  PlatformParts p;
  p.frameRate = s.frameRate;
  // A lock wins: dataDir is then ignored, even when set.
  if (s.dataLock) p.storage = std::make_unique<FileStorage>(*s.dataLock);
  else p.storage = std::make_unique<FileStorage>(s.dataDir.empty() ? defaultDataDir() : s.dataDir);
  // The factory keeps its own copy of the HTTP settings, as s ends with this call.
  p.makeHttp = [http = s.http](MainQueue& q) { return std::make_unique<CurlHttp>(q, http); };
  ProbeSettings probe;
  probe.host = s.probeHost;
  probe.port = s.probePort;
  p.reachability = std::make_unique<ProbeReachability>(probe);
  p.makeAudio = [](Clock&) { return std::make_unique<SdlAudio>(); };
  p.links = std::make_unique<DesktopLinks>();
  p.ads = s.ads;
  return p;
}
}  // namespace

DesktopPlatform::DesktopPlatform(DesktopSettings settings) : ComposedPlatform(desktopParts(std::move(settings))) {}

}  // namespace platform
