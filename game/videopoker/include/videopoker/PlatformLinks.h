// What the machine asks of services outside it: interstitial ads, spoken results, the session
// upload and the hub's music. The default does nothing, so the machine runs headless and in
// tests; the app installs the real services once they exist.
#pragma once

#include <string>

#include "engine/Routine.h"

namespace videopoker {

class PlatformLinks {
 public:
  virtual ~PlatformLinks() = default;

  // Shows an interstitial ad when one is loaded.
  virtual void ShowInterstitialAds() {}
  // Speaks a phrase; started as a background routine and never awaited.
  virtual engine::Routine TexttoSpeech(std::string speechtext);
  // Sends the profile's server copy; the answer is not examined.
  virtual void UpdateUserSeesion() {}
  // Stops the hub's background music before the hub loads again.
  virtual void DisableBGSound() {}

  static PlatformLinks& Get();
  // Installs the services (not owned); nullptr goes back to the default.
  static void Set(PlatformLinks* links);
};

}  // namespace videopoker
