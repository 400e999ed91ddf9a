#include "platform/ads/local_ads.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/display/display_object.h"

namespace platform {

// Owned by the service alone; videos and timer callbacks take weak references and lock them at
// each use. The clock and stage are plain references and must outlive it.
struct LocalAds::Context {
  Clock& clock;
  Stage& stage;
  AdsSettings settings;
  std::string network;
  bool initialising = false;
  bool initialised = false;
  TimerHandle initTimer;
  std::shared_ptr<SymbolLibrary> look;  // the stand-in video's parts, made on first show

  Context(Clock& c, Stage& s, AdsSettings st) : clock(c), stage(s), settings(std::move(st)) {}
  std::shared_ptr<DisplayObject> makeOverlay();
};

// Builds the symbol library once, sized to the stage at that moment, and makes a fresh instance
// for each show. Returns null if the library does not link; look is then still unset, so the next
// show tries again.
std::shared_ptr<DisplayObject> LocalAds::Context::makeOverlay() {
  if (!look) {
    auto lib = std::make_shared<SymbolLibrary>();
    const double w = stage.width(), h = stage.height();
    Symbol video;
    video.className = "LocalAdVideo";
    video.look.shape = ShapeKind::Rect;
    video.look.box = {0, 0, w, h};
    // Opaque: what the advert plays over does not show through it.
    video.look.fill = 0xff101418;
    Placement count;
    count.name = std::string(kAdCountdownName);
    count.symbol = "LocalAdCountdown";
    count.transform.x = w / 2;
    count.transform.y = h / 2;
    Placement close;
    close.name = std::string(kAdCloseName);
    close.symbol = "LocalAdClose";
    // The button is 60 wide, so 70 leaves a margin of 10: on a stage 800 wide it spans 730 to 790.
    close.transform.x = w - 70;
    close.transform.y = 10;
    Placement title;
    title.symbol = "LocalAdTitle";
    title.transform.x = w / 2;
    // On a stage 480 high the title's box spans 140 to 180 and the countdown's 210 to 270, so the
    // two do not overlap.
    title.transform.y = h / 2 - 80;
    video.placements = {title, count, close};
    Symbol heading;
    heading.className = "LocalAdTitle";
    heading.kind = Symbol::Kind::Text;
    heading.text.box = {-200, -20, 400, 40};
    heading.text.size = 22;
    heading.text.color = 0xffb8c4d8;
    heading.text.align = TextSpec::Align::Centre;
    heading.text.text = "Advert";
    Symbol text;
    text.className = "LocalAdCountdown";
    text.kind = Symbol::Kind::Text;
    text.text.box = {-200, -30, 400, 60};
    text.text.size = 36;
    text.text.color = 0xffffffff;
    text.text.align = TextSpec::Align::Centre;
    Symbol button;
    button.className = "LocalAdClose";
    button.look.shape = ShapeKind::Rect;
    button.look.box = {0, 0, 60, 60};
    button.look.fill = 0xff40464f;
    button.look.label = "Close";
    button.look.button = true;
    lib->add(std::move(video));
    lib->add(std::move(heading));
    lib->add(std::move(text));
    lib->add(std::move(button));
    // Linked only after all four symbols are added, since the video's placements refer to the
    // other three by class name.
    auto problems = lib->link();
    if (!problems.empty()) {
      logLine("ads: stand-in video does not build: " + problems.front());
      return nullptr;
    }
    look = std::move(lib);
  }
  auto obj = look->instantiate("LocalAdVideo");
  if (obj) obj->name = std::string(kAdOverlayName);
  return obj;
}

namespace {

// An empty handler is skipped. A and P are deduced separately, so an argument need not match the
// handler's parameter type exactly.
template <typename... A, typename... P>
void report(const std::function<void(A...)>& fn, P&&... args) {
  // Copied: the report may replace its own handler.
  if (auto f = fn) f(std::forward<P>(args)...);
}

std::string countdownText(std::int64_t leftMs) {
  // Rounds up to whole seconds, so 0 appears only when no time is left: 2500 ms gives 3, 1 ms
  // gives 1, and a negative remainder gives 0.
  std::int64_t s = std::max<std::int64_t>(0, (leftMs + 999) / 1000);
  return "Reward in " + std::to_string(s);
}

class LocalRewardedVideo : public RewardedVideo, public std::enable_shared_from_this<LocalRewardedVideo> {
 public:
  explicit LocalRewardedVideo(std::weak_ptr<LocalAds::Context> ctx) : ctx_(std::move(ctx)) {}
  ~LocalRewardedVideo() override {
    cancelTimers();
    overlay_.removeFromParent();
  }

