// Every balance the hub shows, kept equal to the profile's: the header and the balance lines of
// its panels are rewritten in the frame the balance changes, whatever credited it (a task, the
// bonus, the wheel, a video, a gift or a reward from the server), and a credit sends a few coins
// flying from the middle of the screen to the header's balance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Text.h"

namespace home {

class HubBalance : public engine::BehaviourOf<HubBalance> {
 public:
  static constexpr int kCoins = 8;
  static constexpr float kCoinSize = 64;
  static constexpr float kFlightSeconds = 0.6f;
  static constexpr float kCoinStagger = 0.05f;  // between one coin's start and the next one's

  const char* TypeName() const override { return "HubBalance"; }
  void Start() override;
  void Update() override;

  // Rewrites every balance text now.
  void Refresh();
  // Coins of credits still in the air (the flight's holder's children).
  std::size_t CoinsInFlight() const;

 private:
  struct Label {
    engine::Text* text;
    bool shortWithTrillions;  // the ranking's own short form instead of the header's
  };
  engine::Routine FlyCoins();
  std::vector<Label> labels_;
  engine::GameObject* flight_ = nullptr;  // full-canvas holder the coins fly in
  engine::Vec2 target_{};                 // centre of the header's coin, canvas pixels
  std::optional<std::int64_t> shown_;
};

}  // namespace home
