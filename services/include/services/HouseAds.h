// House ads: the desktop ad network. Its ads promote the game's own machines and tables; the
// game draws them through a HouseAdPresenter (a full-screen panel), and this network keeps
// what is loaded, forces load failures when asked, and reports every event through the
// engine's main-thread queue, as a network SDK calling back from its own thread would.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/MainThreadQueue.h"
#include "services/AdNetwork.h"

namespace services {

// One ad: what it promotes, how it reads, its picture.
struct HouseAd {
  std::string title;
  std::string text;
  std::string sprite;
};

// The ads in rotation. Rotated in order rather than drawn at random, so showing ads never
// moves the game's shared random generator (seeded sessions replay the same deals).
const std::array<HouseAd, 6>& HouseAdCatalogue();

enum class HouseAdOutcome { Earned, Closed };

// Draws an ad and reports back: a rewarded video reports Earned when its countdown ends, and
// every ad reports Closed when the player closes it.
class HouseAdPresenter {
 public:
  using Report = std::function<void(HouseAdOutcome outcome)>;
  virtual ~HouseAdPresenter() = default;
  virtual void Present(AdFormat format, const HouseAd& ad, bool pauseWhileCovered, Report report) = 0;
};

namespace detail {
struct HouseAdsState;
}

class HouseAds final : public AdNetwork {
 public:
  // `presenter` is not owned and must outlive this network. With `failLoads` every load
  // reports FailedToLoad (testing the game's handling of a network with no ads).
  HouseAds(engine::MainThreadQueue& queue, HouseAdPresenter& presenter, bool failLoads);
  ~HouseAds() override;

  void Initialise(const AdNetworkConfig& config, std::function<void()> ready) override;
  void SetListener(Listener listener) override;
  void Load(AdFormat format) override;
  bool IsLoaded(AdFormat format) const override;
  void Show(AdFormat format) override;

 private:
  // Shared with the calls waiting in the queue, which skip their work once it is gone.
  std::shared_ptr<detail::HouseAdsState> state_;
};

}  // namespace services
