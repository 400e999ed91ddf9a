#pragma once
// Rewarded video adverts. The game asks whether adverts work here and with
// which network, sets one up, initialises it, then loads and shows one
// rewarded video at a time; every answer comes back later through a
// callback, on the game thread between frames.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kAdMobNetwork = "AdMob";

// Load error codes, as advert networks number them.
enum AdError : int { kAdErrorInternal = 0, kAdErrorInvalidRequest = 1, kAdErrorNetwork = 2, kAdErrorNoFill = 3 };

struct AdReward {
  std::string type;
  int amount = 0;
};

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  virtual void setUnitId(std::string unitId) = 0;
  virtual const std::string& unitId() const = 0;
  // A default request: no targeting. Reports onLoaded or onLoadError.
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  // Plays the loaded video full-screen; without one nothing happens (logged).
  // Reports onShown, then onReward if the viewer earned it, then onDismissed.
  virtual void show() = 0;
  virtual bool isShowing() const = 0;

  std::function<void()> onLoaded;
  std::function<void(int errorCode)> onLoadError;
  std::function<void()> onShown;
  std::function<void(const AdReward&)> onReward;
  std::function<void()> onDismissed;
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual bool isSupported() const = 0;
  virtual bool isNetworkSupported(std::string_view network) const = 0;
  // Selects the network; an unsupported one is logged and leaves none.
  virtual void setup(std::string_view network) = 0;
  // Reports once, later, that the service is ready. Before a network is set
  // up, or when adverts are not supported, it never reports.
  virtual void initialise(std::function<void()> onInitialised) = 0;
  virtual bool initialised() const = 0;
  // Never null: a video made before initialisation fails every load.
  virtual std::shared_ptr<RewardedVideo> createRewardedVideo() = 0;
};

}  // namespace platform
