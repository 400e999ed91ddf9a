#include "platform/composed_platform.h"

namespace platform {

ComposedPlatform::ComposedPlatform(PlatformParts parts)
    : stage_(parts.stageWidth, parts.stageHeight),
      frames_(clock_, stage_, queue_, parts.frameRate),
      lifecycle_(clock_),
      storage_(std::move(parts.storage)),
      reachability_(std::move(parts.reachability)),
      links_(std::move(parts.links)),
      audio_(parts.makeAudio(clock_)),
      ads_(std::make_unique<LocalAds>(clock_, stage_, parts.ads)),
      http_(parts.makeHttp(queue_)) {
  lifecycle_.onReclaimMemory([this] { audio_->reclaimMemory(); });
  // Every touch, real or scripted, counts against the idle timer.
  stage_.setInputObserver([this] { lifecycle_.notifyInput(); });
}

ComposedPlatform::~ComposedPlatform() {
  stage_.setInputObserver(nullptr);
  // Stop workers before the queue they post to goes.
  http_.reset();
  ads_.reset();
  audio_.reset();
}

}  // namespace platform
