#pragma once
// One Platform made of parts: the display, clock, frame loop, life cycle and
// adverts are the same everywhere; storage, HTTP, reachability, sound and
// links come from the back end that builds it (desktop or headless).
#include <memory>

#include "platform/ads/local_ads.h"
#include "platform/audio/audio.h"
#include "platform/core/main_queue.h"
#include "platform/display/stage.h"
#include "platform/input/lifecycle.h"
#include "platform/links/links.h"
#include "platform/net/http.h"
#include "platform/net/reachability.h"
#include "platform/platform.h"
#include "platform/storage/storage.h"
#include "platform/time/clock.h"
#include "platform/time/frame_loop.h"

namespace platform {

struct PlatformParts {
  double stageWidth = 800, stageHeight = 480;
  double frameRate = 24;
  std::unique_ptr<Storage> storage;
  // Made once the main queue exists, since its callbacks go through it.
  std::function<std::unique_ptr<Http>(MainQueue&)> makeHttp;
  std::unique_ptr<Reachability> reachability;
  // Made once the clock exists (a recording back end may time sounds on it).
  std::function<std::unique_ptr<Audio>(Clock&)> makeAudio;
  std::unique_ptr<Links> links;
  AdsSettings ads;
};

class ComposedPlatform : public Platform {
 public:
  explicit ComposedPlatform(PlatformParts parts);
  ~ComposedPlatform() override;

  Stage& display() override { return stage_; }
  Clock& clock() override { return clock_; }
  FrameLoop& frames() override { return frames_; }
  MainQueue& mainQueue() override { return queue_; }
  Storage& storage() override { return *storage_; }
  Http& http() override { return *http_; }
  Reachability& reachability() override { return *reachability_; }
  Audio& audio() override { return *audio_; }
  Links& links() override { return *links_; }
  Ads& ads() override { return *ads_; }
  Lifecycle& lifecycle() override { return lifecycle_; }

 private:
  // Declaration order is destruction order in reverse: services that post to
  // the queue or hold parts of the stage go first.
  Clock clock_;
  MainQueue queue_;
  Stage stage_;
  FrameLoop frames_;
  Lifecycle lifecycle_;
  std::unique_ptr<Storage> storage_;
  std::unique_ptr<Reachability> reachability_;
  std::unique_ptr<Links> links_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<Http> http_;
};

}  // namespace platform
