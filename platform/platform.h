#pragma once
// The one facade game code reaches the platform through. The front end (the
// desktop window or the headless runner) builds a Platform and hands it to the
// game at start.
namespace platform {

class Stage;
class Clock;
class FrameLoop;
class MainQueue;
class Storage;
class Http;
class Reachability;
class Audio;
class Links;
class Ads;
class Lifecycle;

class Platform {
 public:
  virtual ~Platform() = default;
  virtual Stage& display() = 0;
  virtual Clock& clock() = 0;
  virtual FrameLoop& frames() = 0;
  virtual MainQueue& mainQueue() = 0;
  virtual Storage& storage() = 0;
  virtual Http& http() = 0;
  virtual Reachability& reachability() = 0;
  virtual Audio& audio() = 0;
  virtual Links& links() = 0;
  virtual Ads& ads() = 0;
  virtual Lifecycle& lifecycle() = 0;
};

}  // namespace platform
