#pragma once
// Whether the device is connected to a network: one synchronous question that
// must never hold up a frame. No change events; callers ask when they care.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace platform {

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool connected() const = 0;
};

// Headless: the answer is whatever was last set (the runner's offline/online).
class ManualReachability final : public Reachability {
 public:
  explicit ManualReachability(bool connected = true) : connected_(connected) {}
  bool connected() const override { return connected_.load(); }
  void setConnected(bool connected) { connected_.store(connected); }

 private:
  std::atomic<bool> connected_;
};

struct ProbeSettings {
  std::string host;  // name or address
  int port = 443;
  std::chrono::milliseconds interval{5'000};
  // Bounds the connect; a name lookup takes as long as the resolver does.
  std::chrono::milliseconds timeout{1'500};
  // Answer until the first probe finishes; optimistic so a start-up does not
  // flash the no-connection indicator.
  bool initial = true;
};

// Desktop: a background thread tries a TCP connect to host:port every
// interval and caches the outcome; connected() only reads the cache.
class ProbeReachability final : public Reachability {
 public:
  explicit ProbeReachability(ProbeSettings settings);
  // Wakes and joins the prober; an ongoing connect is abandoned at once.
  ~ProbeReachability() override;
  ProbeReachability(const ProbeReachability&) = delete;
  ProbeReachability& operator=(const ProbeReachability&) = delete;

  bool connected() const override;
  // Number of probes finished so far; lets tests wait for a fresh answer.
  unsigned probes() const;

  struct Prober;

 private:
  std::unique_ptr<Prober> prober_;
};

// One probe, synchronous; exposed for the prober and its tests.
bool tcpConnects(const std::string& host, int port, std::chrono::milliseconds timeout);

}  // namespace platform
