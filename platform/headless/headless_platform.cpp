/*
 * Picks the storage, network, sound and link back ends from the settings and hands them to the
 * composed base class.
 */
#include "platform/headless/headless_platform.h"

#include "platform/storage/file_storage.h"
#include "platform/storage/memory_storage.h"

namespace platform {

namespace {
PlatformParts headlessParts(HeadlessSettings s) {
  PlatformParts p;
  p.frameRate = s.frameRate;
  // The lock wins when dataDir is set too; memory is used only with no lock and an empty dataDir.
  if (s.dataLock) p.storage = std::make_unique<FileStorage>(*s.dataLock);
  else if (s.dataDir.empty()) p.storage = std::make_unique<MemoryStorage>();
  else p.storage = std::make_unique<FileStorage>(s.dataDir);
  // Captured by value, since s is gone once this function returns.
  p.makeHttp = [http = s.http](MainQueue& q) { return std::make_unique<CurlHttp>(q, http); };
  p.reachability = std::make_unique<ManualReachability>();
  p.makeAudio = [](Clock& c) { return std::make_unique<RecordingAudio>(&c); };
  p.links = std::make_unique<RecordingLinks>();
  p.ads = s.ads;
  return p;
}
}  // namespace

HeadlessPlatform::HeadlessPlatform(HeadlessSettings settings) : ComposedPlatform(headlessParts(std::move(settings))) {}

}  // namespace platform
