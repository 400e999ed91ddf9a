#pragma once
// The advert service without an advert network: the same calls and reports,
// with a full-screen countdown on the stage standing in for the video. Its
// settings reach every branch the game handles (no adverts, a failed load,
// a video closed early). All timing is clock time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads.h"
#include "platform/display/stage.h"
#include "platform/time/clock.h"

namespace platform {

struct AdsSettings {
  bool available = true;
  std::vector<std::string> networks{std::string(kAdMobNetwork)};
  std::int64_t initialiseMs = 300;
  std::int64_t loadMs = 500;
  bool failLoad = false;
  int loadErrorCode = kAdErrorNoFill;
  std::int64_t videoMs = 5000;                   // the countdown
  std::optional<std::int64_t> dismissEarlyAtMs;  // the viewer closes it before the reward
  std::int64_t closeAfterRewardMs = 500;         // below 0: stays until its close button
  std::string rewardType = "coins";
  int rewardAmount = 20;
};

// Names of what a showing video puts on the stage root.
inline constexpr std::string_view kAdOverlayName = "rewardedVideoAd";
inline constexpr std::string_view kAdCountdownName = "countdown";
inline constexpr std::string_view kAdCloseName = "closeBtn";

class LocalAds : public Ads {
 public:
  LocalAds(Clock& clock, Stage& stage, AdsSettings settings = {});
  ~LocalAds() override;
  LocalAds(const LocalAds&) = delete;
  LocalAds& operator=(const LocalAds&) = delete;

  bool isSupported() const override;
  bool isNetworkSupported(std::string_view network) const override;
  void setup(std::string_view network) override;
  void initialise(std::function<void()> onInitialised) override;
  bool initialised() const override;
  std::shared_ptr<RewardedVideo> createRewardedVideo() override;

  // Changes apply to the next call that reads them.
  AdsSettings& settings();
  const std::string& network() const;

  struct Context;

 private:
  std::shared_ptr<Context> ctx_;
};

}  // namespace platform