  void setUnitId(std::string unitId) override { unitId_ = std::move(unitId); }
  const std::string& unitId() const override { return unitId_; }
  bool isLoaded() const override { return loaded_; }
  bool isShowing() const override { return showing_; }

  void load() override {
    auto ctx = ctx_.lock();
    if (!ctx) return;
    if (loading_) return;  // one request at a time; this one answers for both
    loading_ = true;
    // Means no error. Zero cannot serve, because kAdErrorInternal is 0.
    int error = -1;
    std::int64_t delay = ctx->settings.loadMs;
    if (!ctx->initialised) {
      logLine("ads: load before the service is initialised");
      error = kAdErrorInternal;
      delay = 0;
    } else if (unitId_.empty()) {
      logLine("ads: load without a unit id");
      error = kAdErrorInvalidRequest;
      delay = 0;
    } else if (ctx->settings.failLoad) {
      error = ctx->settings.loadErrorCode;
    }
    // The outcome was fixed when the load was asked for; changing the settings during the wait
    // does not alter it. The flags are updated before the report, so a handler can call load() or
    // show() straight away.
    loadTimer_ = ctx->clock.after(delay, [w = weak_from_this(), error] {
      auto self = w.lock();
      if (!self) return;
      self->loading_ = false;
      if (error >= 0) {
        report(self->onLoadError, error);
        return;
      }
      self->loaded_ = true;
      report(self->onLoaded);
    });
  }

  void show() override {
    auto ctx = ctx_.lock();
    if (!ctx) return;
    if (showing_) {
      logLine("ads: show while a video is already showing");
      return;
    }
    if (!loaded_) {
      logLine("ads: show without a loaded video");
      return;
    }
    auto obj = ctx->makeOverlay();
    if (!obj) return;
    // Each load pays for one show. It is spent only after the overlay exists, so a failed build
    // keeps the video loaded.
    loaded_ = false;
    showing_ = true;
    const AdsSettings& s = ctx->settings;
    startedAt_ = ctx->clock.now();
    videoMs_ = std::max<std::int64_t>(0, s.videoMs);
    overlay_ = ctx->stage.root().addChild(obj);
    overlay_.part(kAdCountdownName).setText(countdownText(videoMs_));
    std::weak_ptr<LocalRewardedVideo> w = weak_from_this();
    overlay_.part(kAdCloseName).on(EventType::Click, "close", [w](Event&) {
      if (auto self = w.lock()) self->dismiss();
    });
    shownTimer_ = ctx->clock.after(0, [w] {
      if (auto self = w.lock()) report(self->onShown);
    });
    tickTimer_ = ctx->clock.every(
        1000,
        [w] {
          auto self = w.lock();
          auto c = self ? self->ctx_.lock() : nullptr;
          if (!c) return;
          // Measured from the start time, not counted in ticks, so a late tick does not make the
          // countdown drift.
          std::int64_t left = self->videoMs_ - (c->clock.now() - self->startedAt_);
          self->overlay_.part(kAdCountdownName).setText(countdownText(left));
        },
        overlay_);
    endTimer_ = ctx->clock.after(videoMs_, [w] {
      if (auto self = w.lock()) self->finish();
    });
    // Strictly earlier than the end: with a 5000 ms video, 2000 closes it without a reward, while
    // 5000 is ignored and the video runs to its reward.
    if (s.dismissEarlyAtMs && *s.dismissEarlyAtMs < videoMs_) {
      earlyTimer_ = ctx->clock.after(std::max<std::int64_t>(0, *s.dismissEarlyAtMs), [w] {
        if (auto self = w.lock()) self->dismiss();
      });
    }
  }

