#pragma once
// The headless platform: real files in a data folder (or memory), real HTTP,
// and recording back ends for sound and links so tests can see what happened.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/recording_audio.h"
#include "platform/composed_platform.h"
#include "platform/links/links.h"
#include "platform/net/curl_http.h"
#include "platform/net/reachability.h"

namespace platform {

class DataFolderLock;

struct HeadlessSettings {
  std::filesystem::path dataDir;  // empty: storage in memory
  // The data folder's lock, when the run took one: the files are then reached
  // through the folder it locked, whatever dataDir leads to later.
  const DataFolderLock* dataLock = nullptr;
  CurlHttpSettings http;
  AdsSettings ads;
  double frameRate = 24;
};

class HeadlessPlatform : public ComposedPlatform {
 public:
  explicit HeadlessPlatform(HeadlessSettings settings = {});

  ManualReachability& manualReachability() { return static_cast<ManualReachability&>(reachability()); }
  RecordingAudio& recordingAudio() { return static_cast<RecordingAudio&>(audio()); }
  RecordingLinks& recordingLinks() { return static_cast<RecordingLinks&>(links()); }
};

}  // namespace platform
