// The ad network: rewarded videos (which pay coins when the player has watched to the end)
// and interstitial ads between rounds. Implementations deliver every callback on the main
// thread (through the engine's MainThreadQueue when their SDK calls back elsewhere).
#pragma once

#include <functional>
#include <string>

namespace services {

enum class AdFormat { RewardedVideo, Interstitial };

// What the network reports. Interstitials report neither FailedToShow nor EarnedReward.
enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, Closed, EarnedReward };

struct AdNetworkConfig {
  std::string rewardedUnitId;
  std::string interstitialUnitId;
  bool pauseWhileCovered = true;  // the game pauses while an ad covers it
};

class AdNetwork {
 public:
  using Listener = std::function<void(AdFormat format, AdEvent event)>;

  virtual ~AdNetwork() = default;
  // Starts the network; `ready` runs once, on the main thread, when ads can be loaded.
  virtual void Initialise(const AdNetworkConfig& config, std::function<void()> ready) = 0;
  // One listener for the events of both formats; a new one replaces the old.
  virtual void SetListener(Listener listener) = 0;
  // Loads a fresh ad of the format, discarding the previous one of that format.
  virtual void Load(AdFormat format) = 0;
  virtual bool IsLoaded(AdFormat format) const = 0;
  // Shows the loaded ad of the format; with none loaded, shows nothing.
  virtual void Show(AdFormat format) = 0;
};

}  // namespace services