 private:
  // Runs when the video's full time is up. The overlay stays until the close button or the close
  // timer calls dismiss(); a negative closeAfterRewardMs leaves it to the button.
  void finish() {
    auto ctx = ctx_.lock();
    if (!ctx || !showing_) return;
    tickTimer_.cancel();
    earlyTimer_.cancel();
    overlay_.part(kAdCountdownName).setText("Reward earned");
    auto keep = shared_from_this();  // the report may drop the game's last hold
    report(onReward, AdReward{ctx->settings.rewardType, ctx->settings.rewardAmount});
    if (!showing_) return;  // the reward handler closed it
    if (ctx->settings.closeAfterRewardMs >= 0) {
      closeTimer_ = ctx->clock.after(ctx->settings.closeAfterRewardMs, [w = weak_from_this()] {
        if (auto self = w.lock()) self->dismiss();
      });
    }
  }

  // The one way a show ends, by button or timer. The showing_ check makes onDismissed report once
  // per show, and cancelling the end timer is what denies the reward on an early close. State is
  // reset before the report, so the handler may show another loaded video.
  void dismiss() {
    if (!showing_) return;
    cancelTimers();
    showing_ = false;
    overlay_.removeFromParent();
    overlay_ = {};
    auto keep = shared_from_this();
    report(onDismissed);
  }

  void cancelTimers() {
    // The load timer is left alone: a load asked for during the video goes on.
    for (TimerHandle* t : {&shownTimer_, &tickTimer_, &endTimer_, &earlyTimer_, &closeTimer_}) t->cancel();
  }

  std::weak_ptr<LocalAds::Context> ctx_;
  std::string unitId_;
  bool loading_ = false, loaded_ = false, showing_ = false;
  std::int64_t startedAt_ = 0, videoMs_ = 0;
  Part overlay_;
  TimerHandle loadTimer_, shownTimer_, tickTimer_, endTimer_, earlyTimer_, closeTimer_;
};

}  // namespace

LocalAds::LocalAds(Clock& clock, Stage& stage, AdsSettings settings)
    : ctx_(std::make_shared<Context>(clock, stage, std::move(settings))) {}

LocalAds::~LocalAds() { ctx_->initTimer.cancel(); }

// A live reference: load timing is read at load(), video length at show(), and the reward when the
// video ends, so a change affects whichever of these comes next.
AdsSettings& LocalAds::settings() { return ctx_->settings; }
const std::string& LocalAds::network() const { return ctx_->network; }

bool LocalAds::isSupported() const { return ctx_->settings.available; }

bool LocalAds::isNetworkSupported(std::string_view network) const {
  const auto& n = ctx_->settings.networks;
  return isSupported() && std::find(n.begin(), n.end(), network) != n.end();
}

void LocalAds::setup(std::string_view network) {
  if (!isNetworkSupported(network)) {
    logLine("ads: network \"" + std::string(network) + "\" is not available");
    ctx_->network.clear();
    return;
  }
  ctx_->network = std::string(network);
}

void LocalAds::initialise(std::function<void()> onInitialised) {
  if (!isSupported()) {
    logLine("ads: initialise where adverts are not supported");
    return;
  }
  if (ctx_->network.empty()) {
    logLine("ads: initialise before a network is set up");
    return;
  }
  // A second caller's callback is dropped, not queued; only the first is reported.
  if (ctx_->initialising || ctx_->initialised) {
    logLine("ads: initialise asked for twice; it reports once");
    return;
  }
  ctx_->initialising = true;
  std::weak_ptr<Context> w = ctx_;
  ctx_->initTimer = ctx_->clock.after(ctx_->settings.initialiseMs, [w, fn = std::move(onInitialised)] {
    auto ctx = w.lock();
    if (!ctx) return;
    ctx->initialising = false;
    ctx->initialised = true;
    report(fn);
  });
}

bool LocalAds::initialised() const { return ctx_->initialised; }

std::shared_ptr<RewardedVideo> LocalAds::createRewardedVideo() {
  if (!ctx_->initialised) logLine("ads: rewarded video made before the service is initialised");
  // Must be owned by a shared_ptr, since the video's timers and handlers rely on weak_from_this().
  return std::make_shared<LocalRewardedVideo>(ctx_);
}

}  // namespace platform
