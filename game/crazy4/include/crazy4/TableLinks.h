// What the table asks of services outside it: interstitial ads, spoken results and the
// session upload. The default does nothing, so the table runs headless and in tests; the app
// installs the real services once they exist.
#pragma once

#include <string>

#include "engine/Routine.h"

namespace crazy4 {

class TableLinks {
 public:
  virtual ~TableLinks() = default;

  // Shows an interstitial ad when one is loaded.
  virtual void ShowInterstitialAds() {}
  // Loads the next interstitial after `delay` seconds.
  virtual engine::Routine RequestForInterstistialAd(float delay);
  // Speaks a phrase; started as a background routine and never awaited.
  virtual engine::Routine TexttoSpeech(std::string speechtext);
  // Sends the profile's server copy; the answer is not examined.
  virtual engine::Routine UpdateUserSeesion();

  static TableLinks& Get();
  // Installs the services (not owned); nullptr goes back to the default.
  static void Set(TableLinks* links);
};

}  // namespace crazy4
